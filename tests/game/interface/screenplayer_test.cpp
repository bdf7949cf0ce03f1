// The screenplayer's startup page on the menu as the program builds it: the slot list after
// creating, deleting and reading a damaged slot, the proposed names, and the player's own names
// shown as typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/core/game_data.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/screenplayer_panel.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "interface_fixture.hpp"

namespace {

using namespace Mirevand::UI::MenuOS;
using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using VFS = Durvik::Porting::VirtualFileSystem;

// Test rig for the startup page, with an engine and a menu of its own. The raw pointers are looked
// up in the engine's objects and own nothing, so they are good only while the menu lives. Tests
// usually fill slots with Put, call Open, then read the list back through Shown and Entry.
struct Menu {
    engine::Engine eng;
    engine::LogCapture log;
    MenuOS* menu = nullptr;
    OS_SaveAndScene* facade = nullptr;
    ScreenplayerPanel* window = nullptr;
    ScreenplayerStartupPanel* startup = nullptr;
    ScreenplayerSavesBar* bar = nullptr;

    // The hook runs after the virtual files are emptied and before GameData and the menu are
    // created, so save files it writes are already there when the facade is first asked for. The
    // selected index and the new flag are static and outlive a test, hence their reset here.
    explicit Menu(std::function<void()> before = {}) {
        VFS::Deserialize({});
        if (before) before();
        MenuOS::currSelectedPlayerSaveIndex = -1;
        MenuOS::currSelectedPlayerSaveIsNew = false;
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        {
            // The inner block ends this scope before MenuOS::Create runs, so GameData and the
            // audio object are made ahead of the menu.
            engine::BuildScope scope;
            engine::Entity::Create("GameData")->AddComponent<GameData>();
            engine::Entity::Create("Audio")->AddComponent<interfacetest::OneShotAudio>();
        }
        menu = MenuOS::Create();
        facade = MenuOS::saveData();
        window = engine::Object::FindFirst<ScreenplayerPanel>(true);
        startup = engine::Object::FindFirst<ScreenplayerStartupPanel>(true);
        bar = engine::Object::FindFirst<ScreenplayerSavesBar>(true);
        Frames(2);
    }
    ~Menu() {
        if (menu) engine::Object::DestroyImmediate(menu->entity());
        MenuOS::I.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(0.05f);
    }
    // Fills the facade's slot in memory only: no file is written and the bar is not refreshed, so
    // call it before Open or follow it with a Refresh. The tests use slots 0 to 2. Dates are
    // written month first, as in 11/03/2024 for 3 November.
    void Put(int slot, std::string id, std::string date) {
        auto r = std::make_shared<GameData::SaveData>();
        r->id = std::move(id);
        r->dateAndHour = std::move(date);
        facade->dataSaves[static_cast<std::size_t>(slot)] = r;
    }
    // The screenplayer open on its startup page, as the dock opens it.
    void Open() {
        menu->SetDesktopActive(true);
        menu->desktop()->SetMode(Desktop::Mode::normal);
        menu->TogglePanel(MenuOSSection::screenplayer, true, false);
        Frames(1);
        // Looked up again once the panel is open, so that Shown and Entry read the bar as it
        // stands now rather than the one found at construction.
        bar = engine::Object::FindFirst<ScreenplayerSavesBar>(true);
    }
    // The visible entries in drawing order: "label (slot)".
    std::vector<std::string> Shown() const {
        std::vector<ScreenplayerSaveSlot*> slots;
        for (const auto& s : bar->saveSlots())
            if (s && s->entity()->activeSelf()) slots.push_back(s.get());
        // The slot array is not in display order; the position among siblings is. In the first
        // test slot 2 is drawn above slot 0 although it comes later in the array.
        std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) {
            return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
        });
        std::vector<std::string> out;
        for (auto* s : slots) out.push_back(s->_tfLabel->shownText() + " (" + std::to_string(s->_index) + ")");
        return out;
    }
    // Matches on the slot number, not on the drawn position, and returns hidden entries too, which
    // lets tests check that an entry is inactive. Null when no entry has that number.
    ScreenplayerSaveSlot* Entry(int slot) const {
        for (const auto& s : bar->saveSlots())
            if (s && s->_index == slot) return s.get();
        return nullptr;
    }
};

