/*
 * Exercises the text component inside a running engine, from setting markup to geometry, hit
 * tests, sprite meshes and animation of single characters. The fixture builds a canvas with one
 * text of known size, so expected positions can be worked out by hand. Tests change the text, its
 * fields or its rectangle and then read the results straight back, which requires the component to
 * notice changes itself. The last groups cover an animator that holds on to the text, a dropdown
 * that uses it as its label, and colour changes.
 */
#include "engine/text/rich_text.hpp"

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::text {
namespace {

// A 100 x 100 text at the centre of a 1920 x 1080 overlay: local (-50,-50)-(50,50), screen
// (910,490)-(1010,590). Font size 10: glyphs 5 wide, lines 12 high.
class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        Entity* c = ui::CreateUIObject("Canvas");
        c->AddComponent<ui::Canvas>();
        canvasRoot = c->transform();
        Entity* go = ui::CreateUIObject("Text", canvasRoot);
        rect = static_cast<ui::RectTransform*>(go->transform());
        rect->SetSizeDelta({100, 100});
        text = go->AddComponent<RichText>();
        text->SetFontSize(10);
    }

    // GoogleTest builds a new fixture for each test, so each one gets its own engine.
    Engine eng;
    // The fixture only points to these objects and never deletes them; some tests destroy the
    // text's entity themselves.
    Transform* canvasRoot = nullptr;
    ui::RectTransform* rect = nullptr;
    RichText* text = nullptr;
};

TEST_F(RichTextTest, GeometryFollowsTextAndRectangle) {
    text->SetText("ab <b>cd</b>");
    EXPECT_EQ(text->characterCount(), 5);
    // "c" is index 3, after two glyphs and a space: 5 + 5 + 2.5 = 12.5 from the left edge at -50.
    // The top edge is at 50, so the glyph's bottom is at 40.
    const CharacterInfo& c = text->textInfo().characterInfo[3];
    EXPECT_EQ(c.character, U'c');
    EXPECT_TRUE(c.bold);
    EXPECT_EQ(c.bottomLeft, (Vector3{-50 + 12.5f, 40, 0}));
    EXPECT_EQ(c.topRight, (Vector3{-50 + 17.5f, 50, 0}));

    // A narrower rectangle wraps; the information is current without an explicit refresh.
    rect->SetSizeDelta({20, 100});
    EXPECT_EQ(text->textInfo().lineCount, 2);
    EXPECT_EQ(text->textInfo().characterInfo[3].lineNumber, 1);
    text->enableWordWrapping = false;
    EXPECT_EQ(text->textInfo().lineCount, 1);

    text->SetText("x");
    EXPECT_EQ(text->characterCount(), 1);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 12);
}

TEST_F(RichTextTest, VisibleCharacterLimit) {
    text->SetText("<color=#FF0000>ab</color> c\nd");
    struct Case {
        int limit;
        const char* shown;
    };
    // The limit counts spaces and line breaks but not tags: 4 reaches "c" because the space is the
    // third character. A negative limit shows nothing, and one beyond the end shows everything.
    const Case cases[] = {{0, ""}, {2, "ab"}, {4, "ab c"}, {6, "ab c\nd"}, {99999, "ab c\nd"}, {-3, ""}};
    for (const Case& c : cases) {
        text->maxVisibleCharacters = c.limit;
        EXPECT_EQ(text->shownText(), c.shown) << c.limit;
        EXPECT_EQ(text->characterCount(), 6) << "the limit never changes the count";
    }
}

TEST_F(RichTextTest, EscapedAndUnparsedTextShowTags) {
    text->SetPlainText("<b>Mirevand</b>");
    EXPECT_EQ(text->shownText(), "<b>Mirevand</b>");
    // 3 + 8 + 4 characters, as the tags now count as text. Index 3 is the "M", the first letter
    // that would be bold if the tags were read.
    EXPECT_EQ(text->characterCount(), 15);
    EXPECT_FALSE(text->textInfo().characterInfo[3].bold);

    text->richText = false;
    text->SetText("<i>x</i>");
    EXPECT_EQ(text->shownText(), "<i>x</i>");

    // A typed name in an input field reaches its rich-text label as plain text.
    text->richText = true;
    auto* field = ui::CreateUIObject("Field", canvasRoot)->AddComponent<ui::InputField>();
    field->textComponent = text;
    field->SetText("<color=#FF0000>x");
    EXPECT_EQ(text->shownText(), "<color=#FF0000>x");
}

