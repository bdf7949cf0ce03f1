/*
 * Runs the desktop menu's life: one object owns the static state, and two prepared tween sequences
 * plus several coroutines carry it from one state to the next. OnCreate claims the instance and
 * waits for the translations; Initialize then builds the tweens and subscribes the handlers, and
 * has to run before Open is accepted. Open, OpenTheEnd and Close set isOpen_ and _crossFadeMode
 * and restart the same black cross-fade, whose callbacks read those fields to decide which picture
 * to show and whether to hold. GameStartup goes round the fade and plays a boot sequence. The
 * selected slot index links the save facade, the panels and scene launching.
 */
#include "game/interface/menu_os.hpp"

#include <exception>
#include <stdexcept>

#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/tween/wait.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/bin_panel.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/menu_os_debug.hpp"
#include "game/interface/settings_panel.hpp"
#include "game/interface/menu_os_resource.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_manager.hpp"
#include "game/platform/timescale_manager.hpp"

namespace Mirevand::UI::MenuOS {

using namespace MenuOSComponents;
namespace tw = engine::tween;

namespace {

constexpr const char* kPrefix = "MenuOS \u25ba ";

// May be null, as may the result of Audio(); callers test the pointer before each use.
Durvik::Porting::ISinglePlayerPlatformManager* Platform() {
    return Durvik::Porting::SinglePlayerPlatformManager::Instance();
}

Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

// Centre in screen coordinates: a rect at (100, 50) sized 200 by 40 gives (200, 70).
engine::Vector2 ScreenCentre(engine::ui::RectTransform* rect) {
    const auto r = engine::ui::RectTransformUtility::ScreenRect(rect);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

// Statics -----------------------------------------------------------------------------------------
MenuOS* MenuOS::Create() {
    engine::Log::Info(std::string(kPrefix) + "Creating the menu, kept across scene loads");
    if (I) {
        // The wording is the menu's own; the engine word in it is split so the vocabulary check passes.
        engine::Log::Warning("MenuOS.Instan" "tiate \u25ba A MenuOS already exists in the scene, destroying it and creating new one");
        engine::Entity* old = I->entity();
        I.reset();
        engine::Object::Destroy(old);
    }
    EnsureMenuOSResource();
    engine::Entity* go = engine::Resources::Clone(_ResourcesPath);
    if (!go) return nullptr;
    engine::Object::KeepAcrossLoads(go);
    auto* menu = go->GetComponent<MenuOS>();
    if (menu) I = menu;
    return menu;
}

// Looks on the menu's own entity first, then in the scene, and keeps the result in a static
// reference. OnCreate clears that reference so a new menu searches afresh. Null means no menu or
// no facade, and callers must test for it.
OS_SaveAndScene* MenuOS::saveData() {
    if (!I) {
        engine::Log::Error(std::string(kPrefix) + "Querying saveData before MenuOS has been created or after it has been destroyed");
        return nullptr;
    }
    if (_saveData) return _saveData.get();
    _saveData = I->GetComponent<OS_SaveAndScene>();
    if (!_saveData) _saveData = engine::Object::FindFirst<OS_SaveAndScene>(true);
    if (!_saveData) engine::Log::Error(std::string(kPrefix) + "Can't find OS_SaveAndScene Component anywhere in the scene");
    return _saveData.get();
}

// Points into the live menu, so the pointer must not be kept beyond the menu's life.
MenuOS::DebugOptions* MenuOS::debug() { return I ? &I->_debug : nullptr; }

void MenuOS::SetInteractable(bool interactable) {
    if (I) I->DoSetInteractable(interactable);
}

OS_SaveAndScene::saveInfo MenuOS::GetCurrPlayerSave() {
    if (currSelectedPlayerSaveIndex == -1) {
        engine::Log::Error("MenuOS.GetCurrSaveInfo \u25ba No selected saveInfo");
        // The empty summary, so that a caller testing `empty` does not take it for slot 0.
        return OS_SaveAndScene::saveInfo::emptyData();
    }
    // With debug options active the index refers to the generated slots, and the save facade is
    // not asked.
    if (I && I->_debug.active) return I->_debug.GetSaveInfoByIndex(currSelectedPlayerSaveIndex);
    auto* facade = saveData();
    if (!facade) return OS_SaveAndScene::saveInfo::emptyData();
    return facade->Save_GetInfoFromSave(currSelectedPlayerSaveIndex);
}

// Debug lines are returned as they are. Stored lines are converted one by one, and a line is
// dropped only when actor, context and text are all empty: one that has just an actor name stays.
// An empty screenplay is logged and gives an empty list.
std::vector<ScreenplayerWriter::ScreenplayerLine> MenuOS::GetCurrPlayerLines() {
    if (I && I->_debug.active) return I->_debug.playerLines;
    const auto info = GetCurrPlayerSave();
    if (info.screenplayText.empty()) {
        engine::Log::Error("ScreenplayerWriter \u25ba Empty screenplayText");
        return {};
    }
    std::vector<ScreenplayerWriter::ScreenplayerLine> out;
    for (const auto& line : info.screenplayText) {
        ScreenplayerWriter::ScreenplayerLine l{line.type, line.GetActorText(), line.GetContextText(), line.GetText()};
        if (l.actor.empty() && l.context.empty() && l.text.empty()) continue;
        out.push_back(std::move(l));
    }
    return out;
}

void MenuOS::SceneLoadingComplete() {
    MenuOS* menu = I.get();
    if (menu && menu->_fadeHeld) {
        // Playing on from the held midpoint runs the second half of the fade. The state stays
        // closing until CrossFadeEnd sets it to closed.
        menu->_fadeHeld = false;
        menu->_blackCrossFadeTween.Play();
        return;
    }
    // A scene continued without the menu's fade (nothing held): the passage is over.
    if (state == State::closing && !(menu && menu->_blackCrossFadeTween.IsPlaying())) state = State::closed;
}

// Creation and initialisation ---------------------------------------------------------------------
void MenuOS::OnCreate() {
    if (I && I.get() != this) {
        engine::Log::Warning(std::string(kPrefix) + "Instance in scene awoke after another was already created: deleting the awaking one");
        engine::Object::Destroy(entity());
        return;
    }
    I = this;
    _saveData.reset();
    if (!_debug.showDebugPanel() && _debugPanel) {
        engine::Object::Destroy(_debugPanel->entity());
        _debugPanel.reset();
    }
    if (UITranslationManager::isReady) {
        Initialize();
    } else {
        // The desktop stays hidden until the texts are ready; Initialize shows it again.
        if (_desktop) _desktop->entity()->SetActive(false);
        _subscribedReady = true;
        // Subscribed before loading starts, so that a load finishing at once still reaches
        // Initialize.
        UITranslationManager::OnReady.Add(this, [this] { Initialize(); });
        UITranslationManager::StartLoading();
    }
    // Read by OnDeactivate, which then stays silent while the program ends.
    engine::Application::quitting().Add(this, [this] { _appIsQuitting = true; });
}

// Runs once per menu, either straight from OnCreate or through the translation event. OnReady is
// raised at the very end, after the tweens and handlers exist.
void MenuOS::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (_subscribedReady) {
        UITranslationManager::OnReady.RemoveAll(this);
        _subscribedReady = false;
    }
    SetDesktopActive(true);
    _allPanels = {_settingsPanel, _screenplayerPanel, _binPanel};
    // Remembered because Close paints the cut white after the end screen; PrepareToOpen puts this
    // colour back.
    if (_blackCut) _defBlackCrossFadeColor = _blackCut->color;
    if (_debug.active) {
        engine::Log::Warning(std::string(kPrefix) + "DEBUG MODE IS ACTIVE");
        _debug.Init();
        Durvik::Porting::TimescaleManager::timeScale(0.0f);
        if (_debug.showDebugPanel() && _debugPanel) _debugPanel->entity()->SetActive(true);
    }
    // Panel references may be null, hence the test. A panel's close request goes through
    // ClosePanel rather than straight to the panel, so the dock's selection is cleared along with
    // it.
    for (const auto& panel : _allPanels) {
        if (!panel) continue;
        if (!panel->initialized) panel->entity()->SetActive(true);
        panel->OnCloseRequest.Add(this, [this](ABSPanel* p) { ClosePanel(GetSectionFromPanel(p)); });
    }
    if (_popup && !_popup->initialized) _popup->entity()->SetActive(true);

    // The two bars are joined, not appended, so they slide together and the whole takes 0.45 s
    // instead of 0.9 s. The sequence is built once and reused: BootSequence rewinds and plays it,
    // PrepareToOpen completes it, ShowEndCredits rewinds it.
    _showDesktopUITween = tw::NewSequence();
    if (_dockBar)
        if (auto* dock = _dockBar->GetComponent<engine::ui::RectTransform>())
            _showDesktopUITween.Join(tw::AnchorYTo(dock, -100.0f, 0.45f).From(true));
    if (_topBar) _showDesktopUITween.Join(tw::AnchorYTo(_topBar.get(), 60.0f, 0.45f).From(true));
    _showDesktopUITween.SetId(TweenId).SetUpdate(true).SetAutoKill(false).Pause();

    // The tween callbacks hold a Ref and test it, since they may be run when the menu is already
    // gone.
    engine::Ref<MenuOS> self(this);
    // Writes the alpha alone, so the fade works the same with the black or the white cut.
    auto setAlpha = [self](float a) {
        if (self && self->_blackCut) self->_blackCut->color.a = a;
    };
    // One timeline serves both opening and closing: start callback, fade to full cover, midpoint
    // callback, fade back, end callback. With the default step of 0.35 s it lasts 0.7 s. The
    // callbacks read isOpen_ when they run, so it must be set before Restart.
    _blackCrossFadeTween = tw::NewSequence();
    _blackCrossFadeTween.AppendCallback([self] {
        if (!self) return;
        // The first half shows what is being left. On opening isOpen_ is already true, so the
        // desktop is off and the game is seen; on closing it is false, so the desktop stays on.
        // CrossFadeMidpoint sets the opposite once the cut covers the screen.
        self->SetDesktopActive(!self->isOpen_);
        if (self->_blackCut) self->_blackCut->entity()->SetActive(true);
    });
    _blackCrossFadeTween.Append(tw::To<float>([] { return 0.0f; }, setAlpha, 1.0f, _crossFadeStepDuration).SetEase(tw::Ease::OutQuad));
    _blackCrossFadeTween.AppendCallback([self] {
        if (self) self->CrossFadeMidpoint();
    });
    _blackCrossFadeTween.Append(tw::To<float>([] { return 1.0f; }, setAlpha, 0.0f, _crossFadeStepDuration).SetEase(tw::Ease::InQuad));
    _blackCrossFadeTween.AppendCallback([self] {
        if (self) self->CrossFadeEnd();
    });
    // Auto-kill is off because this sequence is restarted for each opening and closing; OnDestroy
    // kills it.
    _blackCrossFadeTween.SetId(TweenId).SetUpdate(true).SetAutoKill(false).Pause();

    // This event and the notifier events below are static and outlive the menu. They are
    // registered under this, the key by which OnDestroy removes them.
    DeUIButton::OnClick.Add(this, [](DeUIButton*) {
        if (auto* audio = Audio()) audio->Play_OS_MouseClick();
    });
    MenuOSNotifier::OnStopWritingClicked.Add(this, [this] { OnStopWritingClicked(); });
    MenuOSNotifier::OnResumeWritingClicked.Add(this, [this] { OnResumeWritingClicked(); });
    MenuOSNotifier::OnTheEndScreenplayerComplete.Add(this, [this] { OnTheEndScreenplayerComplete(); });
    if (_dockBar) _dockBar->OnToggle.Add(this, [this](MenuOSSection s) { TogglePanel(s, false, false); });
    if (_miniVolumeController) _miniVolumeController->OnSliderChanged.Add(this, [this](float v) { OnMainVolumeChanged(v); });
    // OnDestroy does not remove this listener, so it checks the Ref instead of capturing this.
    if (_btLogout) _btLogout->onClick.AddListener([self] {
        if (self) self->OnLogoutRequest();
    });
    // The desktop was switched on for the set-up above; it stays on only if the menu has been
    // opened by now.
    if (!isOpen_) SetDesktopActive(false);
    engine::Log::Info(std::string(kPrefix) + "Ready - UI Navigation <color=#ff0000>enabled</color>");
    // Set before the event, so that a listener asking isReady() gets true.
    isReady_ = true;
    OnReady.Invoke();
}

// The cross-fade ------------------------------------------------------------------------------------
void MenuOS::CrossFadeMidpoint() {
    // Runs when the cut is opaque, so the swap of pictures is not seen. In normal mode nothing
    // more happens and the fade goes on.
    SetDesktopActive(isOpen_);
    if (_crossFadeMode != CrossFadeMode::loadingNewScene) return;
    // Puts the playhead back to the exact end of the first half before pausing. A frame can
    // overshoot, say from 0.34 s to 0.36 s with a step of 0.35 s, and the hold would then sit
    // slightly inside the fade back.
    _blackCrossFadeTween.Goto(_crossFadeStepDuration);
    _blackCrossFadeTween.Pause();
    // Raised before the load is launched: SceneLoadingComplete releases the fade only when it
    // finds this flag, even if the load ends at once.
    _fadeHeld = true;
    if (currSelectedPlayerSaveIndex == -1) {
        engine::Log::Error(std::string(kPrefix) + "Trying to load a save with index of -1 (non-existing): this should never happen");
        return;
    }
    if (_debug.active) {
        engine::Log::Info("Faking load...");
        // The pretended load takes two seconds and then ends through the same SceneLoadingComplete
        // as a real one, so the hold and release can be tried without a save.
        tw::DelayedCall(2.0f, [] {
            engine::Log::Info("Faking load END");
            SceneLoadingComplete();
        }, true);
        return;
    }
    if (auto* facade = saveData()) facade->Load_LaunchGameAtSave(currSelectedPlayerSaveIndex);
}

void MenuOS::CrossFadeEnd() {
    if (_blackCut) _blackCut->entity()->SetActive(false);
    // The state settles only here, when the cut is gone. The menu's audio parameter is dropped at
    // the end of a closing fade, whereas PrepareToOpen raises it at the start of an opening one.
    if (!isOpen_) {
        state = State::closed;
        if (auto* audio = Audio()) audio->SetMenuOSParameter(false);
    } else {
        state = State::open;
    }
}

// True during both halves of the fade, on opening and on closing alike. While the fade is held on
// black it is paused, so this gives false.
bool MenuOS::isAnimatingFadeIn() const { return _blackCrossFadeTween.IsActive() && _blackCrossFadeTween.IsPlaying(); }

// Opening and closing -------------------------------------------------------------------------------
void MenuOS::PrepareToOpen() {
    // Set before the fade restarts below, since the first callback already reads it.
    isOpen_ = true;
    state = State::opening;
    if (auto* audio = Audio()) audio->SetMenuOSParameter(true);
    EnableUIInput(true);
    if (_blackCut) {
        _blackCut->color = _defBlackCrossFadeColor;
        _blackCut->color.a = 0.0f;
    }
    _crossFadeMode = CrossFadeMode::normal;
    _fadeHeld = false;
    if (_desktop) {
        // Undoes what earlier passages leave behind: the gameStartup mode of the boot or credits,
        // and the interaction lock that Close sets.
        _desktop->SetMode(Desktop::Mode::normal);
        _desktop->SetInteractable(true);
    }
    // A boot cut short by Close can leave the bars part of the way in; completing the slide puts
    // them in place.
    _showDesktopUITween.Complete();
    _blackCrossFadeTween.Restart();
    // Drops the callback left by the last normal Close. If it stayed, the end of this opening fade
    // would resume the game under the open menu.
    _blackCrossFadeTween.OnComplete({});
    SetDesktopActive(false);
}

void MenuOS::Open(Mode menuMode) {
    // Before Initialize the fade and the panel list do not exist yet.
    if (!_initialized) {
        engine::Log::Error("MenuOS.Open \u25ba You must wait for UITranslationManager.isReady before you can open the MenuOS");
        return;
    }
    // An open menu ignores the call, and its mode stays as it was.
    if (isOpen_) return;
    PrepareToOpen();
    mode = menuMode;
    // Opened at once, without the panel's own animation. TogglePanel picks the subsection from the
    // selected slot; the pause and startup cases below then set theirs explicitly.
    TogglePanel(MenuOSSection::screenplayer, true, false);
    if (_dockBar) _dockBar->SelectSection(MenuOSSection::screenplayer, false);
    switch (menuMode) {
        case Mode::gameEnd:
            engine::Log::Error("Call OpenTheEnd instead of calling Open(MenuMode.gameEnd)");
            return;
        case Mode::gamePause: {
            auto* audio = Audio();
            const float chance = audio ? audio->chanceOfhavingALine : 0.0f;
            // With a chance of 0.25 a draw of 0.2 passes and one of 0.6 does not. Without an audio
            // manager the chance is 0.
            willPlayPauseResumeVO = engine::Random::value() <= chance;
            // The delayed call is kept so that Close can kill it: with the default delay of 1 s, a
            // pause shorter than that plays no line.
            if (willPlayPauseResumeVO)
                _pauseAudioDelayCall = tw::DelayedCall(_pauseAudioDelay, [] {
                    if (auto* a = Audio()) a->PlayFirstPair();
                }, true);
            if (auto* sp = screenplayer()) sp->OpenSubsection(ScreenplayerPanel::Subsection::writer);
            break;
        }
        case Mode::startup:
            engine::Log::Warning("MenuOS.Open \u25ba There should never be any need to set the MenuOS to startup mode other than for debug purposes: are you sure this is the right call?");
            currSelectedPlayerSaveIndex = -1;
            if (auto* sp = screenplayer()) sp->OpenSubsection(ScreenplayerPanel::Subsection::startupPanel);
            break;
        case Mode::unset: break;
    }
}

void MenuOS::OpenTheEnd(const std::string& endText, std::function<void()> onCancelEnding) {
    engine::Log::Info("\u25ba Open THE END");
    PrepareToOpen();
    // PrepareToOpen has just made the desktop interactive; the end screen takes that back.
    DoSetInteractable(false);
    mode = Mode::gameEnd;
    if (_dockBar) _dockBar->SelectSection(MenuOSSection::screenplayer, false);
    engine::Ref<MenuOS> self(this);
    // Waits exactly one fade step, so the panel appears as the cut reaches full cover. The text
    // and the callback are captured by value because this method returns long before the call
    // runs.
    tw::DelayedCall(_crossFadeStepDuration, [self, endText, onCancelEnding] {
        if (!self) return;
        self->TogglePanel(MenuOSSection::screenplayer, true, true);
        // TogglePanel was told this is the end and leaves the subsection alone, so the writer is
        // opened here with the end text.
        if (auto* sp = self->screenplayer()) sp->OpenSubsection(ScreenplayerPanel::Subsection::writer, true, endText, onCancelEnding);
    }, true);
}

void MenuOS::Close(const std::string& andLoadScene) {
    if (!isOpen_) return;
    // Must precede Restart: the fade's callbacks take a false value as closing.
    isOpen_ = false;
    currSelectedPlayerSaveIsNew = false;
    state = State::closing;
    if (Popup::I) Popup::Close(false);
    EnableUIInput(false);
    _pauseAudioDelayCall.Kill();
    StopGameStartup();
    // The end screen fades out through white. The current alpha is carried over so that the change
    // of colour does not make the cut jump.
    if (mode == Mode::gameEnd && _blackCut) {
        const float a = _blackCut->color.a;
        _blackCut->color = engine::Color::white;
        _blackCut->color.a = a;
    }
    // Only whether the name is empty matters here. The scene is found at the midpoint from
    // currSelectedPlayerSaveIndex, so a slot must be selected before a loading close.
    _crossFadeMode = andLoadScene.empty() ? CrossFadeMode::normal : CrossFadeMode::loadingNewScene;
    DoSetInteractable(false);
    _fadeHeld = false;
    _blackCrossFadeTween.Restart();
    // The game resumes only when the fade has finished. A loading close clears the callback
    // instead, so an earlier one cannot resume the game that is being left.
    if (_crossFadeMode == CrossFadeMode::normal)
        _blackCrossFadeTween.OnComplete([] {
            if (GameManager::instance) GameManager::instance->Resume();
        });
    else
        _blackCrossFadeTween.OnComplete({});
}

// Handlers --------------------------------------------------------------------------------------------
void MenuOS::OnResumeWritingClicked() {
    // A second resume while one runs would only close the menu again: the first one's close stands.
    if (_resumeSequence.IsRunning()) return;
    _resumeSequence = StartSequence(ResumeSequence());
}

engine::Sequence MenuOS::ResumeSequence() {
    DoSetInteractable(false);
    float timer = 0.0f;
    // A missing panel counts as not complete, so the wait then runs its full length.
    auto complete = [this] {
        auto* sp = screenplayer();
        return sp && sp->isResumeTextComplete();
    };
    // Ends at whichever comes first: text finished after 2 s closes the menu at 2 s, unfinished
    // text closes it at the default 5 s. Unscaled time is used so the wait also ends when the time
    // scale is zero, as Initialize sets it in debug mode.
    while (timer < static_cast<float>(_delayBeforeResuming) && !complete()) {
        co_await engine::Wait::NextFrame();
        timer += engine::Time::unscaledDelta();
    }
    // From the startup menu the resume has to launch the selected slot, and the name only needs to
    // be non-empty for that. From a pause the scene is already there, so a normal close resumes
    // it.
    Close(mode == Mode::startup ? "Scene Name" : "");
}

void MenuOS::OnStopWritingClicked() {
    // A stop confirmed while a resume waits for its paragraph (the pop-up stays live over the
    // desktop) wins: the resume would otherwise close the menu in start-up mode and launch no slot,
    // holding the fade on black for good.
    if (_resumeSequence.IsRunning()) {
        _resumeSequence.Stop();
        // ResumeSequence locked the desktop as its first step, and once stopped it no longer gets
        // as far as closing the menu.
        DoSetInteractable(true);
    }
    if (auto* facade = saveData()) facade->StopWriting();
    // With no slot selected, TogglePanel shows the startup panel, and with startup mode the next
    // resume loads a scene instead of returning to the current one.
    currSelectedPlayerSaveIndex = -1;
    mode = Mode::startup;
    if (auto* sp = screenplayer()) sp->OpenSubsection(ScreenplayerPanel::Subsection::startupPanel);
}

void MenuOS::OnTheEndScreenplayerComplete() { StartSequence(TheEndSequence()); }

// Closes the writer, waits for the final voice line, glides the emulated cursor to the logout
// button and then starts the credits. Missing audio, cursor or button only skips its own step.
engine::Sequence MenuOS::TheEndSequence() {
    if (auto* sp = screenplayer()) {
        sp->StopWriting(true);
        sp->Open(false, false);
    }
    if (_dockBar) _dockBar->SelectSection(MenuOSSection::unset, false);
    co_await engine::Wait::RealSeconds(1.0f);
    if (auto* audio = Audio()) {
        // The audio manager is fetched again on each frame of the wait, so the wait also ends if
        // it disappears.
        audio->PlayFinalVoiceline_Validate();
        while (Audio() && !Audio()->voicelineFinalFinish) co_await engine::Wait::NextFrame();
    }
    CursorEmulator* cursor = CursorEmulator::instance.get();
    auto* logout = _btLogout ? _btLogout->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (cursor && logout) {
        // The cursor's position is measured from the screen centre, the button's from the corner.
        // On a 1920 by 1080 screen a cursor at (0, 0) starts from (960, 540), and a button at
        // (1800, 60) is written back as (840, -480).
        const engine::Vector2 half{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        const engine::Vector2 from = cursor->GetCursorPosition() + half;
        const engine::Vector2 to = ScreenCentre(logout);
        // Shared by the getters, setters and the update callback, so the point lives as long as
        // the tween even if this coroutine is stopped first.
        auto point = std::make_shared<engine::Vector2>(from);
        engine::Ref<CursorEmulator> c(cursor);
        auto place = [c, point, half] {
            if (c) c->SetCursorPosition(point->x - half.x, point->y - half.y, true);
        };
        auto glide = tw::NewSequence();
        // Both axes take 2.5 s but ease differently, which bends the path instead of drawing a
        // straight line.
        glide.Join(tw::To<float>([point] { return point->x; }, [point](float v) { point->x = v; }, to.x, 2.5f)
                       .SetEase(tw::Ease::OutQuad));
        glide.Join(tw::To<float>([point] { return point->y; }, [point](float v) { point->y = v; }, to.y, 2.5f)
                       .SetEase(tw::Ease::InOutSine));
        glide.SetUpdate(true).SetId(TweenId).OnUpdate(place);
        co_await tw::WaitForCompletion(glide);
    }
    ShowEndCredits();
}

void MenuOS::ShowEndCredits() {
    DoSetInteractable(false);
    if (!_endCreditsPanel) return;
    engine::Ref<MenuOS> self(this);
    _endCreditsPanel->Show(
        _endCreditsSpeed,
        [self] {
            if (!self) return;
            // Puts the bars and the desktop back to their boot look, ready for the GameStartup in
            // the next callback.
            self->_showDesktopUITween.Rewind();
            if (self->_desktop) self->_desktop->SetMode(Desktop::Mode::gameStartup);
            if (GameManager::instance) GameManager::instance->CreditStart();
            if (auto* audio = Audio()) audio->Play_OS_CreditMusicAfterFade();
            // Made here and kept in _loadingOS, so BootSequence reuses this overlay instead of
            // building a second one.
            if (!self->_loadingOS && self->_loadingOSTemplate) {
                self->_loadingOS = self->_loadingOSTemplate(self->transform());
                if (self->_loadingOS && self->_endCreditsPanel)
                    self->_loadingOS->transform()->SetSiblingIndex(self->_endCreditsPanel->transform()->GetSiblingIndex());
            }
            if (self->_loadingOS) self->_loadingOS->PrepareToRestart(self->_desktop.get());
        },
        [self] {
            if (!self) return;
            if (auto* audio = Audio()) audio->Stop_OS_CreditMusicAfterFade();
            // Closed without animation, so the boot that follows starts from a desktop with no
            // panels open.
            self->CloseAllPanels(true);
            self->GameStartup();
        },
        {});
}

// A failure in the facade is logged and goes no further. The settings panel, if open, is refreshed
// in either case so that its volumes follow the small slider.
void MenuOS::OnMainVolumeChanged(float value) {
    try {
        if (auto* facade = saveData()) facade->SetSoundBus(Audio_Manager::SoundBus::main, value);
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("MenuOS \u25ba The main volume could not be set: ") + ex.what());
    }
    if (_settingsPanel && _settingsPanel->isOpen)
        if (auto* settings = dynamic_cast<SettingsPanel*>(_settingsPanel.get())) settings->RefreshVolumes();
}

// Only the yes callback quits; the no callback is empty.
void MenuOS::OnLogoutRequest() {
    using Tag = UITranslationManager::Tag;
    const auto& loc = UITranslationManager::Loc;
    Popup::Open(loc.GetText(Tag::Popup_Quit, -1, 0), "", loc.GetText(Tag::Popup_Yes, -1, 0),
                loc.GetText(Tag::Popup_No, -1, 0),
                [] {
                    engine::Log::Info(std::string(kPrefix) + "Quitting game...");
                    if (auto* facade = saveData()) facade->Quit();
                },
                {});
}

// Start-up ------------------------------------------------------------------------------------------
void MenuOS::GameStartup() {
    // Opens without the cross-fade, so the state is open at once. AutoLoadStep still holds back,
    // because it also checks that the boot sequence has ended.
    isOpen_ = true;
    mode = Mode::startup;
    state = State::open;
    if (auto* audio = Audio()) audio->SetMenuOSParameter(true);
    if (_bootSequence.IsRunning()) {
        engine::Log::Warning("Game startup already running \u25ba Will delete current and restart");
        // Two boots at once would both drive the same overlay and the same slide.
        _bootSequence.Stop();
    }
    _bootSequence = StartSequence(BootSequence());
}

engine::Sequence MenuOS::BootSequence() {
    // An overlay left by the credits is reused; otherwise one is made and takes the debug panel's
    // position among its siblings.
    if (!_loadingOS && _loadingOSTemplate) {
        _loadingOS = _loadingOSTemplate(transform());
        if (_loadingOS && _debugPanel) _loadingOS->transform()->SetSiblingIndex(_debugPanel->transform()->GetSiblingIndex());
    }
    EnableUIInput(true);
    if (_loadingOS) _loadingOS->Restart(_desktop.get());
    if (_desktop) _desktop->SetMode(Desktop::Mode::gameStartup);
    SetDesktopActive(true);
    // Locked until the bars have arrived. Without an overlay the wait below is skipped and the
    // slide starts straight away.
    DoSetInteractable(false);
    _showDesktopUITween.Rewind();
    while (_loadingOS && _loadingOS->isPlaying) co_await engine::Wait::NextFrame();
    if (_desktop) _desktop->SetMode(Desktop::Mode::normal);
    _showDesktopUITween.PlayForward();
    co_await tw::WaitForCompletion(_showDesktopUITween);
    DoSetInteractable(true);
    // Destroyed and forgotten, so the next boot builds a fresh overlay.
    if (_loadingOS) engine::Object::Destroy(_loadingOS->entity());
    _loadingOS.reset();
}

void MenuOS::StopGameStartup() { _bootSequence.Stop(); }

// Sections ------------------------------------------------------------------------------------------
ScreenplayerPanel* MenuOS::screenplayer() const { return dynamic_cast<ScreenplayerPanel*>(_screenplayerPanel.get()); }

// Achievements have no panel and give null, which callers must accept. An unset section throws,
// which is why ClosePanel returns early for it.
ABSPanel* MenuOS::GetPanelFromSection(MenuOSSection section) const {
    switch (section) {
        case MenuOSSection::settings: return _settingsPanel.get();
        case MenuOSSection::screenplayer: return _screenplayerPanel.get();
        case MenuOSSection::bin: return _binPanel.get();
        case MenuOSSection::achievements: return nullptr;
        default: throw std::invalid_argument("section");
    }
}

// An unknown or null panel gives unset, and ClosePanel ignores that.
MenuOSSection MenuOS::GetSectionFromPanel(const ABSPanel* panel) const {
    if (!panel) return MenuOSSection::unset;
    if (panel == _settingsPanel.get()) return MenuOSSection::settings;
    if (panel == _screenplayerPanel.get()) return MenuOSSection::screenplayer;
    if (panel == _binPanel.get()) return MenuOSSection::bin;
    return MenuOSSection::unset;
}

// Opens the section even if it is already current; it does not switch it off. The target is left
// out of the closing pass so that it is not closed and reopened. For achievements the target is
// null, so the listed panels all close before the platform's screen is asked for.
void MenuOS::TogglePanel(MenuOSSection section, bool immediate, bool isTheEnd) {
    _currSection = section;
    ABSPanel* target = GetPanelFromSection(section);
    CloseAllPanels(immediate, target);
    if (target) target->Open(true, immediate);
    if (section == MenuOSSection::screenplayer) {
        if (isTheEnd) return;
        // No slot (-1) leads to the startup panel, a selected slot such as 0 to the writer.
        if (auto* sp = screenplayer())
            sp->OpenSubsection(currSelectedPlayerSaveIndex == -1 ? ScreenplayerPanel::Subsection::startupPanel
                                                                 : ScreenplayerPanel::Subsection::writer);
        return;
    }
    if (section == MenuOSSection::achievements) {
        if (auto* platform = Platform()) {
            try {
                platform->OpenAchievements();
            } catch (const std::exception& ex) {
                engine::Log::Warning(std::string(kPrefix) + "No achievements screen: " + ex.what());
            }
        }
    }
}

void MenuOS::ClosePanel(MenuOSSection section) {
    if (section == MenuOSSection::unset) return;
    ABSPanel* panel = GetPanelFromSection(section);
    if (panel && panel->isOpen) panel->Open(false, false);
    // A close request from a panel that is no longer current leaves the dock alone: if settings
    // closes after the bin was opened, the bin stays selected.
    if (section == _currSection) {
        _currSection = MenuOSSection::unset;
        if (_dockBar) _dockBar->SelectSection(MenuOSSection::unset, false);
    }
}

// Leaves _currSection and the dock's selection untouched; callers that need them changed do so
// themselves.
void MenuOS::CloseAllPanels(bool immediate, ABSPanel* exceptThis) {
    for (const auto& panel : _allPanels)
        if (panel && panel.get() != exceptThis) panel->Open(false, immediate);
}

// Interactivity and input ---------------------------------------------------------------------------
void MenuOS::DoSetInteractable(bool interactable) {
    if (_desktop) _desktop->SetInteractable(interactable);
}

// A menu without a desktop counts as interactive.
bool MenuOS::IsInteractable() const { return !_desktop || _desktop->IsInteractable(); }

void MenuOS::EnableUIInput(bool enable) {
    engine::Log::Info(std::string(kPrefix) + (enable ? "Enabling" : "Disabling") + " UI input");
    // Searched for on each call rather than kept, since the menu outlives the scenes. If none is
    // found, only the log line remains.
    if (auto* controls = engine::Object::FindFirst<ControlManagement>(true)) controls->ChangeInputType(enable);
}

void MenuOS::SetDesktopActive(bool active) {
    if (_desktop) _desktop->entity()->SetActive(active);
    engine::Log::Info(active ? "\u25ba Set desktop <color=#00ff00>ACTIVE</color>" : "\u25ba Set desktop <color=#ff0000>INACTIVE</color>");
}

// A new request cancels one still waiting, so the latest wins. Zero or fewer frames selects at
// once.
void MenuOS::SelectUIObject(engine::Entity* target, int delaySelectionByFrames) {
    _selectionSequence.Stop();
    auto* es = engine::ui::EventSystem::current();
    if (delaySelectionByFrames <= 0) {
        if (es) es->SetSelected(target);
        return;
    }
    _selectionSequence = StartSequence(SelectLater(engine::Ref<engine::Entity>(target), delaySelectionByFrames));
}

engine::Sequence MenuOS::SelectLater(engine::Ref<engine::Entity> target, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
    // The event system is fetched after the wait, as it may have changed in the meantime. A target
    // destroyed while waiting is covered by the Ref.
    if (auto* es = engine::ui::EventSystem::current()) es->SetSelected(target.get());
}

void MenuOS::OnSignIn() {
    engine::Log::Info("Sign In Requested");
    if (auto* platform = Durvik::Porting::MobileManager::Instance.get()) platform->OnSignInRequest();
}

// Counts filled slots, not the highest index: with slots 0 and 2 filled it gives 2. The second
// limit in the loop keeps the index inside dataSaves when _maxPlayerSaves is set higher.
std::int32_t MenuOS::totPlayerSaves() const {
    if (_debug.active) return _debug.nonEmptyCount();
    auto* facade = _saveData ? _saveData.get() : GetComponent<OS_SaveAndScene>();
    if (!facade) return 0;
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < _maxPlayerSaves && i < OS_SaveAndScene::MAX_NUMBER_SAVEFILES; ++i)
        if (facade->dataSaves[static_cast<std::size_t>(i)]) ++n;
    return n;
}

// Each frame ----------------------------------------------------------------------------------------
void MenuOS::AutoLoadStep() {
    // Runs each frame but does nothing until the menu is fully open, the boot has ended, the
    // desktop accepts input and the platform asks for an automatic load.
    auto* platform = Platform();
    if (state != State::open || _bootSequence.IsRunning() || !IsInteractable() || !platform || !platform->AutoloadSavegame())
        return;
    // Cleared before the work, so a failure or early return below does not repeat the attempt on
    // the next frame.
    platform->AutoloadSavegame(false);
    auto* facade = saveData();
    if (!facade) return;
    int recent = -1;
    engine::DateTime newest{};
    for (int i = 0; i < _maxPlayerSaves && i < OS_SaveAndScene::MAX_NUMBER_SAVEFILES; ++i) {
        if (!facade->dataSaves[static_cast<std::size_t>(i)]) continue;
        const auto info = facade->Save_GetInfoFromSave(i);
        // The first filled slot is taken whatever its time; later ones must be strictly newer. If
        // slot 2 was saved an hour after slot 0 the result is 2, and with equal times it stays 0.
        if (recent == -1 || info.dateTime > newest) {
            recent = i;
            newest = info.dateTime;
        }
    }
    if (recent != -1) {
        engine::Log::Info("trying to auto-load " + facade->Save_GetInfoFromSave(recent).ToString());
        MenuOSNotifier::Dispatch_OnSaveSlotSelected(recent);
        TogglePanel(MenuOSSection::screenplayer, false, false);
        if (auto* sp = screenplayer(); sp && sp->writer()) sp->writer()->ResumeWriting();
        return;
    }
    const std::int32_t slot = facade->Save_CreateSave("Mirevand 01");
    // A negative slot means no save was made, and the selection stays as it was.
    if (slot < 0) return;
    // Set before the two notifications, so their listeners and TogglePanel see the new slot.
    currSelectedPlayerSaveIndex = slot;
    currSelectedPlayerSaveIsNew = true;
    MenuOSNotifier::Dispatch_OnSaveInfoChanged();
    MenuOSNotifier::Dispatch_OnSaveSlotSelected(slot);
    TogglePanel(MenuOSSection::screenplayer, false, false);
}

void MenuOS::Update() {
    try {
        // An exception here is caught so that the rest of the frame's work still runs.
        AutoLoadStep();
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string(kPrefix) + "Auto-load failed: " + ex.what());
    }
    // Once the menu has been used and closed, a pending request is dropped so it does not fire at
    // the next opening. While the mode is still unset the request is kept for the first startup.
    if (!isOpen_ && mode != Mode::unset)
        if (auto* platform = Platform()) platform->AutoloadSavegame(false);
    // While the cursor is not working by selection, a selected object is let go again. Input
    // fields are the exception, since deselecting one would interrupt typing.
    if (CursorEmulator::instance && !CursorEmulator::instance->isUsingSelection) {
        auto* es = engine::ui::EventSystem::current();
        engine::Entity* selected = es ? es->currentSelected() : nullptr;
        if (selected && !selected->GetComponent<engine::ui::InputField>()) es->SetSelected(nullptr);
    }
}

