// The story timeline: pauses, continue tokens, flag jumps, scene loads, rewind and fast forward,
// camera shots and audio markers, on a real director playing small timelines.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/staging/timeline_markers.hpp"
#include "game_fixture.hpp"

namespace {

using gametest::Calls;
using gametest::Record;
using nlohmann::json;
using Speed = Timeline_Manager::SpeedState;

// Builds one marker in the form the timeline loader reads. The payload is an object even when the
// marker has no fields.
json Marker(double time, const std::string& type, json payload = json::object()) {
    return {{"time", time}, {"type", type}, {"payload", std::move(payload)}};
}

// Puts the markers on a single track, which is why the loader's messages below speak of track 0
// "Story". A marker later than the duration is skipped on loading, so tests with late markers pass
// a longer one.
json Timeline(std::vector<json> markers, double duration = 30.0) {
    return {{"name", "Test"},
            {"duration", duration},
            {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "Story"}, {"markers", std::move(markers)}}})}};
}

// Keeps the order it is given, so a test can hand over unsorted times.
std::vector<json> Pauses(std::initializer_list<double> times) {
    std::vector<json> out;
    for (double t : times) out.push_back(Marker(t, "MarkerPauseCamera"));
    return out;
}

bool LineStarts(const engine::LogCapture& log, std::string_view prefix) {
    const auto texts = log.texts();
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. It serves log lines whose ending varies.
    return std::any_of(texts.begin(), texts.end(), [prefix](const std::string& t) { return t.rfind(prefix, 0) == 0; });
}

// Point marks a destination and Source a place to jump from; they belong together when
// correspondingFlag and whereToTP name the same flag.
json Point(double time, const char* flag) { return Marker(time, "MarkerTPPoint", {{"correspondingFlag", flag}}); }
json Source(double time, const char* flag) { return Marker(time, "MarkerTPTo", {{"whereToTP", flag}}); }

// A story scene around one director and its manager; the story is there when a script is given.
struct TimelineScene {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    gametest::RecordingUI* ui = nullptr;
    gametest::RecordingAudio* audio = nullptr;
    engine::timeline::Director* director = nullptr;
    Timeline_Manager* manager = nullptr;
    Story_Manager* story = nullptr;
    std::vector<double> pauses;  // the time of each pause event

    explicit TimelineScene(const json& timeline, const std::string& script = {},
                           const std::function<void(TimelineScene&)>& configure = {}) {
        // The recorded calls are shared by all scenes in the process, so entries from an earlier
        // one would spoil the counts and order checked here.
        Calls().clear();
        // The JSON names its markers by type string, so the types are registered before
        // LoadTimeline reads it below.
        RegisterStoryTimelineTypes();
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        ui = engine::Entity::Create("UI")->AddComponent<gametest::RecordingUI>();
        BuildInGameInterface(json::object(), "test", ui);
        audio = engine::Entity::Create("Audio")->AddComponent<gametest::RecordingAudio>();
        // Director, manager, camera and animation share this entity; its name is the one the
        // missing-timeline error quotes.
        auto* staging = engine::Entity::Create("Staging");
        director = staging->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimeline(timeline, "test.timeline.json");
        manager = staging->AddComponent<Timeline_Manager>();
        manager->timelineDirector = director;
        hub->camera_manager = staging->AddComponent<gametest::RecordingCamera>();
        hub->preset_manager = staging->AddComponent<gametest::RecordingAnimation>();
        // Without a script the story stays silent, but still hears the timeline's calls.
        story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        if (!script.empty()) story->startText = gametest::Fixture(script);
        hub->story_manager = story;
        hub->ui_manager = ui;
        hub->timeline_manager = manager;
        // Reads the director's time inside the event itself, so the list holds the exact time of
        // the pause and not that of the frame's end.
        manager->OnTimelinePause.Add([this] { pauses.push_back(director->time()); });
        // Runs last, with the managers already on the hub but the build scope still open, so a
        // test can add a manager to the hub before the scope closes.
        if (configure) configure(*this);
    }
    // The resource root is global; later tests expect the shipped one again.
    ~TimelineScene() { engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources"); }

    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    // Rounds to whole frames, because a float quotient such as 0.6 / 0.05 may fall just short of
    // 12 and lose a frame if cut off.
    void Seconds(float seconds, float dt = 0.05f) { Frames(static_cast<int>(std::lround(seconds / dt)), dt); }
    // The start-up step has run and the day plays.
    void Play() {
        Frames(1);
        manager->StartLastDay();
    }
    double time() const { return director->time(); }
    // A tap once the line can be skipped.
    void Tap() {
        // A playing timeline moves on during this wait as well, so the times in the tests below
        // include it: a tap at 0.1 s of the timeline lands at 0.7 s.
        Seconds(0.6f);
        story->OnClick_FromController();
    }
};

Story_Manager::TimeStamp Stamp(float time, bool onPlay = true, float shot = -1.0f) {
    Story_Manager::TimeStamp s;
    s.timelineTiming = time;
    s.onPlay = onPlay;
    // A negative shot leaves camInfo null, which stands for a stamp without a camera shot.
    if (shot >= 0.0f) {
        s.camInfo = std::make_shared<CameraInfo>();
        s.camInfo->timing = shot;
    }
    return s;
}

// Pauses ---------------------------------------------------------------------------------------------

// Every pause is met exactly once and exactly on its time, whatever the frame size; two pauses
// closer than a frame are both met.
TEST(TimelinePauses, EachPauseIsMetOnceOnItsTimeAtEveryFrameSize) {
    // The expected times are sorted while the timeline below gets them shuffled, so the manager
    // has to order them. At 0.5 s a frame, 7.3 and 7.5 fall within one step and both must still be
    // met.
    const std::vector<double> marks = {1.0, 2.5, 4.0, 7.3, 7.5, 10.0, 13.25};
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.05f, 0.1f, 0.25f, 0.5f}) {
        SCOPED_TRACE(dt);
        TimelineScene s(Timeline(Pauses({13.25, 1.0, 7.5, 2.5, 4.0, 7.3, 10.0}), 20.0));
        s.Play();
        int frames = 0;
        // The frame limit ends the loop if the timeline stalls; even at 1/60 s, 15 s of play needs
        // about 900 frames, far below it.
        while (s.time() < 15.0 && frames++ < 10000) {
            s.Frames(1, dt);
            // The story resumes on the frame after each pause.
            if (s.manager->currentSpeed == Speed::paused) {
                // An exact comparison on purpose: the director must stand on the marker's time and
                // not on the frame that ran past it.
                EXPECT_EQ(s.time(), s.pauses.back());
                s.manager->ContinueTimeline();
            }
        }
        EXPECT_EQ(s.pauses, marks);
        // A resume given while paused is used up at once, so none may be left over to swallow a
        // later pause.
        EXPECT_EQ(s.manager->timelineContinueToken, 0);
    }
}

