// The cell renderer's cost per frame: 20 texts of dialogue length on a 1920 x 1080 screen (with a
// frame image, three choices and a half-transparent panel over everything), drawn onto a
// 250 x 80 and an 80 x 24 grid, each against the 0.5 ms target.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/cell_renderer.hpp"
#include "app/target_labels.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

// Times drawing a user interface onto a character grid. BM_CellFrame builds the canvas once and
// steps the engine once, then repeats only the render, the labelling of its targets and the
// drawing of those labels. The engine is not stepped in the loop, so its own update is not part of
// the figure. TargetReporter then sets each run's mean time against this constant.
constexpr double kTargetSeconds = 0.5e-3;

using namespace engine;

// With anchors and pivot all at zero, x and y are the offset from the parent's own zero corner and
// w and h are the full size. The cast is unchecked, so the entity must have a RectTransform, as
// those made by CreateUIObject are expected to.
ui::RectTransform* Place(Entity* e, float x, float y, float w, float h) {
    auto* rt = static_cast<ui::RectTransform*>(e->transform());
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

// `typing`: every text shows one more character each frame, as lines being typed out do.
void BM_CellFrame(benchmark::State& state) {
    const int cols = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    const bool typing = state.range(2) != 0;
    Engine eng;
    Screen::SetResolution(1920, 1080);
    Entity* canvas = ui::CreateUIObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* frame = ui::CreateUIObject("Frame", canvas->transform());
    Place(frame, 100, 40, 1720, 300);
    auto* image = frame->AddComponent<ui::Image>();
    image->type = ui::Image::Type::Sliced;
    image->fillCenter = false;
    std::vector<text::RichText*> texts;
    for (int i = 0; i < 20; ++i) {
        Entity* e = ui::CreateUIObject("Text " + std::to_string(i), canvas->transform());
        // Two columns, at x 80 and 980, each text 48 lower than the one before: text 0 is at (80,
        // 1000) and text 19 at (980, 88).
        Place(e, 80.0f + 900.0f * static_cast<float>(i % 2), 1000.0f - 48.0f * static_cast<float>(i), 860, 48);
        auto* t = e->AddComponent<text::RichText>();
        t->SetFontSize(28);
        t->SetText("<color=#FFD080>Doctor</color> : Listen to me, just this once. Line " + std::to_string(i) +
                   " goes on a little longer so that it wraps.");
        t->raycastTarget = false;
        texts.push_back(t);
    }
    for (int i = 0; i < 3; ++i) {
        Entity* b = ui::CreateUIObject("Choice", canvas->transform());
        Place(b, 700, 500.0f - 60.0f * static_cast<float>(i), 520, 50);
        b->AddComponent<ui::Image>()->color = Color{0.1f, 0.1f, 0.2f, 0.8f};
        b->AddComponent<ui::Button>();
        Entity* l = ui::CreateUIObject("Label", b->transform());
        Place(l, 700, 500.0f - 60.0f * static_cast<float>(i), 520, 50);
        l->AddComponent<text::RichText>()->SetText("Choice " + std::to_string(i));
    }
    Entity* panel = ui::CreateUIObject("Panel", canvas->transform());
    Place(panel, 0, 0, 1920, 1080);
    auto* white = panel->AddComponent<ui::Image>();
    white->color = Color{1.0f, 1.0f, 1.0f, 0.2f};
    // The panel covers the choices, so it must not take raycasts in front of them.
    white->raycastTarget = false;
    eng.Step(1.0f / 60);

    app::CellGrid grid(cols, rows);
    app::CellRenderer renderer;
    app::TargetLabels labels;
    int n = 0;
    for (auto _ : state) {
        if (typing) {
            ++n;
            // Every text gets the same limit, which wraps round: frame 119 allows 119 characters,
            // frame 120 none and frame 121 one.
            for (auto* t : texts) t->maxVisibleCharacters = n % 120;
        }
        app::FrameView view = renderer.Render(grid, rows - 1);
        // Draw is static and sees only the targets, so the labels have to be assigned to them
        // first. It gets the same rows - 1 as Render, 79 of 80 or 23 of 24, to keep both within
        // one limit.
        labels.Assign(view.targets);
        app::TargetLabels::Draw(grid, view.targets, rows - 1);
        benchmark::DoNotOptimize(view.targets.size());
    }
    state.SetLabel(std::to_string(cols) + "x" + std::to_string(rows) + (typing ? " typing" : ""));
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Leaves out aggregates over repetitions, and runs without iterations, which would
            // divide by zero below.
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            // The accumulated time is the total in seconds, whatever unit the benchmark displays:
            // 0.25 s over 1,000 iterations is 250.0 us per frame, a ratio of 0.500.
            const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations);
            std::printf("%s (%s): %.1f us per frame, ratio to the 0.5 ms target: %.3f\n", r.benchmark_name().c_str(),
                        r.report_label.c_str(), seconds * 1e6, seconds / kTargetSeconds);
        }
    }
};

}  // namespace

// The arguments are columns, rows and the typing flag.
BENCHMARK(BM_CellFrame)->Args({250, 80, 0})->Args({250, 80, 1})->Args({80, 24, 0})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
