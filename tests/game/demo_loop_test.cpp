// The demo's whole loop from the shipped content, played headless: the last day meets the lock door
// of ALL_OR_NOTHING and leaves for the crash; the crash offers the memory that opens it; the memory
// is won; the crash rewinds and hands the key over; the day comes back to its door and goes through
// it, on to the bedroom, whose stages lead to the final choice and the menu's end screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/demo_screenplay.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_scenes.hpp"
#include "game_fixture.hpp"

namespace {

using Speed = Timeline_Manager::SpeedState;
using MenuOS = Mirevand::UI::MenuOS::MenuOS;
using VFS = Durvik::Porting::VirtualFileSystem;

const std::string kLastDay = "Tusquel-redoProto";
const std::string kCrash = "HubMemories-CrashScene";
const std::string kBedroom = "HubMemories-Bedroom";

// The game as a player meets it: every object is looked up again each time, since the scenes
// replace one another under the test.
struct Loop {
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    engine::Keyboard* kb = nullptr;
    engine::Mouse* mouse = nullptr;
    std::vector<std::string> seen;  // every line shown, in order: the day's box, then the hubs' lines
    std::vector<std::string> loads;  // the scenes as they were loaded
    std::string box;
    std::vector<std::string> hubSeen;

    // The program started in `first`; with `image`, a save image kept by an earlier start.
    explicit Loop(const std::string& first = kLastDay, const std::vector<std::uint8_t>* image = nullptr) {
        TranslationManager::ForgetTables();
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        gametest::StartWithOptionsFile(TranslationManager::LangageEnum::en);
        kb = &in.AddKeyboard();
        mouse = &in.AddMouse();
        in.AddTouchscreen();
        RegisterLastDayScene();
        RegisterMemoryScenes();
        EXPECT_TRUE(eng.Boot(first));
        if (image) VFS::Deserialize(*image);
        Continue();
    }
    // As the program's first-frame step does it: a slot whose checkpoint belongs to another scene is
    // handed over once that scene is open.
    void Continue() {
        if (DemoScreenplay::ContinueOrCreate()) return;
        Frames(1);
        EXPECT_TRUE(DemoScreenplay::ContinueOrCreate()) << "the slot's own scene did not open";
    }
    ~Loop() {
        MenuOS::state = MenuOS::State::closed;
        MenuOS::mode = MenuOS::Mode::unset;
        GameManager::SharedOptions().CharacterColors.clear();
        TranslationManager::ForgetTables();
    }

    static bool Loaded(const std::string& scene) { return engine::Scenes::GetSceneByName(scene).isLoaded(); }
    static std::string Active() { return engine::Scenes::GetActiveScene().name(); }
    static Story_Manager* Story() { return engine::Object::FindFirst<Story_Manager>(); }
    static UI_Manager* Ui() { return engine::Object::FindFirst<UI_Manager>(); }