TEST(TimelinePauses, StartsStillAndPlaysFromTheLastDay) {
    TimelineScene s(Timeline(Pauses({1.0})));
    // Half a second passes without StartLastDay and the time must stay at 0; the same ten frames
    // after it give 0.5 s.
    s.Frames(10);
    EXPECT_EQ(s.manager->currentSpeed, Speed::paused);
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_FALSE(s.director->isPlaying());
    s.manager->StartLastDay();
    EXPECT_TRUE(s.manager->CurrentlyOnPlay());
    s.Frames(10);
    EXPECT_NEAR(s.time(), 0.5, 1e-6);
}

// A resume that comes while the timeline plays lets the next pause pass without an event.
TEST(TimelinePauses, ResumesBeforeThePauseAreTokensThatLetPausesPass) {
    TimelineScene s(Timeline(Pauses({2.0, 4.0, 6.0})));
    s.Play();
    s.manager->ContinueTimeline();
    s.manager->ContinueTimeline();
    EXPECT_TRUE(s.manager->HasContinueTimelinePending());
    EXPECT_EQ(s.manager->timelineContinueToken, 2);
    // The pauses at 2 s and 4 s each use up one token without an event. At 5 s none is left, so
    // the one at 6 s stops the timeline.
    s.Seconds(5.0f);
    EXPECT_TRUE(s.pauses.empty());
    EXPECT_FALSE(s.manager->HasContinueTimelinePending());
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    s.Seconds(1.5f);
    EXPECT_EQ(s.pauses, std::vector<double>{6.0});
    EXPECT_TRUE(s.manager->CurrentlyOnPause());
    // A resume while paused plays on at once and keeps no token.
    s.manager->ContinueTimeline();
    EXPECT_EQ(s.manager->timelineContinueToken, 0);
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    // The count equals the three calls to ContinueTimeline: two that became tokens and one made
    // from a pause.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "TurnOffAnimation"), 3);
}

// The story's ⏸️ waits for the pause; a ▶ that came before it lets one pause pass first.
TEST(TimelinePauses, TheStoryWaitsForThePauseAndTheContinueToken) {
    TimelineScene s(Timeline(Pauses({3.0, 6.0, 9.0})), "TimelineWaits");
    s.Seconds(1.1f);  // the story starts after a second, with the day
    auto* ui = s.ui;
    EXPECT_EQ(ui->dialogText, "First ");
    s.Tap();  // ⏸️ at 0.7 s of the timeline: the box empties and the story waits
    EXPECT_EQ(ui->dialogText, "");
    // From 0.7 s this reaches 2.7 s, still short of the pause at 3 s, so the story must keep
    // waiting. The next 0.4 s would pass it, but the director is held at 3 s.
    s.Seconds(2.0f);
    EXPECT_EQ(ui->dialogText, "");
    s.Seconds(0.4f);  // the pause at 3 s
    EXPECT_EQ(s.pauses, std::vector<double>{3.0});
    EXPECT_EQ(ui->dialogText, "Second ");
    s.Tap();  // ▶ resumes, ⏸️ waits for the pause at 6 s
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    // Play resumed from exactly 3 s, so this ends at 5.9 s with the box still empty; the 0.2 s
    // that follow reach the pause at 6 s.
    s.Seconds(2.9f);
    EXPECT_EQ(ui->dialogText, "");
    s.Seconds(0.2f);
    EXPECT_EQ(ui->dialogText, "Third ");
    EXPECT_EQ(s.time(), 6.0);
    EXPECT_EQ(s.pauses, (std::vector<double>{3.0, 6.0}));
}

