/*
 * Drives the game hub through the engine and checks what it leaves behind: log lines, recorded
 * calls, and fields on the hub and on GameData. Most tests build a StoryScene, which supplies the
 * engine, the log, the hub, a story and a segment, then act on the hub and read the results. The
 * instance test builds its own engine, because it has to watch the first hub appear. Recorded
 * calls and log lines pile up as code runs, so tests that compare them whole empty them just
 * before the act.
 */
#include "game/core/game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/control_management.hpp"
#include "game/interface/menu_os.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;
using Actor = GameData::lineInfo::lineActor;
using Context = GameData::lineInfo::lineContext;

TEST(HubIds, ActorAndContextFromMarkers) {
    // The first id holds both YJz and JUz and must give Junon, so JUz outranks YJz. "juz_lower"
    // gives None because the case of a marker counts.
    const std::pair<const char*, Actor> actors[] = {
        {"Diner_YJzJUz_01", Actor::Junon}, {"x_DRz", Actor::Doctor}, {"SEz_boom", Actor::Sound_effect},
        {"YJz", Actor::YoungJunon}, {"juz_lower", Actor::None}, {"plain", Actor::None}};
    for (const auto& [id, actor] : actors) EXPECT_EQ(GameManager::GetActorFromID(id), actor) << id;
    // "a_dz_tz" holds two markers, and dz wins over tz. "a_DZ" matches neither, again because of
    // its case.
    const std::pair<const char*, Context> contexts[] = {
        {"a_dz_tz", Context::Dialogs}, {"a_tz", Context::Thoughts}, {"a_pz", Context::Phone}, {"a_DZ", Context::None}};
    for (const auto& [id, ctx] : contexts) EXPECT_EQ(GameManager::GetContextFromID(id), ctx) << id;
}

TEST(HubAchievements, CreditsUnlockTheEndingsChosen) {
    struct Case {
        int endingChoose;
        std::vector<std::string> unlocked;
    };
    // Credits and EndGame come last whatever the ending. Ending 0 adds nothing to them, while 1
    // and 3 share Adaptation and differ in the id after it.
    const Case cases[] = {
        {-2, {"Agree", "Credits", "EndGame"}},
        {0, {"Credits", "EndGame"}},
        {1, {"Adaptation", "Refuse", "Credits", "EndGame"}},
        {3, {"Adaptation", "Hope", "Credits", "EndGame"}},
    };
    for (const auto& c : cases) {
        StoryScene s("Bar");
        s.hub->endingChoose = c.endingChoose;
        // Building the scene may log too. The whole list of texts is compared below, so an extra
        // line or a changed order would fail the row.
        s.log.Clear();
        s.hub->CreditStart();
        std::vector<std::string> expected;
        for (const auto& id : c.unlocked) expected.push_back("Unlock achiev ACH_" + id);
        EXPECT_EQ(s.log.texts(), expected) << c.endingChoose;
    }
    // Achievement names are matched with their case: the lower-case spelling finds no entry and
    // yields 0.
    EXPECT_EQ(GameManager::GetAchievementIdFromName("Adaptation"), 12);
    EXPECT_EQ(GameManager::GetAchievementIdFromName("adaptation"), 0);
}

TEST(HubAchievements, EndedChapterActivityRaisesTheChapter) {
    StoryScene s("Bar");
    s.eng.Step(0.05f);
    // The blanks around the name must not prevent the match. Besides unlocking, this name moves
    // the current chapter to 3.
    s.hub->UnlockAchievement(" Alex ", false);
    EXPECT_EQ(GameData::instance->currentChapter, 3);
    s.hub->GoesOnMenuFinalChoice(1);
    s.hub->GoesOnMenuFinalChoice(2);
    EXPECT_EQ(s.hub->endingChoose, -3);
}

TEST(HubInk, SeekByTrimmedExactName) {
    StoryScene s("Bar");
    // The null entry stands first, so the search for "Bar" has to step over it before it reaches a
    // usable ink.
    s.hub->allInkLoad = {nullptr, Fixture("Bar"), Fixture("Flags")};
    // Blanks are put into the stored name here, while the first lookup has them in the name asked
    // for, so both sides of the comparison must be trimmed.
    s.hub->allInkLoad[2]->name = " Flags ";
    EXPECT_EQ(s.hub->SeekInkByName(" Bar")->name, "Bar");
    EXPECT_NE(s.hub->SeekInkByName("Flags"), nullptr);
    EXPECT_EQ(s.hub->SeekInkByName("bar"), nullptr);
}

