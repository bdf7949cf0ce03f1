// The last day played from its scene file with the desktop menu made by its hub: the pause menu
// during the day, resuming, and the end screen after the final choice.

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "../game_fixture.hpp"

namespace {

using Mirevand::UI::MenuOS::MenuOS;

struct Day {
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    engine::Keyboard* kb = nullptr;
    UI_Manager* ui = nullptr;

    Day() {
        TranslationManager::ForgetTables();
        UITranslationManager::Reset();
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        gametest::StartWithOptionsFile();
        kb = &in.AddKeyboard();
        in.AddMouse();
        RegisterLastDayScene();
        EXPECT_TRUE(eng.Boot("Tusquel-redoProto"));
        ui = engine::Object::FindFirst<UI_Manager>();
    }
    ~Day() {
        GameManager::SharedOptions().CharacterColors.clear();
        TranslationManager::ForgetTables();
        UITranslationManager::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) in.Frame();
    }
    template <class Pred>
    void FramesUntil(Pred done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
    }
    void Key(engine::KeyControl& key) {
        in.Press(key);
        Frames(1);
        in.Release(key);
        Frames(1);
    }
    Story_Manager* story() const { return GameManager::instance ? GameManager::instance->story_manager.get() : nullptr; }
    Choice_Manager* presenter() const { return ui ? ui->GetChoiceMng() : nullptr; }
    std::string Box() const { return ui->dialog_Manager->dialog->text(); }
    // What the menu shows: the texts of its visible elements, in drawing order.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> out;
        for (auto* g : engine::ui::GraphicsInDrawingOrder()) {
            auto* text = dynamic_cast<engine::ui::TextGraphic*>(g);
            if (!text || text->shownText().empty() || !MenuOS::I) continue;
            for (auto* t = g->transform(); t; t = t->parent())
                if (t == MenuOS::I->transform()) {
                    out.push_back(text->shownText());
                    break;
                }
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& s) {
        return std::find(texts.begin(), texts.end(), s) != texts.end();
    }
    void OpenDoor(const std::string& label) {
        for (auto* d : engine::Object::FindAll<ThoughDoor>())
            if (d->LabelId() == label) gametest::ClickAt(gametest::DoorScreenPoint(*d), [this](int n) { Frames(n); });
    }
    void TakeWord(int k) {
        auto* thoughts = ui->though_Manager.get();
        FramesUntil([&] { return thoughts->tdChoice && thoughts->tdChoice->finishAppear; }, 900);
        for (const auto& zone : thoughts->allCurrentChoice)
            if (zone && zone->indexChoice == k) {
                const auto r = engine::ui::RectTransformUtility::ScreenRect(zone->rectTransform.get());
                gametest::ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, [this](int n) { Frames(n); });
                return;
            }
    }
    void Tap() {
        in.Press(kb->spaceKey());
        Frames(1);
        in.Release(kb->spaceKey());
        Frames(40);
    }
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
    void ClickChoice(int slot) {
        auto* rect = presenter()->choiceTxt[static_cast<std::size_t>(slot)]->rectTransform();
        const auto r = engine::ui::RectTransformUtility::ScreenRect(rect);
        gametest::ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, [this](int n) { Frames(n); });
    }
};

