// Rebuilding the main story at a position 200 choices deep in a generated script the size of the
// last day, as every rewind to a lock door and every load of a slot does: the script is parsed
// again each time (the texts differ in trailing white space, so no parsed table is reused), the
// position's variable snapshots are read back from their text form, the 200 steps are replayed
// with their variables and the recorded lines continued. compare_replay.sh runs the same replay
// with inkjs on node from the same JSON and prints the ratio; the target is under 2 ms and at
// least ten times faster than inkjs.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"
#include "ink/story.hpp"

namespace {

constexpr int kSteps = 200;
constexpr int kLines = 3;

std::string ReadBenchFile(const char* name) {
    std::ifstream f(std::string(GAME_BENCH_DIR "/") + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The position: the choices a player took (0 and 1 in turn, the third when it is offered every
// seventh beat), with the story's variables at each, as the story records them.
Story_Manager::TimeStamp Position(const std::shared_ptr<engine::TextAsset>& script) {
    ink::Story live(script->text);
    std::vector<int> choices;
    std::vector<std::shared_ptr<const Story_Manager::VariableTable>> snapshots;
    for (int i = 0; i < kSteps; ++i) {
        live.ContinueMaximally();
        const int n = static_cast<int>(live.currentChoices().size());
        const int choice = (i % 7 == 6 && n > 2) ? 2 : i % 2;
        live.ChooseChoiceIndex(choice);
        choices.push_back(choice);
        snapshots.push_back(Story_Manager::FlagValueFromVariableState(live.variablesState()));
    }
    Story_Manager::TimeStamp stamp(SceneName::LastDay, script, choices, std::vector<std::string>(kSteps), snapshots,
                                   kLines, 0.0f, false, nullptr);
    // As read from a save: the snapshots only in their text form.
    stamp.inkVariableAtEachChoice.clear();
    return stamp;
}

void BM_RebuildAtPosition200ChoicesDeep(benchmark::State& state) {
    const std::string json = ReadBenchFile("last_day.json");
    engine::Log::SetConsoleEnabled(false);
    engine::Engine eng;
    TranslationManager::ForgetTables();
    engine::Resources::SetRoot("/nonexistent");
    std::vector<std::shared_ptr<engine::TextAsset>> variants;
    for (int i = 0; i < 8; ++i) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = "LastDay";
        asset->text = json + std::string(static_cast<std::size_t>(i), ' ');
        variants.push_back(asset);
    }
    Story_Manager* story = nullptr;
    {
        engine::BuildScope scope;
        auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        auto* ui = engine::Entity::Create("UI")->AddComponent<UI_Manager>();
        story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        story->startText = variants[0];
        hub->ui_manager = ui;
        hub->story_manager = story;
    }
    eng.Step(0.01f);
    std::vector<Story_Manager::TimeStamp> stamps;
    for (const auto& v : variants) stamps.push_back(Position(v));
    std::size_t n = 0;
    for (auto _ : state) {
        story->GoesBackInTimeFinish(stamps[n++ % stamps.size()]);
        benchmark::DoNotOptimize(story->currentStory.get());
    }
    if (story->choiceMade.size() != static_cast<std::size_t>(kSteps)) state.SkipWithError("the replay stopped early");
    state.counters["json_kb"] = static_cast<double>(json.size()) / 1024.0;
}
BENCHMARK(BM_RebuildAtPosition200ChoicesDeep)->Unit(benchmark::kMillisecond);

// The parts of it: parsing the script alone, and the runtime's own replay with the same values.
void BM_ParseOnly(benchmark::State& state) {
    const std::string json = ReadBenchFile("last_day.json");
    std::vector<std::string> variants;
    for (int i = 0; i < 8; ++i) variants.push_back(json + std::string(static_cast<std::size_t>(i), ' '));
    std::size_t n = 0;
    for (auto _ : state) {
        ink::Story s(variants[n++ % variants.size()]);
        benchmark::DoNotOptimize(s.canContinue());
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_RuntimeReplayOnly(benchmark::State& state) {
    const std::string json = ReadBenchFile("last_day.json");
    auto script = std::make_shared<engine::TextAsset>();
    script->text = json;
    engine::Log::SetConsoleEnabled(false);
    Story_Manager::TimeStamp stamp = Position(script);
    stamp.Reconstruct();
    ink::Story s(json);
    for (auto _ : state) {
        s.ResetState();
        for (int i = 0; i < kSteps; ++i) {
            s.ContinueMaximally();
            for (const auto& [name, value] : *stamp.inkVariableAtEachChoice[static_cast<std::size_t>(i)])
                s.variablesState().set(name, value);
            s.ChooseChoiceIndex(stamp.choiceTaken[static_cast<std::size_t>(i)]);
        }
        for (int l = 0; l < kLines && s.canContinue(); ++l) benchmark::DoNotOptimize(s.Continue());
    }
}
BENCHMARK(BM_RuntimeReplayOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
