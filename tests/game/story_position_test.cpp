// Story positions: taken live after choices, knot jumps and variable changes, and rebuilt in a
// fresh story by replay; their text form; the rewind to the right lock door; bad replay data.

#include <gtest/gtest.h>

#include "game_fixture.hpp"

namespace {

using namespace gametest;

// A tap once the line can be cut.
void Advance(StoryScene& s) {
    s.Step(0.6f);
    s.Tap();
}

// A script played live: two choices (the second offered only after the first), a lock door, a jump
// from a thought, a choice in the knot jumped to, and variables changed on the way; it stops on
// "Rest three", two lines after a checkpoint.
void PlayLive(StoryScene& s) {
    s.StartStory();          // Start
    Advance(s);              // Before
    Advance(s);              // choices Ask / Leave
    s.story->Choose(0);      // Ask: Asked
    Advance(s);              // After, then 🚪 CARE, then Door
    Advance(s);              // choices A / B / C
    s.story->Choose(2);      // C: Took C
    Advance(s);              // Rest one
    s.story->jumpTo("Bar");  // a thought jumps: Bar one
    Advance(s);              // Bar two
    Advance(s);              // choices Stay / Go
    s.story->Choose(0);      // Stay: Rest one
    Advance(s);              // 🏴, Rest two
    Advance(s);              // ⛺, Rest three
}

std::unique_ptr<StoryScene> ReplayScene(std::function<void(StoryScene&)> configure = {}) {
    return std::make_unique<StoryScene>("Replay", std::map<std::string, float>{}, [&](StoryScene& s) {
        s.story->keyMemories = KeyThough::CARE;
        if (configure) configure(s);
    });
}

std::vector<std::pair<std::string, std::string>> Variables(const Story_Manager& story) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto table = Story_Manager::FlagValueFromVariableState(story.currentStory->variablesState());
    for (const auto& [name, value] : *table)
        out.emplace_back(name, engine::ValueText(static_cast<int>(value.type())) + ":" + value.toString());
    return out;
}

// What the live run leaves behind (one scene lives at a time).
struct Live {
    Story_Manager::TimeStamp stamp;
    std::shared_ptr<FlagKeyTimeInfo> failSafe;
    std::vector<int> choiceMade;
    std::vector<std::string> knotMade;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string text;
};

Live RunLive() {
    auto s = ReplayScene();
    PlayLive(*s);
    return {s->story->GetCurrentTimeStamp(0), s->story->failSafe, s->story->choiceMade, s->story->knotMade,
            Variables(*s->story), s->ui->dialogText};
}

// A fresh scene on the same script, started, then rebuilt at the stamp.
std::unique_ptr<StoryScene> Rebuilt(const Story_Manager::TimeStamp& stamp,
                                    std::function<void(StoryScene&)> configure = {}) {
    auto s = ReplayScene(std::move(configure));
    s->StartStory();
    s->story->GoesBackInTimeFinish(stamp);
    return s;
}

TEST(StoryReplay, APositionTakenLiveIsRebuiltWithTheSameLineStepsAndVariables) {
    Live live;
    std::string nextLive;
    int failSafeLines = 0;
    {
        auto s = ReplayScene();
        PlayLive(*s);
        live = {s->story->GetCurrentTimeStamp(0), s->story->failSafe, s->story->choiceMade, s->story->knotMade,
                Variables(*s->story), s->ui->dialogText};
        Advance(*s);
        nextLive = s->ui->dialogText;
        failSafeLines = s->story->failSafe->timeStamp.numberStepOnDialog;
    }
    ASSERT_EQ(live.text, "Rest three ");
    EXPECT_EQ(live.choiceMade, (std::vector<int>{0, 2, -1, 0}));
    EXPECT_EQ(live.knotMade, (std::vector<std::string>{"", "", "Bar", ""}));
    const auto& stamp = live.stamp;
    EXPECT_EQ(stamp.scene, SceneName::LastDay);
    EXPECT_EQ(stamp.textAsset_name, "Replay");
    EXPECT_EQ(stamp.numberStepOnDialog, 5);  // Rest one, 🏴, Rest two, ⛺, Rest three
    ASSERT_TRUE(stamp.reconstructor);
    EXPECT_EQ(stamp.reconstructor->reconstructorList.size(), 4u);

    auto again = Rebuilt(stamp);
    EXPECT_EQ(again->ui->dialogText, "Rest three ");
    EXPECT_EQ(again->story->choiceMade, live.choiceMade);
    EXPECT_EQ(again->story->knotMade, live.knotMade);
    // counter went up once before each choice and by ten in the knot jumped to.
    EXPECT_EQ(again->story->currentStory->variablesState().get("counter"), ink::Value::fromInt(12));
    EXPECT_EQ(Variables(*again->story), live.variables);
    EXPECT_TRUE(again->log.Contains("Goes back in time : Rest three ♪_17 : 4 dial : 5"));

    // It goes on alike, and a position taken after the rebuild resumes on its own line.
    Advance(*again);
    EXPECT_EQ(again->ui->dialogText, nextLive);
    EXPECT_EQ(nextLive, "Rest four ");
    const auto failSafe = again->story->failSafe->timeStamp;
    EXPECT_EQ(failSafe.numberStepOnDialog, failSafeLines);
    again.reset();
    auto fromFailSafe = Rebuilt(failSafe);
    EXPECT_EQ(fromFailSafe->ui->dialogText, "Rest four ");
}

