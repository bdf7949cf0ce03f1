// The free look eases its cameras back to their authored rotation; secondary cameras travel with an
// easing that speeds up and then snap; the light-leak overlay follows at the clamped rate.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/render_adapters.hpp"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(RotationalLerp, TakesTheShorterWayAndLeavesTheEndsUntouched) {
    const struct {
        Vector3 a, b;
        float t;
        Vector3 want;
    } cases[] = {
        {{350, 0, 0}, {10, 0, 0}, 0.5f, {0, 0, 0}},          // through 360, not 180
        {{10, 0, 0}, {350, 0, 0}, 0.25f, {5, 0, 0}},
        {{350, 0, 0}, {10, 0, 0}, 0.25f, {-5, 0, 0}},        // the greater angle loses the turn
        {{-30, 0, 0}, {30, 0, 0}, 0.5f, {0, 0, 0}},          // a negative angle is taken +360 first
        {{-30, 400, 0}, {30, 0, 0}, 0.0f, {-30, 400, 0}},    // t 0: the start as given
        {{-30, 0, 0}, {30, 400, 0}, 1.0f, {30, 400, 0}},     // t 1: the end as given
        {{0, 100, 0}, {0, 200, 0}, 2.0f, {0, 200, 0}},       // t clamped
    };
    for (const auto& c : cases) {
        const Vector3 got = MouseLook::RotationalLerp(c.a, c.b, c.t);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.a.x << " -> " << c.b.x << " at " << c.t;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.a.y << " -> " << c.b.y << " at " << c.t;
    }
    EXPECT_EQ(MouseLook::ClampAngle(-370.0f, -60.0f, 60.0f), -10.0f);
    EXPECT_EQ(MouseLook::ClampAngle(500.0f, -60.0f, 60.0f), 60.0f);
}

struct LookScene : ::testing::Test {
    engine::Engine eng;
    engine::Transform* cam = nullptr;
    MouseLook* look = nullptr;
    const Quaternion authored = Quaternion::Euler(10.0f, 40.0f, 15.0f);
    LookScene() {
        cam = engine::Entity::Create("Shot")->transform();
        cam->SetLocalRotation(authored);
        look = engine::Entity::Create("Look")->AddComponent<MouseLook>();
        look->camList.push_back({engine::Ref<engine::Transform>(cam), Quaternion::identity});
    }
};

TEST_F(LookScene, TheCamerasEaseBackToTheirAuthoredRotationAndKeepTheirRoll) {
    eng.Step(0.02f);  // start-up records the authored rotation
    ASSERT_TRUE(look->camList[0].originalRotation == authored);
    look->lastLocalRotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);  // an offset left from before
    float before = 1e9f;
    for (int i = 0; i < 400; ++i) {
        eng.Step(0.05f);
        const float off = Quaternion::Angle(cam->localRotation(), authored);
        EXPECT_LE(off, before + 1e-3f) << "frame " << i;  // never away from the rest
        before = off;
        EXPECT_NEAR(cam->localEulerAngles().z, 15.0f, 1e-2f);
    }
    EXPECT_LT(before, 0.5f);
}

TEST_F(LookScene, AnEmptyEntryIsReportedAndSkipped) {
    engine::LogCapture log;
    look->camList.push_back({});
    eng.Step(0.02f);
    eng.Step(0.02f);
    EXPECT_TRUE(log.Contains("An empty infoCam here ! this Look"));
}

TEST(LightLeaksOffset, ARateAboveOneMovesTheWholeWayAtOnce) {
    engine::Engine eng;
    auto* leaks = engine::Entity::Create("Leaks")->AddComponent<LightLeaksOffset>();
    leaks->mat = std::make_shared<engine::Material>();
    leaks->offsetIntensity = {2.0f, 4.0f};
    leaks->Reposition(0.5f, 0.5f, 0.02f);
    EXPECT_EQ(leaks->mat->GetVector("_Position").x, 1.0f);
    EXPECT_EQ(leaks->mat->GetVector("_Position").y, 2.0f);
    leaks->Reposition(0.0f, 0.0f, 0.002f);  // a fifth of the way
    EXPECT_NEAR(leaks->mat->GetVector("_Position").x, 0.8f, 1e-5f);
    EXPECT_EQ(LightLeaksOffset::instance.get(), leaks);
}

TEST(SecondaryCameras, TravelFasterEachFrameThenSnapAndFollowTheirDefaultsActiveState) {
    engine::Engine eng;
    auto* cam = engine::Entity::Create("Sec");
    auto* home = engine::Entity::Create("Home");
    auto* target = engine::Entity::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    auto* mgr = engine::Entity::Create("Mgr")->AddComponent<SecondaryCameraManager>();
    mgr->secondaryCamera = {engine::Ref<engine::Entity>(cam)};
    mgr->toFollowDefault = {engine::Ref<engine::Entity>(home)};
    eng.Step(0.1f);
    EXPECT_EQ(cam->transform()->position().x, 0.0f);
    mgr->GoOn(*target->transform());
    eng.Step(0.1f);  // 2 x 0.1 of the way at lerpSpeed 1
    EXPECT_NEAR(cam->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(mgr->lerpSpeed, 1.1f, 1e-5f);
    eng.Step(0.1f);  // 2 x 0.1 x 1.1 of what remains
    EXPECT_NEAR(cam->transform()->position().x, 2.0f + 8.0f * 0.22f, 1e-4f);
    for (int i = 0; i < 60 && !mgr->reachedOut[0]; ++i) eng.Step(0.1f);
    ASSERT_TRUE(mgr->reachedOut[0]);
    eng.Step(0.1f);
    EXPECT_EQ(cam->transform()->position().x, 10.0f);  // snapped
    home->SetActive(false);
    eng.Step(0.1f);
    EXPECT_FALSE(cam->activeSelf());
}

}  // namespace
