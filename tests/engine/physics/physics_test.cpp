/*
 * Checks ray casts, sphere overlaps, layer masks and the loading of colliders from JSON. The query
 * tests share a fixture that builds the same row of shapes afresh for each test, and tables of
 * cases carry expected distances worked out by hand from that layout. Moving or resizing a shape
 * therefore means recomputing the tables. The loader tests build their own engine and entity and
 * check both the values read and the wording of each refusal.
 */
#include "engine/physics/physics.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

constexpr int kItems = 20;
constexpr int kWalls = 9;

// A row of shapes along +z in front of the origin:
//   "near"   sphere r 1 at z 5 (layer items)
//   "far"    sphere r 1 at z 10 (layer items)
//   "wall"   box 4 x 4 x 1 at z 7.5 (layer walls)
//   "turned" box 2 x 2 x 2 at x 10, turned 45 degrees about y (layer items)
//   "pill"   capsule r 0.5, height 3, along x, at y 10 (layer items)
struct PhysicsScene : ::testing::Test {
    // Members are initialised in the order they are declared, so the engine exists before the
    // entities below are created. Keep it first.
    Engine eng;
    Entity* near = Sphere("near", {0, 0, 5}, 1.0F, kItems);
    Entity* far = Sphere("far", {0, 0, 10}, 1.0F, kItems);
    // Spans z 7 to 8 and 2 to each side in x and y, so it stands clear between the spheres, which
    // end at z 6 and begin at z 9.
    Entity* wall = Box("wall", {0, 0, 7.5F}, {4, 4, 1}, Quaternion::identity, kWalls);
    // The half side is 1, so after the turn the corners lie sqrt(2) from the centre along x and z:
    // the box reaches from about x 8.59 to 11.41.
    Entity* turned = Box("turned", {10, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0), kItems);
    Entity* pill = Capsule("pill", {0, 10, 0});

    static Entity* Sphere(const char* name, Vector3 at, float radius, int layer) {
        Entity* go = Entity::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<SphereCollider>()->radius = radius;
        return go;
    }
    static Entity* Box(const char* name, Vector3 at, Vector3 size, Quaternion rotation, int layer) {
        Entity* go = Entity::Create(name);
        go->transform()->SetPositionAndRotation(at, rotation);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    static Entity* Capsule(const char* name, Vector3 at) {
        Entity* go = Entity::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(kItems);
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->radius = 0.5F;
        capsule->height = 3.0F;
        // Direction 0 lays the capsule along x. The height of 3 includes the round caps, so it
        // ends at x -1.5 and 1.5, and its underside is at y 9.5.
        capsule->direction = 0;
        return go;
    }
};

// One cast and its expected result. With a null hit, distance and normal are not looked at.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    const char* hit;  // object name, or null for a miss
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsScene, RaycastFindsTheNearestColliderInTheMask) {
    // For the slanted face: the near corner is at 10 - 1.414 = 8.586, and 0.3 to the side a 45
    // degree face lies 0.3 further on, at 8.886. A ray at z 1.5 passes outside the corner at 1.414
    // and misses.
    const float diagonal = std::sqrt(2.0F);  // half-diagonal of the turned box's square
    // Distances run to the surface, not the centre: "near" is met at 5 - 1 = 4, so a limit of 3.9
    // misses it. From z 5 the wall's face is 7 - 5 = 2 away, and with the wall masked out "far" is
    // 10 - 1 - 5 = 4 away. The pill gives 10 - 0.5 = 9.5 from below and 5 - 1.5 = 3.5 from its
    // end.
    const std::vector<RayCase> cases = {
        {"nearest of a row", {0, 0, 0}, {0, 0, 1}, math::Infinity, Physics::AllLayers, "near", 4.0F, {0, 0, -1}},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, math::Infinity, Physics::AllLayers, "near", 4.0F,
         {0, 0, -1}},
        {"too short", {0, 0, 0}, {0, 0, 1}, 3.9F, Physics::AllLayers, nullptr, 0, {}},
        {"starts inside a sphere: that sphere is skipped", {0, 0, 5}, {0, 0, 1}, math::Infinity,
         Physics::AllLayers, "wall", 2.0F, {0, 0, -1}},
        {"masked wall lets the ray through", {0, 0, 5}, {0, 0, 1}, math::Infinity, 1 << kItems, "far", 4.0F,
         {0, 0, -1}},
        {"mask of nothing", {0, 0, 0}, {0, 0, 1}, math::Infinity, 0, nullptr, 0, {}},
        // The turned square's near corner is at x 10 - sqrt(2); 0.3 to the side the face is 45 degrees.
        {"turned box hit on a slanted face", {0, 0, 0.3F}, {1, 0, 0}, math::Infinity, Physics::AllLayers, "turned",
         10.0F - diagonal + 0.3F, Vector3(-1, 0, 1).normalized()},
        {"turned box missed beside it", {0, 0, 1.5F}, {1, 0, 0}, math::Infinity, Physics::AllLayers, nullptr, 0,
         {}},
        {"capsule side", {0, 0, 0}, {0, 1, 0}, math::Infinity, Physics::AllLayers, "pill", 9.5F, {0, -1, 0}},
        {"capsule cap", {5, 10, 0}, {-1, 0, 0}, math::Infinity, Physics::AllLayers, "pill", 3.5F, {1, 0, 0}},
        {"behind the origin", {0, 0, 0}, {0, 0, -1}, math::Infinity, Physics::AllLayers, nullptr, 0, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        // Stops at a wrong hit or miss, since the checks below read an entity that a miss does not
        // supply.
        ASSERT_EQ(any, c.hit != nullptr) << c.name;
        if (!any) continue;
        EXPECT_EQ(hit.entity()->name(), c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4F) << c.name;
        EXPECT_EQ(hit.normal, c.normal) << c.name;
        // Distance is in world units whatever the length of the direction: for {0, 0, 7} the point
        // is (0, 0, 4), not (0, 0, 28).
        EXPECT_EQ(hit.point, c.origin + c.direction.normalized() * c.distance) << c.name;
    }
}

