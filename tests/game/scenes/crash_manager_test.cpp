/*
 * Plays a one-minute crash timeline in a scene built by code and checks how the crash manager
 * picks the keys to show, slows time in a window, opens memories and hands over to the last day.
 * The JSON helpers and the records feed one fixture, whose constructor wires camera, items,
 * director and crash. Each test then drives that fixture frame by frame through the input driver.
 * Usual order: run a frame so that the crash fills its fields, wait for the slow-down, enter an
 * item's memory, finish it, watch the rewind. Scene builders bump counters in the fixture, which
 * is how loads are seen.
 */
#include "game/scenes/crash_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/control_management.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/material.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/narrative/though_door.hpp"
#include "game/staging/timeline_markers.hpp"
#include "../game_fixture.hpp"

namespace {

using namespace gametest;
using nlohmann::json;
using Speed = Timeline_Manager::SpeedState;

json Marker(double time, const std::string& type, json payload = json::object()) {
    return {{"time", time}, {"type", type}, {"payload", std::move(payload)}};
}

// The crash of the demo: four crash-sequence times and the end point two seconds before the end.
json CrashTimeline() {
    // A record's window runs from the marker before its index to the marker at it, counting from
    // 0: index 1 gives 36 to 42, index 3 gives 48 to 54. Moving a time here changes the windows
    // the tests below expect.
    std::vector<json> markers = {Marker(36, "MarkerCrashSequence"), Marker(42, "MarkerCrashSequence"),
                                 Marker(48, "MarkerCrashSequence"), Marker(54, "MarkerCrashSequence"),
                                 Marker(58, "MarkerTPPoint", {{"correspondingFlag", "EoF"}})};
    return {{"name", "Crash"},
            {"duration", 60.0},
            {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "Crash"}, {"markers", markers}}})}};
}

// The asset carries a name and no text; the tests tell scripts apart by that name alone.
std::shared_ptr<engine::TextAsset> Script(const std::string& name) {
    auto a = std::make_shared<engine::TextAsset>();
    a->name = name;
    return a;
}

// Records: 0 ALL_OR_NOTHING in window 1 (peppermint box), 1 CARE in window 3 (lighter), 2 a multi
// memory NOT_ENOUGH over both items, 3 STILL_WITH_ME in a window past the markers.
std::shared_ptr<MemoryText_data> Records() {
    auto d = std::make_shared<MemoryText_data>();
    MemoryText_data::textMemory r;
    r.mem = KeyThough::ALL_OR_NOTHING, r.crashSquenceIndex = 1, r.objectText = MemoryItemEnum::peppermintBox;
    r.inkToLoad = Script("Bird");
    d->memoryTexts.push_back(r);
    // Cleared before each new record, because the same variable is reused: without it the multi
    // memory would keep the lighter and its script from the record before.
    r = {};
    r.mem = KeyThough::CARE, r.crashSquenceIndex = 3, r.objectText = MemoryItemEnum::lighter, r.inkToLoad = Script("Fire");
    d->memoryTexts.push_back(r);
    r = {};
    // The indices point into this same list, so 0 and 1 are the peppermint box and the lighter
    // records pushed above. The scripts on the next line are matched to them by position, so the
    // order of the pushes matters.
    r.mem = KeyThough::NOT_ENOUGH, r.multiMemory = true, r.crashSquenceIndex = 1, r.whomObjectIndex = {0, 1};
    r.whoInkToLoad = {Script("Multi_Bird"), Script("Multi_Fire")}, r.conclusionInk = Script("Conclusion");
    d->memoryTexts.push_back(r);
    r = {};
    // Only four crash-sequence markers exist, so index 7 has no pair of times; the table test
    // expects the window to stay at 0, 0.
    r.mem = KeyThough::STILL_WITH_ME, r.crashSquenceIndex = 7, r.objectText = MemoryItemEnum::conch;
    d->memoryTexts.push_back(r);
    return d;
}