    // The day's dialogue box as it changes; a hub's or memory's lines (floating, or the spoken line
    // below them) the first time each shows.
    void Sample() {
        if (Story()) {
            UI_Manager* ui = Ui();
            const std::string b = ui && ui->dialog_Manager && ui->dialog_Manager->dialog ? ui->dialog_Manager->dialog->text() : "";
            if (b != box && !(box = b).empty()) seen.push_back(box);
        } else if (auto* hub = HubMemories_manager::Current(); hub && hub->ui_mng) {
            std::vector<engine::text::RichText*> lines;
            for (auto& l : hub->ui_mng->thoughText) lines.push_back(l.get());
            lines.push_back(hub->ui_mng->dialText.get());
            for (auto* l : lines) {
                const std::string t = l ? l->text() : "";
                if (!t.empty() && std::find(hubSeen.begin(), hubSeen.end(), t) == hubSeen.end()) {
                    hubSeen.push_back(t);
                    seen.push_back(t);
                }
            }
            box.clear();
        }
        const std::string active = Active();
        if (loads.empty() || loads.back() != active) loads.push_back(active);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            in.Frame();
            Sample();
        }
    }
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    // The last lines of the log, for a failure's message.
    std::string LogTail(std::size_t n = 40) const {
        const auto t = log.texts();
        std::string out;
        for (std::size_t i = t.size() > n ? t.size() - n : 0; i < t.size(); ++i) out += "\n  " + t[i];
        return out;
    }
    bool Saw(const std::string& line) const { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    void Tap() {
        in.Press(kb->spaceKey());
        Frames(1);
        in.Release(kb->spaceKey());
        Frames(40);
    }
    void ClickAt(engine::Vector2 at) { gametest::ClickAt(at, [this](int n) { Frames(n); }); }
    static ThoughDoor* Door(const std::string& label) {
        for (auto* d : engine::Object::FindAll<ThoughDoor>())
            if (d->LabelId() == label) return d;
        return nullptr;
    }
    void OpenDoor(const std::string& label) {
        if (ThoughDoor* d = Door(label)) ClickAt(gametest::DoorScreenPoint(*d));
    }
    void TakeWord(int k) {
        auto* thoughts = Ui()->though_Manager.get();
        FramesUntil([&] { return thoughts->tdChoice && thoughts->tdChoice->finishAppear; }, 900);
        for (const auto& zone : thoughts->allCurrentChoice)
            if (zone && zone->indexChoice == k) {
                const auto r = engine::ui::RectTransformUtility::ScreenRect(zone->rectTransform.get());
                ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
                return;
            }
        // Read once already, a door's thought may offer no words the second time.
    }
    void ClickSlot(Choice_Manager& presenter, int slot) {
        const auto r = engine::ui::RectTransformUtility::ScreenRect(presenter.choiceTxt[static_cast<std::size_t>(slot)]->rectTransform());
        ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // A tap on a hub's item where the hub's camera sees it.
    void TapItem(const MemoryItem& item) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(item.transform()->position());
        in.TouchDown(0, {p.x, p.y});
        Frames(1);
        in.TouchUp(0);
        Frames(1);
    }
    // The day until it leaves for another scene: taps, the doors read at the wait for the
    // thoughts (the window's, whose word gives TRUST_ME; then the two lock doors whose keys are now
    // held), the first choice taken.
    void PlayTheDayUntilItLeaves() {
        // Once the day asks for the other scene the player waits: a tap there would read on, in the
        // day, a line the crash is to show.
        auto leaving = [this] {
            const auto t = log.texts();
            return std::count_if(t.begin(), t.end(), [](const std::string& l) {
                return l.rfind("Load CrashScene with", 0) == 0 || l.rfind("Load Bedroom with", 0) == 0;
            });
        };
        const auto left = leaving();
        Frames(70);
        for (int i = 0; i < 200 && Story() && Active() == kLastDay && leaving() == left; ++i) {
            Story_Manager* story = Story();
            UI_Manager* ui = Ui();
            if (story->onThoughPause) {
                auto read = [&] { FramesUntil([&] { return !Ui() || !Ui()->TDalreadyActive(); }, 900); };
                OpenDoor("Window");
                TakeWord(0);
                read();
                OpenDoor("TRUST_ME");
                TakeWord(1);
                read();
                OpenDoor("CARE");
                read();
                continue;
            }
            if (ui && ui->GetChoiceMng() && ui->GetChoiceMng()->numerChoice > 0) {
                Frames(30);
                ClickSlot(*ui->GetChoiceMng(), 0);
                Frames(40);
                continue;
            }
            Tap();
        }
    }
    // A memory on top of its hub, played to its end: its door's thought opened, read to the ⛐ that
    // ends it, and the hub's return waited for.
    Memorie_Manager* PlayTheMemory(const std::string& scene) {
        Memorie_Manager* memory = nullptr;
        FramesUntil([&] {
            memory = Loaded(scene) ? engine::Object::FindFirst<Memorie_Manager>() : nullptr;
            return memory && memory->holdByAnItemInHub && GameManager::instance.get() == memory->localGameManager.get();
        }, 600);
        if (!memory) return nullptr;
        // Its door, once its first pass is over, is opened as a player would: seen through the
        // camera that renders now (the hub's objects are hidden, its camera with them) and clicked.
        ThoughDoor* door = memory->thoughDoorList.front().get();
        const bool clickable = FramesUntil([&] {
            return !memory->firstPass && !memory->rewindTime && !door->inactive && memory->thoughFinish &&
                   GameManager::instance && !GameManager::instance->cantClickOnTD;
        }, 60 * 30);
        EXPECT_TRUE(clickable) << "the door never came into play" << LogTail();
        // A framed memory's door is seen within its clip only; a scrub would take it there.
        if (memory->frameBySeconds > 0.0f) memory->realTime = 3.0;
        FramesUntil([&] { return door->activenessByTimeline == 1.0f; }, 400);
        const engine::Camera* view = engine::Camera::main();
        EXPECT_NE(view, nullptr) << "no camera renders the memory";
        if (!view || !clickable) return nullptr;
        const engine::Vector2 at = gametest::DoorScreenPoint(*door);
        const engine::Vector3 depth = view->WorldToScreenPoint(door->transform()->position());
        EXPECT_GT(depth.z, 0.0f) << "the door stands behind the camera";
        EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(engine::Screen::width()) &&
                    at.y <= static_cast<float>(engine::Screen::height()))
            << "the door is off screen at " << at.x << ", " << at.y;
        ClickAt(at);
        EXPECT_FALSE(memory->thoughFinish) << "a click on the door opens its thought";
        if (memory->thoughFinish) return nullptr;
        // Past its first pass a memory's thought waits for a click on each line, up to its ⛐.
        for (int i = 0; i < 30 && !memory->finishing().IsRunning(); ++i) {
            Frames(30);
            in.Press(mouse->leftButton());
            Frames(1);
            in.Release(mouse->leftButton());
            Frames(1);
        }
        return memory;
    }
};