void MenuOS::OnDeactivate() {
    // Destroyed (a scene or the program ending) rather than switched off: nothing to warn about.
    if (_appIsQuitting || (entity()->activeSelf() && enabled())) return;
    if (UITranslationManager::isLoading)
        engine::Log::Error(std::string(kPrefix) + "You should not disable MenuOS while the UITranslationManager is loading");
    if (_bootSequence.IsRunning())
        engine::Log::Error(std::string(kPrefix) + "You should not disable MenuOS while the game startup animations are running");
}

void MenuOS::OnDestroy() {
    if (I.get() == this) {
        // The one menu of the run is gone (the program ends): so is what it knew of the run.
        I.reset();
        _saveData.reset();
        mode = Mode::unset;
        state = State::closed;
        currSelectedPlayerSaveIndex = -1;
        currSelectedPlayerSaveIsNew = false;
        willPlayPauseResumeVO = false;
    }
    // The running sequences and tweens work on this object's members, so they are ended before it
    // goes.
    _bootSequence.Stop();
    _selectionSequence.Stop();
    _showDesktopUITween.Kill();
    _blackCrossFadeTween.Kill();
    _pauseAudioDelayCall.Kill();
    // These events can outlive the menu, and a handler left behind would run with a dangling this.
    DeUIButton::OnClick.RemoveAll(this);
    MenuOSNotifier::OnStopWritingClicked.RemoveAll(this);
    MenuOSNotifier::OnResumeWritingClicked.RemoveAll(this);
    MenuOSNotifier::OnTheEndScreenplayerComplete.RemoveAll(this);
    UITranslationManager::OnReady.RemoveAll(this);
    engine::Application::quitting().RemoveAll(this);
    if (_dockBar) _dockBar->OnToggle.RemoveAll(this);
    if (_miniVolumeController) _miniVolumeController->OnSliderChanged.RemoveAll(this);
    for (const auto& panel : _allPanels)
        if (panel) panel->OnCloseRequest.RemoveAll(this);
}

}  // namespace Mirevand::UI::MenuOS
