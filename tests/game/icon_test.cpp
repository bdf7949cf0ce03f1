/*
 * Tests how lines of a story script are recognised as emoji commands and what each command does
 * when run. The pattern tests trim a line, search a command list with FindIcon and compare the
 * class found and its captured groups. The dispatch tests then run the found command against one
 * of three receivers: the main story, a door's thought, or the director of a scene. Recording
 * components write their calls to a shared list, which together with the log and the story's
 * fields shows the effect. A further test covers the rule that splits a spoken line at its note
 * sign.
 */
#include "game/narrative/icon.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/strings.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

// A null icon becomes "-", the mark the tables use for a line without a match. Otherwise the text
// before "Icon_" is cut off: "8Icon_cam" gives "Icon_cam". A command class whose name lacks that
// prefix comes back as the raw type name.
std::string IconName(const Icon* icon) {
    if (!icon) return "-";
    std::string n = typeid(*icon).name();
    // Mangled names end with the class name.
    auto pos = n.find("Icon_");
    return pos == std::string::npos ? n : n.substr(pos);
}

// Trims before searching, so blanks around a line play no part in the match. The match is filled
// for the caller, who passes it on to the command.
Icon* Classify(const IconList& list, std::string_view line, Match& m) {
    return FindIcon(list, engine::text::Trim(line), m);
}

struct PatternCase {
    const char* line;
    const char* icon;  // "-" when no command of the main story matches
    std::vector<std::string> groups;  // groups 1..n expected, when given
};

TEST(IconPatterns, MainStoryClassifiesEachLine) {
    IconList list;
    IconLists::BuildMainStory(list);
    // Several rows turn on the invisible variation selector after an emoji: 🗝 without it is no
    // command, whereas ⌚ matches either way and then captures the selector in its group. Other
    // rows fix how much is captured: "0.5" yields only "0", "12" after 🤸 splits into "1" and "2",
    // and of two numbers after the music name the last is kept. The rows for ☀️, 🔑 and 🔽 find
    // nothing because the main story's list lacks those commands.
    const PatternCase cases[] = {
        {"🎥 3", "Icon_cam", {"3", ""}},
        {"  🎥 3 1  ", "Icon_cam", {"3", " 1"}},
        {"🎥", "Icon_cam", {"", ""}},
        {"\u00A0🎥\u00A02", "Icon_cam", {"2", ""}},
        {"▶", "Icon_continueTimeline", {""}},
        {"🕶️", "Icon_hide", {""}},
        {"🕶 no selector", "-", {}},
        {"🗝️ CARE", "Icon_key", {" CARE"}},
        {"🗝 CARE", "-", {}},
        {"🚪FROM_THE_GROUND_UP -2", "Icon_lockDoor", {"FROM_THE_GROUND_UP", " -2"}},
        {"🚪 care", "Icon_lockDoor", {"care", ""}},
        {"🚪 care x", "-", {}},
        {"🏃 0.5", "Icon_shoulder", {"0"}},
        {"🏃 *", "Icon_shoulder", {"*"}},
        {"👇 true", "Icon_skipability", {"true"}},
        {"👇 True", "-", {}},
        {"⛅ Hi ♪_05", "Icon_tempThough", {" Hi ♪_05"}},
        {"☁️ Window", "Icon_thoughDoor", {" Window"}},
        {"☁️", "-", {}},
        {"☁ Window", "-", {}},
        {"⌚ 500", "Icon_waitDelay", {" 500"}},
        {"⌚️500", "Icon_waitDelay", {"\uFE0F500"}},
        {"⌛", "Icon_waitThough", {""}},
        {"⏸️", "Icon_waitTimeline", {""}},
        {"⏸ bare", "-", {}},
        {"🏴", "Icon_failSafe", {""}},
        {"🤸 12", "Icon_animation", {"1", "2"}},
        {"🤸 1 -2", "Icon_animation", {"1", "-2"}},
        {"🎵 Music 3 4", "Icon_memoriesMusic", {"Music", " 4"}},
        {"🎵 Music", "Icon_memoriesMusic", {"Music", ""}},
        {"🗻 3", "Icon_TMfx", {" 3"}},
        {"↪️ Diner", "Icon_tpTimeline", {" Diner"}},
        {"💾 Next", "Icon_nextInk", {" Next"}},
        {"⛐", "Icon_crash", {""}},
        {"➕ CARE", "Icon_newMemory", {" CARE"}},
        {"⛺Check", "Icon_checkpoint", {"Check"}},
        {"🌲Text", "Icon_screenplayText", {"Text"}},
        {"🍉 1", "Icon_dynamicItem", {" 1"}},
        {"🗑️ a b c", "Icon_binUnlock", {"a", "b", "c"}},
        {"🗑️ a b", "-", {}},
        {"☀️ Hi ♪_1", "-", {}},
        {"🔑 2", "-", {}},
        {"🔽 knot", "-", {}},
        {"Hello ♪_01", "-", {}},
    };
    for (const auto& c : cases) {
        // A new match for each line, so that groups of an earlier line cannot show through.
        Match m;
        Icon* icon = Classify(list, c.line, m);
        EXPECT_EQ(IconName(icon), c.icon) << c.line;
        // Group 0 is the whole match, so the expected entry g is compared with group g + 1.
        // Without an icon there are no groups to read and the loop is skipped.
        for (std::size_t g = 0; icon && g < c.groups.size(); ++g)
            EXPECT_EQ(m.Group(static_cast<int>(g + 1)), c.groups[g]) << c.line << " group " << g + 1;
    }
}

