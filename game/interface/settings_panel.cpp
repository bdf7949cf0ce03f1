/*
 * Fills the settings controls from the stored options and writes each user change back. The panels
 * reach the options through Facade(), which is looked up at each use and may be null, so callers
 * check it. Start methods attach listeners first and then show the stored values, so a control set
 * from code can run its listener as well; the flag in the sound panel and the comparisons in the
 * switch toggles keep that from looping or flipping an option. Fades and slides are tweens built
 * paused, then played, completed or reversed by the event handlers, and killed in OnDestroy.
 */
#include "game/interface/settings_panel.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/value_text.hpp"
#include "engine/tween/shortcuts.hpp"
#include "game/core/control_management.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/small_components.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;
using Bus = Audio_Manager::SoundBus;

namespace {

// Null while no menu exists. It is fetched again at each use rather than stored, so a listener
// that runs after the menu has gone finds null instead of an old pointer.
OS_SaveAndScene* Facade() { return MenuOS::I ? MenuOS::saveData() : nullptr; }

bool UsingSelection() { return CursorEmulator::instance && CursorEmulator::instance->isUsingSelection; }

// The row a control sits on: its parent object.
void HideRow(const engine::Component* control) {
    // The parent is what gets hidden, so anything else placed on the row goes with the control.
    // This needs each control to have a row object of its own.
    if (!control) return;
    if (auto* row = control->transform()->parent()) row->entity()->SetActive(false);
}

void SetShown(engine::Entity* e, bool shown) {
    if (e) e->SetActive(shown);
}

void AudioWarning(const std::exception& e) { engine::Log::Warning(std::string("SettingsPanel \u25ba ") + e.what()); }

}  // namespace

// Kept after completion because the callers run one tween many times: forwards, backwards or from
// the start. Paused so that building it in a Start or OnCreate moves nothing yet.
engine::tween::Tween AsMenuTween(engine::tween::Tween tween) {
    tween.SetId(MenuOS::TweenId).SetUpdate(true).SetAutoKill(false).Pause();
    return tween;
}

// SliderToggle ------------------------------------------------------------------------------------
void SliderToggle::BuildTween() {
    // The shift is relative, so a second tween built while the knob stands at "on" would push it
    // further out. With a shift of 42, a knob resting at x = -21 ends at 21. An active tween is
    // therefore kept and reused.
    if (_toggleTween.IsActive() || !_dot) return;
    _toggleTween = AsMenuTween(tw::AnchorXTo(_dot.get(), _dotShift, 0.2f).SetEase(tw::Ease::InOutSine).SetRelative());
}

void SliderToggle::Start() {
    DeUIButton::Start();
    // A toggle raised before this start (a panel starting first) builds the tween on demand.
    BuildTween();
    // A toggle that is already on jumps to its end position instead of sliding there when the
    // panel first appears.
    if (isOn()) _toggleTween.Complete();
    // Guards against a second registration, which would run OnToggle twice for each change.
    if (!_listening) {
        _listening = true;
        onToggle.Add(this, [this] { OnToggle(); });
    }
}

void SliderToggle::OnToggle() {
    BuildTween();
    // The same tween serves both directions, so a toggle flipped halfway turns the knob back from
    // where it is.
    if (isOn())
        _toggleTween.PlayForward();
    else
        _toggleTween.PlayBackwards();
}

void SliderToggle::OnDestroy() {
    _toggleTween.Kill();
    DeUIButton::OnDestroy();
}

