#pragma once
// The desktop's settings window: general, sound, controls and credits subsections behind tabs, the
// sliding on/off switch they use, and the small volume control of the top bar. Every value comes
// from the options through the menu's facade and every change goes back through it.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/screen.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/interface/abs_panel.hpp"
#include "game/interface/menu_os_components.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

// The phone build's reduced layout; the other builds show every row.
inline bool phoneLayout = true;

// The menu's tweens: its id, unscaled time, kept after completion, built paused.
engine::tween::Tween AsMenuTween(engine::tween::Tween tween);

// A toggle button whose knob slides right when on.
class SliderToggle : public DeUIButton {
public:
    engine::Ref<engine::ui::RectTransform> _dot;
    float _dotShift = 42.0f;

    void OnToggle();
    void Start() override;
    void OnDestroy() override;

private:
    void BuildTween();
    engine::tween::Tween _toggleTween;
    bool _listening = false;
};

class GeneralSettingsPanel : public engine::Component {
public:
    static constexpr int _MinResolutionWidth = 800;
    static constexpr int _MinResolutionHeight = 600;

    engine::Ref<DeUIDropdown> _languageDropdown, _resolutionDropdown, _qualityDropdown;
    engine::Ref<engine::ui::Slider> _sliderFontSize, _sliderSubtitlesBgOpacity;
    engine::Ref<SliderToggle> _windowedToggle, _motionSicknessToggle, _streamingToggle;
    engine::Ref<DeUIButton> _btResetFontSize;
    engine::Ref<engine::Entity> _btResetFontSizeGamepad, _btResetFontSizeGamepadSwitch;
    std::vector<engine::Resolution> _filteredResolutions;

    void ApplyCurrentSettings();
    void SetupDropdown(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options, int selected);
    int FindResolutionIndex(engine::Resolution resolution) const;
    void OnDropdownValueChanged(engine::ui::Dropdown* dropdown, int value);
    void updateResetButton();

    void Start() override;
    void Update() override;

private:
    std::vector<engine::ui::Dropdown*> _listened;
};

class SoundSettingsPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> _sliderMain, _sliderDialogues, _sliderMusic, _sliderUI, _sliderOther;

    void ApplyCurrentSettings() { ApplyCurrentSettings_Volume(); }
    void RefreshVolumes() { ApplyCurrentSettings_Volume(); }
    void ApplyCurrentSettings_Volume();
    void SetVolume(Audio_Manager::SoundBus bus, float value);
    void updateResetButton();

    void Start() override;
    void OnActivate() override;
    void Update() override;

private:
    bool _started = false;
    bool _applying = false;
};

class SettingsPanel : public ABSPanel {
public:
    enum class Subsection : std::int32_t { unset = 0, generalSettings = 1, sound = 2, controls = 3, credits = 4 };

    Subsection _defaultSubsection = Subsection::generalSettings;
    engine::Ref<engine::ui::CanvasGroup> _contentCG;
    engine::Ref<GeneralSettingsPanel> _generalSettingsPanel;
    engine::Ref<SoundSettingsPanel> _soundSettingsPanel;
    engine::Ref<engine::Component> _controlsPanel;
    engine::Ref<engine::Entity> _creditsPanel;
    engine::Ref<DeUIButton> _generalSettingsToggle, _soundSettingsToggle, _controlsToggle, _creditsToggle;

    void OpenSubsection(Subsection subsection, bool immediate);
    engine::Entity* GetSubsectionGOFor(Subsection subsection) const;
    DeUIButton* GetSubsectionToggleFor(Subsection subsection) const;
    void RefreshVolumes();
    Subsection currentSubsection() const { return _currSubsection; }

    void OnCreate() override;
    void OnActivate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Subsection _currSubsection = Subsection::unset;
    std::array<engine::Ref<engine::Entity>, 4> _allPanelsGOs{};
    engine::tween::Tween _changeSubsectionTween;
};

// The top bar's volume control: hovering shows a slider for the main volume.
class MiniVolumeController : public engine::ui::Selectable {
public:
    engine::Ref<engine::ui::CanvasGroup> _volumeSliderContainer;
    engine::Ref<engine::ui::Slider> _volumeSlider;
    bool _isHovering = false;
    bool _waitingForMouseRelease = false;
    engine::Event<float> OnSliderChanged;

    void Close();
    void Dispatch_OnSliderChanged(float value) { OnSliderChanged.Invoke(value); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

private:
    engine::tween::Tween _showSliderTween;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
