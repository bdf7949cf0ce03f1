/*
 * Steps a camera brain frame by frame and checks which shot is live, whether a blend runs and
 * where the real camera ends up. The tests add shots with Shot(), change priorities, enablement,
 * gains or the override, step the engine, and then read the brain and camera, since a change shows
 * only after a frame. The fixture supplies the engine, one tagged camera and its brain. With
 * frames of a quarter second and a one-second blend, the frame that starts a blend still shows the
 * old picture, and the fourth frame after it reaches the new shot.
 */
#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// A quarter is exact in binary floating point, so four frames add up to exactly 1 and blended
// positions such as 2, 4 and 6 can be compared with EXPECT_EQ.
constexpr float kFrame = 0.25F;

// The engine is a member, so it exists before the constructor body creates the first entity. The
// raw pointers are handles that the fixture never deletes.
struct BrainScene : ::testing::Test {
    Engine eng;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    BrainScene() {
        Entity* go = Entity::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->defaultBlend = {BlendStyle::Linear, 1.0F};
    }

    // The order of calls matters: among equal priorities the shot enabled last wins, so a second
    // call with the same priority takes over at the next step.
    static VirtualCamera* Shot(const char* name, int priority, Vector3 at, float fov) {
        Entity* go = Entity::Create(name);
        go->transform()->SetPosition(at);
        auto* shot = go->AddComponent<VirtualCamera>();
        shot->priority = priority;
        shot->lens.fieldOfView = fov;
        return shot;
    }

    // Gives "none" when no shot is live, so a failed comparison prints a word instead of
    // dereferencing null.
    [[nodiscard]] std::string Live() const {
        VirtualCamera* live = brain->activeVirtualCamera();
        return live ? live->entity()->name() : "none";
    }
};

// One row of a scripted sequence: act runs, one frame is stepped, then the other members are
// compared with the brain and the camera. The text in what only labels failures.
struct BrainStep {
    const char* what;
    std::function<void()> act;
    const char* live;
    bool blending;
    Vector3 position;  // of the real camera after the frame
    float fieldOfView;
};