// Key flags and persisted variables win over the recorded values; what the script set on the way
// keeps its replayed value.
TEST(StoryReplay, KeyFlagsAndPersistedVariablesWinOverTheRecordedValues) {
    auto stamp = RunLive().stamp;
    auto again = Rebuilt(stamp, [](StoryScene& s) {
        s.story->keyMemories = KeyThough::CARE | KeyThough::TRUST_ME;
        s.story->currentVariable->push_back({"took", false});
    });
    const auto& vars = again->story->currentStory->variablesState();
    EXPECT_EQ(vars.get("trust_me"), ink::Value::fromBool(true));
    EXPECT_EQ(vars.get("took"), ink::Value::fromBool(false));
    EXPECT_EQ(vars.get("asked"), ink::Value::fromBool(true));
    EXPECT_EQ(vars.get("metDoctor"), ink::Value::fromBool(true));
}

TEST(StoryReplay, APositionWithoutStepsContinuesItsLinesFromTheStart) {
    Story_Manager::TimeStamp stamp;
    stamp.textAsset = Fixture("Replay");
    stamp.numberStepOnDialog = 2;
    auto again = Rebuilt(stamp);
    EXPECT_EQ(again->ui->dialogText, "Before ");
    EXPECT_TRUE(again->story->choiceMade.empty());
}

// The text form keeps integers and booleans; anything else is logged and left out.
TEST(StoryReplay, SnapshotsRoundTripThroughTheirTextForm) {
    StoryScene s("Replay");
    auto table = std::make_shared<Story_Manager::VariableTable>(Story_Manager::VariableTable{
        {"yes", ink::Value::fromBool(true)},
        {"no", ink::Value::fromBool(false)},
        {"three", ink::Value::fromInt(3)},
        {"minus", ink::Value::fromInt(-1)},
        {"half", ink::Value::fromFloat(0.5f)}});
    Story_Manager::TimeStamp stamp(SceneName::LastDay, Fixture("Replay"), {0}, {""}, {table}, 1, 0.0f, false, nullptr);
    const auto& data = stamp.reconstructor->reconstructorList.at(0);
    EXPECT_EQ(data.reconstructorKey, (std::vector<std::string>{"yes", "no", "three", "minus", "half"}));
    EXPECT_EQ(data.reconstructorValue,
              (std::vector<std::string>{"True", "False", "3", "-1", "intCast didn't work"}));
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Cast to int didn't work float name : .0.5.Replay"));
    stamp.Reconstruct();
    ASSERT_EQ(stamp.inkVariableAtEachChoice.size(), 1u);
    const Story_Manager::VariableTable expected{{"yes", ink::Value::fromBool(true)},
                                                {"no", ink::Value::fromBool(false)},
                                                {"three", ink::Value::fromInt(3)},
                                                {"minus", ink::Value::fromInt(-1)}};
    EXPECT_EQ(*stamp.inkVariableAtEachChoice[0], expected);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Didn't cast to int nor bool correctly : .intCast didn't work."));
}