TEST(SaveSlots, TheBarListsTheSavedScreenplaysNewestFirst) {
    Menu m;
    m.Put(0, "Mirevand 01", "11/02/2024 10:00");
    m.Put(2, "Mirevand 03", "11/03/2024 08:30");
    m.Open();
    EXPECT_EQ(m.startup->currState(), ScreenplayerStartupPanel::State::welcomeWithSaves);
    // Two saves but three entries: the empty slot 1 keeps its entry, which is merely inactive.
    ASSERT_EQ(m.bar->saveSlots().size(), 3u);
    EXPECT_EQ(m.Shown(), (std::vector<std::string>{"Mirevand 03 (2)", "Mirevand 01 (0)"}));
    EXPECT_FALSE(m.Entry(1)->entity()->activeSelf());
    // The entry shows the day first: the stored 11/03/2024 becomes 03/11/2024, with three spaces
    // before the time.
    EXPECT_EQ(m.Entry(2)->_tfDate->text(), "03/11/2024   08:30");
    EXPECT_EQ(m.Entry(0)->_tfCompletion->shownText(), "0% completed");
    auto recent = ScreenplayerStartupPanel::GetMostRecentSaveInfo();
    ASSERT_TRUE(recent.has_value());
    EXPECT_EQ(recent->index, 2);
}

TEST(SaveSlots, CreatingAScreenplaySelectsItsSlotAsNew) {
    Menu m;
    m.Put(0, "Mirevand 01", "11/02/2024 10:00");
    EXPECT_EQ(m.startup->GetNewSaveName(), "Mirevand 02");
    m.startup->SubmitNewSaveName("  ");  // blank: refused
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, -1);
    m.Open();
    m.startup->SubmitNewSaveName("Night shift");
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, 2);  // the facade fills the highest free slot
    EXPECT_TRUE(MenuOS::currSelectedPlayerSaveIsNew);
    ASSERT_TRUE(m.facade->dataSaves[2]);
    EXPECT_EQ(m.facade->dataSaves[2]->id, "Night shift");
    EXPECT_EQ(m.window->currSubsection(), ScreenplayerPanel::Subsection::writer);  // the new page is typed
    // Cleared by hand so that the startup page reopens with slot 2 still selected but no longer
    // marked as new.
    MenuOS::currSelectedPlayerSaveIsNew = false;
    m.window->OpenSubsection(ScreenplayerPanel::Subsection::startupPanel);
    m.Frames(1);
    EXPECT_EQ(m.Shown().size(), 2u);
    EXPECT_TRUE(m.Entry(2)->button()->isOn());                       // the selected one
    EXPECT_FALSE(m.Entry(2)->_btDelete->entity()->activeSelf());     // cannot be deleted while selected
    EXPECT_TRUE(m.Entry(0)->_btDelete->entity()->activeSelf());
}

// The name field has the selection when the page opens; pressing Create moves it to the button,
// and the field's end of editing must not fight that move.
TEST(SaveSlots, LeavingTheNameFieldForTheCreateButtonMovesTheSelectionQuietly) {
    Menu m;
    m.Open();
    m.startup->SwitchState(ScreenplayerStartupPanel::State::createNew);
    m.Frames(1);
    auto* es = engine::ui::EventSystem::current();
    ASSERT_NE(es, nullptr);
    ASSERT_EQ(es->currentSelected(), m.startup->_inputNewSaveId->entity());
    // Drops what opening the page logged, so the error check below covers only the change of
    // selection.
    m.log.Clear();
    es->SetSelected(m.startup->_btCreate->entity());
    EXPECT_EQ(es->currentSelected(), m.startup->_btCreate->entity());
    EXPECT_FALSE(m.startup->_inputNewSaveId->isFocused());
    const auto errors = m.log.texts(engine::LogLevel::Error);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(SaveSlots, WithEverySlotUsedCreatingSelectsNothing) {
    Menu m;
    for (int i = 0; i < 3; ++i) m.Put(i, "S" + std::to_string(i), "11/02/2024 10:00");
    // Submitted without opening the page. The index stays at the -1 set by the constructor because
    // slots 0 to 2 are all taken.
    m.startup->SubmitNewSaveName("One more");
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, -1);
    EXPECT_FALSE(MenuOS::currSelectedPlayerSaveIsNew);
}