// The pause of a discussion is its start, not the marker's own time; a derived marker class is not a pause.
class DerivedPause : public MarkerPauseCamera {};

TEST(TimelinePauses, TheScanTakesExactClassesAndDiscussionStarts) {
    // Registered under its own name so that the loader accepts it. It then reaches the manager's
    // scan as a real marker, and 2.0 must still be missing from the list of pauses.
    engine::timeline::RegisterMarkerType<DerivedPause>("DerivedPause");
    TimelineScene s(Timeline({Marker(2.0, "DerivedPause"),
                              Marker(10.0, "MarkerDiscussionStart", {{"discussionStart", 12.0}, {"discussionEnd", 14.0}}),
                              Marker(18.0, "MarkerDiscussionStart", {{"discussionStart", 20.0}, {"discussionEnd", 25.0}})}));
    s.Play();
    // Fifteen seconds would pass both 10 and 12, but play stops at 12, where the first discussion
    // starts.
    s.Seconds(15.0f);
    EXPECT_EQ(s.pauses, std::vector<double>{12.0});
    EXPECT_EQ(s.manager->listPauseToDo, (std::vector<double>{12.0, 20.0}));
    // At the discussion's own start the next window is the one after it; past the last, none.
    EXPECT_EQ(s.manager->StartDiscussion(), 25.0f);
    // Besides moving and playing on, the jump has to choose the next pause afresh, or 20 would not
    // be the one ahead.
    s.manager->GoToEndDiscussion(14.0f);
    EXPECT_EQ(s.time(), 14.0);
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    EXPECT_EQ(s.manager->nextPauseIs, 20.0);
    s.manager->SetCurrentTimelineTime(26.0f);
    EXPECT_EQ(s.manager->StartDiscussion(), 0.0f);
}

// A story position is kept in single precision, a hair before the pause it was taken on: going
// back to it pauses there once, and the next resume plays to the following pause.
TEST(TimelinePauses, AJumpToAStampTakenOnAPauseTakesThatPauseOnce) {
    TimelineScene s(Timeline(Pauses({10.7, 12.0})));
    s.Play();
    // As a float 10.7 is about 10.6999998, just under the marker's double. A plain search for the
    // next pause would find 10.7 still ahead and stop there a second time after the resume.
    s.manager->TPtoThatTimeStamp(Stamp(10.7f, false));
    EXPECT_TRUE(s.log.Contains("Tp to that time stamp"));
    EXPECT_TRUE(s.pauses.empty());
    s.Frames(1);  // the 1/60 s wait
    EXPECT_EQ(s.pauses.size(), 1u);
    EXPECT_TRUE(s.manager->CurrentlyOnPause());
    EXPECT_TRUE(s.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
    s.manager->ContinueTimeline();
    // Resumed from 10.7 s, this reaches 11.7 s with no new pause; the half second after it crosses
    // 12 s.
    s.Seconds(1.0f);
    EXPECT_EQ(s.pauses.size(), 1u);
    s.Seconds(0.5f);
    EXPECT_EQ(s.pauses.back(), 12.0);
}

// The crash start pauses and first moves the story on by one line, whatever its time.
TEST(TimelinePauses, TheCrashStartAdvancesTheStoryFirst) {
    TimelineScene s(Timeline({Marker(10.7, "MarkerCrashStart")}), "TimelineWaits");
    s.Seconds(1.1f);
    EXPECT_EQ(s.ui->dialogText, "First ");
    // There is no tap in this test, so only the marker can move the story. The timeline is at 9.8
    // s here, before the marker, and the next second crosses 10.7 s.
    s.Seconds(9.7f);
    EXPECT_TRUE(s.pauses.empty());
    s.Seconds(1.0f);
    EXPECT_EQ(s.pauses, std::vector<double>{10.7});
    // The ⏸️ after the first line was met by the crash start's step, then released by its pause.
    EXPECT_EQ(s.ui->dialogText, "Second ");
}

// Teleports -------------------------------------------------------------------------------------------

TEST(TimelineTeleports, ASourceJumpsToTheFlagsLastDestinationAndPlaysOn) {
    // Two points share the flag, and a source takes the later one, 12. The source has a time of
    // its own, 3 s, and needs no call from the test.
    TimelineScene s(Timeline({Source(3.0, "Toilet"), Point(10.0, "Toilet"), Point(12.0, "Toilet"), Marker(15.0, "MarkerPauseCamera")}));
    s.Play();
    s.manager->ContinueTimeline();  // a token, which the jump takes away
    s.Seconds(3.0f);
    EXPECT_GE(s.time(), 12.0);
    // Leaves room for the few frames that may play on after the landing.
    EXPECT_LT(s.time(), 12.2);
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    EXPECT_EQ(s.manager->timelineContinueToken, 0);
    // A jump from a source marker leaves no bridge behind, unlike a jump asked for by the story,
    // so a rewind has nothing to hop back over here.
    EXPECT_TRUE(s.manager->jumpingBridges->empty());
    EXPECT_TRUE(s.pauses.empty());
    EXPECT_EQ(s.manager->nextPauseIs, 15.0);
    s.Seconds(3.5f);
    EXPECT_EQ(s.pauses, std::vector<double>{15.0});
}

// ↪️: the jump waits for the full white panel; the panel's actions run in order behind it and the
// caller's last ones once it has emptied.
TEST(TimelineTeleports, AFlagJumpHappensBehindTheFullWhitePanel) {
    TimelineScene s(Timeline({Point(10.0, "Toilet"), Point(12.0, "Toilet")}));
    s.Play();
    s.Seconds(2.0f);
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
        // Puts the label, the timeline's time and the panel's state in one string, so one
        // comparison such as "shown 10 full" proves when and behind what an action ran.
        seen.push_back(what + " " + engine::ValueText(s.time()) + (s.ui->PanelWhiteFull() ? " full" : "") +
                       (s.ui->PanelWhiteEmpty() ? " empty" : ""));
    };
    // The flag is matched despite its leading space and small letter. Of the two points this jump
    // takes the first, 10, where a source marker would take the last.
    s.manager->TPtoThatFlagFromInk(" toilet", Timeline_Manager::ActionList{[&] { note("shown"); }},
                                   Timeline_Manager::ActionList{[&] { note("hidden"); }});
    EXPECT_TRUE(s.log.Contains("More info for tp"));
    // The panel is still filling at 0.9 s, so no action has run and the timeline has played on to
    // about 2.9 s. It is full within the next 0.2 s, and the jump happens then.
    s.Seconds(0.9f);
    EXPECT_TRUE(seen.empty());
    EXPECT_LT(s.time(), 3.0);
    s.Seconds(0.2f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "shown 10 full");
    EXPECT_TRUE(s.log.Contains("Tp became effective : 10"));
    ASSERT_EQ(s.manager->jumpingBridges->size(), 1u);
    // In a bridge x is the time the jump left and y the time it landed, here about 3 and 10. The
    // tolerance is a little more than one 0.05 s frame.
    EXPECT_NEAR(s.manager->jumpingBridges->front().x, 3.0, 0.06);
    EXPECT_EQ(s.manager->jumpingBridges->front().y, 10.0f);
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    s.Seconds(1.2f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].substr(0, 7), "hidden ");
    EXPECT_NE(seen[1].find(" empty"), std::string::npos);
}

