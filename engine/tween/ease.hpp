#pragma once
// Easing curves: map a normalised time in [0, 1] to a normalised progress. Every curve starts at 0
// and ends at 1; the back and elastic families overshoot in between.

#include <cstdint>
#include <string_view>

namespace engine::tween {

enum class Ease : std::uint8_t {
    Unset,  // the facility's default ease (OutQuad unless changed)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshoot` is the back families' overshoot and the elastic families' amplitude; `period` is the
// elastic period (0 picks 0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

// The curve's name as written in code ("OutQuad"); "Unset" for the default.
std::string_view EaseName(Ease ease);
// Parses a name written by EaseName; false when unknown.
bool TryParseEase(std::string_view name, Ease& out);

}  // namespace engine::tween
