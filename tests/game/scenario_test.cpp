// The last-day demo scene from the shipped content, played headless with scripted input: taps on
// the keyboard, the pointer on the choice buttons, and the unlock a thought would make.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/project.hpp"
#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/control_management.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/demo_screenplay.hpp"
#include "game/interface/menu_os.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "game/narrative/segment.hpp"

namespace {

// The demo running, with what the player saw: the dialogue box, temporary thoughts ("~ ") and each
// set of choices on screen ("? a | b"), in the order they appeared.
struct Demo {
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    engine::Keyboard* kb = nullptr;
    UI_Manager* ui = nullptr;
    Timeline_Manager* timeline = nullptr;
    std::vector<std::string> seen;
    std::vector<float> boxAt;    // the timeline's time when each dialogue line appeared
    std::vector<std::string> lines;
    std::vector<float> pauses;   // the timeline's time at each of its pauses
    std::string box, thought, choices, doorLine;
    std::vector<std::string> thoughtLines;  // the lines of the doors' thoughts, in order
    bool white = false;

    explicit Demo(int language = 0) {
        TranslationManager::ForgetTables();
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        gametest::StartWithOptionsFile(static_cast<TranslationManager::LangageEnum>(language));
        kb = &in.AddKeyboard();
        in.AddMouse();
        RegisterLastDayScene();
        EXPECT_TRUE(eng.Boot("Tusquel-redoProto"));
        ui = engine::Object::FindFirst<UI_Manager>();
        timeline = engine::Object::FindFirst<Timeline_Manager>();
        if (timeline) timeline->OnTimelinePause.Add([this] { pauses.push_back(timeline->GetTime()); });
    }
    ~Demo() {
        GameManager::SharedOptions().CharacterColors.clear();
        TranslationManager::ForgetTables();
    }