// A flag that no marker carries: the error line, no panel, no jump, and the caller goes on.
TEST(TimelineTeleports, AFlagWithoutDestinationLogsAndLetsTheCallerGoOn) {
    TimelineScene s(Timeline({Point(10.0, "Toilet"), Point(12.0, "Diner")}));
    s.Play();
    s.Seconds(1.0f);
    bool hidden = false;
    s.manager->TPtoThatFlagFromInk("Rooftop", std::nullopt, Timeline_Manager::ActionList{[&] { hidden = true; }});
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "No flag Rooftop found in the list of marker (size : 2) in the timeline. "));
    // Called before any further frame: with no jump to wait for, the caller's last actions run at
    // once, so the story cannot hang on a wrong flag.
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(s.log.Contains("Simple tp"));
    s.Seconds(1.5f);
    EXPECT_FALSE(s.ui->PanelWhiteFull());
    // 1.0 s plus 1.5 s of undisturbed play; a jump would have landed at 10 or 12.
    EXPECT_NEAR(s.time(), 2.5, 1e-6);
    EXPECT_TRUE(s.manager->jumpingBridges->empty());
}

// A flag that lives in the crash or bedroom scene loads that scene behind the full panel.
struct SceneJump {
    // One row of the table below: what starts the jump, which flag it aims at, whether the crash
    // is kept in this scene, and the scene expected to load.
    const char* name;
    bool bySource;
    const char* flag;
    bool crashInSameScene;
    const char* sceneLoaded;  // nullptr: the jump stays in the timeline
};