struct CrashScene {
    static constexpr int kItemLayer = 20;
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    engine::Camera* camera = nullptr;
    GameManager* hub = nullptr;
    GameData* data = nullptr;
    RecordingAudio* audio = nullptr;
    Crash_Manager* crash = nullptr;
    engine::timeline::Director* director = nullptr;
    engine::ui::Image* white = nullptr;
    engine::Entity* visuals = nullptr;
    // In the order of the pool built in the constructor: 0 is the peppermint box, 1 the lighter.
    // This list keeps both, even after the crash drops a visited item from its own memoryItemUsed.
    std::vector<MemoryItem*> items;
    // Raised by the scene builders, so a count of 1 means that the scene was really built once,
    // not merely asked for.
    int lastDayLoads = 0;
    int memoryLoads = 0;

    // Left as it is, both doors are met and reachable and CARE is already held, so ALL_OR_NOTHING
    // is the one key left to show and the window is 36 to 42. A test changes just the fields its
    // case needs.
    struct Setup {
        std::vector<KeyThough> met = {KeyThough::ALL_OR_NOTHING, KeyThough::CARE};
        KeyThough reachable = KeyThough::ALL_OR_NOTHING | KeyThough::CARE;
        KeyThough held = KeyThough::CARE;
        bool withCheckpoint = true;
        bool memoryDirector = true;
    };

