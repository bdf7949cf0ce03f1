// The desktop menu made by a scene hub: its cross-fade into and out of the pause menu, the launch
// that holds on black, the start-up handshake, the end screen through the credits, the pop-up and
// the toggle buttons.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace {

using namespace Mirevand::UI::MenuOS;
using namespace Mirevand::UI::MenuOS::MenuOSComponents;

// A scene whose hub makes the menu, on a 60 frames-per-second clock.
struct Hub {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    MenuOS* menu = nullptr;

    explicit Hub(GameManager::sceneType type = GameManager::sceneType::LastDay) {
        Durvik::Porting::VirtualFileSystem::Deserialize({});
        OptionData saved;
        saved.busVolume.assign(5, 1.0f);
        StreamSaveAndLoad::SaveOptionData(saved);
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        UITranslationManager::Reset();
        {
            engine::BuildScope scope;
            hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
            hub->currentType = type;
        }
        menu = MenuOS::I.get();
        Frames(3);
        // The interface texts are read off the main thread: a loaded machine may need more frames.
        for (int i = 0; i < 600 && menu && !menu->isReady(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
    }
    ~Hub() { UITranslationManager::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Frames until `done` holds, at most `limit` seconds; whether it came.
    template <class F>
    bool Until(F&& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f) && !done(); ++i) Frames(1);
        return done();
    }
    bool PopupOpen() const { return Popup::I && Popup::I->isOpenNow(); }
    bool DesktopShown() const { return menu->desktop()->entity()->activeInHierarchy(); }
    float Black() const { return menu->_blackCut->entity()->activeSelf() ? menu->_blackCut->color.a : 0.0f; }
    ScreenplayerPanel* Screenplayer() const { return dynamic_cast<ScreenplayerPanel*>(menu->_screenplayerPanel.get()); }
};

TEST(Menu, MadeByTheHubWhenTheTextsAreReady) {
    Hub s;
    ASSERT_NE(s.menu, nullptr);
    EXPECT_EQ(s.hub->menu.get(), s.menu);
    EXPECT_TRUE(s.menu->isReady());
    EXPECT_TRUE(UITranslationManager::isReady);
    EXPECT_NE(MenuOS::saveData(), nullptr);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::unset);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_FALSE(s.DesktopShown());
    EXPECT_TRUE(s.log.texts(engine::LogLevel::Error).empty()) << s.log.texts(engine::LogLevel::Error).front();
    // A second hub finds it: one menu for the run.
    auto* second = engine::Entity::Create("Hub 2")->AddComponent<GameManager>();
    EXPECT_EQ(second->menu.get(), s.menu);
    EXPECT_EQ(engine::Object::FindAll<MenuOS>(true).size(), 1u);
}

TEST(Menu, OpeningBeforeTheTextsAreReadyIsRefused) {
    engine::Engine eng;
    engine::LogCapture log;
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    UITranslationManager::Reset();
    auto* menu = MenuOS::Create();
    ASSERT_NE(menu, nullptr);
    menu->Open(MenuOS::Mode::gamePause);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "MenuOS.Open \u25ba You must wait for UITranslationManager.isReady before you can open the MenuOS"));
    EXPECT_FALSE(menu->isOpen());
    int ready = 0;
    menu->OnReady.Add([&] { ++ready; });
    eng.Step(1.0f / 60);
    eng.Step(1.0f / 60);
    EXPECT_EQ(ready, 1);
    menu->Open(MenuOS::Mode::gamePause);
    EXPECT_TRUE(menu->isOpen());
    UITranslationManager::Reset();
}

TEST(Menu, PauseAndResumeCrossFadeWhileTheGameStandsStill) {
    Hub s;
    s.hub->Pause();
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gamePause);
    EXPECT_EQ(MenuOS::state, MenuOS::State::opening);
    EXPECT_FALSE(s.DesktopShown());
    s.Seconds(0.2f);
    EXPECT_GT(s.Black(), 0.3f);
    EXPECT_FALSE(s.DesktopShown());
    s.Seconds(0.25f);  // past the midpoint: the desktop under the black
    EXPECT_TRUE(s.DesktopShown());
    s.Seconds(0.4f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_EQ(s.Black(), 0.0f);
    EXPECT_TRUE(s.Screenplayer()->isOpen);
    EXPECT_EQ(s.Screenplayer()->currSubsection(), ScreenplayerPanel::Subsection::writer);

    // Opening again while open changes nothing.
    s.menu->Open(MenuOS::Mode::gamePause);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);

    s.hub->Resume();
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closing);
    s.Seconds(0.8f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_FALSE(s.DesktopShown());
    // The close ends by calling Resume again, which finds the game running.
    EXPECT_EQ(s.log.Count("Resume None"), 1u);
    s.menu->Close();
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_TRUE(s.log.texts(engine::LogLevel::Error).empty()) << s.log.texts(engine::LogLevel::Error).front();
}

