// Collider definitions in the "assets" of scene files; a bad or missing one refuses the scene
// before the previous one is torn down.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace {

// Writes two collider definitions as resources, one good and one with a negative radius, then
// loads scenes whose objects name them. The good one must arrive on its object with its values;
// the bad one and a path without a resource must each refuse the load and leave no collider
// behind.
class ColliderSceneFileTest : public engine::testing::SceneFileFixture {
protected:
    void SetUp() override {
        SceneFileFixture::SetUp();
        // Disabled on purpose: a collider is enabled when its definition does not say, so a
        // dropped field would show.
        Write("Resources/Colliders/Door.json", R"({"type": "Box", "center": [0, 1, 0], "size": [1, 2, 0.2], "enabled": false})");
        Write("Resources/Colliders/Bad.json", R"({"type": "Sphere", "radius": -1})");
    }
};

TEST_F(ColliderSceneFileTest, AColliderDefinitionIsAddedToItsObject) {
    Scene(R"({"objects": [{"name": "Door", "layer": 3, "assets": [{"kind": "Collider", "path": "Colliders/Door"}]}]})");
    LoadNew();
    ASSERT_TRUE(Errors().empty()) << Errors()[0];
    auto* box = engine::Entity::Find("Door")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, engine::Vector3(1, 2, 0.2f));
    EXPECT_EQ(box->center, engine::Vector3(0, 1, 0));
    EXPECT_FALSE(box->enabled());
    // The layer comes from the object's entry in the scene; the definition has none.
    EXPECT_EQ(box->layer(), 3);
}

TEST_F(ColliderSceneFileTest, ABadOrMissingDefinitionRefusesTheScene) {
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"Colliders/Bad", "Bad.json: field \"radius\" must not be negative"},
        {"Colliders/None", "names the asset \"Colliders/None\", which cannot be loaded: there is no such resource"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so an error from the previous load cannot satisfy this one.
        log.Clear();
        Scene(std::string(R"({"objects": [{"name": "Door", "assets": [{"kind": "Collider", "path": ")") + c.path + R"("}]}]})");
        LoadNew();
        ExpectRefused({"New.json: object \"Door\", field \"assets[0]\": ", c.says}, c.path);
        EXPECT_EQ(engine::Object::FindAll<engine::Collider>(true).size(), 0u) << c.path;
    }
}

}  // namespace