MemoryItem* Item(HubMemories_manager& hub, MemoryItemEnum id) {
    for (const auto& i : hub.memoryItemPool)
        if (i && i->id == id) return i.get();
    return nullptr;
}

// The checkpoint the demo's slot holds now, read back from the slot file.
std::string SlotCheckpoint() {
    const auto save = StreamSaveAndLoad::LoadSaveFile(DemoScreenplay::kSlot);
    return save && save->_lastCheckpoint ? save->_lastCheckpoint->id : "(none)";
}
int SlotLineCount() {
    const auto save = StreamSaveAndLoad::LoadSaveFile(DemoScreenplay::kSlot);
    return save && save->_lastCheckpoint ? save->_lastCheckpoint->timeStamp.numberStepOnDialog : -99;
}

TEST(DemoLoop, LastDayLockDoorCrashMemoryKeyHandOverDoorBedroomFinalChoice) {
    Loop g;
    // The day -------------------------------------------------------------------------------------
    g.PlayTheDayUntilItLeaves();
    ASSERT_TRUE(g.FramesUntil([] { return Loop::Active() == kCrash; }, 600))
        << ::testing::PrintToString(g.seen) << g.LogTail() << "\nstory: "
        << (Loop::Story() ? Loop::Story()->currentStory->currentText() + " pause " + std::to_string(Loop::Story()->onThoughPause) +
                                " click " + std::to_string(Loop::Story()->globalClickIsAuthorize) + " can " + std::to_string(Loop::Story()->currentStory->canContinue())
                          : std::string("none"));
    for (const char* line : {"Junon : Tomorrow, then.", "Junon : Something is missing. Something before the rain."})
        EXPECT_TRUE(g.Saw(line)) << line << ::testing::PrintToString(g.hubSeen);
    EXPECT_FALSE(Loop::Loaded(kLastDay));
    GameData& data = *GameData::instance;
    ASSERT_FALSE(data.listDoorMet->empty());
    EXPECT_EQ(data.listDoorMet->back()->id, KeyThough::ALL_OR_NOTHING);
    EXPECT_EQ(data.outro_ink, "LastDay_Demo_Crash");
    EXPECT_EQ(data.outro_flagToTpTo, TimelineFlagEnum::ParkingOutro);

    // The crash: its outro, its one key to show, its checkpoint ---------------------------------------
    g.Frames(5);
    auto* crash = engine::Object::FindFirst<Crash_Manager>();
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->keyFlagToShow, std::vector<KeyThough>{KeyThough::ALL_OR_NOTHING});
    MemoryItem* box = Item(*crash, MemoryItemEnum::peppermintBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(crash->memoryItemUsed.size(), 1u);
    EXPECT_EQ(box->keyMemories, KeyThough::ALL_OR_NOTHING);
    EXPECT_EQ(box->inkToLoad ? box->inkToLoad->name : "", "Memory_Bird");
    EXPECT_EQ(SlotCheckpoint(), "Crash ALL_OR_NOTHING");
    // The window of the key's crash sequence: 36 s to 42 s.
    EXPECT_FLOAT_EQ(crash->slowDownStartAndEnd.x, 36.0f);
    EXPECT_FLOAT_EQ(crash->slowDownStartAndEnd.y, 42.0f);
    // A tap before the window does nothing.
    g.FramesUntil([&] { return crash->on; }, 120);
    g.TapItem(*box);
    EXPECT_FALSE(Loop::Loaded("Memory_Bird"));
    // The what-happened door: raised by the outro, shown by the crash's timeline, it holds the
    // crash until its thought is read, whose ▶ plays the crash on.
    ThoughDoor* what = crash->WhatHappenned_TD.get();
    ASSERT_NE(what, nullptr);
    ASSERT_TRUE(g.FramesUntil([&] { return !what->inactive && what->activenessByTimeline == 1.0f; }, 60 * 40)) << g.LogTail();
    EXPECT_GE(crash->timelineDirector->time(), 12.0) << "the door shows with its clip";
    g.Frames(60);
    EXPECT_EQ(crash->currentSpeed, Speed::paused) << "the door holds the crash";
    const double held = crash->timelineDirector->time();
    EXPECT_LT(held, 36.0);
    g.OpenDoor(what->LabelId());
    ASSERT_TRUE(g.FramesUntil([&] { return g.Saw("What happened?"); }, 600)) << ::testing::PrintToString(g.hubSeen) << g.LogTail();
    ASSERT_TRUE(g.FramesUntil([&] { return crash->currentSpeed == Speed::playing; }, 600)) << g.LogTail();
    EXPECT_TRUE(what->inactive) << "read once, the door is gone";
    ASSERT_TRUE(g.FramesUntil([&] { return crash->currentSpeed == Speed::slowdown; }, 60 * 45));
    EXPECT_GE(crash->timelineDirector->time(), 35.9);
    for (const char* line : {"Junon : The road, the rain on the windscreen.", "Junon : Then the lights."})
        EXPECT_TRUE(g.Saw(line)) << line << ::testing::PrintToString(g.hubSeen);
    g.Frames(2);
    EXPECT_TRUE(box->outline && box->outline->enabled()) << "the item is outlined in the window";
    // The window's opening saved the crash's checkpoint again, marked as its own resave.
    EXPECT_EQ(SlotCheckpoint(), "Crash ALL_OR_NOTHING");
    EXPECT_EQ(SlotLineCount(), -1);

    // The memory on top of the crash, won ------------------------------------------------------------
    g.Frames(30);
    g.TapItem(*box);
    Memorie_Manager* memory = g.PlayTheMemory("Memory_Bird");
    ASSERT_NE(memory, nullptr) << ::testing::PrintToString(g.log.texts(engine::LogLevel::Error));
    EXPECT_TRUE(Loop::Loaded(kCrash));
    EXPECT_EQ(memory->memoriesBound, KeyThough::ALL_OR_NOTHING);
    ASSERT_TRUE(g.FramesUntil([&] { return crash->currentSpeed == Speed::rewind; }, 600));
    EXPECT_EQ(data.lastUnlockedMemories, KeyThough::ALL_OR_NOTHING);
    EXPECT_TRUE(box->visited);

    // The hand-over: the day comes back with the key and rewinds to the first lock door met whose
    // key it now holds (TRUST_ME's, whose key the window's thought gave after the door was met),
    // and from there meets the door of ALL_OR_NOTHING again, held now, and goes through it.
    ASSERT_TRUE(g.FramesUntil([] { return Loop::Active() == kLastDay && Loop::Story(); }, 60 * 30));
    EXPECT_FALSE(Loop::Loaded(kCrash));
    EXPECT_FALSE(Loop::Loaded("Memory_Bird"));
    EXPECT_TRUE(engine::Object::FindAll<Crash_Manager>(true).empty());
    EXPECT_TRUE(engine::Object::FindAll<Memorie_Manager>(true).empty());
    g.Frames(5);
    EXPECT_TRUE(Loop::Story()->CurrentlyHaveKey(KeyThough::ALL_OR_NOTHING));
    EXPECT_TRUE(g.log.Contains("We found res ! "));
    EXPECT_TRUE(g.log.Contains("Deblock keyDoor: TRUST_ME"));
    const std::size_t before = g.seen.size();
    g.PlayTheDayUntilItLeaves();
    const std::vector<std::string> again(g.seen.begin() + static_cast<std::ptrdiff_t>(before), g.seen.end());
    const std::string through = "Junon : The bird on the fence. I remember it now.";
    EXPECT_TRUE(std::find(again.begin(), again.end(), through) != again.end()) << ::testing::PrintToString(again);
    EXPECT_TRUE(std::find(again.begin(), again.end(), "Junon : Something is missing. Something before the rain.") == again.end());
    EXPECT_TRUE(g.log.Contains("Flag already in it :ALL_OR_NOTHING"));
    EXPECT_EQ(SlotCheckpoint(), "Checkpoint_Diner_002") << "the day's checkpoints are written again on the way";

    // The bedroom ------------------------------------------------------------------------------------
    g.FramesUntil([] { return Loop::Active() == kBedroom; }, 600);
    ASSERT_EQ(Loop::Active(), kBedroom) << ::testing::PrintToString(g.seen);
    EXPECT_FALSE(Loop::Loaded(kLastDay));
    g.Frames(5);
    auto* bedroom = engine::Object::FindFirst<Bedroom_Manager>();
    ASSERT_NE(bedroom, nullptr);
    auto inPlay = [&] {
        std::vector<MemoryItemEnum> out;
        for (const auto& i : bedroom->memoryItemUsed)
            if (i) out.push_back(i->id);
        return out;
    };
    ASSERT_TRUE(g.FramesUntil([&] { return inPlay() == std::vector<MemoryItemEnum>{MemoryItemEnum::crucifix}; }, 60 * 15));
    EXPECT_TRUE(g.Saw("Marie : You are awake. Good."));
    EXPECT_TRUE(g.Saw("Marie : Look around you. Start with the cross."));
    EXPECT_EQ(SlotCheckpoint(), "Checkpoint_Marie_001");
    EXPECT_EQ(Item(*bedroom, MemoryItemEnum::crucifix)->keyMemories, KeyThough::UNFAIR);
    // The crucifix's memory, then every item but the car key, one by one, then the key.
    auto visit = [&](MemoryItemEnum id, const std::string& scene) {
        SCOPED_TRACE(FlagUtils<MemoryItemEnum>::stringFromEnumValue(id));
        MemoryItem* item = Item(*bedroom, id);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(g.FramesUntil([&] { return bedroom->on; }, 300));
        g.TapItem(*item);
        ASSERT_NE(g.PlayTheMemory(scene), nullptr);
        ASSERT_TRUE(g.FramesUntil([&] { return !Loop::Loaded(scene) && GameManager::instance.get() && GameManager::instance->bedroom_manager.get() == bedroom; }, 600)) << g.LogTail(60);
        EXPECT_EQ(GameManager::instance.get()->currentType, GameManager::sceneType::Bedroom);
        EXPECT_TRUE(engine::Object::FindAll<Memorie_Manager>(true).empty()) << "the memory left nothing behind";
    };
    visit(MemoryItemEnum::crucifix, "Memory_Hurtbody");
    ASSERT_TRUE(g.FramesUntil([&] { return inPlay().size() == 3u; }, 60 * 15));
    EXPECT_TRUE(g.Saw("Marie : Now the rest of it. All of it."));
    EXPECT_EQ(SlotCheckpoint(), "Checkpoint_Marie_003");
    for (auto id : inPlay()) EXPECT_NE(id, MemoryItemEnum::key);
    visit(MemoryItemEnum::book, "Memory_Bird");
    visit(MemoryItemEnum::brush, "Memory_Hurtbody");
    EXPECT_EQ(inPlay(), std::vector<MemoryItemEnum>{MemoryItemEnum::crucifix});
    visit(MemoryItemEnum::crucifix, "Memory_Hurtbody");
    EXPECT_EQ(inPlay(), std::vector<MemoryItemEnum>{MemoryItemEnum::key});
    visit(MemoryItemEnum::key, "Memory_Bird");

    // The final choice: its three doors, each unlocking its choice, then the pick -----------------------
    const std::string question = "Marie : So. What will you do?";
    ASSERT_TRUE(g.FramesUntil([&] { return g.Saw(question); }, 60 * 15)) << ::testing::PrintToString(g.seen);
    EXPECT_TRUE(g.Saw("Marie : And the key. You know which one."));
    EXPECT_EQ(SlotCheckpoint(), "Checkpoint_Marie_006");
    g.Frames(60);
    for (ThoughDoor* door : {Loop::Door("refuse"), Loop::Door("agree"), Loop::Door("hope")}) {
        ASSERT_NE(door, nullptr);
        bedroom->LaunchThough(*door);
        g.Frames(2);
        g.FramesUntil([&] { return bedroom->thoughFinish; }, 900);
    }
    ASSERT_TRUE(g.FramesUntil([&] { return bedroom->GetChoiceCurrentSize() == 3; }, 600));
    Choice_Manager& presenter = *bedroom->choiceMng;
    g.FramesUntil([&] { return presenter.numerChoice == 3; }, 600);
    g.Frames(30);
    g.ClickSlot(presenter, 1);  // agree
    ASSERT_TRUE(g.FramesUntil([] { return MenuOS::I && MenuOS::I->isOpen(); }, 60 * 10));
    EXPECT_TRUE(g.Saw("Junon : Yes. Let us go."));
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gameEnd);
    EXPECT_EQ(GameManager::instance->endingChoose, 2);
    EXPECT_TRUE(GameManager::instance->onFinalMenuChoice);

    // Scenes in the order the player met them.
    const std::vector<std::string> order = {kLastDay, kCrash, kLastDay, kBedroom};
    std::vector<std::string> mains;
    for (const auto& s : g.loads)
        if (mains.empty() || mains.back() != s) mains.push_back(s);
    EXPECT_EQ(mains, order);
}

