// The frame budget of the demo: one frame of each demo scene with everything live (the game's
// scenes, their story, staging, interface and audio, the save image kept each frame), headless at
// 60 frames a second with a tap on the touch screen every second and a half so that the story
// moves on; and a start of the program up to its first frame. The budget is the 16.7 ms frame; the
// targets are a frame under 1 % of it (0.17 ms) and the start under 50 ms. Each line after the
// table gives the figure as a fraction of the frame budget.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../report.hpp"
#include "app/game_scenes.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/demo_screenplay.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/option_data.hpp"
#include "game/core/translation_manager.hpp"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr double kFrameTarget = 0.17e-3;
constexpr double kStartTarget = 50e-3;
constexpr int kTapEvery = 90;
constexpr int kWarmFrames = 180;

// The demo scenes there are, by what the program calls them: the start-up chain from the logos
// (mostly the desktop menu once the boot has run), the menu started on its own, and the game's scenes.
struct DemoScene {
    const char* label;
    const char* scene;
};
constexpr DemoScene kScenes[] = {
    {"start-up chain", "Logos"},
    {"menu", "Menu"},
    {"last day", "Tusquel-redoProto"},
    {"memory, normal", "Memory_Bird"},
    {"memory, framed", "Memory_Hurtbody"},
    {"crash hub", "HubMemories-CrashScene"},
    {"bedroom", "HubMemories-Bedroom"},
};

// A start of the program, as the program makes it (its platform's start scene, then the scene),
// with a touch screen for the taps.
struct DemoStart {
    engine::Engine eng;
    engine::InputTestDriver in;
    engine::Touchscreen* touch = nullptr;
    bool booted = false;
    int frame = 0;

    explicit DemoStart(const std::string& scene) {
        TranslationManager::ForgetTables();
        GameManager::SharedOptions().CharacterColors.clear();
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        const std::string data = std::filesystem::temp_directory_path().string() + "/demo-frame-bench";
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        engine::Application::SetPersistentDataPath(data);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        setenv("GAME_LOG", "console", 1);
        app::RegisterGameScenes(eng);
        DemoScreenplay::Keep(eng);
        touch = &in.AddTouchscreen();
        app::RegisterPlatformStart(eng, scene);
        booted = eng.Boot(app::kPlatformStartScene);
    }
    // A frame, tapping now and then.
    void Frame() {
        const int phase = frame++ % kTapEvery;
        if (phase == 0) in.TouchDown(0, {400.0f, 300.0f}, touch);
        else if (phase == 1) in.TouchUp(0, touch);
        in.Frame(kFrameBudget);
    }
};

void BM_DemoFrame(benchmark::State& state, const char* scene) {
    engine::Log::SetConsoleEnabled(false);
    DemoStart demo(scene);
    if (!demo.booted) {
        state.SkipWithError("the scene did not boot");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) demo.Frame();
    for (auto _ : state) demo.Frame();
    state.counters["frames"] = static_cast<double>(demo.frame);
}

// From nothing to the first frame shown: the engine, the scenes' registration, the save image,
// the platform's start scene, the first game scene's build and its first frame. The engine's end
// is not part of it.
void BM_StartToFirstFrame(benchmark::State& state, const char* scene) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto demo = std::make_unique<DemoStart>(scene);
        // The platform's start scene loads the game scene once the stored image is in; the game
        // scene's first frame follows.
        for (int i = 0; i < 600 && engine::Scenes::GetActiveScene().name() != scene; ++i) demo->Frame();
        demo->Frame();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(demo->booted);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        state.counters["frames"] = static_cast<double>(demo->frame);
        demo.reset();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& s : kScenes)
        benchmark::RegisterBenchmark((std::string("BM_DemoFrame/") + s.label).c_str(), BM_DemoFrame, s.scene)
            ->Unit(benchmark::kMicrosecond);
    // The program's own start (the logos), and a start straight into the last day (--scene).
    for (const auto& s : {kScenes[0], kScenes[2]})
        benchmark::RegisterBenchmark((std::string("BM_StartToFirstFrame/") + s.label).c_str(), BM_StartToFirstFrame, s.scene)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20);
    return benchreport::Main(argc, argv, [](const benchreport::Run& r, double seconds) {
        const bool start = r.benchmark_name().find("Start") != std::string::npos;
        const double target = start ? kStartTarget : kFrameTarget;
        std::printf("%s: %.4f ms = %.2f %% of the 16.7 ms frame (target %s %.2f ms): %s\n", r.benchmark_name().c_str(),
                    seconds * 1e3, 100.0 * seconds / kFrameBudget, "under", target * 1e3,
                    seconds < target ? "met" : "MISSED");
    });
}
