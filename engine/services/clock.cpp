#include "engine/services/clock.hpp"

#include "engine/core/application.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace engine::services {

// The engine's one wall clock, so a test pins the services' time stamps and the game's dates together.
std::chrono::system_clock::time_point Now() { return engine::Clock::Now(); }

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