TEST_F(BrainScene, PicksByPriorityThenLatestEnabledAndBlendsOverTheBlendTime) {
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
    VirtualCamera* c = nullptr;
    // The lambdas capture a, b and c by reference, so each shot exists only once its row has run
    // in the loop below. Every row continues from the frame before it, so adding, dropping or
    // moving one shifts the values expected later. For C at a quarter: y = 0 + 8 * 0.25 = 2 and
    // the field of view is 60 + 20 * 0.25 = 65.
    const std::vector<BrainStep> steps = {
        {"two equal shots: the later one, cut in", [&] {
             a = Shot("A", 10, {0, 0, 0}, 40);
             b = Shot("B", 10, {4, 0, 0}, 60);
         }, "B", false, {4, 0, 0}, 60},
        {"a higher priority starts a blend at its first frame", [&] { c = Shot("C", 20, {4, 8, 0}, 80); }, "C", true,
         {4, 0, 0}, 60},
        {"a quarter of the blend time", [] {}, "C", true, {4, 2, 0}, 65},
        {"half", [] {}, "C", true, {4, 4, 0}, 70},
        {"", [] {}, "C", true, {4, 6, 0}, 75},
        {"the blend ends at its time", [] {}, "C", false, {4, 8, 0}, 80},
        {"disabling the live shot falls back to the tie's later one", [&] { c->SetEnabled(false); }, "B", true,
         {4, 8, 0}, 80},
        {"re-enabling A makes it the latest of the tie; the blend restarts from the mix", [&] {
             // Switching off and on between two frames is enough to make A the latest of the two.
             // The blend towards B was still at its start, so the frozen mix equals C's picture.
             a->SetEnabled(false);
             a->SetEnabled(true);
         }, "A", true, {4, 8, 0}, 80},
        {"an inactive object's shot does not count", [&] {
             // B drops to 5, below A's 10, so it can win only if A is left out altogether; C is
             // still disabled.
             a->entity()->SetActive(false);
             b->priority = 5;
         }, "B", true, {4, 8, 0}, 80},
    };
    for (const auto& s : steps) {
        s.act();
        eng.Step(kFrame);
        EXPECT_EQ(Live(), s.live) << s.what;
        EXPECT_EQ(brain->IsBlending(), s.blending) << s.what;
        EXPECT_EQ(camera->transform()->position(), s.position) << s.what;
        EXPECT_NEAR(camera->fieldOfView, s.fieldOfView, 1e-3F) << s.what;
    }
    // The blend from a blend under way runs its full time from the frozen mix.
    eng.StepFrames(3, kFrame);
    // Three frames after the start the weight is 0.75; the fourth completes it and lands on B's
    // position.
    EXPECT_TRUE(brain->IsBlending());
    eng.Step(kFrame);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(BrainScene, CutsWhenTheBlendIsACutOrTakesNoTime) {
    Shot("A", 10, {1, 0, 0}, 50);
    eng.Step(kFrame);
    // The first definition has a time but the style Cut, the second a blending style but no time.
    // Either alone must suppress the blend.
    for (const BlendDefinition blend : {BlendDefinition{BlendStyle::Cut, 2.0F}, BlendDefinition{BlendStyle::Linear, 0}}) {
        brain->defaultBlend = blend;
        VirtualCamera* next = Shot("Next", 50 + static_cast<int>(blend.style), {9, 9, 9}, 30);
        eng.Step(kFrame);
        EXPECT_EQ(brain->activeVirtualCamera(), next);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(camera->transform()->position(), Vector3(9, 9, 9));
    }
}

TEST_F(BrainScene, EaseInOutBlendsSlowAtBothEnds) {
    brain->defaultBlend = {BlendStyle::EaseInOut, 1.0F};
    Shot("A", 10, {0, 0, 0}, 60);
    eng.Step(kFrame);
    Shot("B", 20, {0, 0, 8}, 60);
    // The factors follow 3t² - 2t³: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, so z is 1.25 where
    // a linear blend would show 2. The leading 0 is the frame that starts the blend.
    const std::vector<float> expected = {0.0F, 8 * 0.15625F, 8 * 0.5F, 8 * 0.84375F, 8.0F};
    for (float z : expected) {
        eng.Step(kFrame);
        EXPECT_NEAR(camera->transform()->position().z, z, 1e-4F);
    }
}

TEST_F(BrainScene, BlendTimeIsGameTimeUnlessTheBrainIgnoresTheTimeScale) {
    Shot("A", 10, {0, 0, 0}, 60);
    eng.Step(kFrame);
    Shot("B", 20, {8, 0, 0}, 60);
    // Starts the blend at weight 0 before time is stopped, so the paused frames have a running
    // blend to hold.
    eng.Step(kFrame);
    Time::SetScale(0.0F);
    eng.StepFrames(2, kFrame);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, 0)) << "a paused game holds the blend";
    brain->ignoreTimeScale = true;
    // One unscaled frame brings the weight to 0.25, so x = 8 * 0.25 = 2. Had the two paused frames
    // counted as well, x would be 6.
    eng.Step(kFrame);
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(BrainScene, AnOverrideMixesTwoShotsUntilReleased) {
    VirtualCamera* a = Shot("A", 10, {0, 0, 0}, 40);
    VirtualCamera* b = Shot("B", 1, {8, 0, 0}, 80);
    eng.Step(kFrame);
    EXPECT_EQ(Live(), "A");

    // The last argument is the share of b: x = 8 * 0.25 = 2 and the field of view is 40 + 40 *
    // 0.25 = 50. The mix shows in the next frame, without a blend leading into it.
    brain->SetShotOverride(a, b, 0.25F);
    eng.Step(kFrame);
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 0, 0));
    EXPECT_NEAR(camera->fieldOfView, 50.0F, 1e-4F);
    EXPECT_EQ(Live(), "A") << "the larger share is live";
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(brain->IsLive(b));
    EXPECT_TRUE(b->isLive());

    brain->SetShotOverride(a, b, 1.0F);
    eng.Step(kFrame);
    EXPECT_EQ(Live(), "B") << "a lower priority shown by the override";
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(a->isLive());

    brain->ReleaseShotOverride();
    eng.Step(kFrame);
    EXPECT_EQ(Live(), "A");
    EXPECT_TRUE(brain->IsBlending()) << "back to the priority choice with a blend";
}

TEST_F(BrainScene, FollowLookAtAndTheFocusTarget) {
    Entity* hero = Entity::Create("Hero");
    hero->transform()->SetPosition({0, 0, 10});
    VirtualCamera* shot = Shot("Shot", 10, {}, 60);
    shot->follow = hero->transform();
    // The camera lands at z = 10 - 7 = 3 with the hero 7 ahead, which is the focus distance
    // expected below.
    shot->followOffset = {0, 0, -7};
    shot->lookAt = hero->transform();
    auto* post = shot->entity()->AddComponent<VirtualCameraPostProcessing>();
    post->profile = std::make_shared<VolumeProfile>();
    DepthOfField* dof = post->profile->Add<DepthOfField>();
    post->focusTarget = hero->transform();

    eng.Step(kFrame);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, 3));
    EXPECT_EQ(camera->transform()->forward(), Vector3(0, 0, 1));
    EXPECT_TRUE(dof->focusDistance.overrideState);
    EXPECT_FLOAT_EQ(dof->focusDistance.value, 7.0F);

    // With follow cleared the shot stays at z = 3, where following left it, while aim and focus
    // keep tracking the hero, now (3, 0, 7) away, or about 7.62.
    hero->transform()->SetPosition({3, 0, 10});
    shot->follow = nullptr;
    eng.Step(kFrame);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, 3)) << "no longer following";
    EXPECT_EQ(camera->transform()->forward(), Vector3(3, 0, 7).normalized());
    EXPECT_NEAR(dof->focusDistance.value, Vector3(3, 0, 7).magnitude(), 1e-4F);
}