    CrashScene() : CrashScene(Setup()) {}
    explicit CrashScene(const Setup& s) {
        // The list of recorded calls is shared by the tests of the process, so each scene starts
        // by emptying it.
        Calls().clear();
        RegisterStoryTimelineTypes();
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        engine::Scenes::SetBuildList({"Tusquel-redoProto", "HubMemories-CrashScene", "Memory_Bird", "Memory_Fire"});
        engine::Scenes::RegisterBuilder("Tusquel-redoProto", [this](engine::Scene) { ++lastDayLoads; });
        // Copied out of the setup because the builders run later, when a memory is entered. The
        // default constructor passes a temporary Setup, which is gone by then, so capturing s by
        // reference would dangle.
        const bool withMemory = s.memoryDirector;
        for (const char* name : {"Memory_Bird", "Memory_Fire"})
            engine::Scenes::RegisterBuilder(name, [this, withMemory](engine::Scene) {
                // Counted before the check, so a memory scene without its director still shows up
                // as a load.
                ++memoryLoads;
                if (withMemory) engine::Entity::Create("Memory")->AddComponent<Memorie_Manager>();
            });
        engine::Screen::SetResolution(1600, 900);
        in.AddTouchscreen();
        engine::BuildScope scope;
        auto* control = engine::Entity::Create("Controls");
        control->AddComponent<ControlManagement>();
        control->AddComponent<engine::PlayerInput>()->SetActions(ControlManagement::EnsureActions());
        control->AddComponent<CursorEmulator>();
        // No scene files here: the scenes are the builders below.
        engine::Application::SetContentPath(GAME_TEST_FIXTURES);
        data = engine::Entity::Create("GameData")->AddComponent<GameData>();
        data->empty = false;
        // The doors are pushed in the order of the setup, and the shown keys are expected in that
        // same order.
        for (KeyThough k : s.met) data->listDoorMet->push_back(std::make_shared<FlagKeyTimeInfo>(k, Story_Manager::TimeStamp{}));
        data->reachableMemories = s.reachable;
        data->keyMemories = s.held;
        // A checkpoint from before the crash. Its id differs from those the crash writes, so a
        // test that reads "Crash ALL_OR_NOTHING" knows that the crash has saved.
        if (s.withCheckpoint) {
            data->lastCheckpoint = std::make_shared<TPData>();
            data->lastCheckpoint->id = "Checkpoint_Diner_002";
            data->lastCheckpoint->timeStamp.scene = SceneName::LastDay;
        }
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        hub->currentType = GameManager::sceneType::Crash;
        audio = engine::Entity::Create("Audio")->AddComponent<RecordingAudio>();
        auto* camGo = engine::Entity::Create("Camera");
        camera = camGo->AddComponent<engine::Camera>();
        auto* cams = camGo->AddComponent<RecordingCamera>();
        cams->mainCamera = camera;
        hub->camera_manager = cams;
        auto* root = engine::Entity::Create("Crash");
        director = root->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimeline(CrashTimeline(), "crash.timeline.json");
        white = engine::Entity::Create("White")->AddComponent<engine::ui::Image>();
        crash = root->AddComponent<Crash_Manager>();
        crash->timelineDirector = director;
        crash->screenWhite = white;
        crash->memoryText_data = Records();
        visuals = engine::Entity::Create("Visuals");
        crash->sceneElement = {visuals};
        // A mask with bit 20 set, matching the layer given to each item below. An item left on
        // another layer would not be reached by the tap ray.
        crash->maskForRaycast = 1 << kItemLayer;
        const std::pair<MemoryItemEnum, SceneName> pool[] = {{MemoryItemEnum::peppermintBox, SceneName::Memory_Bird},
                                                             {MemoryItemEnum::lighter, SceneName::Memory_Fire}};
        // The items stand at x = -0.5 and x = 0.5 with a radius of 0.3, so they cover -0.8 to -0.2
        // and 0.2 to 0.8. The gap keeps a tap on one centre from touching the other.
        float x = -0.5f;
        for (auto [id, scene] : pool) {
            auto* go = engine::Entity::Create(FlagUtils<MemoryItemEnum>::stringFromEnumValue(id));
            go->transform()->SetPosition({x, 0.0f, 3.0f});
            x += 1.0f;
            go->SetLayer(kItemLayer);
            go->AddComponent<engine::SphereCollider>()->radius = 0.3f;
            auto* item = go->AddComponent<MemoryItem>();
            item->id = id;
            item->sceneToLoad = scene;
            crash->memoryItemPool.push_back(item);
            items.push_back(item);
        }
        // The hub is given its crash before Switch is called, and Switch comes last, once the
        // camera, the timeline, the records and the item pool are in place.
        hub->crash_manager = crash;
        hub->Switch();
    }
    ~CrashScene() {
        // The builder, the content path and the resource root are engine-wide settings that
        // outlast one scene. The builder held a pointer to this fixture, so it is replaced here,
        // while the fixture's members still exist.
        engine::Scenes::RegisterBuilder("Tusquel-redoProto", {});
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    }

    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) in.Frame(dt);
    }
    // A tap on the item, tested by the crash in the frame it lands.
    void Tap(const MemoryItem& item) {
        // The screen point is worked out from the item's present position, so the tap follows the
        // item if a test moves it or the camera. Press and release take a frame each, 0.1 s of
        // game time together.
        const engine::Vector3 p = camera->WorldToScreenPoint(item.transform()->position());
        in.TouchDown(0, {p.x, p.y});
        in.Frame(0.05);
        in.TouchUp(0);
        Frames(1);
    }
    // Rounded rather than truncated: 0.15 / 0.05 in floats may fall just under 3, and a cast alone
    // would then lose a frame.
    void Seconds(float seconds, float dt = 0.05f) { Frames(static_cast<int>(std::lround(seconds / dt)), dt); }
    double time() const { return director->time(); }
    // Frames until the condition holds, at most a minute of game time; false when it never did.
    bool Until(const std::function<bool()>& done, float dt = 0.05f) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. The limit counts frames: 1200 steps of 0.05 s make 60 s, while
        // a step of 0.07 s gives 84 s.
        for (int i = 0; i < 1200; ++i) {
            if (done()) return true;
            in.Frame(dt);
        }
        return done();
    }
    bool Logged(const std::string& line) const {
        // Kept in a variable so that both iterators below come from the same list. The match is on
        // the whole line, not on a part of it.
        const auto t = log.texts();
        return std::find(t.begin(), t.end(), line) != t.end();
    }
    // The memory's finish, as the memory director calls it.
    void FinishMemory(MemoryItem& item) {
        // The keys are handed in first, the return to the crash second. For a single memory the
        // item's keyMemories is the key won; a multi memory sets it when the item is entered.
        crash->MemoriesVisited(item.keyMemories);
        crash->ReactivateCrashScene(item.id);
    }
    // The item picked and its memory entered, as the hub's transition runs it.
    void Enter(MemoryItem& item) {
        // Stored in the crash's own transition field, so the crash sees itself in transition just
        // as after a tap. The result of the wait is not returned, so callers check loadedScene
        // themselves.
        crash->transition = crash->StartSequence(crash->TransitionToMemory(item));
        Until([&] { return !crash->transition.IsRunning(); });
    }
};

