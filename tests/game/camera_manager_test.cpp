// The camera manager on a real timeline and camera brain: cuts by shot index land the timeline on
// the shot, the shot clips then show their camera; bad indexes and lists change nothing; the focus
// eases at a fixed rate; every virtual camera's shake follows the noise scale; the rewind look.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/camera.hpp"
#include "engine/core/application.hpp"
#include "engine/core/resources.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/strings.hpp"
#include "engine/render/volume_profile.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/narrative/icon.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/staging/lens_flare.hpp"
#include "game/staging/camera_manager.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/staging/timeline_markers.hpp"
#include "game_fixture.hpp"

namespace {

using nlohmann::json;
using Speed = Timeline_Manager::SpeedState;

// The clip's name doubles as the camera's name in its payload, so it must be both the name of an
// entity and a reference set on the director.
json ShotClip(const char* name, double start, double end) {
    return {{"name", name}, {"start", start}, {"end", end}, {"asset", "ShotClip"}, {"payload", {{"camera", name}}}};
}

// A segment starting at 100 s with shots at 4 s (3 s long) and 10 s; the shot clips at the same times.
struct CameraScene {
    // Declared first, so that it is built before the constructor body creates entities and is
    // destroyed last; the pointers below only refer to objects living in it.
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    engine::timeline::Director* director = nullptr;
    Timeline_Manager* timeline = nullptr;
    Camera_Manager* cameras = nullptr;
    engine::CameraBrain* brain = nullptr;
    SegmentCamera* segment = nullptr;
    Story_Manager* story = nullptr;

    CameraScene() {
        // The record of calls is shared between tests, so it is emptied before this scene adds to
        // it.
        gametest::Calls().clear();
        RegisterStoryTimelineTypes();
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        auto* main = engine::Entity::Create("Camera_Lastday");
        main->SetTag("MainCamera");
        auto* camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        // A hard cut without duration: the live camera changes in a single frame, and Live() can
        // be checked right after a jump.
        brain->defaultBlend = {engine::BlendStyle::Cut, 0.0F};
        for (const char* name : {"Porch", "Kitchen"}) {
            auto* shot = engine::Entity::Create(name)->AddComponent<engine::VirtualCamera>();
            shot->entity()->AddComponent<engine::CameraNoise>()->amplitudeGain = 2.0F;
        }
        // A cut keeps the end given here, 150 s, as the discussion end for the default camera.
        const json talk = {{"time", 101.0},
                           {"type", "MarkerDiscussionStart"},
                           {"payload", {{"discussionStart", 102.0}, {"discussionEnd", 150.0}}}};
        // Clip times are absolute and must match the segment's start plus the shot times set
        // further down: 100 + 4 = 104 and 104 + 3 = 107, then 110 and 115.
        const json doc = {{"name", "Day"},
                          {"duration", 200},
                          {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "Talk"}, {"markers", {talk}}},
                                                  {{"type", "ShotTrack"},
                                                   {"name", "Shots"},
                                                   {"binding", "Camera_Lastday"},
                                                   {"clips", json::array({ShotClip("Porch", 104, 107),
                                                                          ShotClip("Kitchen", 110, 115)})}}})}};
        auto* staging = engine::Entity::Create("Staging");
        director = staging->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimeline(doc, "day.json");
        for (const char* name : {"Camera_Lastday", "Porch", "Kitchen"})
            director->SetReferenceValue(name, engine::Entity::Find(name));
        timeline = staging->AddComponent<Timeline_Manager>();
        timeline->timelineDirector = director;
        cameras = staging->AddComponent<Camera_Manager>();
        cameras->mainCamera = camera;
        auto* segObject = engine::Entity::Create("Segment_Porch");
        auto* seg = segObject->AddComponent<Segment>();
        seg->timelineStartValue = 100.0f;
        auto* shots = engine::Entity::Create("Shots");
        shots->transform()->SetParent(segObject->transform());
        segment = shots->AddComponent<SegmentCamera>();
        // Both shots carry index 7 so that the renumbering to 0 and 1 at start-up can be seen.
        segment->cameraInfoOfThisSequence->push_back({7, 4.0f, 3.0f});
        segment->cameraInfoOfThisSequence->push_back({7, 10.0f, 5.0f});
        cameras->currentCameraSegment = segment;
        // Stands in for the real manager and records the calls it gets, such as the ResetToDefault
        // expected after a cut.
        hub->preset_manager = staging->AddComponent<gametest::RecordingAnimation>();
        story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        hub->story_manager = story;
        hub->timeline_manager = timeline;
        hub->camera_manager = cameras;
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    std::string Live() const {
        auto* live = brain->activeVirtualCamera();
        return live ? live->entity()->name() : "none";
    }
    // Runs one line of the main story's commands.
    void Command(const char* line) {
        // Goes through the same icon list as the main story, so the parsing of the numbers is
        // tested along with the action. The ASSERT leaves only this helper when no icon matches;
        // the calling test goes on.
        IconList list;
        IconLists::BuildMainStory(list);
        Match m;
        Icon* icon = FindIcon(list, engine::text::Trim(line), m);
        ASSERT_NE(icon, nullptr) << line;
        icon->IconActionDialog(*story, m);
    }
};

