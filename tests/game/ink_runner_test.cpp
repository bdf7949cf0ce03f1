/*
 * Runs ink scripts through a crash hub director and checks what comes out, in which order and at
 * what time. Each test builds a scene with an engine, a log capture, recording audio, a director
 * and two doors, then drives the script with NextStepOnInk, Choose and fixed frames. The
 * director's overrides write each line and command into one timed list, the audio and value calls
 * land in the shared Calls() record, and errors are read from the captured log. Further tests
 * cover the choice of script per door, door and bank names, memory texts and the firing of
 * timeline parameter markers.
 */
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/narrative/ink_though_manager.hpp"

#include <gtest/gtest.h>

#include "engine/timeline/director.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

// A crash hub director as small as the runner allows: every line is recorded with the time it
// came, voiced lines go through the runner's own timing, a crash goes straight on.
class HubTestDirector : public Crash_Manager {
public:
    struct Seen {
        float time;
        std::string what;
    };
    std::vector<Seen> seen;
    int ends = 0;

    // Stamps the record with engine time, which stands still between frames. Records made within
    // one NextStepOnInk call therefore carry the same time, and tests can compare them exactly.
    void Note(const std::string& s) { seen.push_back({engine::Time::now(), s}); }
    // The runner alone: the crash's own start, timeline and slow-down stay out of it.
    void Start() override {}
    void Update() override {}
    void AfterUpdate() override {}
    void AddAllIconPossible() override { IconLists::BuildCrashHub(iconList); }
    void EmptyThough() override { Note("EmptyThough"); }
    void EmptyDial() override { Note("EmptyDial"); }
    void UpdateText(const std::string& t) override { Note("Text " + t); }
    void UpdateTextWithVoiceline(const std::string& t, const std::string& id, float delay) override {
        // The line is recorded before the voice timing starts. The last argument below is false
        // for a thought and true for a dialogue line, the one difference between the two voiced
        // overrides.
        UpdateText(t);
        VoicelinePlayAndAutoSkip(id, delay, false);
    }
    void UpdateDialWithVoiceline(const std::string& t, const std::string& id, float delay) override {
        Note("Dial " + t);
        VoicelinePlayAndAutoSkip(id, delay, true);
    }
    // Joins the number of offered choices to the text, so a choice line with two options is
    // recorded as "Choice ... /2" and cannot be mistaken for a plain "Text" record.
    void UpdateChoiceText(const std::string& t, int count) override { Note("Choice " + t + "/" + std::to_string(count)); }
    void TPTo(double index, TimelineFlagEnum flag) override {
        Note("TPTo " + engine::ValueText(index) + " " + FlagUtils<TimelineFlagEnum>::stringFromEnumValue(flag));
    }
    void HandleCrash() override {
        Note("Crash");
        // Steps the runner again from inside its own command, so the call that reaches the crash
        // also runs what follows it. In the hub script that is the end of the story.
        NextStepOnInk();
    }
    // The count is kept apart from the list, so a test may clear the records and still prove that
    // the end came once.
    void EndOfThisThough_Virtual() override { ++ends, Note("End"); }

    // The time a record first came, -1 when it never did.
    float TimeOf(const std::string& what) const {
        // The earliest match wins, so a text that comes twice reports its first time. The text
        // must match in full, including the trailing space the ink lines carry.
        for (const auto& s : seen)
            if (s.what == what) return s.time;
        return -1.0f;
    }
    // Keeps what a player would read, thoughts, dialogue and choices, in order of arrival. Emptied
    // lines, teleports, crashes and ends are left out, so indexes count shown lines alone.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& s : seen)
            if (s.what.rfind("Text ", 0) == 0 || s.what.rfind("Dial ", 0) == 0 || s.what.rfind("Choice ", 0) == 0)
                out.push_back(s.what);
        return out;
    }
};

