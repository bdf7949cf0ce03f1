/*
 * Drives the bedroom scene through its script and checks which stage, items, doors, choices and
 * end screen result. BedroomScene builds a hub, an interface, four memory items and three doors,
 * hands them to the bedroom manager and then lets the hub switch to the scene. From there a test
 * steps frames until the script stands on a wanted line, or sets tp_state and calls
 * ProcessTeleport to replay straight to a stage. Item memories are not played:
 * ReactivateBedroomScene is called as if the player had come back from one. Menu state and content
 * paths are static, so the fixture's destructor puts them back.
 */
#include "game/scenes/bedroom_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/strings.hpp"
#include "game/interface/menu_os.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/though_door.hpp"
#include "../game_fixture.hpp"

namespace {

using namespace gametest;
using Stage = Bedroom_Manager::BedroomDbgState;
using MenuOS = Mirevand::UI::MenuOS::MenuOS;

// A script with a name and no text, which is enough because the tests compare inkToLoad by name.
std::shared_ptr<engine::TextAsset> Script(const std::string& name) {
    auto a = std::make_shared<engine::TextAsset>();
    a->name = name;
    return a;
}

// Records: 0 UNFAIR for the crucifix; 1 and 2 the book and the brush; 3 YOUR_FAULT over the book,
// the crucifix and the brush, one script each.
std::shared_ptr<MemoryText_data> Records() {
    auto d = std::make_shared<MemoryText_data>();
    MemoryText_data::textMemory r;
    r.mem = KeyThough::UNFAIR, r.objectText = MemoryItemEnum::crucifix, r.inkToLoad = Script("Church");
    d->memoryTexts.push_back(r);
    // The same r is filled for each record. Clearing it keeps the script and flags of one record
    // out of the next.
    r = {};
    r.mem = KeyThough::NOT_ENOUGH, r.objectText = MemoryItemEnum::book;
    d->memoryTexts.push_back(r);
    r = {};
    r.mem = KeyThough::STILL_WITH_ME, r.objectText = MemoryItemEnum::brush;
    d->memoryTexts.push_back(r);
    r = {};
    // whomObjectIndex holds positions in memoryTexts, and whoInkToLoad runs parallel to it. The
    // crucifix is record 0, which stands at place 1 of {1, 0, 2}, so it gets the script at place
    // 1, Fault_Crucifix. Reordering the records above would break this match.
    r.mem = KeyThough::YOUR_FAULT, r.multiMemory = true, r.whomObjectIndex = {1, 0, 2};
    r.whoInkToLoad = {Script("Fault_Book"), Script("Fault_Crucifix"), Script("Fault_Brush")};
    d->memoryTexts.push_back(r);
    return d;
}

// A bedroom ready to play, built anew for each test or case. items finds an item by its id, and
// doors keeps the order Refuse, Agree, Hope.
struct BedroomScene {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    GameData* data = nullptr;
    RecordingAudio* audio = nullptr;
    Bedroom_Manager* bedroom = nullptr;
    UI_Manager* ui = nullptr;
    std::map<MemoryItemEnum, MemoryItem*> items;
    std::vector<ThoughDoor*> doors;