TEST(SaveSlots, DeletingAScreenplayHidesItsEntryAndClearsItsSelection) {
    Menu m;
    m.Put(0, "Mirevand 01", "11/02/2024 10:00");
    m.Put(1, "Mirevand 02", "11/02/2024 11:00");
    m.Open();
    MenuOS::currSelectedPlayerSaveIndex = 1;
    m.bar->Refresh();
    // A start value that is neither a slot number nor the -1 for no selection, so a notification
    // that never came would show up as -9.
    int deleted = -9;
    // The local's address serves as the listener's key. The lambda holds a reference to that
    // local, so the listener must be removed before the test returns.
    MenuOSNotifier::OnSaveInfoDeleted.Add(&deleted, [&deleted](std::int32_t s) { deleted = s; });
    m.Entry(1)->DeleteMe_Confirmed();
    MenuOSNotifier::OnSaveInfoDeleted.RemoveAll(&deleted);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, -1);
    EXPECT_FALSE(m.facade->dataSaves[1]);
    EXPECT_TRUE(m.log.Count("Request deletion of Mirevand 02") == 1u);
    m.bar->Refresh();
    EXPECT_EQ(m.Shown(), (std::vector<std::string>{"Mirevand 01 (0)"}));
    // The deleted name is free again: with only 01 left, the proposal is 02.
    EXPECT_EQ(m.startup->GetNewSaveName(), "Mirevand 02");
}

TEST(SaveSlots, ADamagedSlotIsHiddenAndTheOthersStillShow) {
    // Both files must exist before the menu is built, so they are written in the hook: slot 0
    // through the normal save path, slot 1 as 37 raw bytes that are no valid save.
    Menu m([] {
        GameData::SaveData good;
        good.id = "Kept";
        good.dateAndHour = "11/02/2024 10:00";
        StreamSaveAndLoad::SaveSaveFile(good, 0);
        VFS::FileStream f("/SaveFiles1.tph", Durvik::Porting::FileMode::Create);
        f.Write(std::vector<std::uint8_t>(37, 0xAB));
        f.Close();
    });
    m.Open();
    EXPECT_EQ(m.Shown(), (std::vector<std::string>{"Kept (0)"}));
    // The damaged slot still has an entry object; its Refresh returns false as there is nothing to
    // show.
    EXPECT_FALSE(m.Entry(1)->Refresh());
}

TEST(SaveSlots, ProposedNamesSkipTheTakenOnesExactly) {
    struct Case {
        std::vector<std::string> taken;
        std::string proposed;
    };
    // The cases cover a gap between taken names, a free first number, a name differing only in
    // letter case, which does not count as taken, names stored out of order, and no saves at all.
    const std::vector<Case> cases = {{{"Mirevand 01", "Mirevand 03"}, "Mirevand 02"},
                                     {{"Mirevand 02"}, "Mirevand 01"},
                                     {{"mirevand 01"}, "Mirevand 01"},
                                     {{"Mirevand 02", "Mirevand 01", "Mirevand 03"}, "Mirevand 04"},
                                     {{}, "Mirevand 01"}};
    Menu m;
    for (const auto& c : cases) {
        // Empties the slots between cases. Without it the last case, which puts nothing, would
        // still see 01 to 03 from the case before and get "Mirevand 04" instead of "Mirevand 01".
        m.facade->dataSaves = {};
        for (std::size_t i = 0; i < c.taken.size(); ++i) m.Put(static_cast<int>(i), c.taken[i], "11/02/2024 10:00");
        EXPECT_EQ(m.startup->GetNewSaveName(), c.proposed);
    }
}

TEST(SaveSlots, EqualDatesMakeTheLowerSlotTheMostRecent) {
    Menu m;
    EXPECT_FALSE(ScreenplayerStartupPanel::GetMostRecentSaveInfo().has_value());
    m.Put(2, "B", "11/02/2024 10:00");
    m.Put(1, "A", "11/02/2024 10:00");
    // With equal dates the lower index decides, so 1 is expected and not 2. An ascending scan that
    // also replaced its pick on equal dates would end on 2.
    EXPECT_EQ(ScreenplayerStartupPanel::GetMostRecentSaveInfo()->index, 1);
}

TEST(SaveSlots, ANameWithMarkupIsShownAsTyped) {
    Menu m;
    m.Put(0, "<color=red>Bold</b> <sprite=1>", "11/02/2024 10:00");
    m.Open();
    // Compares the text as displayed, so a tag taken as markup and dropped from the name would
    // fail here.
    EXPECT_EQ(m.Entry(0)->_tfLabel->shownText(), "<color=red>Bold</b> <sprite=1>");
    m.Entry(0)->DeleteMe();
    ASSERT_TRUE(Popup::I);
    // The question must hold the name unchanged with the question mark right after it; the wording
    // before it is left open.
    EXPECT_NE(Popup::I->_tf->shownText().find("<color=red>Bold</b> <sprite=1>?"), std::string::npos);
}

}  // namespace
