/*
 * Checks that evaluating a timeline at a chosen time puts the right values into the scene: door
 * activeness, sky material, shadow distance, ambient light and fog, an object's transform, a
 * camera lens and free-look ranges. Each test loads a timeline from JSON text, binds its names to
 * entities or components, moves the director to a time and reads the targets back. Going backwards
 * over the same times must give the same results. Some checks first set a value by hand, to tell a
 * fresh write from a skipped one. Render settings and the last shadow distance are static, so the
 * fixture resets them first.
 */
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/scene_state_tracks.hpp"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

// One timeline holding every scene-state track: a door fading in and out, the sky, two shadow
// tracks, an object moving between two marks, and the ambient light and fog.
const char* const kTimeline = R"({
  "name": "SceneState", "duration": 10,
  "tracks": [
    { "type": "ThoughDoorTrack", "name": "Door", "binding": "Door",
      "clips": [ { "start": 1, "end": 3, "easeIn": 1, "payload": { "intensity": 1, "hardTiming": 4 } },
                 { "start": 5, "end": 6, "payload": { "intensity": 1 } } ] },
    { "type": "SkyboxMaterialTrack", "name": "Sky",
      "clips": [ { "start": 0, "end": 4, "payload": { "skyIntensity": 2, "topColor": [0.2, 0.4, 0.6, 0.5] } } ] },
    { "type": "ShadowDistanceTrack", "name": "Shadows A",
      "clips": [ { "start": 0, "end": 2, "payload": { "shadowDistance": 80 } } ] },
    { "type": "ShadowDistanceTrack", "name": "Shadows B",
      "clips": [ { "start": 0, "end": 2, "payload": { "shadowDistance": 80 } } ] },
    { "type": "ObjectTransformTrack", "name": "Mover", "binding": "Mover",
      "clips": [ { "start": 0, "end": 4, "payload": { "refTransform": "MarkA" } },
                 { "start": 2, "end": 6, "payload": { "refTransform": "MarkB" } },
                 { "start": 7, "end": 8, "payload": { } } ] },
    { "type": "EnvironmentLightControlTrack", "name": "Light",
      "clips": [ { "start": 0, "end": 4, "payload": { "environementColor": [0.2, 0.3, 0.4, 1], "fogStart": 10, "fogEnd": 50 } } ] }
  ] })";

// Owns the engine and the log capture, and keeps plain pointers to what the tests inspect. The sky
// material is shared with the render settings, so a test can read what the sky track wrote.
// Members are destroyed after the destructor's body, so the settings are reset while the engine
// still exists.
struct StateScene {
    engine::Engine eng;
    engine::LogCapture log;
    engine::timeline::Director* director = nullptr;
    ThoughDoor* door = nullptr;
    engine::Transform* mover = nullptr;
    std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>();

    StateScene() {
        // The timeline text names its tracks by type, so the types are registered before the text
        // is loaded below.
        RegisterSceneStateTracks();
        engine::RenderSettings::Reset();
        engine::RenderSettings::skybox = sky;
        // The shadow checks dereference the current pipeline, so one is supplied when there is
        // none. An existing one is kept, along with the shadow distance it already holds.
        if (!engine::GraphicsSettings::currentRenderPipeline())
            engine::GraphicsSettings::defaultRenderPipeline = std::make_shared<engine::RenderPipelineAsset>();
        // This value is static and outlives a scene. Left at 80 by an earlier test, it would equal
        // the shadow clips' 80 and the first write would be skipped.
        ShadowDistance::ShadowDistanceMixerBehaviour::LastShadowDistance.reset();
        engine::BuildScope scope;
        director = engine::Entity::Create("Timeline")->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimelineText(kTimeline, "SceneState.json");
        door = engine::Entity::Create("Door")->AddComponent<ThoughDoor>();
        mover = engine::Entity::Create("Mover")->transform();
        auto* a = engine::Entity::Create("MarkA")->transform();
        a->SetPosition({2.0f, 0.0f, 0.0f});
        a->SetLocalScale({2.0f, 2.0f, 2.0f});
        auto* b = engine::Entity::Create("MarkB")->transform();
        b->SetPosition({0.0f, 4.0f, 0.0f});
        b->SetRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
        // The names must equal the strings in the timeline: Door and Mover are track bindings,
        // MarkA and MarkB are what the clips' refTransform asks for.
        director->SetReferenceValue("Door", door);
        director->SetReferenceValue("Mover", mover);
        director->SetReferenceValue("MarkA", a);
        director->SetReferenceValue("MarkB", b);
    }
    ~StateScene() { engine::RenderSettings::Reset(); }
    // Evaluates at t without stepping the engine, so no frame time passes and a test can jump
    // either way.
    void At(double t) {
        director->SetTime(t);
        director->Evaluate();
    }
};

// A time and the activeness expected there, which is clip weight times intensity.
struct DoorCase {
    double time;
    float activeness;
};

