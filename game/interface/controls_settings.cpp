/*
 * Shows the saved control settings and writes the player's changes back. Widgets push their values
 * into the facade taken from MenuOS; RefreshValues pulls bindings and sensitivities the other way,
 * adds missing rows, refreshes the rows and then marks bindings used twice. It runs on start,
 * activation, device change, reset and the end of a rebinding, as well as after a hold switch
 * changes. Rebinding is split in two: a row opens a popup and asks the facade, and
 * OnKeyBindingComplete later closes the popup and refreshes.
 */
#include "game/interface/controls_settings.hpp"

#include "engine/core/log.hpp"
#include "game/core/translation_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/small_components.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace {

using Action = ControlManagement::BasicAction;

// Null while no MenuOS exists; callers test it and skip the read or write.
OS_SaveAndScene* Facade() { return MenuOS::I ? MenuOS::saveData() : nullptr; }

const char* ActionName(Action a) {
    // The names must stay in the order of the BasicAction values, which index them; an eighth
    // action would get an empty name until the table and the bound both grow.
    static const char* const names[] = {"ValidateButton", "ChoiceUp", "ChoiceDown", "ForwardMemory",
                                        "BackwardMemory", "Pause", "Screenshot"};
    const int i = static_cast<int>(a);
    return i >= 0 && i < 7 ? names[i] : "";
}

std::string Text(UITranslationManager::Tag tag) {
    return UITranslationManager::Loc.GetText(tag, -1, static_cast<int>(TranslationManager::LangageEnum::en));
}

// Hides the control's parent, with whatever else it holds, so the control has to sit directly
// under its row.
void HideRow(const engine::Component* control) {
    if (!control) return;
    if (auto* row = control->transform()->parent()) row->entity()->SetActive(false);
}

}  // namespace

// ControlInputBlock -------------------------------------------------------------------------------
void ControlInputBlock::Init(ControlsSettingsPanel* panel) {
    if (_initialized) return;
    _initialized = true;
    _controlSettingsPanel = panel;
    if (btKeyboard) {
        if (!_keyboardImg) _keyboardImg = btKeyboard->GetComponent<engine::ui::Image>();
        if (!_tfKeyboard) _tfKeyboard = btKeyboard->GetComponentInChildren<engine::ui::TextGraphic>(true);
    }
    if (btGamepad) {
        if (!_gamepadImg) _gamepadImg = btGamepad->GetComponent<engine::ui::Image>();
        if (!_tfGamepad) _tfGamepad = btGamepad->GetComponentInChildren<engine::ui::TextGraphic>(true);
    }
    // Taken before any mark is set, so it is the unmarked colour; the images of both devices are
    // restored to it.
    if (_keyboardImg) _defaultColor = _keyboardImg->color;
}

void ControlInputBlock::Setup(ControlsSettingsPanel* panel, const OS_SaveAndScene::ActionInputInfo& info) {
    Init(panel);
    actionId = info.id;
    Refresh(info, ControlManagement::GamepadDetected());
    RefreshLabel();
    // The values above may be set up again, but the listeners are added once; a second set would
    // make one click rebind twice.
    if (_setUp) return;
    _setUp = true;
    engine::Ref<ControlInputBlock> self(this);
    if (btKeyboard) btKeyboard->onClick.AddListener([self] {
        if (self) self->Rebind(true);
    });
    if (btGamepad) btGamepad->onClick.AddListener([self] {
        if (self) self->Rebind(false);
    });
    if (holdableToggle) holdableToggle->onToggle.Add(this, [self] {
        if (!self || !self->holdableToggle) return;
        // The write comes before the refresh, which reads the hold state back from the facade.
        if (auto* f = Facade()) f->ChangeHoldable(self->actionId, self->holdableToggle->isOn());
        if (self->_controlSettingsPanel) self->_controlSettingsPanel->RefreshValues();
    });
}

void ControlInputBlock::Refresh(const OS_SaveAndScene::ActionInputInfo& info, bool gamepadDetected) {
    // Marks are cleared first because only the panel can compare rows; it sets them again in
    // MarkDuplicates once the rows are refreshed.
    MarkDuplicate(true, false);
    MarkDuplicate(false, false);
    actionInputInfo = info;
    if (_tfKeyboard) _tfKeyboard->SetPlainText(BindingToLabel(info.input_keyboard));
    if (_tfGamepad) _tfGamepad->SetPlainText(BindingToLabel(info.input_gamepad));
    if (btGamepad) btGamepad->entity()->SetActive(gamepadDetected);
    if (holdableToggle) {
        holdableToggle->entity()->SetActive(info.holdable);
        // Shown without raising the switch's change: the option already holds this value.
        if (info.holdable && holdableToggle->isOn() != info.hold) {
            holdableToggle->Toggle(info.hold, false);
            holdableToggle->OnToggle();
        }
    }
}

