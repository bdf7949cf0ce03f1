// The desktop's settings window (tabs, general, sound, controls), the bin of images, the top bar's
// volume control and the menu's debug switches, driven through the menu a scene hub makes.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/bin_panel.hpp"
#include "game/interface/controls_settings.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_debug.hpp"
#include "game/interface/screenplayer_panel.hpp"
#include "game/interface/settings_panel.hpp"
#include "game/interface/small_components.hpp"
#include "game/platform/timescale_manager.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace {

using namespace Mirevand::UI::MenuOS;
using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using VFS = Durvik::Porting::VirtualFileSystem;
using Sub = SettingsPanel::Subsection;
using Action = ControlManagement::BasicAction;

// The menu made by a last-day hub, with a keyboard, a mouse and the input facade, on 60 frames per
// second; `saved` is the options file the run starts with.
struct Desk {
    // Members are built from top to bottom and destroyed in reverse, so the engine exists before
    // the log capture and the input driver and outlives both. Keep it first when adding members.
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    engine::Keyboard* keyboard = nullptr;
    GameManager* hub = nullptr;
    MenuOS* menu = nullptr;

    // The member initialiser copies the shared layout flag before the constructor body overwrites
    // it. The destructor puts this copy back, so one test's layout does not leak into the next.
    bool wasPhone = phoneLayout;

