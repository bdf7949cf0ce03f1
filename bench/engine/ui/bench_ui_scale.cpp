// The UI at scale, against the frame budget of 60 fps:
//   a UI frame with 1,000 buttons (each with an image and a label) on nested canvas groups, the
//   pointer resting on one of them (steady: target under 0.3 ms and no heap allocation) or
//   sweeping across them (entering and leaving buttons every frame);
//   creating 16,000 such buttons (target under 20 ms, that is linear registration).
// Heap allocations are counted by replacing operator new.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/counting_new.hpp"
#include "bench/report.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr double kBudgetSeconds = 1.0 / 60.0;

// A canvas with `sections` groups of 5 nested groups of 20 buttons: 100 buttons a section.
Entity* BuildMenu(int buttons) {
    Screen::SetResolution(1920, 1080);
    Entity* root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasGroup>();
    int made = 0;
    for (int s = 0; made < buttons; ++s) {
        Entity* section = CreateUIObject("section", root->transform());
        section->AddComponent<CanvasGroup>();
        for (int p = 0; p < 5 && made < buttons; ++p) {
            Entity* panel = CreateUIObject("panel", section->transform());
            panel->AddComponent<CanvasGroup>();
            for (int i = 0; i < 20 && made < buttons; ++i, ++made) {
                Entity* b = CreateUIObject("button", panel->transform());
                auto* rt = static_cast<RectTransform*>(b->transform());
                rt->SetSizeDelta({80, 40});
                const int row = made / 20, col = made % 20;
                rt->SetAnchoredPosition({-900.0f + 90.0f * static_cast<float>(col),
                                         -500.0f + 20.0f * static_cast<float>(row % 50)});
                b->AddComponent<Image>();
                b->AddComponent<Button>();
                Entity* label = CreateUIObject("label", b->transform());
                label->AddComponent<text::RichText>()->SetText("Option");
            }
        }
    }
    return root;
}

void BM_UIFrame(benchmark::State& state) {
    const bool sweeping = state.range(1) != 0;
    Engine eng;
    BuildMenu(static_cast<int>(state.range(0)));
    // a point inside the first button's rectangle (centre of the screen + its anchored position)
    const Vector2 resting{960.0f - 900.0f, 540.0f - 500.0f};
    UIDriver::PointerMove(resting);
    for (int i = 0; i < 3; ++i) eng.Step(1.0f / 60);
    if (!UISystem::Get().hovered()) state.SkipWithError("the pointer rests on no button");
    int frame = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        if (sweeping) UIDriver::PointerMove({static_cast<float>((++frame * 7) % 1920), 40.0f});
        eng.Step(1.0f / 60);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_CreateButtons(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<Engine>();
        state.ResumeTiming();
        BuildMenu(n);
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// (buttons, sweeping)
BENCHMARK(BM_UIFrame)->ArgNames({"buttons", "sweeping"})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateButtons)->Arg(16000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchreport::Main(argc, argv, [](const benchreport::Run& r, double seconds) {
        if (r.counters.count("allocs_per_frame"))
            std::printf("%s: %.1f us per frame = %.2f %% of the 16.7 ms budget (steady target 300 us), "
                        "%.2f allocations per frame (steady target 0)\n",
                        r.benchmark_name().c_str(), seconds * 1e6, 100.0 * seconds / kBudgetSeconds,
                        benchreport::Counter(r, "allocs_per_frame"));
        else
            std::printf("%s: %.2f ms (target 20 ms)\n", r.benchmark_name().c_str(), seconds * 1e3);
    });
}
