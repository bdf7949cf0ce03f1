/*
 * Drives the rumble manager with a test gamepad and reads back the two motor speeds that reach it.
 * Requests raise stored levels; a frame sends those levels, passed through the options' curves for
 * the pad layouts that have a set, and then lets them decay. A request for both motors and a
 * forced value are sent without waiting for a frame. The switch in the options and a game time
 * factor of zero keep the motors still but leave the levels stored.
 */
#include "game/platform/rumble.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/resources.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;

struct Rumble : platformtest::EngineFixture {
    engine::InputTestDriver in;
    std::shared_ptr<OptionData> options = std::make_shared<OptionData>();
    void SetUp() override {
        EngineFixture::SetUp();
        // Registered before a test first calls Instance(), and kept in options as well, so a test
        // can change the settings of a manager that is already running.
        engine::Resources::Register<OptionData>("ScriptableObj/Option_Global", options);
    }
    std::pair<float, float> Sent(const engine::Gamepad& pad) const {
        return {pad.lowFrequencyMotorSpeed(), pad.highFrequencyMotorSpeed()};
    }
};

TEST_F(Rumble, SingleMotorRequestsKeepTheHighestAndWaitForTheNextUpdate) {
    auto& pad = in.AddGamepad("SomePad");
    auto* rumble = GenericRumbleManager::Instance();
    ASSERT_NE(rumble, nullptr);
    EXPECT_EQ(rumble->entity()->name(), "RumbleManager");
    EXPECT_EQ(GenericRumbleManager::Instance(), rumble);
    rumble->RequestLowFrequencyMotorSpeed(0.6f);
    rumble->RequestLowFrequencyMotorSpeed(0.3f);
    rumble->RequestHighFrequencyMotorSpeed(0.4f);
    EXPECT_FLOAT_EQ(rumble->lowFrequency, 0.6f);
    EXPECT_TRUE(pad.motorSpeedHistory().empty()) << "sent at the next update, not at the request";
    in.Frame();
    // Exact values can be expected here only because a frame sends the levels before it lets them
    // decay.
    EXPECT_EQ(Sent(pad), (std::pair{0.6f, 0.4f}));
}

TEST_F(Rumble, BothMotorRequestsAreSentAtOnceAndForceReplaces) {
    auto& pad = in.AddGamepad("SomePad");
    auto* rumble = GenericRumbleManager::Instance();
    rumble->RequestFrequencyMotorSpeed(0.8f, 0.2f);
    EXPECT_EQ(Sent(pad), (std::pair{0.8f, 0.2f}));
    rumble->RequestFrequencyMotorSpeed(0.5f, 0.7f);
    // Each motor keeps its own maximum: low is max(0.8, 0.5) = 0.8 and high is max(0.2, 0.7) =
    // 0.7. No frame runs in between, so nothing has decayed.
    EXPECT_EQ(Sent(pad), (std::pair{0.8f, 0.7f}));
    rumble->ForceFrequencyMotorSpeed(0.1f, 0.0f);
    EXPECT_EQ(Sent(pad), (std::pair{0.1f, 0.0f}));
}

// At 60 frames per second each frame keeps 11/12; each frame sends, then decays.
TEST_F(Rumble, LevelsDecayEachFrameAndAreCutBelowATenth) {
    auto& pad = in.AddGamepad("SomePad");
    auto* rumble = GenericRumbleManager::Instance();
    rumble->RequestLowFrequencyMotorSpeed(0.6f);
    for (int frame = 1; frame <= 20; ++frame) {
        in.Frame();
        EXPECT_NEAR(pad.lowFrequencyMotorSpeed(), 0.6 * std::pow(11.0 / 12.0, frame - 1), 1e-5) << "frame " << frame;
        EXPECT_GT(rumble->lowFrequency, 0.0f) << "frame " << frame;
    }
    // This frame still sends 0.6 × (11/12)^20, about 0.105. The decay after it gives about 0.097,
    // which is under 0.1 and becomes 0, so the motor itself gets the zero one frame later.
    in.Frame();
    EXPECT_EQ(rumble->lowFrequency, 0.0f) << "cut on the 21st frame";
    in.Frame();
    EXPECT_EQ(pad.lowFrequencyMotorSpeed(), 0.0f);
}