class CountingDoor : public ThoughDoor {
public:
    int activations = 0;
    void ActivateDoor(bool lastDay, bool crash) override {
        ++activations;
        // The base call must stay: the tests also check the door's inactive flag and the
        // director's tdActive, not just this counter.
        ThoughDoor::ActivateDoor(lastDay, crash);
    }
};

struct HubScene {
    // Declared first, so the engine exists before the constructor body creates entities and is
    // destroyed after the other members.
    engine::Engine eng;
    engine::LogCapture log;
    RecordingAudio* audio = nullptr;
    HubTestDirector* director = nullptr;
    CountingDoor* careDoor = nullptr;
    CountingDoor* careLock = nullptr;

    // The voices map gives a length in seconds per voice line id. A scene made without it sets no
    // lengths, which suits scripts stepped by hand.
    explicit HubScene(const std::string& script, std::map<std::string, float> voices = {}) {
        // The call record is not owned by the scene, so without this a test would find the calls
        // of the one before it and its checks on the first entries would fail.
        Calls().clear();
        TranslationManager::ForgetTables();
        // The resource root is a static setting shared by the whole test program. It points at a
        // folder of the fixtures here, and the destructor puts the game's own root back, also when
        // an ASSERT leaves the test early.
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        // The scope lasts until the constructor returns, so the entities, their fields, the icon
        // list and the story are all set up inside it.
        engine::BuildScope scope;
        auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        audio = engine::Entity::Create("Audio")->AddComponent<RecordingAudio>();
        audio->SetLengths(voices);
        director = engine::Entity::Create("Hub")->AddComponent<HubTestDirector>();
        hub->crash_manager = director;
        careDoor = engine::Entity::Create("Door")->AddComponent<CountingDoor>();
        careDoor->corresponding_ID = "Care_Door";
        careLock = engine::Entity::Create("Lock")->AddComponent<CountingDoor>();
        // This door gets no corresponding_ID: with needKey set, its name comes from the flag, here
        // "care".
        careLock->needKey = true;
        careLock->correspondingFlag = KeyThough::CARE;
        director->thoughDoorList = {careDoor, careLock};
        director->AddAllIconPossible();
        director->ChangeStory(Fixture(script));
    }
    ~HubScene() { engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources"); }

    void Step(float seconds, float dt = 0.01f) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off. A quotient of 44.99 for
        // 0.45 s at 0.01 s still gives 45 frames.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
};

TEST(InkRunner, HubScriptRunsEveryCommandWithVoiceTimingChoiceAndWait) {
    // The three lengths drive the timing below: 1 s for the first thought, 3 s for the dialogue
    // and 3 s for the second thought.
    HubScene s("Hub_Demo", {{"Hub_Demo_05", 1.0f}, {"Hub_Demo_01", 3.0f}, {"Hub_Demo_02", 3.0f}});
    s.Step(0.02f);
    auto& d = *s.director;
    const float t0 = engine::Time::now();
    d.NextStepOnInk();

    // Both doors by their names: the plain one by its id, the lock door by its key.
    EXPECT_EQ(s.careDoor->activations, 1);
    EXPECT_EQ(s.careLock->activations, 1);
    EXPECT_EQ(d.tdActive, 2);
    EXPECT_FALSE(s.careDoor->inactive);
    // The commands ran in order up to the first voiced thought, which waits.
    const std::vector<std::string> commands{"InstanceTryStart Music_Hub True", "TM_Value_OnChange 3"};
    // Looks at the first two calls alone, since more may follow. With fewer than two, the whole
    // list is compared, so the check fails with a readable difference instead of reading past the
    // end.
    EXPECT_EQ(Calls().size() >= 2 ? std::vector<std::string>(Calls().begin(), Calls().begin() + 2) : Calls(), commands);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Called dynamic Item via INK while not in a memories"));
    EXPECT_GE(d.TimeOf("TPTo 0 ParkingOutro"), 0.0f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Info, "Continue on NextStepOnInk() : |☁️ care_door|"));
    // An ASSERT, because the later steps index into this list and make no sense if the first line
    // is wrong.
    ASSERT_EQ(d.Lines(), std::vector<std::string>{"Text A passing thought "});
    EXPECT_FALSE(d.waitForClick);

