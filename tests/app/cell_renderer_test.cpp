// The cell renderer on recorded frames: what it draws for a text box, a choice list, a fading and
// a typing text, and world-space targets in front of and behind the camera.

#include <gtest/gtest.h>

#include "app/cell_renderer.hpp"
#include "app/target_labels.hpp"
#include "engine/physics/physics.hpp"
#include "screen_fixture.hpp"

namespace {

using namespace app;
using namespace app_test;

std::string Rows(const std::vector<std::string>& rows) {
    std::string out;
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "\n" : "") + rows[i];
    return out;
}

// Luminance of a cell's character colour, 0..255.
int Brightness(const Cell& c) {
    return static_cast<int>(((c.fg >> 16) & 0xFF) * 0.299 + ((c.fg >> 8) & 0xFF) * 0.587 + (c.fg & 0xFF) * 0.114);
}

struct Rendered {
    CellGrid grid{40, 12};
    FrameView view;
    TargetLabels labels;
    void Render() {
        CellRenderer renderer;
        view = renderer.Render(grid);
        labels.Assign(view.targets);
        TargetLabels::Draw(grid, view.targets, grid.height());
    }
};

TEST(CellRenderer, DialogueBoxChoicesAndWorldTargets) {
    ScreenFixture s;
    // The dialogue box: a frame with the line wrapped inside it.
    auto* frame = s.Box("Frame", 40, 40, 760, 200)->AddComponent<ui::Image>();
    frame->type = ui::Image::Type::Sliced;
    frame->fillCenter = false;
    s.Text("Line", 80, 60, 720, 180, "Doctor : Good morning, Junon. Is it morning already?");
    // Three choices on rows 1 to 3.
    s.Button("Choice 1", 200, 400, 600, 440, "Stay");
    s.Button("Choice 2", 200, 360, 600, 400, "Leave");
    s.Button("Choice 3", 200, 320, 600, 360, "Call her");
    // Two things in the scene that take pointer events, one behind the camera.
    s.MainCamera();
    Entity* window = Entity::Create("Window");
    window->transform()->SetPosition({2.0f, 0.0f, 10.0f});
    window->AddComponent<SphereCollider>();
    window->AddComponent<PointerRecorder>();
    Entity* behind = Entity::Create("Behind");
    behind->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    behind->AddComponent<SphereCollider>();
    behind->AddComponent<PointerRecorder>();
    s.eng.Step(1.0f / 60);

    Rendered r;
    r.Render();
    EXPECT_EQ(r.grid.Text(), Rows({
                                 "                                        ",
                                 "                a Stay                  ",
                                 "               b Leave                  ",
                                 "              c Call her                ",
                                 "                                        ",
                                 "                                        ",
                                 "                        d Window        ",
                                 "  ┌──────────────────────────────────┐  ",
                                 "  │ Doctor : Good morning, Junon. Is │  ",
                                 "  │ it morning already?              │  ",
                                 "  └──────────────────────────────────┘  ",
                                 "                                        ",
                             }));
    ASSERT_EQ(r.view.targets.size(), 4u);
    std::vector<std::string> texts;
    for (const Target& t : r.view.targets) texts.push_back(std::string(1, t.key) + " " + t.text + (t.inWorld ? " (world)" : ""));
    EXPECT_EQ(texts, (std::vector<std::string>{"d Window (world)", "a Stay", "b Leave", "c Call her"}));
    // The mouse goes where the UI's hit test finds each choice, and onto the collider's centre.
    EXPECT_NEAR(r.view.targets[1].point.y, 420.0f, 20.0f);
    EXPECT_NEAR(r.view.targets[0].point.x, 400.0f + 0.2f * 400.0f, 40.0f);
    // The line is nobody's target; the choices' labels are theirs.
    for (const DrawnText& t : r.view.texts)
        EXPECT_EQ(t.targetId != 0, t.text != "Doctor : Good morning, Junon. Is it morning already?") << t.text;
}

TEST(CellRenderer, CoveredChoiceIsNoTarget) {
    ScreenFixture s;
    s.Button("Choice", 200, 400, 600, 440, "Stay");
    // An opaque panel drawn after it takes every hit over it.
    s.Box("Panel", 0, 300, 800, 480)->AddComponent<ui::Image>()->color = Color::black;
    s.eng.Step(1.0f / 60);
    Rendered r;
    r.Render();
    EXPECT_TRUE(r.view.targets.empty());
    EXPECT_EQ(r.grid.RowText(1), std::string(40, ' '));
    EXPECT_EQ(r.grid.at(10, 1).bg, 0x000000u);
}

