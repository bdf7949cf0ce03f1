// Destroying many objects in one frame, against linear growth: each size should cost about four
// times the one before it. Target: 32,000 objects under 10 ms.
//   roots:     n root objects, each asked to Destroy in the same frame
//   children:  n children of one parent, each asked to Destroy in the same frame
//   sceneLoad: a single-mode load that destroys a scene of n root objects

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/report.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace {

struct Hooked : engine::Component {
    int* destroyed = nullptr;
    void Update() override {}
    void OnDestroy() override { ++*destroyed; }
};

std::vector<engine::Entity*> Make(int n, engine::Transform* parent, int* destroyed) {
    std::vector<engine::Entity*> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto* go = engine::Entity::Create("obj");
        go->AddComponent<Hooked>()->destroyed = destroyed;
        if (parent) go->transform()->SetParent(parent, false);
        out.push_back(go);
    }
    return out;
}

void BM_DestroyRoots(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine eng;
    int destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto objs = Make(n, nullptr, &destroyed);
        eng.Step(1.0f / 60);
        for (auto* go : objs) engine::Object::Destroy(go);
        state.ResumeTiming();
        eng.Step(1.0f / 60);
    }
    if (destroyed != n * static_cast<int>(state.iterations())) state.SkipWithError("not every object was destroyed");
}

void BM_DestroyChildren(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine eng;
    int destroyed = 0;
    auto* parent = engine::Entity::Create("parent");
    for (auto _ : state) {
        state.PauseTiming();
        auto objs = Make(n, parent->transform(), &destroyed);
        eng.Step(1.0f / 60);
        for (auto* go : objs) engine::Object::Destroy(go);
        state.ResumeTiming();
        eng.Step(1.0f / 60);
    }
    if (destroyed != n * static_cast<int>(state.iterations()) || parent->transform()->childCount() != 0)
        state.SkipWithError("not every object was destroyed");
}

void BM_DestroySceneAtLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine eng;
    int destroyed = 0;
    engine::Scenes::RegisterBuilder("full", [&](engine::Scene) { Make(n, nullptr, &destroyed); });
    engine::Scenes::RegisterBuilder("empty", [](engine::Scene) {});
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scenes::LoadScene("full");
        eng.Step(1.0f / 60);
        eng.Step(1.0f / 60);
        engine::Scenes::LoadScene("empty");
        state.ResumeTiming();
        eng.Step(1.0f / 60);
    }
    if (destroyed != n * static_cast<int>(state.iterations())) state.SkipWithError("not every object was destroyed");
}

}  // namespace

BENCHMARK(BM_DestroyRoots)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildren)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroySceneAtLoad)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // each run with its cost per object, so a quadratic step shows as a rising figure
    std::map<std::string, double> firstPerObject;
    return benchreport::Main(argc, argv, [&firstPerObject](const benchreport::Run& r, double seconds) {
        const double ms = seconds * 1e3;
        const std::string name = r.benchmark_name();
        const auto slash = name.rfind('/');
        const long n = std::stol(name.substr(slash + 1));
        const double perObject = ms * 1e6 / static_cast<double>(n);
        const double first = firstPerObject.emplace(name.substr(0, slash), perObject).first->second;
        std::printf("%s: %.2f ms for %ld objects, %.0f ns per object (%.2f x the smallest size's; linear is 1)%s\n",
                    name.c_str(), ms, n, perObject, perObject / first,
                    n == 32000 ? (ms < 10.0 ? ", under the 10 ms target" : ", OVER the 10 ms target") : "");
    });
}