    // `checkpoint` set: the scene is continued from the menu with that checkpoint.
    explicit BedroomScene(const std::string& checkpoint = {}, SceneName checkpointScene = SceneName::Bedroom) {
        // The recorded calls and the translation tables outlive a scene, so what an earlier test
        // left is cleared before anything is created.
        Calls().clear();
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        engine::Application::SetContentPath(GAME_TEST_FIXTURES);
        engine::BuildScope scope;
        data = engine::Entity::Create("GameData")->AddComponent<GameData>();
        // An empty string means a fresh start. Otherwise the save slot is filled before the hub
        // exists, and the menu is left in its closing state, as when the player has just continued
        // from it. The resume test expects it to be closed afterwards.
        if (!checkpoint.empty()) {
            data->empty = false;
            data->lastCheckpoint = std::make_shared<TPData>();
            data->lastCheckpoint->id = checkpoint;
            data->lastCheckpoint->timeStamp.checkpointID = checkpoint;
            data->lastCheckpoint->timeStamp.scene = checkpointScene;
            MenuOS::state = MenuOS::State::closing;
        }
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        hub->currentType = GameManager::sceneType::Bedroom;
        audio = engine::Entity::Create("Audio")->AddComponent<RecordingAudio>();
        ui = BuildInGameInterface(nlohmann::json::object(), "test");
        auto* root = engine::Entity::Create("Bedroom");
        bedroom = root->AddComponent<Bedroom_Manager>();
        bedroom->currentInk = Fixture("Bedroom_Test");
        bedroom->memoryText_data = Records();
        bedroom->choiceMng = ui->choice_Manager;
        // These count the script lines replayed to reach each stage, and they are fitted to the
        // Bedroom_Test script. If lines are added to it or removed, the numbers have to follow.
        bedroom->tpStep0 = 0, bedroom->tpStepCrucifix = 2, bedroom->tpStepAfterCrucifix = 4, bedroom->tpStepMarie003 = 5;
        bedroom->tpStepAllItem = 6, bedroom->tpStepKeyCar = 7, bedroom->tpStepAfterKeyCar = 9, bedroom->tpStepMarie006 = 11;
        bedroom->tpStepKeyTDChoice = 11, bedroom->tpStepKeyChoice = 15;
        // All four items go into the pool. The manager decides later which of them are in play,
        // and InPlay reads that from memoryItemUsed.
        for (auto id : {MemoryItemEnum::crucifix, MemoryItemEnum::book, MemoryItemEnum::brush, MemoryItemEnum::key}) {
            auto* item = engine::Entity::Create(FlagUtils<MemoryItemEnum>::stringFromEnumValue(id))->AddComponent<MemoryItem>();
            item->id = id;
            bedroom->memoryItemPool.push_back(item);
            items[id] = item;
        }
        // The order counts: a later test expects doors[0] to be the Refuse door.
        for (const char* id : {"Refuse", "Agree", "Hope"}) {
            auto* door = engine::Entity::Create(id)->AddComponent<ThoughDoor>();
            door->corresponding_ID = id;
            doors.push_back(door);
            bedroom->thoughDoorList.push_back(door);
        }
        hub->bedroom_manager = bedroom;
        hub->ui_manager = ui;
        // Comes last, when the managers, items and doors are all in place.
        hub->Switch();
    }
    // Restores the static menu state and points both paths at the game's own content, so the next
    // test inherits neither the fixture folders nor an open menu.
    ~BedroomScene() {
        MenuOS::state = MenuOS::State::closed;
        MenuOS::mode = MenuOS::Mode::unset;
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    }

    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    // Adding 0.5 rounds to the nearest frame, so 6 s is 120 frames even if the float division
    // lands just below that.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.05f + 0.5f)); }
    std::vector<MemoryItem*> InPlay() const {
        std::vector<MemoryItem*> out;
        for (const auto& i : bedroom->memoryItemUsed)
            if (i) out.push_back(i.get());
        return out;
    }
    // The menu the hub made.
    static MenuOS* Menu() { return MenuOS::I.get(); }
    std::string Line() const { return bedroom->GetCurrentText(); }
    // Frames until the script stands on the line (a spoken line without voice stays 2 s and its
    // pause), at most 20 s; the line it stands on then.
    std::string UntilLine(const std::string& line) {
        // The line is checked before each frame, so no frame runs if the script already stands on
        // it. To wait for the next occurrence of the same line, step off it first. The limit of
        // 400 frames at 0.05 s makes the 20 s.
        for (int i = 0; i < 400 && Line() != line; ++i) Frames(1);
        return Line();
    }
    // The whole logged line must be equal; a line that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        const auto t = log.texts();
        return std::find(t.begin(), t.end(), line) != t.end();
    }
    // One entry per slot, with an empty string where the text is missing or hidden, so a gap
    // between two choices stays visible.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& t : bedroom->choiceMng->choiceTxt)
            out.push_back(t && t->entity()->activeInHierarchy() ? t->text() : "");
        return out;
    }
};