    // menuData: the menu's own data in place of the shipped one.
    explicit Desk(OptionData saved = Saved(), bool phone = true, const char* menuData = nullptr) {
        // The order from here to the hub matters: layout, stored options and content root must all
        // be in place before the menu is built, because the menu is created from them and is not
        // rebuilt afterwards.
        phoneLayout = phone;
        // Emptying the virtual files first removes options written by an earlier test. The options
        // file saved on the next line is then the one this run starts with.
        VFS::Deserialize({});
        StreamSaveAndLoad::SaveOptionData(saved);
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        // Registering under the menu's own resource path makes the later load pick up this JSON.
        // It has to happen before the hub creates the menu. With a null pointer the shipped data
        // under the content root is used.
        if (menuData)
            engine::Resources::Register<engine::JsonAsset>(MenuOS::_ResourcesPath,
                                                           std::make_shared<engine::JsonAsset>(engine::JsonAsset{"MenuOS", nlohmann::json::parse(menuData)}));
        UITranslationManager::Reset();
        keyboard = &in.AddKeyboard();
        in.AddMouse();
        {
            engine::BuildScope scope;
            auto* cursor = engine::Entity::Create("Cursor");
            cursor->AddComponent<ControlManagement>();
            cursor->AddComponent<engine::PlayerInput>()->SetActions(ControlManagement::EnsureActions());
            hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
            // The type is set while the build scope is still open. The menu pointer is fetched
            // after the scope has closed, since this hub is what makes the menu.
            hub->currentType = GameManager::sceneType::LastDay;
        }
        menu = MenuOS::I.get();
        Frames(3);
        // The interface texts are read off the main thread.
        for (int i = 0; i < 600 && menu && !menu->isReady(); ++i) {
            // Each pass sleeps one real millisecond to give the loading thread time, then runs a
            // frame so the menu can notice the result. The loop gives up after 600 passes and ends
            // at once when there is no menu, so it cannot hang the test run.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
    }
    ~Desk() {
        UITranslationManager::Reset();
        phoneLayout = wasPhone;
    }
    // Five buses at full volume. Their order is main, music, interface, dialogues, other, as the
    // slider tests below show, so index 0 is the main volume.
    static OptionData Saved() {
        OptionData o;
        o.busVolume.assign(5, 1.0f);
        return o;
    }
    void Frames(int n) { in.Frames(n); }
    // Converts to whole frames at 60 per second. The added half rounds to the nearest frame
    // instead of cutting off: 0.3 seconds gives 18.5, hence 18 frames, and a product just under a
    // whole number does not lose one.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    OS_SaveAndScene* facade() const { return MenuOS::saveData(); }
    OptionData& options() const { return *facade()->optionData; }
    // The menu holds its panels by a more general type, so the cast yields null if the panel there
    // is of another kind. The tests use the result directly and therefore rely on the menu having
    // a real settings panel.
    SettingsPanel* settings() const { return dynamic_cast<SettingsPanel*>(menu->_settingsPanel.get()); }
    BinPanel* bin() const { return dynamic_cast<BinPanel*>(menu->_binPanel.get()); }
    GeneralSettingsPanel* general() const { return settings()->_generalSettingsPanel.get(); }
    SoundSettingsPanel* sound() const { return settings()->_soundSettingsPanel.get(); }
    ControlsSettingsPanel* controls() const { return dynamic_cast<ControlsSettingsPanel*>(settings()->_controlsPanel.get()); }
    // The pause menu, then a desktop section.
    void OpenSection(MenuOSSection section) {
        // The pause menu gets a full second to come up before the section is toggled, and two more
        // frames let the section itself run before a test looks at it.
        hub->Pause();
        Seconds(1.0f);
        menu->TogglePanel(section, true, false);
        Frames(2);
    }
    // Parses the file anew on each call, so the result is what has been written so far and not the
    // live options. It is null when no options file exists. Run a frame or two after a change
    // before calling it.
    std::shared_ptr<OptionData::OptionSerializeData> File() const {
        auto f = VFS::files.Find("/OptionGlobal.tph");
        return f ? StreamSaveAndLoad::DeserializeOptions(f->Content()) : nullptr;
    }
    void Click(engine::Component* c) { engine::ui::UIDriver::Click(c->entity()); }
    // Joins the captured errors one per line and gives an empty string when there are none.
    // Comparing it with an empty string makes a failing test print the errors themselves.
    std::string ErrorsText() const {
        std::string out;
        for (const auto& e : log.texts(engine::LogLevel::Error)) out += e + "\n";
        return out;
    }
};

// Settings window -----------------------------------------------------------------------------------
TEST(SettingsWindow, TabsOpenTheirSubsectionAndEveryOpeningShowsGeneralAtOnce) {
    Desk d;
    d.OpenSection(MenuOSSection::settings);
    auto* s = d.settings();
    ASSERT_TRUE(s->isOpen);
    EXPECT_EQ(s->currentSubsection(), Sub::generalSettings);
    // Desk defaults to the phone layout. Here the controls tab is hidden and has no toggle to look
    // up, which is why ControlsDesk opens that subsection by calling OpenSubsection directly.
    EXPECT_FALSE(s->_controlsToggle->entity()->activeSelf());
    EXPECT_EQ(s->GetSubsectionToggleFor(Sub::controls), nullptr);
    EXPECT_EQ(s->GetSubsectionGOFor(Sub::unset), nullptr);

    d.Click(s->_soundSettingsToggle.get());
    d.Frames(1);
    EXPECT_EQ(s->currentSubsection(), Sub::sound);
    EXPECT_TRUE(d.sound()->entity()->activeInHierarchy());
    EXPECT_FALSE(d.general()->entity()->activeSelf());
    EXPECT_TRUE(s->_soundSettingsToggle->isOn());
    EXPECT_FALSE(s->_generalSettingsToggle->isOn());
    // One frame after the click the fade must have started but not ended. The 0.3 seconds that
    // follow are 18 frames, enough for it to reach full opacity.
    EXPECT_LT(s->_contentCG->alpha, 1.0f);  // fading in
    d.Seconds(0.3f);
    EXPECT_FLOAT_EQ(s->_contentCG->alpha, 1.0f);

    // The window is closed while the sound tab is showing, so the check after reopening proves
    // that the last tab is not remembered. The half second lets the closing finish before the
    // window is toggled again.
    d.menu->ClosePanel(MenuOSSection::settings);
    d.Seconds(0.5f);
    d.menu->TogglePanel(MenuOSSection::settings, false, false);
    d.Frames(1);
    EXPECT_EQ(s->currentSubsection(), Sub::generalSettings);
    EXPECT_FLOAT_EQ(s->_contentCG->alpha, 1.0f);  // without a fade
    EXPECT_TRUE(d.general()->entity()->activeInHierarchy());
    EXPECT_EQ(d.ErrorsText(), "");
}

TEST(SettingsWindow, ThePadBackButtonAsksToCloseTheWindow) {
    Desk d;
    auto& pad = d.in.AddGamepad();
    d.OpenSection(MenuOSSection::settings);
    // The button is held for exactly one frame, which makes a single press. The half second
    // afterwards covers the closing.
    d.in.Press(pad.buttonEast());
    d.Frames(1);
    d.in.Release(pad.buttonEast());
    d.Seconds(0.5f);
    EXPECT_FALSE(d.settings()->isOpen);
}

// Each general and sound control: set through the window, read back from the options and from the
// options file written at the end of the frame.
TEST(SettingsWindow, EveryGeneralAndSoundSettingGoesThroughTheWindowIntoTheOptionsFile) {
    // The desktop layout is needed here because the phone layout hides the rows for quality,
    // window mode, motion sickness and streaming, which this test operates.
    Desk d(Desk::Saved(), false);
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    // The slider runs from 0 to 1 over text sizes from 0.5 to 2, so 0.25 becomes 0.5 + 0.25 * 1.5
    // = 0.875, the value expected in the options and in the file.
    g->_sliderFontSize->SetValue(0.25f);
    g->_sliderSubtitlesBgOpacity->SetValue(0.4f);
    g->_qualityDropdown->SetValue(0);
    d.Click(g->_windowedToggle.get());
    d.Click(g->_motionSicknessToggle.get());
    d.Click(g->_streamingToggle.get());  // on by default: now off
    // The dropdown's index is the language's enum value, so the order of its entries has to follow
    // the enum.
    g->_languageDropdown->SetValue(static_cast<int>(TranslationManager::LangageEnum::de));
    d.Click(d.settings()->_soundSettingsToggle.get());
    d.Frames(1);
    auto* s = d.sound();
    // The five values all differ and are set in another order than the buses are stored in. A
    // slider wired to the wrong bus would therefore show up in the comparison with busVolume,
    // where the main volume comes first.
    s->_sliderMusic->SetValue(0.3f);
    s->_sliderUI->SetValue(0.6f);
    s->_sliderDialogues->SetValue(0.7f);
    s->_sliderOther->SetValue(0.2f);
    s->_sliderMain->SetValue(0.9f);
    // The setters change the options at once, but the file is written at the end of a frame, so
    // frames must pass before File() is read.
    d.Frames(2);

    const auto& o = d.options();
    EXPECT_FLOAT_EQ(o.dialogueSizeMultiplier, 0.875f);
    EXPECT_FLOAT_EQ(o.darkBGDialog.a, 0.4f);
    EXPECT_EQ(o.GraphicQuality(), OptionData::GraphicLevel::Low);
    EXPECT_TRUE(o.windowed);
    EXPECT_TRUE(o.motionSickness);
    EXPECT_FALSE(o.streamerMode);
    EXPECT_EQ(o.currentLanguage, TranslationManager::LangageEnum::de);
    EXPECT_EQ(o.busVolume, (std::vector<float>{0.9f, 0.3f, 0.6f, 0.7f, 0.2f}));

    const auto file = d.File();
    // The test has to stop here on a null result, since each check below dereferences the file.
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(file->dialogueSizeMultiplier, 0.875f);
    EXPECT_FLOAT_EQ(file->darkBGDialog, 0.4f);
    EXPECT_EQ(file->graphicQuality, 0);
    EXPECT_TRUE(file->windowed);
    EXPECT_TRUE(file->motionSickness);
    EXPECT_FALSE(file->streamerMode);
    EXPECT_EQ(file->currentLanguage, static_cast<int>(TranslationManager::LangageEnum::de));
    EXPECT_EQ(file->busVolume, (std::vector<float>{0.9f, 0.3f, 0.6f, 0.7f, 0.2f}));
    // The window's own texts follow the language.
    EXPECT_EQ(engine::ui::UIDriver::ShownText(d.settings()->_soundSettingsToggle->entity()), "Ton");
}

// The other way round: a run that starts from a stored options file shows its values.
TEST(SettingsWindow, StoredOptionsAreShownWhenTheWindowOpens) {
    // The values differ from the defaults of a fresh Desk and from one another, so a control that
    // was left unfilled or read the wrong field is noticed.
    OptionData saved = Desk::Saved();
    saved.dialogueSizeMultiplier = 1.25f;
    saved.darkBGDialog.a = 0.6f;
    saved.motionSickness = true;
    saved.streamerMode = false;
    saved.windowed = true;
    saved.currentLanguage = TranslationManager::LangageEnum::fr;
    saved.busVolume = {0.8f, 0.5f, 0.4f, 0.3f, 0.1f};
    Desk d(saved);
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    EXPECT_FLOAT_EQ(g->_sliderFontSize->value(), 0.5f);  // (1.25 - 0.5) / 1.5
    EXPECT_FLOAT_EQ(g->_sliderSubtitlesBgOpacity->value(), 0.6f);
    // The phone layout used here hides the rows of these toggles and of the quality dropdown.
    // Their controls are filled from the options all the same.
    EXPECT_TRUE(g->_motionSicknessToggle->isOn());
    EXPECT_FALSE(g->_streamingToggle->isOn());
    EXPECT_TRUE(g->_windowedToggle->isOn());
    EXPECT_EQ(g->_languageDropdown->value(), 1);
    ASSERT_EQ(g->_languageDropdown->options.size(), 5u);
    EXPECT_EQ(g->_languageDropdown->options[1].text, "Fran\u00e7ais");
    EXPECT_EQ(g->_qualityDropdown->value(), 0);  // the level reads back as Low from the file
    d.Click(d.settings()->_soundSettingsToggle.get());
    d.Frames(1);
    auto* s = d.sound();
    EXPECT_FLOAT_EQ(s->_sliderMain->value(), 0.8f);
    EXPECT_FLOAT_EQ(s->_sliderMusic->value(), 0.5f);
    EXPECT_FLOAT_EQ(s->_sliderUI->value(), 0.4f);
    EXPECT_FLOAT_EQ(s->_sliderDialogues->value(), 0.3f);
    EXPECT_FLOAT_EQ(s->_sliderOther->value(), 0.1f);
    // Showing them stored nothing different.
    d.Frames(2);
    EXPECT_TRUE(d.options().motionSickness);
    EXPECT_FLOAT_EQ(d.options().dialogueSizeMultiplier, 1.25f);
}

TEST(SettingsWindow, OutOfRangeStoredValuesAreShownClampedWithALogLine) {
    OptionData saved = Desk::Saved();
    saved.dialogueSizeMultiplier = 3.0f;
    // Index 1 is music and index 3 is dialogues. The 1.7 is above the slider's range and shows as
    // 1, the -0.5 is below it and shows as 0. The text size of 3 is shown as 2, which puts its
    // slider at (2 - 0.5) / 1.5 = 1.
    saved.busVolume = {1.0f, 1.7f, 1.0f, -0.5f, 1.0f};
    Desk d(saved);
    d.OpenSection(MenuOSSection::settings);
    EXPECT_FLOAT_EQ(d.general()->_sliderFontSize->value(), 1.0f);
    EXPECT_TRUE(d.log.Contains(engine::LogLevel::Warning, "GeneralSettingsPanel \u25ba Text size 3 outside 0.5..2: shown as 2"));
    d.Click(d.settings()->_soundSettingsToggle.get());
    d.Frames(1);
    EXPECT_FLOAT_EQ(d.sound()->_sliderMusic->value(), 1.0f);
    EXPECT_FLOAT_EQ(d.sound()->_sliderDialogues->value(), 0.0f);
    EXPECT_TRUE(d.log.Contains(engine::LogLevel::Warning, "SoundSettingsPanel \u25ba Volume 1.7 of bus 1 outside its slider: shown clamped"));
    // Values out of range count as warnings, so the error list has to stay empty.
    EXPECT_EQ(d.ErrorsText(), "");
}

TEST(SettingsWindow, SwitchesThatAlreadyMatchTheOptionDoNothingAndResetRestoresTheTextSize) {
    Desk d(Desk::Saved(), false);
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    // The option is changed behind the toggle's back, so the toggle still shows off. Switching it
    // on must leave the option true; a handler that inverted the option instead of comparing it
    // with the toggle would turn it off here.
    d.options().motionSickness = true;  // changed elsewhere
    g->_motionSicknessToggle->Toggle(true, true);
    EXPECT_TRUE(d.options().motionSickness);
    // The top of the slider is 0.5 + 1.5 = 2. Resetting stores 1, and the slider has to follow to
    // (1 - 0.5) / 1.5, a third of its length.
    g->_sliderFontSize->SetValue(1.0f);
    EXPECT_FLOAT_EQ(d.options().dialogueSizeMultiplier, 2.0f);
    d.Click(g->_btResetFontSize.get());
    EXPECT_FLOAT_EQ(d.options().dialogueSizeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(g->_sliderFontSize->value(), 1.0f / 3.0f);
}

TEST(SettingsWindow, InSelectionModeThePadNorthButtonResetsTheTextSize) {
    Desk d;
    auto& pad = d.in.AddGamepad();
    auto* cursor = engine::Entity::Create("VirtualCursor")->AddComponent<CursorEmulator>();
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    // Moves the text size to its smallest value, 0.5, so that the later reset to 1 is a visible
    // change.
    g->_sliderFontSize->SetValue(0.0f);
    EXPECT_TRUE(g->_btResetFontSize->entity()->activeSelf());
    // The flag is set directly on the cursor. The panel picks it up on its next update, hence the
    // frame before the buttons are checked: the clickable reset button gives way to the pad's
    // hint.
    cursor->isUsingSelection = true;
    d.Frames(1);
    EXPECT_FALSE(g->_btResetFontSize->entity()->activeSelf());
    EXPECT_TRUE(g->_btResetFontSizeGamepad->activeSelf());
    EXPECT_FALSE(g->_btResetFontSizeGamepadSwitch->activeSelf());
    d.in.Press(pad.buttonNorth());
    d.Frames(1);
    EXPECT_FLOAT_EQ(d.options().dialogueSizeMultiplier, 1.0f);
}

TEST(SettingsWindow, ThePhoneLayoutKeepsLanguageTextSizeAndSubtitleBackground) {
    Desk d;
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    // A control shares a row with its label, and the layout hides the whole row, so the test looks
    // at the parent. It reads the row's own flag and not whether the window around it is open.
    auto rowShown = [](const engine::Component* c) { return c->transform()->parent()->entity()->activeSelf(); };
    EXPECT_TRUE(rowShown(g->_languageDropdown.get()));
    EXPECT_TRUE(rowShown(g->_sliderFontSize.get()));
    EXPECT_TRUE(rowShown(g->_sliderSubtitlesBgOpacity.get()));
    EXPECT_FALSE(rowShown(g->_resolutionDropdown.get()));
    EXPECT_FALSE(rowShown(g->_qualityDropdown.get()));
    EXPECT_FALSE(rowShown(g->_windowedToggle.get()));
    EXPECT_FALSE(rowShown(g->_motionSicknessToggle.get()));
    EXPECT_FALSE(rowShown(g->_streamingToggle.get()));
}

TEST(SettingsWindow, ResolutionsAreListedOncePerSizeFromEightHundredBySixHundred) {
    // Of the five modes, 640 by 480 is too small, 800 by 500 fails on its height alone, and the
    // two 1920 by 1080 modes differ only in refresh rate and become one entry. That leaves two.
    engine::Screen::SetAvailableResolutions({{640, 480, 60}, {1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}, {800, 500, 60}});
    // Sets the current size before the window opens, so the dropdown must start on the second
    // entry.
    engine::Screen::SetResolution(1920, 1080);
    Desk d;
    d.OpenSection(MenuOSSection::settings);
    auto* g = d.general();
    ASSERT_EQ(g->_resolutionDropdown->options.size(), 2u);
    EXPECT_EQ(g->_resolutionDropdown->options[0].text, "1280 \u00d7 720");
    EXPECT_EQ(g->_resolutionDropdown->options[1].text, "1920 \u00d7 1080");
    EXPECT_EQ(g->_resolutionDropdown->value(), 1);
    // No entry has this exact size, so the nearest one is taken: 1300 by 700 is 20 away from 1280
    // by 720 in each direction. In the next check 1600 by 900 lies 320 and 180 from both entries,
    // and the lower index wins.
    EXPECT_EQ(g->FindResolutionIndex({1300, 700, 0}), 0);
    EXPECT_EQ(g->FindResolutionIndex({1600, 900, 0}), 0);  // a tie: the first
    // The list of modes is shared by the whole process, so it is emptied again for the tests that
    // follow.
    engine::Screen::SetAvailableResolutions({});
}

TEST(SettingsWindow, TheSmallVolumeControlStaysOpenWhileItsSliderIsDragged) {
    Desk d;
    d.hub->Pause();
    d.Seconds(1.0f);
    auto* volume = d.menu->_miniVolumeController.get();
    ASSERT_NE(volume, nullptr);
    // Written straight into the options while the slider is hidden. The 0.6 expected below proves
    // that the slider is refreshed from the options when the pointer enters.
    d.options().busVolume[0] = 0.6f;
    auto* container = volume->_volumeSliderContainer->entity();
    EXPECT_FALSE(container->activeSelf());
    engine::ui::UIDriver::Enter(volume->entity());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FLOAT_EQ(volume->_volumeSlider->value(), 0.6f);
    volume->_volumeSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(d.options().busVolume[0], 0.3f);

    // Holding the mouse button stands for a drag. With the button down, leaving the control must
    // not close it even after half a second; once the button is released, the same wait is enough
    // for it to close.
    d.in.Press("<Mouse>/leftButton");
    d.Frames(1);
    engine::ui::UIDriver::Exit(volume->entity());
    d.Seconds(0.5f);
    EXPECT_TRUE(container->activeSelf());
    d.in.Release("<Mouse>/leftButton");
    d.Frames(1);
    d.Seconds(0.5f);
    EXPECT_FALSE(container->activeSelf());
}

// Controls ------------------------------------------------------------------------------------------
struct ControlsDesk : Desk {
    ControlsSettingsPanel* panel = nullptr;
    // The Desk base has built the menu completely before this body runs. The settings window must
    // be open before its subsection can be switched, and the panel pointer is taken last.
    explicit ControlsDesk(bool phone = true) : Desk(Saved(), phone) {
        OpenSection(MenuOSSection::settings);
        settings()->OpenSubsection(Sub::controls, true);
        Frames(1);
        panel = controls();
    }
    ControlInputBlock* Row(Action a) const {
        // Rows are found by their action, so tests do not depend on the row order. The result is
        // null when no row has the action, and the callers use it without a check.
        for (const auto& r : panel->_inputBlocks)
            if (r && r->actionId == a) return r.get();
        return nullptr;
    }
    // Rebinds from the row's keyboard button by pressing `key`.
    void RebindKeyboard(Action a, engine::KeyControl& key) {
        // Click starts the wait for a key, and the frame after it keeps the key press apart from
        // the click. The half second after the release lets the rebinding and its popup finish, so
        // that a second rebinding can follow directly.
        Click(Row(a)->btKeyboard.get());
        Frames(1);
        in.Press(key);
        Frames(1);
        in.Release(key);
        Seconds(0.5f);
    }
};

TEST(ControlsSettings, OneRowPerActionInTheFacadesOrderWithItsLabelAndBindings) {
    ControlsDesk d;
    // The loop below indexes both the rows and the facade's list up to seven, so a wrong row count
    // must end the test here.
    ASSERT_EQ(d.panel->_inputBlocks.size(), 7u);
    const auto& list = d.facade()->GetActionList();
    for (std::size_t i = 0; i < 7; ++i) {
        auto* row = d.panel->_inputBlocks[i].get();
        EXPECT_EQ(row->actionId, list[i].id);
        EXPECT_EQ(row->_tfKeyboard->text(), ControlInputBlock::BindingToLabel(list[i].input_keyboard));
        EXPECT_EQ(row->holdableToggle->entity()->activeSelf(), list[i].holdable);
        EXPECT_FALSE(row->btGamepad->entity()->activeSelf());  // no pad
        EXPECT_FALSE(row->isMarked(true));
    }
    EXPECT_EQ(d.Row(Action::ChoiceDown)->_tfLabel->text(), "Choice down");
    EXPECT_EQ(d.Row(Action::ValidateButton)->_tfKeyboard->text(), "Space");
    EXPECT_FALSE(d.panel->_headerGamepad->activeSelf());
}

TEST(ControlsSettings, BindingLabelsDropTheDevicePart) {
    // The label ends before the first bracketed part, so the last case loses both of its parts.
    // Text without brackets, and empty text, come back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Space [Keyboard]", "Space"}, {"", ""}, {"Enter", "Enter"}, {"Button South [Gamepad] [x]", "Button South"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ControlInputBlock::BindingToLabel(in), out) << in;
}

TEST(ControlsSettings, RebindingToAKeyAlreadyUsedMarksBothRowsUntilOneMovesAway) {
    ControlsDesk d;
    // The argument of isMarked chooses the device: true asks for the keyboard, false for the pad.
    // A shared key marks both rows for the keyboard, while the pad side and the uninvolved row
    // stay unmarked.
    d.RebindKeyboard(Action::ChoiceUp, d.keyboard->spaceKey());  // Validate's key
    EXPECT_EQ(d.Row(Action::ChoiceUp)->_tfKeyboard->text(), "Space");
    EXPECT_TRUE(d.Row(Action::ChoiceUp)->isMarked(true));
    EXPECT_TRUE(d.Row(Action::ValidateButton)->isMarked(true));
    EXPECT_FALSE(d.Row(Action::ChoiceDown)->isMarked(true));
    EXPECT_FALSE(d.Row(Action::ChoiceUp)->isMarked(false));
    EXPECT_TRUE(d.log.Contains("ControlsSettingsPanel \u25ba ValidateButton and ChoiceUp share a key"));
    EXPECT_TRUE(d.log.Contains("Binding finished : call the event."));

    // Moving one of the two rows away must clear the mark on the other as well, so the collisions
    // have to be worked out again over the rows and not just for the one that changed.
    d.RebindKeyboard(Action::ChoiceUp, (*d.keyboard)["upArrow"]);
    EXPECT_FALSE(d.Row(Action::ChoiceUp)->isMarked(true));
    EXPECT_FALSE(d.Row(Action::ValidateButton)->isMarked(true));
    EXPECT_EQ(d.ErrorsText(), "");
}

TEST(ControlsSettings, TheRebindingPopupShowsWhileWaitingAndClosesWhenTheKeyIsPressed) {
    ControlsDesk d(false);
    d.Click(d.Row(Action::Pause)->btKeyboard.get());
    d.Frames(1);
    ASSERT_TRUE(Popup::I->isOpenNow());
    EXPECT_NE(Popup::I->_tf->text().find("Press the new key for this action."), std::string::npos);
    EXPECT_TRUE(ControlManagement::rebindingInProgress);
    // The press ends the wait, but the popup needs time to close. The 0.6 seconds cover that
    // before it is checked.
    d.in.Press((*d.keyboard)["p"]);
    d.Frames(1);
    d.in.Release((*d.keyboard)["p"]);
    d.Seconds(0.6f);
    EXPECT_FALSE(Popup::I->isOpenNow());
    EXPECT_EQ(d.Row(Action::Pause)->_tfKeyboard->text(), "P");
    // The reset has to update the row's text within the click itself, as no frame runs before the
    // check.
    d.Click(d.panel->_btReset.get());
    EXPECT_NE(d.Row(Action::Pause)->_tfKeyboard->text(), "P");
}

TEST(ControlsSettings, TheMemoryMovesShareOneHoldSwitch) {
    ControlsDesk d;
    auto* forward = d.Row(Action::ForwardMemory);
    auto* backward = d.Row(Action::BackwardMemory);
    ASSERT_TRUE(d.options().holdForMemoryMove);
    EXPECT_TRUE(forward->holdableToggle->isOn());
    EXPECT_TRUE(backward->holdableToggle->isOn());
    // Both rows read one option, so clicking one toggle has to refresh the other. No frame runs in
    // between: the second toggle must follow within the click. The two frames further down are for
    // the file.
    d.Click(forward->holdableToggle.get());
    EXPECT_FALSE(d.options().holdForMemoryMove);
    EXPECT_FALSE(backward->holdableToggle->isOn());
    d.Frames(2);
    EXPECT_FALSE(d.File()->holdForMemoryMove);
}

TEST(ControlsSettings, AConnectedPadShowsItsColumnAtOnce) {
    ControlsDesk d;
    auto& pad = d.in.AddGamepad();
    // No frame has run since the pad was added, so the column must appear in answer to the
    // connection itself and not on a later update. The same holds for unplugging it at the end.
    EXPECT_TRUE(d.panel->_headerGamepad->activeSelf());
    EXPECT_TRUE(d.Row(Action::ValidateButton)->btGamepad->entity()->activeSelf());
    EXPECT_FALSE(d.Row(Action::ValidateButton)->_tfGamepad->text().empty());
    // Actions without a pad binding do not collide with one another.
    for (const auto& row : d.panel->_inputBlocks)
        if (row->actionInputInfo.input_gamepad.empty()) {
            // An empty binding means that nothing is bound. Comparing such rows by their text
            // alone would find them equal and mark them as sharing a button.
            EXPECT_FALSE(row->isMarked(false));
        }
    d.in.Unplug(pad);
    EXPECT_FALSE(d.panel->_headerGamepad->activeSelf());
}

TEST(ControlsSettings, SensitivitiesPointerSpeedAndRumble) {
    ControlsDesk d(false);
    // Three different values, so that sliders connected to one another's options would be noticed.
    // The options change within each call, without a frame.
    d.panel->_sliderMouseSensibility->SetValue(0.9f);
    d.panel->_sliderGamepadSensibility->SetValue(0.2f);
    d.panel->_sliderPointerSpeed->SetValue(0.7f);
    EXPECT_TRUE(d.panel->_toggleEnableRumble->isOn());
    d.Click(d.panel->_toggleEnableRumble.get());
    EXPECT_FLOAT_EQ(d.options().sensibilityMouseFPS, 0.9f);
    EXPECT_FLOAT_EQ(d.options().sensibilityGmPadFPS, 0.2f);
    EXPECT_FLOAT_EQ(d.options().pointerSpeed, 0.7f);
    EXPECT_FALSE(d.options().rumbleGmPad);
}

TEST(ControlsSettings, ThePhoneLayoutHidesThePadHeaderResetAndSliders) {
    ControlsDesk d;
    auto rowShown = [](const engine::Component* c) { return c->transform()->parent()->entity()->activeSelf(); };
    EXPECT_FALSE(rowShown(d.panel->_btReset.get()));
    EXPECT_FALSE(rowShown(d.panel->_sliderMouseSensibility.get()));
    EXPECT_FALSE(rowShown(d.panel->_sliderGamepadSensibility.get()));
    EXPECT_FALSE(rowShown(d.panel->_sliderPointerSpeed.get()));
    EXPECT_FALSE(rowShown(d.panel->_switchHoldableToggle.get()));
    // The header's own flag follows the connected pad, so the layout hides the row around it.
    // Plugging in a pad then cannot bring the header back on a phone.
    EXPECT_FALSE(d.panel->_headerGamepad->transform()->parent()->entity()->activeSelf());
    EXPECT_TRUE(rowShown(d.panel->_toggleEnableRumble.get()));
}

TEST(ControlsSettings, PadNavigationSelectsTheResetButtonByDefault) {
    Desk d;
    auto* cursor = engine::Entity::Create("VirtualCursor")->AddComponent<CursorEmulator>();
    // This test uses Desk and not ControlsDesk, because the cursor must exist and be in selection
    // mode before the controls subsection opens; the default button is selected on opening.
    d.OpenSection(MenuOSSection::settings);
    cursor->isUsingSelection = true;  // the pad took over from the pointer
    d.settings()->OpenSubsection(Sub::controls, true);
    d.Frames(1);
    auto* es = engine::ui::EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelected(), d.controls()->_btReset->entity());
    EXPECT_EQ(GamepadNavigation::Instance.get(), d.controls()->GetComponent<GamepadNavigation>());
    // Switching to another subsection lets it go.
    d.settings()->OpenSubsection(Sub::sound, true);
    EXPECT_EQ(GamepadNavigation::Instance.get(), nullptr);
}

// Bin -----------------------------------------------------------------------------------------------
struct BinDesk : Desk {
    int loads = 0;
    // Registers sprites that carry just a name, which is enough to tell the pictures apart. Any
    // other path under Bin stays unregistered, which the test of a missing picture depends on.
    BinDesk() {
        for (const char* p : {"Bin/rain_icon", "Bin/rain", "Bin/sea_icon"})
            engine::Resources::Register<engine::ui::Sprite>(p, std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{p}));
    }
};

