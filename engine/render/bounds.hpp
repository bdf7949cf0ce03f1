/*
 * Derives size and corners on demand from the centre and half size, and grows or tests the box
 * through those corners.
 */
#pragma once
// Axis-aligned bounding box by centre and extents.

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5F) {}

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0F; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    // Each component of lo must not exceed that of hi, or the extents turn negative and Contains
    // rejects every point.
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5F;
        center = lo + extents;
    }
    // The current box stays covered, so fitting a point set starts from a zero-size box at one of
    // its points.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    [[nodiscard]] bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

}  // namespace engine