// Resuming a checkpoint -----------------------------------------------------------------------------

TEST(BedroomResume, TheCheckpointIdChoosesTheStageReplayedAndTheMenuHearsTheSceneIsBack) {
    struct Case {
        const char* id;
        SceneName scene;
        Stage stage;
        const char* line;  // the line the script stands on once resumed
    };
    // Three of these expect allItem, so the stage alone cannot tell them apart. The line can:
    // Checkpoint_Marie_002 stands on a spoken line, Checkpoint_Marie_999 on a pause.
    const Case cases[] = {
        {"Checkpoint_Marie_002", SceneName::Bedroom, Stage::allItem, "Marie : You came back. ♪_01"},
        {"Checkpoint_Marie_004", SceneName::Bedroom, Stage::Marie003, "Marie : Look around you. ♪_02"},
        {"Checkpoint_Marie_005", SceneName::Bedroom, Stage::afterKeyCar, "Marie : The car key, last. ♪_03"},
        {"Checkpoint_Marie_006", SceneName::Bedroom, Stage::Marie006, "⌛"},
        {"Checkpoint_Marie_999", SceneName::Bedroom, Stage::allItem, "⏸️"},
        // A slot whose checkpoint is the last day's: the bedroom starts its script over.
        {"Checkpoint_Diner_002", SceneName::LastDay, Stage::allItem, "Marie : You came back. ♪_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        BedroomScene s(c.id, c.scene);
        // Four frames are 0.2 s, well short of the 2 s a spoken line stays, so the script has not
        // moved on from the line it resumed at.
        s.Frames(4);
        EXPECT_EQ(s.bedroom->tp_state, c.stage);
        EXPECT_EQ(s.Line(), c.line);
        EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    }
}

TEST(BedroomResume, AStageLongerThanTheScriptStopsAtItsEndWithAnError) {
    BedroomScene s;
    s.Frames(1);
    // More lines than the script has. Setting tp_state and calling ProcessTeleport replays the
    // stage directly, with no checkpoint and no second hub switch.
    s.bedroom->tpStepAllItem = 500;
    s.bedroom->tp_state = Stage::allItem;
    s.bedroom->ProcessTeleport();
    const auto errors = s.log.texts(engine::LogLevel::Error);
    // rfind from position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.rfind("Bedroom stage allItem replays 500 lines", 0) == 0; }));
    // The replay ends where the script does, at its three final choices.
    EXPECT_TRUE(s.bedroom->currentStory->currentChoices().size() == 3u);
}

// The stages of items -------------------------------------------------------------------------------

TEST(BedroomStages, TheCrucifixAloneThenEveryItemButTheKeyThenTheKey) {
    BedroomScene s;
    s.Frames(1);
    // The script reaches ☁️ crucifix and waits on ⏸️.
    ASSERT_EQ(s.UntilLine("⏸️"), "⏸️");
    ASSERT_EQ(s.InPlay(), std::vector<MemoryItem*>{s.items[MemoryItemEnum::crucifix]});
    EXPECT_EQ(s.items[MemoryItemEnum::crucifix]->keyMemories, KeyThough::UNFAIR);
    EXPECT_EQ(s.items[MemoryItemEnum::crucifix]->inkToLoad->name, "Church");
    EXPECT_TRUE(s.bedroom->continueInkIfContinuePause);

    // Back from the crucifix's memory the script goes on, to every item but the key.
    s.bedroom->ReactivateBedroomScene(KeyThough::UNFAIR, MemoryItemEnum::crucifix);
    // UntilLine would return at once on the old pause. Three frames let the script leave it, and
    // the next check proves that it did.
    s.Frames(3);
    ASSERT_NE(s.Line(), "⏸️");
    ASSERT_EQ(s.UntilLine("⏸️"), "⏸️");
    ASSERT_EQ(s.InPlay().size(), 3u);
    // The multi-memory record gives all three items the same memory, so they differ only in the
    // script each one loads.
    for (auto* item : s.InPlay()) {
        EXPECT_NE(item->id, MemoryItemEnum::key);
        EXPECT_EQ(item->keyMemories, KeyThough::YOUR_FAULT);
    }
    EXPECT_EQ(s.items[MemoryItemEnum::book]->inkToLoad->name, "Fault_Book");
    EXPECT_EQ(s.items[MemoryItemEnum::crucifix]->inkToLoad->name, "Fault_Crucifix");
    EXPECT_EQ(s.items[MemoryItemEnum::brush]->inkToLoad->name, "Fault_Brush");

    // Each of them but the last leaves the script waiting and the rest in play.
    s.bedroom->ReactivateBedroomScene(KeyThough::YOUR_FAULT, MemoryItemEnum::book);
    s.bedroom->ReactivateBedroomScene(KeyThough::YOUR_FAULT, MemoryItemEnum::brush);
    // Six seconds is longer than a spoken line stays, so a script that had been released would
    // have moved on by now.
    s.Seconds(6.0f);
    EXPECT_EQ(s.Line(), "⏸️");
    EXPECT_EQ(s.InPlay(), std::vector<MemoryItem*>{s.items[MemoryItemEnum::crucifix]});
    EXPECT_TRUE(s.items[MemoryItemEnum::book]->visited);
    // The last of the three returns, and the key takes its place within this same call, before
    // another frame runs.
    s.bedroom->ReactivateBedroomScene(KeyThough::YOUR_FAULT, MemoryItemEnum::crucifix);
    EXPECT_EQ(s.InPlay(), std::vector<MemoryItem*>{s.items[MemoryItemEnum::key]});
    EXPECT_TRUE(s.Logged("Key activation"));
    s.Seconds(6.0f);
    EXPECT_EQ(s.Line(), "⏸️");

    // The car key's return takes the script on to the final-choice doors.
    s.bedroom->ReactivateBedroomScene(KeyThough::YOUR_FAULT, MemoryItemEnum::key);
    EXPECT_EQ(s.UntilLine("⌛"), "⌛");
    for (auto* door : s.doors) EXPECT_FALSE(door->inactive) << door->corresponding_ID;
}

TEST(BedroomStages, AnItemTheMultiMemoryDoesNotListTakesItsFirstScriptWithAnError) {
    BedroomScene s;
    s.Frames(1);
    // Record 3 is the multi-memory one. Both lists are shortened together to stay parallel.
    // Without position 0 the crucifix has no place in them and falls back to the first script,
    // Fault_Book.
    s.bedroom->memoryText_data->memoryTexts[3].whomObjectIndex = {1, 2};
    s.bedroom->memoryText_data->memoryTexts[3].whoInkToLoad = {Script("Fault_Book"), Script("Fault_Brush")};
    s.bedroom->ActivateAllItem();
    EXPECT_TRUE(s.Logged("No ink found !"));
    EXPECT_EQ(s.items[MemoryItemEnum::crucifix]->inkToLoad->name, "Fault_Book");
}

// The final choice ----------------------------------------------------------------------------------

TEST(BedroomChoice, TheUnlockedChoicesShowInTheSlotsOfTheirStoryIndex) {
    BedroomScene s;
    s.Frames(1);
    // Choices are unlocked by numbers from 1, while slots count from 0: 3 opens slot 2 and 1 opens
    // slot 0. Unlocking them out of order shifts nothing, and slot 1 stays empty.
    s.bedroom->UnlockChoice(3);
    s.bedroom->UnlockChoice(1);
    s.bedroom->UnlockChoice(7);  // no such choice: left out with an error
    s.bedroom->tp_state = Stage::choice;
    s.bedroom->ProcessTeleport();
    s.Frames(30);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"I refuse", "", "I hope"}));
    // Counts the script's three choices, not the two on show.
    EXPECT_EQ(s.bedroom->GetChoiceCurrentSize(), 3);
    EXPECT_TRUE(s.Logged("Final choice 7 is not one of the 3 choices of the script"));
}