TEST(TimelineTeleports, AFlagOfAnotherSceneLoadsThatScene) {
    // The bedroom flag loads its scene with either setting, while the crash flag stays in the
    // timeline when the crash is kept here. Both kinds of jump must agree on this.
    const SceneJump cases[] = {
        {"source to the bedroom", true, "Bedroom", false, "HubMemories-Bedroom"},
        {"source to the bedroom, crash kept here", true, "Bedroom", true, "HubMemories-Bedroom"},
        {"source to the crash", true, "ParkingOutro", false, "HubMemories-CrashScene"},
        {"source to the crash kept here", true, "ParkingOutro", true, nullptr},
        {"ink jump to the crash", false, "ParkingOutro", false, "HubMemories-CrashScene"},
        {"ink jump to the crash kept here", false, "ParkingOutro", true, nullptr},
        {"ink jump to the bedroom", false, "Bedroom", true, "HubMemories-Bedroom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<json> markers{Point(20.0, c.flag)};
        // Only a source row gets a marker to jump from, at 2 s; the others make the jump by a call
        // further down. The point at 20 s is where a jump within the timeline lands.
        if (c.bySource) markers.push_back(Source(2.0, c.flag));
        TimelineScene s(Timeline(markers), "TimelineWaits", [&](TimelineScene& sc) {
            auto* tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
            tools->crashInSameScene = c.crashInSameScene;
            sc.hub->debugAndTools_manager = tools;
        });
        // The hubs here are the builders alone, not the shipped scene files.
        engine::Application::SetContentPath(GAME_TEST_FIXTURES);
        // Each builder creates one named root, which is enough to tell afterwards which scene was
        // loaded.
        for (const char* scene : {"HubMemories-Bedroom", "HubMemories-CrashScene"})
            engine::Scenes::RegisterBuilder(scene, [scene](engine::Scene) { engine::Entity::Create(std::string(scene) + " root"); });
        // Loading outlasts the panel's fade, so the wait for the load is seen.
        engine::Scenes::SetAsyncLoadFrames(40);
        s.Seconds(1.1f);  // the day and its story start
        if (!c.bySource) s.manager->TPtoThatFlagFromInk(c.flag, std::nullopt, std::nullopt);
        s.Seconds(2.0f);
        if (!c.sceneLoaded) {
            // Landing at the point proves that the jump was made here, and the missing log line
            // that no load was begun.
            EXPECT_GE(s.time(), 20.0);
            EXPECT_FALSE(s.log.Contains("Load "));
            continue;
        }
        // The load is not over yet, so the old scene and its manager must still be alive. Three
        // seconds later the new root is there and the manager is gone.
        EXPECT_EQ(engine::Object::FindFirst<Timeline_Manager>(), s.manager);
        s.Seconds(3.0f);
        EXPECT_NE(engine::Entity::Find(std::string(c.sceneLoaded) + " root"), nullptr);
        EXPECT_EQ(engine::Object::FindFirst<Timeline_Manager>(), nullptr);
        ASSERT_TRUE(GameData::instance);
        // GameData is still there after the scene change and carries the flag the next scene has
        // to start from.
        EXPECT_EQ(GameData::instance->outro_flagToTpTo, FlagUtils<TimelineFlagEnum>::enumValueFromString(c.flag));
        const bool crash = std::string(c.flag) != "Bedroom";
        EXPECT_EQ(LineStarts(s.log, "crashSceneLoad = "), crash);
        if (crash) {
            // A crash jump also passes on the running script and its position, here 1 with the
            // first line shown. The bedroom rows skip these checks.
            EXPECT_EQ(GameData::instance->outro_ink, "TimelineWaits");
            EXPECT_EQ(GameData::instance->outro_currentIncrement, 1);
        }
    }
    // The content path is global, so it is put back once all rows have run.
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
}

// Rewind and fast forward -----------------------------------------------------------------------------

struct RewindCase {
    // One row of the rewind table. Bridges hold the time left in x and the time landed in y,
    // oldest first, and bridgesLeft lists those that must survive the rewind.
    const char* name;
    std::vector<engine::Vector2> bridges;
    float from;
    float target;
    std::vector<float> hopsTo;  // where each hop back lands, in order
    std::vector<engine::Vector2> bridgesLeft;
};

TEST(TimelineRewind, PlaysBackAcrossTheRecordedJumpsToTheStamp) {
    // In the first row play goes back from 90, hops to 70, runs to 60, hops to 40, runs to 30,
    // hops to 10 and ends at 5. In the second it hops from 80 to 50 and stops at 45, so the older
    // bridge that landed at 40 is kept.
    const RewindCase cases[] = {
        {"three jumps", {{10, 30}, {40, 60}, {70, 90}}, 95, 5, {70, 40, 10}, {}},
        {"stops before an older jump", {{5, 40}, {50, 80}}, 85, 45, {50}, {{5, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second row the way back from 50 to 45 crosses the pause at 47, which must not
        // fire during a rewind. The other pauses lie in stretches that the bridges skip.
        TimelineScene s(Timeline(Pauses({20.0, 47.0}), 100.0));
        s.Play();
        s.manager->SetCurrentTimelineTime(c.from);
        *s.manager->jumpingBridges = c.bridges;
        s.manager->RewindToThePastTime(Stamp(c.target, true, 2.0f));
        EXPECT_EQ(s.manager->currentSpeed, Speed::rewind);
        // The rewind starts where the last jump landed, not where the timeline stood: 95 becomes
        // 90 at once, and 85 becomes 80.
        EXPECT_EQ(s.time(), c.bridges.back().y);
        std::vector<float> hops;
        double last = s.time();
        int frames = 0;
        while (s.manager->currentSpeed == Speed::rewind && frames++ < 2000) {
            s.Frames(1, 0.1f);
            // A drop of more than a second in one frame counts as a hop. The bridges here span 20
            // s or more, so a hop stands out clearly from plain backward play.
            if (s.time() < last - 1.0) hops.push_back(static_cast<float>(s.time()));
            // Never inside a stretch that a recorded jump skipped.
            for (const auto& b : c.bridges) {
                if (s.manager->currentSpeed != Speed::rewind) continue;
                // The margin of 0.25 s at both ends allows for the frame in which the hop itself
                // happens.
                EXPECT_FALSE(s.time() > b.x + 0.25 && s.time() < b.y - 0.25) << s.time();
            }
            last = s.time();
        }
        EXPECT_EQ(hops, c.hopsTo);
        EXPECT_EQ(s.time(), c.target);
        EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
        EXPECT_EQ(s.director->GetSpeed(), 1.0);
        EXPECT_EQ(*s.manager->jumpingBridges, c.bridgesLeft);
        // -1 means that no rewind is under way.
        EXPECT_EQ(s.manager->timeToRewindTo, -1.0f);
        // The camera is put back last, on the stamp's own shot, whose timing is 2.
        EXPECT_EQ(Calls().back(), "ChangeCameraTo shot 2 0");
        EXPECT_TRUE(s.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
        EXPECT_TRUE(s.pauses.empty());
    }
}

// With no bridge to cross there is nothing to play backwards, so the rewind takes the same path as
// a jump to a stamp and stands on 4.5 at once.
TEST(TimelineRewind, WithoutJumpsARewindIsAPlainJump) {
    TimelineScene s(Timeline(Pauses({50.0})));
    s.Play();
    s.manager->SetCurrentTimelineTime(20.0f);
    s.manager->RewindToThePastTime(Stamp(4.5f, true));
    EXPECT_EQ(s.time(), 4.5);
    EXPECT_TRUE(s.log.Contains("Tp to that time stamp"));
    s.Frames(1);
    EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
    EXPECT_TRUE(s.pauses.empty());
}

TEST(TimelineRewind, FastForwardPlaysFromTheStartToTheStamp) {
    for (float dt : {0.05f, 0.25f}) {
        SCOPED_TRACE(dt);
        TimelineScene s(Timeline(Pauses({31.0}), 40.0));
        s.Play();
        // Moves off the start and adds a bridge below, so that the return to 0 and the emptied
        // list are real changes.
        s.manager->SetCurrentTimelineTime(5.0f);
        s.manager->jumpingBridges->push_back({1, 2});
        s.manager->FastForwardUntil(Stamp(30.0f, true));
        EXPECT_EQ(s.time(), 0.0);
        EXPECT_TRUE(s.manager->jumpingBridges->empty());
        EXPECT_EQ(s.director->GetSpeed(), 2.5);
        // At 2.5 times the speed 30 s take 12 s. The half second left over plays at normal speed
        // to about 30.5, which the tolerance of 1.01 allows for.
        s.Seconds(12.5f, dt);
        EXPECT_EQ(s.manager->currentSpeed, Speed::playing);
        EXPECT_NEAR(s.time(), 30.0, 1.01);
        EXPECT_TRUE(s.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
        // The stamp had no shot: nothing to cut to, the story was rebuilt all the same.
        EXPECT_TRUE(std::none_of(Calls().begin(), Calls().end(), [](const std::string& c) { return c.rfind("ChangeCameraTo", 0) == 0; }));
        // From about 30.5 s this crosses 31 s, which shows that pauses are met again after the
        // fast forward.
        s.Seconds(1.5f, dt);
        EXPECT_EQ(s.pauses, std::vector<double>{31.0});
    }
}

// Camera shots ------------------------------------------------------------------------------------------

TEST(TimelineShots, AShotIsAJumpAndATravelThatStopsWithoutAnEvent) {
    TimelineScene s(Timeline(Pauses({104.5, 110.0}), 200.0));
    s.Play();
    s.Seconds(1.0f);
    CameraInfo shot;
    shot.timing = 4.0f;
    shot.duration = 3.0f;
    // The start is 100 + 4 = 104, and the director is set 0.03 s inside the shot. The last
    // argument makes it travel for the shot's 3 s, up to 107; with 0, as below, it holds still.
    s.manager->ApplyCameraInfo(shot, 100.0f, 1);
    EXPECT_NEAR(s.time(), 104.03, 1e-5);
    // No pause is armed during a shot, so the travel passes the marker at 104.5 without an event
    // and ends through its duration alone.
    EXPECT_EQ(s.manager->nextPauseIs, -1.0);
    ASSERT_EQ(s.manager->jumpingBridges->size(), 1u);
    // The bridge records the shot's plain start, without the 0.03 s.
    EXPECT_EQ(s.manager->jumpingBridges->back().y, 104.0f);
    s.Seconds(3.5f);
    EXPECT_NEAR(s.time(), 107.0, 1e-5);
    EXPECT_EQ(s.manager->currentSpeed, Speed::paused);
    EXPECT_TRUE(s.pauses.empty());
    // Held: it stands on the shot's start.
    s.manager->ApplyCameraInfo(shot, 100.0f, 0);
    s.Seconds(0.5f);
    EXPECT_NEAR(s.time(), 104.03, 1e-5);
    // A held shot is a jump too and leaves a bridge of its own.
    EXPECT_EQ(s.manager->jumpingBridges->size(), 2u);
}

// Audio markers ---------------------------------------------------------------------------------------------

// At most one marker of each kind fires in a frame, the event first; arming again from the frame's
// end passes over a marker that fell in the same frame.
TEST(TimelineAudio, MarkersFireOncePerKindAndFrameThroughTheAudioService) {
    // Event A and Rain fall in the frame from 1.00 to 1.05, so A plays and Rain is passed over. B
    // and Wind are in different frames and both fire. C and D share a frame again, and being of
    // one kind only C, the earlier, is heard.
    TimelineScene s(Timeline({Marker(1.01, "MarkerAudioEvent", {{"Event", "event:/A"}}),
                              Marker(1.02, "MarkerAudioParam", {{"Param", "Rain"}, {"value", 3}}),
                              Marker(1.5, "MarkerAudioEvent", {{"Event", "event:/B"}}),
                              Marker(1.6, "MarkerAudioParam", {{"Param", "Wind"}, {"value", 5}}),
                              Marker(2.01, "MarkerAudioEvent", {{"Event", "event:/C"}}),
                              Marker(2.02, "MarkerAudioEvent", {{"Event", "event:/D"}}),
                              Marker(2.5, "MarkerAudioEvent", {{"Event", "event:/C"}, {"action", "end"}})}));
    s.Play();
    s.Seconds(3.0f);
    // An event whose action is end goes through the same call as a start, hence the second entry
    // for C.
    const std::vector<std::string> expected = {"PlayMarkerAudioEvent event:/A at 1.01", "PlayMarkerAudioEvent event:/B at 1.5",
                                               "TryChangeParam Wind 5 True", "PlayMarkerAudioEvent event:/C at 2.01",
                                               "PlayMarkerAudioEvent event:/C at 2.5"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(s.log.Contains("Play audio param : Wind is set to 5"));
    EXPECT_FALSE(s.log.Contains("Play audio param : Rain is set to 3"));
    // The list still holds all five events, D included: being passed over does not remove a
    // marker.
    ASSERT_EQ(s.manager->listAudioEvent.size(), 5u);
    EXPECT_EQ(s.manager->listAudioEvent[4]->action, MarkerAudioEvent::state::end);
}

// Bad input ------------------------------------------------------------------------------------------------

TEST(TimelineBadInput, ADirectorWithoutATimelineLogsAndTheStoryGoesOn) {
    // An array instead of an object makes the loader report the error, and the manager then has no
    // timeline to scan.
    TimelineScene s(json::array(), "TimelineWaits");
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Timeline test.timeline.json: not a timeline (an object is expected)"));
    s.Seconds(1.1f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "The playable director Staging don't play a timeline asset."));
    EXPECT_EQ(s.ui->dialogText, "First ");
    s.Tap();  // ⏸️
    // Two frames are enough: a timeline that stands still with no pause ahead is treated as
    // paused, which releases the waiting story.
    s.Frames(2);
    EXPECT_EQ(s.ui->dialogText, "Second ");
    s.Tap();  // ▶ then ⏸️
    s.Frames(2);
    EXPECT_EQ(s.ui->dialogText, "Third ");
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "The timeline stands still at 0 s with no pause ahead; it pauses there"));
}

TEST(TimelineBadInput, APauseAfterTheEndIsReportedAndTheStoryGoesOn) {
    // The pause at 40 s lies beyond the 8 s duration and is dropped on loading, so only the one at
    // 5 s remains to be met.
    TimelineScene s(Timeline(Pauses({5.0, 40.0}), 8.0), "TimelineWaits");
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "Timeline test.timeline.json: track 0 \"Story\", marker 1 (MarkerPauseCamera): time 40 is "
                               "outside the timeline; skipped"));
    s.Seconds(1.1f);
    s.Tap();  // ⏸️: the pause at 5 s
    // From 0.7 s this would reach 5.1 s, just past the pause at 5 s.
    s.Seconds(4.4f);
    EXPECT_EQ(s.ui->dialogText, "Second ");
    s.Tap();  // ▶ then ⏸️, for a pause the timeline never reaches
    // Play resumed from 5 s and is now at 7 s, with the story waiting for a pause that no marker
    // will give.
    s.Seconds(2.0f);
    EXPECT_EQ(s.ui->dialogText, "");
    s.Seconds(1.5f);
    EXPECT_EQ(s.time(), 8.0);
    EXPECT_EQ(s.ui->dialogText, "Third ");
    // The end of the timeline stands in for the missing pause and raises the same event at 8 s, so
    // the story is not left waiting.
    EXPECT_EQ(s.pauses, (std::vector<double>{5.0, 8.0}));
}

TEST(TimelineBadInput, ABadMarkerFieldIsReportedAndSkipped) {
    TimelineScene s(Timeline({Point(2.0, "NoSuchFlag"), Point(3.0, "Diner")}));
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "Timeline test.timeline.json: track 0 \"Story\", marker 0 (MarkerTPPoint): bad payload "
                               "(correspondingFlag \"NoSuchFlag\" is not a timeline flag); skipped"));
    s.Play();
    // Only the marker with the bad flag is lost; its neighbour on the same track is loaded and
    // scanned as usual.
    ASSERT_EQ(s.manager->listTimelinePosition.size(), 1u);
    EXPECT_EQ(s.manager->listTimelinePosition[0].id, TimelineFlagEnum::Diner);
}

