/*
 * Checks the per-character text effects of Glyph_Helper: appearance, disappearance, corner jitter
 * and the removal of submeshes. The effects draw random numbers, so the tests seed the generator,
 * take the same draws in the same order themselves, seed it again and run the effect; the drawn
 * values then predict alpha, offset, scale and rotation. TextScene supplies the engine, a text on
 * a canvas and its character animator, and its Run moves the tweens along in fixed steps.
 */
#include "game/narrative/glyph_helper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::Vector3;
using engine::text::CharAnimator;
using engine::text::RichText;

float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2.0f); }

// The engine is declared first and so destroyed last, after the animator that works on one of its
// texts.
struct TextScene {
    engine::Engine eng;
    RichText* text = nullptr;
    std::unique_ptr<CharAnimator> animator;

    explicit TextScene(const std::string& s) {
        auto* root = engine::ui::CreateUIObject("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        auto* go = engine::ui::CreateUIObject("Line", root->transform());
        go->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({800.0f, 100.0f});
        text = go->AddComponent<RichText>();
        text->SetText(s);
        // The mesh is built before the animator is made from the text, so that the characters are
        // already laid out.
        text->ForceMeshUpdate();
        animator = std::make_unique<CharAnimator>(text);
        eng.Step(0.01f);
    }
    // Advances the tweens by `seconds` of game time in steps of 0.01 s.
    void Run(float seconds) {
        // Rounded rather than cut off, since a float quotient can land just under a whole number;
        // 0.15 seconds must give 15 steps, not 14.
        const int n = static_cast<int>(std::lround(seconds / 0.01f));
        for (int i = 0; i < n; ++i) eng.Step(0.01f);
    }
};

// The draws of one character of the appearance, in the order they are made.
struct AppearDraws {
    float s, d, ox, oy;
};

TEST(GlyphAppearance, EachVisibleCharacterFadesAndDriftsInOnItsOwnDraws) {
    TextScene t("ab c");
    const engine::Vector2 range{0.2f, 0.5f};
    const float k = 10.0f;
    // The draws are taken ahead in the order the effect makes them: start delay, duration, x
    // offset, y offset, character by character. Changing that order in the effect breaks this test
    // even if the motion looks the same.
    engine::Random::InitState(7);
    std::vector<AppearDraws> draws;
    for (int i = 0; i < 3; ++i) {
        AppearDraws a{};
        a.s = engine::Random::Range(0.0f, 0.3f);
        a.d = engine::Random::Range(range.x, range.y);
        a.ox = engine::Random::Range(-0.5f, 0.5f);
        a.oy = engine::Random::Range(0.0f, 1.0f);
        draws.push_back(a);
    }
    engine::Random::InitState(7);
    auto seq = Glyph_Helper::ThoughAppearance(t.animator.get(), range, k);
    // Three tweens per visible character; the blank gets none.
    EXPECT_EQ(seq.TweenCount(), 9);
    // In "ab c" the blank has index 2 and consumes no draws, so the third set of draws belongs to
    // character 3.
    const int chars[] = {0, 1, 3};
    // At once: hidden and displaced by the drawn offset.
    for (int n = 0; n < 3; ++n) {
        const int i = chars[n];
        EXPECT_FLOAT_EQ(t.animator->GetCharAlpha(i), 0.0f) << i;
        EXPECT_NEAR(t.animator->GetCharOffset(i).x, draws[n].ox * k, 1e-4f) << i;
        EXPECT_NEAR(t.animator->GetCharOffset(i).y, draws[n].oy * k, 1e-4f) << i;
    }
    // The latest start is 0.3 and the longest duration 0.5, so the sequence can last at most 0.8
    // seconds.
    EXPECT_LE(seq.Duration(), 0.3f + range.y + 1e-5f);
    // Half-way through the second alpha and the offset of character 0.
    const float at = draws[0].s + draws[0].d * 0.5f;
    // Run moves in hundredths of a second, so the time is rounded to that grid and the progress
    // worked out from the rounded time. With a delay of 0.123 and a duration of 0.3, the middle
    // 0.273 becomes 0.27 and the progress 0.147 / 0.3 = 0.49.
    t.Run(std::round(at * 100.0f) / 100.0f);
    const float p = (std::round(at * 100.0f) / 100.0f - draws[0].s) / draws[0].d;
    EXPECT_NEAR(t.animator->GetCharAlpha(0), OutSine(p), 0.02f);
    EXPECT_NEAR(t.animator->GetCharOffset(0).x, draws[0].ox * k * (1.0f - OutSine(p)), 0.1f);
    // One more second exceeds the longest possible sequence, so all characters must be at rest and
    // the sequence over.
    t.Run(1.0f);
    for (int i : chars) {
        EXPECT_FLOAT_EQ(t.animator->GetCharAlpha(i), 1.0f) << i;
        EXPECT_NEAR(t.animator->GetCharOffset(i).magnitude(), 0.0f, 1e-4f) << i;
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST(GlyphAppearance, EmptyTextsAndMissingAnimatorsGiveEmptySequences) {
    TextScene t("");
    auto in = Glyph_Helper::ThoughAppearance(t.animator.get(), {0.2f, 0.5f}, 1.0f);
    auto out = Glyph_Helper::ThoughDisappearance(nullptr, 0.3f, 5.0f);
    EXPECT_EQ(in.TweenCount(), 0);
    EXPECT_EQ(out.TweenCount(), 0);
    bool done = false;
    // Code that waits for an effect to end relies on this: a sequence without tweens still reports
    // completion once the engine steps.
    out.OnComplete([&] { done = true; });
    t.Run(0.01f);
    EXPECT_TRUE(done);
}

TEST(GlyphDisappearance, CharactersDriftTiltRescaleAndFadeOut) {
    TextScene t("ab");
    const float d = 0.3f, k = 5.0f;
    engine::Random::InitState(11);
    float r[2][6];
    for (auto& c : r)
        for (int j = 0; j < 6; ++j) {
            // The bounds of the six draws per character, in order: drift x, drift y, tilt about x,
            // y and z, and final scale.
            const float lo[] = {-1, -1, 0, 0, -5, 0.1f}, hi[] = {1, 1, 10, 10, 5, 2};
            c[j] = engine::Random::Range(lo[j], hi[j]);
        }
    engine::Random::InitState(11);
    auto seq = Glyph_Helper::ThoughDisappearance(t.animator.get(), d, k);
    // Two characters with four tweens each: offset, rotation, scale and alpha.
    EXPECT_EQ(seq.TweenCount(), 8);
    EXPECT_NEAR(seq.Duration(), d, 1e-5f);
    // Half of the 0.3 seconds, so alpha should be 1 - 0.707 = 0.293. The tolerance of 0.05 leaves
    // room for one step more or less.
    t.Run(0.15f);
    EXPECT_NEAR(t.animator->GetCharAlpha(0), 1.0f - OutSine(0.5f), 0.05f);
    t.Run(0.2f);
    for (int i = 0; i < 2; ++i) {
        const float rx = r[i][0], ry = r[i][1], a = r[i][2], b = r[i][3], c = r[i][4], q = r[i][5];
        EXPECT_FLOAT_EQ(t.animator->GetCharAlpha(i), 0.0f);
        EXPECT_NEAR(t.animator->GetCharOffset(i).x, rx * k, 1e-4f);
        EXPECT_NEAR(t.animator->GetCharOffset(i).y, ry * k, 1e-4f);
        EXPECT_NEAR(t.animator->GetCharScale(i).x, q, 1e-4f);
        // Tilted against the drift: down gives +a about x, left gives +b about y.
        const Vector3 e = t.animator->GetCharRotation(i);
        // Rotations may be read back as 0 to 360 degrees, while the draws are signed: 355 has to
        // compare as -5.
        auto angle = [](float v) { return v > 180.0f ? v - 360.0f : v; };
        EXPECT_NEAR(angle(e.x), ry < 0 ? a : -a, 1e-2f);
        EXPECT_NEAR(angle(e.y), rx < 0 ? b : -b, 1e-2f);
        EXPECT_NEAR(angle(e.z), c, 1e-2f);
    }
}

TEST(GlyphJitter, CornersShiftWithinTheFactorAndZeroRestoresTheRestShape) {
    TextScene t("a b");
    std::vector<std::array<Vector3, 4>> rest;
    for (int i = 0; i < 3; ++i) rest.push_back(t.animator->GetCharCorners(i));
    Glyph_Helper::ApplyRandomCharVerticesShift(t.animator.get(), 2.0f);
    bool moved = false;
    for (int i = 0; i < 3; ++i) {  // the blank too
        const auto now = t.animator->GetCharCorners(i);
        for (int c = 0; c < 4; ++c) {
            const Vector3 shift = now[c] - rest[static_cast<std::size_t>(i)][c];
            EXPECT_LE(std::abs(shift.x), 2.0f);
            EXPECT_LE(std::abs(shift.y), 2.0f);
            EXPECT_FLOAT_EQ(shift.z, 0.0f);
            // The limits above would also hold if nothing moved, so at least one corner must have
            // shifted in x.
            moved = moved || shift.x != 0.0f;
        }
    }
    EXPECT_TRUE(moved);
    // The shift is measured from the rest shape, not added to the last one; otherwise a factor of
    // zero would leave the corners where the jitter put them.
    Glyph_Helper::ApplyRandomCharVerticesShift(t.animator.get(), 0.0f);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t.animator->GetCharCorners(i)[c], rest[static_cast<std::size_t>(i)][c]);
}

TEST(GlyphSubmeshes, ClearingDestroysTheExtraMeshesOnly) {
    TextScene t("text");
    auto* ui = engine::ui::CreateUIObject("Sub", t.text->transform());
    ui->AddComponent<engine::text::TextSubMeshUI>();
    auto* world = engine::Entity::Create("World");
    world->transform()->SetParent(t.text->transform());
    world->AddComponent<engine::text::TextSubMesh>();
    auto* other = engine::ui::CreateUIObject("Other", t.text->transform());
    // A Ref turns false once its entity is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Entity> a(ui), b(world), c(other);
    Glyph_Helper::ClearSubmeshes(t.text);
    t.eng.Step(0.01f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    // The shared working list must not keep entries for meshes that are being destroyed.
    EXPECT_TRUE(Glyph_Helper::tempResUI.empty());
    // A second call finds no submesh left and must still spare the unrelated child.
    Glyph_Helper::ClearSubmeshes(t.text);
    t.eng.Step(0.01f);
    EXPECT_TRUE(c);
}

}  // namespace
