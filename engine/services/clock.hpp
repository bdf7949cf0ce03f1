#pragma once
// The wall clock of the services (saved-game time stamps, the player's local dates). Tests pin it.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::services {

std::chrono::system_clock::time_point Now();
// Pins Now() to a moment (none: the real clock again).
void SetNowForTests(std::optional<std::chrono::system_clock::time_point> t);

// "<persistent data>/game-service": the local service's settings and cloud folder.
std::filesystem::path DefaultServiceFolder();
// "<persistent data>/prefs.json".
std::filesystem::path DefaultKeyValueFile();

void ServiceLog(bool error, const std::string& text);

}  // namespace engine::services
