// The mirror's reflection path (run by scene editing, never in the running game): the texture sized
// from the viewing camera, the reflection across the mirror's plane, one flipped render and the
// texture handed to the reflective materials; and the quality handler, which switches the mirror's
// object off even while the component itself is disabled.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/projection.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/mirror.hpp"

namespace {

using engine::Vector3;
using engine::Vector4;
using Override = Mirror::MirrorCameraOverride;

// ReflectionDescriptor is called directly, so no mirror object is needed. In the first row 1920 by
// 1080 is halved by the mirror's scale and again by the pipeline's, giving 480 by 270; the tiny
// viewport would come to about 2 by 1 pixels and is raised to 4 by 4.
TEST(MirrorTexture, IsTheMirrorsShareOfTheViewersPixelsAtLeastFourSquareInTheRangeBothAllow) {
    engine::Engine eng;
    engine::Screen::SetResolution(1920, 1080);
    auto* viewer = engine::Entity::Create("Viewer")->AddComponent<engine::Camera>();
    engine::RenderPipelineAsset pipeline;
    pipeline.renderScale = 0.5f;
    // The two formats are asked of the system, not written as literals, so the rows compare with
    // whatever this platform uses for each kind.
    const auto ldr = engine::SystemInfo::GetGraphicsFormat(engine::DefaultFormat::LDR);
    const auto hdr = engine::SystemInfo::GetGraphicsFormat(engine::DefaultFormat::HDR);
    const struct {
        const char* what;
        engine::Rect rect;
        float scale;
        bool withPipeline;
        bool cameraHDR;
        Override mirrorHDR;
        int width, height;
        engine::GraphicsFormat format;
    } cases[] = {
        {"half of half", {0, 0, 1, 1}, 0.5f, true, true, Override::UseSourceCameraSettings, 480, 270, hdr},
        {"no pipeline", {0, 0, 1, 1}, 0.5f, false, true, Override::UseSourceCameraSettings, 960, 540, hdr},
        {"tiny viewport", {0, 0, 0.001f, 0.001f}, 1.0f, true, true, Override::UseSourceCameraSettings, 4, 4, hdr},
        {"truncated", {0, 0, 1, 1}, 0.3f, false, true, Override::UseSourceCameraSettings, 576, 324, hdr},
        {"mirror HDR off", {0, 0, 1, 1}, 1.0f, false, true, Override::Off, 1920, 1080, ldr},
        {"camera without HDR", {0, 0, 1, 1}, 1.0f, false, false, Override::UseSourceCameraSettings, 1920, 1080, ldr},
    };
    // One viewer serves all rows, so each row sets both its viewport and its HDR switch; a value
    // left over from the row before would change the result.
    for (const auto& c : cases) {
        viewer->rect = c.rect;
        viewer->allowHDR = c.cameraHDR;
        // A null pipeline counts as a render scale of 1: half of 1920 is then 960, where the row
        // with the pipeline gets 480.
        const auto desc = Mirror::ReflectionDescriptor(*viewer, c.scale, c.mirrorHDR, c.withPipeline ? &pipeline : nullptr);
        EXPECT_EQ(desc.width, c.width) << c.what;
        EXPECT_EQ(desc.height, c.height) << c.what;
        // The HDR format needs both sides to agree. Either the mirror's Off or a camera without
        // HDR is enough to bring the LDR format.
        EXPECT_EQ(desc.graphicsFormat, c.format) << c.what;
        EXPECT_EQ(desc.depthBufferBits, 16) << c.what;
        EXPECT_TRUE(desc.autoGenerateMips) << c.what;
    }
}

TEST(MirrorPlane, KeepsPointsOnThePlaneAndReflectingTwiceChangesNothing) {
    // The normal must have length 1, because the reflection moves a point by twice its signed
    // distance along the normal, and that distance is right for a unit normal alone.
    const Vector3 n = Vector3{1.0f, 2.0f, -0.5f}.normalized();
    // A point p lies on the plane when n·p + w is 0; with w at -0.75 the plane passes 0.75 along
    // the normal from the origin.
    const Vector4 plane{n, -0.75f};
    const engine::Matrix4x4 r = engine::camera_math::PlaneReflection(plane);
    // The cross product is at right angles to n, so adding three times it slides the point along
    // the plane: n·p stays 0.75.
    const Vector3 onPlane = n * 0.75f + Vector3::Cross(n, Vector3::up) * 3.0f;
    EXPECT_LT((r.MultiplyPoint3x4(onPlane) - onPlane).magnitude(), 1e-5f);
    const Vector3 off = onPlane + n * 2.0f;
    EXPECT_LT((r.MultiplyPoint3x4(off) - (onPlane - n * 2.0f)).magnitude(), 1e-5f);
    // A reflection is its own inverse, so the product has to be the identity, within rounding in
    // each of the sixteen elements.
    const engine::Matrix4x4 twice = r * r;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(twice.m[i], engine::Matrix4x4::identity.m[i], 1e-5f) << i;
}

// The engine is the first member, so it is built before the constructor body creates entities and
// goes away after the destructor body has run.
struct MirrorScene : ::testing::Test {
    engine::Engine eng;
    engine::Camera* viewer = nullptr;
    engine::Entity* mirrorObject = nullptr;
    Mirror* mirror = nullptr;
    engine::MeshRenderer* glass = nullptr;