TEST(BedroomChoice, EachPickOpensItsEndingAndGoingBackLetsAnotherBeRecordedAsNegative) {
    // first and second are choice indexes from 0. An ending is the index plus 1, negated for a
    // pick made after going back: index 0 gives 1, then index 2 gives -3.
    struct Case {
        int first, second;
        int endingFirst, endingSecond;
        const char* line;
    };
    const Case cases[] = {{0, 2, 1, -3, "Junon : I refuse. ♪_10"}, {1, 2, 2, -3, "Junon : I agree. ♪_11"},
                          {2, 0, 3, -1, "Junon : I hope. ♪_12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        BedroomScene s;
        // Loaded after the scene is built, because the fixture's constructor forgets the tables.
        // There is no text for a third ending, so that pick shows the fallback, which ends in its
        // index, 2.
        TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\n"
                                                               "Checkpoint_Marie_End_001\tYou refused.\n"
                                                               "Checkpoint_Marie_End_002\tYou agreed.\n"));
        TranslationManager::ChangeLangage(TranslationManager::LangageEnum::en, true);
        s.Frames(1);
        for (int n : {1, 2, 3}) s.bedroom->UnlockChoice(n);
        s.bedroom->tp_state = Stage::choice;
        s.bedroom->ProcessTeleport();
        s.Frames(2);
        s.bedroom->Choose(c.first);
        EXPECT_EQ(s.Line(), c.line);
        // Long enough for the ending's line and its pause to run out, after which the end screen
        // opens.
        s.Seconds(6.0f);
        // An assertion, because the checks below make no sense without an open menu and one of
        // them dereferences MenuOS::I.
        ASSERT_TRUE(MenuOS::I && MenuOS::I->isOpen());
        EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gameEnd);
        EXPECT_EQ(s.hub->endingChoose, c.endingFirst);
        EXPECT_TRUE(s.hub->onFinalMenuChoice);
        const char* texts[] = {"You refused.", "You agreed.",
                               "Screenplay text return nothing, so, here's nothing as a remplacement : \n\n\n\n\n\t\t\tNothing. 2"};
        auto* writer = engine::Object::FindFirst<Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter>(true);
        ASSERT_NE(writer, nullptr);
        EXPECT_EQ(writer->_tfPage->text(), engine::text::Trim(texts[c.first]));

        // Keep editing: the end screen's way back, as the menu runs it.
        s.bedroom->ReturnFromMenu();
        EXPECT_FALSE(s.hub->onFinalMenuChoice);
        EXPECT_FALSE(MenuOS::I->isOpen());  // the menu was asked to close
        // The script stands at its three choices again, which is what lets Choose be called a
        // second time in the same scene.
        EXPECT_EQ(s.bedroom->currentStory->currentChoices().size(), 3u);
        s.bedroom->Choose(c.second);
        s.Seconds(6.0f);
        EXPECT_EQ(s.hub->endingChoose, c.endingSecond);
    }
}