TEST(CameraManager, StartUpLoadsTheSegmentsShotListRenumberedAndScalesEveryShake) {
    CameraScene s;
    // Start-up work runs with the first frame, not while the scene is built, so the tests step
    // once before relying on lists or gains.
    s.Frames(1);
    ASSERT_EQ(s.cameras->cameraInfoOfThisSequence->size(), 2u);
    EXPECT_EQ((*s.cameras->cameraInfoOfThisSequence)[0].index, 0);
    EXPECT_EQ((*s.cameras->cameraInfoOfThisSequence)[1].index, 1);
    EXPECT_EQ(s.cameras->timelineMng.get(), s.timeline);
    EXPECT_EQ(s.segment->mySegment->entity()->name(), "Segment_Porch");
}

TEST(CameraManager, ACutByTheCommandLandsTheTimelineOnTheShotAndItsClipIsLive) {
    CameraScene s;
    s.Frames(1);
    s.timeline->StartLastDay();
    s.Command("🎥 0 1");
    // Segment start 100 + shot timing 4 + a small 0.03: the jump lands just inside the clip, which
    // begins at 104.
    EXPECT_NEAR(s.director->time(), 104.03, 1e-5);
    ASSERT_TRUE(s.cameras->currentCameraInfo);
    EXPECT_EQ(s.cameras->currentCameraInfo->timing, 4.0f);
    s.Frames(1);
    EXPECT_EQ(s.Live(), "Porch");
    // 70 frames of 0.05 s are 3.5 s, more than the 3 s shot, so running past 107 would show.
    s.Frames(70);  // played through: it stops exactly at the shot's end
    EXPECT_NEAR(s.director->time(), 107.0, 1e-5);
    EXPECT_EQ(s.timeline->currentSpeed, Speed::paused);
    s.Command("🎥 1");  // held
    s.Frames(5);
    EXPECT_NEAR(s.director->time(), 110.03, 1e-5);
    EXPECT_EQ(s.Live(), "Kitchen");
    EXPECT_EQ(gametest::Calls().back(), "ResetToDefault");
    // The story has no script here and says so; nothing else is wrong.
    for (const auto& e : s.log.texts(engine::LogLevel::Error)) EXPECT_EQ(e, "No ink script to start the last day");
}

TEST(CameraManager, AShotIndexPastTheListOrAnEmptyListIsLoggedAndChangesNothing) {
    CameraScene s;
    s.Frames(1);
    s.timeline->StartLastDay();
    s.Command("🎥 0");
    s.Frames(2);
    // Compared for exact equality later. That works because the shot is held, so the frames
    // stepped in the loop do not move the time themselves.
    const double before = s.director->time();
    const float endBefore = s.cameras->endDiscussion;
    // -1 is left out because it selects the default camera. 2 is the first index past a list of
    // two, and 0 fails only once the list is empty.
    const struct {
        int index;
        bool emptyList;
        const char* error;
    } cases[] = {
        {2, false, "Index = 2 but cameraInfoOfThisSequence.Count = 2 in Shots"},
        {-2, false, "Index = -2 but cameraInfoOfThisSequence.Count = 2 in Shots"},
        {0, true, "Index = 0 but cameraInfoOfThisSequence.Count = 0 in Shots"},
    };
    for (const auto& c : cases) {
        if (c.emptyList) {
            s.segment->cameraInfoOfThisSequence->clear();
            // Hands the emptied list to the manager; the case comes last because the shots are not
            // put back.
            s.cameras->UploadCurrentSegmentCameraList();
        }
        s.log.Clear();
        s.cameras->ChangeCameraTo(c.index, 1);
        s.Frames(2);
        EXPECT_TRUE(s.log.Contains(c.error)) << c.index;
        EXPECT_EQ(s.director->time(), before) << c.index;
        EXPECT_EQ(s.cameras->endDiscussion, endBefore) << c.index;
        // Shot 0 stays the current one and can still be read after the list that held it has been
        // cleared.
        EXPECT_EQ(s.cameras->currentCameraInfo->timing, 4.0f) << c.index;
        EXPECT_EQ(s.Live(), "Porch") << c.index;
    }
}