TEST(Menu, ThePauseRemarkComesAfterItsDelayUnlessTheMenuClosesFirst) {
    Hub s;
    auto* audio = engine::Entity::Create("Audio")->AddComponent<Audio_Manager>();
    audio->chanceOfhavingALine = 1.0f;  // drawn always: the draw takes the chance itself too
    audio->allPausePair = {Audio_Manager::pauseVoicelinesPair{}};
    s.Frames(1);
    s.hub->Pause();
    EXPECT_TRUE(MenuOS::willPlayPauseResumeVO);
    s.Seconds(0.9f);
    EXPECT_FALSE(audio->allPausePair[0].alreadyPlayed);
    s.Seconds(0.2f);  // one second of real time while the game stands still
    EXPECT_TRUE(audio->allPausePair[0].alreadyPlayed);

    s.hub->Resume();
    s.Seconds(0.8f);
    audio->allPausePair[0].alreadyPlayed = false;
    s.hub->Pause();
    s.Seconds(0.5f);
    s.hub->Resume();
    s.Seconds(1.5f);
    EXPECT_FALSE(audio->allPausePair[0].alreadyPlayed);
}

TEST(Menu, ALaunchHoldsOnBlackUntilTheSceneHasLoaded) {
    Hub s;
    s.menu->Open(MenuOS::Mode::gamePause);
    s.Seconds(0.8f);
    MenuOS::currSelectedPlayerSaveIndex = -1;
    s.menu->Close("Scene Name");
    s.Seconds(1.5f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "MenuOS \u25ba Trying to load a save with index of -1 (non-existing): this should never happen"));
    EXPECT_EQ(MenuOS::state, MenuOS::State::closing);
    EXPECT_FLOAT_EQ(s.Black(), 1.0f);
    MenuOS::SceneLoadingComplete();
    s.Seconds(0.2f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closing);
    s.Seconds(0.2f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
    EXPECT_EQ(s.Black(), 0.0f);

    // With a slot, the midpoint launches it once.
    s.menu->Open(MenuOS::Mode::gamePause);
    s.Seconds(0.8f);
    MenuOS::currSelectedPlayerSaveIndex = MenuOS::saveData()->Save_CreateSave("Launched");
    s.log.Clear();
    s.menu->Close("Scene Name");
    s.Seconds(1.0f);
    EXPECT_EQ(s.log.Count("Load scene from start"), 1u);
    EXPECT_EQ(GameData::instance ? GameData::instance->currentID : "", "Launched");
}

TEST(Menu, TheMenuScenesHubHandsTheMenuItsStartUp) {
    Hub s(GameManager::sceneType::Menu);
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::startup);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_TRUE(s.DesktopShown());
    EXPECT_TRUE(s.menu->isBootRunning());
    EXPECT_FALSE(s.menu->IsInteractable());
    // The boot animation (about 18.7 s), then the bars slide in.
    s.Seconds(18.0f);
    EXPECT_TRUE(s.menu->isBootRunning());
    s.Seconds(1.5f);
    EXPECT_FALSE(s.menu->isBootRunning());
    EXPECT_TRUE(s.menu->IsInteractable());
    // A second start-up while the first runs restarts it.
    s.menu->GameStartup();
    s.Frames(1);
    s.menu->GameStartup();
    EXPECT_EQ(s.log.Count("Game startup already running \u25ba Will delete current and restart"), 1u);
    s.Seconds(19.5f);
    EXPECT_TRUE(s.menu->IsInteractable());
    EXPECT_TRUE(engine::Object::FindAll<LoadingOS>(true).empty());
}

