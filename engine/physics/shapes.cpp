/*
 * Tests rays and spheres against world-space spheres, oriented boxes and capsules, using free
 * functions that keep no state between calls. Each ray cast turns away an origin inside the shape,
 * solves for the entry distance along the ray, and hands the result to Within, which applies the
 * distance limit last. The capsule cast reuses the sphere cast for its two ends and solves the
 * cylinder between them itself.
 */
#include "engine/physics/shapes.hpp"

#include <cmath>

namespace engine::physics_detail {

namespace {

std::optional<ShapeHit> Within(std::optional<ShapeHit> hit, float maxDistance) {
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace

std::optional<ShapeHit> Raycast(const SphereShape& s, Vector3 origin, Vector3 direction, float maxDistance) {
    const Vector3 m = origin - s.center;
    const float c = Vector3::Dot(m, m) - s.radius * s.radius;
    if (c < 0.0F) return std::nullopt;  // starts inside
    // The direction must be of unit length, which makes the quadratic t*t + 2*b*t + c = 0. Origin
    // (0, 0, -5) along +z against radius 1 at zero gives b = -5, c = 24, disc = 1 and t = 4.
    const float b = Vector3::Dot(m, direction);
    if (b > 0.0F) return std::nullopt;  // outside and heading away
    const float disc = b * b - c;
    if (disc < 0.0F) return std::nullopt;
    // The smaller root is the entry point; the clamp keeps rounding from giving a negative
    // distance when the origin lies on the surface.
    const float t = std::max(0.0F, -b - std::sqrt(disc));
    ShapeHit hit;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - s.center).normalized();
    return Within(hit, maxDistance);
}

std::optional<ShapeHit> Raycast(const BoxShape& box, Vector3 origin, Vector3 direction, float maxDistance) {
    const Vector3 rel = origin - box.center;
    // Slab test: the ray is inside the box where its intervals for the three axes overlap. With
    // half sizes of 1, an origin at x = -3 heading along +x gets the x interval 2 to 4, so it
    // enters at 2.
    float tMin = -math::Infinity;
    float tMax = math::Infinity;
    int entryAxis = -1;
    float entrySign = 0.0F;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, box.axis[i]);
        const float d = Vector3::Dot(direction, box.axis[i]);
        const float h = box.half[i];
        // An origin exactly on a face counts as outside, so a ray heading inwards from there hits
        // at distance 0.
        if (std::fabs(o) >= h) inside = false;
        if (std::fabs(d) < 1e-12F) {
            if (std::fabs(o) > h) return std::nullopt;  // parallel and outside this slab
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            // The normal faces against the ray: moving towards +axis enters through the negative
            // face.
            entrySign = d > 0.0F ? -1.0F : 1.0F;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // A negative entry distance here means the box lies behind the origin, or the ray leaves from
    // a face.
    if (inside || entryAxis < 0 || tMin < 0.0F) return std::nullopt;
    ShapeHit hit;
    hit.distance = tMin;
    hit.point = origin + direction * tMin;
    hit.normal = box.axis[entryAxis] * entrySign;
    return Within(hit, maxDistance);
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // Coinciding ends would divide by zero below; returning a makes such a capsule behave as a
    // sphere.
    if (len2 <= 0.0F) return a;
    const float t = math::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

std::optional<ShapeHit> Raycast(const CapsuleShape& c, Vector3 origin, Vector3 direction, float maxDistance) {
    // The whole capsule is checked first, because an origin in the cylinder part can be outside
    // both end spheres and would otherwise hit one of them from within.
    if ((origin - ClosestOnSegment(c.a, c.b, origin)).sqrMagnitude() < c.radius * c.radius) return std::nullopt;
    std::optional<ShapeHit> best;
    auto keep = [&best](const std::optional<ShapeHit>& hit) {
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    keep(Raycast(SphereShape{c.a, c.radius}, origin, direction, math::Infinity));
    keep(Raycast(SphereShape{c.b, c.radius}, origin, direction, math::Infinity));
    const Vector3 ab = c.b - c.a;
    const float len = ab.magnitude();
    if (len > 1e-6F) {
        const Vector3 u = ab / len;
        const Vector3 m = origin - c.a;
        // Removing the parts along the axis leaves a ray against a circle, while t still measures
        // distance along the full ray.
        const Vector3 dPerp = direction - u * Vector3::Dot(direction, u);
        const Vector3 mPerp = m - u * Vector3::Dot(m, u);
        const float A = Vector3::Dot(dPerp, dPerp);
        const float B = 2.0F * Vector3::Dot(mPerp, dPerp);
        const float C = Vector3::Dot(mPerp, mPerp) - c.radius * c.radius;
        const float disc = B * B - 4.0F * A * C;
        // A ray parallel to the axis has A near zero and can only enter through an end sphere, so
        // the division is skipped.
        if (A > 1e-12F && disc >= 0.0F) {
            const float t = (-B - std::sqrt(disc)) / (2.0F * A);
            const Vector3 p = origin + direction * t;
            const float along = Vector3::Dot(p - c.a, u);
            // Roots beyond either end belong to the infinite cylinder, not the capsule; the end
            // spheres cover those regions.
            if (t >= 0.0F && along >= 0.0F && along <= len) {
                ShapeHit hit;
                hit.distance = t;
                hit.point = p;
                hit.normal = (p - (c.a + u * along)).normalized();
                keep(hit);
            }
        }
    }
    return Within(best, maxDistance);
}

bool Overlaps(const SphereShape& s, Vector3 center, float radius) {
    const float r = s.radius + radius;
    return (s.center - center).sqrMagnitude() <= r * r;
}

// Clamping the centre's offset along each box axis gives the nearest point of the box. A centre
// inside clamps to itself, so the distance is about 0 and it overlaps.
bool Overlaps(const BoxShape& box, Vector3 center, float radius) {
    const Vector3 rel = center - box.center;
    Vector3 closest = box.center;
    for (int i = 0; i < 3; ++i)
        closest += box.axis[i] * math::Clamp(Vector3::Dot(rel, box.axis[i]), -box.half[i], box.half[i]);
    return (closest - center).sqrMagnitude() <= radius * radius;
}

bool Overlaps(const CapsuleShape& c, Vector3 center, float radius) {
    const float r = c.radius + radius;
    return (ClosestOnSegment(c.a, c.b, center) - center).sqrMagnitude() <= r * r;
}

}  // namespace engine::physics_detail