TEST_F(BrainScene, EnumerationIncludesInactiveAndDisabledShotsWithTheirNoise) {
    VirtualCamera* on = Shot("On", 10, {}, 60);
    VirtualCamera* disabled = Shot("Disabled", 10, {}, 60);
    disabled->SetEnabled(false);
    Entity* hidden = Entity::Create("Hidden");
    // Deactivated before the components are added, so this shot never had an active object, and
    // All() must still list it.
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<VirtualCamera>();
    auto* noise = hidden->AddComponent<CameraNoise>();
    noise->amplitudeGain = 2.0F;
    noise->frequencyGain = 0.5F;

    EXPECT_EQ(VirtualCamera::All(), (std::vector<VirtualCamera*>{on, disabled, inactive}));
    EXPECT_FLOAT_EQ(inactive->GetComponent<CameraNoise>()->amplitudeGain, 2.0F);
    eng.Step(kFrame);
    // The disabled shot has the same priority and was made later, so it would win the tie if it
    // counted.
    EXPECT_EQ(Live(), "On");
}

TEST_F(BrainScene, NoiseShakesTheShotScaledByItsGains) {
    brain->defaultBlend = {BlendStyle::Cut, 0.0F};
    VirtualCamera* shot = Shot("Shaky", 10, {1, 2, 3}, 60);
    auto* noise = shot->entity()->AddComponent<CameraNoise>();
    noise->positionAmplitude = {0.2F, 0.1F, 0.0F};
    noise->rotationAmplitude = {2.0F, 1.0F, 0.0F};

    // The same clock at gain 1 and 3 gives three times the offset; gain 0 and a disabled noise none.
    noise->amplitudeGain = 1.0F;
    for (int i = 0; i < 3; ++i) eng.Step(kFrame);
    EXPECT_FLOAT_EQ(noise->noiseTime(), 3 * kFrame * noise->frequency);
    const Vector3 offset = noise->PositionOffset();
    const Vector3 turn = noise->RotationOffset();
    ASSERT_GT(offset.magnitude(), 1e-4F) << "the shake moves the picture";
    EXPECT_LE(std::abs(offset.x), 0.2F);
    EXPECT_LE(std::abs(offset.y), 0.1F);
    EXPECT_FLOAT_EQ(offset.z, 0.0F);
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), Vector3(1, 2, 3) + offset), 0.0F, 1e-5F);
    EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), Quaternion::Euler(turn)), 0.0F, 1e-2F);
    EXPECT_EQ(shot->transform()->position(), Vector3(1, 2, 3)) << "the shake never builds up in the shot";

    noise->amplitudeGain = 3.0F;
    const float before = noise->noiseTime();
    noise->frequencyGain = 0.0F;  // the clock stands: same point of the noise, larger
    eng.Step(kFrame);
    EXPECT_FLOAT_EQ(noise->noiseTime(), before);
    EXPECT_NEAR(Vector3::Distance(noise->PositionOffset(), offset * 3.0F), 0.0F, 1e-5F);

    // The clock adds 2 * 0.25 * frequency to where it stood, so a changed gain alters its pace
    // without making the noise jump.
    noise->frequencyGain = 2.0F;
    eng.Step(kFrame);
    EXPECT_FLOAT_EQ(noise->noiseTime(), before + 2.0F * kFrame * noise->frequency);

    // The second row puts the gain back to 1, so only the disabled state can silence the shake
    // there.
    for (const auto& [what, gain, enabled] : {std::tuple{"no gain", 0.0F, true}, std::tuple{"disabled", 1.0F, false}}) {
        noise->amplitudeGain = gain;
        noise->SetEnabled(enabled);
        eng.Step(kFrame);
        EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3)) << what;
        EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), Quaternion::identity), 0.0F, 1e-3F) << what;
    }
}

TEST_F(BrainScene, ClonedShotsAndCamerasJoinTheSystem) {
    brain->defaultBlend = {BlendStyle::Cut, 0.0F};
    VirtualCamera* a = Shot("A", 10, {1, 0, 0}, 60);
    eng.Step(kFrame);
    Entity* copy = Object::Clone(a->entity(), Vector3(7, 0, 0), Quaternion::identity);
    eng.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), copy->GetComponent<VirtualCamera>()) << "enabled last, so live";

    Entity* secondCamera = Object::Clone(camera->entity());
    EXPECT_NE(secondCamera->GetComponent<CameraBrain>(), nullptr);
    eng.Step(kFrame);
    EXPECT_EQ(Camera::allCameras().size(), 2U);
    EXPECT_EQ(secondCamera->transform()->position(), Vector3(7, 0, 0)) << "its own brain moves it";
}

TEST_F(BrainScene, WithoutShotsTheCameraKeepsItsPose) {
    camera->transform()->SetPosition({1, 2, 3});
    eng.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));
    VirtualCamera* only = Shot("Only", 10, {5, 5, 5}, 60);
    eng.Step(kFrame);
    // The fixture's one-second blend is in force, but there is no earlier shot to blend from.
    EXPECT_FALSE(brain->IsBlending()) << "the first shot is cut to";
    Object::Destroy(only->entity());
    eng.Step(kFrame);
    eng.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    // With its last shot gone the camera holds the last picture instead of returning to {1, 2, 3}.
    EXPECT_EQ(camera->transform()->position(), Vector3(5, 5, 5));
}

}  // namespace
}  // namespace engine
