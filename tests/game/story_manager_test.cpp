#include "game/narrative/story_manager.hpp"

#include <gtest/gtest.h>

#include "game_fixture.hpp"

namespace {

using namespace gametest;

// Time from the first line's appearance to the second's, without taps.
struct AdvanceCase {
    const char* script;
    float voiceLength;
    float expectedGap;
};

TEST(StoryTiming, VoicedLinesAdvanceAfterLengthPlusDelayPlusTwoFades) {
    const AdvanceCase cases[] = {
        {"Bar", 2.0f, 2.9f},             // default delay 0.5: 0.5 + (2 + 0.5 - 0.1)
        {"NegativeSpoken", 2.0f, 1.9f},  // -500 ms: the next line starts while the voice plays
        {"BadDelay", 1.0f, 1.4f},        // unreadable delay counts as 0
        {"CommaDelay", 1.0f, 2.9f},      // "1,500" reads as 1500 ms
        {"NegativeSpoken", 0.3f, 0.5f},  // never sooner than the unskippable time and two fades
    };
    for (const auto& c : cases) {
        const std::string script = c.script;
        StoryScene s(script, {{script + "_01", c.voiceLength}});
        s.StartStory();
        s.Step(4.0f);
        auto texts = s.ui->Texts();
        ASSERT_GE(s.ui->shown.size(), 2u) << script;
        EXPECT_NEAR(s.ui->shown[1].time - s.ui->shown[0].time, c.expectedGap, 0.051f) << script;
    }
    StoryScene bad("BadDelay", {{"BadDelay_01", 1.0f}});
    bad.StartStory();
    EXPECT_TRUE(bad.log.Contains(engine::LogLevel::Error, "Cannot parse - in line Hello ♪_01 -"));
}

TEST(StoryTiming, TapsAreRefusedDuringTheUnskippableTime) {
    StoryScene s("Bar", {{"Bar_01", 2.0f}});
    s.StartStory();
    ASSERT_EQ(s.ui->Texts(), std::vector<std::string>{"Hello "});
    s.Step(0.3f);
    s.Tap();
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    EXPECT_FALSE(s.story->globalClickIsAuthorize);
    s.Step(0.3f);
    s.Tap();
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Hello ", "Second "}));
    // The tap cut the voice and the timer: no second advance follows.
    s.Step(4.0f);
    EXPECT_EQ(s.ui->dialogText, "Second ");
}

TEST(StoryTiming, NegativeDelayKeepsTheLineThroughAFollowingWait) {
    StoryScene s("Negative", {{"Negative_01", 2.0f}});
    s.StartStory();
    const float t0 = s.ui->shown[0].time;
    s.Step(1.95f);  // the ⌚ began at 1.9 s: the text stays
    EXPECT_EQ(s.ui->dialogText, "First ");
    s.Step(0.5f);  // 0.5 s after the wait began it is emptied
    EXPECT_EQ(s.ui->dialogText, "");
    s.Step(1.0f);
    ASSERT_EQ(s.ui->Texts().back(), "Next ");
    EXPECT_NEAR(s.ui->shown.back().time - t0, 2.9f, 0.051f);
}

TEST(StoryTiming, VoicelessLineWaitsForATapUnlessTapsAreOff) {
    StoryScene s("Bar");
    s.StartStory();
    s.Step(3.0f);
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    s.story->canSkipDialogByClicking = false;
    s.Tap();
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    s.story->canSkipDialogByClicking = true;
    s.Tap();
    EXPECT_EQ(s.ui->Texts().back(), "Second ");
}

TEST(StoryLines, LineWithoutIdIsShownRawAndWaitsForATap) {
    StoryScene s("NoId");
    s.StartStory();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "No id for dialog : Raw line without note | in file : NoId"));
    ASSERT_FALSE(s.ui->shown.empty());
    EXPECT_EQ(s.ui->shown.back().id, "invalid");
    s.Step(0.6f);
    s.Tap();
    EXPECT_EQ(s.ui->shown.back().text, "After ");
    EXPECT_EQ(s.ui->shown.back().id, "NoId_02");
}

TEST(StoryLines, EndOfScriptEmptiesTheBoxAndClosesTheGate) {
    StoryScene s("Bar");
    s.StartStory();
    s.Step(0.6f);
    s.Tap();
    s.Step(0.6f);
    s.Tap();
    EXPECT_EQ(s.ui->dialogText, "");
    EXPECT_FALSE(s.story->globalClickIsAuthorize);
    s.Step(1.0f);
    s.Tap();
    EXPECT_EQ(s.ui->dialogText, "");
}