// Replay data read from a save is not trusted: a step that no longer fits the script stops the
// replay with an error line, and the day goes on from the fail-safe, else from the script's start.
TEST(StoryReplay, BadPositionsFallBackToTheFailSafeOrTheScriptStart) {
    const Live live = RunLive();
    const auto good = live.stamp;
    const auto failSafe = live.failSafe;
    ASSERT_TRUE(failSafe);
    struct Case {
        const char* what;
        std::function<void(Story_Manager::TimeStamp&)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"missing script",
         [](Story_Manager::TimeStamp& t) {
             t.textAsset.reset();
             t.textAsset_name = "Gone";
         },
         "Cannot go back to the position in .Gone. (no script named .Gone.)"},
        // Leave at the first choice: the third choice of the second list is no longer on offer.
        {"choice no longer offered", [](Story_Manager::TimeStamp& t) { t.choiceTaken[0] = 1; },
         "(step 1: no choice 2 among 2)"},
        {"choice out of range", [](Story_Manager::TimeStamp& t) { t.choiceTaken[3] = 99; },
         "(step 3: no choice 99 among 2)"},
        {"knot gone", [](Story_Manager::TimeStamp& t) { t.knotTaken[2] = "Nowhere"; }, "(step 2: no knot .Nowhere.)"},
        {"lists of unequal length", [](Story_Manager::TimeStamp& t) { t.knotTaken.pop_back(); },
         "(4 choices but 3 knots)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stamp = good;
        c.damage(stamp);
        for (bool withFailSafe : {true, false}) {
            auto again = Rebuilt(stamp, [&](StoryScene& s) {
                if (withFailSafe) s.story->failSafe = failSafe;
            });
            const auto errors = again->log.texts(engine::LogLevel::Error);
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
                return e.find(c.logged) != std::string::npos;
            })) << c.logged;
            // The fail-safe resumes on the line after its 🏴; without one the script starts over.
            EXPECT_EQ(again->ui->dialogText, withFailSafe ? "Rest two " : "Start ");
            Advance(*again);
            EXPECT_EQ(again->ui->dialogText, withFailSafe ? "Rest three " : "Before ");
        }
    }
}

// Line counts and snapshot texts are untrusted too: they cannot stop the day.
TEST(StoryReplay, UnreadableCountsAndValuesDoNotStopTheReplay) {
    auto stamp = RunLive().stamp;
    stamp.reconstructor->reconstructorList[0].reconstructorValue[0] = "maybe";
    stamp.reconstructor->reconstructorList[1].reconstructorKey.push_back("nothing");
    stamp.reconstructor->reconstructorList[1].reconstructorValue.push_back("1");
    {
        auto again = Rebuilt(stamp);
        EXPECT_TRUE(again->log.Contains(engine::LogLevel::Error, "Didn't cast to int nor bool correctly : .maybe."));
        EXPECT_TRUE(again->log.Contains("No global variable with name nothing (meant to take value : 1)"));
        EXPECT_EQ(again->ui->dialogText, "Rest three ");
    }
    stamp.numberStepOnDialog = 1000000;
    auto pastTheEnd = Rebuilt(stamp);
    EXPECT_EQ(pastTheEnd->story->currentStory->canContinue(), false);
    EXPECT_EQ(pastTheEnd->ui->dialogText, "Rest five ");  // the last line
}

// A lock door whose key is held brings the day back to the line after its 🚪, with the story as it
// was there; the door is then visited, and the next rewind takes the fail-safe by teleport.
TEST(StoryRewind, TheDayGoesBackToTheFirstUnvisitedDoorWhoseKeyIsHeld) {
    auto scene = ReplayScene();
    StoryScene& s = *scene;
    PlayLive(s);
    ASSERT_EQ(s.story->listDoorMet->size(), 1u);
    const auto door = s.story->listDoorMet->front();
    EXPECT_EQ(door->id, KeyThough::CARE);
    EXPECT_FALSE(door->visited);
    EXPECT_EQ(door->timeStamp.choiceTaken, std::vector<int>{0});
    s.story->RewindAutomaticlyToTheRightFlag(false);
    s.Step(1.1f);  // the white panel fills, the timeline jumps, the story is rebuilt
    EXPECT_TRUE(s.log.Contains("We found res ! "));
    EXPECT_TRUE(s.log.Contains("Deblock keyDoor: CARE"));
    EXPECT_TRUE(door->visited);
    EXPECT_EQ(s.ui->dialogText, "Door ");
    EXPECT_EQ(s.story->choiceMade, std::vector<int>{0});
    EXPECT_EQ(s.story->currentStory->variablesState().get("asked"), ink::Value::fromBool(true));
    EXPECT_EQ(s.story->currentStory->variablesState().get("took"), ink::Value::fromBool(false));
    s.Step(1.5f);
    EXPECT_TRUE(s.ui->PanelWhiteEmpty());

    s.log.Clear();
    s.story->RewindAutomaticlyToTheRightFlag(true);
    s.Step(0.1f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "Didn't meet any door while you have key :CARE for 1"));
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "List : CARE"));
    EXPECT_TRUE(s.log.Contains("Tp to that time stamp"));
    EXPECT_FALSE(s.story->onFailsafe);
    EXPECT_EQ(s.ui->dialogText, "Rest two ");  // the line after the 🏴 met last
}

