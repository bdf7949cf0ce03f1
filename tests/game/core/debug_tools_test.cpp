/*
 * Drives the developer tools the way the game does, then reads the outcome from component state,
 * the log and the disk. The story tests build a whole scene, wire the tools and a teleport panel
 * into it and step time by hand, because jumps and paired screenshots finish only in later steps.
 * Switches, toggles and rumble get by with a bare engine. The tools and the panel each work on a
 * data asset of their own, yet number their saved points in one sequence. Time factor and working
 * directory belong to the whole process, so the tests that change them put them back.
 */
#include "game/core/debug_tools.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/test_driver.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/option_data.hpp"
#include "game/platform/rumble.hpp"
#include "game/platform/timescale_manager.hpp"
#include "../game_fixture.hpp"

namespace {

using gametest::StoryScene;

// A last-day story with the developer tools and a teleport panel on its own data asset.
struct ToolsScene : StoryScene {
    // Set by the scene's configuration, which runs inside the base's constructor: an initialiser
    // here would overwrite them.
    DebugAndToolsManager* tools;
    // Holds its own asset, separate from the tools' debugSave, so a point saved through the panel
    // lands in another list.
    Debug_TPSegment* panel;
    explicit ToolsScene(const std::string& script = "Bar")
        : StoryScene(script, {}, [this](StoryScene& s) {
              tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
              tools->debugSave = std::make_shared<Debug_scriptable>();
              // The story reaches the tools through the hub, so this link has to exist before
              // StartStory.
              s.hub->debugAndTools_manager = tools;
              panel = engine::Entity::Create("TP")->AddComponent<Debug_TPSegment>();
              panel->tpToEverywhere = std::make_shared<Debug_scriptable>();
          }) {}
    // Time runs on both sides of the click: the current line has had 0.6 s when the click comes,
    // and the next has 0.1 s to appear.
    void Tap() {
        Step(0.6f);
        story->OnClick_FromController();
        Step(0.1f);
    }
};

TEST(DebugSwitches, DefaultsAndTheOptionsDeveloperMode) {
    engine::Engine eng;
    auto* tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
    EXPECT_TRUE(tools->debug_on);
    EXPECT_TRUE(tools->displayErrorForVoiceLine);
    EXPECT_TRUE(tools->crashInSameScene);
    EXPECT_FALSE(tools->cinematicTimelineMode);
    EXPECT_FLOAT_EQ(tools->currentSpeed, 1.0f);
    EXPECT_TRUE(tools->dialogBool && tools->thoughBool && tools->TDoor_Bool);
    EXPECT_EQ(DebugAndToolsManager::screenShotFolderName, "/Screenshots");
    Debug_scriptable asset;
    EXPECT_EQ(asset.screenshotNumber, 1);
}

// The main story copies the options' developer mode into the tools' switch, and leaves the
// missing-text reports alone.
TEST(DebugSwitches, TheStoryCopiesTheOptionsDebugOn) {
    // The switch starts out true, so only the false pass proves that a copy took place.
    for (bool on : {false, true}) {
        ToolsScene s;
        OptionData options;
        options.debug_on = on;
        // The hub stores the bare address of a local that dies at the end of this pass.
        s.hub->optionData = &options;
        s.StartStory();
        EXPECT_EQ(s.tools->debug_on, on);
        EXPECT_TRUE(s.tools->displayErrorForVoiceLine);
        // options is declared after the scene and so destroyed before it; clearing the pointer
        // keeps the scene's teardown from reaching a dead object.
        s.hub->optionData = nullptr;
    }
}

TEST(DebugTeleport, SavedPointsAreNumberedAndJumpTheDayBack) {
    ToolsScene s;
    s.StartStory();
    ASSERT_EQ(s.ui->dialogText, "Hello ");
    s.tools->SavePointHere();
    ASSERT_EQ(s.tools->teleportPoints->size(), 1u);
    EXPECT_EQ(s.tools->teleportPoints->front()->id, "Save 01 : Hello ♪_01");
    // Compares the two handles, not their contents: a point added through one is seen through the
    // other.
    EXPECT_EQ(s.tools->debugSave->tpPoint, s.tools->teleportPoints) << "the asset keeps the same list";
    // One point plus eight makes nine, the last number padded with a zero; the next save shows
    // that 10 gets no extra digit.
    for (int i = 0; i < 8; ++i) s.tools->SavePointHere();
    EXPECT_EQ(s.tools->teleportPoints->back()->id, "Save 09 : Hello ♪_01");
    s.tools->SavePointHere();
    EXPECT_EQ(s.tools->teleportPoints->back()->id, "Save 10 : Hello ♪_01");

    // The panel's list holds one point, but its number is 11: the numbering carries on from the
    // ten saved through the tools.
    s.panel->SaveHere();
    EXPECT_EQ(s.panel->size, 1);
    EXPECT_EQ(s.panel->tpToEverywhere->tpPoint->front()->id, "Save 11 : Hello ♪_01");
    // Moves the story off the saved line, so that coming back to it can be seen.
    s.Tap();
    ASSERT_EQ(s.ui->dialogText, "Second ");
    // Jumps to index 0 of the panel's list, the point saved just above. The jump is not done when
    // the call returns, hence the half second before the checks.
    s.panel->Toilet0();
    s.Step(0.5f);
    EXPECT_TRUE(s.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
    EXPECT_EQ(s.ui->dialogText, "Hello ");
}

TEST(DebugTeleport, AMissingPointOrOnePastTheTimelineIsALogLine) {
    ToolsScene s;
    s.StartStory();
    // The digits in a method's name are not its index: this one asks for 33.
    s.panel->AfterLIGHTinDARK32();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "No teleport point at index 33 (0 stored)"));
    // A panel without an asset reports 0 stored points, just like one with an empty list.
    s.panel->tpToEverywhere.reset();
    s.panel->Aquarium();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "No teleport point at index 1 (0 stored)"));

    auto* director = engine::Entity::Create("Director")->AddComponent<engine::timeline::Director>();
    auto asset = std::make_shared<engine::timeline::TimelineAsset>();
    asset->duration = 30.0;
    director->playableAsset = asset;
    s.timeline->timelineDirector = director;
    s.panel->tpToEverywhere = std::make_shared<Debug_scriptable>();
    s.panel->SaveHere();
    // A reference to the stored point itself, so the edits below change what the panel will jump
    // to.
    auto& point = *s.panel->tpToEverywhere->tpPoint->front();
    point.id = "Late";
    // 45 s against a timeline of 30 s puts the point 15 s past the end.
    point.timeStamp.timelineTiming = 45.0f;
    s.panel->Toilet0();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "Teleport point Late lies past the end of the timeline (45 > 30)"));
    // The warning does not cancel the jump: the closing log line still arrives.
    s.Step(0.5f);
    EXPECT_TRUE(s.log.Contains("GoesBackInTimeFinish : Ok, time to load "));
}

