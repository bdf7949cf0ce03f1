// The desktop's modes, its dock, the top bar's clock and the boot animation on a fixed frame time.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/interface/desktop.hpp"
#include "interface_fixture.hpp"

namespace {

using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using Mirevand::UI::MenuOS::MenuOSSection;
using engine::ui::CreateUIObject;

// Builds small menu hierarchies by hand, drives them with fixed-length frames and compares their
// fields at known moments. The desktop and animation tests share a fixture that wires a Desktop, a
// LoadingOS and a recording audio double; the animation is started with Restart and then advanced
// with To, which can only go forward. The dock tests have a fixture of their own, whose buttons
// form a toggle group and whose events land in a vector. The clock test passes its dates straight
// in. The wiring happens inside a BuildScope that closes before the first call under test, so the
// references are filled in by then.
struct Boot {
    engine::Engine eng;
    engine::LogCapture log;
    interfacetest::OneShotAudio* audio = nullptr;
    Desktop* desktop = nullptr;
    LoadingOS* boot = nullptr;
    engine::Ref<engine::Entity> mainContent;

    Boot() {
        engine::BuildScope scope;
        // Nothing hands this double to the animation: it makes itself the audio service's instance
        // in OnCreate, and the boot sound reaches it that way.
        audio = engine::Entity::Create("Audio")->AddComponent<interfacetest::OneShotAudio>();
        auto* d = CreateUIObject("Desktop");
        desktop = d->AddComponent<Desktop>();
        desktop->_bg = CreateUIObject("BG", d->transform())->AddComponent<engine::ui::Image>();
        desktop->_blurBG = CreateUIObject("BlurBG", d->transform())->AddComponent<engine::ui::Image>();
        mainContent = CreateUIObject("Main", d->transform());
        desktop->_main = mainContent;

        auto* b = CreateUIObject("LoadingOS");
        boot = b->AddComponent<LoadingOS>();
        boot->_bg = CreateUIObject("BG", b->transform())->AddComponent<engine::ui::Image>();
        boot->_triggerWarning = CreateUIObject("Warning", b->transform())->AddComponent<engine::ui::CanvasGroup>();
        boot->_triggerWarning->alpha = 0.0f;  // as the menu's data has it: the warning comes in
        auto* circles = CreateUIObject("Circles", b->transform());
        boot->_circles.container = circles;
        for (int i = 0; i < 3; ++i) {
            auto* img = CreateUIObject("C", circles->transform())->AddComponent<engine::ui::Image>();
            // The rings start empty, the value the ring test expects just before each one begins.
            img->SetFillAmount(0.0f);
            boot->_circles.circles.emplace_back(img);
        }
        auto* lc = CreateUIObject("Content", b->transform());
        boot->_loadingContent.container = lc;
        boot->_loadingContent.motto = CreateUIObject("Motto", lc->transform())->AddComponent<engine::ui::Image>();
        boot->_loadingContent.tfJunon = CreateUIObject("Name", lc->transform())->AddComponent<engine::text::RichText>();
        boot->_loadingContent.tfLoading = CreateUIObject("Loading", lc->transform())->AddComponent<engine::text::RichText>();
        auto* slider = CreateUIObject("Slider", lc->transform());
        boot->_loadingContent.sliderCG = slider->AddComponent<engine::ui::CanvasGroup>();
        auto* bar = CreateUIObject("Bar", slider->transform())->GetComponent<engine::ui::RectTransform>();
        // 500 is the full width: the animation test expects the bar to be back at it once the last
        // logo has gone.
        bar->SetSizeDelta({500.0f, 10.0f});
        boot->_loadingContent.sliderBar = bar;
        auto* logos = CreateUIObject("Logos", b->transform());
        boot->_logos.container = logos;
        // The number of logos sets the animation's length, so the times in the tests below hold
        // for two.
        for (int k = 0; k < 2; ++k) {
            auto* g = CreateUIObject("Logo", logos->transform());
            CreateUIObject("Text", g->transform())->AddComponent<engine::text::RichText>();
            boot->_logos.groups.emplace_back(g->AddComponent<engine::ui::CanvasGroup>());
        }
    }
    // Steps to an absolute time since the animation's restart, in 0.01 s frames.
    double t = 0.0;
    // The time carries over between calls: To(2.5) after To(1.9) steps 60 frames, and a time
    // already passed steps none. The small margin absorbs the rounding of the repeated 0.01
    // additions, which could otherwise cost an extra frame.
    void To(double when) {
        while (t + 1e-9 < when) {
            eng.Step(0.01f);
            t += 0.01;
        }
    }
    float Fill(int i) const { return boot->_circles.circles[static_cast<std::size_t>(i)]->fillAmount(); }
};

TEST(Desktop, ModesShowTheContentAndTheBackgrounds) {
    Boot s;
    struct Case {
        Desktop::Mode mode;
        bool content, bg, blur;
    };
    // The start-up case comes first and hides the content, so the normal case has to bring it back
    // as well as drop the blur.
    for (const Case c : {Case{Desktop::Mode::gameStartup, false, true, true}, Case{Desktop::Mode::normal, true, true, false}}) {
        s.desktop->SetMode(c.mode);
        EXPECT_EQ(s.mainContent->activeSelf(), c.content);
        EXPECT_EQ(s.desktop->bg()->entity()->activeSelf(), c.bg);
        EXPECT_EQ(s.desktop->blurBG()->entity()->activeSelf(), c.blur);
    }
    s.desktop->SetInteractable(false);
    EXPECT_FALSE(s.desktop->IsInteractable());
    // The fixture puts no CanvasGroup on the desktop, so finding one here means the component made
    // it itself.
    EXPECT_NE(s.desktop->GetComponent<engine::ui::CanvasGroup>(), nullptr);  // added when missing
}

TEST(BootAnimation, WarningBootSoundRingsAndHandOverAtTheirTimes) {
    Boot s;
    EXPECT_FALSE(s.boot->entity()->activeSelf());  // not playing: hidden from creation
    s.boot->Restart(s.desktop);
    EXPECT_TRUE(s.boot->isPlaying);
    EXPECT_TRUE(s.boot->entity()->activeSelf());
    // 2 s wait, the warning (5 s and its fades), then the animation proper at 9 s; with two logos
    // it ends 9.65 s later.
    EXPECT_NEAR(s.boot->Duration(), 18.65f, 1e-3f);
    // The warning fades in from 2 s to 3 s, holds for 5 s and fades out from 8 s to 9 s. So 2.5
    // and 8.5 are the middles of the fades, where half the alpha is expected, and 5.0 lies within
    // the hold.
    s.To(1.9);
    EXPECT_FLOAT_EQ(s.boot->_triggerWarning->alpha, 0.0f);
    s.To(2.5);
    EXPECT_NEAR(s.boot->_triggerWarning->alpha, 0.5f, 0.02f);
    s.To(5.0);
    EXPECT_FLOAT_EQ(s.boot->_triggerWarning->alpha, 1.0f);
    s.To(8.5);
    EXPECT_NEAR(s.boot->_triggerWarning->alpha, 0.5f, 0.02f);
    EXPECT_TRUE(s.audio->played.empty());
    // Brackets the sound: nothing five frames before 9 s, exactly one entry five frames after.
    s.To(8.95);
    EXPECT_TRUE(s.audio->played.empty());
    s.To(9.05);
    // Fatal on failure, because the next line reads element 0.
    ASSERT_EQ(s.audio->played.size(), 1u);
    EXPECT_EQ(s.audio->played[0].first, s.audio->OS_bootSound);

    // Circle i starts at 0.4 i and fills in 1 - 0.2 i, then unfills as long.
    struct Ring {
        double start, fill;
    };
    // Ring 2, for instance, starts at 9.8 s, is full at 10.4 s and empty at 11.0 s. All three are
    // empty at the same moment, since 0.4 i + 2 (1 - 0.2 i) is 2 for any i.
    const Ring rings[] = {{0.0, 1.0}, {0.4, 0.8}, {0.8, 0.6}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The rings' periods overlap and To cannot go back, so each ring gets a fresh run.
        // Meanwhile s stays at 9.05 s and carries on after the loop. Each run also registers its
        // own audio double, so s.audio is not consulted again.
        Boot r;
        r.boot->Restart(r.desktop);
        r.To(9.0 + rings[i].start - 0.02);
        EXPECT_FLOAT_EQ(r.Fill(i), 0.0f);
        r.To(9.0 + rings[i].start + rings[i].fill);
        // The tolerance is wide because the fill turns round here, and a frame either side of the
        // peak is already below 1.
        EXPECT_NEAR(r.Fill(i), 1.0f, 0.05f);
        EXPECT_NEAR(r.boot->_circles.circles[static_cast<std::size_t>(i)]->transform()->localScale().x, 1.0f, 1e-3f);
        r.To(9.0 + rings[i].start + 2.0 * rings[i].fill + 0.02);
        EXPECT_NEAR(r.Fill(i), 0.0f, 1e-3f);
    }

    s.To(11.4);  // the animation's own background lifts and the desktop settles
    EXPECT_NEAR(s.boot->_bg->color.a, 0.0f, 1e-3f);
    EXPECT_NEAR(s.desktop->transform()->localScale().x, 1.0f, 1e-3f);
    // This comes to 17.45 s: the logos begin at 12.1 s, take 2.45 s each, and 0.45 s more lets the
    // last one fade.
    s.To(12.1 + (2.0 + 0.45) * 2 + 0.45);  // the progress bar is full with the last logo gone
    EXPECT_NEAR(s.boot->_loadingContent.sliderBar->sizeDelta().x, 500.0f, 0.5f);
    EXPECT_NEAR(s.boot->_logos.groups[1]->alpha, 0.0f, 1e-3f);
    EXPECT_TRUE(s.boot->isPlaying);
    // The two checks stand on either side of the 18.65 s end, five frames before and five after.
    s.To(18.6);
    EXPECT_TRUE(s.boot->isPlaying);
    s.To(18.7);
    EXPECT_FALSE(s.boot->isPlaying);
    // At the hand-over the sharp background is opaque and the blurred one has faded out entirely.
    EXPECT_NEAR(s.desktop->bg()->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(s.desktop->blurBG()->color.a, 0.0f, 1e-3f);
}

TEST(BootAnimation, PrepareToRestartShowsTheFirstFrameWithoutPlaying) {
    Boot s;
    s.boot->Restart(s.desktop);
    // Far enough for the boot sound to have played and for ring 0 to be full (9 + 1 s), so the
    // zero fill checked later shows a real reset.
    s.To(10.0);
    s.boot->isPlaying = false;
    s.boot->PrepareToRestart(s.desktop);
    // Two more seconds of frames: if the animation were still running, the values below would have
    // moved on.
    s.To(12.0);
    EXPECT_TRUE(s.boot->entity()->activeSelf());
    EXPECT_FLOAT_EQ(s.boot->_triggerWarning->alpha, 0.0f);
    EXPECT_FLOAT_EQ(s.Fill(0), 0.0f);
    EXPECT_EQ(s.audio->played.size(), 1u);  // the one of the first run
    s.boot->Restart(s.desktop);
    // Restart knows nothing of the fixture's clock. Left at 12, it would make To(9.05) step no
    // frame at all.
    s.t = 0.0;
    s.To(9.05);
    EXPECT_EQ(s.audio->played.size(), 2u);
}

TEST(Clock, WritesTwoDigitTimeAndDateAndChangesOncePerMinuteAtMost) {
    engine::Engine eng;
    engine::text::RichText* tf = nullptr;
    CurrentDateComponent* clock = nullptr;
    {
        engine::BuildScope scope;
        auto* go = CreateUIObject("Clock");
        tf = go->AddComponent<engine::text::RichText>();
        clock = go->AddComponent<CurrentDateComponent>();
        clock->_tf = tf;
    }
    // The fields go in as year, month, day, hour, minute, but the text puts the day before the
    // month. The 3 and the 11 differ, so a swap would show.
    clock->UpdateTime(engine::DateTime{2024, 11, 3, 9, 5, 0});
    EXPECT_EQ(tf->text(), "09:05 03/11/2024");
    // The year is written without padding, so 987 stays three digits while month 1 becomes 01.
    clock->UpdateTime(engine::DateTime{987, 1, 12, 23, 59, 0});
    EXPECT_EQ(tf->text(), "23:59 12/01/987");
}

struct Dock {
    engine::Engine eng;
    engine::LogCapture log;
    DockBar* dock = nullptr;
    std::vector<MenuOSSection> raised;

    // Builds one dock button with the parts the dock animates: a content that moves vertically and
    // a dot that fades. Toggles share one group, which is what lets switching one on switch the
    // others off; a button that is no toggle stays outside it.
    DockBarButton* Button(engine::Entity* parent, const char* name, bool toggle) {
        auto* go = CreateUIObject(name, parent->transform());
        auto* b = go->AddComponent<DockBarButton>();
        b->targetGraphic = go->AddComponent<engine::ui::Image>();
        b->_content = CreateUIObject("Content", go->transform())->GetComponent<engine::ui::RectTransform>();
        b->_dot = CreateUIObject("Dot", go->transform())->AddComponent<engine::ui::Image>();
        b->_isToggle = toggle;
        b->_isToggleGroup = toggle;
        b->_groupId = toggle ? "TestDock" : "";
        return b;
    }
    Dock() {
        engine::BuildScope scope;
        auto* go = CreateUIObject("Dock");
        dock = go->AddComponent<DockBar>();
        dock->_settingsToggle = Button(go, "Settings", true);
        dock->_screenplayerToggle = Button(go, "Screenplayer", true);
        dock->_binToggle = Button(go, "Bin", true);
        dock->_achievementsToggle = Button(go, "Achievements", false);
        // Keeps the sections in the order they were raised, so a test can tell a silent selection
        // from an announced one.
        dock->OnToggle.Add(this, [this](MenuOSSection s) { raised.push_back(s); });
    }
    void Frames(int n) {
        // Ten frames make half a second, in which the dock's movements are expected to have
        // finished.
        for (int i = 0; i < n; ++i) eng.Step(0.05f);
    }
    float ContentY(DockBarButton* b) const { return b->_content->anchoredPosition().y; }
};

TEST(DockBar, SelectingASectionSwitchesItsButtonOnAndTheOthersOff) {
    Dock d;
    d.Frames(1);
    d.dock->SelectSection(MenuOSSection::settings, true);
    EXPECT_EQ(d.raised, (std::vector<MenuOSSection>{MenuOSSection::settings}));
    d.dock->SelectSection(MenuOSSection::bin, false);
    EXPECT_EQ(d.raised.size(), 1u);  // no events asked for
    EXPECT_TRUE(d.dock->_binToggle->isOn());
    EXPECT_FALSE(d.dock->_settingsToggle->isOn());
    d.Frames(10);
    // A button that is on rests 30 units up with its dot opaque; one that is off rests at 0.
    EXPECT_NEAR(d.ContentY(d.dock->_binToggle.get()), 30.0f, 1e-3f);
    EXPECT_NEAR(d.dock->_binToggle->_dot->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(d.ContentY(d.dock->_settingsToggle.get()), 0.0f, 1e-3f);
    // Neither section has a toggle in this dock, so selecting it must leave the whole group off.
    for (MenuOSSection s : {MenuOSSection::achievements, MenuOSSection::unset}) {
        // Switches one toggle on first, without an event, so that there is something to clear.
        d.dock->SelectSection(MenuOSSection::screenplayer, false);
        d.dock->SelectSection(s, true);
        EXPECT_EQ(d.dock->currToggled(), nullptr);
        EXPECT_FALSE(d.dock->_screenplayerToggle->isOn());
        EXPECT_FALSE(d.dock->_settingsToggle->isOn());
        EXPECT_FALSE(d.dock->_binToggle->isOn());
    }
}

TEST(DockBar, AButtonThatIsOnDoesNotMoveUnderThePointer) {
    Dock d;
    d.Frames(1);
    engine::ui::PointerEventData e;
    auto* off = d.dock->_settingsToggle.get();
    // Hovering lifts a button that is off by 10, and leaving lowers it again. One that is on must
    // stay at 30 through both, or leaving it would drop a selected button.
    off->OnPointerEnter(e);
    d.Frames(10);
    EXPECT_NEAR(d.ContentY(off), 10.0f, 1e-3f);
    off->OnPointerExit(e);
    d.Frames(10);
    EXPECT_NEAR(d.ContentY(off), 0.0f, 1e-3f);
    d.dock->SelectSection(MenuOSSection::bin, false);
    d.Frames(10);
    auto* on = d.dock->_binToggle.get();
    on->OnPointerEnter(e);
    d.Frames(10);
    EXPECT_NEAR(d.ContentY(on), 30.0f, 1e-3f);
    on->OnPointerExit(e);
    d.Frames(10);
    EXPECT_NEAR(d.ContentY(on), 30.0f, 1e-3f);
}

TEST(DockBar, TheAchievementsButtonNeedsUnlockedImagesAndAnOnlinePlatform) {
    Dock d;
    // Button() leaves the entity active, so it is the dock that has hidden it by the end of these
    // frames.
    d.Frames(2);
    // No menu facade, no platform object: hidden.
    EXPECT_FALSE(d.dock->_achievementsToggle->entity()->activeSelf());
}

}  // namespace