TEST(StoryRewind, ChoosesAmongDoorsByVisitAndKey) {
    struct Case {
        std::vector<std::pair<KeyThough, bool>> doors;  // key, visited
        KeyThough held;
        int chosen;  // index of the door, -1 for the fail-safe
    };
    const Case cases[] = {
        {{{KeyThough::CARE, true}, {KeyThough::TRUST_ME, false}}, KeyThough::CARE | KeyThough::TRUST_ME, 1},
        {{{KeyThough::CARE, false}, {KeyThough::TRUST_ME, false}}, KeyThough::TRUST_ME, 1},
        {{{KeyThough::CARE | KeyThough::UNFAIR, false}}, KeyThough::CARE, -1},
        {{{KeyThough::CARE, false}, {KeyThough::TRUST_ME, false}}, KeyThough::CARE | KeyThough::TRUST_ME, 0},
    };
    for (const auto& c : cases) {
        StoryScene s("Replay");
        s.StartStory();
        s.story->keyMemories = c.held;
        // The first door resumes on "Before", the second after choosing Leave, the fail-safe on "Start".
        for (std::size_t i = 0; i < c.doors.size(); ++i) {
            Story_Manager::TimeStamp stamp;
            stamp.textAsset = Fixture("Replay");
            stamp.numberStepOnDialog = i == 0 ? 2 : 1;
            if (i == 1) {
                stamp.choiceTaken = {1};
                stamp.knotTaken = {""};
            }
            auto door = std::make_shared<FlagKeyTimeInfo>(c.doors[i].first, stamp);
            door->visited = c.doors[i].second;
            s.story->listDoorMet->push_back(door);
        }
        Story_Manager::TimeStamp safe;
        safe.textAsset = Fixture("Replay");
        safe.numberStepOnDialog = 1;
        s.story->failSafe = std::make_shared<FlagKeyTimeInfo>(KeyThough::None, safe);
        s.story->RewindAutomaticlyToTheRightFlag(true);
        s.Step(0.1f);
        EXPECT_EQ(s.ui->dialogText, c.chosen == 0 ? "Before " : c.chosen == 1 ? "Left " : "Start ");
        if (c.chosen >= 0) {
            EXPECT_TRUE((*s.story->listDoorMet)[static_cast<std::size_t>(c.chosen)]->visited);
        }
    }
}

// No door and no fail-safe: the last door met, with an error; nothing met at all: nothing to go
// back to, the story stays where it is.
TEST(StoryRewind, WithoutAFailSafeTheLastDoorMetIsTaken) {
    StoryScene s("Replay");
    s.StartStory();
    Story_Manager::TimeStamp stamp;
    stamp.textAsset = Fixture("Replay");
    stamp.numberStepOnDialog = 2;
    s.story->listDoorMet->push_back(std::make_shared<FlagKeyTimeInfo>(KeyThough::UNFAIR, stamp));
    s.story->RewindAutomaticlyToTheRightFlag(true);
    s.Step(0.1f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "No failsafe. Will take the last door met. If you can, please, report this error to "
                               "the programmer."));
    EXPECT_EQ(s.ui->dialogText, "Before ");
}

TEST(StoryRewind, WithNothingMetThereIsNoPositionToGoBackTo) {
    StoryScene none("Replay");
    none.StartStory();
    none.story->RewindAutomaticlyToTheRightFlag(true);
    none.Step(0.1f);
    EXPECT_EQ(none.ui->dialogText, "Start ");
    EXPECT_FALSE(none.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
}

}  // namespace