// Which doors met the crash shows, and the window their records give ---------------------------------

TEST(CrashKeys, TheDoorsMetWhoseKeysAreReachableAndNotHeldAreShownAndChooseTheWindow) {
    using K = KeyThough;
    struct Case {
        const char* name;
        std::vector<K> met;
        K reachable, held;
        std::vector<K> shown;
        engine::Vector2 window;
    };
    // A key is shown when it is met, reachable and not held. In the first row both are met and
    // reachable but CARE is held, which leaves ALL_OR_NOTHING and its window of 36 to 42. With
    // both left, records 1 and 3 compete and the later window, 48 to 54, wins.
    const Case cases[] = {
        {"one key left", {K::ALL_OR_NOTHING, K::CARE}, K::ALL_OR_NOTHING | K::CARE, K::CARE, {K::ALL_OR_NOTHING}, {36, 42}},
        {"both: the later window", {K::ALL_OR_NOTHING, K::CARE}, K::ALL_OR_NOTHING | K::CARE, K::None,
         {K::ALL_OR_NOTHING, K::CARE}, {48, 54}},
        {"every key held", {K::ALL_OR_NOTHING, K::CARE}, K::ALL_OR_NOTHING | K::CARE, K::ALL_OR_NOTHING | K::CARE, {}, {0, 0}},
        {"not reachable", {K::ALL_OR_NOTHING, K::CARE}, K::ALL_OR_NOTHING, K::None, {K::ALL_OR_NOTHING}, {36, 42}},
        {"window past the markers", {K::STILL_WITH_ME}, K::STILL_WITH_ME, K::None, {K::STILL_WITH_ME}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrashScene::Setup s;
        s.met = c.met, s.reachable = c.reachable, s.held = c.held;
        // A new engine and scene for each row, so no key, checkpoint or item state carries over to
        // the next.
        CrashScene scene(s);
        scene.Frames(1);
        EXPECT_EQ(scene.crash->keyFlagToShow, c.shown);
        EXPECT_EQ(scene.crash->slowDownStartAndEnd.x, c.window.x);
        EXPECT_EQ(scene.crash->slowDownStartAndEnd.y, c.window.y);
        // One item in play for each key shown: 1, 2, 0, 1 and 1 down the rows.
        EXPECT_EQ(scene.crash->memoryItemUsed.size(), c.shown.size() == 1 && c.shown[0] == K::STILL_WITH_ME ? 1u : c.shown.size());
    }
}

TEST(CrashKeys, NoKeyLeftLogsAndTheCrashPlaysThroughToItsEndAndHandsOver) {
    CrashScene::Setup s;
    s.held = KeyThough::ALL_OR_NOTHING | KeyThough::CARE;
    CrashScene scene(s);
    scene.Frames(1);
    EXPECT_TRUE(scene.Logged("No key to show in the crash : 2 doors met, reachable ALL_OR_NOTHING, CARE"));
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::rewind; }));
    // The end point is at 58 s and the crash turns back a sixtieth of a second before it, at about
    // 57.983. The margin of 0.06 leaves room for one frame of 0.05 s.
    EXPECT_NEAR(scene.time(), 58.0 - 1.0 / 60.0, 0.06);
    EXPECT_FALSE(scene.Logged("Wait... You should have seen the crash before no ?"));
    // From here on the crash may be gone with its scene, so the condition reads the fixture's
    // counter and not the crash.
    const bool loaded = scene.Until([&] { return scene.lastDayLoads > 0; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(scene.data->lastUnlockedMemories, KeyThough::None);
}

TEST(CrashKeys, AMultiMemoryPutsOneItemPerListedRecordWithItsOwnScriptAndNoKey) {
    CrashScene::Setup s;
    s.met = {KeyThough::NOT_ENOUGH};
    s.reachable = KeyThough::NOT_ENOUGH;
    s.held = KeyThough::None;
    CrashScene scene(s);
    scene.Frames(1);
    EXPECT_EQ(scene.crash->multiMemory, KeyThough::NOT_ENOUGH);
    ASSERT_EQ(scene.crash->memoryItemUsed.size(), 2u);
    // The scripts come from the multi record's own list; the single records would have given
    // "Bird" and "Fire".
    EXPECT_EQ(scene.items[0]->inkToLoad->name, "Multi_Bird");
    EXPECT_EQ(scene.items[1]->inkToLoad->name, "Multi_Fire");
    // No key yet: an item takes NOT_ENOUGH when it is entered, as the hand-over test for multi
    // memories shows.
    EXPECT_EQ(scene.items[0]->keyMemories, KeyThough::None);
    EXPECT_TRUE(scene.items[0]->active && scene.items[1]->active);
    EXPECT_EQ(scene.data->lastCheckpoint->id, "Crash NOT_ENOUGH");
}

// The slow-down window --------------------------------------------------------------------------------

TEST(CrashSlowDown, TheWindowOpensOnTheFrameBeforeItsStartAndTheSpeedFollowsTheCurveToAFreeze) {
    CrashScene scene;
    // A step that does not divide the window's start: the window opens a frame before it.
    const float dt = 0.07f;
    scene.Frames(1, dt);
    EXPECT_EQ(scene.data->lastCheckpoint->id, "Crash ALL_OR_NOTHING");
    // The entry fade holds the timeline for half a second, then it plays at speed 1.
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }, dt));
    const double opened = scene.time();
    // Together the two bounds put the opening between 35.93 and 36: one more step at full speed
    // would have jumped over the start.
    EXPECT_GT(opened + dt, 36.0);
    EXPECT_LT(opened, 36.0);
    // The crash saved again under the last checkpoint's id, marked as its own resave.
    EXPECT_EQ(scene.data->lastCheckpoint->id, "Crash ALL_OR_NOTHING");
    EXPECT_EQ(scene.data->lastCheckpoint->timeStamp.numberStepOnDialog, -1);
    // The length of the window, 42 - 36.
    EXPECT_FLOAT_EQ(scene.crash->currentDuration, 6.0f);

    int freezes = 0;
    bool wasFrozen = false;
    for (int i = 0; i < 1000; ++i) {
        scene.Frames(1, dt);
        // Progress through the window, for example 0.5 at 39 s. The clamp matters in the first
        // frames, where the time is still a little under 36 and the quotient is negative.
        const float p = std::clamp(static_cast<float>((scene.time() - 36.0) / 6.0), 0.0f, 1.0f);
        // The speed must match the curve at the time the frame ended on, so a crash that used the
        // time of the frame before would fail. An assert stops at the first bad frame instead of
        // reporting up to a thousand.
        ASSERT_NEAR(scene.director->GetSpeed(), scene.crash->slowDownCurve.Evaluate(p), 1e-5) << "frame " << i;
        // Counts the changes from running to frozen, not the frozen frames, so a freeze that
        // flickered off and on would count twice.
        if (scene.crash->timeFreeze && !wasFrozen) ++freezes;
        wasFrozen = scene.crash->timeFreeze;
        if (wasFrozen) {
            EXPECT_LT(scene.director->GetSpeed(), 0.001);
        }
    }
    EXPECT_EQ(freezes, 1);
    EXPECT_EQ(scene.audio->currentSpeed, Speed::paused);
    // The curve brings time to a stop inside the window, so its end at 42 is not reached by
    // playing alone.
    EXPECT_LT(scene.time(), 42.0);
}

