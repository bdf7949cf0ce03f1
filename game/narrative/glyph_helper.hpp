#pragma once
// Text geometry shared by the presenters of floating and spoken text: clearing the extra glyph
// meshes a text leaves behind, the corner jitter of thought lines, and the per-character
// animations with which a thought line comes in and goes out.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"

class Glyph_Helper {
public:
    Glyph_Helper() = delete;

    // Scratch lists, shared by every call, holding results only during one.
    static inline std::vector<engine::text::TextSubMeshUI*> tempResUI;
    static inline std::vector<engine::text::TextSubMesh*> tempRes;

    static void ClearSubmeshes(engine::text::RichText* text);
    // Each character's corners shift at random within [-f, f]; each call replaces the last shake.
    static void ApplyRandomCharVerticesShift(engine::text::CharAnimator* animator, float charsJitterFactor);
    static engine::Vector3 GetRandomVertexShift(float charsJitterFactor);
    // Every visible character fades and drifts in from an offset; at most 0.3 + range.y seconds.
    static engine::tween::Sequence ThoughAppearance(engine::text::CharAnimator* animator,
                                                    engine::Vector2 entranceDuration, float displacementFactor);
    // Every visible character drifts apart, tilts, rescales and fades out over exitDuration.
    static engine::tween::Sequence ThoughDisappearance(engine::text::CharAnimator* animator, float exitDuration,
                                                       float displacementFactor);
};