TEST(StoryLines, TapDuringATemporaryThoughtGoesToTheThought) {
    StoryScene s("Bar");
    s.StartStory();
    s.Step(0.6f);
    s.ui->TempThough("Passing", "_05", 0.0f);
    ASSERT_TRUE(s.ui->TempThoughDisplay());
    s.story->canSkipDialogByClicking = false;  // the thought takes the tap whatever the story's switch
    // Still coming in: the tap is nobody's.
    Calls().clear();
    s.Tap();
    EXPECT_TRUE(Calls().empty());
    s.Step(0.9f);
    Calls().clear();
    s.Tap();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Cut"});
    // The thought ends at the end of the frame, and the story moves on from there.
    EXPECT_EQ(s.ui->Texts(), std::vector<std::string>{"Hello "});
    s.Step(0.05f);
    EXPECT_FALSE(s.ui->TempThoughDisplay());
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Hello ", "Second "}));
}

TEST(StoryLines, StartIsCancelledWhileTheTimelineRewinds) {
    StoryScene s("Bar", {}, [](StoryScene& sc) { sc.timeline->currentSpeed = Timeline_Manager::SpeedState::rewind; });
    s.StartStory();
    EXPECT_TRUE(s.log.Contains("Start dialog cancel on timeline because currentSpeed = rewind"));
    EXPECT_TRUE(s.ui->Texts().empty());
}

TEST(StoryChoices, LockedChoicesWaitForTheirNumber) {
    for (bool unlockFirst : {false, true}) {
        StoryScene s("Choices");
        if (unlockFirst) s.story->AddChoiceToUnlock(3);
        s.StartStory();
        s.Step(0.6f);
        s.Tap();
        ASSERT_EQ(s.ui->choiceLists.size(), 1u);
        if (unlockFirst)
            EXPECT_EQ(s.ui->choiceLists[0], (std::vector<std::string>{"Yes ♪_07 ", "No ♪_08"}));
        else
            EXPECT_EQ(s.ui->choiceLists[0], (std::vector<std::string>{"No ♪_08"}));
        // The presenter keeps the hidden choice under its lock number, to reveal it on its key.
        EXPECT_EQ(s.ui->hiddenLists[0], unlockFirst ? (std::map<int, int>{}) : (std::map<int, int>{{3, 0}}));
        EXPECT_TRUE(s.story->onChoice);
        EXPECT_EQ(s.story->GetChoiceCurrentSize(), unlockFirst ? 2 : 1);
        EXPECT_FALSE(s.story->globalClickIsAuthorize);
        s.story->Choose(1);
        EXPECT_EQ(s.ui->Texts().back(), "No then ");
        EXPECT_EQ(s.story->choiceMade, std::vector<int>{1});
        EXPECT_EQ(s.story->knotMade, std::vector<std::string>{""});
        ASSERT_EQ(s.story->inkVariableAtEachChoice.size(), 1u);
        // Taken when the choice is made, before the chosen branch runs.
        EXPECT_EQ(VariableIn(*s.story->inkVariableAtEachChoice[0], "seen"), ink::Value::fromBool(false));
        EXPECT_TRUE(s.story->choiceToUnlock.empty());
        EXPECT_FALSE(s.story->onChoice);
    }
}

TEST(StoryChoices, ChoosingWithoutChoicesIsLogged) {
    StoryScene s("Bar");
    s.StartStory();
    s.story->Choose(0);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Choose 0 but their is currently no choice.Hello ♪_01"));
    EXPECT_TRUE(s.story->choiceMade.empty());
}

TEST(StoryJumps, JumpFromAThoughtStopsTheOldLineTimer) {
    StoryScene s("Choices", {{"Choices_01", 1.0f}});
    s.StartStory();
    s.story->jumpTo("side");
    s.Step(3.0f);
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Ask ", "Side "}));
    EXPECT_EQ(s.ui->dialogText, "Side ");
    EXPECT_EQ(s.story->choiceMade, std::vector<int>{-1});
    EXPECT_EQ(s.story->knotMade, std::vector<std::string>{"side"});
    EXPECT_TRUE(s.story->globalClickIsAuthorize);
}