void ControlInputBlock::RefreshLabel() {
    if (!_tfLabel) return;
    const std::string id = UITranslationManager::ConvertToTagString(ActionName(actionId), _TranslatableLabelIdPrefix);
    _tfLabel->SetText(UITranslationManager::Loc.GetText(id, -1, static_cast<int>(TranslationManager::LangageEnum::en)));
}

void ControlInputBlock::OnActivate() {
    // Activation can come before Setup, when actionId still holds its default; the label is then
    // left to Setup. Later activations look the text up again.
    if (_setUp) RefreshLabel();
}

void ControlInputBlock::MarkDuplicate(bool keyboard, bool duplicate) {
    auto* image = keyboard ? _keyboardImg.get() : _gamepadImg.get();
    if (image) image->color = duplicate ? _duplicateColor : _defaultColor;
}

bool ControlInputBlock::isMarked(bool keyboard) const {
    auto* image = keyboard ? _keyboardImg.get() : _gamepadImg.get();
    // If both colours are equal a mark cannot be told apart, and the answer is no.
    return image && image->color == _duplicateColor && !(_duplicateColor == _defaultColor);
}

std::string ControlInputBlock::BindingToLabel(const std::string& binding) {
    if (binding.empty()) return {};
    // Cuts off a bracketed suffix: "Space [Keyboard]" has " [" at index 5 and gives "Space"; text
    // without one is shown whole.
    const auto cut = binding.find(" [");
    return cut == std::string::npos ? binding : binding.substr(0, cut);
}

void ControlInputBlock::Rebind(bool keyboard) {
    Popup::Open(Text(UITranslationManager::Tag::Popup_RebindTitle),
                Text(keyboard ? UITranslationManager::Tag::Popup_RebindKeyboard : UITranslationManager::Tag::Popup_RebindGamepad), "",
                {});
    if (auto* f = Facade()) f->Rebind(actionId, keyboard);
}

// ControlsSettingsPanel ---------------------------------------------------------------------------
void ControlsSettingsPanel::Start() {
    _initialized = true;
    if (_btReset) _btReset->onClick.AddListener([this] { ResetAll(); });
    // One helper wires all three sliders: set points to the facade's setter, and the facade is
    // fetched at each change rather than held.
    auto slider = [](engine::ui::Slider* s, void (OS_SaveAndScene::*set)(float)) {
        if (!s) return;
        s->onValueChanged.AddListener([set](float v) {
            if (auto* f = Facade()) (f->*set)(v);
        });
    };
    slider(_sliderMouseSensibility.get(), &OS_SaveAndScene::SetMouseSensibility);
    slider(_sliderGamepadSensibility.get(), &OS_SaveAndScene::SetGamePadSensibility);
    slider(_sliderPointerSpeed.get(), &OS_SaveAndScene::SetPointerSpeed);
    if (_toggleEnableRumble) {
        // Set before the handler is added, so showing the saved value does not write it back.
        if (auto* f = Facade()) _toggleEnableRumble->Toggle(f->GetGamePadRumble(), true);
        _toggleEnableRumble->onToggle.Add(this, [this] {
            if (auto* f = Facade(); f && _toggleEnableRumble) f->SetGamePadRumble(_toggleEnableRumble->isOn());
        });
    }
    // These two events outlive the panel and their handlers hold a bare this, so OnDestroy has to
    // remove them.
    engine::InputSystem::onDeviceChange.Add(this, [this](engine::InputDevice& d, engine::InputDeviceChange c) { OnDeviceChange(d, c); });
    MenuOSNotifier::OnKeyBindingComplete.Add(this, [this] { OnKeyBindingComplete(); });
    if (auto* nav = GetComponent<GamepadNavigation>()) {
        nav->SetDefaultItem(GetDefaultSelectedItem());
        nav->SelectDefaultItem();
    }
    RefreshValues();
    // RefreshValues switches the header's own active flag, not its parent's, so the rows hidden
    // here stay hidden through later refreshes.
    if (phoneLayout) {
        if (_headerGamepad) HideRow(_headerGamepad->transform());
        HideRow(_btReset.get());
        HideRow(_sliderMouseSensibility.get());
        HideRow(_sliderGamepadSensibility.get());
        HideRow(_sliderPointerSpeed.get());
        HideRow(_switchHoldableToggle.get());
    }
}