TEST_F(Rumble, SwitchedOffSendsNothingButKeepsRequests) {
    auto& pad = in.AddGamepad("SomePad");
    options->rumbleGmPad = false;
    auto* rumble = GenericRumbleManager::Instance();
    rumble->RequestFrequencyMotorSpeed(0.9f, 0.9f);
    EXPECT_EQ(Sent(pad), (std::pair{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(rumble->lowFrequency, 0.9f);
    options->rumbleGmPad = true;  // the settings screen edits the same asset
    in.Frame();
    EXPECT_FLOAT_EQ(pad.lowFrequencyMotorSpeed(), 0.9f);
}

TEST_F(Rumble, PausedSendsZeroAndHoldsTheLevelsUntilResume) {
    auto& pad = in.AddGamepad("SomePad");
    auto* rumble = GenericRumbleManager::Instance();
    rumble->RequestFrequencyMotorSpeed(0.6f, 0.3f);
    TimescaleManager::timeScale(0.0f);
    // Unpaused, a level of 0.6 is cut to 0 by the 21st frame, so 30 frames are enough to show that
    // the decay stands still too.
    in.Frames(30);
    EXPECT_EQ(Sent(pad), (std::pair{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(rumble->lowFrequency, 0.6f);
    EXPECT_FLOAT_EQ(rumble->highFrequency, 0.3f);
    TimescaleManager::timeScale(1.0f);
    in.Frame();
    EXPECT_EQ(Sent(pad), (std::pair{0.6f, 0.3f}));
}

TEST_F(Rumble, CurveSetChosenByLayoutName) {
    // Each family answers with its own constant, so the chosen set shows in the sent value.
    auto constant = [](float v) { return engine::Curve::Constant(0.0f, 1.0f, v); };
    auto settings = [&](float low) {
        // Only the first and last curves are not zero: the first alone decides the low motor and
        // the last the high one, so settings(0.2f) must arrive as 0.2 and 0.1.
        return OptionData::RumbleSettings{constant(low), constant(0.0f), constant(0.0f), constant(low / 2)};
    };
    options->XboxControllerRumbleSettings = settings(0.2f);
    options->DualsenseControllerRumbleSettings = settings(0.3f);
    options->DualshockControllerRumbleSettings = settings(0.4f);
    struct Case {
        const char* layout;
        std::pair<float, float> sent;
    };
    // The last layout has no curve set of its own, so the forced levels 0.5 and 0.25 must arrive
    // unchanged.
    const Case cases[] = {
        {"XInputControllerWindows", {0.2f, 0.1f}}, {"DualSenseGamepadHID", {0.3f, 0.15f}},
        {"DualShock4GamepadHID", {0.4f, 0.2f}},    {"SwitchProControllerHID", {0.5f, 0.25f}},
    };
    auto* rumble = GenericRumbleManager::Instance();
    for (const auto& c : cases) {
        auto& pad = in.AddGamepad(c.layout);
        in.Frame();
        rumble->ForceFrequencyMotorSpeed(0.5f, 0.25f);
        EXPECT_EQ(Sent(pad), c.sent) << c.layout;
        in.Unplug(pad);
    }
}

TEST_F(Rumble, SummedCurvesAreClampedToTheMotorRange) {
    auto& pad = in.AddGamepad("XInputControllerWindows");
    auto one = engine::Curve::Constant(0.0f, 1.0f, 0.8f);
    // Two curves add up for each motor: 0.8 + 0.8 = 1.6, which is cut to 1.
    options->XboxControllerRumbleSettings = {one, one, one, one};
    GenericRumbleManager::Instance()->ForceFrequencyMotorSpeed(1.0f, 1.0f);
    EXPECT_EQ(Sent(pad), (std::pair{1.0f, 1.0f}));
}

TEST_F(Rumble, DestructionStopsTheMotors) {
    auto& pad = in.AddGamepad("SomePad");
    auto* rumble = GenericRumbleManager::Instance();
    rumble->ForceFrequencyMotorSpeed(0.7f, 0.7f);
    // No frame runs between this and the check, so the zeros have to be sent by the destruction
    // itself.
    engine::Object::DestroyImmediate(rumble->entity());
    EXPECT_EQ(Sent(pad), (std::pair{0.0f, 0.0f}));
}

}  // namespace
