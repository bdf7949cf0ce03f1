#pragma once
// World-space collision shapes and the two queries the game makes of them. Kept apart from the
// components so the geometry can be checked on its own.

#include <optional>

#include "engine/core/math.hpp"

namespace engine::physics_detail {

struct SphereShape {
    Vector3 center;
    float radius = 0.0F;
};

// An oriented box: centre, three orthonormal axes and the half size along each.
struct BoxShape {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
    float half[3] = {0.0F, 0.0F, 0.0F};
};

// The set of points within `radius` of the segment a-b.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.0F;
};

struct ShapeHit {
    float distance = 0.0F;
    Vector3 point;
    Vector3 normal;
};

// `direction` is of unit length. A ray that starts inside a shape does not hit it.
std::optional<ShapeHit> Raycast(const SphereShape& s, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<ShapeHit> Raycast(const BoxShape& b, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<ShapeHit> Raycast(const CapsuleShape& c, Vector3 origin, Vector3 direction, float maxDistance);

// Touching counts as overlapping.
bool Overlaps(const SphereShape& s, Vector3 center, float radius);
bool Overlaps(const BoxShape& b, Vector3 center, float radius);
bool Overlaps(const CapsuleShape& c, Vector3 center, float radius);

// The point of segment a-b nearest to p.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::physics_detail