TEST(DebugTeleport, TheAssetsPointsBecomeTheToolsOwnAtStartAndTheirStampsKeepTheirScript) {
    ToolsScene s;
    auto point = std::make_shared<TPData>();
    point->timeStamp.textAsset = std::make_shared<engine::TextAsset>();
    point->timeStamp.textAsset->name = "LastDay_Demo";
    // Added before the first step, since it is at start that the tools take over the asset's list.
    s.tools->debugSave->tpPoint->push_back(point);
    s.Step(0.1f);
    EXPECT_EQ(s.tools->teleportPoints, s.tools->debugSave->tpPoint);
    // Copies the name of the script object into the stamp's own string field.
    s.tools->debugSave->SetNameForTextAsset();
    EXPECT_EQ(point->timeStamp.textAsset_name, "LastDay_Demo");
    s.tools->debugSave->AddFlagName("nokey");
    // The second add of the same key leaves the list as it is: flag names are kept once.
    s.tools->debugSave->AddFlagName("nokey");
    EXPECT_EQ(s.tools->debugSave->flagNameNeverSee, std::vector<std::string>{"nokey"});
    s.tools->debugSave->CleanFlagName();
    EXPECT_TRUE(s.tools->debugSave->flagNameNeverSee.empty());
}

TEST(DebugSpeed, TheSpeedIsTheGamesTimeFactorAndItsLabel) {
    ToolsScene s;
    auto* label = engine::Entity::Create("Debug")->AddComponent<engine::ui::Text>();
    s.ui->debug_text = label;
    // 0.5 reads "Speed = 0.5", while 3.0 reads "Speed = 3", without trailing decimals.
    for (const auto& [speed, text] : std::vector<std::pair<float, std::string>>{{0.5f, "Speed = 0.5"}, {1.0f, ""}, {3.0f, "Speed = 3"}}) {
        s.tools->currentSpeed = speed;
        s.tools->ChangeSpeed();
        EXPECT_FLOAT_EQ(Durvik::Porting::TimescaleManager::timeScale(), speed);
        EXPECT_EQ(label->text(), text);
    }
    // The time factor is static and would otherwise stay at 3 for the tests that follow.
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
}