// Small aids -------------------------------------------------------------------------------------------------

TEST(TimelineAids, EvaluatorAsksForAnEvaluationOnlyWhenItsObjectMoves) {
    int evaluations = 0;
    // Counts how often the director evaluates its graph, since ProcessFrame runs as part of an
    // evaluation.
    struct CountingMixer : engine::timeline::TrackMixer {
        int* count;
        explicit CountingMixer(int* c) : count(c) {}
        void ProcessFrame(const engine::timeline::FrameData&, engine::Object*, std::span<const engine::timeline::MixerInput>) override {
            ++*count;
        }
    };
    engine::timeline::RegisterTrackType("CountingTrack", {.createBehaviour = {}, .createMixer = [&](const engine::timeline::TrackAsset&) {
                                                              return std::make_unique<CountingMixer>(&evaluations);
                                                          }});
    json doc = {{"duration", 10.0}, {"tracks", json::array({{{"type", "CountingTrack"}, {"name", "Count"}}})}};
    TimelineScene s(doc);
    auto* mover = engine::Entity::Create("Mover");
    auto* evaluator = mover->AddComponent<Evaluator>();
    // These frames let the evaluator find the director and settle. The count is taken only
    // afterwards, so evaluations made at start-up do not matter.
    s.Frames(3);
    EXPECT_TRUE(evaluator->hasPlayerDirector);
    const int still = evaluations;
    s.Frames(5);
    EXPECT_EQ(evaluations, still);
    mover->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    // The day was not started, so the director stands still and the one extra evaluation can only
    // come from the move. The later frames add none, because the new position is by then the known
    // one.
    s.Frames(1);
    EXPECT_EQ(evaluations, still + 1);
    s.Frames(3);
    EXPECT_EQ(evaluations, still + 1);
}