TEST(CrashSlowDown, WhileAMemoryRunsTheCrashLeavesTheSpeedAndTheSoundToIt) {
    CrashScene scene;
    scene.Frames(1);
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }));
    scene.Seconds(1.0f);
    scene.Enter(*scene.items[0]);
    ASSERT_TRUE(scene.crash->MemoryRunning());
    // Zero is set by hand as the memory's choice. If the crash still followed its curve, it would
    // write its own speed over it within the 40 frames below, and the time would move.
    scene.director->SetSpeed(0.0);
    const double at = scene.time();
    scene.Seconds(2.0f);
    EXPECT_EQ(scene.director->GetSpeed(), 0.0);
    EXPECT_DOUBLE_EQ(scene.time(), at);
    // A speed of 0 set by the memory does not count as the crash's own freeze.
    EXPECT_FALSE(scene.crash->timeFreeze);
}

TEST(CrashSlowDown, TheItemsCanBePickedOnlyOnceTheWindowHasOpened) {
    CrashScene::Setup setup;
    setup.held = KeyThough::ALL_OR_NOTHING;  // CARE is shown: the window runs from 48 to 54
    CrashScene scene(setup);
    scene.Frames(1);
    MemoryItem& fire = *scene.items[1];
    // The item is active from the first frame, so what refuses the early tap is the closed window
    // and not the item's flag.
    ASSERT_TRUE(fire.active);
    // Playing past 36 s but before the window: the tap on the item opens nothing.
    ASSERT_TRUE(scene.Until([&] { return scene.time() > 40.0; }));
    ASSERT_EQ(scene.crash->currentSpeed, Speed::playing);
    scene.Tap(fire);
    EXPECT_FALSE(scene.crash->transition.IsRunning());
    // In the window: the item not in play still opens nothing, the one in play opens its memory.
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }));
    // The peppermint box belongs to the key already held, so it was not put in play.
    scene.Tap(*scene.items[0]);
    EXPECT_FALSE(scene.crash->transition.IsRunning());
    scene.Tap(fire);
    EXPECT_TRUE(scene.crash->transition.IsRunning());
}