TEST(Bin, ListsTheUnlockedImagesAndLeavesOutThoseWithAMissingPicture) {
    BinDesk d;
    // Each entry is a label, the thumbnail's path and the full picture's path, separated by bars.
    // The second entry has a valid thumbnail but no full picture and must be left out as a whole,
    // giving two thumbnails in the original order.
    d.options().binUnlock = {"Rain|Bin/rain_icon|Bin/rain", "Sea|Bin/sea_icon|Bin/sea_missing", "Rain again|Bin/rain_icon|Bin/rain"};
    d.OpenSection(MenuOSSection::bin);
    auto* bin = d.bin();
    ASSERT_TRUE(bin->isOpen);
    auto thumbnails = bin->GetComponentsInChildren<BinThumbnail>(true);
    ASSERT_EQ(thumbnails.size(), 2u);
    EXPECT_EQ(thumbnails[0]->label, "Rain");
    EXPECT_EQ(thumbnails[1]->label, "Rain again");
    EXPECT_EQ(thumbnails[0]->_image->spriteName(), "Bin/rain_icon");
    EXPECT_EQ(thumbnails[0]->fullImage->name, "Bin/rain");
    EXPECT_TRUE(d.log.Contains(engine::LogLevel::Error, "BinPanel \u25ba Couldn't load Sprite at Resources/Bin/sea_missing"));
    // Two images on the same pictures: each loaded once.
    EXPECT_EQ(bin->loadedPictureCount(), 3u);

    // A click opens the viewer on the full picture; back closes it and then the bin.
    d.Click(thumbnails[1]->button.get());
    d.Seconds(0.5f);
    ASSERT_TRUE(bin->_imageViewer->isOpen);
    EXPECT_EQ(bin->_imageViewer->_tfLabel->text(), "Rain again");
    EXPECT_EQ(bin->_imageViewer->_image->spriteName(), "Bin/rain");
    auto& pad = d.in.AddGamepad();
    d.in.Press(pad.buttonEast());
    d.Frames(1);
    d.in.Release(pad.buttonEast());
    // The button is up and the viewer has had time to close before the second press, so that press
    // is a new one and reaches the bin.
    d.Seconds(0.5f);
    EXPECT_FALSE(bin->_imageViewer->isOpen);
    EXPECT_TRUE(bin->isOpen);  // one press, one window
    d.in.Press(pad.buttonEast());
    d.Frames(1);
    d.in.Release(pad.buttonEast());
    d.Seconds(0.5f);
    EXPECT_FALSE(bin->isOpen);
}