// The crash's checkpoints hold no line of a script (its own, "Crash " + the key, and its -1 resave
// at the slow-down): a later start of the program in the last day hands them to the crash, as the
// menu's continue would, rather than looking for a script the stamp does not name.
TEST(DemoLoop, ASecondStartInTheLastDayContinuesTheCrashsCheckpointsInTheCrash) {
    struct Case {
        bool resave;
        int lineCount;
    };
    for (const Case c : {Case{false, 0}, Case{true, -1}}) {
        SCOPED_TRACE(c.resave ? "the resave" : "the crash's own");
        std::vector<std::uint8_t> image;
        {
            Loop first(kCrash);
            first.Frames(5);
            ASSERT_NE(engine::Object::FindFirst<Crash_Manager>(), nullptr);
            GameManager::instance->Checkpoint("Crash ALL_OR_NOTHING", false);
            if (c.resave) GameManager::instance->Checkpoint("", false);
            first.Frames(2);
            ASSERT_EQ(SlotCheckpoint(), "Crash ALL_OR_NOTHING");
            ASSERT_EQ(SlotLineCount(), c.lineCount);
            image = VFS::Serialize();
        }
        Loop again(kLastDay, &image);
        EXPECT_TRUE(again.log.Contains(engine::LogLevel::Info, "Continue the screenplay Demo at Crash ALL_OR_NOTHING"));
        ASSERT_TRUE(again.FramesUntil([] { return Loop::Active() == kCrash; }, 10)) << again.LogTail();
        again.Frames(120);
        EXPECT_EQ(Loop::Active(), kCrash);
        EXPECT_NE(engine::Object::FindFirst<Crash_Manager>(), nullptr);
        EXPECT_NE(MenuOS::state, MenuOS::State::closing) << "the crash took the continued screenplay";
        // (The crash alone, without the day's outro and doors, says so; the position is not lost.)
        EXPECT_FALSE(again.log.Contains(engine::LogLevel::Error, "Cannot go back")) << again.LogTail();
    }
}

