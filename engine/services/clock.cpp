#include "engine/services/clock.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace engine::services {

namespace {
std::optional<std::chrono::system_clock::time_point>& Pinned() {
  static std::optional<std::chrono::system_clock::time_point> t;
  return t;
}
}  // namespace

std::chrono::system_clock::time_point Now() {
  return Pinned() ? *Pinned() : std::chrono::system_clock::now();
}
void SetNowForTests(std::optional<std::chrono::system_clock::time_point> t) { Pinned() = t; }

std::filesystem::path DefaultServiceFolder() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "game-service";
}
std::filesystem::path DefaultKeyValueFile() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.json";
}

void ServiceLog(bool error, const std::string& text) {
  if (error)
    engine::Log::Error(text);
  else
    engine::Log::Info(text);
}

}  // namespace engine::services