// Scene files bind a track to the door's object, by its path; the door on it is what moves.
TEST(SceneStateTracks, DoorActivenessFollowsATrackBoundToTheDoorsObject) {
    StateScene s;
    // Replaces the component bound by the fixture, so the door has to be found from its entity.
    // 0.5 s lies before the first clip, 2.5 s after its one-second ease-in.
    s.director->SetReferenceValue("Door", s.door->entity());
    s.At(0.5);
    EXPECT_FLOAT_EQ(s.door->activenessByTimeline, 0.0f);
    s.At(2.5);
    EXPECT_FLOAT_EQ(s.door->activenessByTimeline, 1.0f);
}

TEST(SceneStateTracks, DoorActivenessForwardsBackwardsAndStill) {
    // The ease-in ramps 1 to 2 s; 3 to 5 s is outside every clip.
    const DoorCase forwards[] = {{0.5, 0.0f}, {1.5, 0.5f}, {2.5, 1.0f}, {4.0, 0.0f}, {5.5, 1.0f}, {9.0, 0.0f}};
    StateScene s;
    for (const auto& c : forwards) {
        s.At(c.time);
        EXPECT_FLOAT_EQ(s.door->activenessByTimeline, c.activeness) << c.time;
    }
    // The loop ended at 9 s, outside the clips. This goes back into the first clip, the one whose
    // payload sets hardTiming to 4.
    s.At(2.5);
    EXPECT_FLOAT_EQ(s.door->mirevand_hardTiming, 4.0f);
    for (auto it = std::rbegin(forwards); it != std::rend(forwards); ++it) {
        s.At(it->time);
        EXPECT_FLOAT_EQ(s.door->activenessByTimeline, it->activeness) << "back " << it->time;
    }
    // Played at speed 0 the mixer still runs each frame: a value set by hand is written over.
    s.At(1.5);
    s.director->SetSpeed(0.0);
    s.director->Play();
    s.door->activenessByTimeline = 0.25f;
    s.At(2.5);
    s.eng.Step(0.1f);
    s.eng.Step(0.1f);
    EXPECT_DOUBLE_EQ(s.director->time(), 2.5);
    EXPECT_FLOAT_EQ(s.door->activenessByTimeline, 1.0f);
}

TEST(SceneStateTracks, SkyShadowsLightAndFog) {
    StateScene s;
    // 1 s is inside the sky, shadow and light clips. None of them has an ease, so each counts with
    // full weight.
    s.At(1.0);
    EXPECT_FLOAT_EQ(s.sky->GetFloat("SkyIntensity"), 2.0f);
    const engine::Color top = s.sky->GetColor("SkyColor1");
    EXPECT_FLOAT_EQ(top.g, 0.4f);
    EXPECT_FLOAT_EQ(top.a, 1.0f);  // a half-transparent clip colour still writes alpha 1
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance, 80.0f);
    const engine::Color ambient = engine::RenderSettings::ambientLight;
    EXPECT_FLOAT_EQ(ambient.r, 0.2f);
    EXPECT_FLOAT_EQ(ambient.a, 2.0f);  // the alpha starts at 1
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 10.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 50.0f);
    // Past the clips: the neutral sums.
    s.At(5.0);
    // The targets are written with zeros instead of keeping the last clip's values. For the
    // shadows this also makes 0 the last written distance, which the next step relies on.
    EXPECT_FLOAT_EQ(s.sky->GetFloat("SkyIntensity"), 0.0f);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance, 0.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 0.0f);
    // Backwards into the clips again; the two shadow tracks share what was last written.
    engine::GraphicsSettings::currentRenderPipeline()->shadowDistance = 7.0f;
    // The sum goes from 0 to 80 and so differs from the last written value: the 7 set by hand is
    // replaced.
    s.At(0.5);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance, 80.0f);
    // Now the sum stays at 80, equal to the last written value, so neither shadow track writes and
    // the 7 remains.
    engine::GraphicsSettings::currentRenderPipeline()->shadowDistance = 7.0f;
    s.At(0.6);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance, 7.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 10.0f);
}