TEST(Menu, TheEndScreenThroughTheCreditsBackToTheStartUp) {
    Hub s;
    bool cancelled = false;
    MenuOS::currSelectedPlayerSaveIndex = MenuOS::saveData()->Save_CreateSave("<i>Mine</i>");
    s.hub->GoesOnMenuFinalChoice(0);  // the end screen follows the final choice
    s.menu->OpenTheEnd("Home $ She sleeps.", [&] { cancelled = true; });
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gameEnd);
    EXPECT_TRUE(s.log.Contains("\u25ba Open THE END"));
    s.Seconds(0.4f);
    auto* writer = s.Screenplayer()->writer();
    EXPECT_TRUE(writer->entity()->activeInHierarchy());
    EXPECT_EQ(writer->_tfPage->text(), "<b>Home</b>\n\nShe sleeps.");
    EXPECT_FALSE(writer->_btResume->entity()->activeSelf());  // nothing to resume at the end
    EXPECT_EQ(s.menu->_blackCut->color.r, 0.0f);  // opening the end paints nothing white
    EXPECT_FALSE(s.menu->IsInteractable());

    // The ending is typed, then the player is asked to validate the screenplay by its name.
    ASSERT_TRUE(s.Until([&] { return s.PopupOpen(); }, 30.0f));
    EXPECT_EQ(writer->_tfPage->maxVisibleCharacters, writer->_tfPage->characterCount());
    EXPECT_NE(Popup::I->_tf->shownText().find("\"<i>Mine</i>\""), std::string::npos) << Popup::I->_tf->shownText();
    Popup::I->_btConfirm->onClick.Invoke();
    // "THE END" is typed under the page, then the validation is acknowledged.
    s.Seconds(0.4f);
    ASSERT_TRUE(s.Until([&] { return s.PopupOpen(); }, 10.0f));
    EXPECT_EQ(writer->_tfResume->shownText(), "\nTHE END");
    Popup::I->_btConfirm->onClick.Invoke();

    ASSERT_TRUE(s.Until([&] { return s.menu->_endCreditsPanel->entity()->activeSelf(); }, 10.0f));
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::startup);  // the game in progress is stopped
    // The hub is a menu hub from now on: no pause key during the credits or on the desktop.
    EXPECT_EQ(s.hub->currentType, GameManager::sceneType::Menu);
    s.Seconds(2.1f);
    EXPECT_TRUE(s.log.Contains("Unlock achiev ACH_Adaptation"));
    EXPECT_TRUE(s.log.Contains("Unlock achiev ACH_Credits"));
    EXPECT_EQ(engine::Object::FindAll<LoadingOS>(true).size(), 1u);  // ready under the credits
    ASSERT_TRUE(s.Until([&] { return !s.menu->_endCreditsPanel->entity()->activeSelf(); }, 60.0f));
    // Then the boot animation again, and the desktop.
    EXPECT_TRUE(s.menu->isBootRunning());
    EXPECT_FALSE(s.menu->IsInteractable());
    ASSERT_TRUE(s.Until([&] { return s.menu->IsInteractable(); }, 25.0f));
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::startup);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_FALSE(cancelled);
}

TEST(Menu, ClosingTheEndScreenFadesThroughWhite) {
    Hub s;
    s.menu->OpenTheEnd("THE END", {});
    s.Seconds(0.8f);
    s.menu->Close();
    EXPECT_EQ(s.menu->_blackCut->color.r, 1.0f);
    s.Seconds(0.8f);
    EXPECT_EQ(MenuOS::state, MenuOS::State::closed);
}

TEST(Menu, StoppingTheWritingReturnsToTheStartUpPage) {
    Hub s;
    s.hub->Pause();
    s.Seconds(0.8f);
    s.Screenplayer()->StopWriting(false);  // confirmed first while the game is paused
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::gamePause);
    ASSERT_TRUE(Popup::I);
    s.Seconds(0.3f);
    Popup::I->_btConfirm->onClick.Invoke();
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::startup);
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, -1);
    EXPECT_EQ(s.Screenplayer()->currSubsection(), ScreenplayerPanel::Subsection::startupPanel);
    EXPECT_EQ(s.hub->currentType, GameManager::sceneType::Menu);
}

// The pop-up asking to stop stays live over the desktop while a resume types its paragraph: a stop
// confirmed then wins, and the resume neither closes the menu nor launches the slot it no longer has.
TEST(Menu, AStopConfirmedWhileAResumeTypesReturnsToTheStartUpPage) {
    Hub s;
    MenuOS::currSelectedPlayerSaveIndex = MenuOS::saveData()->Save_CreateSave("Resumed");
    s.hub->Pause();
    s.Seconds(0.8f);
    auto* writer = s.Screenplayer()->writer();
    ASSERT_TRUE(writer && writer->_tfResume);
    writer->_tfResume->SetText("A paragraph long enough to be typed for a good few seconds, and then some more.");
    writer->ResumeWriting();
    s.Screenplayer()->StopWriting(false);
    s.Seconds(0.6f);  // the first character is typed: the resume waits for the rest
    EXPECT_FALSE(s.menu->IsInteractable());
    Popup::I->_btConfirm->onClick.Invoke();
    s.Seconds(7.0f);  // past the resume's longest wait
    EXPECT_FALSE(s.log.Contains(engine::LogLevel::Error,
                                "MenuOS \u25ba Trying to load a save with index of -1 (non-existing): this should never happen"));
    EXPECT_EQ(MenuOS::mode, MenuOS::Mode::startup);
    EXPECT_EQ(MenuOS::state, MenuOS::State::open);
    EXPECT_TRUE(s.DesktopShown());
    EXPECT_TRUE(s.menu->IsInteractable());
    EXPECT_EQ(s.Screenplayer()->currSubsection(), ScreenplayerPanel::Subsection::startupPanel);
}

