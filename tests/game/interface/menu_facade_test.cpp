// The menu's facade: the three slots, their summaries, the options written once a frame, the
// volume busses, the binding rows, the bin and the chapters.

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/interface/menu_os.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace {

using VFS = Durvik::Porting::VirtualFileSystem;
using Menu = Mirevand::UI::MenuOS::MenuOS;

// The volumes the audio service was given, in order.
class VolumeAudio : public Audio_Manager {
public:
    // Holds the bus number and the volume; repeated calls for the same bus are kept, as the main
    // volume test relies on.
    std::vector<std::pair<int, float>> set;
    // Records the call in place of the base class's handling. The bus becomes an int so that
    // expected lists can be written with plain numbers.
    void SetVolume(SoundBus bus, float value) override { set.emplace_back(static_cast<int>(bus), value); }
};

// Puts raw bytes straight into the virtual file system, past the facade and its checks. The tests
// use it to plant unreadable files and a chapter file.
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    VFS::FileStream stream(path, Durvik::Porting::FileMode::Create);
    stream.Write(bytes);
    stream.Close();
}

// Wires a GameData and a facade to one OptionData that the fixture owns. Because both hold a
// pointer to it, a test can change `options` directly and the facade sees the change at once.
struct Facade : ::testing::Test {
    engine::Engine eng;
    engine::LogCapture log;
    OptionData options;
    GameData* data = nullptr;
    OS_SaveAndScene* facade = nullptr;
    void SetUp() override {
        // The file table is static and outlives a test, so it is emptied here; otherwise slots
        // saved by one test would count in the next.
        VFS::Deserialize({});
        // One volume per bus, at the index of the bus's number: 0 is the main one, 1 the music.
        options.busVolume.assign(5, 1.0f);
        data = engine::Entity::Create("GameData")->AddComponent<GameData>();
        data->dataForTheOption = &options;
        facade = engine::Entity::Create("Facade")->AddComponent<OS_SaveAndScene>();
        facade->optionData = &options;
        eng.Step(0.016f);
    }
    // Returns a copy, so a snapshot taken before a call can be compared with the file afterwards.
    // A missing file and an empty one both give an empty vector.
    std::vector<std::uint8_t> Bytes(int slot) const {
        auto f = VFS::files.Find(StreamSaveAndLoad::GetSavePath(slot));
        if (!f) return {};
        const auto c = f->Content();
        return {c.begin(), c.end()};
    }
};