// A zone over a word of a line, drawn only as the marks around it (a thought's choice word), is
// named by the word it covers.
TEST(CellRenderer, AZoneOfMarksIsNamedByTheWordItCovers) {
    ScreenFixture s;
    auto* line = s.Text("Thought", 100, 200, 700, 240, "Do I remember or forget?");
    s.eng.Step(1.0f / 60);
    const auto& chars = line->textInfo().characterInfo;
    ASSERT_GE(chars.size(), 13u);
    Vector3 a = line->transform()->TransformPoint(chars[5].bottomLeft);
    Vector3 b = line->transform()->TransformPoint(chars[12].topRight);
    Entity* zone = s.Box("Zone", a.x - 2.0f, a.y - 2.0f, b.x + 2.0f, b.y + 2.0f, line->entity());
    zone->AddComponent<ui::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    zone->AddComponent<PointerRecorder>();
    s.Text("Open", a.x - 12.0f, a.y, a.x, b.y, "[", zone)->raycastTarget = false;
    s.Text("Close", b.x, a.y, b.x + 12.0f, b.y, "]", zone)->raycastTarget = false;
    s.eng.Step(1.0f / 60);
    Rendered r;
    r.Render();
    ASSERT_EQ(r.view.targets.size(), 1u);
    EXPECT_EQ(r.view.targets[0].text, "[remember]");
}

// A text faded and typed: below the faintest opacity nothing shows; above it, the characters
// brighten with the opacity; the visible-character limit shows the first characters only.
TEST(CellRenderer, FadingAndTypingText) {
    struct Case {
        float alpha;
        int visible;
        const char* row;
        bool complete;
    };
    const Case cases[] = {
        {0.0f, 99999, "                                        ", true},
        {0.05f, 99999, "                                        ", true},
        {0.3f, 99999, "  Fading away                           ", true},
        {1.0f, 99999, "  Fading away                           ", true},
        {1.0f, 4, "  Fadi                                  ", false},
        {1.0f, 0, "                                        ", false},
    };
    int previous = -1;
    for (const Case& c : cases) {
        ScreenFixture s;
        auto* t = s.Text("Fading", 40, 240, 760, 280, "Fading away");
        t->SetAlpha(c.alpha);
        t->maxVisibleCharacters = c.visible;
        s.eng.Step(1.0f / 60);
        Rendered r;
        r.Render();
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", visible " << c.visible);
        EXPECT_EQ(r.grid.RowText(5), c.row);
        if (c.visible == 99999 && c.alpha >= kFaintestAlpha) {
            const int b = Brightness(r.grid.at(2, 5));
            EXPECT_GT(b, previous);
            previous = b;
        }
        const bool listed = !r.view.texts.empty();
        EXPECT_EQ(listed, c.alpha >= kFaintestAlpha && c.visible > 0);
        if (listed) {
            EXPECT_EQ(r.view.texts[0].complete, c.complete);
        }
    }
}

// A canvas group's alpha and a tag colour reach the characters; a canvas seen through the camera
// from behind is not drawn.
TEST(CellRenderer, GroupAlphaTagColourAndWorldCanvas) {
    ScreenFixture s;
    Entity* panel = s.Box("Panel", 0, 240, 800, 280);
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->alpha = 0.0f;
    s.Text("Hidden", 0, 240, 800, 280, "hidden by its group", panel);
    s.Text("Red", 0, 0, 800, 40, "<color=#FF0000>red</color> white");
    Camera* cam = s.MainCamera();
    (void)cam;
    Entity* world = ui::CreateUIObject("World canvas");
    auto* wc = world->AddComponent<ui::Canvas>();
    wc->renderMode = ui::RenderMode::WorldSpace;
    world->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    auto* wt = ui::CreateUIObject("World text", world->transform())->AddComponent<text::RichText>();
    wt->SetText("behind you");
    s.eng.Step(1.0f / 60);
    Rendered r;
    r.Render();
    EXPECT_EQ(r.grid.RowText(5), std::string(40, ' '));
    EXPECT_EQ(r.grid.RowText(11), "red white                               ");
    EXPECT_EQ(r.grid.at(0, 11).fg, 0xFF0000u);
    EXPECT_EQ(r.grid.at(4, 11).fg, 0xFFFFFFu);
    EXPECT_EQ(r.grid.Text().find("behind"), std::string::npos);
}

TEST(CellRenderer, WideCharactersTakeTwoCells) {
    ScreenFixture s;
    s.Text("Line", 0, 240, 200, 280, "醫生：早安");
    s.eng.Step(1.0f / 60);
    Rendered r;
    r.Render();
    EXPECT_EQ(r.grid.RowText(5), "醫生：早安                              ");
    EXPECT_EQ(r.grid.at(1, 5).ch, 0u);
}

}  // namespace