TEST(BedroomChoice, TheRefuseDoorHidesTheFirstDoorOnceItsChoiceIsUnlocked) {
    BedroomScene s;
    s.Frames(1);
    // Made active by hand, so that an inactive first door below can only come from the calls under
    // test.
    for (auto* d : s.doors) d->inactive = false;
    EXPECT_FALSE(s.bedroom->ActivateThoughDoor_SpecialCase("Refuse"));
    s.bedroom->UnlockChoice(1);
    // The same call returned false before choice 1 was unlocked. Now it returns true and the door
    // is hidden.
    EXPECT_TRUE(s.bedroom->ActivateThoughDoor_SpecialCase("Refuse"));
    EXPECT_TRUE(s.doors[0]->inactive);
    EXPECT_FALSE(s.bedroom->ActivateThoughDoor_SpecialCase("Hope"));
}

TEST(BedroomChoice, AnEndWithoutAFinalPickOpensNoEndScreen) {
    BedroomScene s;
    s.Frames(1);
    // With -1 as the pick, the call only has to log its message. The menu may not exist at all, so
    // both no menu and a closed one pass.
    s.bedroom->OpenMenu(-1);
    EXPECT_TRUE(s.Logged("Didn't came from the final choice on td !"));
    EXPECT_TRUE(!s.Menu() || !s.Menu()->isOpen());
}

}  // namespace
