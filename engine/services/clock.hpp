#pragma once
// The services' wall clock (saved-game time stamps) and folders.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::services {

// engine::Clock::Now(): pin it there for tests.
std::chrono::system_clock::time_point Now();

// "<persistent data>/game-service": the local service's settings and cloud folder.
std::filesystem::path DefaultServiceFolder();
// "<persistent data>/prefs.json".
std::filesystem::path DefaultKeyValueFile();

void ServiceLog(bool error, const std::string& text);

}  // namespace engine::services
