/*
 * Answers ray and sphere queries against the colliders of the current engine. OnCreate enters each
 * collider in a registry; a query walks it with ForEachLive, which filters by active state and
 * layer, and Cast or Touches tests the world shape. That shape is computed from the transform at
 * each query, so moving or scaling an object needs no notice to the registry. A raycast responder,
 * when set, takes the place of the colliders for raycasts but not for OverlapSphere. The layer
 * names are one table for the whole process, not one per engine.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/shapes.hpp"

namespace engine {

namespace {

// Every collider that has been awake in this engine, in creation order.
struct ColliderRegistry {
    std::vector<Ref<Collider>> colliders;
    Physics::RaycastResponder responder;

    static ColliderRegistry& Get() { return Engine::Current().Service<ColliderRegistry>(); }

    // Entries of destroyed colliders are dropped first, then f sees the rest in creation order. f
    // must not create a collider: OnCreate appends to this same vector, which can invalidate the
    // loop.
    template <class F>
    void ForEachLive(int layerMask, F&& f) {
        std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
        for (const auto& ref : colliders) {
            Collider* c = ref.get();
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            // The "& 31" keeps the shift within 0 to 31, so layer 33 would count as 1. A mask of
            // 36 has bits 2 and 5 set and lets through those two layers.
            if ((layerMask & (1 << (c->layer() & 31))) == 0) continue;
            f(*c);
        }
    }
};

// Being local, the table is built on first use and is ready even for code that runs during static
// initialisation. Slots not named here hold empty strings.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// kind() decides the cast, so it must agree with the real class. A new kind needs a case here and
// in Touches, or queries will miss it.
std::optional<physics_detail::ShapeHit> Cast(const Collider& c, Vector3 origin, Vector3 direction,
                                             float maxDistance) {
    switch (c.kind()) {
    case Collider::Kind::Sphere:
        return physics_detail::Raycast(static_cast<const SphereCollider&>(c).WorldShape(), origin, direction,
                                       maxDistance);
    case Collider::Kind::Box:
        return physics_detail::Raycast(static_cast<const BoxCollider&>(c).WorldShape(), origin, direction,
                                       maxDistance);
    case Collider::Kind::Capsule:
        return physics_detail::Raycast(static_cast<const CapsuleCollider&>(c).WorldShape(), origin, direction,
                                       maxDistance);
    }
    return std::nullopt;
}

bool Touches(const Collider& c, Vector3 center, float radius) {
    switch (c.kind()) {
    case Collider::Kind::Sphere:
        return physics_detail::Overlaps(static_cast<const SphereCollider&>(c).WorldShape(), center, radius);
    case Collider::Kind::Box:
        return physics_detail::Overlaps(static_cast<const BoxCollider&>(c).WorldShape(), center, radius);
    case Collider::Kind::Capsule:
        return physics_detail::Overlaps(static_cast<const CapsuleCollider&>(c).WorldShape(), center, radius);
    }
    return false;
}

}  // namespace

namespace {
// Here rather than in the loader: any program that has colliders can read them from scene files.
const bool collidersReadable = (RegisterColliderAssetReader(), true);
}  // namespace

Collider::Collider() = default;

// A collider without an entity counts as being on layer 0.
int Collider::layer() const { return entity() != nullptr ? entity()->layer() : 0; }

void Collider::OnCreate() { ColliderRegistry::Get().colliders.emplace_back(this); }

physics_detail::SphereShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    // The largest scale is used on all axes so that the shape stays a sphere: radius 0.5 under
    // scale (1, 2, -3) becomes 1.5.
    return {t->TransformPoint(center), radius * MaxAbs(t->lossyScale())};
}

physics_detail::BoxShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Matrix4x4 m = t->localToWorldMatrix();
    physics_detail::BoxShape box;
    box.center = m.MultiplyPoint3x4(center);
    const Vector3 half = size * 0.5F;
    for (int i = 0; i < 3; ++i) {
        // The matrix's columns are the object's axes scaled; without shear they stay orthogonal.
        const Vector3 column = static_cast<Vector3>(m.GetColumn(i));
        const float length = column.magnitude();
        // An axis scaled to zero has no direction to normalise, so the world axis stands in and
        // avoids a division by zero; its half extent is 0. Otherwise, a size of 2 under a scale of
        // 3 gives a half extent of 3.
        box.axis[i] = length > 0.0F ? column / length : (i == 0 ? Vector3::right : (i == 1 ? Vector3::up : Vector3::forward));
        box.half[i] = std::fabs(half[i]) * length;
    }
    return box;
}

physics_detail::CapsuleShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    // direction is a plain field that code can set to anything, and it indexes the scale and the
    // axis below.
    const int axis = std::clamp(direction, 0, 2);
    const float along = std::fabs(scale[axis]);
    // The remainder picks the two other axes: for axis 1 they are 2 and 0. The larger scale keeps
    // the cross-section round.
    const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    const float r = radius * across;
    // The height includes both caps. Height 2 and radius 0.5 at scale 1 give 0.5, so the segment
    // runs from -0.5 to 0.5 and the caps bring the length to 2. When the height is less than the
    // two radii the result is 0 and the capsule becomes a sphere.
    const float halfSegment = std::max(0.0F, height * along * 0.5F - r);
    Vector3 localAxis;
    localAxis[axis] = 1.0F;
    const Vector3 worldAxis = t->TransformDirection(localAxis);
    const Vector3 c = t->TransformPoint(center);
    return {c - worldAxis * halfSegment, c + worldAxis * halfSegment, r};
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    // When two layers share a name, the lower one is returned.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (LayerNames()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // The negated comparison turns away NaN as well as negative distances. This comes before the
    // responder, which is not asked about such rays.
    if (ray.direction.sqrMagnitude() == 0.0F || !(maxDistance >= 0.0F)) return hits;
    ColliderRegistry& registry = ColliderRegistry::Get();
    if (registry.responder) {
        // A copy: the responder may replace itself.
        const Physics::RaycastResponder responder = registry.responder;
        hits = responder(ray, layerMask);
        // Distances are checked here, but the layer mask is only passed on: the responder has to
        // apply it.
        std::erase_if(hits, [&](const RaycastHit& h) { return !(h.distance >= 0.0F && h.distance <= maxDistance); });
    } else {
        registry.ForEachLive(layerMask, [&](Collider& c) {
            if (auto hit = Cast(c, ray.origin, ray.direction, maxDistance))
                hits.push_back(RaycastHit{&c, hit->point, hit->normal, hit->distance});
        });
    }
    // Stable, so hits at equal distance keep the creation order of their colliders, or the
    // responder's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    ColliderRegistry& registry = ColliderRegistry::Get();
    if (registry.responder) {
        // RaycastAll does the distance filter and the sorting, so the first hit is the nearest.
        const auto hits = RaycastAll(ray, maxDistance, layerMask);
        if (hits.empty()) return false;
        hit = hits.front();
        return true;
    }
    // The pointer asks this every frame: the nearest hit is kept as it comes, without a list.
    if (ray.direction.sqrMagnitude() == 0.0F || !(maxDistance >= 0.0F)) return false;
    // Until something is found, hit holds the caller's old content and its distance must not be
    // compared. The strict "<" keeps the earlier collider on a tie, as the front of RaycastAll
    // would be. Without a hit, the caller's value stays unchanged.
    bool found = false;
    registry.ForEachLive(layerMask, [&](Collider& c) {
        if (auto h = Cast(c, ray.origin, ray.direction, maxDistance))
            if (!found || h->distance < hit.distance) {
                hit = RaycastHit{&c, h->point, h->normal, h->distance};
                found = true;
            }
    });
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

void Physics::SetRaycastResponder(RaycastResponder responder) {
    // An empty responder brings back the test against the colliders.
    ColliderRegistry::Get().responder = std::move(responder);
}

// The result is in creation order, not sorted by distance.
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    ColliderRegistry::Get().ForEachLive(layerMask, [&](Collider& c) {
        if (Touches(c, position, radius)) out.push_back(&c);
    });
    return out;
}

}  // namespace engine