TEST(Menu, ThePlayersSlotNameIsShownAsTyped) {
    Hub s;
    MenuOS::currSelectedPlayerSaveIndex = MenuOS::saveData()->Save_CreateSave("<b>Mine</b> & <color=red>");
    s.hub->Pause();
    s.Seconds(0.8f);
    // The pause menu's page has no name on it; the slot's label on the startup page has.
    MenuOS::currSelectedPlayerSaveIndex = -1;
    s.Screenplayer()->OpenSubsection(ScreenplayerPanel::Subsection::startupPanel);
    s.Frames(2);
    auto* slot = engine::Object::FindFirst<ScreenplayerSaveSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->_tfLabel->shownText(), "<b>Mine</b> & <color=red>");
}

TEST(Menu, AnUnloadIsLoggedOnceItIsDone) {
    Hub s;
    engine::Scenes::RegisterBuilder("Memory_Church", [](engine::Scene) { engine::Entity::Create("Bird"); });
    engine::Scenes::LoadScene("Memory_Church", engine::LoadSceneMode::Additive);
    s.Frames(1);
    s.log.Clear();
    s.hub->UnloadScene(SceneName::Memory_Church);
    EXPECT_FALSE(s.log.Contains("Unloading Assets"));
    s.Frames(2);
    EXPECT_EQ(s.log.Count("Unloading Assets"), 1u);
    EXPECT_EQ(engine::Entity::Find("Bird"), nullptr);
}

struct PopupBox : ::testing::Test {
    Hub s;
    Popup* popup = nullptr;
    void SetUp() override { popup = Popup::I.get(); }
    std::string Text() const { return popup->_tf->text(); }
    float BoxHeight() const { return popup->_contentRT->sizeDelta().y; }
};

