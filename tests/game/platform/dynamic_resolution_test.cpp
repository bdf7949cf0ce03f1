/*
 * Feeds chosen GPU times to a DynamicResolution controller frame by frame and checks the scale
 * factor, the counter that delays a raise, and the render scale that reaches the pipeline. A test
 * first writes a device description with MakeDevice, then creates the controller, which takes its
 * bounds from that device, and then runs frames with GpuFrames. The budget, the bounds and the
 * current scale are static, so they outlive a controller and are put back before each test.
 */
#include "game/platform/dynamic_resolution.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/render_settings.hpp"
#include "platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
namespace fs = std::filesystem;

// A device whose memory and screen come from its own device.json, and a render pipeline to scale.
struct Resolution : platformtest::EngineFixture {
    // Named after the random seed and the running test, so that tests do not share a device.json.
    fs::path dir;
    std::shared_ptr<engine::RenderPipelineAsset> pipeline = std::make_shared<engine::RenderPipelineAsset>();
    engine::services::Device* device = nullptr;
    DynamicResolution* controller = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        // The budget in milliseconds is 1000 divided by the frame rate. Both values are set here
        // because they are separate statics, and one test changes the target rate.
        DynamicResolution::DesiredFrameRate = 30.0;
        DynamicResolution::DesiredFrameTime = 1000.0 / 30.0;
        DynamicResolution::CurrentScaleFactor = 1.0f;
        DynamicResolution::CanUpdate = false;
        DynamicResolution::SystemEnabled = true;
        engine::GraphicsSettings::defaultRenderPipeline = pipeline;
        dir = fs::temp_directory_path() / ("dynres-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // The engine goes first, while the pipeline and the device its components may use still exist.
    // The directory is removed last, after the device that was opened on it.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::GraphicsSettings::defaultRenderPipeline.reset();
        engine::services::Device::SetInstance(nullptr);
        fs::remove_all(dir);
    }
    // The extra text is pasted in before the closing brace, so it must be empty or start with a
    // comma. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before the device is created from the directory.
    void MakeDevice(int memoryMB, int height, const std::string& extra = "") {
        std::ofstream(dir / "device.json") << R"({"memoryMB": )" << memoryMB << R"(, "screenWidth": 1920, "screenHeight": )"
                                           << height << extra << "}";
        engine::services::Device::SetInstance(std::make_unique<engine::services::Device>(dir));
        device = &engine::services::Device::Instance();
    }
    void MakeController() { controller = engine::Entity::Create("Resolution")->AddComponent<DynamicResolution>(); }
    // The GPU time each of the next frames reports.
    void GpuFrames(double ms, int frames) {
        device->setGpuFrameTime(ms);
        Frames(frames);
    }
};

TEST_F(Resolution, BoundsFromScreenHeightAndMemory) {
    struct Case {
        int memory, height;
        float min, max;
    };
    // The expected minimum agrees with 400 / height: 400 / 1080 = 0.370 and 400 / 1440 = 0.278. At
    // 1440 lines the maximum drops to 0.75 with 4096 MB and to 0.521 with 2048 MB.
    const Case cases[] = {{4096, 1080, 0.370f, 1.0f}, {2048, 1440, 0.278f, 0.521f}, {4096, 1440, 0.278f, 0.75f}};
    for (const auto& c : cases) {
        MakeDevice(c.memory, c.height);
        MakeController();
        EXPECT_NEAR(DynamicResolution::MinScaleFactor, c.min, 1e-3) << c.memory << " MB, " << c.height;
        EXPECT_NEAR(DynamicResolution::MaxScaleFactor, c.max, 1e-3) << c.memory << " MB, " << c.height;
        EXPECT_TRUE(DynamicResolution::CanUpdate);
        DynamicResolution::ResetScale();
        EXPECT_NEAR(pipeline->renderScale, c.max, 1e-3);
        // Removes this controller so that the next case has just one, set up for its own device.
        engine::Object::DestroyImmediate(controller->entity());
    }
}

TEST_F(Resolution, AFrameOverBudgetLowersTheScaleAtOnce) {
    MakeDevice(4096, 1080);
    MakeController();
    GpuFrames(20.0, 3);  // settled under budget
    ASSERT_FLOAT_EQ(DynamicResolution::CurrentScaleFactor, 1.0f);
    GpuFrames(40.0, 2);  // the timing of a frame is read in the next one
    // The budget is 33.33 ms, so 40 ms leaves a headroom of -6.67 ms. That is -0.2 of the budget,
    // and the scale goes from 1 to 0.8.
    EXPECT_NEAR(DynamicResolution::CurrentScaleFactor, 0.8f, 1e-4) << "headroom -6.67 ms of 33.3";
    // The factor runs between the bounds and is not the render scale itself: with a minimum of
    // 0.370 and a maximum of 1, a factor of 0.8 gives about 0.874.
    EXPECT_NEAR(pipeline->renderScale,
                DynamicResolution::MinScaleFactor + (1.0f - DynamicResolution::MinScaleFactor) * 0.8f, 1e-4);
    EXPECT_EQ(controller->ScaleRaiseCounter, 0u);
}

