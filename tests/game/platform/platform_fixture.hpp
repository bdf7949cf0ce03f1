#pragma once
// A running engine with the platform's shared state put back to the start of a run.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/platform/platform_manager.hpp"
#include "game/platform/timescale_manager.hpp"

namespace platformtest {

inline void ResetPlatformStatics() {
    Durvik::Porting::SinglePlayerPlatformManager::platformTimescaleHolders = 0;
    Durvik::Porting::SinglePlayerPlatformManager::SetInstance(nullptr);
    Durvik::Porting::TimescaleManager::gameTimescale = 1.0f;
}

struct EngineFixture : ::testing::Test {
    std::unique_ptr<engine::Engine> eng;
    engine::LogCapture log;
    void SetUp() override {
        ResetPlatformStatics();
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        ResetPlatformStatics();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) { eng->StepFrames(n, dt); }
};

}  // namespace platformtest
