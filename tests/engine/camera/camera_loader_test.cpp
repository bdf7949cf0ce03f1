/*
 * Feeds JSON definitions to the camera and virtual camera loaders and checks the components they
 * add, or the error they throw. Each loader takes an entity, the parsed JSON and a file name, plus
 * an optional path of the definition inside that file, and both of these go into the error text.
 * The accepting tests read the values back from the components; the rejecting ones run a table of
 * definitions against a single entity and finally check that it gained nothing.
 */
#include "engine/camera/camera_loader.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"

namespace engine {
namespace {

using nlohmann::json;

// One call adds both the camera and, because the definition has a "brain" section, a CameraBrain
// on the same entity.
TEST(CameraLoader, ReadsACameraWithItsBrain) {
    Engine eng;
    Entity* go = Entity::Create("Camera_Lastday");
    Camera* camera = AddCameraFromJson(*go, json::parse(R"({
        "fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 300, "depth": 2,
        "rect": [0, 0.125, 1, 0.75], "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1],
        "cullingMask": 7, "renderPostProcessing": true, "requiresDepthTexture": true, "rendererIndex": 1,
        "brain": {"blend": "EaseInOut", "blendTime": 0.5}
    })"), "lastday.json");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0F);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300.0F);
    // The values are in the order x, y, width, height: 0.125 + 0.75 leaves 0.125 free on the other
    // side, a centred band over the full width.
    EXPECT_EQ(camera->rect, Rect(0, 0.125F, 1, 0.75F));
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, Color::black);
    EXPECT_EQ(camera->cullingMask, 7);
    EXPECT_TRUE(camera->renderPostProcessing);
    EXPECT_TRUE(camera->requiresDepthTexture);
    EXPECT_TRUE(camera->allowHDR) << "unnamed fields keep their defaults";
    EXPECT_EQ(camera->rendererIndex, 1);
    auto* brain = go->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5F);
}

TEST(CameraLoader, ReadsAVirtualCameraWithTargetsNoiseAndFocus) {
    Engine eng;
    // The hero has to exist before the loader runs, because target names are resolved during the
    // call and an unknown one is an error.
    Entity* hero = Entity::Create("Diane");
    Entity* go = Entity::Create("CM vcam1");
    VirtualCamera* shot = AddVirtualCameraFromJson(*go, json::parse(R"({
        "priority": 100, "lens": {"fieldOfView": 35, "dutch": 5},
        "follow": "Diane", "followOffset": [0, 1.6, -2], "lookAt": "Diane",
        "noise": {"amplitudeGain": 2, "frequencyGain": 0.5, "positionAmplitude": [0.1, 0.2, 0],
                  "rotationAmplitude": [3, 2, 1], "frequency": 0.25},
        "postProcessing": {"focusTarget": "Diane", "bloom": 0.8, "chromaticAberration": 1}
    })"), "lastday.json");
    EXPECT_EQ(shot->priority, 100);
    EXPECT_FLOAT_EQ(shot->lens.fieldOfView, 35.0F);
    EXPECT_FLOAT_EQ(shot->lens.dutch, 5.0F);
    // The name in the definition has become a reference to the hero's transform, so nothing is
    // looked up by name here.
    EXPECT_EQ(shot->follow.get(), hero->transform());
    EXPECT_EQ(shot->followOffset, Vector3(0, 1.6F, -2));
    // The noise and post-processing components come from their own sections of the definition and
    // sit on the same entity as the shot.
    auto* noise = go->GetComponent<CameraNoise>();
    ASSERT_NE(noise, nullptr);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0F);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.5F);
    EXPECT_EQ(noise->positionAmplitude, Vector3(0.1F, 0.2F, 0));
    EXPECT_EQ(noise->rotationAmplitude, Vector3(3, 2, 1));
    EXPECT_FLOAT_EQ(noise->frequency, 0.25F);
    auto* post = go->GetComponent<VirtualCameraPostProcessing>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->focusTarget.get(), hero->transform());
    ASSERT_NE(post->profile, nullptr);
    EXPECT_FLOAT_EQ(post->profile->Get<Bloom>()->intensity.value, 0.8F);
    // The definition names only bloom and chromatic aberration as effects; the depth of field is
    // there because focusTarget needs one to write its distance to.
    EXPECT_NE(post->profile->Get<DepthOfField>(), nullptr) << "a focus target comes with a depth of field";
}

// Used by both rejection tests. The definition must be valid JSON, since it is the loader's checks
// and not the parser that should refuse it.
struct BadDefinition {
    const char* definition;
    const char* error;  // how the message starts
};