TEST_F(Resolution, AJumpInGpuTimeBeyondTheHeadroomLowersTheScale) {
    MakeDevice(4096, 1080);
    MakeController();
    GpuFrames(5.0, 3);
    GpuFrames(10.0, 2);  // +5 ms with 23 ms of headroom: no drop
    EXPECT_FLOAT_EQ(DynamicResolution::CurrentScaleFactor, 1.0f);
    GpuFrames(30.0, 2);  // +20 ms with 3.3 ms of headroom
    // The 20 ms jump is 0.6 of the budget, so the factor falls to 0.4 although 30 ms is still
    // within the budget.
    EXPECT_NEAR(DynamicResolution::CurrentScaleFactor, 1.0f - 20.0f / (1000.0f / 30.0f), 1e-4);
}

TEST_F(Resolution, SteadyFramesWithRoomRaiseTheScaleAfterTheCounterFills) {
    MakeDevice(4096, 1080);
    MakeController();
    // Starts below 1 to leave room for a raise.
    DynamicResolution::CurrentScaleFactor = 0.5f;
    GpuFrames(20.0, 59);
    // Each steady frame adds 6, so 59 frames give 354, which is not yet enough. The sixtieth
    // brings 360, raises the scale and empties the counter.
    EXPECT_EQ(controller->ScaleRaiseCounter, 59u * 6u);
    EXPECT_FLOAT_EQ(DynamicResolution::CurrentScaleFactor, 0.5f);
    GpuFrames(20.0, 1);
    // The step is 0.8125 * 0.035, about 0.028, so the factor ends near 0.528.
    EXPECT_NEAR(DynamicResolution::CurrentScaleFactor, 0.5f + (0.25f + 0.75f * 0.75f) * 0.035f, 1e-5);
    EXPECT_EQ(controller->ScaleRaiseCounter, 0u);
    // A falling GPU time fills the counter faster.
    GpuFrames(20.0, 1);
    const auto before = controller->ScaleRaiseCounter;
    GpuFrames(18.0, 2);
    // Of the two frames, one still counts as steady and adds 6; the one that sees the time fall
    // from 20 to 18 ms adds 20.
    EXPECT_EQ(controller->ScaleRaiseCounter, before + 20u + 6u);
}

TEST_F(Resolution, ADeviceWithoutGpuTimingsEndsAtHalfScale) {
    MakeDevice(4096, 1080);
    MakeController();
    GpuFrames(0.0, 3);
    EXPECT_FLOAT_EQ(pipeline->renderScale, 0.5f);
    EXPECT_FALSE(controller->enabled());
    // Real timings that arrive later change nothing, because the controller has disabled itself.
    GpuFrames(40.0, 5);
    EXPECT_FLOAT_EQ(pipeline->renderScale, 0.5f);
}

TEST_F(Resolution, ThePerformanceServiceIsPushedAndStandsInForMissingGpuTimes) {
    MakeDevice(4096, 1080, R"(, "performanceControl": {"gpuFrameTimeMs": 40})");
    MakeController();
    EXPECT_TRUE(log.Contains("Engines set to the limit"));
    auto* perf = device->performanceControl();
    ASSERT_NE(perf, nullptr);
    EXPECT_EQ(perf->gpuPerformanceLevel, perf->maxGpuPerformanceLevel);
    EXPECT_EQ(perf->cpuPerformanceLevel, perf->maxCpuPerformanceLevel);
    EXPECT_TRUE(perf->cpuPerformanceBoost && perf->gpuPerformanceBoost);
    // The device reports no GPU time, so the 40 ms from the performance service is used instead.
    // It exceeds the 33.33 ms budget, and the scale drops.
    GpuFrames(0.0, 3);
    EXPECT_TRUE(controller->usingAdaptiveTime);
    EXPECT_LT(DynamicResolution::CurrentScaleFactor, 1.0f);
}

TEST_F(Resolution, DisabledHoldsTheScaleAndTheTargetRateMovesTheBudget) {
    MakeDevice(4096, 1080);
    MakeController();
    DynamicResolution::Disable();
    GpuFrames(40.0, 5);
    EXPECT_FLOAT_EQ(DynamicResolution::CurrentScaleFactor, 1.0f);
    DynamicResolution::Enable();
    DynamicResolution::SetTargetFramerate(20.0);  // 50 ms: 40 ms now fits
    EXPECT_DOUBLE_EQ(DynamicResolution::GetTargetFramerate(), 20.0);
    GpuFrames(40.0, 3);
    EXPECT_FLOAT_EQ(DynamicResolution::CurrentScaleFactor, 1.0f);
}

TEST_F(Resolution, NoPipelineIsLogged) {
    MakeDevice(4096, 1080);
    // Drops just the global reference; the fixture's own pointer keeps the asset alive. ResetScale
    // is static, so no controller is needed here.
    engine::GraphicsSettings::defaultRenderPipeline.reset();
    DynamicResolution::ResetScale();
    EXPECT_TRUE(log.Contains("Can't find render pipeline asset"));
}

}  // namespace
