// The last-day demo scene from the shipped content, played headless with scripted taps.

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/control_management.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game_fixture.hpp"
#include "game/narrative/segment.hpp"

namespace {

struct DemoRun {
    std::vector<std::string> shown;  // dialogue texts and temporary thoughts, in order
    std::vector<float> shownAt;      // the timeline's time when each appeared
    std::vector<float> pauses;       // the timeline's time at each of its pauses
    std::vector<std::string> info;
    std::vector<std::string> errors;
};

DemoRun PlayDemo(int language, int taps, int framesAfter = 200) {
    DemoRun run;
    engine::Engine eng;
    engine::LogCapture log;
    TranslationManager::ForgetTables();
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    GameManager::SharedOptions().currentLanguage = language;
    engine::InputTestDriver in;
    auto& kb = in.AddKeyboard();
    in.AddMouse();
    RegisterLastDayScene();
    EXPECT_TRUE(eng.Boot("Tusquel-redoProto"));
    auto* ui = engine::Object::FindFirst<UI_Manager>();
    EXPECT_NE(ui, nullptr);
    if (!ui) return run;
    auto* timeline = engine::Object::FindFirst<Timeline_Manager>();
    EXPECT_NE(timeline, nullptr);
    ui->onDialogChanged.Add([&](const std::string& text, const std::string&) {
        if (text.empty()) return;
        run.shown.push_back(text);
        run.shownAt.push_back(timeline ? timeline->GetTime() : -1.0f);
    });
    if (timeline) timeline->OnTimelinePause.Add([&] { run.pauses.push_back(timeline->GetTime()); });
    ui->onTempThoughChanged.Add([&](const std::string& text, const std::string&) {
        if (!text.empty()) run.shown.push_back("~ " + text);
    });
    in.Frames(70);
    for (int i = 0; i < taps; ++i) {
        in.Press(kb.spaceKey());
        in.Frame();
        in.Release(kb.spaceKey());
        in.Frames(40);
    }
    in.Frames(framesAfter);
    run.info = log.texts(engine::LogLevel::Info);
    run.errors = log.texts(engine::LogLevel::Error);
    GameManager::SharedOptions().currentLanguage = 0;
    TranslationManager::ForgetTables();
    return run;
}

TEST(LastDayDemo, PlaysTheScriptWithTaps) {
    DemoRun run = PlayDemo(0, 30);
    const std::vector<std::string> expected = {
        "Doctor : Good morning, Junon.",
        "Junon : Is it morning already?",
        "Doctor : Listen to me, just this once.",
        "Junon : That door again.",
        "Junon : The diner smells of coffee.",
        "~ I should call her.",
        "Doctor : We will talk again tomorrow.",
        "Junon : I remember now.",
        "Junon : Tomorrow, then.",
    };
    EXPECT_EQ(run.shown, expected);
    EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors.front());
    const std::vector<std::string> wanted = {
        "traductionPerLangage.count 5 and 18",
        "Reach checkpoint named : Checkpoint_Intro_001, congrats.",
        "Increm param Rain by 2 by ink",
        "Unlock images/rain.png (Rain : icons/rain.png)",
        "Tp to that value : Diner",
        "Load new ink : LastDay_Demo_End",
    };
    // In this order among the information lines.
    auto it = run.info.begin();
    for (const auto& line : wanted) {
        it = std::find(it, run.info.end(), line);
        EXPECT_NE(it, run.info.end()) << line;
        if (it == run.info.end()) break;
    }
}

// The day waits for its timeline: the line after each ⏸️ comes on a pause marker's time, and ↪️
// jumps to the diner's flag behind the white panel.
TEST(LastDayDemo, TheStoryWaitsForTheTimelineAndJumpsToTheDiner) {
    DemoRun run = PlayDemo(0, 30);
    ASSERT_GE(run.shown.size(), 5u);
    EXPECT_EQ(run.shownAt[0], 0.0f);
    EXPECT_EQ(run.shown[1], "Junon : Is it morning already?");
    EXPECT_EQ(run.shownAt[1], 3.0f);  // released by the pause at 3 s
    EXPECT_GE(run.shownAt[2], 3.0f);  // ▶ resumes the timeline as the line comes
    EXPECT_EQ(run.shown[4], "Junon : The diner smells of coffee.");
    EXPECT_GE(run.shownAt[4], 20.0f);  // after the jump, once the panel has emptied
    EXPECT_LT(run.shownAt[4], 21.5f);
    EXPECT_EQ(run.pauses, (std::vector<float>{3.0f, 9.0f, 26.0f}));
    const std::vector<std::string> wanted = {"Tp to that value : Diner", "Simple tp", "Tp became effective : 20",
                                             "Load new ink : LastDay_Demo_End"};
    auto it = run.info.begin();
    for (const auto& line : wanted) {
        it = std::find(it, run.info.end(), line);
        EXPECT_NE(it, run.info.end()) << line;
        if (it == run.info.end()) break;
    }
    EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors.front());
}

TEST(LastDayDemo, ShowsTheLanguageOfTheOptions) {
    const std::pair<int, const char*> cases[] = {{1, "Docteure : Bonjour, Junon."}, {4, "医生：早上好，朱农。"}};
    for (const auto& [language, first] : cases) {
        DemoRun run = PlayDemo(language, 0);
        ASSERT_FALSE(run.shown.empty());
        EXPECT_EQ(run.shown.front(), first);
    }
}

TEST(LastDayDemo, WithoutTapsTheDayWaitsOnItsFirstLine) {
    DemoRun run = PlayDemo(0, 0);
    EXPECT_EQ(run.shown, std::vector<std::string>{"Doctor : Good morning, Junon."});
}

}  // namespace