// SettingsPanel -----------------------------------------------------------------------------------
void SettingsPanel::OnCreate() {
    ABSPanel::OnCreate();
    auto go = [](const auto& ref) -> engine::Entity* { return ref ? ref->entity() : nullptr; };
    // The slots follow the Subsection values shifted down by one, which GetSubsectionGOFor relies
    // on: sound is 2 and sits in slot 1. Reordering either side alone would open the wrong panel.
    // A missing panel leaves a null slot.
    _allPanelsGOs = {go(_generalSettingsPanel), go(_soundSettingsPanel), go(_controlsPanel), _creditsPanel.get()};
    engine::Ref<SettingsPanel> self(this);
    // A tab is switched on by its click, after the click's listeners: it opens its subsection then.
    auto tab = [this, self](DeUIButton* button, Subsection sub) {
        if (!button) return;
        button->onToggleOn.Add(this, [self, sub] {
            if (self) self->OpenSubsection(sub, false);
        });
    };
    tab(_generalSettingsToggle.get(), Subsection::generalSettings);
    tab(_soundSettingsToggle.get(), Subsection::sound);
    tab(_creditsToggle.get(), Subsection::credits);
    // The controls subsection gets no listener and its tab is hidden, so no tab leads to it here.
    if (_controlsToggle) _controlsToggle->entity()->SetActive(false);
    if (_contentCG)
        _changeSubsectionTween = AsMenuTween(tw::Fade(_contentCG.get(), 1.0f, 0.25f).SetEase(tw::Ease::OutSine));
    // Runs last because it uses the slots and the fade built above. The current subsection is
    // still unset at this point, so the default one is not taken for already open.
    OpenSubsection(_defaultSubsection, false);
}

void SettingsPanel::OpenSubsection(Subsection subsection, bool immediate) {
    // Besides skipping needless work, this ends the loop between tab and panel: a click reaches
    // this method through onToggleOn, and this method toggles the tab in turn. The new value is
    // stored before that Toggle, so a nested call for the same subsection returns here.
    if (subsection == _currSubsection) return;
    _currSubsection = subsection;
    engine::Entity* own = GetSubsectionGOFor(subsection);
    // The other panels are switched off before the chosen one is switched on, so two subsections
    // are not active together once this is done.
    for (const auto& go : _allPanelsGOs)
        if (go && go.get() != own) go->SetActive(false);
    SetShown(own, true);
    if (auto* tab = GetSubsectionToggleFor(subsection)) tab->Toggle(true, false);
    // Without a content group no fade was built; the panels have been switched by now, so nothing
    // else is needed.
    if (!_changeSubsectionTween.IsActive()) return;
    // Complete jumps to full opacity. Otherwise the alpha is dropped to 0 before the restart, so
    // the new content fades in from nothing.
    if (immediate) {
        _changeSubsectionTween.Complete();
    } else {
        if (_contentCG) _contentCG->alpha = 0.0f;
        _changeSubsectionTween.Restart();
    }
}

engine::Entity* SettingsPanel::GetSubsectionGOFor(Subsection subsection) const {
    // Unset gives -1 and is rejected, while credits (4) gives 3, the last slot.
    const int i = static_cast<int>(subsection) - 1;
    if (i < 0 || i >= 4) return nullptr;
    return _allPanelsGOs[static_cast<std::size_t>(i)].get();
}

DeUIButton* SettingsPanel::GetSubsectionToggleFor(Subsection subsection) const {
    switch (subsection) {
        case Subsection::generalSettings: return _generalSettingsToggle.get();
        case Subsection::sound: return _soundSettingsToggle.get();
        case Subsection::credits: return _creditsToggle.get();
        default: return nullptr;
    }
}

void SettingsPanel::RefreshVolumes() {
    // A hidden sound panel needs no refresh, since its OnActivate reads the volumes again when it
    // is shown.
    if (_currSubsection == Subsection::sound && _soundSettingsPanel) _soundSettingsPanel->RefreshVolumes();
}

void SettingsPanel::OnActivate() {
    ABSPanel::OnActivate();
    // Each reopening returns to the general subsection, without a fade. If that subsection is
    // still current, OpenSubsection returns at once.
    if (initialized) OpenSubsection(Subsection::generalSettings, true);
}

void SettingsPanel::Update() {
    if (PadPressedThisFrame(&engine::Gamepad::buttonEast)) Dispatch_OnCloseRequest();
}

void SettingsPanel::OnDestroy() {
    _changeSubsectionTween.Kill();
    ABSPanel::OnDestroy();
}