    Story_Manager* story() const { return GameManager::instance ? GameManager::instance->story_manager.get() : nullptr; }
    Choice_Manager* presenter() const { return ui ? ui->GetChoiceMng() : nullptr; }
    std::string BoxText() const {
        return ui && ui->dialog_Manager && ui->dialog_Manager->dialog ? ui->dialog_Manager->dialog->text() : "";
    }
    // The texts of the choice slots, "" for an empty one.
    std::vector<std::string> Slots() const {
        std::vector<std::string> out;
        for (const auto& text : presenter()->choiceTxt)
            out.push_back(text && text->entity()->activeInHierarchy() ? text->text() : "");
        return out;
    }
    void Sample() {
        if (!ui) return;
        if (auto b = BoxText(); b != box && !(box = b).empty()) {
            seen.push_back(box);
            lines.push_back(box);
            boxAt.push_back(timeline ? timeline->GetTime() : -1.0f);
        }
        std::string t;
        if (ui->TempThoughDisplay())
            t = ui->though_Manager->thoughGlyphLineList[static_cast<std::size_t>(ui->though_Manager->tempThoughIndex)]
                    ->textGlyph->text();
        // A door's thought: its current line as shown, brackets drawn as zones.
        std::string d;
        for (const auto& door : ui->though_Manager->activeThoughList)
            if (auto* line = door ? door->GetCurrentGlyph_Text() : nullptr) d = line->shownText();
        if (d != doorLine && !(doorLine = d).empty()) thoughtLines.push_back(doorLine);
        if (t != thought && !(thought = t).empty()) seen.push_back("~ " + thought);
        std::string c;
        for (const auto& s : Slots())
            if (!s.empty()) c += (c.empty() ? "? " : " | ") + s;
        if (c != choices && !(choices = c).empty()) seen.push_back(choices);
        // The panel's full moment passes within a frame (its action starts the fade-out at once).
        const bool full = ui->overallUI->panelWhite->color.a >= 1.0f;
        if (full && !white) seen.push_back("(white)");
        white = full;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            in.Frame();
            Sample();
        }
    }
    void Tap() {
        in.Press(kb->spaceKey());
        Frames(1);
        in.Release(kb->spaceKey());
        Frames(40);
    }
    // Taps until choices are on screen (at most `limit` taps); the story waiting for its thoughts
    // is let through the doors (the lock door first, refused; the window's thought without the word
    // that unlocks a choice).
    void TapUntilChoices(int limit) {
        for (int i = 0; i < limit && presenter()->numerChoice == 0; ++i) {
            if (story()->onThoughPause) {
                OpenDoor("TRUST_ME");
                OpenDoor("Window");
                TakeWord(1);
                FramesUntil([this] { return !ui->TDalreadyActive(); }, 900);
                OpenDoor("CARE");
                FramesUntil([this] { return !ui->TDalreadyActive(); }, 900);
            }
            Tap();
        }
    }
    template <class Pred>
    void FramesUntil(Pred done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
    }
    ThoughDoor* Door(const std::string& label) const {
        for (auto* d : engine::Object::FindAll<ThoughDoor>())
            if (d->LabelId() == label) return d;
        return nullptr;
    }
    engine::Vector2 DoorPoint(const std::string& label) const { return gametest::DoorScreenPoint(*Door(label)); }
    void ClickAt(engine::Vector2 at) { gametest::ClickAt(at, [this](int n) { Frames(n); }); }
    void OpenDoor(const std::string& label) { ClickAt(DoorPoint(label)); }
    // Waits for the open thought's words, then clicks word k.
    void TakeWord(int k) {
        auto* thoughts = ui->though_Manager.get();
        FramesUntil([&] { return thoughts->tdChoice && thoughts->tdChoice->finishAppear; }, 900);
        for (const auto& zone : thoughts->allCurrentChoice)
            if (zone && zone->indexChoice == k) {
                const auto r = engine::ui::RectTransformUtility::ScreenRect(zone->rectTransform.get());
                ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
                return;
            }
        ADD_FAILURE() << "no word " << k << " on the thought";
    }
    engine::Vector2 SlotCentre(int slot) const {
        auto* rect = presenter()->choiceTxt[static_cast<std::size_t>(slot)]->rectTransform();
        const auto r = engine::ui::RectTransformUtility::ScreenRect(rect);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void PointAt(int slot) {
        engine::ui::UIDriver::PointerMove(SlotCentre(slot));
        Frames(1);
    }
    void Click(int slot) {
        const auto at = SlotCentre(slot);
        engine::ui::UIDriver::PointerMove(at);
        engine::ui::UIDriver::PointerDown(at);
        Frames(1);
        engine::ui::UIDriver::PointerUp(at);
        Frames(1);
    }
};

TEST(LastDayDemo, TheChoicePointWithItsHiddenChoiceUnlockedAndTaken) {
    Demo demo;
    ASSERT_NE(demo.ui, nullptr);
    demo.Frames(70);
    demo.TapUntilChoices(40);
    ASSERT_EQ(demo.presenter()->numerChoice, 2);
    // The hidden choice keeps its slot empty, and the box is emptied for the choices.
    EXPECT_EQ(demo.Slots(), (std::vector<std::string>{"Yes", "", "No"}));
    demo.Frames(20);
    EXPECT_EQ(demo.BoxText(), "");

    // A thought's 🔑 4 while the choices are shown brings it into its own slot.
    demo.ui->UnlockChoice(4);
    demo.Frames(30);
    EXPECT_EQ(demo.Slots(), (std::vector<std::string>{"Yes", "Maybe, if I remember why", "No"}));
    EXPECT_EQ(demo.presenter()->numerChoice, 3);

    demo.PointAt(1);
    EXPECT_EQ(demo.presenter()->indexUse, 1);
    demo.Click(1);
    EXPECT_EQ(demo.story()->choiceMade, std::vector<int>{1});
    EXPECT_FALSE(demo.story()->globalClickIsAuthorize);
    demo.Frames(40);
    EXPECT_EQ(demo.BoxText(), "Junon : I remember why I should.");
    EXPECT_EQ(demo.Slots(), (std::vector<std::string>{"", "", ""}));
    demo.Tap();
    demo.Tap();
    demo.Tap();
    demo.Frames(200);

    const std::vector<std::string> expected = {
        "(white)",  // the day starts from the opening: white with the logo, then clear
        "Doctor : Good morning, Junon.",
        "Junon : Is it morning already?",
        "Doctor : Listen to me, just this once.",
        "Junon : That door again.",
        "(white)",
        "Junon : The diner smells of coffee.",
        "~ I should call her.",
        "Doctor : Will you call her tonight?",
        "? Yes | No",
        "? Yes | Maybe, if I remember why | No",
        "Junon : I remember why I should.",
        "Doctor : We will talk again tomorrow.",
        "Junon : I remember now.",
        "Junon : Tomorrow, then.",
        "Junon : Something is missing. Something before the rain.",  // the lock door the crash opens
    };
    EXPECT_EQ(demo.seen, expected);
    const auto errors = demo.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    const std::vector<std::string> wanted = {
        "traductionPerLangage.count 5 and 82",
        "Reach checkpoint named : Checkpoint_Intro_001, congrats.",
        "Increm param Rain by 2 by ink",
        "Unlock images/rain.png (Rain : icons/rain.png)",
        "Tp to that value : Diner",
        "WhitePanel Hide finish : 2",
        "Change choice To in chance manager",
        "Load new ink : LastDay_Demo_End",
    };
    // In this order among the information lines.
    const auto info = demo.log.texts(engine::LogLevel::Info);
    auto it = info.begin();
    for (const auto& line : wanted) {
        it = std::find(it, info.end(), line);
        EXPECT_NE(it, info.end()) << line;
        if (it == info.end()) break;
    }
}

// What a player sees of a continued screenplay: the checkpoint taken in one run, in the save image,
// continued in a fresh engine from that image alone.
TEST(LastDayDemo, ACheckpointContinuesInAFreshEngine) {
    using VFS = Durvik::Porting::VirtualFileSystem;
    std::vector<std::uint8_t> image;
    std::string line;
    float lineAt = 0;
    {
        Demo demo;
        using Mirevand::UI::MenuOS::MenuOS;
        MenuOS::currSelectedPlayerSaveIndex = -1;
        DemoScreenplay::ContinueOrCreate();
        EXPECT_TRUE(StreamSaveAndLoad::TestSaveFileExistence(DemoScreenplay::kSlot));
        // Selected as the screenplayer would: the pause menu's pages read it.
        EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, DemoScreenplay::kSlot);
        demo.Frames(70);
        demo.TapUntilChoices(40);
        demo.Frames(30);
        // The camera director's current shot, and a persisted variable the story changed.
        auto shot = std::make_shared<CameraInfo>();
        shot->index = 4, shot->timing = 2.5f, shot->duration = 6.0f;
        GameManager::instance->camera_manager->ChangeCameraTo(shot, 0);
        (*demo.story()->currentVariable)[0].value = true;
        const int version = VFS::Version;
        demo.Click(0);
        demo.Frames(40);
        line = demo.BoxText();
        ASSERT_EQ(line, "Junon : I will call her tonight.");
        lineAt = demo.boxAt.back();
        EXPECT_GT(VFS::Version, version);
        ASSERT_TRUE(GameData::instance->lastCheckpoint);
        EXPECT_EQ(GameData::instance->lastCheckpoint->id, "Checkpoint_Diner_002");
        image = VFS::Serialize();
    }
    Demo demo;
    VFS::Deserialize(image);
    Mirevand::UI::MenuOS::MenuOS::currSelectedPlayerSaveIndex = -1;
    DemoScreenplay::ContinueOrCreate();
    EXPECT_EQ(Mirevand::UI::MenuOS::MenuOS::currSelectedPlayerSaveIndex, DemoScreenplay::kSlot);
    const auto checkpoint = GameData::instance->lastCheckpoint;
    ASSERT_TRUE(checkpoint);
    ASSERT_TRUE(checkpoint->timeStamp.camInfo);
    EXPECT_EQ(checkpoint->timeStamp.camInfo->index, 4);
    EXPECT_EQ(checkpoint->timeStamp.camInfo->duration, 6.0f);
    demo.Frames(60);
    Story_Manager* story = demo.story();
    EXPECT_EQ(demo.BoxText(), line);
    ASSERT_FALSE(demo.boxAt.empty());
    EXPECT_NEAR(demo.boxAt.back(), lineAt, 0.1f);
    EXPECT_EQ(story->choiceMade, std::vector<int>{0});
    // CARE from the story, TRUST_ME from the window's thought; both lock doors were met on the way.
    EXPECT_EQ(story->keyMemories, KeyThough::CARE | KeyThough::TRUST_ME);
    EXPECT_EQ(story->reachableMemories, KeyThough::CARE);
    ASSERT_EQ(story->listDoorMet->size(), 2u);
    EXPECT_EQ(story->listDoorMet->front()->id, KeyThough::TRUST_ME);
    EXPECT_EQ(story->listDoorMet->back()->id, KeyThough::CARE);
    EXPECT_TRUE(story->failSafe);
    ASSERT_EQ(story->currentVariable->size(), 1u);
    EXPECT_TRUE((*story->currentVariable)[0].value);
    EXPECT_TRUE(story->currentStory->variablesState().get("metDoctor").asBool());
    EXPECT_TRUE(story->currentStory->variablesState().get("CARE").asBool());
    demo.Tap();
    demo.Frames(40);
    EXPECT_EQ(demo.BoxText(), "Doctor : We will talk again tomorrow.");
    const auto errors = demo.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST(LastDayDemo, WithoutTheUnlockTheOtherChoicesLeadOn) {
    Demo demo;
    demo.Frames(70);
    demo.TapUntilChoices(40);
    demo.Frames(30);
    demo.Click(2);
    demo.Frames(40);
    EXPECT_EQ(demo.story()->choiceMade, std::vector<int>{2});
    EXPECT_EQ(demo.BoxText(), "Junon : Not tonight.");
}

// Both thoughts of the morning hold the key 4: the window's, taken before the choice point, shows
// the hidden choice with the others; the lock door's, read while the choices are on screen, finds
// it shown already. Neither is a fault, and the choices stay as they are.
TEST(LastDayDemo, TheSameKeyFromTheSecondThoughtFindsItsChoiceShown) {
    Demo demo;
    demo.Frames(70);
    for (int i = 0; i < 20 && !demo.story()->onThoughPause; ++i) demo.Tap();
    ASSERT_TRUE(demo.story()->onThoughPause);
    demo.OpenDoor("Window");
    demo.TakeWord(0);  // "remember": 🔑 4, kept for the choice point
    demo.FramesUntil([&] { return !demo.ui->TDalreadyActive(); }, 900);
    EXPECT_EQ(demo.story()->choiceToUnlock, std::vector<int>{4});
    demo.TapUntilChoices(40);
    demo.Frames(30);
    const std::vector<std::string> all = {"Yes", "Maybe, if I remember why", "No"};
    ASSERT_EQ(demo.Slots(), all);
    // The lock door of TRUST_ME is still in play, its key held: "call" gives 🔑 4 again.
    ThoughDoor* lock = demo.Door("TRUST_ME");
    ASSERT_NE(lock, nullptr);
    ASSERT_FALSE(lock->inactive);
    demo.OpenDoor("TRUST_ME");
    ASSERT_TRUE(demo.ui->TDalreadyActive());
    demo.TakeWord(0);
    demo.FramesUntil([&] { return !demo.ui->TDalreadyActive(); }, 900);
    EXPECT_TRUE(demo.log.Contains(engine::LogLevel::Info, "The choice under the lock number 4 is shown already"));
    EXPECT_EQ(demo.Slots(), all);
    EXPECT_EQ(demo.presenter()->numerChoice, 3);
    const auto errors = demo.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    demo.Click(1);
    EXPECT_EQ(demo.story()->choiceMade, std::vector<int>{1});
}

// The two doors of the morning: the window, open, whose thought gives the key TRUST_ME; the lock
// door of that key. Opened in either order: the lock door refuses without its key (its letters
// scatter, no thought), opens with it; the thoughts float their lines, a word unlocks the hidden
// choice, and the story waiting for the thoughts goes on to the lock door of CARE, whose key is
// held, and then to the choice point.
TEST(LastDayDemo, TheDoorsOpenedInBothOrders) {
    struct Case {
        const char* name;
        bool lockFirst;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> window = {"Rain again, on the window.", "Do I remember or forget?",
                                             "I remember why I should call.", "She trusts me, still."};
    const std::vector<std::string> trust = {"She asked me to trust her.", "Do I call her or wait?", "Not yet."};
    const std::string care = "The same white door, the same care.";
    std::vector<std::string> both = window;
    both.insert(both.end(), trust.begin(), trust.end());
    both.push_back(care);
    std::vector<std::string> windowOnly = window;
    windowOnly.push_back(care);
    const Case cases[] = {{"window first", false, both}, {"lock door first", true, windowOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo demo;
        demo.Frames(70);
        for (int i = 0; i < 20 && !demo.story()->onThoughPause; ++i) demo.Tap();
        ASSERT_TRUE(demo.story()->onThoughPause);
        // The lock door of TRUST_ME and the window; the lock door of CARE comes after the wait.
        EXPECT_EQ(demo.story()->thoughRunning, 2);
        ThoughDoor* care = demo.Door("CARE");
        ASSERT_NE(care, nullptr);
        EXPECT_TRUE(care->inactive);
        ThoughDoor* lock = demo.Door("TRUST_ME");
        ASSERT_NE(lock, nullptr);
        if (c.lockFirst) {
            demo.OpenDoor("TRUST_ME");
            // Refused: out of play with its skip gradient and no thought; the story no longer waits
            // for it and goes on to the lock door of CARE, in play beside the window.
            EXPECT_TRUE(lock->inactive);
            EXPECT_TRUE(lock->skip);
            EXPECT_FALSE(demo.ui->TDalreadyActive());
            EXPECT_FALSE(demo.story()->onThoughPause);
            EXPECT_FALSE(care->inactive);
            EXPECT_EQ(demo.story()->thoughRunning, 2);
        }
        demo.OpenDoor("Window");
        ASSERT_TRUE(demo.ui->TDalreadyActive());
        demo.TakeWord(0);  // "remember": 🔑 4
        demo.FramesUntil([&] { return !demo.ui->TDalreadyActive(); }, 900);
        EXPECT_TRUE(demo.story()->CurrentlyHaveKey(KeyThough::TRUST_ME));
        if (!c.lockFirst) {
            EXPECT_FALSE(lock->inactive);
            demo.OpenDoor("TRUST_ME");
            ASSERT_TRUE(demo.ui->TDalreadyActive());
            demo.TakeWord(1);  // "wait"
            demo.FramesUntil([&] { return !demo.ui->TDalreadyActive(); }, 900);
        }
        demo.OpenDoor("CARE");
        demo.FramesUntil([&] { return !demo.ui->TDalreadyActive(); }, 900);
        EXPECT_EQ(demo.thoughtLines, c.lines);
        // Every door done: the story goes on by itself.
        EXPECT_EQ(demo.story()->thoughRunning, 0);
        EXPECT_FALSE(demo.story()->onThoughPause);
        demo.TapUntilChoices(40);
        demo.Frames(30);
        EXPECT_EQ(demo.Slots(), (std::vector<std::string>{"Yes", "Maybe, if I remember why", "No"}));
        const auto errors = demo.log.texts(engine::LogLevel::Error);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    }
}

TEST(LastDayDemo, ShowsTheLanguageOfTheOptionsInTheSpeakersColour) {
    const std::pair<int, const char*> cases[] = {{0, "Doctor : Good morning, Junon."},
                                                 {1, "Docteure : Bonjour, Junon."},
                                                 {4, "医生：早上好，朱农。"}};
    for (const auto& [language, first] : cases) {
        Demo demo(language);
        demo.Frames(100);
        ASSERT_EQ(demo.seen.size(), 2u);
        EXPECT_EQ(demo.seen[1], first);
        // The doctor's colour from the scene data, fully faded in.
        const auto c = demo.ui->dialog_Manager->dialog->color;
        EXPECT_NEAR(c.r, 0.55f, 1e-6f);
        EXPECT_NEAR(c.a, 1.0f, 1e-6f);
    }
}

// The voiced lines follow one another after their lengths from the voice-line table; within the
// run's 4.5 s that is the first two (the second waits for the timeline's pause at 3 s).
TEST(LastDayDemo, WithoutTapsTheVoicedLinesFollowOnTheirOwn) {
    Demo demo;
    demo.Frames(270);
    EXPECT_EQ(demo.seen, (std::vector<std::string>{"(white)", "Doctor : Good morning, Junon.", "Junon : Is it morning already?"}));
}

// The story waits on the timeline's pause markers, and the flag jump to the diner lands the
// timeline on its flag behind the white panel.
TEST(LastDayDemo, TheStoryWaitsForTheTimelineAndJumpsToTheDiner) {
    Demo demo;
    demo.Frames(70);
    demo.TapUntilChoices(40);
    ASSERT_GE(demo.lines.size(), 5u) << ::testing::PrintToString(demo.seen) << ::testing::PrintToString(demo.boxAt) << ::testing::PrintToString(demo.pauses);
    EXPECT_LE(demo.boxAt[0], 1.0f / 60.0f);  // the first line comes with the day's first frame
    EXPECT_EQ(demo.lines[1], "Junon : Is it morning already?");
    EXPECT_EQ(demo.boxAt[1], 3.0f);  // released by the pause at 3 s
    EXPECT_GE(demo.boxAt[2], 3.0f);  // ▶ resumes the timeline as the line comes
    EXPECT_EQ(demo.lines[3], "Junon : That door again.");
    EXPECT_EQ(demo.lines[4], "Junon : The diner smells of coffee.");
    EXPECT_GE(demo.boxAt[4], 20.0f);  // after the jump, once the panel has emptied
    EXPECT_LT(demo.boxAt[4], 21.5f);
    ASSERT_GE(demo.pauses.size(), 2u);
    EXPECT_EQ(demo.pauses[0], 3.0f);
    EXPECT_EQ(demo.pauses[1], 9.0f);
    const auto info = demo.log.texts(engine::LogLevel::Info);
    const std::vector<std::string> wanted = {"Tp to that value : Diner", "Simple tp", "Tp became effective : 20"};
    auto it = info.begin();
    for (const auto& line : wanted) {
        it = std::find(it, info.end(), line);
        EXPECT_NE(it, info.end()) << line;
        if (it == info.end()) break;
    }
    const auto errors = demo.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace

namespace {

// The last day booted from its scene file, untouched.
struct ShippedDay {
    engine::Engine eng;
    engine::LogCapture log;
    bool booted = false;
    ShippedDay() {
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        RegisterLastDayScene();
        booted = eng.Boot("Tusquel-redoProto");
    }
};

}  // namespace

// The shipped scene file wires the hub to the objects it talks to and sets the scene's fields.
TEST(LastDayDemo, SceneFileSetsTheDeclaredFields) {
    ShippedDay day;
    ASSERT_TRUE(day.booted);
    const engine::LogCapture& log = day.log;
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
    auto* audio = engine::Object::FindFirst<Audio_Manager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->ld_clickDialog, "event:/UI/LASTDAY/ClickDialog");
    ASSERT_TRUE(audio->voicelinePlayer && audio->dial);
    EXPECT_EQ(audio->voicelinePlayer->voiceSnapshot, "VoiceSnapshot");
    EXPECT_TRUE(audio->dial->unscaledTime);
    EXPECT_FALSE(audio->idForDuration.empty());
    ASSERT_TRUE(hub->ui_manager->dialog_Manager);
    auto* timeline = hub->timeline_manager.get();
    ASSERT_TRUE(timeline->timelineDirector && timeline->timelineDirector->playableAsset);
    EXPECT_EQ(timeline->timelineDirector->entity(), timeline->entity());
    auto* cursor = engine::Entity::Find("Cursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor->GetComponent<ControlManagement>(), nullptr);
    EXPECT_NE(cursor->GetComponent<engine::PlayerInput>(), nullptr);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

// Every memory the demo can open has its soundscape value and its music in the audio service's
// tables, which the scene file gives: the items of the two hubs, the items the memory scenes name
// when they run on their own, and the keys of the memory texts.
TEST(LastDayDemo, TheDemosMemoriesHaveTheirSoundscapeAndMusic) {
    const std::string scenes = std::string(GAME_CONTENT_DIR) + "/scenes/";
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    };
    std::set<std::string> items, keys;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("MemoryItem") && j["MemoryItem"].contains("id")) items.insert(j["MemoryItem"]["id"]);
            if (j.contains("itemWhoBroughtYouHere")) items.insert(j["itemWhoBroughtYouHere"]);
        }
        if (j.is_structured())
            for (const auto& v : j) walk(v);
    };
    for (const char* file : {"HubMemories-CrashScene", "HubMemories-Bedroom", "Memory_Bird", "Memory_Hurtbody"})
        walk(read(scenes + file + ".json"));
    const auto texts = read(std::string(GAME_CONTENT_DIR) + "/Resources/Memories/MemoryTexts.json");
    for (const auto& m : texts["memoryTexts"]) keys.insert(m["mem"]);
    ASSERT_GE(items.size(), 8u);
    ASSERT_GE(keys.size(), 3u);
    // The service comes from the first scene that has one: the menu's in the program, the day's
    // when a run starts there. Both give the same tables.
    std::vector<nlohmann::json> services;
    std::function<void(const nlohmann::json&)> findService = [&](const nlohmann::json& j) {
        if (j.is_object() && j.value("type", "") == "Audio_Manager") services.push_back(j["fields"]);
        if (j.is_structured())
            for (const auto& v : j) findService(v);
    };
    for (const char* file : {"Menu", "Tusquel-redoProto"}) findService(read(scenes + file + ".json"));
    ASSERT_EQ(services.size(), 2u);
    for (const char* field : {"paramPerMemories", "musicPerMemories", "startMemories", "startMemories_param"})
        EXPECT_EQ(services[0].value(field, nlohmann::json()), services[1].value(field, nlohmann::json())) << field;

    ShippedDay day;
    ASSERT_TRUE(day.booted);
    const engine::LogCapture& log = day.log;
    auto* audio = Audio_Manager::instance.get();
    ASSERT_NE(audio, nullptr);
    std::set<int> values;
    for (const auto& name : items) {
        SCOPED_TRACE(name);
        const MemoryItemEnum item = FlagUtils<MemoryItemEnum>::enumValueFromString(name);
        ASSERT_NE(item, MemoryItemEnum::None);
        audio->Change_MemoriesScoundscape(item);
        ASSERT_FALSE(audio->listParamInMemories.empty());
        EXPECT_EQ(audio->listParamInMemories.back().name, "MemorySoundscape");
        values.insert(static_cast<int>(audio->listParamInMemories.back().currentValue));
    }
    EXPECT_EQ(values.size(), items.size()) << "each item its own soundscape";
    for (const auto& name : keys) {
        SCOPED_TRACE(name);
        const KeyThough key = FlagUtils<KeyThough>::enumValueFromString(name);
        const std::size_t playing = audio->instanceDict.size();
        audio->Play_MemoriesMusic_Start(key);
        EXPECT_EQ(audio->instanceDict.size(), playing + 1);
        audio->Play_MemoriesMusic_Stop(key);
        EXPECT_EQ(audio->instanceDict.size(), playing);
    }
    const auto errors = log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Every event, snapshot and parameter the demo's scene files and timelines name is in its audio
// project: a name the project lacks is an error line each time its cue fires.
TEST(LastDayDemo, TheAudioProjectHasEveryNameTheDemosFilesUse) {
    const auto project = engine::audio::loadProjectFile(std::string(GAME_CONTENT_DIR) + "/audio/project.json");
    std::set<std::string> events, parameters;
    for (const auto& e : project.events) events.insert(e.path);
    for (const auto& p : project.parameters) parameters.insert(p.name);
    std::set<std::string> files;
    for (const char* dir : {"/scenes", "/Resources/Timelines"})
        for (const auto& f : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + dir))
            if (f.path().extension() == ".json") files.insert(f.path().string());
    ASSERT_GE(files.size(), 10u);
    std::size_t named = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        const auto doc = nlohmann::json::parse(in);
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j, const std::string& key) {
            if (j.is_string()) {
                const std::string v = j;
                if (v.rfind("event:/", 0) == 0 || v.rfind("snapshot:/", 0) == 0) {
                    ++named;
                    EXPECT_TRUE(events.count(v)) << v << " in " << file;
                } else if (key == "Param") {
                    EXPECT_TRUE(parameters.count(v)) << v << " in " << file;
                }
            } else if (j.is_object()) {
                for (const auto& [k, v] : j.items()) walk(v, k);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v, key);
            }
        };
        walk(doc, "");
    }
    EXPECT_GE(named, 20u);
}