// Memories and the hand-over --------------------------------------------------------------------------

TEST(CrashHandOver, TheWonKeyEndsTheCrashWhichRewindsAndLoadsTheLastDayOnce) {
    CrashScene scene;
    scene.Frames(1);
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }));
    scene.Seconds(1.0f);
    MemoryItem& bird = *scene.items[0];
    scene.Enter(bird);
    EXPECT_EQ(scene.memoryLoads, 1);
    ASSERT_TRUE(bird.loadedScene);
    EXPECT_TRUE(bird.loadedScene->holdByAnItemInHub);
    EXPECT_EQ(bird.loadedScene->memoriesBound, KeyThough::ALL_OR_NOTHING);
    EXPECT_EQ(bird.loadedScene->currentInk->name, "Bird");
    EXPECT_EQ(bird.loadedScene->hubGameManager.get(), scene.hub);

    scene.FinishMemory(bird);
    EXPECT_EQ(scene.data->lastUnlockedMemories, KeyThough::ALL_OR_NOTHING);
    // Finishing moves the timeline to the window's end wherever it stood, and the window is
    // cleared to 0, so the rewind starts from 42 and does not fall back into the slow-down.
    EXPECT_DOUBLE_EQ(scene.time(), 42.0);
    EXPECT_EQ(scene.crash->slowDownStartAndEnd.x, 0.0f);
    EXPECT_EQ(scene.white->color.a, 1.0f);
    scene.Seconds(0.15f);
    EXPECT_EQ(scene.crash->currentSpeed, Speed::rewind);

    // The rewind runs at -2 s per second; the white to the last day starts once, on the first frame
    // whose next step would come within 5 s of the start.
    double before = scene.time(), startedAfter = -1.0, startedBefore = -1.0;
    int starts = 0;
    bool running = false;
    // The crash goes with its scene once the last day is loaded.
    const engine::Ref<Crash_Manager> crash(scene.crash);
    // At 2 s per second the way from 42 to 0 takes 21 s; 600 frames allow 30.
    for (int i = 0; i < 600 && !scene.lastDayLoads; ++i) {
        scene.Frames(1);
        if (!crash) break;
        const bool now = crash->whiteScreenToLastDay.IsRunning();
        // Notes a start on the change from idle to running, with the time before and after that
        // frame.
        if (now && !running) ++starts, startedAfter = scene.time(), startedBefore = before;
        running = now;
        before = scene.time();
    }
    EXPECT_EQ(scene.lastDayLoads, 1);
    EXPECT_EQ(starts, 1);
    // One frame rewinds 2 x 0.05 = 0.1 s, so the white must start on the first frame below 5.1:
    // 5.05 would start it, 5.15 on the frame before would not.
    EXPECT_LT(startedAfter - 2.0 * 0.05, 5.0);
    EXPECT_GE(startedBefore - 2.0 * 0.05, 5.0);
    EXPECT_GE(before, 0.0) << "the rewind stops at the start";
}

