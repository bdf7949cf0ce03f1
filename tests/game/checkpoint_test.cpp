// GameManager.Checkpoint: the record built from the scene in play and written into the slot in play.

#include <gtest/gtest.h>

#include "game/core/checkpoint.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "game_fixture.hpp"

namespace {

using VFS = Durvik::Porting::VirtualFileSystem;

// Counts LaunchDianeException calls. SetUp installs it as the hub's preset_manager, so the count
// shows how often Checkpoint reaches that manager.
struct Dianes : CharacterAnimation_Manager {
    int calls = 0;
    void LaunchDianeException() override { ++calls; }
};

struct CheckpointTest : ::testing::Test {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    Dianes* dianes = nullptr;
    void SetUp() override {
        auto* e = engine::Entity::Create("Hub");
        dianes = e->AddComponent<Dianes>();
        hub = e->AddComponent<GameManager>();
        hub->preset_manager = dianes;
        // This index has to match the 1 that Slot() loads; with another value the tests would read
        // a slot that Checkpoint did not write.
        GameData::instance->saveSlotIndex = 1;
        GameData::instance->currentID = "Mine";
    }
    // Gives the hub a story and switches it to LastDay. Tests that never call this run without a
    // story_manager and choose currentType themselves.
    Story_Manager* AddStory() {
        auto* story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        hub->story_manager = story;
        hub->currentType = GameManager::sceneType::LastDay;
        return story;
    }
    std::shared_ptr<GameData::SaveData> Slot() { return StreamSaveAndLoad::LoadSaveFile(1); }
};

TEST_F(CheckpointTest, ScenesWithoutAStoryKeepABlankPosition) {
    auto* memory = engine::Entity::Create("Memory")->AddComponent<Memorie_Manager>();
    memory->itemWhoBroughtYouHere = MemoryItemEnum::conch;
    // A memory takes its scene from the hub it came from and not from the hub being saved. This
    // second hub has a crash_manager and yields CrashScene, while the fixture's hub has none and
    // yields Bedroom. The item is the memory's own, conch in both cases.
    auto* crashHub = engine::Entity::Create("CrashHub")->AddComponent<GameManager>();
    crashHub->crash_manager = engine::Entity::Create("Crash")->AddComponent<Crash_Manager>();
    using T = GameManager::sceneType;
    // The rows run in order on one hub, and the second depends on the first: its empty id saves
    // again under "Crash CARE" and is marked by a step of -1 instead of 0. Put first, it would
    // find no earlier checkpoint, save nothing and leave lastCheckpoint null for the loop to
    // dereference.
    struct Case {
        T type;
        const char* id;
        GameManager* memoryHub;
        SceneName scene;
        MemoryItemEnum item;
        int lines;
    } cases[] = {
        {T::Crash, "Crash CARE", nullptr, SceneName::CrashScene, MemoryItemEnum::None, 0},
        {T::Crash, "", nullptr, SceneName::CrashScene, MemoryItemEnum::None, -1},
        {T::Bedroom, "B", nullptr, SceneName::Bedroom, MemoryItemEnum::peppermintBox, 0},
        {T::Memories, "M", crashHub, SceneName::CrashScene, MemoryItemEnum::conch, 0},
        {T::Memories, "M", hub, SceneName::Bedroom, MemoryItemEnum::conch, 0},
        {T::Credit, "C", nullptr, SceneName::Menu, MemoryItemEnum::peppermintBox, 0},
    };
    for (const auto& c : cases) {
        hub->currentType = c.type;
        // Assigned in each round, so the memory of one row is gone again when the Credit row runs.
        hub->memorie_manager = c.type == T::Memories ? memory : nullptr;
        memory->hubGameManager = c.memoryHub;
        hub->Checkpoint(c.id, false);
        const auto& stamp = GameData::instance->lastCheckpoint->timeStamp;
        EXPECT_EQ(stamp.scene, c.scene) << c.id;
        EXPECT_EQ(stamp.itemWhoBoughtYouHere, c.item) << c.id;
        EXPECT_EQ(stamp.numberStepOnDialog, c.lines) << c.id;
        EXPECT_EQ(stamp.choiceTaken, nullptr) << c.id;
        EXPECT_TRUE(Slot()) << c.id;
    }
    // A memory without its hub saves nothing.
    const auto version = VFS::Version;
    // Two traces show whether a save happened: the file system's Version, which goes up with each
    // checkpoint written, and the identity of the last record. The id "Lost" is not empty, so the
    // missing hub is what stops this save.
    const auto last = GameData::instance->lastCheckpoint;
    hub->currentType = T::Memories;
    memory->hubGameManager.reset();
    hub->Checkpoint("Lost", true);
    EXPECT_EQ(VFS::Version, version);
    EXPECT_EQ(GameData::instance->lastCheckpoint, last);
}

TEST_F(CheckpointTest, AnEmptyIdSavesAgainUnderTheLastOne) {
    hub->currentType = GameManager::sceneType::Bedroom;
    const auto version = VFS::Version;
    // Nothing has been saved yet, so the empty id has no earlier one to fall back on: no write and
    // no record.
    hub->Checkpoint("", false);
    EXPECT_EQ(VFS::Version, version);
    EXPECT_EQ(GameData::instance->lastCheckpoint, nullptr);
    hub->Checkpoint("Diane_001_Bedroom", true);
    hub->Checkpoint("", false);
    EXPECT_TRUE(log.Contains("Resave with same id : Diane_001_Bedroom"));
    // Counted from before the refused call: 0 for that one, then 1 for the named save and 1 for
    // the repeat.
    EXPECT_EQ(VFS::Version, version + 2);
    const auto slot = Slot();
    ASSERT_TRUE(slot && slot->_lastCheckpoint);
    // The slot's own id comes from currentID, set in SetUp, and is separate from the checkpoint
    // id, which is stored both in the record and in its time stamp.
    EXPECT_EQ(slot->id, "Mine");
    EXPECT_EQ(slot->_lastCheckpoint->id, "Diane_001_Bedroom");
    EXPECT_EQ(slot->_lastCheckpoint->timeStamp.checkpointID, "Diane_001_Bedroom");
    EXPECT_EQ(dianes->calls, 2);
    // Added to the screenplay once, and only with addText.
    hub->Checkpoint("Diane_001_Bedroom", true);
    // The id has now been passed three times by name or by repeat, twice with addText true, yet
    // the screenplay must list it once.
    int seen = 0;
    for (const auto& l : *GameData::instance->screenplayText) seen += l.textID == "Diane_001_Bedroom";
    EXPECT_EQ(seen, 1);
}

TEST_F(CheckpointTest, TheRecordCopiesTheDoorsAndSharesTheFailSafe) {
    Story_Manager* story = AddStory();
    // The two masks differ on purpose for the check on the slot below: _keyMemories must come out
    // as CARE alone, without the UNFAIR bit that is merely reachable.
    story->keyMemories = KeyThough::CARE;
    story->reachableMemories = KeyThough::CARE | KeyThough::UNFAIR;
    auto door = std::make_shared<FlagKeyTimeInfo>(KeyThough::CARE, Story_Manager::TimeStamp{});
    door->timeStamp.textAsset_name = "LastDay_Demo";
    story->listDoorMet->push_back(door);
    story->failSafe = std::make_shared<FlagKeyTimeInfo>();
    story->currentVariable = std::make_shared<std::vector<StoryVariable>>(std::vector<StoryVariable>{{"metDoctor", true}});
    hub->timeline_manager = engine::Entity::Create("Timeline")->AddComponent<Timeline_Manager>();
    // One jump with x 3 and y 9. The record keeps the x values in a list of their own, {3}, while
    // the slot keeps whole pairs, {{3, 9}}.
    hub->timeline_manager->jumpingBridges->push_back({3.0f, 9.0f});
    hub->Checkpoint("Check", false);
    const auto& tp = *GameData::instance->lastCheckpoint;
    ASSERT_EQ(tp.listDoorMet.size(), 1u);
    EXPECT_NE(tp.listDoorMet[0], door);
    // Changing the live door after the checkpoint must not reach the record. The fail-safe and the
    // variables are compared by pointer instead, because the record refers to the story's own
    // objects.
    door->visited = true;
    EXPECT_FALSE(tp.listDoorMet[0]->visited);
    EXPECT_EQ(tp.listDoorMet[0]->timeStamp.textAsset_name, "LastDay_Demo");
    EXPECT_EQ(tp.failSafe, story->failSafe);
    EXPECT_EQ(tp.currentVariable, story->currentVariable);
    EXPECT_EQ(tp.jumpingBridges_X, (std::optional<std::vector<float>>{{3.0f}}));
    EXPECT_TRUE(log.Contains("GetCurrentTimeStamp : "));
    // The slot holds the story's state as it is now, not as the last scene change left it.
    const auto slot = Slot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->_keyMemories, static_cast<int>(KeyThough::CARE));
    EXPECT_EQ(slot->_currentVariable, (std::vector<StoryVariable>{{"metDoctor", true}}));
    ASSERT_EQ(slot->_listDoorMet.size(), 1u);
    // A pointer comparison on loaded data: after reading the file back, the slot and its last
    // checkpoint must still refer to one fail-safe object, not to two equal ones.
    EXPECT_EQ(slot->_failSafe, slot->_lastCheckpoint->failSafe);
    EXPECT_EQ(slot->_jumpingBridges, (std::vector<std::vector<float>>{{3.0f, 9.0f}}));
}