// In the demo the window's thought gives the key TRUST_ME and its lock door is opened with it, the
// day reaches the diner's checkpoint, and the rewind goes to the first door met whose key is held,
// TRUST_ME's: the story stands where it stood at that door: the same line, the same variables, the
// timeline at the door's time; from there it goes on as before.
TEST(LastDayDemo, RewindingToTheLockDoorFindsTheStoryWhereItWas) {
    Demo demo;
    ASSERT_TRUE(demo.story() && demo.ui && demo.timeline);
    Story_Manager& story = *demo.story();
    UI_Manager& ui = *demo.ui;
    engine::LogCapture& log = demo.log;
    const std::vector<std::string>& shown = demo.lines;
    auto thoughtDone = [&] { demo.FramesUntil([&] { return !ui.TDalreadyActive(); }, 900); };
    // Taps on; at the wait for the thoughts the window and TRUST_ME are opened (again after the rewind).
    auto tapUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 40 && !done(); ++i) {
            if (story.onThoughPause) {
                demo.OpenDoor("Window");
                demo.TakeWord(0);
                thoughtDone();
                demo.OpenDoor("TRUST_ME");
                demo.TakeWord(1);
                thoughtDone();
                continue;
            }
            demo.Tap();
        }
        return done();
    };
    demo.Frames(70);
    ASSERT_TRUE(tapUntil([&] { return story.onThoughPause; }));
    // The story stands on its wait for the thoughts, the door's line read, the box emptied.
    const std::string doorLine = story.currentStory->currentText();
    const auto atTheDoor = Story_Manager::FlagValueFromVariableState(story.currentStory->variablesState());
    ASSERT_TRUE(story.currentSegment);
    EXPECT_EQ(story.currentSegment->id, "Hospital");
    ASSERT_EQ(story.listDoorMet->size(), 1u);
    EXPECT_EQ(story.listDoorMet->front()->id, KeyThough::TRUST_ME);
    EXPECT_FALSE(story.CurrentlyHaveKey(KeyThough::TRUST_ME));
    const float doorTime = story.listDoorMet->front()->timeStamp.timelineTiming;

    const std::string diner = "Junon : The diner smells of coffee.";
    ASSERT_TRUE(tapUntil([&] { return shown.back() == diner; }));
    EXPECT_TRUE(story.CurrentlyHaveKey(KeyThough::TRUST_ME | KeyThough::CARE));
    ASSERT_EQ(story.listDoorMet->size(), 2u);
    EXPECT_EQ(story.listDoorMet->back()->id, KeyThough::CARE);
    EXPECT_TRUE(log.Contains("Reach checkpoint named : Checkpoint_Doctor_001, congrats."));
    EXPECT_EQ(story.currentSegment->id, "Diner");
    story.RewindAutomaticlyToTheRightFlag(false);
    // Until the day is back at the door.
    for (int i = 0; i < 60 * 12 && !story.onThoughPause; ++i) demo.Frames(1);
    EXPECT_TRUE(log.Contains("We found res ! "));
    EXPECT_TRUE(log.Contains("Deblock keyDoor: TRUST_ME"));
    EXPECT_TRUE(story.listDoorMet->front()->visited);
    EXPECT_FALSE(story.listDoorMet->back()->visited);
    // Back on the same wait after the same line, the timeline at the door's time, the window and
    // TRUST_ME in play again.
    ASSERT_TRUE(story.onThoughPause);
    EXPECT_EQ(story.currentStory->currentText(), doorLine);
    EXPECT_NEAR(demo.timeline->GetTime(), doorTime, 0.1f);
    EXPECT_EQ(story.thoughRunning, 2);
    EXPECT_FALSE(demo.Door("Window")->inactive);
    EXPECT_FALSE(demo.Door("TRUST_ME")->inactive);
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