TEST(CrashHandOver, InDebugModeTheHandOverStopsAtTheWhitePanel) {
    CrashScene scene;
    // Long enough for the entry fade of half a second to end before the rewind is forced.
    scene.Seconds(1.5f);
    scene.crash->debugMode = true;
    scene.crash->RewindTime();
    // Just above the 5 s mark, so the white begins within about half a second and the remaining
    // time would be ample for a load.
    scene.director->SetTime(6.0);
    scene.Seconds(6.0f);
    EXPECT_EQ(scene.lastDayLoads, 0);
    EXPECT_EQ(scene.white->color.a, 1.0f);
}

TEST(CrashHandOver, AMultiMemoryGoesBackToTheFrozenCrashUntilItsLastItemWhichGetsTheConclusion) {
    CrashScene::Setup s;
    s.met = {KeyThough::NOT_ENOUGH};
    s.reachable = KeyThough::NOT_ENOUGH;
    s.held = KeyThough::None;
    CrashScene scene(s);
    scene.Frames(1);
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }));
    scene.Seconds(2.0f);
    MemoryItem& bird = *scene.items[0];
    MemoryItem& fire = *scene.items[1];

    scene.Enter(bird);
    ASSERT_TRUE(bird.loadedScene);
    // The memories of a multi memory skip their first pass, and the conclusion is held back while
    // another item remains.
    EXPECT_TRUE(bird.loadedScene->skipFirstPass);
    EXPECT_FALSE(bird.loadedScene->multiMemoryConclusion);
    EXPECT_EQ(bird.keyMemories, KeyThough::NOT_ENOUGH);
    const double entered = scene.crash->lastTimelinePos;
    // Wherever the crash's timeline stands when the memory ends, it goes back to where it was left.
    scene.director->SetTime(50.0);
    scene.FinishMemory(bird);
    EXPECT_TRUE(bird.visited);
    // Visiting one of two items takes its key away again, and nothing is unlocked until the last
    // one is done.
    EXPECT_EQ(bird.keyMemories, KeyThough::None);
    EXPECT_EQ(scene.data->lastUnlockedMemories, KeyThough::None);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.crash->currentSpeed, Speed::slowdown);
    EXPECT_NEAR(scene.time(), entered, 0.1);
    EXPECT_TRUE(scene.Logged("Not validate !!!"));
    // The visited item leaves the list in play. The one that remains is thereby the last, and
    // entering it brings the conclusion.
    ASSERT_EQ(scene.crash->memoryItemUsed.size(), 1u);
    EXPECT_EQ(scene.crash->memoryItemUsed[0].get(), &fire);

    scene.Enter(fire);
    ASSERT_TRUE(fire.loadedScene);
    // An assert, because the next line reads through the pointer.
    ASSERT_TRUE(fire.loadedScene->multiMemoryConclusion);
    EXPECT_EQ(fire.loadedScene->multiMemoryConclusion->name, "Conclusion");
    EXPECT_TRUE(scene.Logged("Here : all validate !!!"));
    scene.FinishMemory(fire);
    EXPECT_EQ(scene.data->lastUnlockedMemories, KeyThough::NOT_ENOUGH);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.crash->currentSpeed, Speed::rewind);
}