// The shipped scene file wires the hub to the objects it talks to and sets the scene's fields.
TEST(LastDayDemo, SceneFileSetsTheDeclaredFields) {
    engine::Engine eng;
    engine::LogCapture log;
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    RegisterLastDayScene();
    ASSERT_TRUE(eng.Boot("Tusquel-redoProto"));
    auto* hub = engine::Object::FindFirst<GameManager>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currentType, GameManager::sceneType::LastDay);
    EXPECT_EQ(hub->path, "Dialog/Encounters");
    ASSERT_TRUE(hub->story_manager && hub->ui_manager && hub->timeline_manager && hub->segment_manager);
    EXPECT_EQ(hub->story_manager->entity()->name(), "Story_Manager");
    EXPECT_EQ(hub->timeline_manager->entity(), hub->camera_manager->entity());
    ASSERT_TRUE(hub->story_manager->startText);
    EXPECT_EQ(hub->story_manager->startText->name, "LastDay_Demo");
    ASSERT_EQ(hub->story_manager->currentVariable->size(), 1u);
    EXPECT_EQ((*hub->story_manager->currentVariable)[0].id, "metDoctor");
    EXPECT_EQ(engine::Object::FindFirst<Audio_Manager>()->voiceLineLengths.at("LastDay_Demo_03"), 2.0f);
    auto* cursor = engine::Entity::Find("Cursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor->GetComponent<ControlManagement>(), nullptr);
    EXPECT_NE(cursor->GetComponent<engine::PlayerInput>(), nullptr);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

// In the demo the lock door CARE is met and opened with its key, the day reaches the diner's
// checkpoint, and the rewind to the door brings the story back where it stood at the door: the
// same line, the same variables, the timeline at the door's time; from there it goes on as before.
TEST(LastDayDemo, RewindingToTheLockDoorFindsTheStoryWhereItWas) {
    engine::Engine eng;
    engine::LogCapture log;
    TranslationManager::ForgetTables();
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    engine::InputTestDriver in;
    auto& kb = in.AddKeyboard();
    in.AddMouse();
    RegisterLastDayScene();
    ASSERT_TRUE(eng.Boot("Tusquel-redoProto"));
    auto* hub = engine::Object::FindFirst<GameManager>();
    ASSERT_TRUE(hub && hub->story_manager && hub->ui_manager && hub->timeline_manager);
    Story_Manager& story = *hub->story_manager;
    UI_Manager& ui = *hub->ui_manager;
    std::vector<std::string> shown;
    std::vector<float> shownAt;
    ui.onDialogChanged.Add([&](const std::string& text, const std::string&) {
        if (text.empty()) return;
        shown.push_back(text);
        shownAt.push_back(hub->timeline_manager->GetTime());
    });
    auto tapUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 40 && !done(); ++i) {
            in.Press(kb.spaceKey());
            in.Frame();
            in.Release(kb.spaceKey());
            in.Frames(40);
        }
        return done();
    };
    const std::string doorLine = "Junon : That door again.";
    in.Frames(70);
    ASSERT_TRUE(tapUntil([&] { return !shown.empty() && shown.back() == doorLine; }));
    const auto atTheDoor = Story_Manager::FlagValueFromVariableState(story.currentStory->variablesState());
    const float doorTime = shownAt.back();

    // The door is in play; once the timeline lets it in fully, a tap opens it: the key is held.
    auto* door = engine::Entity::Find("Segments/Segment_Hospital/Care")->GetComponent<ThoughDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(story.currentSegment);
    EXPECT_EQ(story.currentSegment->id, "Hospital");
    EXPECT_FALSE(door->inactive);
    EXPECT_TRUE(story.CurrentlyHaveKey(door->correspondingFlag));
    door->activenessByTimeline = 1.0f;
    story.FocusOnTD(0, true);
    EXPECT_FALSE(door->inactive);  // a door whose key is held takes the focus, it does not scatter
    door->TestClickOnTD_OnClick();
    EXPECT_TRUE(door->inactive);
    ASSERT_EQ(story.listDoorMet->size(), 1u);
    EXPECT_EQ(story.listDoorMet->front()->id, KeyThough::CARE);

    const std::string diner = "Junon : The diner smells of coffee.";
    ASSERT_TRUE(tapUntil([&] { return shown.back() == diner; }));
    EXPECT_TRUE(log.Contains("Reach checkpoint named : Checkpoint_Doctor_001, congrats."));
    EXPECT_EQ(story.currentSegment->id, "Diner");
    const std::size_t before = shown.size();

    story.RewindAutomaticlyToTheRightFlag(false);
    in.Frames(60 * 12);
    EXPECT_TRUE(log.Contains("We found res ! "));
    EXPECT_TRUE(story.listDoorMet->front()->visited);
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back(), doorLine);
    EXPECT_NEAR(shownAt.back(), doorTime, 0.1f);
    // The variables as they were at the door, but for the key flag: the key 🗝️ gave in this script
    // is now held, and held keys are written into the story the day goes back to.
    const auto& vars = story.currentStory->variablesState();
    EXPECT_EQ(gametest::VariableIn(*atTheDoor, "CARE"), ink::Value::fromBool(false));
    EXPECT_EQ(vars.get("CARE"), ink::Value::fromBool(true));
    EXPECT_EQ(vars.get("metDoctor"), gametest::VariableIn(*atTheDoor, "metDoctor"));
    EXPECT_EQ(vars.globalNames().size(), atTheDoor->size());
    EXPECT_EQ(story.currentSegment->id, "Hospital");
    EXPECT_TRUE(ui.PanelWhiteEmpty());
    // From the door the day goes on as it did.
    ASSERT_TRUE(tapUntil([&] { return shown.back() == diner; }));
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty()) << log.texts(engine::LogLevel::Error).front();
}
