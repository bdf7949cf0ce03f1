// Scene files can author the staging components: every type is known by its class name and its
// settings, references and enumerations read from the file.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/render/renderer.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/lens_flare.hpp"
#include "game/staging/mirror.hpp"
#include "game/staging/render_adapters.hpp"
#include "game/staging/scene_components.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace {

class StagingFieldsTest : public engine::testing::SceneFileFixture {
protected:
    // The override hides the base version, so that one is called explicitly, and first. The game's
    // types are then registered before any test looks up a name or loads a scene.
    void SetUp() override {
        SceneFileFixture::SetUp();
        RegisterGameComponentTypes();
    }
};

TEST_F(StagingFieldsTest, EveryStagingComponentIsKnownByItsClassName) {
    // A scene file names its components by these strings, so renaming a class or leaving out its
    // registration would break the files that use it. EXPECT lets the loop go on and report every
    // unknown name in one run, with the name itself in the message.
    for (const char* name :
         {"MouseLook", "CopyCamMovement", "SecondaryCameraManager", "ScreenLensFlare", "ScreenFlareLauncher", "Mirror",
          "ManualMirrorRender", "OptimizedShadow", "CameraBackgroundColor", "DisableCameraPostProcessing",
          "DisableRenderer", "OverrideLight", "DisableCameraRenderShadows", "MaterialSwap",
          "LowQualityFullLightsRenderPipeline", "SwitchRendererOnTarget", "DepthEnabler", "ViewportLimiter",
          "RenderTargetAspectFixer", "CameraCopy", "SetTarget", "ForceWeight", "RimLightController",
          "DissolveWithTransform", "WorldMask", "LightLeaksOffset", "BakeSkinnedMeshRenderer", "EnableRenderer",
          "RotateTrail", "SpinCube", "LightFlicker", "NoiseMovement", "ActivateList", "AutoReplace", "SetSpeed",
          "CreateStepObject", "DrawGizmoMesh", "DrawGizmoPosition", "Camera_Manager", "SegmentCamera"})
        EXPECT_NE(engine::FindComponentType(name), nullptr) << name;
}

