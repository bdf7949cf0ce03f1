/*
 * Drives cameras through a live engine and checks screen mapping, matrix overrides, the per-frame
 * render records and renderer visibility. The fixture starts with a 1920 x 1080 screen and a
 * camera tagged "MainCamera"; a test changes camera fields, then either queries the camera
 * directly or calls eng.Step and reads Graphics::renders(). Draw requests, camera events and
 * visibility changes take effect during a Step, so their expectations follow it. The
 * begin-rendering event is reached through a static call and shared between tests, so handlers
 * must not outlive the test that added them.
 */
#include "engine/camera/camera.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

// Member order matters: eng is constructed before main's initialiser creates an entity, and is
// destroyed last.
struct CameraScene : ::testing::Test {
    Engine eng;
    Camera* main = MakeCamera("Main", 0.0F, "MainCamera");

    CameraScene() { Screen::SetResolution(1920, 1080); }
    // Handlers added by the tests capture locals by reference; left registered, they would be
    // called in a later test with those locals gone.
    ~CameraScene() override { RenderPipelineManager::beginCameraRendering().Clear(); }

    static Camera* MakeCamera(const char* name, float depth, const char* tag = "Untagged") {
        Entity* go = Entity::Create(name);
        go->SetTag(tag);
        auto* camera = go->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
};

TEST_F(CameraScene, ScreenPointsFollowTheTransformAndTheViewport) {
    // The camera is level with the point and 10 units behind it, so the point lands at the screen
    // centre with z equal to the distance, 10.
    main->transform()->SetPositionAndRotation({0, 1, -10}, Quaternion::identity);
    EXPECT_EQ(main->WorldToScreenPoint({0, 1, 0}), Vector3(960, 540, 10));

    // The right half of the screen: the centre moves, the aspect narrows.
    main->rect = Rect(0.5F, 0, 0.5F, 1);
    // The rect is in fractions of the target: 0.5 * 1920 = 960 for both the left edge and the
    // width. The centre is then 960 + 480 = 1440.
    EXPECT_EQ(main->pixelRect(), Rect(960, 0, 960, 1080));
    EXPECT_FLOAT_EQ(main->aspect(), 960.0F / 1080.0F);
    EXPECT_EQ(main->WorldToScreenPoint({0, 1, 0}), Vector3(1440, 540, 10));

    // A target texture replaces the screen.
    main->rect = Rect(0, 0, 1, 1);
    main->targetTexture = std::make_shared<RenderTexture>(800, 400, 16);
    EXPECT_EQ(main->pixelWidth(), 800);
    EXPECT_EQ(main->pixelHeight(), 400);
    EXPECT_EQ(main->WorldToScreenPoint({0, 1, 0}), Vector3(400, 200, 10));

    // A viewport reaching past the target is clipped to it.
    main->rect = Rect(0.75F, -0.5F, 1, 1);
    // In x, 0.75 * 800 = 600 leaves 200 pixels before the edge. In y, the rect spans -200 to 200
    // and the part below 0 is cut, leaving a height of 200.
    EXPECT_EQ(main->pixelRect(), Rect(600, 0, 200, 200));
}

TEST_F(CameraScene, RaysStartOnTheNearPlaneThroughTheScreenPoint) {
    // A yaw of 90 degrees turns the view from +z to +x, so a near plane 0.5 away puts the centre
    // ray's origin at x = 2 + 0.5.
    main->transform()->SetPositionAndRotation({2, 0, 0}, Quaternion::Euler(0, 90, 0));
    main->nearClipPlane = 0.5F;
    const Ray centre = main->ScreenPointToRay({960, 540, 0});
    EXPECT_EQ(centre.origin, Vector3(2.5F, 0, 0));
    EXPECT_EQ(centre.direction, Vector3(1, 0, 0));

    // The top edge of a 60 degree view rises 30 degrees.
    const Ray top = main->ScreenPointToRay({960, 1080, 0});
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3(1, 0, 0)), 30.0F, 1e-3F);
    EXPECT_GT(top.direction.y, 0.0F);

    main->orthographic = true;
    const Ray flat = main->ScreenPointToRay({1920, 540, 0});
    EXPECT_EQ(flat.direction, Vector3(1, 0, 0)) << "orthographic rays are parallel";
    // The expected value takes a half height of 5: the right edge is 5 * 16 / 9 = 8.89 units from
    // the axis.
    EXPECT_NEAR(flat.origin.z, -5.0F * 16.0F / 9.0F, 1e-3F) << "its right is world -z";
}