    // ⛅ of 1 s, delay 0: taps wait 0.4 s, the line moves on after 1 s.
    s.Step(0.45f);
    EXPECT_TRUE(d.waitForClick);
    s.Step(0.6f);
    ASSERT_EQ(d.Lines().size(), 2u);
    EXPECT_EQ(d.Lines()[1], "Dial Hello, Junon. ");
    // The tolerance is two frames of 0.01 s plus a little for rounding, as a timer can only end on
    // a frame.
    EXPECT_NEAR(d.TimeOf("Dial Hello, Junon. ") - t0, 1.0f, 0.021f);
    EXPECT_EQ(Calls().back().rfind("PlayDialog Hub_Demo_01", 0), 0u);

    // ☀️ of 3 s with 500 ms: 3.5 s later the thought of 3 s with -1000 ms, 2 s after that the wait.
    s.Step(3.6f);
    const float tDial = d.TimeOf("Dial Hello, Junon. ");
    const float tThought = d.TimeOf("Text A thought in the hub ");
    EXPECT_NEAR(tThought - tDial, 3.5f, 0.021f);
    s.Step(2.2f);
    // ⌚ 1000 empties both lines, then the choice line comes 1 s later, waiting for its choice.
    s.Step(1.2f);
    const auto lines = d.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "Choice Which one? [this] or [that] /2");
    const float tChoice = d.TimeOf(lines[3]);
    // Two waits add up: 3 s of voice less 1 s of delay gives 2 s, and the wait command adds 1 s.
    // The tolerance grows to three frames because two timers run one after the other.
    EXPECT_NEAR(tChoice - tThought, 3.0f, 0.031f);
    // No timer may skip a choice: three more seconds bring no fifth line.
    s.Step(3.0f);
    EXPECT_EQ(d.Lines().size(), 4u);

    // The choice; the unvoiced line waits for a tap, then ⌛ waits for the two doors.
    d.Choose(0);
    EXPECT_EQ(d.Lines().back(), "Text Right. ");
    s.Step(3.0f);
    EXPECT_EQ(d.Lines().back(), "Text Right. ");
    EXPECT_TRUE(d.waitForClick);
    d.NextStepOnInk();
    EXPECT_TRUE(d.onThoughPause);
    EXPECT_EQ(d.ends, 0);
    // The director resumes when the thoughts are over: ⛐, then the end, told once.
    d.NextStepOnInk();
    // Exact equality works because no frame has run since the step, so the crash must have come
    // within that very call.
    EXPECT_EQ(d.TimeOf("Crash"), engine::Time::now());
    EXPECT_EQ(d.ends, 1);
    EXPECT_TRUE(d.thoughFinish);
    EXPECT_FALSE(d.onThoughPause);
    // The end takes one off the count of two opened doors. The extra step and the second of frames
    // below must not take off another.
    EXPECT_EQ(d.tdActive, 1);
    d.NextStepOnInk();
    s.Step(1.0f);
    EXPECT_EQ(d.ends, 1);
    EXPECT_EQ(d.tdActive, 1);
}