TEST_F(RichTextTest, ScreenPointHitsTheRectangle) {
    struct Case {
        Vector2 p;
        bool hit;
    };
    // The hits lie at the centre and one unit inside two opposite corners, the misses one unit
    // outside the left and upper limits of the rectangle.
    const Case cases[] = {{{960, 540}, true}, {{911, 491}, true}, {{1009, 589}, true},
                          {{909, 540}, false}, {{960, 591}, false}};
    for (const Case& c : cases) EXPECT_EQ(text->ContainsScreenPoint(c.p), c.hit) << c.p.x << "," << c.p.y;
    // A text laid over it takes the UI hit too.
    EXPECT_EQ(ui::UISystem::Get().Raycast({960, 540}), text->entity());
    // With the text out of the way nothing else is under the point, so the canvas alone takes no
    // hit.
    text->raycastTarget = false;
    EXPECT_EQ(ui::UISystem::Get().Raycast({960, 540}), nullptr);
}

TEST_F(RichTextTest, SpritesMakeSubMeshesThatCanBeDestroyed) {
    text->SetText("plain");
    // Builds the meshes at once, so the check needs no engine step.
    text->ForceMeshUpdate();
    EXPECT_EQ(text->GetComponentInChildren<TextSubMeshUI>(), nullptr);

    text->SetText("a<sprite name=\"logo_x\">b");
    text->ForceMeshUpdate();
    auto* mesh = text->GetComponentInChildren<TextSubMeshUI>();
    ASSERT_NE(mesh, nullptr);
    // The sub-mesh lists character indices: "a" is 0 and the sprite is 1.
    EXPECT_EQ(mesh->characters, (std::vector<int>{1}));
    text->ForceMeshUpdate();  // reused, not doubled
    EXPECT_EQ(text->GetComponentsInChildren<TextSubMeshUI>().size(), 1u);

    Object::DestroyImmediate(mesh->entity());
    EXPECT_EQ(text->GetComponentInChildren<TextSubMeshUI>(), nullptr);
    eng.Step(1.0f / 60);  // drawing builds what the text needs again
    EXPECT_NE(text->GetComponentInChildren<TextSubMeshUI>(), nullptr);

    // A text outside any canvas gets the world-space kind.
    Entity* world = ui::CreateUIObject("Door");
    auto* label = world->AddComponent<RichText>();
    label->SetText("<sprite name=\"s\">");
    label->ForceMeshUpdate();
    EXPECT_NE(label->GetComponentInChildren<TextSubMesh>(), nullptr);
    EXPECT_EQ(label->GetComponentInChildren<TextSubMeshUI>(), nullptr);
}

TEST_F(RichTextTest, AutoSizeReportsThePickedSize) {
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    text->fontSizeMax = 40;
    text->enableWordWrapping = false;
    text->SetText("aaaaaaaaaaaaaaaaaaaa");  // 20 glyphs of 0.5 s in 100
    // 20 glyphs at half the size fill 100 at size 10; size 11 would need 110.
    EXPECT_FLOAT_EQ(text->fontSize(), 10);
    text->enableAutoSizing = false;
    EXPECT_FLOAT_EQ(text->fontSize(), 10);
}