TEST_F(PhysicsScene, RaycastSkipsDisabledAndInactiveCollidersAndFollowsMovedObjects) {
    // Each step takes away the current nearest shape, first by its component and then by its whole
    // object, so the next one in the row must answer.
    near->GetComponent<SphereCollider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.entity(), wall);
    wall->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.entity(), far);
    // No refresh is called between the move and the cast; the query has to see the new position by
    // itself. The surface is now at 20 - 1 = 19.
    far->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.0F, 1e-4F);
    // Scale grows a sphere by its largest axis.
    far->transform()->SetLocalScale({1, 3, 1});
    // The largest factor, 3, makes the radius 3, so the surface is at 20 - 3 = 17 although the ray
    // runs along an axis scaled by 1.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 17.0F, 1e-4F);
}

TEST_F(PhysicsScene, ClonesCollideOnTheirOwn) {
    // The copy keeps radius 1 and stands at z 2, so its surface at z 1 comes before the original's
    // at z 4.
    Entity* copy = Object::Clone(near, Vector3(0, 0, 2), Quaternion::identity);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.entity(), copy);
    EXPECT_NEAR(hit.distance, 1.0F, 1e-4F);
    // The immediate form is needed because the next cast follows at once and must no longer meet
    // the copy.
    Object::DestroyImmediate(copy);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.entity(), near);
}

TEST_F(PhysicsScene, RaycastAllReportsEveryHitNearestFirst) {
    // Starting at z -20 the surfaces are 24, 27 and 29 away. A limit of 10 ends at z -10, short of
    // them all.
    const auto hits = Physics::RaycastAll(Ray({0, 0, -20}, {0, 0, 1}));
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.entity()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "wall", "far"}));
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, -20}, {0, 0, 1}), 10.0F).empty());
}

// The names are compared as a list, so their order counts as well as their presence.
struct OverlapCase {
    const char* name;
    Vector3 center;
    float radius;
    int mask;
    std::vector<std::string> found;
};

