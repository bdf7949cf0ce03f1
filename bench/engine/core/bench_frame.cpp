// One frame with 10,000 components with an empty Update and 1,000 live sequences, against the
// 16.7 ms budget of a 60 fps frame. Target: under 1 % of it.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/counting_new.hpp"
#include "bench/report.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"

namespace {

constexpr double kBudgetSeconds = 1.0 / 60.0;

struct Empty : engine::Component {
    void Update() override {}
};

struct Runner : engine::Component {};

engine::Sequence Loop(int* ticks) {
    while (true) {
        co_await engine::Wait::NextFrame();
        ++*ticks;
    }
}

engine::Sequence Delay(int* ticks) {
    while (true) {
        co_await engine::Wait::Seconds(0.05f);
        ++*ticks;
    }
}

void BM_Frame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int sequences = static_cast<int>(state.range(1));
    engine::Engine eng;
    // ten components per object, the way scene hierarchies group their behaviours
    for (int i = 0; i < components; i += 10) {
        auto* go = engine::Entity::Create("obj");
        for (int k = 0; k < 10 && i + k < components; ++k) go->AddComponent<Empty>();
    }
    auto* runner = engine::Entity::Create("runner")->AddComponent<Runner>();
    int ticks = 0;
    for (int i = 0; i < sequences; ++i) runner->StartSequence(i % 2 ? Delay(&ticks) : Loop(&ticks));
    eng.Step(1.0f / 60);  // Start of everything
    long long before = g_allocations.load();
    for (auto _ : state) eng.Step(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(ticks);
}

}  // namespace

BENCHMARK(BM_Frame)->Args({10000, 1000})->Args({10000, 0})->Args({0, 1000})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // the mean frame time as a fraction of the budget
    return benchreport::Main(argc, argv, [](const benchreport::Run& r, double seconds) {
        std::printf("%s: %.1f us per frame = %.3f %% of the 16.7 ms frame budget (target < 1 %%), "
                    "%.1f allocations per frame\n",
                    r.benchmark_name().c_str(), seconds * 1e6, 100.0 * seconds / kBudgetSeconds,
                    benchreport::Counter(r, "allocs_per_frame"));
    });
}
