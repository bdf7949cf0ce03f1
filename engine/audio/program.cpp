#include "engine/audio/program.hpp"

#include <atomic>

namespace engine::audio {

namespace {
// Read from any thread the game calls audio from.
std::atomic<System*> g_system{nullptr};
}  // namespace

System* programSystem() { return g_system.load(); }
void setProgramSystem(System* system) { g_system.store(system); }

}  // namespace engine::audio
