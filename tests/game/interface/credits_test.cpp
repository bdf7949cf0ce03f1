// The end credits' roll on a fixed frame time: its length at the set speed, ten times faster while
// the main click is held, the order of its hand-overs; and the credits tab's reset to the top.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/control_management.hpp"
#include "game/interface/credits.hpp"

namespace {

using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using engine::ui::CreateUIObject;

// Seconds per frame, so 20 frames make one second. The frame counts in the tests build on this: 39
// frames are 1.95 s and 42 are 2.1 s, either side of a 2 s fade.
constexpr float kDt = 0.05f;

// Builds the panel with its text and book cover, feeds it mouse and keyboard frames, and collects
// the three callbacks by name in one list, so their order can be compared directly.
struct Roll {
    engine::Engine eng;
    engine::InputTestDriver in;
    engine::LogCapture log;
    EndCreditsPanel* panel = nullptr;
    engine::ui::RectTransform* text = nullptr;
    std::vector<std::string> calls;
    float distance = 0.0f;

    Roll() {
        in.AddKeyboard();
        in.AddMouse();
        engine::BuildScope scope;
        engine::Entity::Create("Controls")->AddComponent<ControlManagement>();
        auto* go = CreateUIObject("EndCredits");
        panel = go->AddComponent<EndCreditsPanel>();
        auto* tfGo = CreateUIObject("Text", go->transform());
        text = tfGo->GetComponent<engine::ui::RectTransform>();
        text->SetSizeDelta({800.0f, 400.0f});
        panel->_tf = tfGo->AddComponent<engine::text::RichText>();
        panel->_tf->SetText("Credits");
        auto* cover = CreateUIObject("Cover", tfGo->transform());
        cover->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({300.0f, 440.0f});
        panel->_bookCover = cover->AddComponent<engine::ui::Image>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) in.Frame(kDt);
    }
    void Show(float speed) {
        // The callbacks hold a pointer to this object, so it must stay in place for as long as the
        // panel may call them.
        panel->Show(
            speed, [this] { calls.push_back("fade in"); }, [this] { calls.push_back("scrolled"); },
            [this] { calls.push_back("cycle"); });
    }
    float Y() const { return text->anchoredPosition().y; }
    // Frames from now until the roll reports its end.
    int FramesToScrolled() {
        int n = 0;
        // The cap keeps a roll that never ends from hanging the test. In that case 100000 comes
        // back, which callers can tell from a real count.
        while (std::find(calls.begin(), calls.end(), "scrolled") == calls.end() && n < 100000) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST(EndCredits, FadesInRollsAtItsSpeedAndFadesOutInThatOrder) {
    Roll r;
    EXPECT_FALSE(r.panel->entity()->activeSelf());  // hidden until shown
    r.Show(200.0f);
    EXPECT_TRUE(r.panel->entity()->activeSelf());
    EXPECT_FLOAT_EQ(r.Y(), -1080.0f);
    // At 1.95 s the fade-in must not have reported yet; three more frames carry it past 2 s.
    r.Frames(39);
    EXPECT_TRUE(r.calls.empty());
    r.Frames(3);
    ASSERT_EQ(r.calls, (std::vector<std::string>{"fade in"}));
    // Lays the text out now, so the preferred height read next belongs to the current text.
    r.panel->_tf->ForceMeshUpdate();
    const float h = r.panel->_tf->preferredHeight();
    // The roll ends when everything has passed: the text height, its margin, a gap of 60 and the
    // cover's 440. The cover hangs below the text by the same margin and gap.
    const float end = h + r.panel->_tf->margin.y + 440.0f + 60.0f;
    EXPECT_FLOAT_EQ(r.panel->_bookCover->rectTransform()->anchoredPosition().y, -h - r.panel->_tf->margin.y - 60.0f);
    const int frames = r.FramesToScrolled();
    // The distance at 200 units a second, within a frame or two of the roll's start and end.
    EXPECT_NEAR(frames * kDt, (end + 1080.0f) / 200.0f, 2.5f * kDt);
    EXPECT_NEAR(r.Y(), end, 1e-2f);
    // The fade-out is bracketed like the fade-in: after 1.9 s there are still two calls, after 2.1
    // s the third has come and the panel is hidden.
    r.Frames(38);
    EXPECT_EQ(r.calls.size(), 2u);
    r.Frames(4);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"fade in", "scrolled", "cycle"}));
    EXPECT_FALSE(r.panel->entity()->activeSelf());
}