TEST(IconPatterns, ListsHoldTheirCommandsInOrder) {
    // The names are compared in sequence, so moving a command within a list fails the test just as
    // adding or dropping one does.
    const std::pair<void (*)(IconList&), std::vector<std::string>> lists[] = {
        {IconLists::BuildThought,
         {"Icon_cam", "Icon_shoulder", "Icon_key", "Icon_skipability", "Icon_continueTimeline", "Icon_waitTimeline",
          "Icon_waitDelay", "Icon_jumpOnMainStory", "Icon_newMemory", "Icon_animation", "Icon_unlockChoice",
          "Icon_checkpoint", "Icon_binUnlock", "Icon_screenplayText"}},
        {IconLists::BuildBedroom,
         {"Icon_thoughDoor", "Icon_nextInk", "Icon_newMemory", "Icon_waitDelay", "Icon_waitThough", "Icon_waitTimeline",
          "Icon_crash", "Icon_tempThough", "Icon_continueTimeline", "Icon_dialog", "Icon_tpTimeline",
          "Icon_memoriesMusic", "Icon_checkpoint", "Icon_screenplayText", "Icon_dynamicItem", "Icon_TMfx",
          "Icon_binUnlock", "Icon_cam", "Icon_unlockChoice"}},
        {IconLists::BuildMemory,
         {"Icon_thoughDoor", "Icon_nextInk", "Icon_newMemory", "Icon_tempThough", "Icon_waitDelay", "Icon_crash",
          "Icon_TMfx", "Icon_dialog", "Icon_memoriesMusic", "Icon_checkpoint", "Icon_screenplayText",
          "Icon_dynamicItem", "Icon_binUnlock"}},
    };
    for (const auto& [build, names] : lists) {
        IconList list;
        build(list);
        build(list);  // building again starts from an empty list
        std::vector<std::string> got;
        for (const auto& i : list) got.push_back(IconName(i.get()));
        EXPECT_EQ(got, names);
    }
    // For these two lists only the number of commands is fixed, not their order.
    IconList main, crash;
    IconLists::BuildMainStory(main);
    IconLists::BuildCrashHub(crash);
    EXPECT_EQ(main.size(), 24u);
    EXPECT_EQ(crash.size(), 17u);
}