TEST_F(CheckpointTest, TeleportHereAfterReadingKeepsTheStorysVariablesAndRebuildsTheJumps) {
    Story_Manager* story = AddStory();
    hub->timeline_manager = engine::Entity::Create("Timeline")->AddComponent<Timeline_Manager>();
    story->currentVariable = std::make_shared<std::vector<StoryVariable>>(std::vector<StoryVariable>{{"own", true}});
    // currentVariable is left unset in this record, so teleporting must leave the story's list
    // alone while still replacing keyMemories.
    TPData tp;
    tp.keyMemories = KeyThough::TRUST_ME;
    tp.jumpingBridges_X = std::vector<float>{1.0f, 2.0f, 3.0f};
    // Three x values against two y values give (1, 5) and (2, 6); the unmatched 3 is dropped.
    tp.jumpingBridges_Y = std::vector<float>{5.0f, 6.0f};  // damaged: only whole pairs count
    tp.TeleportHere();
    EXPECT_EQ(*story->currentVariable, (std::vector<StoryVariable>{{"own", true}}));
    EXPECT_EQ(story->keyMemories, KeyThough::TRUST_ME);
    EXPECT_EQ(*hub->timeline_manager->jumpingBridges, (std::vector<engine::Vector2>{{1.0f, 5.0f}, {2.0f, 6.0f}}));
    // Without the x list the record counts as the old format. The two jumps from the first
    // teleport must then be cleared, even though the y list still holds values.
    tp.jumpingBridges_X.reset();
    tp.TeleportHere();
    EXPECT_TRUE(log.Contains("Old way to store TP is use !"));
    EXPECT_TRUE(hub->timeline_manager->jumpingBridges->empty());
}

}  // namespace