TEST(LastDayWithTheMenu, PauseResumeAndTheEndScreen) {
    Day day;
    ASSERT_NE(day.ui, nullptr);
    ASSERT_TRUE(MenuOS::I);
    EXPECT_EQ(GameManager::instance->menu.get(), MenuOS::I.get());
    day.Frames(70);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::unset);
    EXPECT_TRUE(day.OnScreen().empty());
    const std::string line = day.Box();

    // The pause key: the game stands still behind the desktop and its screenplayer.
    day.Key(day.kb->escapeKey());
    day.Frames(60);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gamePause);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    const auto paused = day.OnScreen();
    for (const char* text : {"Settings", "Screenplayer", "Bin", "Log out", "Resume writing", "Stop writing"})
        EXPECT_TRUE(Day::Has(paused, text)) << text;
    day.Frames(120);
    EXPECT_EQ(day.Box(), line);  // nothing of the day moved on

    // The key again: the writer finishes its page and the menu fades back to the day.
    day.Key(day.kb->escapeKey());
    day.Frames(60);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_FALSE(GameManager::instance->pause);
    EXPECT_TRUE(day.OnScreen().empty());

    // On to the final choice; the end screen then types the ending over the desktop.
    day.TapUntilChoices(40);
    ASSERT_GT(day.presenter()->numerChoice, 0);
    day.ClickChoice(0);
    day.Frames(40);
    GameManager::instance->GoesOnMenuFinalChoice(0);
    MenuOS::I->OpenTheEnd("THE END", {});
    day.Frames(60);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gameEnd);
    // Typed, then the question whether the screenplay is done.
    day.FramesUntil([] { return Mirevand::UI::MenuOS::MenuOSComponents::Popup::I && Mirevand::UI::MenuOS::MenuOSComponents::Popup::I->isOpenNow(); }, 1800);
    const auto end = day.OnScreen();
    EXPECT_TRUE(Day::Has(end, "THE END"));
    EXPECT_TRUE(Day::Has(end, "Confirm"));
    EXPECT_TRUE(Day::Has(end, "Keep editing"));
    // The end screen takes no pause key.
    day.Key(day.kb->escapeKey());
    day.Frames(30);
    EXPECT_FALSE(GameManager::instance->pause);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gameEnd);
    const auto errors = day.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST(LastDayWithTheMenu, AScreenplayLaunchedFromThePauseMenuHoldsOnBlackUntilItsSceneHasLoaded) {
    Day day;
    day.FramesUntil([] { return GameData::instance && GameData::instance->lastCheckpoint; }, 1200);
    ASSERT_TRUE(GameData::instance->lastCheckpoint);
    auto* firstHub = GameManager::instance.get();
    day.Key(day.kb->escapeKey());
    day.Frames(60);
    ASSERT_EQ(MenuOS::state, MenuOS::State::open);

    // The screenplay at that checkpoint, picked on the desktop and launched.
    auto* facade = MenuOS::saveData();
    auto record = std::make_shared<GameData::SaveData>(GameData::instance->GetSerializeData());
    record->id = "Continued";
    facade->dataSaves[2] = record;
    MenuOS::currSelectedPlayerSaveIndex = 2;
    day.log.Clear();
    MenuOS::I->Close("Scene Name");
    day.Frames(2);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closing);
    day.FramesUntil([] { return MenuOS::state == MenuOS::State::closed; }, 300);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_TRUE(day.log.Contains("Load scene from point :LastDay"));
    EXPECT_NE(GameManager::instance.get(), firstHub);  // the day's scene was loaded anew
    EXPECT_EQ(GameManager::instance->menu.get(), MenuOS::I.get());
    EXPECT_EQ(engine::Object::FindAll<MenuOS>(true).size(), 1u);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_EQ(GameData::instance->currentID, "Continued");
    EXPECT_TRUE(day.OnScreen().empty());
    const auto errors = day.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// The opening releases the last day's activation at its end; a pause key in the frames before the
// day replaces it pauses the opening's hub. The day's hub comes up under that pause menu and holds
// the pause: its key resumes the game rather than pausing the paused sound a second time.
TEST(LastDayWithTheMenu, AHubThatReplacesAPausedOneHoldsItsPause) {
    Day day;
    day.Frames(70);
    auto* firstHub = GameManager::instance.get();
    day.Key(day.kb->escapeKey());
    ASSERT_TRUE(GameManager::instance->pause);
    engine::Scenes::LoadScene("Tusquel-redoProto");
    day.Frames(60);
    ASSERT_NE(GameManager::instance.get(), firstHub);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    EXPECT_TRUE(GameManager::instance->pause);

    day.ui = engine::Object::FindFirst<UI_Manager>();
    day.Key(day.kb->escapeKey());
    day.Frames(60);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_FALSE(GameManager::instance->pause);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    // Once the key is free again it pauses once more.
    day.FramesUntil([] { return GameManager::instance->pauseTimer <= 0.0f; }, 600);
    day.Key(day.kb->escapeKey());
    day.Frames(60);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_TRUE(GameManager::instance->pause);
    const auto errors = day.log.texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace
