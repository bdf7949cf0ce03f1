/*
 * Declares the panel and its rows, which refer to each other: the panel keeps the list of rows and
 * feeds them facade data, and a row calls back to the panel when its hold switch changes. Widgets
 * and the row factory are public fields to be assigned before Start, which wires those it finds;
 * they are tested for null, so a layout may leave some out.
 */
#pragma once
// The controls subsection of the settings window: one row per rebindable action with its keyboard
// and pad bindings, the hold switch of the memory moves, the look sensitivities, the pointer speed,
// rumble and a reset of every binding.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/control_management.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/settings_panel.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class ControlsSettingsPanel;

class ControlInputBlock : public engine::Component {
public:
    // Passed with the action's name to ConvertToTagString to build the label's translation id.
    static inline const std::string _TranslatableLabelIdPrefix = "Input - ";

    engine::Ref<DeUIButton> btKeyboard, btGamepad;
    engine::Ref<SliderToggle> holdableToggle;
    engine::Ref<engine::ui::TextGraphic> _tfLabel, _tfKeyboard, _tfGamepad;
    engine::Ref<engine::ui::Image> _keyboardImg, _gamepadImg;
    // Replaced in Init by the keyboard image's colour when there is such an image.
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _duplicateColor{1.0f, 0.0f, 0.0f, 1.0f};
    ControlManagement::BasicAction actionId = ControlManagement::BasicAction::ValidateButton;
    // Copy of the last entry shown, replaced whole by each Refresh.
    OS_SaveAndScene::ActionInputInfo actionInputInfo;

    void Init(ControlsSettingsPanel* panel);
    void Setup(ControlsSettingsPanel* panel, const OS_SaveAndScene::ActionInputInfo& info);
    void Refresh(const OS_SaveAndScene::ActionInputInfo& info, bool gamepadDetected);
    void RefreshLabel();
    void MarkDuplicate(bool keyboard, bool duplicate);
    // For display only; duplicates are compared on the full binding strings.
    static std::string BindingToLabel(const std::string& binding);
    void Rebind(bool keyboard);
    bool isMarked(bool keyboard) const;

    void OnActivate() override;

private:
    engine::Ref<ControlsSettingsPanel> _controlSettingsPanel;
    // Two separate guards: _initialized covers finding the parts, _setUp covers adding the
    // listeners.
    bool _initialized = false;
    bool _setUp = false;
};

class ControlsSettingsPanel : public engine::Component {
public:
    engine::Ref<engine::Entity> _headerGamepad;
    // Makes one row under the rows' parent.
    std::function<ControlInputBlock*(engine::Transform* parent)> _rowTemplate;
    engine::Ref<engine::Transform> _rowsParent;
    engine::Ref<engine::ui::Slider> _sliderMouseSensibility, _sliderGamepadSensibility, _sliderPointerSpeed;
    engine::Ref<SliderToggle> _toggleEnableRumble, _switchHoldableToggle;
    engine::Ref<DeUIButton> _btReset;
    // Entry i is refreshed from item i of the facade's action list.
    std::vector<engine::Ref<ControlInputBlock>> _inputBlocks;

    void RefreshValues();
    // Expects rows that were just refreshed, because it adds marks and never clears any.
    void MarkDuplicates(const std::vector<OS_SaveAndScene::ActionInputInfo>& list);
    void ResetAll();
    void OnDeviceChange(engine::InputDevice& device, engine::InputDeviceChange change);
    void OnKeyBindingComplete();
    engine::Entity* GetDefaultSelectedItem() const { return _btReset ? _btReset->entity() : nullptr; }
    void Refresh() {}

    void Start() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    void EnsureRows(const std::vector<OS_SaveAndScene::ActionInputInfo>& list);
    // Set by Start, so that an earlier activation does not refresh.
    bool _initialized = false;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