TEST(TimelineAids, ShotClipsFlagsAndTheImporter) {
    json doc = Timeline({Point(4.0, "Alone")});
    // A and B are shots; C has another asset and must be left out whatever its times.
    doc["tracks"].push_back({{"type", "MarkerTrack"},
                             {"name", "Shots"},
                             {"clips", json::array({{{"name", "A"}, {"start", 10}, {"end", 14}, {"asset", "ShotClip"}},
                                                    {{"name", "B"}, {"start", 20}, {"end", 20.01}, {"asset", "ShotClip"}},
                                                    {{"name", "C"}, {"start", 22}, {"end", 25}, {"asset", "Other"}}})}});
    TimelineScene s(doc);
    s.Frames(1);
    // The -1 leaves the range without an end. With 5 as base and 0.5 as frame, A starts at 10 - 5
    // + 0.5 = 5.5 and keeps 4 - 0.5 = 3.5 s.
    const auto shots = s.manager->GetAllCameraClip(0.0f, -1.0f, 5.0f, 0.5f);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].index, -1);
    EXPECT_FLOAT_EQ(shots[0].timing, 5.5f);
    EXPECT_FLOAT_EQ(shots[0].duration, 3.5f);
    EXPECT_FLOAT_EQ(shots[1].timing, 15.0f);  // shorter than the frame: no offset
    // B lies wholly between 12 and 21 and is the one found. A began at 10, so it is left out
    // although it still runs at 12.
    EXPECT_EQ(s.manager->GetAllCameraClip(12.0f, 21.0f, 0.0f, 0.0f).size(), 1u);

    // The three steps build on each other: the flag is chosen, its name is written to
    // flagInString, and the test jump then finds the point at 4 s.
    s.manager->TLFlag = TimelineFlagEnum::Alone;
    s.manager->StringTLFLag();
    EXPECT_EQ(s.manager->flagInString, "Alone");
    s.manager->TestTLFlag();
    EXPECT_TRUE(s.log.Contains("Simple tp"));
    s.manager->GetInfo();
    EXPECT_TRUE(s.log.Contains("Info : current cam : Paused at speed 1"));
    // These two questions decide which scene a flag belongs to, the choice that the scene jumps
    // above depend on.
    EXPECT_TRUE(Timeline_Manager::FlagInCrashScene(TimelineFlagEnum::Mirevand));
    EXPECT_FALSE(Timeline_Manager::FlagInCrashScene(TimelineFlagEnum::Bedroom));
    EXPECT_TRUE(Timeline_Manager::FlagInBedroom(TimelineFlagEnum::Bedroom));

    auto* importer = s.manager->entity()->AddComponent<Timeline_Importer>();
    // The importer sits on the manager's own entity and has that same entity as its only binding,
    // so the manager it finds must be this one.
    importer->bindings.emplace_back(s.manager->entity());
    importer->SetTimelineManager();
    EXPECT_EQ(importer->tml_mng.get(), s.manager);
    importer->ClearBindings();
    EXPECT_TRUE(importer->bindings.empty());
}

}  // namespace