TEST(InkRunner, NegativeDelayHidesTheThoughtUnlessANewTimerRuns) {
    HubScene s("Hub_Demo", {{"Hub_Demo_05", 1.0f}, {"Hub_Demo_01", 3.0f}, {"Hub_Demo_02", 3.0f}});
    s.Step(0.02f);
    auto& d = *s.director;
    d.NextStepOnInk();
    // The second thought comes at about 1 + 3.5 = 4.5 s, so 4.6 s of frames stops just after it.
    s.Step(1.05f + 3.55f);
    const float tThought = d.TimeOf("Text A thought in the hub ");
    ASSERT_GT(tThought, 0.0f);
    // Drops the earlier EmptyThough records, so that the ones collected below all belong to this
    // thought. Its own time has to be read first, as TimeOf searches the same list.
    d.seen.clear();
    // The ⌚ empties at 2 s; the tail of the -1000 ms delay empties the thought once more at 3 s.
    s.Step(3.2f);
    std::vector<float> empties;
    for (const auto& e : d.seen)
        if (e.what == "EmptyThough") empties.push_back(e.time - tThought);
    ASSERT_EQ(empties.size(), 2u);
    EXPECT_NEAR(empties[0], 2.0f, 0.021f);
    EXPECT_NEAR(empties[1], 3.0f, 0.021f);
}

TEST(InkRunner, BadInputIsLoggedAndTheRunnerEndsCleanly) {
    // A script whose last line shows choice words but offers no choice.
    HubScene s("Hub_MidChoice");
    auto& d = *s.director;
    // Two steps reach the last line. With no choice on offer it arrives through UpdateText, hence
    // the "Text" prefix and no count.
    d.NextStepOnInk();
    d.NextStepOnInk();
    EXPECT_EQ(d.Lines().back(), "Text Which one? [this] or [that] ");
    // An index out of range is logged and ends nothing; the next step then meets the end of the
    // script, logs that too and still reports the end once.
    d.Choose(3);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "No choice 3 in Hub_MidChoice (0 offered)"));
    d.NextStepOnInk();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "The script Hub_MidChoice ends in the middle of a choice: Which one? [this] or [that]"));
    EXPECT_EQ(d.ends, 1);
    EXPECT_TRUE(d.thoughFinish);
    d.NextStepOnInk();
    EXPECT_EQ(d.ends, 1);

    // A door name nobody answers to, and a wait for thoughts with none open.
    d.ActivateThoughDoor("nobody");
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "No door with flag .nobody."));
    EXPECT_EQ(d.tdActive, 0);
    // A script that is no story.
    auto broken = std::make_shared<engine::TextAsset>();
    broken->name = "Broken";
    broken->text = "{not ink";
    // A failed load returns false, and stepping afterwards must not report a second end.
    EXPECT_FALSE(d.ChangeStory(broken));
    d.NextStepOnInk();
    EXPECT_EQ(d.ends, 1);
}

TEST(InkRunner, OtherBranchStopsOnCommandsTheHubDoesNotTake) {
    HubScene s("Hub_Demo", {{"Hub_Demo_05", 1.0f}, {"Hub_Demo_01", 3.0f}, {"Hub_Demo_02", 3.0f}});
    s.Step(0.02f);
    auto& d = *s.director;
    d.NextStepOnInk();
    // The choice is due at 1 + 3.5 + 2 + 1 = 7.5 s, so 9 s passes all the timers before it.
    s.Step(9.0f);
    ASSERT_EQ(d.Lines().size(), 4u);
    d.Choose(1);
    // The choice itself runs into this command, which is logged as an error. The runner then stays
    // put until the next step.
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Icon 'wait timeline' (⏸️) is call outside of bedroom. (either crash or memories)."));
    d.NextStepOnInk();  // 💾: not a hub command here
    d.NextStepOnInk();  // ➕
    EXPECT_EQ(d.ends, 0);
    d.NextStepOnInk();  // ⛐, the end
    EXPECT_EQ(d.ends, 1);
}

struct DoorCase {
    const char* id;
    bool needKey;
    KeyThough key;
    const char* name;
};