// The first cut keeps the end of the discussion ahead; the default camera goes there and forgets it.
TEST(CameraManager, TheDefaultCameraGoesToTheEndOfTheDiscussionOfTheFirstCut) {
    CameraScene s;
    s.Frames(1);
    s.timeline->StartLastDay();
    s.Command("🎥 0");
    EXPECT_EQ(s.cameras->endDiscussion, 150.0f);
    s.Command("🎥 1");
    EXPECT_EQ(s.cameras->endDiscussion, 150.0f);
    s.cameras->ChangeCameraTo(-1, 0);  // the command itself takes no sign
    // -1 stands for no end kept: the end is used up by the jump to it, so a second default cut
    // would find none.
    EXPECT_EQ(s.cameras->endDiscussion, -1.0f);
    EXPECT_NEAR(s.director->time(), 150.0, 1e-5);
    EXPECT_EQ(s.timeline->currentSpeed, Speed::playing);
}

TEST(CameraManager, TheDefaultCameraWithoutAKeptDiscussionEndLeavesTheTimeline) {
    CameraScene s;
    s.Frames(1);
    s.timeline->StartLastDay();
    s.Frames(3);
    const double before = s.director->time();
    s.cameras->ChangeToDefaultCamera();
    EXPECT_TRUE(s.log.Contains("Error : no endDiscussion timing !"));
    EXPECT_EQ(s.director->time(), before);
}

TEST(CameraManager, TheFocusPointEasesTowardItsTargetByTheFrameTimesItsSpeed) {
    CameraScene s;
    auto* point = engine::Entity::Create("Focus")->transform();
    s.cameras->focusPoint = point;
    s.cameras->ChangeFocusTarget({10, 0, 0}, 2.0f);
    // Each frame of 0.1 s covers 0.2 of what remains.
    for (float expected : {2.0f, 3.6f, 4.88f}) {
        // 0.1 s x speed 2 = 0.2 of the rest: from 0 to 2, then 2 + 0.2 x 8 = 3.6, then 3.6 + 0.2 x
        // 6.4 = 4.88.
        s.Frames(1, 0.1f);
        EXPECT_NEAR(point->position().x, expected, 1e-4f);
    }
    s.cameras->originalFocusPosition = {0, 0, 0};
    s.cameras->FocusBackOnOriginal();
    s.Frames(1, 0.1f);
    // The way back keeps the speed of 2 from the last change, so 0.8 of the distance is left after
    // a frame.
    EXPECT_NEAR(point->position().x, 4.88f * 0.8f, 1e-4f);
    s.cameras->ChangeFocusTarget({0, 0, 0}, 100.0f);  // the fraction is clamped to the whole way
    // 0.1 x 100 = 10 would overshoot tenfold; clamped to 1, the point lands exactly on the target,
    // so equality can be tested.
    s.Frames(1, 0.1f);
    EXPECT_EQ(point->position().x, 0.0f);
    s.Frames(1, 0.1f);
    EXPECT_EQ(point->position().x, 0.0f) << "and stays there";
    s.cameras->ChangeFocusTarget({10, 0, 0}, -5.0f);  // and at none for a negative speed
    s.Frames(1, 0.1f);
    EXPECT_EQ(point->position().x, 0.0f);
}