// A language change relabels the texts of the first director present, else the last day's doors.
TEST(HubLanguage, ChangeGoesToTheFirstDirectorPresent) {
    struct Case {
        bool crash, memory, bedroom;
        const char* expected;
    };
    // Each row takes away the leading director of the row before, so the next in line has to
    // answer: crash, then memory, then bedroom, then the doors.
    const Case cases[] = {{true, true, true, "ChangeTextLanguage Crash"},
                          {false, true, true, "ChangeTextLanguage Memory"},
                          {false, false, true, "ChangeTextLanguage Bedroom"},
                          {false, false, false, "Door.EditText Window"}};
    for (const auto& c : cases) {
        StoryScene s("Bar");
        // The last day's doors are relabelled through their segments.
        auto* door = engine::Entity::Create("Window")->AddComponent<RecordingDoor>();
        door->corresponding_ID = "Window";
        s.segment->allThoughDoor.emplace_back(door);
        s.hub->segment_manager = engine::Entity::Create("Segments")->AddComponent<Segment_Manager>();
        s.hub->segment_manager->allSegment.emplace_back(s.segment);
        if (c.crash) s.hub->crash_manager = engine::Entity::Create("Crash")->AddComponent<RecordingCrash>();
        if (c.memory) s.hub->memorie_manager = engine::Entity::Create("Memory")->AddComponent<RecordingMemory>();
        if (c.bedroom) s.hub->bedroom_manager = engine::Entity::Create("Bedroom")->AddComponent<RecordingBedroom>();
        // The recording components share one call list. It is emptied after the set-up, so the
        // comparison also proves that no second target was called.
        Calls().clear();
        s.hub->ChangeTextLanguage();
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
    }
}

// The first hub becomes current and makes the game state; a second live hub does not take over;
// after a scene load the new scene's hub is current and the game state is the same object.
TEST(HubInstance, FirstInstanceRuleAcrossASceneLoad) {
    engine::Engine eng;
    engine::LogCapture log;
    TranslationManager::ForgetTables();
    // The builders stand in for scene files: loading a scene by name runs its builder, which
    // creates an entity with a hub on it.
    engine::Scenes::RegisterBuilder("HubA", [](engine::Scene) {
        engine::Entity::Create("HubA")->AddComponent<GameManager>();
    });
    engine::Scenes::RegisterBuilder("HubB", [](engine::Scene) {
        engine::Entity::Create("HubB")->AddComponent<GameManager>();
    });
    engine::Scenes::RegisterBuilder("Memory", [](engine::Scene) {
        auto* hub = engine::Entity::Create("MemoryHub")->AddComponent<GameManager>();
        hub->currentType = GameManager::sceneType::Memories;
    });
    ASSERT_TRUE(eng.Boot("HubA"));
    eng.Step(0.02f);
    GameManager* first = GameManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->main);
    // The address is kept so that the end of the test can tell the same GameData object from a new
    // one that merely looks alike.
    GameData* data = GameData::instance.get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->entity()->name(), "GameData created");
    EXPECT_EQ(engine::Object::FindAll<GameData>().size(), 1u);

    // An additive load leaves HubA alive, so two hubs exist at once. The newcomer stays without
    // the main flag and with no ink loaded until it is switched to.
    engine::Scenes::LoadScene("Memory", engine::LoadSceneMode::Additive);
    eng.Step(0.02f);
    auto* memoryHub = engine::Entity::Find("MemoryHub")->GetComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), first);
    EXPECT_FALSE(memoryHub->main);
    EXPECT_TRUE(memoryHub->allInkLoad.empty());
    // No frame runs between this call and the checks, so the switch must change the current
    // instance and clear the old hub's flag within the call itself.
    memoryHub->Switch();
    EXPECT_EQ(GameManager::instance.get(), memoryHub);
    EXPECT_FALSE(first->main);
    EXPECT_TRUE(log.Contains("Switch GameManager. MemoryHub"));

    // This load does not ask for the additive mode. The pointers to the two earlier hubs are not
    // read past this point; the current hub is fetched again through the instance.
    engine::Scenes::LoadScene("HubB");
    eng.Step(0.02f);
    eng.Step(0.02f);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->entity()->name(), "HubB");
    EXPECT_TRUE(GameManager::instance->main);
    EXPECT_EQ(GameData::instance.get(), data);
    EXPECT_EQ(engine::Object::FindAll<GameData>().size(), 1u);
}