TEST_F(Facade, NewScreenplaysTakeTheHighestFreeSlotAndAFourthIsRefused) {
    // Slots are filled from the top: 2, then 1, then 0.
    EXPECT_EQ(facade->Save_CreateSave("One"), 2);
    EXPECT_EQ(facade->Save_CreateSave("Two"), 1);
    EXPECT_EQ(facade->Save_CreateSave("Three"), 0);
    EXPECT_EQ(facade->Save_GetSaveNumber(), 3);
    // Creating a screenplay also makes its slot the current one, here the last created.
    EXPECT_EQ(data->saveSlotIndex, 0);
    // Full: the live state and every slot stay as they are.
    data->addLineInfo(GameData::lineInfo("Line_heard"));
    // The version moves on when a file is written, so an unchanged number shows that nothing was
    // saved, even with identical bytes.
    const auto versionBefore = VFS::Version;
    const auto slot0 = Bytes(0);
    EXPECT_EQ(facade->Save_CreateSave("Four"), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot create new save files : already reach the maximum of files."));
    EXPECT_EQ(VFS::Version, versionBefore);
    EXPECT_EQ(Bytes(0), slot0);
    // The line was added to the live state alone and is in no file. It would be gone if the
    // refusal came after a reset for the new screenplay.
    EXPECT_EQ(data->screenplayText->back().textID, "Line_heard");
    EXPECT_EQ(facade->Save_GetInfoFromSave(1).id, "Two");
}

TEST_F(Facade, ABlankNameIsRefused) {
    // Names made of nothing but spaces or tabs count as blank too.
    for (const char* name : {"", "   ", "\t"}) {
        EXPECT_EQ(facade->Save_CreateSave(name), -1) << '"' << name << '"';
        EXPECT_EQ(facade->Save_GetSaveNumber(), 0);
    }
    // Slot 2 is the one a first screenplay would have taken.
    EXPECT_FALSE(VFS::Exists(StreamSaveAndLoad::GetSavePath(2)));
}

TEST_F(Facade, DeletingSlotsAndAnEmptyOne) {
    facade->Save_CreateSave("One");
    facade->Save_CreateSave("Two");
    facade->Save_DeleteSave(2);
    EXPECT_FALSE(VFS::Exists(StreamSaveAndLoad::GetSavePath(2)));
    EXPECT_EQ(facade->Save_GetSaveNumber(), 1);
    log.Clear();
    // Slot 2 has just been emptied and 7 is out of range; both end in the same message, hence the
    // count of two.
    facade->Save_DeleteSave(2);
    facade->Save_DeleteSave(7);
    EXPECT_EQ(log.Count("Try delete a non existent save files !"), 2u);
    // Delete-all stops at the first empty slot, as slot 0 is.
    facade->Save_DeleteAllSave();
    // Still one: "Two" sits in slot 1, which the deletion never reaches.
    EXPECT_EQ(facade->Save_GetSaveNumber(), 1);
    facade->ReachAllExistingSave();
    EXPECT_TRUE(log.Contains("Found 1 save files."));
}

TEST_F(Facade, ADamagedSlotIsKeptAndNeverWrittenOver) {
    // Slot 2 is the first choice for a new screenplay, so the damage is planted where it would be
    // overwritten if the slot passed for free.
    Write(StreamSaveAndLoad::GetSavePath(2), {0x00, 0x01, 0x02, 0x03, 0x04});
    const auto damaged = Bytes(2);
    // The file was written behind the facade's back, so the slots have to be read again before it
    // can notice. The damaged file still counts as found.
    facade->ReachAllExistingSave();
    EXPECT_TRUE(facade->Save_IsDamaged(2));
    EXPECT_TRUE(log.Contains("Found 1 save files."));
    EXPECT_FALSE(log.texts(engine::LogLevel::Error).empty());
    // The new screenplay skips the damaged slot and goes to the next one down.
    EXPECT_EQ(facade->Save_CreateSave("New"), 1);
    EXPECT_EQ(Bytes(2), damaged);
    // A damaged slot has no readable record, so its summary is the empty one; Save_IsDamaged is
    // what tells it from a free slot.
    EXPECT_TRUE(facade->Save_GetInfoFromSave(2).empty);
    // Only the player's own deletion removes it.
    facade->Save_DeleteSave(2);
    EXPECT_FALSE(VFS::Exists(StreamSaveAndLoad::GetSavePath(2)));
    EXPECT_FALSE(facade->Save_IsDamaged(2));
}

TEST_F(Facade, SummariesOfSlots) {
    facade->Save_CreateSave("Keys");
    // A reference to the record in memory. The cases change it in place without saving, so the
    // summary has to come from this record and not from the file.
    auto& record = *facade->dataSaves[2];
    struct Case {
        std::int32_t keys;
        bool seen;
        float completion;
    };
    // Completion is the share of 13 keys held: two flags give 2/13. Once the ending has been seen
    // it is 1 whatever the keys, as the second case shows with the same two flags.
    const Case cases[] = {
        {static_cast<std::int32_t>(KeyThough::ALL_OR_NOTHING | KeyThough::CARE), false, 2.0f / 13.0f},
        {static_cast<std::int32_t>(KeyThough::ALL_OR_NOTHING | KeyThough::CARE), true, 1.0f},
        {0, false, 0.0f},
    };
    for (const auto& c : cases) {
        record._keyMemories = c.keys;
        record._gameEndingSeen = c.seen;
        const auto info = facade->Save_GetInfoFromSave(2);
        EXPECT_FLOAT_EQ(info.completion, c.completion);
        EXPECT_EQ(info.id, "Keys");
        EXPECT_EQ(info.index, 2);
        EXPECT_FALSE(info.empty);
    }
    log.Clear();
    // Valid slots are 0 to 2, so 3 is just past the end. It gives a default summary with index -1
    // and a warning, not a failure.
    const auto outside = facade->Save_GetInfoFromSave(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Asked saves files n3 while there is only 3 saves files."));
    EXPECT_TRUE(outside.empty);
    EXPECT_EQ(outside.id, "newSave");
    EXPECT_EQ(outside.index, -1);
    EXPECT_EQ(outside.currentChapter, 1);
    EXPECT_EQ(outside.screenplayText.size(), 16u);
    // Slot 0 is in range but unused, which has a warning of its own.
    facade->Save_GetInfoFromSave(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Asked saves files n0 but the files is null."));
}

TEST_F(Facade, ThePauseMenuShowsTheLiveLinesOfTheSlotInPlay) {
    facade->Save_CreateSave("Live");
    data->addLineInfo(GameData::lineInfo("Heard_after_the_checkpoint"));
    // Outside the pause menu the summary shows the saved record, which the new line has not
    // reached.
    EXPECT_NE(facade->Save_GetInfoFromSave(2).screenplayText.back().textID, "Heard_after_the_checkpoint");
    Menu::mode = Menu::Mode::gamePause;
    EXPECT_EQ(facade->Save_GetInfoFromSave(2).screenplayText.back().textID, "Heard_after_the_checkpoint");
    // The mode is static, so it is put back for the tests that follow.
    Menu::mode = Menu::Mode::unset;
}

TEST_F(Facade, SettingsChangedInAFrameAreWrittenOnce) {
    const auto before = VFS::Version;
    // The last of the ten values is 0.1 * 9 = 0.9, the one expected in the file below.
    for (int i = 0; i < 10; ++i) facade->SetFontBGAlpha(0.1f * static_cast<float>(i));
    facade->SetPointerSpeed(0.7f);
    facade->SetGamePadRumble(false);
    // The resets return the default they have just applied, and they join the same pending write.
    EXPECT_EQ(facade->ResetMouseSensibility(), 0.4f);
    EXPECT_EQ(facade->ResetGamePadSensibility(), 0.8f);
    EXPECT_EQ(facade->ResetFontSize(), 1.0f);
    // The setters only mark the options as changed; the file waits for a frame.
    EXPECT_EQ(VFS::Version, before);
    eng.Step(0.016f);
    // The second frame shows that the mark was cleared: if it stayed set, the version would move
    // again.
    eng.Step(0.016f);
    EXPECT_EQ(VFS::Version, before + 1);
    EXPECT_EQ(log.Count("Save option."), 1u);
    // Reads the value back from the file, since the options in memory would hold it even without a
    // write.
    EXPECT_FLOAT_EQ(StreamSaveAndLoad::DeserializeOptions(VFS::files.Find("/OptionGlobal.tph")->Content())->darkBGDialog, 0.9f);
    // The resolution is not the menu's to change: no write.
    facade->SetScreenResolution({640, 480, 60});
    eng.Step(0.016f);
    EXPECT_EQ(VFS::Version, before + 1);
}

TEST_F(Facade, TheMainVolumeReappliesEveryBus) {
    auto* audio = engine::Entity::Create("Audio")->AddComponent<VolumeAudio>();
    eng.Step(0.016f);
    options.busVolume = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    // Drops anything recorded while the service started, so the lists below hold the setter's
    // calls alone.
    audio->set.clear();
    facade->SetSoundBus(Audio_Manager::SoundBus::music, 0.3f);
    // A bus other than the main one is applied by itself.
    EXPECT_EQ(audio->set, (std::vector<std::pair<int, float>>{{1, 0.3f}}));
    audio->set.clear();
    facade->SetSoundBus(Audio_Manager::SoundBus::main, 0.5f);
    // The main bus appears twice: once for its own change, then again as the first of the five
    // reapplied. Music comes back at 0.3, from the call above, and not at the 0.8 it was first
    // given.
    EXPECT_EQ(audio->set, (std::vector<std::pair<int, float>>{{0, 0.5f}, {0, 0.5f}, {1, 0.3f}, {2, 0.6f}, {3, 0.4f}, {4, 0.2f}}));
    EXPECT_FLOAT_EQ(facade->GetSoundBus(Audio_Manager::SoundBus::main), 0.5f);
    EXPECT_TRUE(facade->needOptionSave);
}

TEST_F(Facade, BindingRowsForEveryAction) {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    const auto& rows = facade->GetActionList();
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& row : rows) {
        // The two memory moves are the only actions that can be held, and both take their state
        // from the single holdForMemoryMove option.
        const bool memory = row.id == ControlManagement::BasicAction::ForwardMemory ||
                            row.id == ControlManagement::BasicAction::BackwardMemory;
        EXPECT_EQ(row.holdable, memory);
        EXPECT_EQ(row.hold, memory && options.holdForMemoryMove);
    }
    EXPECT_FALSE(facade->GetAction(ControlManagement::BasicAction::Pause).input_keyboard.empty());
    facade->ChangeHoldable(ControlManagement::BasicAction::ForwardMemory, false);
    // Changed through the forward row and read through the backward one, as they share the option.
    EXPECT_FALSE(facade->GetAction(ControlManagement::BasicAction::BackwardMemory).hold);
    EXPECT_TRUE(facade->needOptionSave);
}

TEST_F(Facade, AnOptionsFileThatDoesNotReadLeavesTheMenuUsable) {
    Write("/OptionGlobal.tph", {0x00, 0x01, 0x02, 0x03});
    options.darkBGDialog.a = 0.7f;
    facade->LoadOption();
    // Loading runs to its end although the read failed and logged an error.
    EXPECT_TRUE(log.Contains("Load option finish."));
    EXPECT_FALSE(log.texts(engine::LogLevel::Error).empty());
    // The volumes must survive the failed read, because they are looked up by bus number.
    EXPECT_EQ(options.busVolume.size(), 5u);
    // The next change writes a whole new file over the unreadable one, and that file reads back.
    facade->SetFontSize(1.5f);
    eng.Step(0.016f);
    eng.Step(0.016f);
    EXPECT_FLOAT_EQ(StreamSaveAndLoad::DeserializeOptions(VFS::files.Find("/OptionGlobal.tph")->Content())->dialogueSizeMultiplier, 1.5f);
}

TEST_F(Facade, BinImagesAndChapters) {
    // An entry is a name, an icon path and an image path separated by bars. The one without bars
    // is skipped, so "Sea" ends up at index 1 although it is third in the list.
    options.binUnlock = {"Rain|icons/rain.png|images/rain.png", "broken entry", "Sea|icons/sea.png|images/sea.png"};
    EXPECT_TRUE(facade->HasUnlockedImages());
    const auto images = facade->GetAllUnlockImage();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].name, "Sea");
    EXPECT_EQ(images[1].imageURL, "images/sea.png");

    // A chapter file that is missing keeps its place: chapter 1 stays the second path.
    facade->Save_CreateSave("Chapter source");
    Write("/Chapter1.tph", StreamSaveAndLoad::SerializeSave(*facade->dataSaves[2]));
    // The first path has no file behind it. It still counts in the total and gives an empty
    // chapter with a warning.
    facade->chapterSaveFileName = {"/Chapter0.tph", "/Chapter1.tph"};
    facade->Chapter_LoadChapterList();
    EXPECT_EQ(facade->Chapter_GetNumberOfChapter(), 2);
    log.Clear();
    EXPECT_TRUE(facade->Chapter_GetChapter(0).empty);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Asked chapter files n0 but the files is null."));
    const auto chapter = facade->Chapter_GetChapter(1);
    EXPECT_FALSE(chapter.empty);
    EXPECT_EQ(chapter.currentChapter, 6);
    EXPECT_TRUE(chapter.gameEndingSeen);
    // An index past the end of the list also gives an empty chapter.
    EXPECT_TRUE(facade->Chapter_GetChapter(2).empty);
    // A replay from the pause menu replaces the slot's record in memory only.
    const auto before = VFS::Version;
    facade->Chapter_LoadChapter(1, 2);
    EXPECT_EQ(facade->dataSaves[2]->_currentChapter, 6);
    EXPECT_EQ(facade->dataSaves[2]->id, "Chapter source");
    EXPECT_EQ(VFS::Version, before);
}

}  // namespace