TEST_F(CameraScene, SetMatricesOverrideTheTransformAndLensUntilReset) {
    const Matrix4x4 oblique = main->CalculateObliqueMatrix({0, 0, -1, -5});
    main->SetProjectionMatrix(oblique);
    EXPECT_EQ(main->projectionMatrix(), oblique);
    // While a matrix is set, lens changes must not reach it. After the reset the matrix comes from
    // the lens again, now at 30 degrees.
    main->fieldOfView = 30.0F;
    EXPECT_EQ(main->projectionMatrix(), oblique);
    main->ResetProjectionMatrix();
    EXPECT_NE(main->projectionMatrix(), oblique);

    const Matrix4x4 view = Matrix4x4::Translate({0, 0, -3});
    main->SetWorldToCameraMatrix(view);
    main->transform()->SetPosition({100, 0, 0});
    EXPECT_EQ(main->worldToCameraMatrix(), view);
    main->ResetWorldToCameraMatrix();
    // With the set view still in force the depth would be -(10 - 3) = -7; a depth of 10 shows the
    // transform is read again.
    EXPECT_EQ(main->WorldToScreenPoint({100, 0, 10}).z, 10.0F);
    main->SetAspect(2.0F);
    EXPECT_FLOAT_EQ(main->aspect(), 2.0F);
    main->ResetAspect();
    EXPECT_FLOAT_EQ(main->aspect(), 1920.0F / 1080.0F);
}

TEST_F(CameraScene, EachFrameRendersEnabledCamerasInDepthOrderAfterTheirEvent) {
    Camera* overlay = MakeCamera("Overlay", 5.0F);
    Camera* background = MakeCamera("Background", -1.0F);
    Camera* off = MakeCamera("Off", 0.0F);
    off->SetEnabled(false);
    EXPECT_EQ(Camera::main(), main);
    // Sorted by depth (-1, 0, 5) and not by creation, with the disabled camera left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{background, main, overlay}));

    std::vector<std::string> events;
    RenderPipelineManager::beginCameraRendering().Add([&](Camera& c) {
        // The number of records at the time of the event shows the order within a frame: the event
        // comes after the previous camera's record and before this camera's own.
        events.push_back(c.entity()->name() + " (" + std::to_string(Graphics::renders().size()) + " before)");
    });
    eng.Step(1.0F / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"Background (0 before)", "Main (1 before)", "Overlay (2 before)"}));
    std::vector<std::string> rendered;
    for (const auto& r : Graphics::renders()) rendered.push_back(r.cameraName);
    EXPECT_EQ(rendered, (std::vector<std::string>{"Background", "Main", "Overlay"}));

    // The next frame's record replaces this one.
    overlay->entity()->SetActive(false);
    eng.Step(1.0F / 60);
    EXPECT_EQ(Graphics::renders().size(), 2U);
    EXPECT_EQ(Graphics::RenderCount(overlay), 0);
}

