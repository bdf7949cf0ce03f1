#pragma once
// A half-line from an origin along a unit direction.

#include "engine/core/math.hpp"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0F, 0.0F, 1.0F};

    Ray() = default;
    // The direction is normalised here, so distances along the ray are world distances.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