struct SpokenCase {
    const char* line;
    bool hasNote;
    const char* text;
    const char* suffix;
    const char* delay;
};

TEST(SpokenLineRule, TextSuffixAndDelay) {
    Regex rule(kSpokenLinePattern);
    // The last note sign splits the line, so "A ♪ B ♪_05 12" keeps "A ♪ B " as text. No-break and
    // em spaces separate the delay as a plain blank does. The delay stays raw text: "1,500" is
    // handed on unparsed, while a word such as "soon" is left out. Without a note all parts are
    // empty, the text included, so a caller has to fall back on the line itself.
    const SpokenCase cases[] = {
        {"Hello ♪_04 -300", true, "Hello ", "_04", "-300"},
        {"Hello ♪", true, "Hello ", "", ""},
        {"A ♪ B ♪_05 12", true, "A ♪ B ", "_05", "12"},
        {"Hello ♪_04\u00A0300", true, "Hello ", "_04", "300"},
        {"Hello ♪_04\u2003300", true, "Hello ", "_04", "300"},
        {"Hello ♪_04 1,500", true, "Hello ", "_04", "1,500"},
        {"Hello ♪  _04", true, "Hello ", "_04", ""},
        {"Hello ♪_04 soon", true, "Hello ", "_04", ""},
        {"Hi there", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SpokenLine s = ReadSpokenLine(rule, c.line);
        EXPECT_EQ(s.hasNote, c.hasNote) << c.line;
        EXPECT_EQ(s.text, c.text) << c.line;
        EXPECT_EQ(s.suffix, c.suffix) << c.line;
        EXPECT_EQ(s.delayText, c.delay) << c.line;
    }
}

// Dispatch -----------------------------------------------------------------------------------
struct DispatchCase {
    const char* line;
    // The calls expected on the recording components, in order. An empty list means that none may
    // be made.
    std::vector<std::string> calls;
    bool continues;
    const char* log;  // a line the command logs, "" for none
};

// Starts a main story on filler lines and gives its segment two doors and three items for the
// commands to act on. Run and TargetCalls then let a test issue one command line and look at its
// effect alone.
struct MainStoryDispatch : ::testing::Test {
    std::unique_ptr<StoryScene> scene;
    void SetUp() override {
        scene = std::make_unique<StoryScene>("Filler");
        // A door, a lock door and three items of which one is shown.
        for (auto [name, key] : {std::pair{"Window", false}, std::pair{"Care", true}}) {
            auto* door = engine::Entity::Create(name)->AddComponent<RecordingDoor>();
            door->corresponding_ID = name;
            // Both doors carry the CARE flag, but needKey is set on just one. This lets a 🚪 row
            // show that the door with the lock is chosen, and a ☁️ row that the other is found by
            // its id.
            door->needKey = key;
            door->correspondingFlag = KeyThough::CARE;
            scene->segment->allThoughDoor.emplace_back(door);
        }
        for (int i = 0; i < 3; ++i)
            scene->segment->dynamicItem.emplace_back(engine::Entity::Create("Item" + std::to_string(i)));
        // The segment is filled and made current before the story starts, so the commands find its
        // doors and items from the first line on.
        scene->story->currentSegment = scene->segment;
        scene->StartStory();
    }
    // Runs one command line in the main story; true when the story moved on to its next line.
    bool Run(const char* line) {
        // Calls and log are emptied first, so what a test reads after Run stems from this one
        // command.
        Calls().clear();
        scene->log.Clear();
        // Remembers how many texts had been shown, so that the search below looks only at those
        // the command brought up.
        const std::size_t before = scene->ui->shown.size();
        Match m;
        Icon* icon = Classify(scene->story->iconList, line, m);
        EXPECT_NE(icon, nullptr) << line;
        // EXPECT_NE reports a null icon but does not stop the function, so the pointer needs its
        // own guard before it is used.
        if (!icon) return false;
        icon->IconActionDialog(*scene->story, m);
        for (std::size_t i = before; i < scene->ui->shown.size(); ++i)
            if (engine::text::StartsWith(scene->ui->shown[i].text, "Next")) return true;
        return false;
    }
    // Leaves out the PlayDialog and Cut entries, which would otherwise mix with the calls that the
    // tables list as the command's own targets.
    std::vector<std::string> TargetCalls() const {
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (!engine::text::StartsWith(c, "PlayDialog") && c != "Cut") out.push_back(c);
        return out;
    }
};

TEST_F(MainStoryDispatch, EachCommandCallsItsTargetAndContinuesAsSpecified) {
    // Most commands that cannot read their argument log it and let the story go on, so a typing
    // error does not stop play: an overlong second camera number falls back to 0. "3+" after the
    // music name and an unknown ink are the exceptions and hold the story. A sign decides between
    // the music calls: "+2" increments, "3" sets. Delays are written in milliseconds and passed on
    // in seconds, so -200 becomes -0.2.
    const DispatchCase cases[] = {
        {"🎥 3 1", {"ChangeCameraTo 3 1"}, true, ""},
        {"🎥 3", {"ChangeCameraTo 3 0"}, true, ""},
        {"🎥 3 99999999999", {"ChangeCameraTo 3 0"}, true, "Cannot parse second part =99999999999."},
        {"🎥", {}, true, "Cannot parse shot index =."},
        {"▶", {"ContinueTimeline"}, true, ""},
        {"🕶️", {}, true, ""},
        {"🗝️ nothing", {}, true, "Flag name = nothing)"},
        {"🚪 care", {"Door.ActivateDoor Care"}, true, ""},
        {"🏃 0.5", {"ChangeShoulderShakeValue 0"}, true, ""},
        {"🏃 7", {"ChangeShoulderShakeValue 1"}, true, ""},
        {"🏃 *", {}, true, "Cannot parse * into a shoulder shake value"},
        {"⛅ Hi ♪_05 -200", {"TempThough Hi |_05|-0.2"}, false, "⛅ Hi ♪_05 -200"},
        {"☁️ Window", {"Door.ActivateDoor Window"}, true, ""},
        {"☁️ Nowhere", {}, true, "No door with flag .Nowhere."},
        {"⌚ soon", {}, true, "Failed to parse"},
        {"⌛", {}, true, ""},
        {"⏸️", {}, true, ""},
        {"🏴", {}, true, ""},
        {"🤸 1 -2", {"LaunchAnim 1 -2"}, true, ""},
        {"🤸 99999999999 1", {}, true, "couldn't parse 99999999999 into an animation number"},
        {"🎵 Music", {"InstanceTryStart Music True"}, true, ""},
        {"🎵 Music +2", {"TryIncremParam Music 2"}, true, "Increm param Music by 2 by ink"},
        {"🎵 Music 3", {"TryChangeParam Music 3 True"}, true, "Change param Music to 3 by ink"},
        {"🎵 Music 3+", {}, false, "3+ is not a integer (0 to 9)"},
        {"🗻 3", {"TM_Value_OnChange 3"}, true, ""},
        {"🗻 x", {}, true, "Error on TM Fx call, on ink : parsing failed. x is not a int."},
        {"↪️ Diner", {"TPtoThatFlagFromInk Diner"}, true, "Tp to that value : Diner"},
        {"💾 Missing", {}, false, "Didn't find .Missing. in the inkList"},
        {"⛐", {}, true, ""},
        {"➕ CARE", {}, true, ""},
        {"⛺Check_01", {}, true, "Reach checkpoint named : Check_01, congrats."},
        // The name is taken as written: the blank after the emoji stays (lookups trim it later).
        {"⛺ Check_02", {}, true, "Reach checkpoint named :  Check_02, congrats."},
        {"🌲Screen_01", {}, true, ""},
        {"🍉 2", {}, true, ""},
        {"🍉 x", {}, true, "Try to advance tep with  |x| but failed."},
        {"🗑️ desc icon.png image.png", {}, true, "Unlock image.png (desc : icon.png)"},
    };
    for (const auto& c : cases) {
        // The ⛅ row opens a temporary thought; it is dropped here so that it cannot influence the
        // rows after it.
        scene->ui->ForgetTempThough();
        scene->story->thoughRunning = 0;  // each case starts with no door's thought open
        const bool continued = Run(c.line);
        EXPECT_EQ(continued, c.continues) << c.line;
        EXPECT_EQ(TargetCalls(), c.calls) << c.line;
        // An empty string means the log is not checked, not that the command must log nothing.
        if (*c.log) {
            EXPECT_TRUE(scene->log.Contains(c.log)) << c.line << " should log " << c.log;
        }
    }
}

// 🍉 shows the segment's item of that index and hides the others; an index it does not have hides
// them all.
TEST_F(MainStoryDispatch, DynamicItemShowsOneItemOfTheSegment) {
    const auto& items = scene->segment->dynamicItem;
    Run("🍉 2");
    EXPECT_EQ(scene->segment->currentItemIndex, 2);
    EXPECT_FALSE(items[0]->activeSelf());
    EXPECT_FALSE(items[1]->activeSelf());
    EXPECT_TRUE(items[2]->activeSelf());
    // With three items the valid indices are 0 to 2, so 3 is just past the end. The letter cannot
    // be parsed and is treated as index -1. Both must hide the item shown before.
    for (const char* line : {"🍉 3", "🍉 x"}) {
        Run(line);
        for (const auto& item : items) EXPECT_FALSE(item->activeSelf()) << line;
    }
    // Run empties the log each time, so this message comes from the last line of the loop, the one
    // with "x".
    EXPECT_TRUE(scene->log.Contains(engine::LogLevel::Error,
                                    "Dynamic item for  have only 3 item, and you ask for item -1"));
}

TEST_F(MainStoryDispatch, CommandsChangeTheStoryState) {
    Run("🗝️ CARE");
    // The name is accepted in lower case. ➕ fills reachableMemories, whereas 🗝️ above it fills
    // keyMemories; the two sets must not mix.
    Run("➕ all_or_nothing");
    EXPECT_EQ(scene->story->keyMemories, KeyThough::CARE);
    EXPECT_EQ(scene->story->reachableMemories, KeyThough::ALL_OR_NOTHING);
    const int lineOfTheDoor = scene->story->numberOfDialogIncrement;
    Run("🚪FROM_THE_GROUND_UP -2");
    ASSERT_EQ(scene->story->listDoorMet->size(), 1u);
    EXPECT_EQ(scene->story->listDoorMet->front()->id, KeyThough::FROM_THE_GROUND_UP);
    // Resumes offset + 1 lines after the 🚪 line.
    EXPECT_EQ(scene->story->listDoorMet->front()->timeStamp.numberStepOnDialog,
              lineOfTheDoor - 2 + 1);
    Run("👇 false");
    EXPECT_FALSE(scene->story->canSkipDialogByClicking);
    Run("👇 true");
    EXPECT_TRUE(scene->story->canSkipDialogByClicking);
    Run("🏴");
    EXPECT_NE(scene->story->failSafe, nullptr);
    Run("⛺Check_01");
    Run("🌲Screen_01");
    // Spoken lines join the record too (the audio service adds every story line it plays).
    std::vector<GameData::lineInfo> record;
    for (const auto& line : *GameData::instance->screenplayText)
        if (line.type == GameData::lineInfo::lineType::exposition) record.push_back(line);
    // Guards the index below: with fewer than two entries, size() - 2 would wrap around to a huge
    // unsigned number.
    ASSERT_GE(record.size(), 2u);
    EXPECT_EQ(record[record.size() - 2].textID, "Check_01");
    EXPECT_EQ(record.back().textID, "Screen_01");
    // The list of unlocked images is reset before and after the check, so entries neither arrive
    // from another test nor stay behind for one. The same command runs twice and must store its
    // entry once.
    GameManager::instance->ResetImageForBin();
    Run("🗑️ d i p");
    Run("🗑️ d i p");
    EXPECT_EQ(GameManager::instance->optionData->binUnlock, std::vector<std::string>{"d|i|p"});
    GameManager::instance->ResetImageForBin();
}

TEST_F(MainStoryDispatch, WaitDelayEmptiesTheBoxUnlessAskedToKeepIt) {
    Run("⌚ 300");
    EXPECT_EQ(scene->ui->dialogText, "");
    scene->story->UpdateText("kept", "id");
    // The request holds for one delay: the command that honours it also clears it, so a later ⌚
    // empties the box again.
    scene->story->keepDialogWhenDelay = true;
    Run("⌚ 300");
    EXPECT_EQ(scene->ui->dialogText, "kept");
    EXPECT_FALSE(scene->story->keepDialogWhenDelay);
    // 0.4 seconds is longer than the 300 milliseconds asked for, so the story must have reached a
    // filler line by now.
    scene->Step(0.4f);
    EXPECT_TRUE(engine::text::StartsWith(scene->ui->dialogText, "Next"));
}

TEST_F(MainStoryDispatch, TempThoughtWithoutNoteShowsTheRestAndEmptiesTheBox) {
    scene->story->UpdateText("before", "id");
    Run("⛅ plain words");
    // With no note sign the whole rest of the line becomes the thought, its leading blank
    // included, with an empty voice suffix and a delay of 0.
    EXPECT_EQ(TargetCalls(), std::vector<std::string>{"TempThough  plain words||0"});
    EXPECT_EQ(scene->ui->dialogText, "");
    scene->ui->ForgetTempThough();
    // A lone minus is captured as a delay but is not a number. The error is logged, and the
    // thought still appears with its suffix and a delay of 0.
    Run("⛅ Bad ♪_05 -");
    EXPECT_TRUE(scene->log.Contains(engine::LogLevel::Error, "Try to parse - at _05"));
    EXPECT_EQ(TargetCalls(), std::vector<std::string>{"TempThough Bad |_05|0"});
}

// Adds a door's thought to the story scene. Thought and door sit on one entity, and the commands
// come from the thought list instead of the story's own.
struct ThoughtDispatch : MainStoryDispatch {
    RecordingThought* thought = nullptr;
    RecordingDoor* door = nullptr;
    IconList list;
    void SetUp() override {
        // The base set-up runs first, because the entity created below needs the engine that the
        // story scene brings.
        MainStoryDispatch::SetUp();
        auto* go = engine::Entity::Create("Thought");
        thought = go->AddComponent<RecordingThought>();
        door = go->AddComponent<RecordingDoor>();
        door->corresponding_ID = "Door1";
        IconLists::BuildThought(list);
    }
};

TEST_F(ThoughtDispatch, EachCommandCallsItsTargetAndAdvancesTheThought) {
    // The call by which a thought moves on to its next line. It closes the expected calls of every
    // command that does not wait; ⏸️ and ⌚ lack it, as they hand the thought over to a wait.
    const std::string next = "Thought.OnClick Door1 False";
    // The knot name after 🔽 is trimmed, and a bare 🔽 still jumps with an empty name. An unreadable
    // number after 🔑 is passed on as -1, and the thought advances all the same.
    const DispatchCase cases[] = {
        {"🎥 2", {"ChangeCameraTo 2 0", next}, true, ""},
        {"🏃 0", {"ChangeShoulderShakeValue 0", next}, true, ""},
        {"🗝️ TRUST_ME", {next}, true, ""},
        {"👇 false", {next}, true, ""},
        {"▶", {"ContinueTimeline", next}, true, ""},
        {"⏸️", {"Door.WaitForTimelinePause"}, false, "waitForTimeline"},
        {"⌚ 300", {"Thought.WaitForTiming Door1 300"}, false, ""},
        {"🔽 knot ", {"Thought.JumpMainStoryOn Door1 [knot]", next}, true, ""},
        {"🔽", {"Thought.JumpMainStoryOn Door1 []", next}, true, ""},
        {"➕ CARE", {next}, true, ""},
        {"🤸 1 2", {"LaunchAnim 1 2", next}, true, ""},
        {"🔑 3", {"UnlockChoice 3", next}, true, ""},
        {"🔑 x", {"UnlockChoice -1", next}, true, "Try to call choice xbut failed."},
        {"⛺X", {next}, true, "Reach checkpoint named : X, congrats."},
        {"🗑️ a b c", {next}, true, "Unlock c (a : b)"},
        {"🌲Y", {next}, true, ""},
    };
    for (const auto& c : cases) {
        Calls().clear();
        scene->log.Clear();
        Match m;
        Icon* icon = Classify(list, c.line, m);
        ASSERT_NE(icon, nullptr) << c.line;
        icon->IconActionThough(*thought, *door, m);
        // The full call list is compared here, without the TargetCalls filter, so a spoken line
        // started in the main story would show up as a failure.
        EXPECT_EQ(Calls(), c.calls) << c.line;
        if (*c.log) {
            EXPECT_TRUE(scene->log.Contains(c.log)) << c.line;
        }
    }
    // These checks gather what single rows of the table left behind. 👇 acted on the door's own
    // skip flag, while 🗝️ and ➕ changed the main story's memories.
    EXPECT_FALSE(door->canSkipDialogByClicking);
    EXPECT_EQ(scene->story->keyMemories, KeyThough::TRUST_ME);
    EXPECT_EQ(scene->story->reachableMemories, KeyThough::CARE);
    Match m;
    // The thought list has no command to hide the box, so this line, valid in the main story,
    // matches nothing.
    EXPECT_EQ(Classify(list, "🕶️", m), nullptr);
}

enum class Director { Crash, Bedroom, Memory };

// The director named here decides three things in the loop: which manager the hub holds, which
// object receives the command and which list is searched.
struct DirectorCase {
    Director where;
    const char* line;
    std::vector<std::string> calls;
    const char* log;
};

TEST_F(MainStoryDispatch, SceneDirectorsDispatchToTheirOwnTargets) {
    // How a director moves on. It is missing where the command waits, spawns a text, leaves the
    // ink or fails.
    const std::string next = "Director.NextStepOnInk";
    // The same emoji can act differently by director: ↪️ moves the timeline in the crash scene but
    // merely logs in the bedroom, and ⏸️ waits in the bedroom alone. Voice ids are built from the
    // ink name and the suffix, so "_02" in Crash_01 becomes Crash_01_02; a line without a note
    // gets no id at all. Commands with no version for directors log the default message and do not
    // advance.
    const DirectorCase cases[] = {
        {Director::Crash, "☁️ Door", {"EmptyDial", "SpawnThoughDoor Door True"}, ""},
        {Director::Crash, "💾 x", {}, "Default method. Override this method if this icon is called in Memories."},
        {Director::Memory, "➕ CARE", {}, "Default method. Override this method if this icon is called in Memories."},
        {Director::Crash, "⛅ Hi ♪_02 100", {"UpdateTextWithVoiceline Hi |Crash_01_02|0.1"}, ""},
        {Director::Crash, "⛅ words", {"UpdateTextWithVoiceline  words||0"}, ""},
        {Director::Memory, "☀️ Hey ♪_03", {"UpdateDialWithVoiceline Hey |Mem_07_03|0"}, ""},
        {Director::Crash, "☀️ plain", {"UpdateDialWithVoiceline  plain||0"}, ""},
        {Director::Crash, "☀️ Bad ♪_03 -", {"UpdateDialWithVoiceline Bad |Crash_01_03|0"}, "Try to parse - at Crash_01_03"},
        {Director::Crash, "⏸️", {}, "Icon 'wait timeline' (⏸️) is call outside of bedroom. (either crash or memories)."},
        {Director::Bedroom, "⏸️", {"Bedroom.WaitForTimelinePause"}, ""},
        {Director::Crash, "▶", {"Hub.ContinueTimeline", next}, ""},
        {Director::Crash, "↪️ ParkingOutro", {"TPTo 0 ParkingOutro", next}, ""},
        {Director::Bedroom, "↪️ X", {next}, "Try to tp in memorie : X"},
        {Director::Memory, "🍉 4", {"ChangeDynamicItem 4", next}, ""},
        {Director::Crash, "🍉 4", {next}, "Called dynamic Item via INK while not in a memories"},
        {Director::Bedroom, "🔑 2", {"Bedroom.UnlockChoice 2", next}, ""},
        {Director::Bedroom, "🎥 1 1", {"ChangeCameraTo 1 1", next}, ""},
        {Director::Memory, "⛐", {"HandleCrash"}, ""},
        {Director::Memory, "⌚ 200", {"Director.WaitForTiming 200"}, ""},
        {Director::Crash, "⌛", {"Director.WaitForThoughEnd"}, ""},
        {Director::Crash, "🎵 Music 3+", {}, "3+ is not a integer (0 to 9)"},
        {Director::Memory, "🎵 Music +1", {"TryIncremParam Music 1", next}, ""},
        {Director::Crash, "🗻 5", {"TM_Value_OnChange 5", next}, ""},
        {Director::Crash, "⛺Chk", {next}, "Reach checkpoint named : Chk, congrats."},
    };
    auto* go = engine::Entity::Create("Directors");
    auto* crash = go->AddComponent<RecordingCrash>();
    auto* bedroom = go->AddComponent<RecordingBedroom>();
    auto* memory = go->AddComponent<RecordingMemory>();
    // The names of the running inks, used as the first part of the voice ids expected in the
    // table.
    crash->currentInkName = "Crash_01";
    memory->currentInkName = "Mem_07";
    IconList crashList, bedroomList, memoryList;
    IconLists::BuildCrashHub(crashList);
    IconLists::BuildBedroom(bedroomList);
    IconLists::BuildMemory(memoryList);
    auto* hub = GameManager::instance.get();
    for (const auto& c : cases) {
        // The hub holds only the director of the scene in play.
        hub->crash_manager = c.where == Director::Crash ? crash : nullptr;
        hub->bedroom_manager = c.where == Director::Bedroom ? bedroom : nullptr;
        hub->memorie_manager = c.where == Director::Memory ? memory : nullptr;
        // Pointers to sibling classes have no common type in a conditional expression, so they are
        // cast to the base class they share.
        InkThough_Manager* caller = c.where == Director::Crash   ? static_cast<InkThough_Manager*>(crash)
                                    : c.where == Director::Bedroom ? static_cast<InkThough_Manager*>(bedroom)
                                                                   : memory;
        const IconList& list = c.where == Director::Crash ? crashList : c.where == Director::Bedroom ? bedroomList : memoryList;
        Calls().clear();
        scene->log.Clear();
        Match m;
        Icon* icon = Classify(list, c.line, m);
        // Ends the test rather than the row, because the icon is dereferenced right below.
        ASSERT_NE(icon, nullptr) << c.line;
        icon->IconActionMemories(*caller, m);
        EXPECT_EQ(Calls(), c.calls) << c.line;
        if (*c.log) {
            EXPECT_TRUE(scene->log.Contains(c.log)) << c.line << " should log " << c.log;
        }
    }
    Match m;
    // The bedroom list contains both commands; the crash list has no camera command and the memory
    // list no wait for the timeline, so there the lines go unmatched.
    EXPECT_EQ(Classify(crashList, "🎥 1", m), nullptr);
    EXPECT_EQ(Classify(memoryList, "⏸️", m), nullptr);
}

}  // namespace
