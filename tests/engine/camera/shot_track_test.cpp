// The shot track: the brain's live camera and mix follow the shot clips under the playhead on
// every evaluation, forwards, backwards and while paused.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/camera.hpp"
#include "engine/camera/shot_track.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/timeline/director.hpp"

namespace engine {
namespace {

namespace tl = engine::timeline;

struct ErrorLines : LogSink {
    std::vector<std::string> lines;
    void Write(LogLevel level, std::string_view text) override {
        if (level == LogLevel::Error) lines.emplace_back(text);
    }
};

struct ShotTrackScene : ::testing::Test {
    Engine eng;
    CameraBrain* brain = nullptr;
    tl::Director* director = nullptr;
    ErrorLines errors;

    ShotTrackScene() {
        tl::RegisterShotTrackType();
        Log::AddSink(&errors);
        Entity* main = Entity::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->defaultBlend = {BlendStyle::Cut, 0.0F};
        Shot("Wide", 10, {0, 0, 0});
        Shot("Close", 10, {10, 0, 0});
        Shot("Fallback", 20, {0, 50, 0});  // the brain's own choice without a shot
        // Wide [0, 4], Close [3, 8] (cross-fade over [3, 4]), Close again [8, 9] cut-joined to
        // Wide [9, 10]; a clip naming no known camera [12, 13]; nothing after 13.
        const char* doc = R"({"name": "Shots", "duration": 20, "tracks": [{"type": "ShotTrack", "name": "Cams",
            "binding": "Main", "clips": [
              {"name": "wide", "start": 0, "end": 4, "asset": "ShotClip", "payload": {"camera": "Wide"}},
              {"name": "close", "start": 3, "end": 8, "asset": "ShotClip", "payload": {"camera": "Close"}},
              {"name": "close2", "start": 8, "end": 9, "asset": "ShotClip", "payload": {"camera": "Close"}},
              {"name": "wide2", "start": 9, "end": 10, "asset": "ShotClip", "payload": {"camera": "Wide"}},
              {"name": "lost", "start": 12, "end": 13, "asset": "ShotClip", "payload": {"camera": "Nobody"}}]}]})";
        Entity* staging = Entity::Create("Staging");
        director = staging->AddComponent<tl::Director>();
        director->playableAsset = tl::LoadTimeline(nlohmann::json::parse(doc), "Shots.json");
        director->SetReferenceValue("Main", main);
        director->SetReferenceValue("Wide", Entity::Find("Wide"));
        director->SetReferenceValue("Close", Entity::Find("Close"));
    }
    ~ShotTrackScene() override { Log::RemoveSink(&errors); }

    static void Shot(const char* name, int priority, Vector3 at) {
        Entity* go = Entity::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<VirtualCamera>()->priority = priority;
    }

    // Evaluates the timeline at `t` and lets the brain move its camera, as a frame would.
    void At(double t) {
        director->SetTime(t);
        director->Evaluate();
        brain->ManualUpdate(0.0F);
    }
    [[nodiscard]] std::string Live() const {
        VirtualCamera* live = brain->activeVirtualCamera();
        return live ? live->entity()->name() : "none";
    }
    [[nodiscard]] float X() const { return brain->currentState().position.x; }
};

TEST_F(ShotTrackScene, TheLiveShotAndItsMixFollowThePlayheadAtChosenTimes) {
    const struct {
        double time;
        const char* live;
        float x;  // of the real camera: Wide at 0, Close at 10
    } cases[] = {
        {1.0, "Wide", 0.0F},       {3.25, "Wide", 2.5F},  // a quarter into the cross-fade
        {3.5, "Close", 5.0F},      {3.75, "Close", 7.5F},  {6.0, "Close", 10.0F},
        {9.0, "Wide", 0.0F},       // clips joined end to start: a cut, not a half-way mix
        {11.0, "Fallback", 0.0F},  // no shot: the brain chooses by priority again
        {2.0, "Wide", 0.0F},       // and back from there
    };
    for (const auto& c : cases) {
        At(c.time);
        EXPECT_EQ(Live(), c.live) << "at " << c.time;
        EXPECT_NEAR(X(), c.x, 1e-4F) << "at " << c.time;
    }
}

TEST_F(ShotTrackScene, ACrossFadeBlendsFromTheEarlierClipToTheLaterWhicheverWeighsMore) {
    const struct {
        double time;
        float weight;  // the later clip's share
    } cases[] = {{3.25, 0.25F}, {3.5, 0.5F}, {3.75, 0.75F}};
    for (const auto& c : cases) {
        At(c.time);
        const auto blend = brain->ActiveBlend();
        ASSERT_TRUE(blend.has_value()) << "at " << c.time;
        EXPECT_EQ(blend->from.get(), Entity::Find("Wide")->GetComponent<VirtualCamera>()) << "at " << c.time;
        EXPECT_EQ(blend->to.get(), Entity::Find("Close")->GetComponent<VirtualCamera>()) << "at " << c.time;
        EXPECT_NEAR(blend->weight, c.weight, 1e-4F) << "at " << c.time;
    }
}

TEST_F(ShotTrackScene, PlayingBackwardsAndWhilePausedStillDrivesTheBrain) {
    director->SetTime(7.0);
    director->Play();
    director->SetSpeed(-1.0);
    director->Advance(0.5);  // 6.5: Close
    brain->ManualUpdate(0.0F);
    EXPECT_EQ(Live(), "Close");
    director->Advance(3.0);  // 3.5 backwards into the cross-fade
    brain->ManualUpdate(0.0F);
    EXPECT_EQ(Live(), "Close");
    EXPECT_NEAR(X(), 5.0F, 1e-4F);
    director->Advance(2.0);  // 1.5: Wide alone
    brain->ManualUpdate(0.0F);
    EXPECT_EQ(Live(), "Wide");
    director->Pause();
    director->SetTime(5.0);  // scrubbed while paused
    director->Evaluate();
    brain->ManualUpdate(0.0F);
    EXPECT_EQ(Live(), "Close");
}

TEST_F(ShotTrackScene, AClipBoundToNoCameraKeepsTheLastPictureAndIsReportedOnce) {
    At(6.0);
    ASSERT_EQ(Live(), "Close");
    At(12.5);
    At(12.6);
    EXPECT_EQ(Live(), "Close");
    EXPECT_NEAR(X(), 10.0F, 1e-4F);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Shot clip \"lost\" is bound to no virtual camera (\"Nobody\")");
}

TEST_F(ShotTrackScene, ATrackBoundToNoBrainChangesNothing) {
    director->SetReferenceValue("Main", nullptr);
    At(1.0);
    EXPECT_EQ(Live(), "Fallback");
}

}  // namespace
}  // namespace engine