TEST_F(StagingFieldsTest, SettingsReferencesAndEnumerationsReadFromTheFile) {
    // Cam refers to Bars, which comes later in the list, so references have to be resolved after
    // the objects exist. Both objects with components are inactive, otherwise running them could
    // change the values before they are read.
    Scene(R"({"objects": [
        {"name": "Cam", "active": false, "components": [
            {"type": "ViewportLimiter", "fields": {"TargetRatio": 2.0, "Bars": "Bars"}},
            {"type": "CameraBackgroundColor", "fields": {"m_backgroundColor": [0.1, 0.2, 0.3]}},
            {"type": "CameraCopy", "fields": {"always": true, "povOnly": true}},
            {"type": "SwitchRendererOnTarget", "fields": {"Targets": ["Bars"], "OptimizedRenderer": 3}},
            {"type": "MouseLook", "fields": {"camList": [{"transformToRotate": "Bars"}], "eulerRotation": true}},
            {"type": "CopyCamMovement", "fields": {"camToMove": [{"targetSec": "Bars", "rotationOffset": [0, 90, 0]}]}},
            {"type": "SecondaryCameraManager", "fields": {"secondaryCamera": ["Bars"], "reachedOutRot": 1.5}},
            {"type": "ScreenLensFlare", "fields": {"fadeoutTime": 0.25}},
            {"type": "LightFlicker", "fields": {"FlickerPerSecond": 6}},
            {"type": "NoiseMovement", "fields": {"rotAmpli": [-10, 10], "rotationOnly": true}},
            {"type": "AutoReplace", "fields": {"toSeek": "#"}},
            {"type": "CreateStepObject", "fields": {"stepObject": "Bars", "offset": [0, 1, 0], "numberOfStep": 4}}]},
        {"name": "Bars"},
        {"name": "Mirror", "active": false, "components": [
            {"type": "Mirror", "fields": {"m_Offset": 0.5, "m_LayerMask": 3, "m_Scope": "Local",
                                          "m_TextureScale": 0.25, "m_AllowHDR": "Off", "m_Renderers": [null]}}]}]})");
    LoadNew();
    // The message is evaluated on failure alone, so front() is not called on an empty list of
    // errors.
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    // Inactive objects, so that nothing runs: found through their components.
    auto* limiter = engine::Entity::FindFirst<ViewportLimiter>(true);
    // The limiter may be null if the scene did not load as expected; the null is passed on to the
    // assertion below instead of being followed here.
    engine::Entity* cam = limiter ? limiter->entity() : nullptr;
    engine::Entity* bars = engine::Entity::Find("Bars");
    ASSERT_NE(cam, nullptr);
    // Asserted now because the mirror is fetched again and dereferenced near the end.
    ASSERT_NE(engine::Entity::FindFirst<Mirror>(true), nullptr);
    EXPECT_EQ(cam->GetComponent<ViewportLimiter>()->TargetRatio, 2.0f);
    // The same name serves fields of different kinds: here "Bars" gives the object, while in the
    // MouseLook entry below it gives that object's transform.
    EXPECT_EQ(cam->GetComponent<ViewportLimiter>()->Bars.get(), bars);
    EXPECT_FLOAT_EQ(cam->GetComponent<CameraBackgroundColor>()->m_backgroundColor.g, 0.2f);
    EXPECT_TRUE(cam->GetComponent<CameraCopy>()->povOnly);
    EXPECT_EQ(cam->GetComponent<SwitchRendererOnTarget>()->OptimizedRenderer, 3);
    // The size is asserted first, so that a list which failed to load ends the test instead of
    // being indexed while empty.
    ASSERT_EQ(cam->GetComponent<MouseLook>()->camList.size(), 1u);
    EXPECT_EQ(cam->GetComponent<MouseLook>()->camList[0].transformToRotate.get(), bars->transform());
    ASSERT_EQ(cam->GetComponent<CopyCamMovement>()->camToMove.size(), 1u);
    // A field of a structure inside a list: the three numbers [0, 90, 0] fill x, y and z in order,
    // so y is 90.
    EXPECT_EQ(cam->GetComponent<CopyCamMovement>()->camToMove[0].rotationOffset.y, 90.0f);
    EXPECT_EQ(cam->GetComponent<SecondaryCameraManager>()->reachedOutRot, 1.5f);
    EXPECT_EQ(cam->GetComponent<ScreenLensFlare>()->fadeoutTime, 0.25f);
    // The file holds a whole number, 6, and the field takes it as a float.
    EXPECT_EQ(cam->GetComponent<LightFlicker>()->FlickerPerSecond, 6.0f);
    EXPECT_EQ(cam->GetComponent<NoiseMovement>()->rotAmpli.x, -10.0f);
    EXPECT_EQ(cam->GetComponent<AutoReplace>()->toSeek, "#");
    EXPECT_EQ(cam->GetComponent<CreateStepObject>()->numberOfStep, 4);
    auto* mirror = engine::Entity::FindFirst<Mirror>(true);
    EXPECT_EQ(mirror->m_Offset, 0.5f);
    // The mask is written as a plain number; 3 sets bits 0 and 1.
    EXPECT_EQ(mirror->m_LayerMask, 3);
    // Enumerations are written by the name of their value, here "Local", and "Off" for the HDR
    // override below, not by number.
    EXPECT_EQ(mirror->m_Scope, Mirror::OutputScope::Local);
    EXPECT_EQ(mirror->m_TextureScale, 0.25f);
    EXPECT_EQ(mirror->m_AllowHDR, Mirror::MirrorCameraOverride::Off);
    // A null in the list keeps its slot as an empty reference, so the length stays 1. Code that
    // walks the renderers has to expect such entries.
    ASSERT_EQ(mirror->m_Renderers.size(), 1u);
    EXPECT_EQ(mirror->m_Renderers[0].get(), nullptr);
}

}  // namespace