namespace {

std::string BodyClipOf(const char* character) {
    auto* object = engine::Entity::Find(std::string("Characters/") + character);
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return "(no animator)";
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips.front().clip ? "(none)" : clips.front().clip->name;
}

// The speakers' rigs: the timeline's idle clips, then the doctor's preset of the hospital taken by
// the story's 🤸 as his line comes, shown in the debug text, until the timeline moves on.
TEST(LastDayDemo, TheStoryOverridePlaysTheSegmentsPresetOfTheCharacter) {
    Demo demo;
    demo.Frames(30);
    EXPECT_EQ(BodyClipOf("Junon"), "Junon_Sit");
    EXPECT_EQ(BodyClipOf("Doctor"), "Doctor_Stand");
    auto* animation = GameManager::instance->preset_manager.get();
    ASSERT_NE(animation, nullptr);
    for (int i = 0; i < 20 && demo.lines.size() < 3; ++i) demo.Tap();
    ASSERT_GE(demo.lines.size(), 3u) << ::testing::PrintToString(demo.seen);
    EXPECT_EQ(demo.lines[2], "Doctor : Listen to me, just this once.");
    ASSERT_TRUE(animation->on2);
    EXPECT_EQ(animation->currentPreset2->name, "Doctor_Hospital");
    demo.Frames(2);
    EXPECT_EQ(BodyClipOf("Doctor"), "Doctor_Chart");
    EXPECT_EQ(BodyClipOf("Junon"), "Junon_Sit");  // the other character keeps the timeline's clips
    EXPECT_EQ(demo.ui->debug_text->text(), "No override for Jen.\nCharacter animation override : on2 Doctor_Hospital");
    // The story lets the timeline go on (its next ▶ or jump): the override ends.
    demo.TapUntilChoices(40);
    EXPECT_FALSE(animation->on2);
    const auto errors = demo.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