TEST(CameraLoader, RejectsBadCameraDefinitionsNamingFileAndField) {
    // Apart from the last, each row breaks one rule and keeps the fields checked before it valid,
    // so the expected field is the one reported. The limits themselves are refused: a field of
    // view of 180 and a near plane of 0 both fail. The clearFlags row stops at "must be one of",
    // which leaves the list of accepted names free to grow. The last row is valid JSON, but a
    // string instead of an object.
    const std::vector<BadDefinition> cases = {
        {R"({"nearClipPlane": 0.3, "farClipPlane": 1000})", "scene.json: field \"cameras[0].fieldOfView\" is missing"},
        {R"({"fieldOfView": "60", "nearClipPlane": 0.3, "farClipPlane": 1000})",
         "scene.json: field \"cameras[0].fieldOfView\" must be a number"},
        {R"({"fieldOfView": 180, "nearClipPlane": 0.3, "farClipPlane": 1000})",
         "scene.json: field \"cameras[0].fieldOfView\" must lie between 0 and 180"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0, "farClipPlane": 1000})",
         "scene.json: field \"cameras[0].nearClipPlane\" must be above 0"},
        {R"({"fieldOfView": 60, "nearClipPlane": 5, "farClipPlane": 1})",
         "scene.json: field \"cameras[0].farClipPlane\" must be beyond nearClipPlane"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "rect": [0, 0, 1]})",
         "scene.json: field \"cameras[0].rect\" must hold 4 numbers"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "clearFlags": "Color"})",
         "scene.json: field \"cameras[0].clearFlags\" must be one of"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "cullingMask": 1.5})",
         "scene.json: field \"cameras[0].cullingMask\" must be an integer"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "renderPostProcessing": "yes"})",
         "scene.json: field \"cameras[0].renderPostProcessing\" must be a boolean"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "brain": {"blendTime": 1}})",
         "scene.json: field \"cameras[0].brain.blend\" is missing"},
        {R"({"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "brain": {"blend": "Cut", "blendTime": -1}})",
         "scene.json: field \"cameras[0].brain.blendTime\" must not be negative"},
        {R"("camera")", "scene.json: field \"cameras[0]\" must be an object"},
    };
    Engine eng;
    // All rows share this entity, so a component left behind by any of them shows up in the checks
    // after the loop.
    Entity* go = Entity::Create("camera");
    for (const auto& c : cases) {
        try {
            AddCameraFromJson(*go, json::parse(c.definition), "scene.json", "cameras[0]");
            // Reached only when the loader did not throw. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << c.definition << ": accepted";
        } catch (const CameraDataError& e) {
            // rfind with position 0 can match only at the very start, so this tests for a prefix,
            // and 0U means that the message begins with the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0U) << e.what();
        }
    }
    EXPECT_EQ(go->GetComponent<Camera>(), nullptr) << "a rejected definition adds nothing";
    // The rows with a bad "brain" have valid camera fields, so this also shows that the whole
    // definition is checked before the camera is added.
    EXPECT_EQ(go->GetComponent<CameraBrain>(), nullptr);
}

TEST(CameraLoader, RejectsBadVirtualCameraDefinitionsNamingFileAndField) {
    // Two rows guard narrowing. 4294967297 is 2^32 + 1 and would turn into a plausible priority of
    // 1 if cut to 32 bits; 1e39 fits a double but exceeds the largest float, about 3.4e38. Errors
    // name the innermost place: a bad third element of followOffset is reported as
    // followOffset[2], counted from 0.
    const std::vector<BadDefinition> cases = {
        {R"({"lens": {"fieldOfView": 40}})", "scene.json: field \"shots[2].priority\" is missing"},
        {R"({"priority": 1.5, "lens": {"fieldOfView": 40}})", "scene.json: field \"shots[2].priority\" must be an integer"},
        {R"({"priority": 4294967297, "lens": {"fieldOfView": 40}})",
         "scene.json: field \"shots[2].priority\" must lie between -2147483648 and 2147483647"},
        {R"({"priority": 10, "lens": {"fieldOfView": 1e39}})",
         "scene.json: field \"shots[2].lens.fieldOfView\" is out of range"},
        {R"({"priority": 10})", "scene.json: field \"shots[2].lens\" is missing"},
        {R"({"priority": 10, "lens": {}})", "scene.json: field \"shots[2].lens.fieldOfView\" is missing"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40, "dutch": "5"}})",
         "scene.json: field \"shots[2].lens.dutch\" must be a number"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40}, "follow": 3})",
         "scene.json: field \"shots[2].follow\" must be a string"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40}, "lookAt": "Nobody"})",
         "scene.json: field \"shots[2].lookAt\" names no object of the scene (\"Nobody\")"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40}, "noise": {"amplitudeGain": 1}})",
         "scene.json: field \"shots[2].noise.frequencyGain\" is missing"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40},
             "noise": {"amplitudeGain": 1, "frequencyGain": 1, "rotationAmplitude": [1, 1]}})",
         "scene.json: field \"shots[2].noise.rotationAmplitude\" must"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40}, "postProcessing": {"bloom": true}})",
         "scene.json: field \"shots[2].postProcessing.bloom\" must be a number"},
        {R"({"priority": 10, "lens": {"fieldOfView": 40}, "followOffset": [0, 1, "2"]})",
         "scene.json: field \"shots[2].followOffset[2]\" must be a number"},
    };
    Engine eng;
    Entity* go = Entity::Create("vcam");
    for (const auto& c : cases) {
        try {
            // The fourth argument is put in front of each field name, which turns "priority" into
            // "shots[2].priority" in the message.
            AddVirtualCameraFromJson(*go, json::parse(c.definition), "scene.json", "shots[2]");
            ADD_FAILURE() << c.definition << ": accepted";
        } catch (const CameraDataError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0U) << e.what();
        }
    }
    // Counting every component also catches stray noise or post-processing, which a check for the
    // shot alone would miss. Several rows fail only in those later sections, after a valid
    // priority and lens.
    EXPECT_TRUE(go->GetComponents<Component>().size() == 1U) << "only the transform: nothing was added";
}

}  // namespace
}  // namespace engine