// Screenshots in a working directory of their own.
struct Shots : ::testing::Test {
    std::filesystem::path before;
    std::filesystem::path folder;
    void SetUp() override {
        before = std::filesystem::current_path();
        // The test's name is part of the path, so two tests of one run never share a folder.
        folder = std::filesystem::temp_directory_path() / ("shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Screenshots go to a path relative to the working directory, so this decides where they
        // land.
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted.
        std::filesystem::current_path(before);
        std::filesystem::remove_all(folder);
    }
    static bool Shot(int n) { return std::filesystem::exists("Screenshots/Screenshot_" + std::to_string(n) + ".png"); }
};

TEST_F(Shots, NumbersStepPastTakenFilesAndTheCounterFollows) {
    ToolsScene s;
    std::filesystem::create_directories("Screenshots");
    // With 1 and 2 taken and the counter still at 1, the next free number is 3, and the counter
    // ends at 4.
    for (int n : {1, 2}) std::ofstream("Screenshots/Screenshot_" + std::to_string(n) + ".png") << "x";
    s.tools->Screenshot();
    EXPECT_TRUE(Shot(3));
    const std::string path = (folder / "Screenshots" / "Screenshot_3.png").string();
    EXPECT_TRUE(s.log.Contains("Screenshot done ! (" + path + ") Name = Screenshot_3.png"));
    EXPECT_EQ(s.tools->debugSave->screenshotNumber, 4);
    s.tools->OpenScreenshotFolder();
    EXPECT_TRUE(s.log.Contains("Try open : ." + (folder / "Screenshots").string() + "."));
}

TEST_F(Shots, WithTheCursorShownTwoShotsAreTakenAroundTheHiddenInterface) {
    ToolsScene s;
    auto* cursor = engine::Entity::Create("Cursor")->AddComponent<CursorEmulator>();
    auto* dialog = engine::Entity::Create("DialogGroup");
    s.tools->dialogFolder = {dialog};
    s.tools->Try_Screenshot();
    // The z value of -1 marks the cursor while the pair of shots is under way; it returns to 0
    // with the second shot.
    EXPECT_FLOAT_EQ(cursor->immobilityTiming.z, -1.0f);
    EXPECT_FALSE(Shot(1));
    // The first step writes the shot with the interface and then hides it; the second step writes
    // the one without and shows it again.
    s.Step(0.05f);
    EXPECT_TRUE(Shot(1));
    EXPECT_FALSE(dialog->activeInHierarchy()) << "the second shot is without the interface";
    s.Step(0.05f);
    EXPECT_TRUE(Shot(2));
    EXPECT_FLOAT_EQ(cursor->immobilityTiming.z, 0.0f);
    EXPECT_TRUE(dialog->activeInHierarchy());
    EXPECT_TRUE(s.tools->dialogBool && s.tools->thoughBool && s.tools->TDoor_Bool);
    // The cursor in another mode: one shot; no data asset: none.
    cursor->immobilityTiming.z = 1.0f;
    s.tools->Try_Screenshot();
    // No step lies between the call and this check: a single shot is written within the call
    // itself.
    EXPECT_TRUE(Shot(3));
    s.tools->debugSave.reset();
    s.tools->Try_Screenshot();
    EXPECT_FALSE(Shot(4));
}

TEST_F(Shots, AFolderThatCannotBeMadeIsALogLineNotACrash) {
    ToolsScene s;
    // A plain file that already has the folder's name makes creating the folder fail.
    std::ofstream("Screenshots") << "a file where the folder would go";
    s.tools->Screenshot();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Screenshot failed: cannot create " + (folder / "Screenshots").string()));
    // A failed shot uses up no number.
    EXPECT_EQ(s.tools->debugSave->screenshotNumber, 1);
}

TEST(DebugToggles, EachGroupFollowsItsFlag) {
    engine::Engine eng;
    auto* tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
    auto* a = engine::Entity::Create("A");
    auto* b = engine::Entity::Create("B");
    auto* c = engine::Entity::Create("C");
    tools->dialogFolder = {a};
    tools->thoughFolder = {b};
    tools->TDoor_Folder = {c};
    // The flags start out true, so a first toggle hides its group and leaves the other two alone.
    tools->ToggleThough();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    tools->ToggleTD();
    tools->ToggleDialog();
    EXPECT_FALSE(a->activeSelf() || c->activeSelf());
    tools->ToggleThough();
    EXPECT_TRUE(b->activeSelf());
}

TEST(DebugRumbleTest, NamesThePadAndForcesTheMotors) {
    engine::Engine eng;
    engine::InputTestDriver in;
    auto* rumble = engine::Entity::Create("Debug")->AddComponent<DebugRumble>();
    auto* label = engine::Entity::Create("Label")->AddComponent<engine::ui::Text>();
    rumble->Device = label;
    in.Frame();
    EXPECT_EQ(label->text(), "No Gamepad");
    in.AddGamepad("DualShockGamepad", "Wireless Controller");
    auto* low = engine::ui::CreateUIObject("Low")->AddComponent<engine::ui::Slider>();
    auto* high = engine::ui::CreateUIObject("High")->AddComponent<engine::ui::Slider>();
    // Two different values, so that swapped motors would be noticed.
    low->SetValue(0.25f);
    high->SetValue(0.75f);
    rumble->RumbleLow = low;
    rumble->RumbleHigh = high;
    // One frame both renames the label for the new pad and passes the sliders on to the motors.
    in.Frame();
    EXPECT_EQ(label->text(), "DualShockGamepad Wireless Controller");
    auto* motors = Durvik::Porting::GenericRumbleManager::Instance();
    ASSERT_TRUE(motors);
    EXPECT_FLOAT_EQ(motors->lowFrequency, 0.25f);
    EXPECT_FLOAT_EQ(motors->highFrequency, 0.75f);
}

}  // namespace
