// Continue-and-classify of a generated 10,000-line script that uses every command of the main
// story, against the target of 5 microseconds per line; and the main story running the same kind
// of script through its own continue loop.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/strings.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/icon.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"
#include "ink/story.hpp"

namespace {

constexpr int kLines = 10000;
constexpr double kTargetMicroseconds = 5.0;

// Every command of the main story, and spoken lines with and without delays.
const std::vector<std::string> kAllLines = {
    "🎥 3 1", "▶", "🕶️", "🗝️ CARE", "🚪 CARE -2", "🏃 0", "👇 true", "⛅ A thought ♪_t1 200", "☁️ Window",
    "⌚ 500", "⌛", "⏸️", "🏴", "🤸 1 -2", "🎵 Rain +2", "🗻 3", "↪️ Diner", "💾 Next", "⛐", "➕ CARE",
    "⛺Checkpoint_01", "🌲Screenplay_01", "🍉 1", "🗑️ desc icon.png image.png",
    "Doctor : Good morning. ♪_01", "Junon : Already? ♪_02 -300", "\u00A0Spaced line ♪_03 1,500",
    "A line without id",
};
// Only commands that move the story on by themselves, so that the story runs through the script.
const std::vector<std::string> kContinuingLines = {
    "🎥 3 1", "▶", "🕶️", "🗝️ CARE", "🚪 CARE -2", "🏃 0", "👇 true", "☁️ Window", "⌛", "⏸️", "🏴",
    "🤸 1 -2", "🎵 Rain +2", "🗻 3", "⛐", "➕ CARE", "🍉 1", "🗑️ desc icon.png image.png",
};

std::string Script(const std::vector<std::string>& pool, int lines) {
    std::string json = "{\"inkVersion\":21,\"root\":[[";
    for (int i = 0; i < lines; ++i) {
        json += "\"^" + pool[static_cast<std::size_t>(i) % pool.size()] + "\",\"\\n\",";
    }
    json += "[\"done\",{\"#n\":\"g-0\"}],null],\"done\",null],\"listDefs\":{}}";
    return json;
}

void BM_ContinueAndClassify(benchmark::State& state) {
    const std::string json = Script(kAllLines, kLines);
    IconList list;
    IconLists::BuildMainStory(list);
    Regex spoken(kSpokenLinePattern);
    std::size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ink::Story story(json);
        state.ResumeTiming();
        while (story.canContinue()) {
            story.Continue();
            const std::string line = engine::text::Trim(story.currentText());
            Match m;
            if (FindIcon(list, line, m)) {
                ++commands;
            } else {
                SpokenLine s = ReadSpokenLine(spoken, line);
                benchmark::DoNotOptimize(s);
            }
        }
    }
    benchmark::DoNotOptimize(commands);
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_MainStoryRunsTheScript(benchmark::State& state) {
    const std::string json = Script(kContinuingLines, kLines);
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine eng;
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot("/nonexistent");
        Story_Manager* story = nullptr;
        {
            engine::BuildScope scope;
            auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
            auto* ui = BuildInGameInterface(nlohmann::json::object(), "bench");
            story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
            auto asset = std::make_shared<engine::TextAsset>();
            asset->name = "Bench";
            asset->text = json;
            story->startText = asset;
            hub->ui_manager = ui;
            hub->story_manager = story;
        }
        eng.Step(0.01f);  // Start: the command list and the story are made
        state.ResumeTiming();
        story->StartDialog();  // runs every line: each command continues to the next
        state.PauseTiming();
        if (story->currentStory->canContinue()) state.SkipWithError("the story stopped before its end");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(BM_ContinueAndClassify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainStoryRunsTheScript)->Unit(benchmark::kMillisecond);

// Prints, after the runs, the time per line and its ratio to the 5 µs target.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Reporter : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const auto& r : runs) {
                if (r.iterations == 0) continue;
                const double perLineUs = r.GetAdjustedRealTime() * 1000.0 / kLines;  // reported in ms
                std::printf("%s: %.3f us per line, ratio to the %.0f us target: %.3f\n", r.benchmark_name().c_str(),
                            perLineUs, kTargetMicroseconds, perLineUs / kTargetMicroseconds);
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