TEST(SceneStateTracks, ObjectFollowsTheWeightedMarks) {
    StateScene s;
    s.At(1.0);
    EXPECT_EQ(s.mover->position(), (engine::Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(s.mover->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // Overlap 2 to 4 s: a cross-fade from A to B.
    s.At(3.0);
    // Each mark weighs 0.5 here: 0.5 * (2, 0, 0) + 0.5 * (0, 4, 0) = (1, 2, 0).
    EXPECT_EQ(s.mover->position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    s.At(5.0);
    EXPECT_EQ(s.mover->position(), (engine::Vector3{0.0f, 4.0f, 0.0f}));
    // The angle comes back through a quaternion, hence the tolerance.
    EXPECT_NEAR(s.mover->rotation().eulerAngles().y, 90.0f, 0.01f);
    s.At(1.0);  // backwards
    EXPECT_EQ(s.mover->position(), (engine::Vector3{2.0f, 0.0f, 0.0f}));
    // The clip from 7 to 8 s has no refTransform. It is reported with the bound object's name and
    // the clip's weight.
    s.At(7.5);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Info, "An empty clip here : Mover currently played 1.000000"));
}

// The lens and the free look, bound by their objects' paths as a scene file binds them: a clip
// of 70 degrees fading out over 2 to 4 s, and free-look ranges given both ways.
const char* const kLookTimeline = R"({
  "name": "Look", "duration": 10,
  "tracks": [
    { "type": "CameraFOVTrack", "name": "Lens", "binding": "Shot",
      "clips": [ { "start": 0, "end": 4, "easeOut": 2, "payload": { "FOV": 70 } } ] },
    { "type": "MouseLookTrack", "name": "Free look", "binding": "Look",
      "clips": [ { "start": 0, "end": 2, "payload": { "amplitudeX": 30, "amplitudeY": 10 } },
                 { "start": 5, "end": 6, "payload": { "sameMinAndMaxValue": false,
                                                      "amplitudeX_diff": [-5, 20], "amplitudeY_diff": [0, 8] } },
                 { "start": 7, "end": 8, "payload": { "sameMinAndMaxValue": false,
                                                      "amplitudeX_diff": [-5, 20], "amplitudeY_diff": [1, 9] } } ] }
  ] })";

// The pairs are (min, max): an amplitudeX of 30 becomes (-30, 30), while amplitudeX_diff gives
// both ends directly.
struct LookCase {
    double time;
    float fov;
    engine::Vector2 x, y;
};

TEST(SceneStateTracks, LensAndFreeLookForwardsBackwardsAndStill) {
    RegisterSceneStateTracks();
    engine::Engine eng;
    engine::timeline::Director* director = nullptr;
    engine::VirtualCamera* shot = nullptr;
    MouseLook* look = nullptr;
    {
        // The scope closes with this block, before the first evaluation. Both references are
        // entities, so the tracks have to find the camera and the MouseLook on them.
        engine::BuildScope scope;
        director = engine::Entity::Create("Timeline")->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimelineText(kLookTimeline, "Look.json");
        auto* shotObject = engine::Entity::Create("Shot");
        shot = shotObject->AddComponent<engine::VirtualCamera>();
        auto* lookObject = engine::Entity::Create("Look");
        look = lookObject->AddComponent<MouseLook>();
        director->SetReferenceValue("Shot", shotObject);
        director->SetReferenceValue("Look", lookObject);
    }
    // At 3 s the lens clip is halfway through its fade, so 70 becomes 35. Between 5.5 and 7.5 s
    // the x range stays (-5, 20) and only y differs.
    const LookCase forwards[] = {
        {1.0, 70.0f, {-30.0f, 30.0f}, {-10.0f, 10.0f}},
        {3.0, 35.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {4.5, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},  // outside every clip: the neutral sums are written
        {5.5, 0.0f, {-5.0f, 20.0f}, {0.0f, 8.0f}},
        {7.5, 0.0f, {-5.0f, 20.0f}, {1.0f, 9.0f}},  // one range changed is enough to write both
    };
    auto at = [&](double t) {
        director->SetTime(t);
        director->Evaluate();
    };
    for (const auto& c : forwards) {
        at(c.time);
        EXPECT_FLOAT_EQ(shot->lens.fieldOfView, c.fov) << c.time;
        EXPECT_EQ(look->minMaxX, c.x) << c.time;
        EXPECT_EQ(look->minMaxY, c.y) << c.time;
    }
    for (auto it = std::rbegin(forwards); it != std::rend(forwards); ++it) {
        at(it->time);
        EXPECT_FLOAT_EQ(shot->lens.fieldOfView, it->fov) << "back " << it->time;
        EXPECT_EQ(look->minMaxX, it->x) << "back " << it->time;
        EXPECT_EQ(look->minMaxY, it->y) << "back " << it->time;
    }
    // Unchanged sums are not written again: a value set by hand stays until the blend moves.
    shot->lens.fieldOfView = 12.0f;
    // The backward loop ended at 1 s with 70 degrees and (-30, 30). Both 1 s and 1.5 s give those
    // same sums, so nothing is written.
    look->minMaxX = {1.0f, 2.0f};
    at(1.0);
    at(1.5);
    EXPECT_FLOAT_EQ(shot->lens.fieldOfView, 12.0f);
    EXPECT_EQ(look->minMaxX, (engine::Vector2{1.0f, 2.0f}));
    // Still at speed 0, the mixers run each frame.
    at(3.0);
    director->SetSpeed(0.0);
    director->Play();
    shot->lens.fieldOfView = 12.0f;
    // The fade leaves (4 - 2.5) / 2 = 0.75 of the clip, and 0.75 * 70 = 52.5. At 3 s the sum was
    // 35, so it has changed and the 12 is written over.
    at(2.5);
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(shot->lens.fieldOfView, 52.5f);
}

}  // namespace
