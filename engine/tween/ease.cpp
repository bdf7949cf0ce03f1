/*
 * Turns a normalised time into eased progress through closed-form curves, and converts curve
 * identifiers to and from their names. EaseValue settles the end points first, then picks a
 * formula; the elastic and bounce families go through the helpers above it, and their in-out forms
 * join two half-size curves at 0.5. The name functions share one table indexed by the enum's
 * numeric value. Nothing here keeps state between calls.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

float BounceOut(float t) {
    // Four parabolic arcs of decreasing height; 7.5625 = (2.75)^2 makes the first arc reach 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    // Later arcs are centred on t = 0 by the shift, then lifted so their edges touch 1. Here the
    // half width is 0.5 / d, so an edge gives 0.25 + 0.75 = 1.
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the end points, so it is raised to 1 and the phase shifted.
float ElasticIn(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        // This phase makes amplitude * sin(s * 2π / period) equal 1, which lands the curve on 1 at
        // t = 1. asin needs an argument of at most 1, hence the branch; at amplitude 1 both
        // branches give period / 4.
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

// Not the mirror of ElasticIn once amplitude exceeds 1, because the phase is subtracted in both.
// The early return at 1 removes the residue, of order 2^-10, that the decaying sine would leave.
float ElasticOut(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Order and count must match the Ease enum, since both name functions convert between index and
// enumerator by a plain cast.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",     "InSine",       "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",  "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",    "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // Exact ends matter: the InExpo formula would give 2^-10 at 0, not 0. Clamping also keeps the
    // square roots of the circular curves real.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        // Unset is evaluated as OutQuad here; any other default must replace it before the call.
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            t = 2.0f * t - 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4.0f * t * t * t;
            // Maps the second half to -1..0, so the cubic rises to its end: t = 0.75 becomes -0.5
            // and yields 0.9375.
            t = 2.0f * t - 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8.0f * t * t * t * t;
            t = 2.0f * t - 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            t = 2.0f * t - 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
            t = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        // Replacing a period of zero or less also keeps the helper from dividing by zero.
        case Ease::InElastic: return ElasticIn(t, overshoot, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic: return ElasticOut(t, overshoot, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0.0f ? period : 0.45f;
            if (t < 0.5f) return 0.5f * ElasticIn(2.0f * t, overshoot, p);
            return 0.5f * ElasticOut(2.0f * t - 1.0f, overshoot, p) + 0.5f;
        }
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: t -= 1.0f; return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
        case Ease::InOutBack: {
            // Halving the output would halve the overshoot too, so it is enlarged first: the
            // default 1.70158 becomes about 2.595, and the dip stays near 0.1.
            float s = overshoot * 1.525f;
            if (t < 0.5f) {
                t *= 2.0f;
                return 0.5f * (t * t * ((s + 1.0f) * t - s));
            }
            t = 2.0f * t - 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t));
            return 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{"Unset"};
}

// The match is exact and case-sensitive; on failure out keeps its previous value.
bool TryParseEase(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine::tween