TEST_F(PopupBox, ConfirmAndCancelRunTheirActionOnceAndClose) {
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->entity()->activeSelf());
    int confirmed = 0, cancelled = 0;
    Popup::Open("Title", "Message", "Yes", "No", [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_EQ(Text(), "<size=130%><b>Title</b></size>\n\nMessage");
    EXPECT_TRUE(popup->_btConfirm->entity()->activeSelf());
    EXPECT_TRUE(popup->_btCancel->entity()->activeSelf());
    s.Seconds(0.3f);
    EXPECT_TRUE(popup->GetComponent<engine::ui::CanvasGroup>()->interactable);
    popup->_btConfirm->onClick.Invoke();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    s.Seconds(0.3f);
    EXPECT_FALSE(popup->entity()->activeSelf());

    Popup::Open("", "Only a message", "Ok", [&] { ++confirmed; });
    EXPECT_EQ(Text(), "Only a message");
    EXPECT_FALSE(popup->_btCancel->entity()->activeSelf());
    s.Seconds(0.3f);
    Popup::Close(false);
    s.Seconds(0.3f);
    EXPECT_FALSE(popup->entity()->activeSelf());
    EXPECT_EQ(confirmed, 1);

    Popup::Open("Asked", "", "Yes", "No", {}, [&] { ++cancelled; });
    EXPECT_EQ(Text(), "<size=130%><b>Asked</b></size>");
    s.Seconds(0.3f);
    popup->_btCancel->onClick.Invoke();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(PopupBox, TheBoxFitsTheTextAndTheButtons) {
    const float button = popup->_btConfirm->GetComponent<engine::ui::RectTransform>()->rect().height;
    Popup::Open("", "Line", "", "", {}, {});
    const float text = popup->_tf->preferredHeight();
    EXPECT_FLOAT_EQ(BoxHeight(), 60.0f + text + 60.0f);
    EXPECT_FALSE(popup->_btConfirm->entity()->activeSelf());
    Popup::Open("", "Line", "Ok", "", {}, {});
    EXPECT_FLOAT_EQ(BoxHeight(), 60.0f + text + 30.0f + button + 60.0f);
    Popup::Open("", "Line", "Ok", "Cancel", {}, {});
    EXPECT_FLOAT_EQ(BoxHeight(), 60.0f + text + 30.0f + 2.0f * button + 10.0f + 60.0f);
    const float textY = BoxHeight() / 2.0f - 60.0f - text;
    EXPECT_FLOAT_EQ(popup->_btCancel->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y,
                    textY - 30.0f - 10.0f - button);
}

TEST(PopupMissing, OpeningWithoutThePopUpIsAnError) {
    engine::Engine eng;
    engine::LogCapture log;
    Popup::Open("T", "M", "Ok", {});
    Popup::Close(true);
    EXPECT_EQ(log.Count("Popup system not ready"), 2u);
}

// Toggle buttons in one exclusive group, clicked through the pointer.
struct Toggles : ::testing::Test {
    engine::Engine eng;
    engine::LogCapture log;
    std::vector<DeUIButton*> buttons;
    std::vector<std::string> events;
    void SetUp() override {
        engine::BuildScope scope;
        for (int i = 0; i < 3; ++i) {
            auto* b = engine::ui::CreateUIObject("B" + std::to_string(i))->AddComponent<DeUIButton>();
            b->_isToggle = true;
            b->_isToggleGroup = true;
            b->_groupId = "group";
            b->onToggle.Add([this, i] { events.push_back("toggle " + std::to_string(i)); });
            b->onToggleOn.Add([this, i] { events.push_back("on " + std::to_string(i)); });
            buttons.push_back(b);
        }
        buttons[0]->Toggle(true, false);  // asked before the creation step: applied at start
    }
    void Click(int i) {
        engine::ui::PointerEventData e;
        buttons[static_cast<std::size_t>(i)]->OnPointerClick(e);
    }
};

TEST_F(Toggles, OneMemberOfTheGroupIsOn) {
    EXPECT_FALSE(buttons[0]->isOn());
    eng.Step(1.0f / 60);
    EXPECT_TRUE(buttons[0]->isOn());
    EXPECT_FALSE(buttons[0]->interactable());
    EXPECT_TRUE(events.empty());
    int clicks = 0;
    DeUIButton::OnClick.Add(this, [&](DeUIButton*) { ++clicks; });
    Click(0);  // the chosen member cannot be clicked again
    EXPECT_TRUE(buttons[0]->isOn());
    EXPECT_TRUE(events.empty());
    eng.Step(1.0f / 60);
    Click(1);
    Click(1);  // twice in one frame: once
    EXPECT_TRUE(buttons[1]->isOn());
    EXPECT_FALSE(buttons[0]->isOn());
    EXPECT_TRUE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    EXPECT_EQ(events, (std::vector<std::string>{"toggle 0", "on 1", "toggle 1"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(buttons[1]->DoToggle(true, false, true));
    EXPECT_EQ(events.size(), 3u);
    DeUIButton::OnClick.RemoveAll(this);
}

TEST_F(Toggles, APlainButtonIsNoToggle) {
    auto* plain = engine::ui::CreateUIObject("Plain")->AddComponent<DeUIButton>();
    plain->Toggle(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DeUIButton(Plain).Toggle \u25ba Button is not a toggle"));
    EXPECT_FALSE(plain->isOn());
}

TEST(Windows, OpeningAnOpenWindowOrClosingAClosedOneChangesNothing) {
    Hub s;
    auto* window = s.menu->_settingsPanel.get();
    EXPECT_FALSE(window->entity()->activeSelf());
    EXPECT_FALSE(window->Open(false, false));
    EXPECT_TRUE(window->Open(true, false));
    EXPECT_FALSE(window->Open(true, false));
    EXPECT_TRUE(window->entity()->activeSelf());
    s.Seconds(0.3f);
    EXPECT_FLOAT_EQ(window->cg->alpha, 1.0f);
    EXPECT_TRUE(window->Open(false, false));
    EXPECT_TRUE(window->entity()->activeSelf());  // until the animation is back at its start
    s.Seconds(0.3f);
    EXPECT_FALSE(window->entity()->activeSelf());
    // The close button asks the menu, which closes the window's section.
    s.menu->TogglePanel(MenuOSSection::settings, true, false);
    EXPECT_TRUE(window->isOpen);
    window->_btClose->onClick.Invoke();
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(s.menu->currentSection(), MenuOSSection::unset);
}

}  // namespace
