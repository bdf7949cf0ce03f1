/*
 * Checks how the engine's time scale comes from the game's own factor, the number of platform
 * holders and whether the platform is in the background. Setting the factor, pausing and resuming
 * each update the scale at once; after Initialize every frame does so too, which is how a change
 * of background is noticed without a call.
 */
#include "game/platform/timescale_manager.hpp"

#include <gtest/gtest.h>

#include "game/platform/platform_manager.hpp"
#include "platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
using platformtest::EngineFixture;

using BackgroundPlatform = platformtest::StubPlatform;

using TimeScale = EngineFixture;

// Game factor × platform holders × background: the engine scale is the product of both factors.
TEST_F(TimeScale, ProductOfGameFactorAndPlatformHolders) {
    // The expected scale is the factor if there are no holders and no background, otherwise 0: 0.5
    // with one holder gives 0.
    struct Case {
        float factor;
        int holders;
        bool background;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0, false, 1.0f}, {0.5f, 0, false, 0.5f}, {0.5f, 1, false, 0.0f}, {0.5f, 2, false, 0.0f},
        {1.0f, 1, false, 0.0f}, {0.0f, 0, false, 0.0f}, {1.0f, 0, true, 0.0f},  {0.5f, 0, true, 0.0f},
    };
    BackgroundPlatform platform;
    SinglePlayerPlatformManager::SetInstance(&platform);
    for (const auto& c : cases) {
        // Clears the holders of the previous row, which would otherwise add up; the platform is
        // installed again after it.
        platformtest::ResetPlatformStatics();
        SinglePlayerPlatformManager::SetInstance(&platform);
        platform.background = c.background;
        for (int i = 0; i < c.holders; ++i) SinglePlayerPlatformManager::PauseTime();
        TimescaleManager::timeScale(c.factor);
        EXPECT_FLOAT_EQ(engine::Time::scale(), c.expected)
            << c.factor << " x " << c.holders << " holders, background " << c.background;
        // Paused means holders only: in the background without holders the scale is 0, yet this is
        // false.
        EXPECT_EQ(SinglePlayerPlatformManager::IsPaused(), c.holders > 0);
    }
}

TEST_F(TimeScale, HoldersAreCountedAndTheGameFactorWaitsBehindThem) {
    TimescaleManager::timeScale(0.5f);
    SinglePlayerPlatformManager::PauseTime();  // a dialog shown
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    SinglePlayerPlatformManager::PauseTime();  // a second one
    SinglePlayerPlatformManager::ResumeTime();
    EXPECT_EQ(engine::Time::scale(), 0.0f) << "one dialog still open";
    TimescaleManager::timeScale(1.0f);
    EXPECT_EQ(engine::Time::scale(), 0.0f) << "the game's resume does not lift the platform's hold";
    EXPECT_EQ(TimescaleManager::timeScale(), 1.0f);
    SinglePlayerPlatformManager::ResumeTime();
    // The factor set during the hold applies now, not the 0.5 from before it.
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

TEST_F(TimeScale, AnUnmatchedResumeDoesNotDisarmTheNextHold) {
    SinglePlayerPlatformManager::ResumeTime();
    EXPECT_EQ(SinglePlayerPlatformManager::platformTimescaleHolders, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResumeTime without a matching PauseTime"));
    // Had the count dropped to -1, this pause would only bring it back to 0 and time would run on
    // behind a dialog.
    SinglePlayerPlatformManager::PauseTime();
    EXPECT_TRUE(SinglePlayerPlatformManager::IsPaused());
    EXPECT_EQ(engine::Time::scale(), 0.0f);
}

TEST_F(TimeScale, InitializeRefreshesEveryFrameAndPicksUpTheBackground) {
    BackgroundPlatform platform;
    SinglePlayerPlatformManager::SetInstance(&platform);
    // Stands for a factor left from earlier; Initialize must put it back to 1.
    TimescaleManager::gameTimescale = 0.25f;
    TimescaleManager::Initialize();
    EXPECT_EQ(TimescaleManager::timeScale(), 1.0f);
    Frames(1);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    platform.background = true;  // no call: the frame's refresh sees it
    Frames(1);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    // The scale is checked after one frame, the delta after a second, so that a whole frame has
    // run at the new scale.
    Frames(1);
    EXPECT_EQ(engine::Time::delta(), 0.0f);
    platform.background = false;
    Frames(2);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_GT(engine::Time::delta(), 0.0f);
}

}  // namespace