TEST(CameraManager, TheNoiseScaleReachesEveryVirtualCameraInactiveOnesIncluded) {
    CameraScene s;
    auto* kitchen = engine::Entity::Find("Kitchen")->GetComponent<engine::CameraNoise>();
    kitchen->entity()->SetActive(false);
    auto* extra = engine::Entity::Create("Hall")->AddComponent<engine::VirtualCamera>();
    auto* hallNoise = extra->entity()->AddComponent<engine::CameraNoise>();
    hallNoise->amplitudeGain = 0.5f;
    hallNoise->frequencyGain = 3.0f;
    s.Frames(1);  // start-up records the authored gains and applies noiseIntensity 0.1
    ASSERT_EQ(s.cameras->noiseList.size(), 3u);
    // Authored 2.0 x 0.1 = 0.2, and 0.5 x 0.1 = 0.05 for Hall; the frequency has its own scale and
    // stays at 3.
    EXPECT_FLOAT_EQ(kitchen->amplitudeGain, 0.2f);
    EXPECT_FLOAT_EQ(hallNoise->amplitudeGain, 0.05f);
    EXPECT_FLOAT_EQ(hallNoise->frequencyGain, 3.0f);
    s.cameras->noiseIntensity = 1.5f;
    s.cameras->noiseSpeed = 0.5f;
    s.cameras->NoiseIntensityChanged();
    // The new scale applies to the authored gain, 2.0 x 1.5 = 3.0. Scaling the current 0.2 would
    // give 0.3, and the shake would drift with every change.
    EXPECT_FLOAT_EQ(kitchen->amplitudeGain, 3.0f);
    EXPECT_FLOAT_EQ(hallNoise->amplitudeGain, 0.75f);
    EXPECT_FLOAT_EQ(hallNoise->frequencyGain, 1.5f);
}

TEST(CameraManager, TheRewindLookFollowsTheCurveAndResetsToItsRest) {
    CameraScene s;
    auto* post = engine::Entity::Find("Porch")->AddComponent<engine::VirtualCameraPostProcessing>();
    post->profile = std::make_shared<engine::VolumeProfile>();
    auto* bloom = post->profile->Add<engine::Bloom>();
    auto* chrom = post->profile->Add<engine::ChromaticAberration>();
    s.cameras->postProcessSettings = post;
    s.cameras->RewindEffect(0.5f);  // before start-up the intensities are unknown: left alone
    EXPECT_EQ(bloom->intensity.value, 0.0f);
    s.Frames(1);
    s.cameras->RewindEffect(0.5f);
    // The curve gives 0.5 here, and each effect is that share of its rest value: 0.8 x 0.5 = 0.4
    // for the bloom, whose 0.8 comes back with the reset.
    EXPECT_FLOAT_EQ(bloom->intensity.value, 0.4f);
    EXPECT_FLOAT_EQ(chrom->intensity.value, 0.5f);
    EXPECT_FLOAT_EQ(s.cameras->postProcessIntensity, 0.5f);
    s.cameras->ResetPostProcess();
    EXPECT_FLOAT_EQ(bloom->intensity.value, 0.8f);
    EXPECT_FLOAT_EQ(s.cameras->postProcessIntensity, 1.0f);
}

}  // namespace

// The shipped last day: its shot list, shot clips and lamp flare are wired to the main camera.
TEST(LastDayCameras, TheShippedSceneCutsBetweenItsShotsAndFlaresItsLamp) {
    engine::Engine eng;
    engine::LogCapture log;
    // The content path and resource root are set and the scene's types registered before Boot,
    // which loads the scene by its name.
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    RegisterLastDayScene();
    ASSERT_TRUE(eng.Boot("Tusquel-redoProto"));
    eng.Step(0.02f);
    auto* hub = GameManager::instance.get();
    // Ends the test here if the hub or a manager is missing, because the lines below go through
    // these pointers.
    ASSERT_TRUE(hub && hub->camera_manager && hub->timeline_manager);
    auto* brain = engine::Object::FindFirst<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    auto live = [&] { return brain->activeVirtualCamera() ? brain->activeVirtualCamera()->entity()->name() : "none"; };
    EXPECT_EQ(live(), "Shot_Wide");
    // The hospital's two shots; a cut to the second moves the timeline onto it.
    ASSERT_EQ(hub->camera_manager->cameraInfoOfThisSequence->size(), 2u);
    hub->camera_manager->ChangeCameraTo(1, 0);
    eng.Step(0.02f);
    // Shot 1 lies at 9 s on the timeline, and the jump adds 0.03.
    EXPECT_NEAR(hub->timeline_manager->timelineDirector->time(), 9.03, 1e-5);
    EXPECT_EQ(live(), "Shot_Close");
    auto* flare = engine::Object::FindFirst<ScreenLensFlare>();
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->lightSource.size(), 1u);
    // Errors about shot clips fail the test; others in the log are let through.
    for (const auto& e : log.texts(engine::LogLevel::Error)) EXPECT_EQ(e.find("Shot clip"), std::string::npos) << e;
}
