// The memory director: its start alone or claimed by a hub, the additive load it lives in, the
// first pass, scrubbing in its modes with the audio markers it fires, carried ink booleans, the
// changing object, and the end that hands the player back.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/core/control_management.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_scenes.hpp"
#include "game/staging/timeline_markers.hpp"
#include "../game_fixture.hpp"

namespace {

using gametest::Calls;
using nlohmann::json;

constexpr float kDt = 0.1f;

json Marker(double time, const std::string& type, json payload = json::object()) {
    return {{"time", time}, {"type", type}, {"payload", std::move(payload)}};
}
json Event(double time, const std::string& path, int action = 0, bool music = false) {
    return Marker(time, "MarkerAudioEvent", {{"Event", path}, {"action", action}, {"music", music}});
}

json Timeline(std::vector<json> markers, double duration) {
    return {{"name", "Memory"},
            {"duration", duration},
            {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "Audio"}, {"markers", std::move(markers)}}})}};
}


// A memory scene of its own: its scene hub, its director on a timeline, its thought display.
struct MemoryScene {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    gametest::RecordingAudio* audio = nullptr;
    engine::timeline::Director* director = nullptr;
    Memorie_Manager* memory = nullptr;
    Though_UI_Manager* ui = nullptr;

    explicit MemoryScene(const json& timeline, const std::function<void(MemoryScene&)>& configure = {}) {
        Calls().clear();
        RegisterStoryTimelineTypes();
        RegisterAudioTimelineTypes();
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        engine::BuildScope scope;
        hub = engine::Entity::Create("Memory GameManager")->AddComponent<GameManager>();
        hub->currentType = GameManager::sceneType::Memories;
        audio = engine::Entity::Create("Audio")->AddComponent<gametest::RecordingAudio>();
        auto* go = engine::Entity::Create("Memory");
        director = go->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimeline(timeline, "memory.timeline.json");
        ui = engine::Entity::Create("Thoughts")->AddComponent<Though_UI_Manager>();
        for (int i = 0; i < 3; ++i)
            ui->thoughText.emplace_back(engine::Entity::Create("Line " + std::to_string(i))->AddComponent<engine::text::RichText>());
        ui->dialText = engine::Entity::Create("Dial")->AddComponent<engine::text::RichText>();
        ui->whitePanel = engine::Entity::Create("White")->AddComponent<engine::ui::Image>();
        memory = go->AddComponent<Memorie_Manager>();
        memory->timelineDirector = director;
        memory->ui_mng = ui;
        memory->localGameManager = hub;
        memory->currentInk = gametest::Fixture("Memory_Test");
        hub->memorie_manager = memory;
        if (configure) configure(*this);
    }
    ~MemoryScene() { engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources"); }

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    double time() const { return director->time(); }
    // Starts scrubbing straight away: claimed, no first pass.
    void StartScrubbing() {
        memory->holdByAnItemInHub = true;
        memory->skipFirstPass = true;
        Frames(1);
        memory->ActivateMemory(false);
    }
};

bool Logged(const engine::LogCapture& log, const std::string& line) {
    const auto texts = log.texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}



TEST(MemoryDirector, AloneItStartsItselfHalfASecondAfterLoadingAndItsEndOnlyLogs) {
    MemoryScene s(Timeline({}, 20.0));
    s.Frames(5);  // 0.5 s minus the first frame's Start
    EXPECT_FALSE(Logged(s.log, "Goes for first pass"));
    s.Frames(2);
    EXPECT_TRUE(Logged(s.log, "Goes for first pass"));
    EXPECT_TRUE(s.memory->firstPass);
    EXPECT_EQ(GameManager::instance.get(), s.hub);
    s.memory->HandleCrash();
    EXPECT_TRUE(Logged(s.log, "No crash GM in memory. Testing memories only."));
    EXPECT_FALSE(s.memory->finishing().IsRunning());
}

TEST(MemoryDirector, AClaimedMemoryNeverStartsItself) {
    MemoryScene s(Timeline({}, 20.0), [](MemoryScene& m) { m.memory->holdByAnItemInHub = true; });
    s.Frames(20);
    EXPECT_FALSE(Logged(s.log, "Goes for first pass"));
    EXPECT_FALSE(Logged(s.log, "Skip first pass"));
}

TEST(MemoryDirector, TheFirstPassPlaysAtItsSpeedAndEndsAtTheWrapOfALoopingMemory) {
    MemoryScene s(Timeline({}, 2.0), [](MemoryScene& m) {
        m.memory->holdByAnItemInHub = true;
        m.memory->firstPassSpeed = 1.0f;
    });
    s.Frames(1);
    s.memory->ActivateMemory(false);
    ASSERT_TRUE(s.memory->firstPass);
    // The smoothed speed reaches the first-pass speed over a second: the first frames are slow
    // (the dormant frame before the claim already drifted it to 0.1).
    s.Frames(1);
    EXPECT_NEAR(s.memory->lastSpeed, 0.19, 1e-6);
    EXPECT_NEAR(s.time(), 0.019, 1e-6);
    s.Frames(40);
    EXPECT_FALSE(s.memory->firstPass);
    EXPECT_LT(s.time(), 2.0);
}

// Normal mode, with a fixed step of 0.1 s: where the time and speed stand after a run of frames.
struct ScrubCase {
    const char* name;
    bool loop;
    float axis;
    float startSpeed;
    double from;
    int frames;
    double expectedTime;
    float expectedSpeed;
};

TEST(MemoryDirector, ScrubbingMovesTheTimeBySmoothedSpeedsAndWrapsOrStopsAtItsEnds) {
    const ScrubCase cases[] = {
        // From the drift (1) towards 2.2, smoothed by dt: 1.12, 1.228, 1.3252.
        {"forward from the drift", true, 1.0f, 1.0f, 5.0, 3, 5.0 + 0.1 * (1.12 + 1.228 + 1.3252), 1.3252f},
        // From the drift towards -1: 0.8, 0.62, 0.458 (still forward).
        {"backward from the drift", true, -1.0f, 1.0f, 5.0, 3, 5.0 + 0.1 * (0.8 + 0.62 + 0.458), 0.458f},
        {"steady backward", true, -1.0f, -1.0f, 5.0, 2, 4.8, -1.0f},
        {"released, back to the drift", true, 0.0f, 1.0f, 5.0, 2, 5.2, 1.0f},
        {"forward past the end wraps", true, 1.0f, 2.2f, 9.9, 1, 9.9 + 0.22 - 10.0, 2.2f},
        {"forward past the end stops", false, 1.0f, 2.2f, 9.9, 1, 10.0, 2.2f},
        {"backward past the start wraps", true, -1.0f, -1.0f, 0.05, 1, 0.05 - 0.1 + 10.0, -1.0f},
        {"backward past the start stops", false, -1.0f, -1.0f, 0.05, 3, 0.0, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryScene s(Timeline({}, 10.0), [&](MemoryScene& m) { m.memory->loop = c.loop; });
        s.StartScrubbing();
        s.memory->lastSpeed = c.startSpeed;
        s.director->SetTime(c.from);
        for (int i = 0; i < c.frames; ++i) s.memory->ComputeNewTime(c.axis);
        EXPECT_NEAR(s.time(), c.expectedTime, 1e-4);
        EXPECT_NEAR(s.memory->lastSpeed, c.expectedSpeed, 1e-4);
    }
}

TEST(MemoryDirector, ANonLoopingFirstPassEndsAtItsEndThenRewindsQuicklyWithDoorsBlocked) {
    MemoryScene s(Timeline({}, 1.0), [](MemoryScene& m) {
        m.memory->loop = false;
        m.memory->startTime = 0.2f;
        m.memory->holdByAnItemInHub = true;
    });
    s.Frames(1);
    s.memory->ActivateMemory(false);
    s.memory->lastSpeed = 1.0f;
    int frame = 0;
    while (s.memory->firstPass && frame < 100) s.memory->ComputeNewTime(0.0f), ++frame;
    EXPECT_EQ(frame, 8);  // 0.2 + 8 × 0.1 = 1.0 is not past the end; the ninth... see below
    EXPECT_TRUE(s.memory->rewindTime);
    EXPECT_TRUE(s.hub->cantClickOnTD);
    EXPECT_DOUBLE_EQ(s.time(), 1.0);
    // The rewind runs at -5 (smoothed) until the lower bound, then the player may click doors.
    int rewind = 0;
    while (s.memory->rewindTime && rewind < 100) s.memory->ComputeNewTime(0.0f), ++rewind;
    EXPECT_FALSE(s.memory->rewindTime);
    EXPECT_FALSE(s.hub->cantClickOnTD);
    EXPECT_NEAR(s.time(), 0.2, 1e-6);
    EXPECT_GT(rewind, 3);
}

// Audio markers met while scrubbing: the frame (index of the ComputeNewTime call) at which each
// fires, forward then after a reversal.
TEST(MemoryDirector, MarkersFireInBothDirectionsAndTheMusicMarkerStaysArmedAfterItsOnePlay) {
    MemoryScene s(Timeline({Event(1.0, "event:/music", 0, true), Event(2.0, "event:/two"),
                            Marker(1.5, "MarkerAudioParam", {{"Param", "Intensity"}, {"value", 3}})},
                           10.0));
    s.StartScrubbing();
    s.memory->GetAllMarker();
    s.memory->lastSpeed = 1.0f;
    s.director->SetTime(0.75);
    std::vector<std::pair<int, std::string>> fired;
    auto run = [&](int frames, float axis, int offset) {
        for (int i = 0; i < frames; ++i) {
            Calls().clear();
            s.memory->ComputeNewTime(axis);
            for (const auto& c : Calls())
                if (c.rfind("PlayMarkerAudioEvent", 0) == 0 || c.rfind("TryChangeParam Intensity", 0) == 0)
                    fired.emplace_back(offset + i, c);
        }
    };
    // Steady speed 1: t = 0.85, 0.95 (music: 1.0 < 0.95 + 0.1), 1.05, ..., 1.45 (param: 1.5 < 1.55)
    run(14, 0.0f, 0);
    const std::vector<std::pair<int, std::string>> forward = {
        {1, "PlayMarkerAudioEvent event:/music at 1"},
        {6, "TryChangeParam Intensity 3 True"},
        {11, "PlayMarkerAudioEvent event:/two at 2"},
    };
    EXPECT_EQ(fired, forward);
    // Backward past them all: the reversal re-arms; the music is not played again and, met again,
    // stays armed, so nothing after it in that direction fires.
    fired.clear();
    run(32, -1.0f, 0);  // down to about 0.69, short of a wrap
    const std::vector<std::string> backward = {"PlayMarkerAudioEvent event:/two at 2", "TryChangeParam Intensity 3 True"};
    std::vector<std::string> names;
    for (const auto& f : fired) names.push_back(f.second);
    EXPECT_EQ(names, backward);
    ASSERT_NE(s.memory->nextAudioEventIs, nullptr);
    EXPECT_TRUE(s.memory->nextAudioEventIs->music);
}

TEST(MemoryDirector, FramedModeATapMovesOneFrameAndAHoldMovesByItsSpeedEachFrame) {
    MemoryScene s(Timeline({}, 10.0), [](MemoryScene& m) {
        m.memory->frameBySeconds = 4.0f;
        m.memory->forwardSpeed = 0.5f;
    });
    s.StartScrubbing();
    s.memory->realTime = 1.0;
    s.memory->ComputeFramedTime(1.0f);
    EXPECT_DOUBLE_EQ(s.memory->realTime, 1.25);
    EXPECT_DOUBLE_EQ(s.time(), 1.25);
    EXPECT_NEAR(s.memory->blitIntensityForFrame, 0.5f - 0.1f, 1e-6);
    // Held up to 0.5 s: still.
    for (int i = 0; i < 5; ++i) s.memory->ComputeFramedTime(1.0f);
    EXPECT_DOUBLE_EQ(s.memory->realTime, 1.25);
    // Held longer: 0.5 s of timeline every frame, whatever the frame's length.
    s.memory->ComputeFramedTime(1.0f);
    EXPECT_DOUBLE_EQ(s.memory->realTime, 1.75);
    // Released, then backward below 0 lands at the end.
    s.memory->ComputeFramedTime(0.0f);
    s.memory->realTime = 0.1;
    s.memory->ComputeFramedTime(-1.0f);
    EXPECT_DOUBLE_EQ(s.memory->realTime, 10.0);
}

// A framed memory scrubbed before it is activated (its step runs from its loading: the self-start
// wait, or a hub's claim) starts its first pass at its start time all the same, and plays it whole.
TEST(MemoryDirector, FramedFirstPassStartsAtTheStartTimeWhateverAScrubBeforeLeft) {
    for (const double left : {0.0, 10.0, 3.7}) {
        SCOPED_TRACE(left);
        MemoryScene s(Timeline({}, 10.0), [](MemoryScene& m) {
            m.memory->frameBySeconds = 4.0f;
            m.memory->startTime = 0.5f;
        });
        s.memory->holdByAnItemInHub = true;
        s.Frames(1);
        s.memory->realTime = left;  // as a backward tap below 0 leaves it: at the end
        s.memory->ActivateMemory(true);
        ASSERT_TRUE(s.memory->firstPass);
        EXPECT_DOUBLE_EQ(s.memory->realTime, 0.5);
        s.Frames(94);  // 9.4 s of the 9.5 s from the start time to the end
        EXPECT_TRUE(s.memory->firstPass);
        s.Frames(2);
        EXPECT_FALSE(s.memory->firstPass);
    }
}

TEST(MemoryDirector, CarriedBooleansGoFromOneThoughtToTheNextAndIntegersCountAsTrueOnlyAtOne) {
    MemoryScene s(Timeline({}, 10.0), [](MemoryScene& m) {
        m.memory->inkVariableForThisMemorie = {"saw_bird", "count", "missing"};
    });
    s.StartScrubbing();
    ASSERT_TRUE(s.memory->ChangeStory(gametest::Fixture("Memory_DoorA")));
    s.memory->currentStory->Continue();
    s.memory->currentStory->variablesState().set("count", ink::Value::fromInt(1));
    s.memory->SaveVariableFromCurrentStory();
    EXPECT_TRUE(s.memory->inkVariableValueForThisMemory["saw_bird"]);
    EXPECT_TRUE(s.memory->inkVariableValueForThisMemory["count"]);
    EXPECT_FALSE(s.memory->inkVariableValueForThisMemory["missing"]);
    EXPECT_TRUE(Logged(s.log, "cast to int AND bool didn't work for missing"));
    s.memory->currentStory->variablesState().set("count", ink::Value::fromInt(2));
    s.memory->SaveVariableFromCurrentStory();
    EXPECT_FALSE(s.memory->inkVariableValueForThisMemory["count"]);
    // The next thought declares only saw_bird: it gets it, the rest is left out without failing.
    s.memory->inkVariableValueForThisMemory["saw_bird"] = true;
    ASSERT_TRUE(s.memory->ChangeStory(gametest::Fixture("Memory_DoorB")));
    s.memory->UpdateVariableInCurrentStory();
    EXPECT_TRUE(s.memory->currentStory->variablesState().get("saw_bird").asBool());
    EXPECT_EQ(s.memory->currentStory->Continue(), "The bird was seen ♪_01\n");
}

TEST(MemoryDirector, TheChangingObjectShowsOneStepAndRefusesStepsItDoesNotHave) {
    struct Case {
        int step;
        bool dollHouse;
        int shown;  // -1: none
        bool canGoBack;
        bool error;
    };
    const Case cases[] = {{0, false, 0, false, false}, {1, true, 1, true, false}, {2, false, -1, false, true},
                          {-1, false, -1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        MemoryScene s(Timeline({}, 10.0), [&](MemoryScene& m) {
            m.memory->dynamicItem = {engine::Entity::Create("Step0"), engine::Entity::Create("Step1")};
            m.memory->dollHouse = c.dollHouse;
        });
        s.memory->ChangeDynamicItem(c.step);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(s.memory->dynamicItem[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown);
        EXPECT_EQ(s.memory->canGoBack, c.canGoBack);
        EXPECT_EQ(Logged(s.log, "Dynamic item have only 2 step, and you ask for step : " + std::to_string(c.step)), c.error);
    }
}

// The memory ends once however often it is asked to: ⛐, the bindings, an early quit.
class CountingBedroom : public Bedroom_Manager {
public:
    int returns = 0;
    void ReactivateBedroomScene(KeyThough, MemoryItemEnum) override { ++returns; }
};

TEST(MemoryDirector, TheEndHandsThePlayerBackOnceAndAZeroLengthWindowNeverLocksIt) {
    MemoryScene s(Timeline({}, 0.0), [](MemoryScene& m) { m.memory->startTime = 0.0f; });
    auto* hubGm = engine::Entity::Create("Hub GameManager")->AddComponent<GameManager>();
    auto* bedroom = engine::Entity::Create("Bedroom")->AddComponent<CountingBedroom>();
    hubGm->bedroom_manager = bedroom;
    s.memory->SethubGameManager(hubGm);
    s.StartScrubbing();
    // A window of no length: the time stays at its bound, nothing becomes NaN.
    for (int i = 0; i < 5; ++i) s.memory->ComputeNewTime(1.0f);
    EXPECT_EQ(s.time(), 0.0);
    s.memory->HandleCrash();
    s.memory->Quit();
    s.memory->FinishMemoryAndGoesBack();
    s.Frames(20);
    EXPECT_EQ(bedroom->returns, 1);
    EXPECT_EQ(GameManager::instance.get(), hubGm);
    // A script asked to go on past its end stays ended and quiet.
    s.memory->NextStepOnInk();
    s.memory->NextStepOnInk();
}

// The demo's memory scenes, read from their files: opened on their own they start themselves, show
// their script's lines and play their timeline, normal or framed.
TEST(MemoryScenes, TheDemosMemoriesLoadFromTheirFilesAndStartOnTheirOwn) {
    for (const char* name : {"Memory_Bird", "Memory_Hurtbody"}) {
        SCOPED_TRACE(name);
        engine::Engine eng;
        engine::LogCapture log;
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        RegisterLastDayScene();
        RegisterMemoryScenes();
        engine::Scenes::SetBuildList({name});
        ASSERT_TRUE(eng.Boot(name));
        for (int i = 0; i < 10; ++i) eng.Step(kDt);
        auto* memory = engine::Object::FindFirst<Memorie_Manager>(true);
        ASSERT_NE(memory, nullptr);
        ASSERT_NE(memory->ui_mng, nullptr);
        EXPECT_TRUE(Logged(log, "Goes for first pass"));
        EXPECT_EQ(memory->thoughDoorList.size(), 1u);
        std::string shown;
        for (int i = 0; i < 20; ++i) {
            eng.Step(kDt);
            for (auto& line : memory->ui_mng->thoughText) shown += line->text() + "|";
        }
        EXPECT_GT(memory->timelineDirector->time(), 0.5);
        EXPECT_NE(shown.find(std::string(name) == "Memory_Bird" ? "A bird on the fence" : "One picture"), std::string::npos) << shown;
    }
}

// One of the demo's memory scenes, read from its file and opened on its own.
struct DemoMemory {
    engine::Engine eng;
    engine::LogCapture log;
    bool booted = false;
    explicit DemoMemory(const char* name) {
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        RegisterLastDayScene();
        RegisterMemoryScenes();
        engine::Scenes::SetBuildList({name});
        booted = eng.Boot(name);
    }
    Memorie_Manager* memory() const { return engine::Object::FindFirst<Memorie_Manager>(true); }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
};

// What the demo's memories need beyond their files, whether opened on their own or from a hub: the
// pad's focus dims their floating lines, and their timelines' sound markers name events that the
// demo's audio project has.
TEST(MemoryScenes, TheDemosMemoriesDimTheirLinesAndNameOnlyKnownSounds) {
    std::ifstream in(std::string(GAME_CONTENT_DIR) + "/audio/project.json");
    const auto project = nlohmann::json::parse(in);
    std::set<std::string> events;
    for (const auto& e : project.at("events")) events.insert(e.at("path").get<std::string>());
    for (const char* name : {"Memory_Bird", "Memory_Hurtbody"}) {
        SCOPED_TRACE(name);
        DemoMemory m(name);
        ASSERT_TRUE(m.booted);
        m.Frames(1);
        auto* memory = m.memory();
        ASSERT_NE(memory, nullptr);
        ASSERT_NE(memory->thoughCanvasGroup, nullptr);
        memory->ChangeThoughFocus(false);
        EXPECT_FLOAT_EQ(memory->thoughCanvasGroup->alpha, 0.25f);
        memory->ChangeThoughFocus(true);
        EXPECT_FLOAT_EQ(memory->thoughCanvasGroup->alpha, 1.0f);
        EXPECT_FALSE(m.log.Contains(engine::LogLevel::Error, "please, set up a Canvas Group"));
        int markers = 0;
        for (const auto* track : memory->timelineDirector->playableAsset->GetOutputTracks())
            for (const auto& m : track->GetMarkers())
                if (const auto* e = dynamic_cast<const MarkerAudioEvent*>(m.get())) {
                    ++markers;
                    EXPECT_TRUE(events.count(e->Event)) << e->Event;
                }
        EXPECT_GT(markers, 0);
    }
}

// A memory's own lines go on by themselves only during its first pass (after it, a line waits for a
// click that only a door's thought takes): each demo memory shows its script's last line well before
// its first pass ends, and then clears it, so that no line stays on screen, over its door perhaps.
TEST(MemoryScenes, TheDemosMemoriesPlayTheirOwnScriptWithinTheirFirstPass) {
    for (const float dt : {0.05f, 1.0f / 60.0f}) {
        for (const char* name : {"Memory_Bird", "Memory_Hurtbody"}) {
            SCOPED_TRACE(std::string(name) + " dt " + std::to_string(dt));
            DemoMemory m(name);
            ASSERT_TRUE(m.booted);
            m.Frames(1, dt);
            auto* memory = m.memory();
            ASSERT_NE(memory, nullptr);
            float now = 0.0f, lastLineAt = -1.0f, firstPassEnd = -1.0f;
            std::string last;
            bool started = false;
            for (int i = 0; i < static_cast<int>(30.0f / dt); ++i) {
                m.Frames(1, dt);
                now += dt;
                started |= memory->firstPass;
                if (started && !memory->firstPass && firstPassEnd < 0.0f) firstPassEnd = now;
                const std::string line = memory->ui_mng->currentThoughIndex >= 0
                                             ? memory->ui_mng->thoughText[static_cast<std::size_t>(memory->ui_mng->currentThoughIndex)]->text()
                                             : "";
                if (!line.empty() && line != last) lastLineAt = now;
                last = line;
            }
            ASSERT_GT(firstPassEnd, 0.0f);
            EXPECT_LT(lastLineAt, firstPassEnd - 1.0f) << "the last line came at " << lastLineAt << " s, the first pass ended at "
                                                       << firstPassEnd << " s";
            EXPECT_EQ(memory->ui_mng->currentThoughIndex, -1) << "left on screen: " << last;
            EXPECT_FALSE(memory->currentStory->canContinue());
        }
    }
}

// Without its first pass (a multi memory's item, the bedroom's last key) a memory's own lines wait
// for a click that only a door's thought takes: its door must be in play all the same, and its
// thought open from a click on it.
TEST(MemoryScenes, TheDemosMemoriesWithoutTheirFirstPassPutTheirDoorInPlay) {
    for (const char* name : {"Memory_Bird", "Memory_Hurtbody"}) {
        SCOPED_TRACE(name);
        DemoMemory m(name);
        ASSERT_TRUE(m.booted);
        auto frames = [&m](int n) { m.Frames(n); };
        auto* memory = m.memory();
        ASSERT_NE(memory, nullptr);
        memory->skipFirstPass = true;
        frames(10);
        EXPECT_TRUE(Logged(m.log, "Skip first pass"));
        ASSERT_EQ(memory->thoughDoorList.size(), 1u);
        auto* door = memory->thoughDoorList[0].get();
        EXPECT_FALSE(door->inactive) << "the door is in play";
        // Once the time is within the door's clip (drifting there, or a framed memory put there as
        // its scrub would), the door takes the click.
        if (memory->frameBySeconds > 0.0f) memory->realTime = 3.0;
        for (int i = 0; i < 400 && door->activenessByTimeline != 1.0f; ++i) frames(1);
        ASSERT_EQ(door->activenessByTimeline, 1.0f);
        gametest::ClickAt(gametest::DoorScreenPoint(*door), frames);
        EXPECT_FALSE(memory->thoughFinish) << "the door's thought runs";
    }
}

TEST(MemoryDirector, TrueModeFollowsTheMostVisibleDoorAndHoldsAtItsHardTime) {
    MemoryScene s(Timeline({}, 10.0), [](MemoryScene& m) {
        m.memory->theTrueSkarn = true;
        m.memory->slowDownDependingOnCurrentTDActiveness = engine::Curve::Linear(0, 2, 1, 0.5f);
    });
    auto* dim = engine::Entity::Create("Dim")->AddComponent<ThoughDoor>();
    auto* bright = engine::Entity::Create("Bright")->AddComponent<ThoughDoor>();
    s.memory->thoughDoorList = {dim, bright};
    s.StartScrubbing();
    s.director->Evaluate();
    dim->inactive = false, dim->activenessByTimeline = 0.5f;
    bright->inactive = false, bright->activenessByTimeline = 1.0f, bright->mirevand_hardTiming = 3.0f;
    s.memory->lastSpeed = 0.5f;
    s.director->SetTime(2.98);
    s.memory->ComputeNewTime_TrueSkarn();
    EXPECT_NEAR(s.memory->lastSpeed, 0.5f, 1e-6) << "the brightest door's speed from the curve";
    EXPECT_DOUBLE_EQ(s.time(), 3.0) << "held at the door's hard time";
    EXPECT_DOUBLE_EQ(s.director->GetSpeed(), 0.0);
    bright->activenessByTimeline = 0.0f;
    s.director->SetTime(9.99);
    s.memory->ComputeNewTime_TrueSkarn();
    EXPECT_DOUBLE_EQ(s.time(), 10.0);
    EXPECT_DOUBLE_EQ(s.director->GetSpeed(), 0.0);
}

TEST(MemoryDirector, TheBlendedSoundRunsBetweenItsTwoMarkersWhileTheTimeMovesFastEnough) {
    MemoryScene s(Timeline({Event(2.0, "event:/blend", 2), Event(6.0, "event:/blend-end", 3)}, 10.0));
    s.StartScrubbing();
    s.memory->GetAllMarker();
    Calls().clear();
    s.memory->CheckIfAudioNeeded(3.0, 1.0);
    s.memory->CheckIfAudioNeeded(3.5, 1.0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "InstanceTryStart event:/blend True"), 1);
    EXPECT_FLOAT_EQ(s.memory->lastLerpValue, 0.25f);
    s.memory->CheckIfAudioNeeded(3.5, 0.1);
    EXPECT_FLOAT_EQ(s.memory->lastLerpValue, -1.0f) << "too slow: stopped";
}

TEST(MemoryDirector, MotionSicknessSlowsEverySpeedButTheFirstPass) {
    MemoryScene s(Timeline({}, 10.0));
    s.hub->optionData->motionSickness = true;
    s.hub->optionData->motionSickness_speedReducer = 0.5f;
    s.StartScrubbing();
    s.memory->lastSpeed = 1.1f;
    s.director->SetTime(5.0);
    s.memory->ComputeNewTime(1.0f);
    EXPECT_NEAR(s.memory->lastSpeed, 1.1f, 1e-6) << "forward 2.2 × 0.5";
    s.memory->firstPass = true;
    s.memory->lastSpeed = 1.0f;
    s.memory->ComputeNewTime(0.0f);
    EXPECT_NEAR(s.memory->lastSpeed, 1.0f, 1e-6);
    s.hub->optionData->motionSickness = false;
}

TEST(MemoryDirector, APausedFramedMemoryOnlyShowsItsFrame) {
    MemoryScene s(Timeline({}, 10.0), [](MemoryScene& m) { m.memory->frameBySeconds = 4.0f; });
    s.StartScrubbing();
    s.memory->realTime = 1.3;
    s.memory->firstPass = true;  // would move on by itself if not paused
    s.hub->pause = true;
    s.Frames(3);
    EXPECT_DOUBLE_EQ(s.time(), 1.25);
    EXPECT_DOUBLE_EQ(s.memory->realTime, 1.3);
}

}  // namespace


namespace {

// A demo memory opened on its own, past its first pass: its door takes a click through the pointer,
// whatever the thought display left on screen.
TEST(MemoryScenes, ADemoMemoryOnItsOwnTakesTheClickOnItsDoorAfterTheFirstPass) {
    engine::Engine eng;
    engine::LogCapture log;
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    RegisterLastDayScene();
    RegisterMemoryScenes();
    engine::Scenes::SetBuildList({"Memory_Bird"});
    ASSERT_TRUE(eng.Boot("Memory_Bird"));
    EXPECT_NE(engine::Object::FindFirst<ControlManagement>(), nullptr) << "the player's controls";
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    };
    frames(120);
    auto* memory = engine::Object::FindFirst<Memorie_Manager>(true);
    ASSERT_NE(memory, nullptr);
    ASSERT_FALSE(memory->firstPass);
    // Lines gone from the display take no hits (a line is placed anywhere, over a door too).
    for (const auto& line : memory->ui_mng->thoughText) {
        if (line->text().empty()) {
            EXPECT_FALSE(line->raycastTarget);
        }
    }
    ASSERT_EQ(memory->thoughDoorList.size(), 1u);
    auto* door = memory->thoughDoorList[0].get();
    // The door's thought opens only while the timeline is within its clip.
    for (int i = 0; i < 200 && (door->inactive || door->activenessByTimeline != 1.0f); ++i) frames(1);
    gametest::ClickAt(gametest::DoorScreenPoint(*door), frames);
    EXPECT_TRUE(Logged(log, "Click memorie !"));
    EXPECT_FALSE(memory->thoughFinish) << "the door's thought runs";
}

}  // namespace
