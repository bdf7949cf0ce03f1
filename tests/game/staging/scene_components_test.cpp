// Small scene components: which camera values a copy takes and when, the renderer choice by the
// live shot, the depth texture shared by several seen objects, the material feeders, the motion
// formulas and the authoring aids.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/volume_profile.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/staging/render_adapters.hpp"
#include "game/staging/scene_components.hpp"

namespace {

using engine::Entity;
using engine::Vector3;

TEST(CameraCopy, CopiesTheLensAlwaysAndThePoseOnlyPastItsThresholdsAndNotForAPointOfViewOnly) {
    const struct {
        const char* what;
        bool povOnly;
        Vector3 sourceAt;
        bool movesPosition;
    } cases[] = {
        {"far enough", false, {0.0f, 0.0f, 1.0f}, true},
        {"within the threshold", false, {0.0f, 0.0f, 5e-6f}, false},  // squared distance 2.5e-11
        {"point of view only", true, {0.0f, 0.0f, 1.0f}, false},
    };
    // Each row gets a new engine, so the copy starts again at the origin with the default lens
    // values that the checks rely on.
    for (const auto& c : cases) {
        engine::Engine eng;
        auto* source = Entity::Create("Source")->AddComponent<engine::Camera>();
        source->fieldOfView = 35.0f;
        source->orthographicSize = 2.0f;
        source->nearClipPlane = 0.05f;
        source->transform()->SetPosition(c.sourceAt);
        // The quarter turn is well past any small threshold, so the rotation is copied even in the
        // row whose position stays put: the two are judged separately.
        source->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* own = Entity::Create("Copy")->AddComponent<engine::Camera>();
        auto* copy = own->entity()->AddComponent<CameraCopy>();
        copy->cameraToCopy = source;
        // The first frame runs with always still off, and the field of view must keep its default
        // of 60.
        eng.Step(0.02f);
        EXPECT_EQ(own->fieldOfView, 60.0f) << c.what << ": nothing copied unless always";
        copy->always = true;
        copy->povOnly = c.povOnly;
        eng.Step(0.02f);
        EXPECT_EQ(own->fieldOfView, 35.0f) << c.what;
        EXPECT_EQ(own->orthographicSize, 2.0f) << c.what;
        // Compared exactly: the position is either taken over whole or left at 0, with no easing
        // between the two.
        EXPECT_EQ(own->transform()->position().z, c.movesPosition ? c.sourceAt.z : 0.0f) << c.what;
        const bool pose = !c.povOnly;
        EXPECT_NEAR(own->transform()->eulerAngles().y, pose ? 90.0f : 0.0f, 1e-3f) << c.what;
        // The near plane goes with the pose and not with the lens. A point of view copy keeps the
        // default 0.3, while the row under the position threshold still takes 0.05.
        EXPECT_EQ(own->nearClipPlane, pose ? 0.05f : 0.3f) << c.what;
    }
}

TEST(SwitchRendererOnTarget, TheCameraTakesTheCheapRendererWhileTheLiveShotIsATargetOrUnderOne) {
    engine::Engine eng;
    auto* main = Entity::Create("Main");
    auto* camera = main->AddComponent<engine::Camera>();
    auto* brain = main->AddComponent<engine::CameraBrain>();
    auto* memory = Entity::Create("Memory");
    auto* inside = Entity::Create("Inside");
    // The close shot is not itself in Targets; it counts because its parent is, so the match has
    // to look up through the parents.
    inside->transform()->SetParent(memory->transform());
    auto* close = inside->AddComponent<engine::VirtualCamera>();
    auto* wide = Entity::Create("Wide")->AddComponent<engine::VirtualCamera>();
    auto* sw = main->AddComponent<SwitchRendererOnTarget>();
    sw->Targets = {engine::Ref<Entity>(memory)};
    sw->OptimizedRenderer = 2;
    // Going to the target, away and back again shows that the choice follows the live shot both
    // ways: renderer 2, then 0, then 2.
    for (const auto& [shot, renderer] : {std::pair{close, 2}, {wide, 0}, {close, 2}}) {
        brain->SetShotOverride(nullptr, shot, 1.0f);
        eng.Step(0.02f);  // the brain picks in this frame's render, the switch follows next frame
        eng.Step(0.02f);
        EXPECT_EQ(camera->rendererIndex, renderer) << shot->entity()->name();
    }
}

TEST(DepthEnabler, TheDepthTextureStaysOnUntilTheLastSeenObjectIsOutOfSight) {
    engine::Engine eng;
    auto pipeline = std::make_shared<engine::RenderPipelineAsset>();
    // The flag under test sits on the default pipeline, which is global, so it is put in place
    // before any component looks for it.
    engine::GraphicsSettings::defaultRenderPipeline = pipeline;
    // The count is static and would carry over from whatever ran earlier in this process.
    DepthEnabler::s_visibleCount = 0;
    std::vector<engine::Renderer*> renderers;
    for (const char* name : {"A", "B"}) {
        auto* go = Entity::Create(name);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        // Hidden before the DepthEnabler is added, so that both objects start unseen and the depth
        // texture starts off.
        r->SetVisible(false);
        go->AddComponent<DepthEnabler>();
        renderers.push_back(r);
    }
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
    // From here the number of seen objects runs 1, 2, 1, 0 and 1 again, and the flag is on
    // whenever it is not 0.
    renderers[0]->SetVisible(true);
    renderers[1]->SetVisible(true);
    EXPECT_TRUE(pipeline->supportsCameraDepthTexture);
    renderers[0]->SetVisible(false);
    EXPECT_TRUE(pipeline->supportsCameraDepthTexture) << "B is still seen";
    // B is still marked visible when its object goes off, so leaving the scene has to count as
    // going out of sight; otherwise the texture would stay on for good.
    renderers[1]->entity()->SetActive(false);  // switched off: seen by nobody
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
    // A coming back into view turns the flag on again, which shows that switching B off did not
    // upset the shared count.
    renderers[0]->SetVisible(true);
    EXPECT_TRUE(pipeline->supportsCameraDepthTexture);
    // The default pipeline is global, so it is let go here and does not reach later tests.
    engine::GraphicsSettings::defaultRenderPipeline.reset();
}

TEST(ScreenComponents, AspectFixerFocusDistanceAndForcedWeight) {
    engine::Engine eng;
    engine::Screen::SetResolution(1600, 900);
    auto* camera = Entity::Create("Cam")->AddComponent<engine::Camera>();
    // Starting from an aspect of 1 keeps the sum simple: the screen's 1600 / 900 is about 1.778,
    // and the field of view goes from 40 to about 71.1.
    camera->SetAspect(1.0f);
    camera->fieldOfView = 40.0f;
    camera->entity()->AddComponent<RenderTargetAspectFixer>();

    auto* volumeObject = Entity::Create("Volume");
    auto* volume = volumeObject->AddComponent<engine::Volume>();
    volume->profile = std::make_shared<engine::VolumeProfile>();
    auto* dof = volume->profile->Add<engine::DepthOfField>();
    volume->weight = 0.25f;
    auto* force = volumeObject->AddComponent<ForceWeight>();
    auto* subject = Entity::Create("Subject")->transform();
    // The camera stays at the origin, so the distance is the root of 9 + 16, exactly 5.
    subject->SetPosition({0.0f, 3.0f, 4.0f});
    {
        engine::BuildScope scope;  // as a scene file sets the fields before creation
        auto* focus = Entity::Create("Focus")->AddComponent<SetTarget>();
        focus->volume = volume;
        focus->cam = camera->transform();
        focus->target = subject;
    }
    eng.Step(0.02f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1600.0f / 900.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f * (1600.0f / 900.0f));
    EXPECT_FLOAT_EQ(dof->focusDistance.value, 5.0f);
    EXPECT_EQ(volume->weight, 1.0f);
    // Switched off before the weight is changed, so the next frame has to leave 0.5 alone; while
    // it was on, the frame had raised 0.25 to 1.
    force->on = false;
    volume->weight = 0.5f;
    eng.Step(0.02f);
    EXPECT_EQ(volume->weight, 0.5f);
}

TEST(MaterialFeeders, RimLightDissolveAndWorldMaskWriteTheirMaterials) {
    engine::Engine eng;
    auto rim = std::make_shared<engine::Material>();
    auto* rimObject = Entity::Create("Rim");
    // A quarter turn about y carries forward from +z to +x, which is the direction read back
    // below. The light's power comes from the y scale, the one axis that is not 1.
    rimObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rimObject->transform()->SetLocalScale({1.0f, 3.5f, 1.0f});
    rimObject->AddComponent<RimLightController>()->rimMaterial = rim;

    auto shared = std::make_shared<engine::Material>();
    auto* dissolveObject = Entity::Create("Dissolve");
    dissolveObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* dissolve = dissolveObject->AddComponent<DissolveWithTransform>();
    dissolve->m_Intensity = 0.5f;
    auto* point = Entity::Create("Point")->transform();
    point->SetPosition({1.0f, 2.0f, 3.0f});
    dissolve->target = point;
    // This one has no renderer to feed, and is expected to switch itself off in its first frame
    // instead of failing.
    auto* lonely = Entity::Create("NoRenderer")->AddComponent<DissolveWithTransform>();

    auto mask = std::make_shared<engine::Material>();
    auto* hole = Entity::Create("Hole")->transform();
    hole->SetPosition({4.0f, 0.0f, 0.0f});
    hole->SetLocalScale({2.5f, 1.0f, 1.0f});
    {
        // The scope holds back the component's start until its material and list are set; the
        // scope ends before the frame that is checked.
        engine::BuildScope scope;
        auto* world = Entity::Create("Mask")->AddComponent<WorldMask>();
        world->material = mask;
        // The second slot is left empty on purpose: both arrays must still have two entries, so
        // that an index means the same slot in each.
        world->arrayTransform = {engine::Ref<engine::Transform>(hole), engine::Ref<engine::Transform>()};
    }
    eng.Step(0.02f);

    const engine::Vector4 dir = rim->GetVector("_RimLightDirection");
    EXPECT_NEAR(dir.x, 1.0f, 1e-5f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-5f);
    EXPECT_EQ(dir.w, 0.0f);
    EXPECT_EQ(rim->GetFloat("_RimPower"), 3.5f);

    ASSERT_NE(dissolve->material(), nullptr);
    EXPECT_NE(dissolve->material(), shared) << "the renderer's own copy, not the shared material";
    EXPECT_EQ(dissolve->material()->GetFloat("_Intensity"), 0.5f);
    EXPECT_EQ(dissolve->material()->GetFloat("_MaxDistance"), 1.0f);
    // Read back without another frame, so the setter has to write to the material straight away.
    dissolve->SetDissolveAmount(0.25f);
    EXPECT_EQ(dissolve->material()->GetFloat("_DissolveAmount"), 0.25f);
    EXPECT_EQ(dissolve->material()->GetVector("_DissolvePoint"), (engine::Vector4{1.0f, 2.0f, 3.0f, 0.0f}));
    // The shared material must stay untouched, or every other object using it would dissolve as
    // well.
    EXPECT_FALSE(shared->HasProperty("_Intensity"));
    EXPECT_FALSE(lonely->enabled());

    const auto positions = mask->GetVectorArray("_arrayPosition");
    const auto sizes = mask->GetFloatArray("_arraySize");
    ASSERT_EQ(positions.size(), 2u);  // the empty slot keeps its place
    EXPECT_EQ(positions[0], (engine::Vector4{4.0f, 0.0f, 0.0f, 0.0f}));
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_FLOAT_EQ(sizes[0], 1.5f);
}

TEST(MaterialFeeders, ABakedSkinnedMeshShowsAFrozenCopyAndAnEnabledRendererComesBack) {
    engine::Engine eng;
    auto* go = Entity::Create("Body");
    // The object is off while its mesh, material and shadow mode are filled in, because the
    // component bakes when the object comes on and would otherwise find nothing to copy.
    go->SetActive(false);
    auto* skinned = go->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->sharedMesh = std::make_shared<engine::Mesh>();
    auto material = std::make_shared<engine::Material>();
    skinned->SetSharedMaterial(material);
    skinned->shadowCastingMode = engine::ShadowCastingMode::TwoSided;
    go->AddComponent<BakeSkinnedMeshRenderer>();
    go->SetActive(true);
    EXPECT_EQ(skinned->bakeCount(), 1);
    // The animated renderer goes off as the frozen one takes over, so that the body is not drawn
    // twice.
    EXPECT_FALSE(skinned->enabled());
    auto* frozen = go->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(frozen, nullptr);
    // The frozen renderer uses the very same material and the same shadow mode, so the swap does
    // not change how the body looks.
    EXPECT_EQ(frozen->sharedMaterial(), material);
    EXPECT_EQ(frozen->shadowCastingMode, engine::ShadowCastingMode::TwoSided);
    ASSERT_NE(go->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_NE(go->GetComponent<engine::MeshFilter>()->sharedMesh, nullptr);

    auto* lamp = Entity::Create("Lamp");
    auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
    auto* enabler = lamp->AddComponent<EnableRenderer>();
    // The renderer is hidden after the component was added, then the component is switched off and
    // on, so that a fresh enable is what brings the renderer back.
    renderer->SetEnabled(false);
    enabler->SetEnabled(false);
    enabler->SetEnabled(true);
    EXPECT_TRUE(renderer->enabled());
}

TEST(Motion, TrailSpinAndFlickerFollowTheirFormulasWithTheFrameTime) {
    engine::Engine eng;
    auto* trail = Entity::Create("Trail")->AddComponent<RotateTrail>();
    trail->rotationAmount = {10.0f, 0.0f, 0.0f};
    trail->rotationSpeed = 2.0f;
    auto* cube = Entity::Create("Cube")->AddComponent<SpinCube>();
    auto* lampObject = Entity::Create("Lamp");
    auto* light = lampObject->AddComponent<engine::Light>();
    light->intensity = 2.0f;
    light->range = 5.0f;
    auto* flicker = lampObject->AddComponent<LightFlicker>();
    eng.Step(0.1f);  // start-up: the flicker remembers the light; every frame moves once
    const float time1 = flicker->time;
    // With the same seed the generator repeats its numbers. The test draws one to learn r, then
    // seeds again so that the flicker draws that same value in the next frame; an earlier draw in
    // that frame would break this.
    engine::Random::InitState(11);
    const float r = engine::Random::Range(-1.0f, 1.0f);
    engine::Random::InitState(11);
    eng.Step(0.1f);
    // Two frames of 0.1 s at 10 degrees and speed 2 add 2 degrees each, 4 in all.
    EXPECT_NEAR(trail->currentEulerAngles.x, 10.0f * 0.2f * 2.0f, 1e-4f);
    EXPECT_NEAR(trail->transform()->localEulerAngles().x, 4.0f, 1e-3f);
    EXPECT_NEAR(cube->transform()->eulerAngles().y, 2.0f, 1e-3f);
    EXPECT_EQ(flicker->StartingIntensity, 2.0f);
    // With r between -1 and 1 the factor 1 - r lies between 0 and 2, so the flicker's clock may
    // stand still but does not run backwards. An r of 0 would add about 0.314.
    const float t = time1 + 0.1f * (1.0f - r) * std::numbers::pi_v<float>;
    EXPECT_NEAR(flicker->time, t, 1e-5f);
    // Intensity and range follow the same sine around the values remembered at the start, 0.2
    // either way for the one and 1 for the other, so the light brightens and widens together.
    EXPECT_NEAR(light->intensity, 2.0f + 0.2f * std::sin(t * 3.0f), 1e-5f);
    EXPECT_NEAR(light->range, 5.0f + 1.0f * std::sin(t * 3.0f), 1e-5f);
}

TEST(Motion, NoiseMovementWandersAnInterfaceRectangleAroundItsStartAndTurnsWhenAskedToOnly) {
    engine::Engine eng;
    // Width and height differ, so the checks can tell that x swings with the width and y with the
    // height.
    engine::Screen::SetResolution(1000, 500);
    auto* canvas = Entity::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::ui::CreateUIObject("Panel", canvas->transform());
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition({20.0f, 30.0f});
    auto* noise = panel->AddComponent<NoiseMovement>();
    noise->amplitude = 0.1f;
    auto* turner = Entity::Create("Turner")->AddComponent<NoiseMovement>();
    turner->rotationOnly = true;
    eng.Step(0.05f);
    EXPECT_EQ(noise->startPosition, (Vector3{20.0f, 30.0f, 0.0f}));
    // The offsets are drawn at random, so their ranges are checked and the expected positions are
    // then worked out from the values drawn.
    EXPECT_GE(noise->startingRandX, 1.7f);
    EXPECT_LE(noise->startingRandX, 108.3f);
    EXPECT_GE(noise->startingRandY, 56.9f);
    EXPECT_LE(noise->startingRandY, 175.4f);
    // Read after the single step, so it is the time the components used; another step before the
    // checks would put the noise elsewhere.
    const float now = engine::Time::now();
    const float p = engine::math::PerlinNoise(now + noise->startingRandX, now + noise->startingRandY);
    // The second sample swaps the two offsets, which lets x and y wander apart from the same pair
    // of numbers.
    const float q = engine::math::PerlinNoise(now + noise->startingRandY, now + noise->startingRandX);
    // Noise of 0.5 leaves the panel at its start. Noise of 0 would move it by 0.5 * 0.1 * 1000,
    // that is 50, to x = 70.
    EXPECT_NEAR(rect->anchoredPosition().x, (0.5f - p) * 0.1f * 1000.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, (0.5f - q) * 0.1f * 500.0f + 30.0f, 1e-3f);
    const float pt = engine::math::PerlinNoise(now + turner->startingRandX, now + turner->startingRandY);
    // The noise picks a tilt between -25 and 25 degrees about z, with 0.5 standing upright.
    const engine::Quaternion expected = engine::Quaternion::Lerp(engine::Quaternion::Euler(0.0f, 0.0f, -25.0f),
                                                                 engine::Quaternion::Euler(0.0f, 0.0f, 25.0f), pt);
    EXPECT_NEAR(engine::Quaternion::Dot(turner->transform()->rotation(), expected), 1.0f, 1e-5f);
}

TEST(AuthoringAids, ActivateListFollowsItsOwnStateAndStepsAreLaidOutFromTheStart) {
    engine::Engine eng;
    auto* a = Entity::Create("A");
    auto* b = Entity::Create("B");
    // Both children start off, so that finding them on proves that the list did it.
    a->SetActive(false);
    b->SetActive(false);
    auto* owner = Entity::Create("Owner");
    ActivateList* list = nullptr;
    {
        engine::BuildScope scope;
        list = owner->AddComponent<ActivateList>();
        list->children = {engine::Ref<Entity>(a), engine::Ref<Entity>(b)};
    }
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    owner->SetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // A is turned on by hand, out of step with its owner; since the owner is off, SetChildren has
    // to turn it off again.
    a->SetActive(true);
    list->SetChildren();  // the children take the owner's state again
    EXPECT_FALSE(a->activeSelf());
    // Clearing empties the list without touching the objects, so when the owner comes back on B
    // stays as it was.
    list->ClearChildren();
    owner->SetActive(true);
    EXPECT_FALSE(b->activeSelf()) << "no longer in the list";

    auto* stair = Entity::Create("Stair")->AddComponent<CreateStepObject>();
    auto* step = Entity::Create("Step");
    auto* parent = Entity::Create("Steps")->transform();
    stair->stepObject = step;
    stair->parent = parent;
    stair->startPoint = {1.0f, 0.0f, 0.0f};
    stair->offset = {0.0f, 0.5f, 0.25f};
    stair->numberOfStep = 3;
    stair->CreateStep();
    ASSERT_EQ(stair->createdStep.size(), 3u);
    // Step i stands at the start plus i times the offset: for i = 2 that is 1 + 0, 0 + 1 and 0 +
    // 0.5.
    EXPECT_EQ(stair->createdStep[2]->transform()->position(), (Vector3{1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(stair->createdStep[1]->transform()->parent(), parent);
    // Moved away by hand to show that readjusting puts existing steps back in their places.
    stair->createdStep[1]->transform()->SetPosition({9.0f, 9.0f, 9.0f});
    stair->ReajustCreatedStep();
    EXPECT_EQ(stair->createdStep[1]->transform()->position(), (Vector3{1.0f, 0.5f, 0.25f}));
    // A second run replaces the earlier steps; if it added to them the list would hold 4.
    stair->numberOfStep = 1;
    stair->CreateStep();
    EXPECT_EQ(stair->createdStep.size(), 1u);
}

TEST(AuthoringAids, AutoReplaceSwapsEveryBarAndSetSpeedPausesAndPlaysTheTimeline) {
    engine::Engine eng;
    auto* canvas = Entity::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* label = engine::ui::CreateUIObject("Label", canvas->transform());
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("a|b||c");
    label->AddComponent<AutoReplace>()->Replace();
    // The literal is cut before b and c because both are hexadecimal digits, and a \x escape would
    // go on to swallow them. The double bar must give two replacements, not one.
    EXPECT_EQ(text->text(), "a\xCB\xA1" "b\xCB\xA1\xCB\xA1" "c");

    auto* director = Entity::Create("Timeline")->AddComponent<engine::timeline::Director>();
    auto* speed = Entity::Create("Binder")->AddComponent<SetSpeed>();
    speed->timelineDirector = director;
    // Pausing sets the timeline's speed to 0 and playing sets it to 1, so the director itself is
    // not stopped.
    speed->PauseTL();
    EXPECT_EQ(director->GetSpeed(), 0.0);
    speed->PlayTL();
    EXPECT_EQ(director->GetSpeed(), 1.0);
}

TEST(DisableCameraRenderShadows, DoesNothingWhileTheShadowOptimisationIsOff) {
    engine::Engine eng;
    auto* camera = Entity::Create("Cam")->AddComponent<engine::Camera>();
    camera->entity()->AddComponent<DisableCameraRenderShadows>();
    // The expected value is taken from the static switch, so the check fits either setting: with
    // the optimisation off the camera keeps its shadows, with it on they are expected to be gone
    // at once, before any frame.
    EXPECT_EQ(camera->renderShadows, !OptimizedShadow::OptimizationEnabled);
}

}  // namespace