// The picture files the demo's story names when it unlocks its image, as the content ships them.
TEST(Bin, ShowsTheDemosUnlockedImageFromItsPictureFiles) {
    // A plain Desk registers no sprites, so these pictures have to come from the content folder.
    // Their different sizes, 16 by 16 and 64 by 48, show that the thumbnail and the full picture
    // are not swapped.
    Desk d;
    d.options().binUnlock = {"Rain|icons/rain.png|images/rain.png"};
    d.OpenSection(MenuOSSection::bin);
    auto thumbnails = d.bin()->GetComponentsInChildren<BinThumbnail>(true);
    ASSERT_EQ(thumbnails.size(), 1u);
    EXPECT_EQ(thumbnails[0]->label, "Rain");
    ASSERT_TRUE(thumbnails[0]->_image->sprite);
    EXPECT_EQ(thumbnails[0]->_image->sprite->size, engine::Vector2(16.0f, 16.0f));
    ASSERT_TRUE(thumbnails[0]->fullImage);
    EXPECT_EQ(thumbnails[0]->fullImage->size, engine::Vector2(64.0f, 48.0f));
    d.Click(thumbnails[0]->button.get());
    d.Seconds(0.5f);
    EXPECT_EQ(d.bin()->_imageViewer->_image->sprite, thumbnails[0]->fullImage);
    // The streamed message is evaluated only when the check fails, and then the list holds at
    // least one error, so front() has something to return.
    EXPECT_TRUE(d.log.texts(engine::LogLevel::Error).empty()) << d.log.texts(engine::LogLevel::Error).front();
}