TEST(StoryWaits, ThoughtsTimelinePausesAndScriptHandOver) {
    StoryScene s("Waits", {}, [](StoryScene& sc) {
        sc.timeline->currentSpeed = Timeline_Manager::SpeedState::playing;
        sc.story->currentVariable->push_back({"persisted", false});
        sc.story->currentVariable->push_back({"counter", false});
        sc.story->currentVariable->push_back({"absent", true});
        sc.story->keyMemories = KeyThough::CARE;
        sc.hub->allInkLoad.push_back(Fixture("Flags"));
    });
    s.story->thoughRunning = 1;
    s.StartStory();
    s.Step(0.6f);
    s.Tap();  // ⌛ with a thought running: the story waits, box empty, gate closed
    EXPECT_TRUE(s.story->onThoughPause);
    EXPECT_EQ(s.ui->dialogText, "");
    s.Tap();
    EXPECT_EQ(s.ui->Texts().back(), "One ");
    s.story->ThoughFinish(true);
    EXPECT_EQ(s.ui->Texts().back(), "Two ");
    EXPECT_EQ(s.story->thoughRunning, 0);

    s.Step(0.6f);
    s.Tap();  // ⏸️ while the timeline plays
    EXPECT_EQ(s.ui->dialogText, "");
    s.timeline->timelineContinueToken = 1;
    s.timeline->OnTimelinePause.Invoke();
    EXPECT_TRUE(s.log.Contains("next turn !"));
    EXPECT_EQ(s.ui->Texts().back(), "Two ");
    s.timeline->timelineContinueToken = 0;
    s.timeline->OnTimelinePause.Invoke();
    EXPECT_EQ(s.ui->Texts().back(), "Three ");
    s.timeline->OnTimelinePause.Invoke();  // no longer subscribed
    EXPECT_EQ(s.ui->Texts().back(), "Three ");

    s.Step(0.6f);
    s.Tap();  // 💾 Missing: logged, the old script stays and a tap moves it on
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Didn't find .Missing. in the inkList"));
    s.Tap();
    EXPECT_EQ(s.ui->Texts().back(), "Four ");

    s.Step(0.6f);
    s.Tap();  // 💾 Flags: keys held, persisted variables carried over
    EXPECT_EQ(s.story->ScriptName(), "Flags");
    EXPECT_EQ(s.ui->Texts().back(), "care notrust kept ");
    EXPECT_EQ(s.ui->shown.back().id, "Flags_01");
    const auto& vars = *s.story->currentVariable;
    EXPECT_TRUE(vars[0].value);  // a bool takes its value
    EXPECT_TRUE(vars[1].value);  // any other present value counts as true
    EXPECT_TRUE(vars[2].value);  // not declared by the script: kept
}

TEST(StoryWaits, ThoughtDoorThatIsNotThereReleasesAWaitingStory) {
    StoryScene s("Filler");
    s.StartStory();
    s.story->thoughRunning = 1;
    s.story->WaitForThoughEnd();
    ASSERT_TRUE(s.story->onThoughPause);
    const auto before = s.ui->Texts().size();
    s.story->SpawnThoughDoor("Nowhere", true);
    EXPECT_FALSE(s.story->onThoughPause);
    EXPECT_EQ(s.ui->Texts().size(), before + 1);
}

}  // namespace

namespace {

// A carried day goes back to the lock door that the key just won opens, or else to the fail-safe,
// with the keys and persisted variables of the game state; only with no position at all does it
// start its script from the top.
TEST(StoryStart, CarriedStateReachesTheNewDayWithTheKeyJustWon) {
    // Positions as a save holds them: the script by its name, the snapshots in their text form.
    auto saved = [](std::vector<int> choices, int lines) {
        std::vector<std::shared_ptr<Story_Manager::VariableTable>> snapshots(
            choices.size(), std::make_shared<Story_Manager::VariableTable>(Story_Manager::VariableTable{
                                {"asked", ink::Value::fromBool(false)}}));
        Story_Manager::TimeStamp t(SceneName::LastDay, Fixture("Replay"), choices,
                                   std::vector<std::string>(choices.size()), snapshots, lines, 0.0f, false, nullptr);
        t.textAsset.reset();
        t.inkVariableAtEachChoice.reset();
        return t;
    };
    struct Case {
        const char* what;
        bool door, met, failSafe;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"the door of the key won", true, true, true, {"Door "}},
        {"no door for the keys held: the fail-safe", false, true, true, {"Before "}},
        {"nothing to go back to", false, false, false, {"Start "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoryScene s("Replay", {}, [&](StoryScene& sc) {
            sc.hub->allInkLoad.push_back(Fixture("Replay"));
            auto* data = engine::Entity::Create("GameData")->AddComponent<GameData>();
            data->empty = false;
            data->keyMemories = KeyThough::TRUST_ME;
            data->lastUnlockedMemories = c.door ? KeyThough::CARE : KeyThough::UNFAIR;
            data->currentVariable->push_back({"took", true});
            if (c.met) data->listDoorMet->push_back(std::make_shared<FlagKeyTimeInfo>(KeyThough::CARE, saved({0}, 4)));
            if (c.failSafe) data->failSafe = std::make_shared<FlagKeyTimeInfo>(KeyThough::None, saved({}, 2));
        });
        s.StartStory();
        EXPECT_EQ(s.ui->Texts(), c.texts);
        EXPECT_EQ(s.story->keyMemories, KeyThough::TRUST_ME | (c.door ? KeyThough::CARE : KeyThough::UNFAIR));
        EXPECT_EQ(s.story->currentVariable, GameData::instance->currentVariable);
        EXPECT_EQ(s.story->currentStory->variablesState().get("trust_me"), ink::Value::fromBool(true));
        EXPECT_EQ(s.story->currentStory->variablesState().get("took"), ink::Value::fromBool(true));
        if (c.met) {
            EXPECT_EQ(s.story->listDoorMet->front()->visited, c.door);
        }
        if (c.failSafe) {
            EXPECT_TRUE(s.log.Contains("Tp to that time stamp"));
            EXPECT_TRUE(s.ui->PanelWhiteEmpty());  // hidden from white
        }
    }
}

}  // namespace