TEST(HubPause, PauseKeyActsOncePerPressAndWaitsOneSecond) {
    // The driver is declared before the scene, so it is destroyed after it. The scene's callback
    // uses it by reference to add the devices while the scene is being built.
    engine::InputTestDriver in;
    StoryScene s("Bar", {}, [&](StoryScene&) {
        in.AddKeyboard();
        in.AddMouse();
        engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
    });
    auto& kb = *engine::Keyboard::current();
    // One frame is a sixtieth of a second, so the frame counts below are times: 60 frames make one
    // second.
    auto frames = [&](int n) { for (int i = 0; i < n; ++i) in.Frame(1.0 / 60); };
    frames(2);
    in.Press(kb.escapeKey());
    frames(10);  // held: one pause only
    EXPECT_TRUE(s.hub->pause);
    EXPECT_EQ(Mirevand::UI::MenuOS::MenuOS::mode, Mirevand::UI::MenuOS::MenuOS::Mode::gamePause);
    EXPECT_EQ(s.log.Count("No pause in GameManager | LastDay"), 0u);
    in.Release(kb.escapeKey());
    // The release gets a frame of its own, so that the next press counts as a new one and not as
    // the first press still held.
    frames(1);
    in.Press(kb.escapeKey());
    frames(1);  // within the second: nothing
    EXPECT_TRUE(s.hub->pause);
    in.Release(kb.escapeKey());
    // Since the first press 10 + 1 + 1 + 60 = 72 frames have run, or 1.2 seconds, so the
    // one-second wait is over and the next press is accepted.
    frames(60);
    in.Press(kb.escapeKey());
    frames(1);
    // The pause menu shows the writer: it types the held-back paragraph, then the menu closes
    // through the fade.
    EXPECT_TRUE(s.hub->pause);
    // Waits up to 360 frames, or 6 seconds, and stops as soon as the menu begins to close. The
    // check after the loop tells that apart from running out of frames.
    for (int i = 0; i < 360 && Mirevand::UI::MenuOS::MenuOS::state != Mirevand::UI::MenuOS::MenuOS::State::closing; ++i)
        frames(1);
    EXPECT_EQ(Mirevand::UI::MenuOS::MenuOS::state, Mirevand::UI::MenuOS::MenuOS::State::closing);
    // 45 frames, or 0.75 seconds, give the fade time to end. Only then are the pause flag, the
    // menu state and the time scale back to normal.
    frames(45);
    EXPECT_FALSE(s.hub->pause);
    EXPECT_EQ(s.log.Count("Resume None"), 1u);
    EXPECT_EQ(Mirevand::UI::MenuOS::MenuOS::state, Mirevand::UI::MenuOS::MenuOS::State::closed);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_GT(s.hub->pauseTimer, 4.0f);  // six seconds after resuming through the writer

    // After the player stops writing, the hub is a menu hub and the key does nothing.
    s.hub->StopWriting();
    // Checked with no frame in between: the call itself changes the hub's type.
    EXPECT_EQ(s.hub->currentType, GameManager::sceneType::Menu);
    in.Release(kb.escapeKey());
    frames(70);
    in.Press(kb.escapeKey());
    frames(2);
    EXPECT_FALSE(s.hub->pause);
}

TEST(HubScreenplay, LinesFromIdsAndTheHandOverBeforeALoad) {
    StoryScene s("Bar");
    s.eng.Step(0.05f);
    // This id goes through the marker rules tested at the top: JUz gives the actor and dz the
    // context. The next id is added as exposition.
    s.hub->AddVoiceLineToSccreenplayFromId("Bar_JUz_dz_01");
    s.hub->AddLineToScreenplayFromId("Checkpoint_X");
    const auto& record = *GameData::instance->screenplayText;
    // Stops the test on a wrong size, because the lines below index both entries.
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].actor, Actor::Junon);
    EXPECT_EQ(record[0].context, Context::Dialogs);
    EXPECT_EQ(record[1].type, GameData::lineInfo::lineType::exposition);

    // These two values belong to the story. The load has to copy the first to GameData and share
    // the second, so that they outlast the scene.
    s.story->keyMemories = KeyThough::CARE;
    s.story->currentVariable->push_back({"v", true});
    engine::Scenes::RegisterBuilder("Elsewhere", [](engine::Scene) {});
    s.hub->LoadSceneASync(SceneName::CrashScene, engine::LoadSceneMode::Additive);
    // Read straight after the call, without a step: the hand-over is done before the load gets any
    // frame.
    EXPECT_TRUE(s.log.Contains("Load CrashScene with HubMemories-CrashScene and number3"));
    EXPECT_EQ(GameData::instance->keyMemories, KeyThough::CARE);
    EXPECT_EQ(GameData::instance->currentVariable, s.story->currentVariable);  // the same list
    EXPECT_FALSE(GameData::instance->empty);
}

}  // namespace
