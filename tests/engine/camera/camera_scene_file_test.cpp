// Camera and shot definitions in the "assets" of scene files: added once every object is made, and
// a bad, missing or dangling one refuses the scene before the previous one is torn down.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace {

// Writes the definition files that the scenes below refer to. A scene names them relative to
// Resources and without the extension, so "Cameras/Main" is Resources/Cameras/Main.json.
class CameraSceneFileTest : public engine::testing::SceneFileFixture {
protected:
    void SetUp() override {
        // The override replaces the base version, so its preparation has to be called explicitly,
        // before the first Write.
        SceneFileFixture::SetUp();
        Write("Resources/Cameras/Main.json", R"({"fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 500,
            "brain": {"blend": "EaseInOut", "blendTime": 1.5}})");
        Write("Resources/Cameras/Close.json", R"({"priority": 12, "lens": {"fieldOfView": 30},
            "follow": "Doctor/Head", "lookAt": "Doctor", "postProcessing": {"focusTarget": "Doctor/Head"}})");
        // Wide and Lost are the faulty ones: a field of view of 200 is beyond the limit of 180,
        // and no scene here has an object called Nobody.
        Write("Resources/Cameras/Wide.json", R"({"fieldOfView": 200, "nearClipPlane": 0.1, "farClipPlane": 500})");
        Write("Resources/Cameras/Lost.json", R"({"priority": 1, "lens": {"fieldOfView": 30}, "lookAt": "Nobody"})");
    }
};

TEST_F(CameraSceneFileTest, CameraAndShotDefinitionsAreAddedAndTheirNamesResolveInTheFile) {
    // Doctor comes last in the file, after the shot that refers to it and to its child Head, so
    // the names can resolve only once all objects are known.
    Scene(R"({"objects": [
        {"name": "Main Camera", "assets": [{"kind": "Camera", "path": "Cameras/Main"}]},
        {"name": "Shots", "children": [{"name": "Close", "assets": [{"kind": "VirtualCamera", "path": "Cameras/Close"}]}]},
        {"name": "Doctor", "children": [{"name": "Head"}]}]})");
    LoadNew();
    // Errors()[0] is evaluated only when the assertion fails, and then the list has at least one
    // entry.
    ASSERT_TRUE(Errors().empty()) << Errors()[0];
    auto* camera = engine::Entity::Find("Main Camera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    auto* brain = engine::Entity::Find("Main Camera")->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->defaultBlend.time, 1.5f);
    auto* shot = engine::Entity::Find("Shots/Close")->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->priority, 12);
    EXPECT_EQ(shot->follow.get(), engine::Entity::Find("Doctor/Head")->transform());
    EXPECT_EQ(shot->lookAt.get(), engine::Entity::Find("Doctor")->transform());
    auto* post = engine::Entity::Find("Shots/Close")->GetComponent<engine::VirtualCameraPostProcessing>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->focusTarget.get(), engine::Entity::Find("Doctor/Head")->transform());
}

TEST_F(CameraSceneFileTest, ABadMissingOrDanglingDefinitionRefusesTheScene) {
    // Each row fails at a different stage: a value out of range, a file that SetUp never wrote,
    // and a target name absent from the scene file.
    const struct {
        const char* kind;
        const char* path;
        std::string says;
    } cases[] = {
        {"Camera", "Cameras/Wide", "Wide.json: field \"fieldOfView\" must lie between 0 and 180"},
        {"Camera", "Cameras/None", "names the asset \"Cameras/None\", which cannot be loaded: there is no such resource"},
        {"VirtualCamera", "Cameras/Lost", "the definition's field \"lookAt\" refers to \"Nobody\", which is no object of the file"},
    };
    for (const auto& c : cases) {
        // Drops the messages of the previous row, so that they cannot satisfy the expectations of
        // this one.
        log.Clear();
        // Builds a scene whose only asset sits on a nested object, so the error has to give the
        // full path Rig/Cam and the index assets[0].
        Scene(std::string(R"({"objects": [{"name": "Rig", "children": [{"name": "Cam", "assets": [{"kind": ")") + c.kind +
              R"(", "path": ")" + c.path + R"("}]}]}]})");
        LoadNew();
        ExpectRefused({"New.json: object \"Rig/Cam\", field \"assets[0]\": ", c.says}, c.path);
        // Even the parent, which has no faulty asset itself, must not appear: the scene is refused
        // as a whole.
        EXPECT_EQ(engine::Entity::Find("Rig"), nullptr) << c.path;
    }
}

}  // namespace