TEST(Bin, OpeningStartsAtTheTopWithTheViewerClosedAndShowsNewUnlocks) {
    BinDesk d;
    // Enough entries to make the list taller than its view. The check that the position really
    // reaches 0 matters, since a list too short to scroll would make the later test for the top
    // meaningless.
    for (int i = 0; i < 24; ++i) d.options().binUnlock.push_back("Rain " + std::to_string(i) + "|Bin/rain_icon|Bin/rain");
    d.OpenSection(MenuOSSection::bin);
    auto* bin = d.bin();
    bin->_scrollView->SetVerticalNormalizedPosition(0.0f);
    ASSERT_NEAR(bin->_scrollView->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // The viewer is deliberately left open when the bin closes, so that reopening has to deal with
    // it.
    bin->OnThumbnailClicked(bin->GetComponentsInChildren<BinThumbnail>(true).at(0));
    d.Seconds(0.5f);
    d.menu->ClosePanel(MenuOSSection::bin);
    d.Seconds(0.5f);
    // Added while the bin is closed, so the thumbnails must be brought up to date on the next
    // opening. The count is 24 + 1 = 25, which also shows that the old thumbnails are not listed
    // twice.
    d.options().binUnlock.push_back("Rain twice|Bin/rain_icon|Bin/rain");
    d.menu->TogglePanel(MenuOSSection::bin, true, false);
    d.Frames(2);
    EXPECT_FALSE(bin->_imageViewer->isOpen);
    EXPECT_FLOAT_EQ(bin->_scrollView->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(bin->GetComponentsInChildren<BinThumbnail>(true).size(), 25u);
}

// Whichever of the two updates first, one back press closes only the viewer.
TEST(Bin, OneBackPressClosesTheViewerAloneWhateverTheUpdateOrder) {
    engine::Engine eng;
    engine::InputTestDriver in;
    auto& pad = in.AddGamepad();
    auto* viewer = engine::ui::CreateUIObject("Viewer")->AddComponent<BinImageViewerPanel>();  // updates first
    auto* bin = engine::ui::CreateUIObject("Bin")->AddComponent<BinPanel>();
    // The two panels are made by hand here, so the bin has to be told about its viewer. Through
    // this link it can tell that a back press belongs to the viewer.
    bin->_imageViewer = viewer;
    int binClose = 0;
    // Nothing answers the close request in this setup, so the bin stays open and the counter shows
    // exactly how many presses reached it: none for the first, one for the second.
    bin->OnCloseRequest.Add([&](ABSPanel*) { ++binClose; });
    bin->Open(true, true);
    in.Frames(2);
    viewer->Open(true, true);
    in.Press(pad.buttonEast());
    in.Frames(1);
    EXPECT_FALSE(viewer->isOpen);
    EXPECT_EQ(binClose, 0);
    in.Release(pad.buttonEast());
    in.Frames(30);  // the viewer has shrunk away
    in.Press(pad.buttonEast());
    in.Frames(1);
    EXPECT_EQ(binClose, 1);
}

TEST(Bin, WithNothingUnlockedTheBinIsEmpty) {
    BinDesk d;
    d.OpenSection(MenuOSSection::bin);
    EXPECT_TRUE(d.bin()->GetComponentsInChildren<BinThumbnail>(true).empty());
    EXPECT_EQ(d.ErrorsText(), "");
}

// Debug aids ----------------------------------------------------------------------------------------
TEST(MenuDebug, FakeSlotsOnlyWhenTheMenusDataSwitchesThemOn) {
    {
        // Each Desk lives in its own block, so its engine and menu are gone before the next one is
        // built.
        Desk d;
        EXPECT_FALSE(d.menu->_debug.active);
        EXPECT_TRUE(d.menu->_debug.saveInfos.empty());
        EXPECT_EQ(d.menu->_debugPanel.get(), nullptr);
        EXPECT_FALSE(d.log.Contains("MenuOS \u25ba Using test data for save slots"));
        EXPECT_EQ(d.menu->totPlayerSaves(), 0);
    }
    {
        // The fake slots are drawn at random while the menu is being built, so the seed must be
        // set before the Desk is made.
        engine::Random::InitState(3);
        Desk d(Desk::Saved(), true, R"({"debug": {"active": true, "showDebugPanel": true}})");
        ASSERT_TRUE(d.menu->_debug.active);
        EXPECT_TRUE(d.log.Contains(engine::LogLevel::Warning, "MenuOS \u25ba DEBUG MODE IS ACTIVE"));
        EXPECT_TRUE(d.log.Contains(engine::LogLevel::Warning, "MenuOS \u25ba Using test data for save slots"));
        ASSERT_EQ(d.menu->_debug.saveInfos.size(), 3u);
        EXPECT_EQ(d.menu->_debug.playerLines.size(), 10u);
        EXPECT_EQ(d.menu->totPlayerSaves(), d.menu->_debug.nonEmptyCount());
        EXPECT_EQ(Durvik::Porting::TimescaleManager::timeScale(), 0.0f);
        ASSERT_NE(d.menu->_debugPanel.get(), nullptr);
        EXPECT_TRUE(d.menu->_debugPanel->entity()->activeSelf());
        // The selected index is static and outlives the Desk, as does the time factor, so both are
        // put back before the block ends. Slot 0 is a good choice because it is generated filled.
        MenuOS::currSelectedPlayerSaveIndex = 0;
        EXPECT_EQ(MenuOS::GetCurrPlayerSave().id, "Random Save");
        EXPECT_EQ(MenuOS::GetCurrPlayerLines().size(), 10u);
        MenuOS::currSelectedPlayerSaveIndex = -1;
        Durvik::Porting::TimescaleManager::timeScale(1.0f);
    }
    {
        // Without the panel switch the panel goes at once; a bad switch is refused with a line.
        Desk d(Desk::Saved(), true, R"({"debug": {"active": "yes"}})");
        // The text "yes" is not converted to true. The switch keeps its default and the error
        // names the exact field.
        EXPECT_FALSE(d.menu->_debug.active);
        EXPECT_EQ(d.menu->_debugPanel.get(), nullptr);
        EXPECT_TRUE(d.log.Contains(engine::LogLevel::Error, "Menu data \"UI/MenuOS\": \"debug.active\" must be true or false"));
    }
    engine::Engine eng;
    engine::LogCapture log;
    engine::Random::InitState(7);
    // From here the options object is used alone, without a menu, so its slots can be changed
    // freely.
    MenuOS::DebugOptions debug;
    debug.active = true;
    debug.Init();
    ASSERT_EQ(debug.saveInfos.size(), 3u);
    EXPECT_FALSE(debug.saveInfos[0].empty);
    EXPECT_EQ(debug.saveInfos[0].currentChapter, 1);
    EXPECT_EQ(debug.saveInfos[2].index, 2);
    EXPECT_TRUE(log.Contains("MenuOS Debug \u25ba " + std::to_string(debug.nonEmptyCount()) + " non-empty saveInfos generated"));
    // Being active is not enough to show the panel; its own switch has to be on too.
    EXPECT_FALSE(debug.showDebugPanel());
    debug._showDebugPanel = true;
    EXPECT_TRUE(debug.showDebugPanel());

    // Index 3 is one past the last of the three slots. The caller gets a blank entry and an error
    // line instead of a read past the end.
    const auto missing = debug.GetSaveInfoByIndex(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Debug MenuOS \u25ba Couldn't find saveInfo with index 3"));
    EXPECT_TRUE(missing.id.empty());
    // With each slot filled there is nowhere to insert, and the answer is -1. Freeing slot 1 makes
    // the next insertion return 1 and mark that slot as filled.
    for (auto& s : debug.saveInfos) s.empty = false;
    EXPECT_EQ(debug.InsertNewSaveNow("Full"), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Debug save info couldn't find an empty slot"));
    debug.saveInfos[1].empty = true;
    EXPECT_EQ(debug.InsertNewSaveNow("New one"), 1);
    EXPECT_EQ(debug.saveInfos[1].id, "New one");
    EXPECT_FALSE(debug.saveInfos[1].empty);
}

TEST(MenuDebug, TheScreenplayerRunsOnTheFakeSlotsAndLeavesTheRealOnesAlone) {
    engine::Random::InitState(5);
    Desk d(Desk::Saved(), true, R"({"debug": {"active": true}})");
    auto& fake = d.menu->_debug;
    ASSERT_TRUE(fake.active);
    // Leaves slot 0 as the one filled slot, whatever the random draw gave. The most recent save
    // must then be slot 0, and a new save must go to slot 1, which brings the total to 2.
    for (auto& s : fake.saveInfos) s.empty = s.index != 0;
    auto recent = ScreenplayerStartupPanel::GetMostRecentSaveInfo();
    ASSERT_TRUE(recent.has_value());
    EXPECT_EQ(recent->id, "Random Save");
    auto* startup = engine::Object::FindFirst<ScreenplayerStartupPanel>(true);
    ASSERT_NE(startup, nullptr);
    startup->SubmitNewSaveName("Fake one");
    EXPECT_EQ(MenuOS::currSelectedPlayerSaveIndex, 1);
    EXPECT_EQ(fake.saveInfos[1].id, "Fake one");
    EXPECT_EQ(d.facade()->Save_GetSaveNumber(), 0);  // nothing written
    EXPECT_EQ(d.menu->totPlayerSaves(), 2);
    // These selections are static, so leaving them set would let the next test start with a save
    // already chosen.
    MenuOS::currSelectedPlayerSaveIndex = -1;
    MenuOS::currSelectedPlayerSaveIsNew = false;
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
}

TEST(MenuDebug, FakeScreenplayLinesComeInSpeechPairsAndExpositionRunsHaveATitle) {
    engine::Engine eng;
    // The lines are random, so the rules are checked over 19 seeds, each with a new options
    // object. The seed and position are printed on failure to make the case repeatable.
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        MenuOS::DebugOptions debug;
        debug.GeneratePlayerLines();
        const auto& lines = debug.playerLines;
        ASSERT_EQ(lines.size(), 10u);
        using T = GameData::lineInfo::lineType;
        // The loop header has no step because the stride varies: a speech line is handled together
        // with its partner and moves on by two, any other line moves on by one.
        for (std::size_t i = 0; i < lines.size();) {
            if (lines[i].type == T::speech) {
                // The list is cut at ten lines, so a pair that starts on the last one, index 9,
                // has no second half to compare.
                if (i + 1 < lines.size()) {
                    EXPECT_EQ(lines[i + 1].type, T::speech) << seed << " " << i;
                    EXPECT_EQ(lines[i + 1].actor, lines[i].actor);
                    EXPECT_EQ(lines[i + 1].context, lines[i].context);
                }
                i += 2;
                continue;
            }
            const bool startsRun = i == 0 || lines[i - 1].type != T::exposition;
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the text begins with the title. Comparing with startsRun checks both
            // directions: the first line of a run must have the title, and later lines must not.
            EXPECT_EQ(lines[i].text.rfind("An exposition description $ ", 0) == 0, startsRun) << seed << " " << i;
            ++i;
        }
    }
}

TEST(MenuDebug, TheDebugPanelRewritesOnlyWhenWhatItShowsChanged) {
    engine::Engine eng;
    // The panel displays the time factor, which is shared by the whole process, so it is set to a
    // known value before the first frame.
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
    auto* panel = engine::Entity::Create("Debug")->AddComponent<MenuOSDebugPanel>();
    panel->_tfSideInfo = engine::Entity::Create("Text")->AddComponent<engine::text::RichText>();
    eng.Step(1.0f / 60);
    EXPECT_EQ(panel->rewrites(), 1);  // the first frame: the time factor was unknown
    eng.Step(1.0f / 60);
    // Passes the section the panel already has, so neither this call nor the two extra frames may
    // cause another rewrite.
    panel->UpdateSideInfo(MenuOSSection::unset);
    eng.Step(1.0f / 60);
    EXPECT_EQ(panel->rewrites(), 1);
    panel->UpdateSideInfo(MenuOSSection::bin);
    eng.Step(1.0f / 60);
    EXPECT_EQ(panel->rewrites(), 2);
    EXPECT_NE(panel->_tfSideInfo->text().find("<b>Section:</b> bin\n<b>Save Index:</b> -1\n<b>TimeScale</b>: 1.00"), std::string::npos);
    // Nobody tells the panel about this change, so it has to compare the time factor on each
    // frame. The value is written with two decimals, hence 0.50.
    Durvik::Porting::TimescaleManager::timeScale(0.5f);
    eng.Step(1.0f / 60);
    EXPECT_EQ(panel->rewrites(), 3);
    EXPECT_NE(panel->_tfSideInfo->text().find("0.50"), std::string::npos);
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
}

TEST(MenuDebug, TheInputDebuggerRaisesEachFrameForItsListeners) {
    engine::Engine eng;
    auto* go = engine::Entity::Create("EventSystem");
    auto* es = go->AddComponent<engine::ui::EventSystem>();
    auto* debugger = go->AddComponent<UIInputDebugger>();
    int n = 0;
    // The listener changes a local variable by reference, so the variable must live as long as the
    // debugger can raise the event. Two steps of the engine give exactly two calls.
    debugger->OnUpdate.Add([&] { ++n; });
    eng.Step(1.0f / 60);
    eng.Step(1.0f / 60);
    EXPECT_EQ(n, 2);
    // The debugger was given no event system, so it must have found the one on its own entity,
    // which was added before it.
    EXPECT_EQ(debugger->eventSys.get(), es);
}

}  // namespace