TEST_F(CameraScene, DrawsGoToTheirCameraForOneFrame) {
    Camera* other = MakeCamera("Other", 1.0F);
    Camera* blind = MakeCamera("Blind to layer 3", 2.0F);
    // Clears bit 3 alone, so this camera still takes the other layers.
    blind->cullingMask = ~(1 << 3);
    auto mesh = std::make_shared<Mesh>();
    auto material = std::make_shared<Material>();
    MaterialPropertyBlock block;
    block.SetFloat("_Fade", 0.5F);

    // Aimed at main alone on layer 0. The next draw names no camera, so it goes to the cameras
    // whose mask takes layer 3.
    Graphics::DrawMesh(mesh, Vector3(0, 0, 1), Quaternion::identity, material, 0, main, 0, &block);
    Graphics::DrawMesh(mesh, Matrix4x4::identity, material, 3);
    block.SetFloat("_Fade", 1.0F);  // the draw kept its own copy
    eng.Step(1.0F / 60);

    // Records come in depth order: main at 0, other at 1, blind at 2.
    ASSERT_EQ(Graphics::renders().size(), 3U);
    const auto& mainDraws = Graphics::renders()[0].draws;
    ASSERT_EQ(mainDraws.size(), 2U);
    EXPECT_EQ(mainDraws[0].camera, main);
    EXPECT_EQ(mainDraws[0].matrix, Matrix4x4::Translate({0, 0, 1}));
    ASSERT_TRUE(mainDraws[0].properties.has_value());
    EXPECT_FLOAT_EQ(mainDraws[0].properties->GetFloat("_Fade"), 0.5F);
    ASSERT_EQ(Graphics::renders()[1].draws.size(), 1U) << "the other camera draws only the shared one";
    EXPECT_EQ(Graphics::renders()[1].draws[0].layer, 3);
    EXPECT_EQ(Graphics::renders()[1].camera, other);
    EXPECT_TRUE(Graphics::renders()[2].draws.empty()) << "its culling mask leaves layer 3 out";
    // Counts the draws submitted, not their use by cameras, which would be 2 + 1 + 0 = 3.
    EXPECT_EQ(Graphics::lastFrameDraws().size(), 2U);

    eng.Step(1.0F / 60);
    EXPECT_TRUE(Graphics::renders()[0].draws.empty()) << "a draw lasts one frame";
}

TEST_F(CameraScene, OnDemandRendersRecordTheirCullingAndRaiseTheEvent) {
    Camera* reflection = MakeCamera("Reflection", 0.0F);
    reflection->cameraType = CameraType::Reflection;
    reflection->SetEnabled(false);
    int reflectionEvents = 0;
    // A mirror-like handler: for the viewing camera, render the reflection once with culling flipped.
    RenderPipelineManager::beginCameraRendering().Add([&](Camera& c) {
        // Rendering the reflection raises this same event from inside the handler; without the
        // early return it would render itself again without end.
        if (c.cameraType == CameraType::Reflection) {
            ++reflectionEvents;
            return;
        }
        // The flag is global and is noted in the render made while it is set. It must be put back
        // before the handler returns, because main's own render follows.
        GL::invertCulling = true;
        reflection->Render();
        GL::invertCulling = false;
    });
    eng.Step(1.0F / 60);
    // The disabled reflection camera gets no render from the frame itself. Its on-demand render
    // comes first because it is made inside main's event, before main is recorded.
    ASSERT_EQ(Graphics::renders().size(), 2U);
    EXPECT_EQ(Graphics::renders()[0].camera, reflection);
    EXPECT_TRUE(Graphics::renders()[0].onDemand);
    EXPECT_TRUE(Graphics::renders()[0].invertCulling);
    EXPECT_EQ(Graphics::renders()[1].camera, main);
    EXPECT_FALSE(Graphics::renders()[1].onDemand);
    EXPECT_FALSE(Graphics::renders()[1].invertCulling);
    EXPECT_EQ(reflectionEvents, 1);
    EXPECT_EQ(reflection->renderCount(), 1);
    eng.Step(1.0F / 60);
    // The camera's own count carries on over frames, while Graphics::renders() starts afresh with
    // each one.
    EXPECT_EQ(reflection->renderCount(), 2);
}

