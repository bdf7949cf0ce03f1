// The UI's share of a 60 fps frame: a menu-sized canvas (panels of buttons with labels) with the
// pointer moving over it, and the layout of a typed screenplay page in the rich-text element,
// each against the 16.7 ms frame budget.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/report.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"

namespace {

constexpr double kBudgetSeconds = 1.0 / 60.0;

using namespace engine;
using namespace engine::ui;

// `panels` panels of 10 buttons, each with a label: 20 graphics per panel.
void BM_UIFrame(benchmark::State& state) {
    const int panels = static_cast<int>(state.range(0));
    Engine eng;
    Screen::SetResolution(1920, 1080);
    Entity* c = CreateUIObject("Canvas");
    c->AddComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        Entity* panel = CreateUIObject("panel", c->transform());
        panel->AddComponent<CanvasGroup>();
        for (int i = 0; i < 10; ++i) {
            Entity* b = CreateUIObject("button", panel->transform());
            auto* rt = static_cast<RectTransform*>(b->transform());
            rt->SetSizeDelta({150, 40});
            rt->SetAnchoredPosition({-800.0f + 170.0f * static_cast<float>(i), -500.0f + 50.0f * static_cast<float>(p % 20)});
            b->AddComponent<Image>();
            b->AddComponent<Button>();
            Entity* label = CreateUIObject("label", b->transform());
            label->AddComponent<text::RichText>()->SetText("Option");
        }
    }
    eng.Step(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        UIDriver::PointerMove({static_cast<float>(frame % 1920), 540.0f});
        eng.Step(1.0f / 60);
    }
}

std::string Page() {
    std::string page;
    for (int i = 0; i < 16; ++i) {
        page += "<align=\"center\">ALEX (V.O.)</align>\n<margin=40px>";
        page += "I kept the <b>letters</b> in a box under the bed, every one of them, ";
        page += "<color=#FF7C6BFF>unopened</color>, and I never told anyone why.</margin>\n";
    }
    return page;
}

// Typing a page: the text is set once and the visible limit grows every frame.
void BM_TypedPage(benchmark::State& state) {
    Engine eng;
    Screen::SetResolution(1920, 1080);
    Entity* c = CreateUIObject("Canvas");
    c->AddComponent<Canvas>();
    Entity* go = CreateUIObject("page", c->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({900, 1000});
    auto* t = go->AddComponent<text::RichText>();
    t->SetFontSize(24);
    const std::string page = Page();
    t->SetText(page);
    int n = 0;
    for (auto _ : state) {
        t->maxVisibleCharacters = ++n;
        benchmark::DoNotOptimize(t->shownCharacterCount());
    }
}

// A new text every frame (the hover colouring rewrites its line each frame): parse and layout.
void BM_PageRelayout(benchmark::State& state) {
    Engine eng;
    Entity* go = CreateUIObject("page");
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({900, 1000});
    auto* t = go->AddComponent<text::RichText>();
    t->SetFontSize(24);
    const std::string pages[2] = {Page(), Page() + " "};
    int n = 0;
    for (auto _ : state) {
        t->SetText(pages[++n % 2]);
        benchmark::DoNotOptimize(t->textInfo().lineCount);
    }
}

}  // namespace

BENCHMARK(BM_UIFrame)->Arg(5)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageRelayout)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchreport::Main(argc, argv, [](const benchreport::Run& r, double seconds) {
        std::printf("%s: %.1f us = %.3f %% of the 16.7 ms frame budget\n", r.benchmark_name().c_str(),
                    seconds * 1e6, 100.0 * seconds / kBudgetSeconds);
    });
}