// A run that starts in the day's scene with a slot whose checkpoint the crash took goes on in the
// crash, as the menu's launch of that slot would, rather than asking the day for a position it
// never had.
TEST(DemoLoop, ASlotLeftInTheCrashContinuesInTheCrash) {
    std::vector<std::uint8_t> image;
    {
        Loop g;
        g.PlayTheDayUntilItLeaves();
        ASSERT_TRUE(g.FramesUntil([] { return Loop::Active() == kCrash; }, 600));
        g.Frames(5);
        ASSERT_EQ(SlotCheckpoint(), "Crash ALL_OR_NOTHING");
        image = VFS::Serialize();
    }
    Loop g;
    VFS::Deserialize(image);
    g.Continue();
    ASSERT_TRUE(g.FramesUntil([] { return Loop::Active() == kCrash; }, 120)) << g.LogTail();
    EXPECT_FALSE(Loop::Loaded(kLastDay));
    g.Frames(60);
    auto* crash = engine::Object::FindFirst<Crash_Manager>();
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->keyFlagToShow, std::vector<KeyThough>{KeyThough::ALL_OR_NOTHING});
    EXPECT_FALSE(g.log.Contains(engine::LogLevel::Error, "Cannot go back to the position")) << g.LogTail();
}

// Whichever scene a run starts in, a slot goes on in the scene its checkpoint belongs to, and the
// scene the run started in does not take it for its own: the crash, handed the day's checkpoint,
// looked for the day's script in its own outro.
TEST(DemoLoop, AStartInAnySceneContinuesTheSlotInItsCheckpointsScene) {
    struct Case {
        std::string taken, checkpoint, start;
    };
    for (const Case& c : {Case{kLastDay, "Checkpoint_Intro_001", kCrash}, Case{kLastDay, "Checkpoint_Intro_001", kBedroom},
                          Case{kBedroom, "Checkpoint_Marie_001", kCrash}}) {
        SCOPED_TRACE(c.checkpoint + " taken in " + c.taken + ", started in " + c.start);
        std::vector<std::uint8_t> image;
        {
            Loop first(c.taken);
            first.Frames(5);
            GameManager::instance->Checkpoint(c.checkpoint, false);
            first.Frames(2);
            ASSERT_EQ(SlotCheckpoint(), c.checkpoint);
            image = VFS::Serialize();
        }
        Loop again(c.start, &image);
        ASSERT_EQ(Loop::Active(), c.taken) << again.LogTail();
        again.Frames(60);
        EXPECT_EQ(Loop::Active(), c.taken);
        EXPECT_FALSE(Loop::Loaded(c.start));
        ASSERT_TRUE(GameData::instance->lastCheckpoint);
        EXPECT_EQ(GameData::instance->lastCheckpoint->id, c.checkpoint);
        EXPECT_EQ(GameData::instance->saveSlotIndex, DemoScreenplay::kSlot);
        for (const char* wrong : {"Load data : no ink", "Cannot go back"})
            EXPECT_FALSE(again.log.Contains(engine::LogLevel::Error, wrong)) << again.LogTail();
    }
}

}  // namespace