TEST(CrashHandOver, AMemorySceneWithoutADirectorBringsTheCrashBackUnderAClearingPanel) {
    CrashScene::Setup s;
    // The memory's scene is still loaded, but it holds no director for the crash to claim.
    s.memoryDirector = false;
    CrashScene scene(s);
    scene.Frames(1);
    ASSERT_TRUE(scene.Until([&] { return scene.crash->currentSpeed == Speed::slowdown; }));
    scene.Enter(*scene.items[0]);
    EXPECT_TRUE(scene.Logged("No memory found for peppermintBox"));
    EXPECT_FALSE(scene.crash->MemoryRunning());
    // Time for the panel to clear; the crash must then be on, visible and still in its slow-down,
    // as before the item was picked.
    scene.Seconds(2.5f);
    EXPECT_EQ(scene.crash->currentSpeed, Speed::slowdown);
    EXPECT_TRUE(scene.crash->on);
    EXPECT_TRUE(scene.visuals->activeSelf());
    EXPECT_EQ(scene.white->color.a, 0.0f);
}

// The what-happened door ---------------------------------------------------------------------------

TEST(CrashWhatHappened, TheRedSkyComesAndFadesBackToTheScenesOwnSky) {
    CrashScene scene;
    auto sky = std::make_shared<engine::Material>(engine::Shader::Find("Sky"));
    // The sky's own values are set before the first frame and differ clearly from the red ones, an
    // intensity of 1 against 200, so the return at the end can be told from a sky that stayed red.
    sky->SetFloat("SkyIntensity", 1.0f);
    sky->SetColor("EnvColor", engine::Color::blue);
    scene.crash->skybox_redLight = sky;
    auto* door = engine::Entity::Create("WhatHappened")->AddComponent<ThoughDoor>();
    door->WhatHappened = true;
    door->inactive = false;
    door->activenessByTimeline = 0.5f;
    scene.crash->thoughDoorList = {door};
    scene.crash->WhatHappened_Curve = engine::Curve::Constant(0.0f, 3.0f, 1.0f);
    scene.Frames(1);
    scene.crash->readWhatHappened = true;
    // The sign gives the direction: 1 moves towards the red sky, -1 back to the scene's own. The
    // end of the thought flips it below.
    scene.crash->skybox_red_mult = 1.0f;
    scene.Seconds(5.0f);
    EXPECT_NEAR(sky->GetFloat("SkyIntensity"), 200.0f, 1.0f);
    EXPECT_NEAR(sky->GetColor("EnvColor").r, scene.crash->whathappenEnv.r, 0.01f);

    scene.crash->EndOfThisThough_Virtual();
    EXPECT_FALSE(scene.crash->readWhatHappened);
    EXPECT_EQ(scene.crash->skybox_red_mult, -1.0f);
    scene.Seconds(6.0f);
    // The margin of 1 accepts 0 to 2, which is enough to rule out a sky left anywhere near 200.
    EXPECT_NEAR(sky->GetFloat("SkyIntensity"), 1.0f, 1.0f);
    EXPECT_NEAR(sky->GetColor("EnvColor").b, 1.0f, 0.01f);
}

}  // namespace