// GeneralSettingsPanel ----------------------------------------------------------------------------
void GeneralSettingsPanel::Start() {
    auto* facade = Facade();
    using Lang = TranslationManager::LangageEnum;
    // The label's position in the list is the language's enum value, so the dropdown index can be
    // cast straight back in OnDropdownValueChanged.
    std::vector<std::string> languages;
    for (int l = 0; l < TranslationManager::LanguageCount; ++l) languages.push_back(UITranslationManager::GetLanguageLabel(l));
    SetupDropdown(_languageDropdown.get(), languages, facade ? static_cast<int>(facade->GetLanguage()) : 0);

    // Sizes the display offers, once each whatever the refresh rate.
    _filteredResolutions.clear();
    std::vector<std::string> labels;
    int current = -1;
    const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
    for (const auto& r : engine::Screen::resolutions()) {
        // Either side below its minimum drops the size, while exactly 800 by 600 stays.
        if (r.width < _MinResolutionWidth || r.height < _MinResolutionHeight) continue;
        // A display may report 1920 by 1080 once at 60 Hz and again at 144 Hz. The first entry is
        // kept and the second is skipped.
        const bool listed = std::any_of(_filteredResolutions.begin(), _filteredResolutions.end(),
                                        [&](const engine::Resolution& f) { return f.width == r.width && f.height == r.height; });
        if (listed) continue;
        // The sizes and their labels grow together, so one index serves both. A dropdown value is
        // later used directly as an index into _filteredResolutions, and sorting or filtering the
        // labels alone would select the wrong size.
        _filteredResolutions.push_back(r);
        labels.push_back(std::to_string(r.width) + " \u00d7 " + std::to_string(r.height));
        if (r.width == screenW && r.height == screenH) current = static_cast<int>(_filteredResolutions.size()) - 1;
    }
    // When the screen's size is not in the list, current stays -1 and the first entry is selected.
    // ApplyCurrentSettings then moves the selection to the stored size or its nearest match.
    SetupDropdown(_resolutionDropdown.get(), labels, std::max(current, 0));

    const auto& loc = UITranslationManager::Loc;
    const int en = static_cast<int>(Lang::en);
    // Two entries stand for the quality levels: index 0 is Low, and index 1 is shown for whatever
    // else is stored.
    SetupDropdown(_qualityDropdown.get(),
                  {loc.GetText(UITranslationManager::Tag::Quality_Low, -1, en), loc.GetText(UITranslationManager::Tag::Quality_Ultra, -1, en)},
                  facade && facade->GetGraphicQuality() != OptionData::GraphicLevel::Low ? 1 : 0);

    if (_sliderFontSize) _sliderFontSize->onValueChanged.AddListener([](float v) {
        if (auto* f = Facade()) {
            const auto mm = f->GetFontSizeMinMax();
            // Maps the slider's 0 to 1 onto the allowed text sizes. With limits 20 and 60, a value
            // of 0.25 stores 20 + 40 * 0.25 = 30. ApplyCurrentSettings does the inverse, so the
            // two formulas must change together.
            f->SetFontSize(mm.x + (mm.y - mm.x) * v);
        }
    });
    if (_sliderSubtitlesBgOpacity) _sliderSubtitlesBgOpacity->onValueChanged.AddListener([](float v) {
        if (auto* f = Facade()) f->SetFontBGAlpha(v);
    });
    engine::Ref<GeneralSettingsPanel> self(this);
    if (_windowedToggle) _windowedToggle->onToggle.Add(this, [self] {
        if (auto* f = Facade(); f && self && self->_windowedToggle) f->SetWindowed(self->_windowedToggle->isOn());
    });
    // The facade only offers a switch that flips the option, so it is called just when the toggle
    // and the stored value differ. Showing a stored "on" leaves both equal and flips nothing. The
    // streaming toggle below follows the same rule.
    if (_motionSicknessToggle) _motionSicknessToggle->onToggle.Add(this, [self] {
        auto* f = Facade();
        if (f && self && self->_motionSicknessToggle && self->_motionSicknessToggle->isOn() != f->GetMotionSicknessReducer())
            f->SwitchMotionSicknessReducer();
    });
    if (_streamingToggle) _streamingToggle->onToggle.Add(this, [self] {
        auto* f = Facade();
        if (f && self && self->_streamingToggle && self->_streamingToggle->isOn() != f->GetTwitchFriendlyMode())
            f->SwitchTwitchFriendlyMode();
    });
    if (_btResetFontSize) _btResetFontSize->onClick.AddListener([self] {
        if (auto* f = Facade()) f->ResetFontSize();
        // The reset changes the stored size only, so the controls are filled again to move the
        // slider to it.
        if (self) self->ApplyCurrentSettings();
    });

    ApplyCurrentSettings();
    updateResetButton();
    // Hidden last, after the controls have been filled. The language, text size and subtitle
    // background rows remain.
    if (phoneLayout) {
        HideRow(_resolutionDropdown.get());
        HideRow(_windowedToggle.get());
        HideRow(_qualityDropdown.get());
        HideRow(_streamingToggle.get());
        HideRow(_motionSicknessToggle.get());
    }
}