    MirrorScene() {
        engine::Screen::SetResolution(800, 600);
        viewer = engine::Entity::Create("Viewer")->AddComponent<engine::Camera>();
        viewer->transform()->SetPosition({0.0f, 1.0f, -5.0f});
        glass = engine::Entity::Create("Glass")->AddComponent<engine::MeshRenderer>();
        mirrorObject = engine::Entity::Create("Mirror");
        // Viewer and mirror stand at the same height, 7 units apart along z, which leaves z as the
        // one axis the reflection changes.
        mirrorObject->transform()->SetPosition({0.0f, 1.0f, 2.0f});
        mirrorObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the viewer
        mirrorObject->AddComponent<engine::Camera>();
        mirror = mirrorObject->AddComponent<Mirror>();
        // The glass is an object of its own and is listed by hand, so the tests can read from it
        // what the mirror writes to its renderers.
        mirror->m_Renderers.emplace_back(glass);
    }
    // Shader globals are reached through static calls and not through this engine. Clearing them
    // keeps one test's _ReflectionMap from showing up in the test that expects none.
    ~MirrorScene() override { engine::Shader::ResetGlobals(); }
};

TEST_F(MirrorScene, RendersTheReflectionOnceFlippedAndHandsItToTheMaterials) {
    mirror->m_LayerMask = 0x5;
    // The handler is called by hand, without stepping the engine, so each call accounts for
    // exactly one render in the counts below.
    mirror->OnBeginCameraRendering(*viewer);
    engine::Camera* reflection = mirror->reflectionCamera();
    ASSERT_NE(mirror->m_RenderTexture, nullptr);
    EXPECT_EQ(mirror->m_RenderTexture->width, 800);
    EXPECT_EQ(mirror->m_RenderTexture->height, 600);
    EXPECT_TRUE(mirror->m_RenderTexture->IsCreated());
    EXPECT_EQ(reflection->targetTexture, mirror->m_RenderTexture);
    EXPECT_EQ(reflection->renderCount(), 1);
    EXPECT_FALSE(reflection->enabled()) << "rendered by the mirror alone";
    EXPECT_EQ(reflection->cullingMask, 0x5);
    EXPECT_FALSE(engine::GL::invertCulling) << "flipped for that render only";
    // The culling flag is already back by now, so the flip is looked up in the record of renders,
    // which kept the flag's value for the reflection camera. It is needed because a reflection
    // turns the triangles' winding round.
    bool flipped = false;
    for (const auto& record : engine::Graphics::renders())
        if (record.camera == reflection) flipped = record.invertCulling;
    EXPECT_TRUE(flipped);

    // The reflected view sees a point in front of the mirror where the viewer sees its mirror image.
    const Vector3 p{0.5f, 1.2f, 1.0f};
    // The plane lies at 2 - offset, so a point at z = 1 lands at 2 * (2 - offset) - 1, which is 3
    // - 2 * offset; x and y stay as they are.
    const Vector3 image{0.5f, 1.2f, 3.0f - 2.0f * mirror->m_Offset};  // reflected across z = 2 - offset
    const Vector3 a = reflection->worldToCameraMatrix().MultiplyPoint3x4(p);
    const Vector3 b = viewer->worldToCameraMatrix().MultiplyPoint3x4(image);
    EXPECT_LT((a - b).magnitude(), 1e-4f);

    EXPECT_EQ(engine::Shader::GetGlobalTexture("_ReflectionMap"), mirror->m_RenderTexture);
    engine::MaterialPropertyBlock block;
    glass->GetPropertyBlock(block);
    // Asked for first, so that a 0 the mirror wrote can be told from a value that was never set.
    EXPECT_TRUE(block.HasFloat("_LocalMirror"));
    EXPECT_EQ(block.GetFloat("_LocalMirror"), 0.0f);

    // Same size again: the texture is kept; a new size makes a new one.
    const auto first = mirror->m_RenderTexture;
    mirror->OnBeginCameraRendering(*viewer);
    EXPECT_EQ(mirror->m_RenderTexture, first);
    EXPECT_EQ(reflection->renderCount(), 2);
    viewer->rect = {0.0f, 0.0f, 0.5f, 0.5f};
    mirror->OnBeginCameraRendering(*viewer);
    // The handle kept in first lets the old texture be examined after the swap: it must have been
    // released, not merely replaced. Half of the 800 pixel width gives the new 400.
    EXPECT_NE(mirror->m_RenderTexture, first);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(mirror->m_RenderTexture->width, 400);
}

TEST_F(MirrorScene, ALocalMirrorGivesItsRenderersTheTextureAndReflectionAndPreviewCamerasAreSkipped) {
    mirror->m_Scope = Mirror::OutputScope::Local;
    // MSAA alone is overridden; HDR keeps following the viewer, which shows that the two settings
    // do not affect each other.
    mirror->m_AllowMSAA = Override::Off;
    mirror->OnBeginCameraRendering(*viewer);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("_BLEND_MIRRORS"));
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_ReflectionMap"), nullptr);
    engine::MaterialPropertyBlock block;
    glass->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_LocalMirror"), 1.0f);
    EXPECT_EQ(block.GetTexture("_LocalReflectionMap"), mirror->m_RenderTexture);
    EXPECT_FALSE(mirror->reflectionCamera()->allowMSAA);
    EXPECT_TRUE(mirror->reflectionCamera()->allowHDR);