TEST_F(RichTextTest, AnimatorMovesCharactersAndRestartsOnNewText) {
    text->SetText("ab c");
    CharAnimator anim(text);
    ASSERT_EQ(anim.characterCount(), 4);
    EXPECT_TRUE(anim.IsVisible(0));
    EXPECT_FALSE(anim.IsVisible(2));
    EXPECT_FLOAT_EQ(anim.GetCharAlpha(0), 1.0f);

    // "b" rests at (-45,40)-(-40,50), centre (-42.5,45).
    const std::array<Vector3, 4> rest{Vector3{-45, 40, 0}, Vector3{-45, 50, 0}, Vector3{-40, 50, 0}, Vector3{-40, 40, 0}};
    // The corners run bottom-left, top-left, top-right, bottom-right. Each change below is undone
    // before the next, so every expected value shows one effect alone.
    EXPECT_EQ(anim.GetCharCorners(1), rest);
    anim.SetCharOffset(1, {1, 2, 0});
    EXPECT_EQ(anim.GetCharCorners(1)[0], (Vector3{-44, 42, 0}));
    anim.SetCharOffset(1, {});
    anim.SetCharScale(1, 2.0f);
    // Doubling about the centre turns the half extents 2.5 and 5 into 5 and 10: -42.5 - 5 = -47.5
    // and 45 - 10 = 35.
    EXPECT_EQ(anim.GetCharCorners(1)[0], (Vector3{-47.5f, 35, 0}));
    anim.SetCharScale(1, 1.0f);
    anim.SetCharRotation(1, {0, 0, 90});  // a quarter turn about the centre, anticlockwise
    // The bottom-left corner lies (-2.5, -5) from the centre. A quarter turn makes that (5, -2.5),
    // which gives (-37.5, 42.5).
    EXPECT_EQ(anim.GetCharCorners(1)[0], (Vector3{-37.5f, 42.5f, 0}));
    anim.SetCharRotation(1, {});
    // The first shift goes to the top-left corner and the fourth to the bottom-left, so the
    // arguments do not follow the order of the corner array.
    anim.ShiftCharVertices(1, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0});
    EXPECT_EQ(anim.GetCharCorners(1)[0], (Vector3{-45, 44, 0}));  // bottom-left took the last shift
    EXPECT_EQ(anim.GetCharCorners(1)[1], (Vector3{-45, 51, 0}));
    anim.ResetVerticesShift(1);
    EXPECT_EQ(anim.GetCharCorners(1), rest);

    anim.SetCharAlpha(0, 0.25f);
    anim.SetCharOffset(99, {5, 5, 5});  // out of range: ignored
    EXPECT_EQ(anim.GetCharOffset(99), Vector3::zero);
    // New text drops the changes made to single characters, so the alpha of 0.25 set above must be
    // back at 1.
    text->SetText("xyz");
    EXPECT_EQ(anim.characterCount(), 3);
    EXPECT_FLOAT_EQ(anim.GetCharAlpha(0), 1.0f);

    // The animator outlives its text here. It must then report no characters and zero corners and
    // must not reach into the destroyed object.
    Object::DestroyImmediate(text->entity());
    EXPECT_EQ(anim.characterCount(), 0);
    EXPECT_EQ(anim.GetCharCorners(0), (std::array<Vector3, 4>{}));
}

TEST_F(RichTextTest, ServesAsALabelOfControls) {
    auto* dd = ui::CreateUIObject("dd", canvasRoot)->AddComponent<ui::Dropdown>();
    dd->captionText = text;
    // Adding options is enough to fill the caption with the first one. Option text is read as
    // markup, unlike the text typed into an input field above.
    dd->AddOptions({"<b>Bold</b>", "two"});
    EXPECT_EQ(text->shownText(), "Bold");
    EXPECT_EQ(ui::UIDriver::ShownText(text->entity()), "Bold");
}

}  // namespace
}  // namespace engine::text

namespace engine::text {
namespace {

// A fade changes colours only; geometry and tag colours are kept.
TEST_F(RichTextTest, ColourChangesTintWithoutMovingCharacters) {
    text->SetText("a <color=#00FF0080>b</color>");
    // Copied by value, so a later layout cannot change the position it is compared with.
    const Vector3 before = text->textInfo().characterInfo[2].bottomLeft;
    text->SetAlpha(0.5f);
    const TextInfo& info = text->textInfo();
    EXPECT_EQ(info.characterInfo[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag's alpha 128/255 is multiplied by the element's 0.5, while its green stays.
    EXPECT_EQ(Color32(info.characterInfo[2].color), Color32(Color{0, 1, 0, 128.0f / 255.0f * 0.5f}));
    EXPECT_EQ(info.characterInfo[2].bottomLeft, before);
    // Assigning the field also replaces the alpha set before, so the first character is plain
    // opaque red again.
    text->color = Color::red;
    EXPECT_EQ(text->textInfo().characterInfo[0].color, Color::red);
}

}  // namespace
}  // namespace engine::text
