// Every game test runs the audio middleware in its manual mode: nothing is mixed unless a test pumps
// it, so the tests are deterministic and start no thread.

#include <gtest/gtest.h>

#include "game/audio/audio_studio.hpp"

namespace {
struct ManualAudio : ::testing::Environment {
    void SetUp() override { AudioStudio::defaults().settings.mode = engine::audio::Mode::Manual; }
};
[[maybe_unused]] const auto* const kManualAudio = ::testing::AddGlobalTestEnvironment(new ManualAudio);
}  // namespace