    // The count is taken after the ordinary render, so any rise in the loop would come from a
    // camera type that should be skipped.
    const int renders = mirror->reflectionCamera()->renderCount();
    for (auto type : {engine::CameraType::Preview, engine::CameraType::Reflection}) {
        viewer->cameraType = type;
        mirror->OnBeginCameraRendering(*viewer);
    }
    EXPECT_EQ(mirror->reflectionCamera()->renderCount(), renders);
}

TEST_F(MirrorScene, InTheRunningGameItLeavesAtOnceWithNoTextureAndStopsListeningToRenders) {
    // Here the engine runs a real frame with the viewer in the scene, and the handler is not
    // called by hand.
    eng.Step(0.02f);
    EXPECT_FALSE(mirrorObject->activeSelf());
    EXPECT_EQ(mirror->m_RenderTexture, nullptr);
    EXPECT_EQ(mirror->reflectionCamera()->renderCount(), 0) << "no frame rendered the reflection";
}

TEST(Mirror, AQualityChangeSwitchesTheObjectOffEvenWithTheComponentDisabledUntilTheMirrorGoes) {
    engine::Engine eng;
    // The manager comes before the mirror, since the mirror subscribes to its quality event on
    // being created.
    auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
    ASSERT_NE(hub->optionData, nullptr);
    auto& quality = hub->optionData->GraphicQualityChanged;
    // Other listeners may already be there, so the checks compare with this count and not with
    // zero.
    const std::size_t before = quality.Count();
    auto* mirrorObject = engine::Entity::Create("Mirror");
    mirrorObject->AddComponent<engine::Camera>();
    auto* mirror = mirrorObject->AddComponent<Mirror>();
    EXPECT_EQ(quality.Count(), before + 1) << "listens from its creation";
    mirror->SetEnabled(false);
    mirrorObject->SetActive(true);  // with the component off, nothing else turns the object off
    ASSERT_TRUE(mirrorObject->activeSelf());
    quality.Invoke(OptionData::GraphicLevel::Low);
    EXPECT_FALSE(mirrorObject->activeSelf());
    // Destroyed at once, so the next line can already see that the subscription is gone; a handler
    // left behind would be called on a destroyed mirror by the last Invoke.
    engine::Object::DestroyImmediate(mirrorObject);
    EXPECT_EQ(quality.Count(), before);
    quality.Invoke(OptionData::GraphicLevel::Ultra);  // nothing left to call
}

}  // namespace