namespace {

TEST_F(CheckpointTest, TheSaveRecordNamesTheScriptsOfTheDoorsAndTheFailSafe) {
    auto script = std::make_shared<engine::TextAsset>();
    script->name = "LastDay_Demo";
    auto door = std::make_shared<FlagKeyTimeInfo>();
    // Only the script pointer is set here, so the name found in the record must have been taken
    // from the script during serialization.
    door->timeStamp.textAsset = script;
    GameData::instance->listDoorMet->push_back(door);
    GameData::instance->failSafe = std::make_shared<FlagKeyTimeInfo>();
    GameData::instance->failSafe->timeStamp.textAsset = script;
    const auto record = GameData::instance->GetSerializeData();
    EXPECT_EQ(record._listDoorMet[0]->timeStamp.textAsset_name, "LastDay_Demo");
    EXPECT_EQ(record._failSafe->timeStamp.textAsset_name, "LastDay_Demo");
    // Neither a script nor its name: said so, and saved as it is.
    GameData::instance->listDoorMet->push_back(std::make_shared<FlagKeyTimeInfo>());
    // Called just for its log line, so the returned record is dropped. The door at index 1 has
    // nothing to take a name from.
    GameData::instance->GetSerializeData();
    EXPECT_TRUE(log.Contains("No text asset here"));
}

}  // namespace
