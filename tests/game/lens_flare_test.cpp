// The lens flare: its quads along the line through the screen centre, its fade in and out (behind
// a collider too) and a bad atlas cell, on a real camera projection and real ray casts.

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/staging/lens_flare.hpp"

namespace {

using engine::Vector3;

// The engine is a member, so it is built before the constructor body creates entities. The raw
// pointers refer to objects made through Entity::Create and AddComponent; the fixture never
// deletes them.
struct FlareScene : ::testing::Test {
    engine::Engine eng;
    engine::Camera* camera = nullptr;
    ScreenLensFlare* flare = nullptr;
    ScreenFlareLauncher* launcher = nullptr;
    engine::Entity* light = nullptr;

    FlareScene() {
        engine::Screen::SetResolution(800, 600);
        auto* cam = engine::Entity::Create("Main");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        flare = cam->AddComponent<ScreenLensFlare>();
        // With a fade time of one second, the tests' steps of 0.25 s move fadeoutScale by 0.25
        // each, so four steps cover the whole fade.
        flare->fadeoutTime = 1.0f;
        auto asset = std::make_shared<ScreenFlareAsset>();
        asset->flareSprite = std::make_shared<engine::Texture2D>(64, 64);
        asset->fadeWithScale = true;
        // Offset 1 puts a quad on the light, 0 on the screen centre and -1 at the light's mirror
        // image across the centre.
        for (float offset : {1.0f, 0.5f, 0.0f, -1.0f}) {
            SpriteData s;
            s.offset = offset;
            // A block half as wide and half as high as the texture gives a 2 x 2 atlas, so the
            // valid cell indices are 0 to 3.
            s.block = {0.0f, 0.0f, 0.5f, 0.5f};
            s.index = 1;
            asset->spriteBlocks.push_back(s);
        }
        light = engine::Entity::Create("Lamp");
        light->AddComponent<engine::Light>();
        launcher = light->AddComponent<ScreenFlareLauncher>();
        launcher->asset = asset;
        // The asset is assigned after AddComponent, so switching the light off and on also enables
        // the launcher again with its asset in place.
        light->SetActive(false);
        light->SetActive(true);  // enabled once the camera and its flare exist
    }
    // Works backwards from the wanted pixel to a world position, so a test can state the light's
    // place in screen coordinates. The depth of 10 keeps it in front of the camera.
    void PlaceLightAtScreen(float x, float y) { light->transform()->SetPosition(camera->ScreenToWorldPoint({x, y, 10.0f})); }
    const FlareState& State() const { return flare->flareDatas.at(0); }
};

TEST_F(FlareScene, QuadsSitOnTheLineFromTheLightThroughTheScreenCentre) {
    ASSERT_EQ(flare->lightSource.size(), 1u);
    PlaceLightAtScreen(600.0f, 400.0f);
    eng.Step(0.25f);
    // Each centre is the screen centre plus the offset times the vector from there to the light.
    // With the light at (600, 400) that vector is (200, 100), so offset 0.5 gives (500, 350) and
    // offset -1 gives (200, 200).
    const float want[][2] = {{600, 400}, {500, 350}, {400, 300}, {200, 200}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(State().flareWorldPosCenter[k].x, want[k][0], 0.05f) << k;
        EXPECT_NEAR(State().flareWorldPosCenter[k].y, want[k][1], 0.05f) << k;
    }
    EXPECT_EQ(State().fadeState, 1);
    EXPECT_FLOAT_EQ(State().fadeoutScale, 0.25f);
    const engine::Mesh* mesh = flare->MeshOf(0);
    ASSERT_NE(mesh, nullptr);
    // Four sprites with four vertices each make 16 vertices, and two triangles per quad make 24
    // indices.
    EXPECT_EQ(mesh->vertexCount(), 16);
    const std::vector<int> tris = mesh->triangles();
    ASSERT_EQ(tris.size(), 24u);
    // Indices 6 to 11 belong to the second quad, whose vertices start at 4. Checking this quad and
    // not the first shows that the vertex base is added.
    EXPECT_EQ(std::vector<int>(tris.begin() + 6, tris.begin() + 12), (std::vector<int>{4, 7, 5, 4, 6, 7}));
    // Straight ahead every quad sits at the centre.
    PlaceLightAtScreen(400.0f, 300.0f);
    eng.Step(0.25f);
    for (const auto& c : State().flareWorldPosCenter) {
        EXPECT_NEAR(c.x, 400.0f, 0.05f);
        EXPECT_NEAR(c.y, 300.0f, 0.05f);
    }
}

TEST_F(FlareScene, AColliderBetweenCameraAndLightFadesTheFlareOutThenHidesIt) {
    PlaceLightAtScreen(500.0f, 300.0f);
    for (int i = 0; i < 4; ++i) eng.Step(0.25f);
    ASSERT_FLOAT_EQ(State().fadeoutScale, 1.0f);
    // Halving the light's position gives the midpoint only because the camera stays at the origin.
    const Vector3 between = light->transform()->position() * 0.5f;
    auto* wall = engine::Entity::Create("Wall");
    wall->transform()->SetPosition(between);
    wall->AddComponent<engine::BoxCollider>()->size = {3, 3, 0.2f};
    // State 2 still holds on the step that brings the scale to 0; state 3 comes one step later.
    const float fades[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (float f : fades) {
        eng.Step(0.25f);
        EXPECT_EQ(State().fadeState, 2);
        EXPECT_FLOAT_EQ(State().fadeoutScale, f);
    }
    eng.Step(0.25f);
    EXPECT_EQ(State().fadeState, 3);
    wall->SetActive(false);  // in sight again: it fades in from 0
    eng.Step(0.25f);
    EXPECT_EQ(State().fadeState, 1);
    EXPECT_FLOAT_EQ(State().fadeoutScale, 0.25f);
}

TEST_F(FlareScene, ALightBehindTheCameraFadesOut) {
    PlaceLightAtScreen(400.0f, 300.0f);
    eng.Step(0.25f);
    // A negative z is behind the camera. One step had raised the scale to 0.25, so a single step
    // of fading brings it to 0.
    light->transform()->SetPosition({0, 0, -10});
    eng.Step(0.25f);
    EXPECT_EQ(State().fadeState, 2);
    EXPECT_FLOAT_EQ(State().fadeoutScale, 0.0f);
}

TEST_F(FlareScene, AnAtlasCellOutOfRangeIsReportedOnceAndTheLastPictureKept) {
    engine::LogCapture log;
    PlaceLightAtScreen(600.0f, 400.0f);
    eng.Step(0.25f);
    // This is a copy, so the later comparison is not between the mesh and itself.
    const std::vector<Vector3> before = flare->MeshOf(0)->vertices();
    launcher->asset->spriteBlocks[2].index = 4;  // a 2 x 2 atlas has 4 cells
    // The light moves so that a rebuilt mesh would differ from the saved vertices; from the old
    // place, equality would prove nothing.
    PlaceLightAtScreen(500.0f, 300.0f);
    eng.Step(0.25f);
    // A second step with the same bad cell shows that the error is not logged again.
    eng.Step(0.25f);
    EXPECT_EQ(flare->MeshOf(0)->vertices(), before);
    const auto errors = log.texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Flare of Lamp: atlas cell 4 is outside its 4 cells");
}

TEST_F(FlareScene, EnablingASecondLauncherMakesItTheOnlySource) {
    PlaceLightAtScreen(400.0f, 300.0f);
    eng.Step(0.25f);
    auto* other = engine::Entity::Create("Lamp2");
    other->AddComponent<engine::Light>();
    auto* second = other->AddComponent<ScreenFlareLauncher>();
    second->asset = launcher->asset;
    other->SetActive(false);
    other->SetActive(true);
    ASSERT_EQ(flare->lightSource.size(), 1u);
    EXPECT_EQ(flare->lightSource[0].get(), second);
    // The first light had already faded in to 0.25, so a scale of 0 shows that the new source
    // starts its own fade.
    EXPECT_EQ(State().fadeoutScale, 0.0f);
}

}  // namespace