void ControlsSettingsPanel::OnActivate() {
    // Skips an activation that comes before Start, which does its own refresh.
    if (_initialized) RefreshValues();
}

void ControlsSettingsPanel::OnDestroy() {
    engine::InputSystem::onDeviceChange.RemoveAll(this);
    MenuOSNotifier::OnKeyBindingComplete.RemoveAll(this);
}

void ControlsSettingsPanel::EnsureRows(const std::vector<OS_SaveAndScene::ActionInputInfo>& list) {
    // Dropping dead rows first makes the size a count of live ones, on which the loop below
    // relies.
    std::erase_if(_inputBlocks, [](const engine::Ref<ControlInputBlock>& r) { return !r; });
    if (!_rowTemplate) return;
    engine::Transform* parent = _rowsParent ? _rowsParent.get() : transform();
    while (_inputBlocks.size() < list.size()) {
        auto* row = _rowTemplate(parent);
        // Without this return a template that makes nothing would keep the loop running for ever.
        if (!row) return;
        // The size is also the next index: with 3 rows and 7 actions the loop makes rows for
        // entries 3 to 6.
        row->Setup(this, list[_inputBlocks.size()]);
        _inputBlocks.emplace_back(row);
    }
}

void ControlsSettingsPanel::RefreshValues() {
    auto* facade = Facade();
    if (!facade) return;
    const bool pad = ControlManagement::GamepadDetected();
    if (_headerGamepad) _headerGamepad->SetActive(pad);
    if (_sliderMouseSensibility) _sliderMouseSensibility->SetValue(facade->GetMouseSensibility());
    if (_sliderGamepadSensibility) _sliderGamepadSensibility->SetValue(facade->GetGamePadSensibility());
    if (_sliderPointerSpeed) _sliderPointerSpeed->SetValue(facade->GetPointerSpeed());
    // A copy: a row's refresh may rebuild the facade's list.
    const std::vector<OS_SaveAndScene::ActionInputInfo> list = facade->GetActionList();
    EnsureRows(list);
    for (std::size_t i = 0; i < _inputBlocks.size() && i < list.size(); ++i)
        if (_inputBlocks[i]) _inputBlocks[i]->Refresh(list[i], pad);
    // Has to follow the refreshes, since each Refresh wipes its row's marks.
    MarkDuplicates(list);
}

void ControlsSettingsPanel::MarkDuplicates(const std::vector<OS_SaveAndScene::ActionInputInfo>& list) {
    const std::size_t n = std::min(list.size(), _inputBlocks.size());
    // Compares each pair once. With the keys E, Space, E only the pair 0 and 2 matches, and both
    // rows take the duplicate colour.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // An action without a binding on a device collides with nothing.
            const bool keyboard = !list[i].input_keyboard.empty() && list[i].input_keyboard == list[j].input_keyboard;
            const bool gamepad = !list[i].input_gamepad.empty() && list[i].input_gamepad == list[j].input_gamepad;
            for (auto k : {i, j}) {
                if (!_inputBlocks[k]) continue;
                if (keyboard) _inputBlocks[k]->MarkDuplicate(true, true);
                if (gamepad) _inputBlocks[k]->MarkDuplicate(false, true);
            }
            if (keyboard || gamepad)
                engine::Log::Info(std::string("ControlsSettingsPanel \u25ba ") + ActionName(list[i].id) + " and " +
                                  ActionName(list[j].id) + " share a " + (keyboard ? "key" : "pad button"));
        }
}

void ControlsSettingsPanel::ResetAll() {
    if (auto* f = Facade()) f->ResetBinding();
    RefreshValues();
}

void ControlsSettingsPanel::OnDeviceChange(engine::InputDevice&, engine::InputDeviceChange) {
    // A hidden panel can ignore the change: OnActivate refreshes it when it is shown.
    if (entity()->activeInHierarchy()) RefreshValues();
}

void ControlsSettingsPanel::OnKeyBindingComplete() {
    Popup::Close(false);
    RefreshValues();
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
