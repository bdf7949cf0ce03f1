// Runtime speed on the generated large story: load (JSON text to first line), playing it to the end
// with fixed choices, and rebuilding a position 200 choices in. Before the benchmarks run, the peak
// memory of loading and playing the story is printed as a multiple of its JSON size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ink/story.hpp"

namespace {

std::string readBenchFile(const char* name) {
    std::ifstream f(std::string(INK_BENCH_DIR "/") + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

const std::string& storyJson() {
    static const std::string text = readBenchFile("large_story.json");
    return text;
}

const std::string& dialogueJson() {
    static const std::string text = readBenchFile("dialogue_story.json");
    return text;
}

size_t playToEnd(ink::Story& s) {
    size_t lines = 0;
    for (;;) {
        while (s.canContinue()) {
            benchmark::DoNotOptimize(s.Continue());
            ++lines;
        }
        if (s.currentChoices().empty()) break;
        s.ChooseChoiceIndex(0);
    }
    return lines;
}

// A first load: the texts differ in trailing white space, so parsed tables are never reused.
void BM_Load(benchmark::State& state) {
    std::vector<std::string> variants;
    for (int i = 0; i < 8; ++i) variants.push_back(storyJson() + std::string(static_cast<size_t>(i), ' '));
    size_t n = 0;
    for (auto _ : state) {
        ink::Story s(variants[n++ % variants.size()]);
        benchmark::DoNotOptimize(s.Continue());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * storyJson().size()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Loading a text loaded before, as the game does when it rebuilds a position.
void BM_LoadAgain(benchmark::State& state) {
    const std::string& json = storyJson();
    for (auto _ : state) {
        ink::Story s(json);
        benchmark::DoNotOptimize(s.Continue());
    }
}
BENCHMARK(BM_LoadAgain)->Unit(benchmark::kMillisecond);

void BM_PlayToEnd(benchmark::State& state) {
    ink::Story s(storyJson());
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.ResetState();
        state.ResumeTiming();
        lines += playToEnd(s);
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayToEnd)->Unit(benchmark::kMillisecond);

// The way back into a story: load it, replay 200 choices, then continue a few lines.
void replay200(benchmark::State& state, const std::string& json) {
    for (auto _ : state) {
        ink::Story s(json);
        for (int c = 0; c < 200; ++c) {
            while (s.canContinue()) benchmark::DoNotOptimize(s.Continue());
            s.ChooseChoiceIndex(0);
        }
        for (int n = 0; n < 10 && s.canContinue(); ++n) benchmark::DoNotOptimize(s.Continue());
    }
}
void BM_Replay200Choices(benchmark::State& state) { replay200(state, storyJson()); }
BENCHMARK(BM_Replay200Choices)->Unit(benchmark::kMillisecond);
// The same on a script the size of one conversation (two lines per choice).
void BM_Replay200ChoicesDialogue(benchmark::State& state) { replay200(state, dialogueJson()); }
BENCHMARK(BM_Replay200ChoicesDialogue)->Unit(benchmark::kMillisecond);

long statusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return -1;
}

void reportPeakMemory() {
    const std::string& json = storyJson();
    long before = statusKb("VmRSS:");
    {
        ink::Story s(json);
        playToEnd(s);
    }
    long peak = statusKb("VmHWM:");
    double ratio = static_cast<double>(peak - before) * 1024.0 / static_cast<double>(json.size());
    std::fprintf(stderr, "peak_memory_kb=%ld json_kb=%zu peak_over_json=%.2f\n", peak - before, json.size() / 1024, ratio);
}

}  // namespace

int main(int argc, char** argv) {
    reportPeakMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