// One box in front of the main camera and whether it should be seen when that camera is the only
// one.
struct CullCase {
    const char* what;
    Vector3 at;        // centre of a 1 x 1 x 1 box
    int layer;
    bool enabled;
    bool visible;
};

// Main camera at the origin looking along +z, 60 degrees high, 16:9, near 0.3, far 1000.
TEST_F(CameraScene, RenderersAreVisibleWhileACameraOfThePassSeesTheirBounds) {
    main->cullingMask = ~(1 << 8);
    auto cube = std::make_shared<Mesh>();
    // Two opposite corners are enough to span the 1 x 1 x 1 bounds.
    cube->SetVertices({{-0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}});
    // The edges are the planes y = 0.577 z and x = 1.026 z: tested against the box corner nearest them.
    const std::vector<CullCase> cases = {
        {"straight ahead", {0, 0, 10}, 0, true, true},
        {"behind", {0, 0, -10}, 0, true, false},
        {"just past the top edge", {0, 6.7F, 10}, 0, true, false},
        {"straddling the top edge", {0, 6.0F, 10}, 0, true, true},
        {"inside the wide side", {10.5F, 0, 10}, 0, true, true},
        {"past the side", {11.4F, 0, 10}, 0, true, false},
        {"beyond the far plane", {0, 0, 1001}, 0, true, false},
        {"on a layer the camera leaves out", {0, 0, 10}, 8, true, false},
        {"renderer disabled", {0, 0, 10}, 0, false, false},
    };
    struct Made {
        MeshRenderer* renderer;
        int shown = 0, hidden = 0;
    };
    // Sized before the loop because the handlers keep references to its elements; growing the
    // vector later could move them.
    std::vector<Made> made(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Entity* go = Entity::Create(cases[i].what);
        go->transform()->SetPosition(cases[i].at);
        go->SetLayer(cases[i].layer);
        go->AddComponent<MeshFilter>()->sharedMesh = cube;
        made[i].renderer = go->AddComponent<MeshRenderer>();
        made[i].renderer->SetEnabled(cases[i].enabled);
        made[i].renderer->becameVisible.Add([&m = made[i]] { ++m.shown; });
        made[i].renderer->becameInvisible.Add([&m = made[i]] { ++m.hidden; });
    }
    eng.Step(0.02F);
    // The second step repeats the same scene, so a change reported twice would show in the counts.
    eng.Step(0.02F);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The edge cases turn on the box face at z = 10.5, where the view reaches y = 6.06 and x =
        // 10.78. The nearest corners are y = 6.2 (out) and 5.5 (in), then x = 10.0 (in) and 10.9
        // (out). The far case starts at z = 1000.5, past 1000.
        EXPECT_EQ(made[i].renderer->isVisible(), cases[i].visible) << cases[i].what;
        // Renderers start visible: only those found unseen report a change, once.
        EXPECT_EQ(made[i].hidden, cases[i].visible ? 0 : 1) << cases[i].what;
        EXPECT_EQ(made[i].shown, 0) << cases[i].what;
    }

    // A second camera that takes the left-out layer shows it; with no camera nothing is seen.
    Camera* second = MakeCamera("Second", 1.0F);
    second->cullingMask = 1 << 8;
    eng.Step(0.02F);
    // Index 7 is the box on layer 8. It was hidden under main alone, so its becameVisible event
    // fires now for the first time.
    EXPECT_TRUE(made[7].renderer->isVisible());
    EXPECT_EQ(made[7].shown, 1);
    main->SetEnabled(false);
    second->SetEnabled(false);
    eng.Step(0.02F);
    // The box straight ahead was seen until now, so losing both cameras gives its first hidden
    // report.
    EXPECT_FALSE(made[0].renderer->isVisible());
    EXPECT_EQ(made[0].hidden, 1);
}

}  // namespace
}  // namespace engine