TEST(EndCredits, HoldingTheMainClickRollsTenTimesFaster) {
    auto frames = [](bool held) {
        Roll r;
        r.Show(100.0f);
        // Goes past the fade-in first, so both runs count nothing but the roll. Each run builds
        // its own scene, and the held button cannot leak into the other.
        r.Frames(42);
        if (held) r.in.Press(engine::Mouse::current()->leftButton());
        return r.FramesToScrolled();
    };
    const int slowFrames = frames(false);
    const int fastFrames = frames(true);
    EXPECT_NEAR(static_cast<float>(slowFrames) / static_cast<float>(fastFrames), 10.0f, 1.0f);
}

TEST(EndCredits, ReleasingTheClickGoesBackToTheSetSpeedAtOnce) {
    Roll r;
    r.Show(100.0f);
    r.Frames(42);
    auto& mouse = *engine::Mouse::current();
    r.in.Press(mouse.leftButton());
    // Gives the press a few frames to take effect before measuring. One frame then moves 100 *
    // 0.05 * 10 = 50 units, against 5 once the button is released.
    r.Frames(3);
    const float y0 = r.Y();
    r.Frames(1);
    EXPECT_NEAR(r.Y() - y0, 100.0f * kDt * 10.0f, 1.0f);
    r.in.Release(mouse.leftButton());
    r.Frames(2);
    const float y1 = r.Y();
    r.Frames(1);
    EXPECT_NEAR(r.Y() - y1, 100.0f * kDt, 0.5f);
}

TEST(EndCredits, ShowingAgainRestartsFromTheBeginningWithTheNewActions) {
    Roll r;
    r.Show(100.0f);
    // Three seconds: the fade-in is over and the roll has visibly moved, so the return to -1080
    // below proves a real restart.
    r.Frames(60);
    ASSERT_GT(r.Y(), -1080.0f + 1.0f);
    std::vector<std::string> second;
    r.panel->Show(
        100.0f, [&] { second.push_back("fade in"); }, [&] { second.push_back("scrolled"); }, [&] { second.push_back("cycle"); });
    EXPECT_FLOAT_EQ(r.Y(), -1080.0f);
    r.Frames(42);
    EXPECT_EQ(second, (std::vector<std::string>{"fade in"}));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"fade in"}));  // the first roll's actions are gone
}

// No speed would mean a roll that never ends and a game that never returns to the desktop.
TEST(EndCredits, ASpeedOfZeroStillEnds) {
    Roll r;
    r.Show(0.0f);
    // Anything below the cap means the end was reported, so a speed of 0 cannot have been used as
    // it stands.
    EXPECT_LT(r.FramesToScrolled(), 100000);
}

TEST(CreditsTab, ComesBackAtTheTopEachTimeItOpens) {
    engine::Engine eng;
    // Held by pointer so that it can be ended by hand, after the fields are set and before the
    // first frame runs.
    engine::BuildScope* scope = new engine::BuildScope;
    auto* tab = CreateUIObject("Tab");
    auto* view = tab->GetComponent<engine::ui::RectTransform>();
    view->SetSizeDelta({400.0f, 200.0f});
    auto* scroll = tab->AddComponent<engine::ui::ScrollRect>();
    auto* content = CreateUIObject("Content", tab->transform())->GetComponent<engine::ui::RectTransform>();
    // Content of 1000 in a view of 200 leaves 800 units to scroll. Position 1 is the top, so 0.2
    // lies 640 units down.
    content->SetSizeDelta({400.0f, 1000.0f});
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    auto* panel = tab->AddComponent<CreditsPanel>();
    panel->_scrollRect = scroll;
    delete scope;
    eng.Step(kDt);
    scroll->SetVerticalNormalizedPosition(0.2f);
    // Makes sure the view really left the top; otherwise the last check would pass without any
    // reset.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.2f, 1e-4f);
    // No frame runs between closing, opening and the check, so the reset has to happen in the
    // switch itself.
    tab->SetActive(false);
    tab->SetActive(true);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