TEST_F(PhysicsScene, AResponderScriptsTheHitsUntilRemoved) {
    auto* scripted = far->GetComponent<Collider>();
    std::vector<int> masks;
    // The script gives the far hit first and ignores the ray's direction, so a correct answer
    // shows that the cast itself sorts the hits and applies the distance limit.
    Physics::SetRaycastResponder([&](const Ray& ray, int layerMask) {
        masks.push_back(layerMask);
        return std::vector<RaycastHit>{{scripted, ray.origin + Vector3(0, 0, 30), Vector3::back, 30.0F},
                                       {scripted, ray.origin + Vector3(0, 0, 2), Vector3::back, 2.0F}};
    });
    RaycastHit hit;
    // Straight up, where no collider stands: the script answers, nearest first.
    ASSERT_TRUE(Physics::Raycast({50, -50, 0}, Vector3::up, hit, math::Infinity, 1 << kWalls));
    EXPECT_EQ(hit.collider, scripted);
    EXPECT_FLOAT_EQ(hit.distance, 2.0F);
    // Checked before the casts below, which would add their own masks to the list.
    EXPECT_EQ(masks, std::vector<int>{1 << kWalls}) << "the mask reaches the script";
    EXPECT_EQ(Physics::RaycastAll(Ray({50, -50, 0}, Vector3::up), 10.0F).size(), 1U) << "the far hit is past 10";
    EXPECT_FALSE(Physics::Raycast({50, -50, 0}, Vector3::up, 1.0F));

    // An empty responder brings back the geometry. The script captures locals of this test by
    // reference and is held outside the fixture, so it must be gone before they are.
    Physics::SetRaycastResponder({});
    EXPECT_FALSE(Physics::Raycast({50, -50, 0}, Vector3::up, hit)) << "the geometry again";
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.entity(), near);
}

TEST_F(PhysicsScene, OverlapSphereFindsTouchingCollidersInTheMask) {
    // Contact counts as overlap: from z 7.5 both sphere centres are 2.5 away, exactly 1.5 + 1. The
    // wall holds that centre yet is listed last, so results are not ordered by distance. Past the
    // wall's corner, 0.5 each way is 0.707 and within 0.8, while 0.7 each way is 0.99 and outside.
    // For the turned box, the offsets in x and z may add up to 1.414: 0.9 + 0.9 is out, 1.3 + 0 is
    // in.
    const std::vector<OverlapCase> cases = {
        {"around the near sphere", {0, 0, 5}, 0.1F, Physics::AllLayers, {"near"}},
        {"touching two spheres exactly", {0, 0, 7.5F}, 1.5F, 1 << kItems, {"near", "far"}},
        {"and the wall between them", {0, 0, 7.5F}, 1.5F, Physics::AllLayers, {"near", "far", "wall"}},
        {"the wall's corner region only", {2.5F, 2.5F, 7.5F}, 0.8F, Physics::AllLayers, {"wall"}},
        {"near the wall's corner but out", {2.7F, 2.7F, 7.5F}, 0.8F, Physics::AllLayers, {}},
        // An unturned box would hold this point; the turned one has cut that corner off.
        {"in the turned box's cut corner", {10.9F, 0, 0.9F}, 0.05F, Physics::AllLayers, {}},
        {"inside the turned box's corner", {11.3F, 0, 0}, 0.05F, Physics::AllLayers, {"turned"}},
        {"capsule end", {1.7F, 10, 0}, 0.3F, Physics::AllLayers, {"pill"}},
        {"nothing around the origin", {0, 0, 0}, 1.0F, Physics::AllLayers, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere(c.center, c.radius, c.mask))
            names.push_back(collider->entity()->name());
        EXPECT_EQ(names, c.found) << c.name;
    }
}

TEST(LayerMask, NamesAndMasks) {
    LayerMask::SetLayerName(kItems, "MemoryItem");
    EXPECT_EQ(LayerMask::NameToLayer("MemoryItem"), kItems);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit. Its layer number of -1 must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Default", "MemoryItem", "Nope"}), 1 | (1 << kItems));
    // Layer 2 is left out of the default ray mask, so its objects are met only when a mask asks
    // for them.
    EXPECT_EQ(Physics::DefaultRaycastLayers & (1 << 2), 0);
}

