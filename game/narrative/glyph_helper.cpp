/*
 * Works on the glyphs of a text: it removes leftover sub-meshes, jitters character corners, and
 * builds the tween sequences that bring a thought in or take it out. The two sequence builders
 * walk the characters, skip the invisible ones and insert several tweens per character with random
 * values, so that no two characters need move alike. They return the sequence to the caller, and a
 * null animator gives an empty one.
 */
#include "game/narrative/glyph_helper.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/shortcuts.hpp"

using engine::Random;
using engine::Vector3;
namespace tween = engine::tween;

void Glyph_Helper::ClearSubmeshes(engine::text::RichText* text) {
    tempResUI.clear();
    tempRes.clear();
    if (!text) return;
    for (auto* mesh : text->GetComponentsInChildren<engine::text::TextSubMeshUI>()) tempResUI.push_back(mesh);
    // The meshes are gathered before any is destroyed. One that sits on the text's own object is
    // spared, since destroying that entity would take the text with it.
    for (auto* mesh : tempResUI)
        if (mesh && mesh->entity() != text->entity()) engine::Object::Destroy(mesh->entity());
    for (auto* mesh : text->GetComponentsInChildren<engine::text::TextSubMesh>()) tempRes.push_back(mesh);
    for (auto* mesh : tempRes)
        if (mesh && mesh->entity() != text->entity()) engine::Object::Destroy(mesh->entity());
    tempResUI.clear();
    tempRes.clear();
}

void Glyph_Helper::ApplyRandomCharVerticesShift(engine::text::CharAnimator* animator, float f) {
    if (!animator) return;
    const int count = animator->characterCount();
    for (int i = 0; i < count; ++i) {
        // Clearing the last shift first keeps the jitter within f of the resting shape instead of
        // adding up from call to call.
        animator->ResetVerticesShift(i);
        // Drawn top-left, top-right, bottom-left, bottom-right, x before y.
        const float tlx = Random::Range(-f, f), tly = Random::Range(-f, f);
        const float trx = Random::Range(-f, f), try_ = Random::Range(-f, f);
        const float blx = Random::Range(-f, f), bly = Random::Range(-f, f);
        const float brx = Random::Range(-f, f), bry = Random::Range(-f, f);
        // The corners go in clockwise from the top left, which is not the order in which they were
        // drawn.
        animator->ShiftCharVertices(i, Vector3{tlx, tly, 0.0f}, Vector3{trx, try_, 0.0f}, Vector3{brx, bry, 0.0f},
                                    Vector3{blx, bly, 0.0f});
    }
}

Vector3 Glyph_Helper::GetRandomVertexShift(float f) {
    const float x = Random::Range(-f, f);
    const float y = Random::Range(-f, f);
    return Vector3{x, y, 0.0f};
}

tween::Sequence Glyph_Helper::ThoughAppearance(engine::text::CharAnimator* animator, engine::Vector2 range, float k) {
    tween::Sequence seq = tween::NewSequence();
    if (!animator) return seq;
    const int count = animator->characterCount();
    for (int i = 0; i < count; ++i) {
        if (!animator->IsVisible(i)) continue;
        const float s = Random::Range(0.0f, 0.3f);
        const float d = Random::Range(range.x, range.y);
        const float z = animator->GetCharOffset(i).z;
        const float ox = Random::Range(-0.5f, 0.5f);
        const float oy = Random::Range(0.0f, 1.0f);
        const float alpha = animator->GetCharAlpha(i);
        // Each runs from the value given, written at once, back to the character's resting value.
        seq.Insert(0.0f, tween::FadeChar(animator, i, 0.0f, s).From().SetEase(tween::Ease::OutSine));
        // The first From() has just written alpha 0, and the next tween takes its end value from
        // the current alpha. Without this line the character would fade in to 0. With s = 0.2 and
        // d = 1 the character settles at 1.2 s.
        animator->SetCharAlpha(i, alpha);
        seq.Insert(s, tween::FadeChar(animator, i, 0.0f, d).From().SetEase(tween::Ease::OutSine));
        seq.Insert(s, tween::OffsetChar(animator, i, Vector3{ox * k, oy * k, z}, d).From().SetEase(tween::Ease::OutSine));
    }
    return seq;
}

tween::Sequence Glyph_Helper::ThoughDisappearance(engine::text::CharAnimator* animator, float d, float k) {
    tween::Sequence seq = tween::NewSequence();
    if (!animator) return seq;
    const int count = animator->characterCount();
    for (int i = 0; i < count; ++i) {
        if (!animator->IsVisible(i)) continue;
        const Vector3 from = animator->GetCharOffset(i);
        const float rx = Random::Range(-1.0f, 1.0f);
        const float ry = Random::Range(-1.0f, 1.0f);
        const float a = Random::Range(0.0f, 10.0f);
        const float b = Random::Range(0.0f, 10.0f);
        const float c = Random::Range(-5.0f, 5.0f);
        const float q = Random::Range(0.1f, 2.0f);
        const Vector3 to{from.x + rx * k, from.y + ry * k, from.z};
        // The tilt follows the drift: a move of (1, -1) gives an x angle of +a and a y angle of
        // -b, while the z angle is random either way.
        const Vector3 euler{to.y < from.y ? a : -a, to.x < from.x ? b : -b, c};
        seq.Insert(0.0f, tween::FadeChar(animator, i, 0.0f, d).SetEase(tween::Ease::OutSine));
        seq.Insert(0.0f, tween::OffsetChar(animator, i, to, d).SetEase(tween::Ease::OutSine));
        seq.Insert(0.0f, tween::RotateChar(animator, i, euler, d, tween::RotateMode::Fast).SetEase(tween::Ease::OutSine));
        seq.Insert(0.0f, tween::ScaleChar(animator, i, q, d).SetEase(tween::Ease::OutSine));
    }
    return seq;
}