TEST(InkRunner, MemoryTextsFoundByKey) {
    HubScene s("Hub_MidChoice");
    auto texts = std::make_shared<MemoryText_data>();
    texts->name = "MemoryTexts";
    MemoryText_data::textMemory first, second, other;
    first.mem = second.mem = KeyThough::CARE;
    first.index = 1, second.index = 2;
    other.mem = KeyThough::UNFAIR, other.index = 3;
    // The entry with another key comes first, so a lookup that ignored the key would return index
    // 3. The index tells the two CARE entries apart.
    texts->memoryTexts = {other, first, second};
    s.director->memoryText_data = texts;
    EXPECT_EQ(s.director->getTextMemory(KeyThough::CARE).index, 1);  // the first of two
    EXPECT_EQ(s.director->getTextMemory(KeyThough::UNFAIR).index, 3);
    // A key with no entry logs an error and returns a default record with index 0 and no script,
    // so callers can test inkToLoad.
    const auto none = s.director->getTextMemory(KeyThough::TRUST_ME);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "No TRUST_ME value in MemoryTexts"));
    EXPECT_EQ(none.index, 0);
    EXPECT_EQ(none.mem, MemoryText_data::textMemory{}.mem);
    EXPECT_FALSE(none.inkToLoad);
}

// One row of hub progress: whether any lock doors are to be shown, the keys held as combined
// flags, and the expected index into textByStep.
struct StepCase {
    bool lockDoorsToShow;
    KeyThough held;
    std::size_t step;
};

TEST(InkRunner, WhatHappenedDoorRunsTheStepOfTheHubsProgress) {
    // Without lock doors the step is 0 whatever is held. With them it is 1 plus the number held of
    // NOT_ENOUGH and STILL_WITH_ME; the CARE key in the last row adds nothing.
    const StepCase cases[] = {
        {false, KeyThough::NOT_ENOUGH | KeyThough::STILL_WITH_ME, 0},
        {true, KeyThough::None, 1},
        {true, KeyThough::NOT_ENOUGH, 2},
        {true, KeyThough::STILL_WITH_ME, 2},
        {true, KeyThough::NOT_ENOUGH | KeyThough::STILL_WITH_ME | KeyThough::CARE, 3},
    };
    for (const auto& c : cases) {
        HubScene s("Hub_MidChoice");
        // Reuses a GameData that is already there and creates one only when there is none. The
        // keys are overwritten for each case, so none carry over.
        GameData* data = GameData::instance ? GameData::instance.get()
                                            : engine::Entity::Create("GameData")->AddComponent<GameData>();
        data->keyMemories = c.held;
        s.director->keyFlagToShow = c.lockDoorsToShow ? std::vector<KeyThough>{KeyThough::CARE} : std::vector<KeyThough>{};
        auto* door = engine::Entity::Create("WhatHappened")->AddComponent<ThoughDoor>();
        door->WhatHappened = true;
        for (std::size_t i = 0; i < door->textByStep.size(); ++i) {
            door->textByStep[i] = Fixture("Hub_MidChoice");
            // All steps play the same script and differ by this name alone. It relies on Fixture
            // returning a separate asset per call, or the last name would show on every step.
            door->textByStep[i]->name = "Step" + std::to_string(i);
        }
        // A decoy: were the door to play its own text, the current ink name would not be a step
        // name.
        door->textToPlay = Fixture("Hub_Demo");
        s.director->LaunchThough(*door);
        EXPECT_EQ(s.director->currentInkName(), "Step" + std::to_string(c.step)) << c.step;
        EXPECT_TRUE(s.director->readWhatHappened);
        EXPECT_FLOAT_EQ(s.director->skybox_red_mult, 1.0f);
        EXPECT_FALSE(s.director->thoughFinish);
    }
    // Any other door runs its own script and leaves the red sky alone.
    HubScene s("Hub_MidChoice");
    auto* door = engine::Entity::Create("Plain")->AddComponent<ThoughDoor>();
    door->textToPlay = Fixture("Hub_Demo");
    s.director->LaunchThough(*door);
    EXPECT_EQ(s.director->currentInkName(), "Hub_Demo");
    EXPECT_FALSE(s.director->readWhatHappened);
}

