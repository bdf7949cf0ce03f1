#pragma once
// Colliders on objects and the queries the game makes: ray casts (nearest hit, all hits) and
// sphere overlaps against a layer mask. Shapes are read from the objects' world transforms at
// query time, so moving an object needs no synchronisation step.

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/ray.hpp"

namespace engine {

namespace physics_detail {
struct SphereShape;
struct BoxShape;
struct CapsuleShape;
}  // namespace physics_detail

class Collider : public Component {
public:
    Collider();
    // The object's layer (0 to 31) decides which masks see the collider.
    [[nodiscard]] int layer() const;
    void OnCreate() override;

    enum class Kind { Sphere, Box, Capsule };
    [[nodiscard]] virtual Kind kind() const = 0;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5F;
    [[nodiscard]] Kind kind() const override { return Kind::Sphere; }
    // Scaled by the largest absolute scale of the object.
    [[nodiscard]] physics_detail::SphereShape WorldShape() const;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.0F, 1.0F, 1.0F};
    [[nodiscard]] Kind kind() const override { return Kind::Box; }
    [[nodiscard]] physics_detail::BoxShape WorldShape() const;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5F;
    float height = 2.0F;  // end to end, caps included
    int direction = 1;    // axis of the length: 0 x, 1 y, 2 z
    [[nodiscard]] Kind kind() const override { return Kind::Capsule; }
    [[nodiscard]] physics_detail::CapsuleShape WorldShape() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0F;
    [[nodiscard]] Transform* transform() const { return collider ? collider->transform() : nullptr; }
    [[nodiscard]] Entity* entity() const { return collider ? collider->entity() : nullptr; }
};

struct LayerMask {
    // The built-in layers are named "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2),
    // "Water" (4) and "UI" (5); scenes name the others.
    static void SetLayerName(int layer, std::string name);
    static std::string LayerToName(int layer);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

struct Physics {
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // Enabled colliders of active objects whose layer is in `layerMask`. A ray that starts inside a
    // collider does not hit that collider. The direction need not be of unit length.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = math::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = math::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = math::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = math::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // Colliders touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
    // Scripted ray casts for tests of scene code: while a responder is set (in this engine), its
    // hits stand for the geometric ones in Raycast and RaycastAll, filtered by the maximum
    // distance and sorted nearest first like them. An empty function restores the geometry.
    using RaycastResponder = std::function<std::vector<RaycastHit>(const Ray& ray, int layerMask)>;
    static void SetRaycastResponder(RaycastResponder responder);
    // Transforms are read at query time; kept for callers that ask for it.
    static void SyncTransforms() {}
};

class PhysicsDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds the collider a definition describes to `object`:
//   { "type": "Sphere", "center"?: [x, y, z], "radius": num >= 0, "enabled"?: bool }
//   { "type": "Box", "center"?: [x, y, z], "size": [x, y, z] (each >= 0), "enabled"?: bool }
//   { "type": "Capsule", "center"?: [x, y, z], "radius": num >= 0, "height": num >= 0,
//     "direction": 0 | 1 | 2, "enabled"?: bool }
// A bad definition adds nothing and throws PhysicsDataError naming `file` and the field (under
// `field`, the definition's own path in the file).
Collider* AddColliderFromJson(Entity& object, const nlohmann::json& definition, std::string_view file,
                              std::string_view field = "");
// Makes it readable from the "assets" of scene files, as kind "Collider". Done once by the physics
// module itself for every program that uses colliders.
void RegisterColliderAssetReader();

}  // namespace engine