void GeneralSettingsPanel::SetupDropdown(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options, int selected) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Refilling the list is not a user choice, so the handler is not run for it.
    dropdown->SetValueWithoutNotify(selected);
    // The options can be refilled by calling this again, but the listener is added once per
    // dropdown. The raw pointers in _listened are only compared, not followed.
    if (std::find(_listened.begin(), _listened.end(), dropdown) != _listened.end()) return;
    _listened.push_back(dropdown);
    engine::Ref<GeneralSettingsPanel> self(this);
    engine::Ref<engine::ui::Dropdown> which(dropdown);
    dropdown->onValueChanged.AddListener([self, which](int v) {
        if (self && which) self->OnDropdownValueChanged(which.get(), v);
    });
}

// Returns the nearest listed size, by the width difference plus the height difference. For 1366 by
// 768, the entry 1280 by 720 is 86 + 48 = 134 away and 1600 by 900 is 234 + 132 = 366 away, so the
// first wins. A tie keeps the earlier entry, and an empty list gives -1, which the caller skips.
int GeneralSettingsPanel::FindResolutionIndex(engine::Resolution resolution) const {
    int best = -1;
    long bestDistance = 0;
    for (std::size_t i = 0; i < _filteredResolutions.size(); ++i) {
        const auto& r = _filteredResolutions[i];
        const long d = std::labs(static_cast<long>(r.width) - resolution.width) + std::labs(static_cast<long>(r.height) - resolution.height);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void GeneralSettingsPanel::OnDropdownValueChanged(engine::ui::Dropdown* dropdown, int value) {
    auto* facade = Facade();
    if (!facade || !dropdown) return;
    if (dropdown == _languageDropdown.get()) {
        const auto lang = static_cast<TranslationManager::LangageEnum>(value);
        UITranslationManager::ChangeLanguage(lang);
        facade->SetLanguage(lang);
    } else if (dropdown == _resolutionDropdown.get()) {
        // The index is checked because the list is empty when the display offers no size above the
        // minimum.
        if (value >= 0 && value < static_cast<int>(_filteredResolutions.size()))
            facade->SetScreenResolution(_filteredResolutions[static_cast<std::size_t>(value)]);
    } else if (dropdown == _qualityDropdown.get()) {
        facade->SetGraphicQuality(value == 0 ? OptionData::GraphicLevel::Low : OptionData::GraphicLevel::Ultra);
    }
}

void GeneralSettingsPanel::ApplyCurrentSettings() {
    auto* facade = Facade();
    if (!facade) return;
    if (_languageDropdown) _languageDropdown->SetValue(static_cast<int>(facade->GetLanguage()));
    if (_resolutionDropdown) {
        const int i = FindResolutionIndex(facade->GetScreenResolution());
        if (i >= 0) _resolutionDropdown->SetValue(i);
    }
    if (_qualityDropdown) _qualityDropdown->SetValue(facade->GetGraphicQuality() != OptionData::GraphicLevel::Low ? 1 : 0);
    const auto mm = facade->GetFontSizeMinMax();
    const float stored = facade->GetFontSize();
    // A stored size outside the limits is brought to the nearer one for display and logged. With
    // limits 20 and 60, a stored 70 is shown as 60, which puts the slider at (60 - 20) / 40 = 1.
    const float size = std::clamp(stored, mm.x, mm.y);
    if (size != stored)
        engine::Log::Warning("GeneralSettingsPanel \u25ba Text size " + engine::ValueText(stored) + " outside " +
                             engine::ValueText(mm.x) + ".." + engine::ValueText(mm.y) + ": shown as " +
                             engine::ValueText(size));
    if (_sliderFontSize) _sliderFontSize->SetValue((size - mm.x) / (mm.y - mm.x));
    if (_sliderSubtitlesBgOpacity) _sliderSubtitlesBgOpacity->SetValue(facade->GetFontBGAlpha());
    if (_windowedToggle) _windowedToggle->Toggle(facade->GetWindowed(), true);
    if (_motionSicknessToggle) _motionSicknessToggle->Toggle(facade->GetMotionSicknessReducer(), true);
    if (_streamingToggle) _streamingToggle->Toggle(facade->GetTwitchFriendlyMode(), true);
}

// Called each frame, so the hint follows a change between pointer and selection at once: the
// clickable button for the pointer, the pad hint for selection. The pad key is read only in
// selection mode and does the same as the button's click.
void GeneralSettingsPanel::updateResetButton() {
    const bool selection = UsingSelection();
    if (_btResetFontSize) _btResetFontSize->entity()->SetActive(!selection);
    SetShown(_btResetFontSizeGamepad.get(), selection);
    SetShown(_btResetFontSizeGamepadSwitch.get(), false);
    if (selection && PadPressedThisFrame(&engine::Gamepad::buttonNorth)) {
        if (auto* f = Facade()) f->ResetFontSize();
        ApplyCurrentSettings();
    }
}

void GeneralSettingsPanel::Update() { updateResetButton(); }

// SoundSettingsPanel ------------------------------------------------------------------------------
void SoundSettingsPanel::Start() {
    engine::Ref<SoundSettingsPanel> self(this);
    auto connect = [self](engine::ui::Slider* slider, Bus bus) {
        if (!slider) return;
        slider->onValueChanged.AddListener([self, bus](float v) {
            if (self) self->SetVolume(bus, v);
        });
    };
    connect(_sliderMain.get(), Bus::main);
    connect(_sliderDialogues.get(), Bus::voices);
    connect(_sliderMusic.get(), Bus::music);
    connect(_sliderUI.get(), Bus::ui);
    connect(_sliderOther.get(), Bus::other);
    // OnActivate can come before Start, when no listener is attached yet. The flag makes it wait,
    // and the call below does the first fill.
    _started = true;
    ApplyCurrentSettings_Volume();
    updateResetButton();
}

void SoundSettingsPanel::OnActivate() {
    if (_started) ApplyCurrentSettings_Volume();
}

void SoundSettingsPanel::ApplyCurrentSettings_Volume() {
    auto* facade = Facade();
    // Setting main shows every slider again; one round is enough.
    if (!facade || _applying) return;
    // Traced for main: SetValue runs the listener, SetVolume stores the value and calls this
    // method again, and that inner call returns on the flag while the outer loop goes on to the
    // other sliders.
    _applying = true;
    try {
        const std::pair<engine::ui::Slider*, Bus> rows[] = {{_sliderMain.get(), Bus::main}, {_sliderDialogues.get(), Bus::voices},
                                                            {_sliderMusic.get(), Bus::music}, {_sliderUI.get(), Bus::ui},
                                                            {_sliderOther.get(), Bus::other}};
        for (const auto& [slider, bus] : rows) {
            if (!slider) continue;
            const float v = facade->GetSoundBus(bus);
            if (v < slider->minValue() || v > slider->maxValue())
                engine::Log::Warning("SoundSettingsPanel \u25ba Volume " + engine::ValueText(v) + " of bus " +
                                     std::to_string(static_cast<int>(bus)) + " outside its slider: shown clamped");
            slider->SetValue(v);
        }
    } catch (const std::exception& e) {
        AudioWarning(e);
    }
    // Placed after the catch so that a failing bus does not leave the flag set, which would block
    // later refreshes. A failure ends the round, and the sliders not yet reached keep their
    // earlier positions.
    _applying = false;
}

void SoundSettingsPanel::SetVolume(Bus bus, float value) {
    auto* facade = Facade();
    if (!facade) return;
    try {
        facade->SetSoundBus(bus, value);
        auto* audio = Audio_Manager::instance.get();
        // The other buses play a sample so the new level can be heard; music and other share one.
        // Main refreshes the sliders instead.
        switch (bus) {
            case Bus::main: ApplyCurrentSettings_Volume(); break;
            case Bus::music:
            case Bus::other:
                if (audio) audio->Play_OS_OtherForTest();
                break;
            case Bus::ui:
                if (audio) audio->Play_OS_UIForTest();
                break;
            case Bus::voices:
                if (audio) audio->Play_OS_VoicelineForTest();
                break;
        }
    } catch (const std::exception& e) {
        AudioWarning(e);
    }
}

void SoundSettingsPanel::updateResetButton() {
    // The facade has no volume reset: the pad's reset key resets the text size, as the general
    // subsection's does, and shows the volumes again.
    if (!UsingSelection() || !PadPressedThisFrame(&engine::Gamepad::buttonNorth)) return;
    if (auto* f = Facade()) f->ResetFontSize();
    ApplyCurrentSettings_Volume();
}

void SoundSettingsPanel::Update() { updateResetButton(); }

// MiniVolumeController ----------------------------------------------------------------------------
void MiniVolumeController::Start() {
    if (_volumeSliderContainer) {
        engine::Ref<engine::ui::CanvasGroup> container(_volumeSliderContainer);
        _volumeSliderContainer->alpha = 0.0f;
        _showSliderTween = AsMenuTween(tw::Fade(_volumeSliderContainer.get(), 1.0f, 0.2f).SetEase(tw::Ease::Linear));
        // Closing only plays the fade backwards. The container is switched off here, once the fade
        // is back at its start, so it stays visible while fading out.
        _showSliderTween.OnRewind([container] {
            if (container) container->entity()->SetActive(false);
        });
        _volumeSliderContainer->entity()->SetActive(false);
    }
    engine::Ref<MiniVolumeController> self(this);
    if (_volumeSlider) _volumeSlider->onValueChanged.AddListener([self](float v) {
        if (self) self->Dispatch_OnSliderChanged(v);
    });
}

void MiniVolumeController::OnPointerEnter(engine::ui::PointerEventData& e) {
    engine::ui::Selectable::OnPointerEnter(e);
    if (!IsInteractable()) return;
    _isHovering = true;
    _waitingForMouseRelease = false;
    if (_volumeSliderContainer) {
        _volumeSliderContainer->interactable = true;
        // Switched on before the fade plays, since the last rewind switched it off.
        _volumeSliderContainer->entity()->SetActive(true);
    }
    _showSliderTween.PlayForward();
    try {
        // Set without notifying, because showing the stored volume must not be dispatched as a
        // change by the user.
        if (auto* f = Facade(); f && _volumeSlider) _volumeSlider->SetValueWithoutNotify(f->GetSoundBus(Bus::main));
    } catch (const std::exception& ex) {
        AudioWarning(ex);
    }
}

void MiniVolumeController::OnPointerExit(engine::ui::PointerEventData& e) {
    engine::ui::Selectable::OnPointerExit(e);
    if (!IsInteractable()) return;
    _isHovering = false;
    // With the button held, the user may be dragging the slider beyond the control's edge. Closing
    // waits for the release, which Update looks for; coming back in first cancels the wait.
    if (!ControlManagement::GetMouseClick(0))
        Close();
    else
        _waitingForMouseRelease = true;
}

void MiniVolumeController::Update() {
    if (!_waitingForMouseRelease || ControlManagement::GetMouseClick(0)) return;
    _waitingForMouseRelease = false;
    if (!_isHovering) Close();
}

void MiniVolumeController::Close() {
    _isHovering = false;
    // Input is refused from the start of the fade, though the container stays active until the
    // rewind.
    if (_volumeSliderContainer) _volumeSliderContainer->interactable = false;
    _showSliderTween.PlayBackwards();
}

void MiniVolumeController::OnDestroy() {
    _showSliderTween.Kill();
    engine::ui::Selectable::OnDestroy();
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