TEST(InkRunner, DoorNamesAndBanks) {
    // Names are compared without outer spaces, case or underscores, so "  Care_Door " gives
    // "caredoor" and a script may write care_door. With needKey set, the key's name is used and
    // the id is ignored.
    const DoorCase cases[] = {
        {"Care_Door", false, KeyThough::None, "caredoor"},
        {"  Care_Door ", false, KeyThough::None, "caredoor"},
        {"ignored", true, KeyThough::CARE, "care"},
        {"", true, KeyThough::NOT_THIS_TIME, "notthistime"},
    };
    engine::Engine eng;
    for (const auto& c : cases) {
        auto* door = engine::Entity::Create("D")->AddComponent<ThoughDoor>();
        door->corresponding_ID = c.id;
        door->needKey = c.needKey;
        door->correspondingFlag = c.key;
        EXPECT_EQ(InkThough_Manager::DoorName(*door), c.name) << c.id;
    }
    EXPECT_EQ(InkThough_Manager::BankNameFromKeyThough(KeyThough::YOUR_FAULT), "Key_13");
    EXPECT_EQ(InkThough_Manager::BankNameFromKeyThough(KeyThough::None), "Key_09");
    EXPECT_EQ(InkThough_Manager::BankNameFromKeyThough_Outro(KeyThough::CARE), "Encounter_2");
    EXPECT_EQ(InkThough_Manager::BankNameFromKeyThough_Outro(KeyThough::None), "Encounter_4");
}

}  // namespace

namespace {

TEST(InkRunnerMarkers, ParameterMarkersFireOnceEachInTimeOrder) {
    HubScene s("Hub_MidChoice");
    auto* director = engine::Entity::Create("Timeline")->AddComponent<engine::timeline::Director>();
    auto& d = *s.director;
    d.timelineDirector = director;
    MarkerAudioParam a, b, c;
    a.time = 2.0, a.Param = "A", a.value = 1;
    b.time = 2.01, b.Param = "B", b.value = 2;  // inside the same frame as A
    c.time = 5.0, c.Param = "C", c.value = 3;
    // Listed out of order on purpose: the marker armed first must be A at 2.0, the next one in
    // time, not the first in the list.
    d.listAudioParam = {&c, &a, &b};
    director->SetTime(1.99);
    d.UpdateNextAudioParamToDo(0.0);
    ASSERT_EQ(d.nextAudioParamIs, &a);
    // One frame of look-ahead from 1.99 gives 1.995, short of A at 2.0. The later frame of 0.03 s
    // gives 2.02, past A at 2.0 and B at 2.01.
    s.Step(0.01f, 0.005f);  // a frame of 0.005 s: nothing is due yet
    Calls().clear();
    d.CheckIfAudioNeeded(0.0, 1.0);
    EXPECT_TRUE(Calls().empty());
    s.Step(0.03f, 0.03f);  // a frame of 0.03 s reaches past both
    d.CheckIfAudioNeeded(0.0, 1.0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"TryChangeParam A 1 True", "TryChangeParam B 2 True"}));
    EXPECT_EQ(d.nextAudioParamIs, &c);
    d.CheckIfAudioNeeded(0.0, 1.0);
    EXPECT_EQ(Calls().size(), 2u);
    // Backwards, a due marker fires once and leaves the arming to the director.
    director->SetTime(6.0);
    // The negative speed looks the other way: from 6.0 the next marker backwards is C at 5.0,
    // which is due once the time drops to 4.9.
    d.UpdateNextAudioParamToDo(-2.0);
    ASSERT_EQ(d.nextAudioParamIs, &c);
    director->SetTime(4.9);
    d.CheckIfAudioNeeded(0.0, -1.0);
    d.CheckIfAudioNeeded(0.0, -1.0);
    EXPECT_EQ(Calls().size(), 3u);
}

}  // namespace