TEST(ColliderLoader, AddsTheDescribedCollider) {
    Engine eng;
    Entity* go = Entity::Create("item");
    // The loader returns the base type; the cast gives null if it built another kind of collider.
    auto* box = dynamic_cast<BoxCollider*>(AddColliderFromJson(
        *go, nlohmann::json::parse(R"({"type": "Box", "center": [0, 1, 0], "size": [1, 2, 3], "enabled": false})"),
        "scene.json"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(1, 2, 3));
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    EXPECT_FALSE(box->enabled());
    // A second collider goes on the same entity. This definition leaves out "enabled", which then
    // counts as true.
    auto* capsule = dynamic_cast<CapsuleCollider*>(AddColliderFromJson(
        *go, nlohmann::json::parse(R"({"type": "Capsule", "radius": 0.2, "height": 1.5, "direction": 2})"),
        "scene.json"));
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_TRUE(capsule->enabled());
}

// The error is the start of the expected message, so a case may stop before the list of allowed
// values.
struct BadCollider {
    const char* definition;
    const char* error;
};

TEST(ColliderLoader, RejectsMissingOrWrongTypedFieldsNamingFileAndField) {
    const std::vector<BadCollider> cases = {
        {R"({"radius": 1})", "scene.json: field \"objects[3].collider.type\" is missing"},
        {R"({"type": 4})", "scene.json: field \"objects[3].collider.type\" must be a string"},
        {R"({"type": "Cone"})", "scene.json: field \"objects[3].collider.type\" must be one of"},
        {R"({"type": "Sphere"})", "scene.json: field \"objects[3].collider.radius\" is missing"},
        {R"({"type": "Sphere", "radius": "1"})", "scene.json: field \"objects[3].collider.radius\" must be a number"},
        {R"({"type": "Sphere", "radius": -1})",
         "scene.json: field \"objects[3].collider.radius\" must not be negative"},
        {R"({"type": "Sphere", "radius": 1, "center": [0, 1]})",
         "scene.json: field \"objects[3].collider.center\" must hold 3 numbers"},
        {R"({"type": "Sphere", "radius": 1, "center": [0, "1", 2]})",
         "scene.json: field \"objects[3].collider.center[1]\" must be a number"},
        {R"({"type": "Sphere", "radius": 1, "enabled": 1})",
         "scene.json: field \"objects[3].collider.enabled\" must be a boolean"},
        {R"({"type": "Box"})", "scene.json: field \"objects[3].collider.size\" is missing"},
        {R"({"type": "Box", "size": [1, -1, 1]})", "scene.json: field \"objects[3].collider.size\" must not be negative"},
        {R"({"type": "Capsule", "radius": 1, "height": 2, "direction": 3})",
         "scene.json: field \"objects[3].collider.direction\" must be 0, 1 or 2"},
        // 2^32 would wrap to 0 when read as an int.
        {R"({"type": "Capsule", "radius": 1, "height": 2, "direction": 4294967296})",
         "scene.json: field \"objects[3].collider.direction\" must be 0, 1 or 2"},
        // Beyond a float: undefined when narrowed.
        {R"({"type": "Sphere", "radius": 1e39})", "scene.json: field \"objects[3].collider.radius\" is out of range"},
        {R"({"type": "Capsule", "radius": 1, "direction": 1})",
         "scene.json: field \"objects[3].collider.height\" is missing"},
        {R"([1, 2])", "scene.json: field \"objects[3].collider\" must be an object"},
    };
    Engine eng;
    Entity* go = Entity::Create("item");
    for (const auto& c : cases) {
        try {
            // The last argument is the path put before field names in messages, so the reader can
            // find the entry in a larger file.
            AddColliderFromJson(*go, nlohmann::json::parse(c.definition), "scene.json", "objects[3].collider");
            // Reached only when nothing was thrown, which is itself the failure.
            ADD_FAILURE() << c.definition << ": accepted";
        } catch (const PhysicsDataError& e) {
            // A search from the end limited to position 0 finds the text only at the very start,
            // so this tests for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0U) << e.what();
        }
    }
    // The cases share one entity, so this single check after the loop covers each of them,
    // including definitions whose first fields were valid.
    EXPECT_EQ(go->GetComponent<Collider>(), nullptr) << "a rejected definition adds nothing";
}

}  // namespace
}  // namespace engine
