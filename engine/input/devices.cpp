/*
 * Builds the control trees of keyboards, mice, touchscreens and gamepads, and takes in the input
 * that changes them. Input passed through ApplyInput is stored in a control's raw state and, if it
 * leaves the control actuated, makes the device the current one; direct WriteRaw calls store
 * without that effect. Alias controls give one value a second name by reading their target on
 * demand. BeginUpdate steps the controls before the new events arrive, and a touchscreen
 * additionally mirrors its leading finger into the primary touch after they are applied.
 */
#include "engine/input/devices.hpp"

#include <stdexcept>

#include "engine/input/input_system.hpp"

namespace engine {

// The list of layouts must not be empty: its first entry, the most specific one, becomes the
// device name. It is read from the member because the parameter has been moved from.
InputDevice::InputDevice(std::vector<std::string> layouts, std::string baseLayout, std::string displayName)
    : layouts_(std::move(layouts)), baseLayout_(std::move(baseLayout)), name_(layouts_.front()),
      displayName_(std::move(displayName)) {}

InputDevice::~InputDevice() = default;

// True for any layout in the list, so a device created with {"Mouse", "Pointer"} answers to both
// names.
bool InputDevice::IsA(std::string_view layoutName) const {
    for (const std::string& l : layouts_)
        if (InputSystem::NamesEqual(l, layoutName)) return true;
    return false;
}

void InputDevice::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
    // A device that has not been added yet can be renamed silently; listeners hear only of devices
    // the system already knows.
    if (added_) InputSystem::NotifyDeviceChange(*this, InputDeviceChange::ConfigurationChanged);
}

// Walks the tree one path part at a time: "rightStick/up" finds rightStick among the top-level
// controls, then up among its children. Any part without a match gives nullptr, as does an empty
// path.
InputControl* InputDevice::TryGetChildControl(std::string_view relativePath) const {
    const std::vector<InputControl*>* level = &topLevel_;
    InputControl* found = nullptr;
    while (!relativePath.empty()) {
        std::size_t slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        found = nullptr;
        for (InputControl* c : *level)
            if (InputSystem::NamesEqual(c->name(), part)) { found = c; break; }
        if (!found) return nullptr;
        level = &found->children();
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    }
    return found;
}

// Must run before the update's events are applied; otherwise the new state would be saved as the
// previous one and no edge would show.
void InputDevice::BeginUpdate() {
    for (InputControl* c : controlList_) c->BeginUpdate();
}

void InputDevice::MarkUsed() {
    usedInUpdate_ = InputSystem::updateCount();
    lastUpdateTime_ = InputSystem::currentTime();
    InputSystem::MakeCurrent(*this);
}

void InputDevice::ApplyInput(InputControl& control, ControlValue value) {
    // Callers may pass a value of another dimension. The control's own is kept, since Magnitude
    // depends on it.
    value.dimension = control.raw().dimension;
    bool changed = control.raw() != value;
    control.WriteRaw(value);
    // Letting go is not use, nor is noise inside a stick's dead zone: only a change that leaves
    // the control actuated means the player picked this device up.
    if (changed && control.value().Magnitude() > 0.0f) MarkUsed();
}

// ---------------------------------------------------------------------------------------------
namespace {

// Reads another control of the same device, so a device can answer to a second name for it.
class AliasButton : public ButtonControl {
public:
    // The target is borrowed, so it must exist before the alias and belong to the same device,
    // which keeps both alive together.
    AliasButton(InputDevice& d, InputControl* parent, std::string name, std::string display, InputControl* target)
        : ButtonControl(d, parent, std::move(name), std::move(display)), target_(target) {
        MarkDerived();
        // Synthetic keeps an interactive rebinding from offering the alias in place of the control
        // it stands for.
        MarkSynthetic();
    }

protected:
    ControlValue Evaluate(bool previous) const override {
        return previous ? target_->previousValue() : target_->value();
    }

private:
    InputControl* target_;
};

class AliasVector2 : public Vector2Control {
public:
    // The base constructor adds x and y beneath the alias. They read their parent's value, so they
    // follow the target as well.
    AliasVector2(InputDevice& d, InputControl* parent, std::string name, std::string display, InputControl* target)
        : Vector2Control(d, parent, std::move(name), std::move(display)), target_(target) {
        MarkDerived();
        MarkSynthetic();
        MarkNoisy();
    }

protected:
    ControlValue Evaluate(bool previous) const override {
        return previous ? target_->previousValue() : target_->value();
    }

private:
    InputControl* target_;
};

class AnyKeyControl : public ButtonControl {
public:
    // Keeps a pointer to the keyboard's own key list rather than a copy. This control is not in
    // that list, so evaluating it cannot recurse into itself.
    AnyKeyControl(InputDevice& d, InputControl* parent, const std::vector<KeyControl*>* keys)
        : ButtonControl(d, parent, "anyKey", "Any Key"), keys_(keys) {
        MarkDerived();
        MarkSynthetic();
    }
    // Asks each key for its own edge, so pressing B while A is held counts as a new press. The
    // combined value stays at 1 then and would show no edge.
    bool wasPressedThisFrame() const override {
        for (KeyControl* k : *keys_)
            if (k->wasPressedThisFrame()) return true;
        return false;
    }
    // Reports a release only once the last key is up: letting go of A while B is held does not
    // count.
    bool wasReleasedThisFrame() const override {
        return !isPressed() && previousValue().x > 0.0f;
    }

protected:
    ControlValue Evaluate(bool previous) const override {
        for (KeyControl* k : *keys_)
            if ((previous ? k->previousValue() : k->value()).x >= 0.5f) return ControlValue::Scalar(1.0f);
        return ControlValue::Scalar(0.0f);
    }

private:
    const std::vector<KeyControl*>* keys_;
};

struct KeyName {
    const char* name;
    const char* display;
    const char* shortName;
};

// The Keyboard constructor looks up "enter" and "escape" and uses the results unchecked, so those
// two entries must stay. InputControl replaces an empty short name with the display name.
const KeyName kNamedKeys[] = {
    {"space", "Space", ""},          {"enter", "Enter", ""},           {"tab", "Tab", ""},
    {"backquote", "`", ""},          {"quote", "'", ""},               {"semicolon", ";", ""},
    {"comma", ",", ""},              {"period", ".", ""},              {"slash", "/", ""},
    {"backslash", "\\", ""},         {"leftBracket", "[", ""},         {"rightBracket", "]", ""},
    {"minus", "-", ""},              {"equals", "=", ""},              {"upArrow", "Up Arrow", "Up"},
    {"downArrow", "Down Arrow", "Down"}, {"leftArrow", "Left Arrow", "Left"},
    {"rightArrow", "Right Arrow", "Right"}, {"escape", "Escape", "Esc"},
    {"backspace", "Backspace", ""},  {"delete", "Delete", "Del"},      {"insert", "Insert", "Ins"},
    {"home", "Home", ""},            {"end", "End", ""},               {"pageUp", "Page Up", "PgUp"},
    {"pageDown", "Page Down", "PgDn"}, {"leftShift", "Left Shift", "LShift"},
    {"rightShift", "Right Shift", "RShift"}, {"leftCtrl", "Left Control", "LCtrl"},
    {"rightCtrl", "Right Control", "RCtrl"}, {"leftAlt", "Left Alt", "LAlt"},
    {"rightAlt", "Right Alt", "RAlt"}, {"capsLock", "Caps Lock", "Caps"},
    {"numpadEnter", "Numpad Enter", "Num Enter"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
Keyboard::Keyboard() : InputDevice({"Keyboard"}, "Keyboard", "Keyboard") {
    for (char c = 'a'; c <= 'z'; ++c) {
        std::string n(1, c), d(1, static_cast<char>(c - 'a' + 'A'));
        keys_.push_back(&AddControl<KeyControl>(nullptr, n, d));
    }
    for (char c = '0'; c <= '9'; ++c)
        keys_.push_back(&AddControl<KeyControl>(nullptr, std::string("digit") + c, std::string(1, c)));
    for (int i = 1; i <= 12; ++i)
        keys_.push_back(&AddControl<KeyControl>(nullptr, "f" + std::to_string(i), "F" + std::to_string(i)));
    for (const KeyName& k : kNamedKeys) keys_.push_back(&AddControl<KeyControl>(nullptr, k.name, k.display, k.shortName));
    key("enter")->AddUsage("Submit");
    key("escape")->AddUsage("Cancel");
    // Added through AddControl but not to keys_, so key("anyKey") finds nothing while a path
    // lookup can still reach it.
    anyKey_ = &AddControl<AnyKeyControl>(nullptr, &keys_);
}

Keyboard* Keyboard::current() { return InputSystem::CurrentOf<Keyboard>(); }

// Returns nullptr for an unknown name; operator[] is the variant that throws instead.
KeyControl* Keyboard::key(std::string_view name) const {
    for (KeyControl* k : keys_)
        if (InputSystem::NamesEqual(k->name(), name)) return k;
    return nullptr;
}

KeyControl& Keyboard::operator[](std::string_view name) const {
    KeyControl* k = key(name);
    if (!k) throw std::out_of_range("no key named \"" + std::string(name) + "\"");
    return *k;
}

// ---------------------------------------------------------------------------------------------
Pointer::Pointer(std::vector<std::string> layouts, std::string baseLayout, std::string displayName)
    : InputDevice(std::move(layouts), std::move(baseLayout), std::move(displayName)) {}

Pointer* Pointer::current() { return InputSystem::CurrentPointer(); }

Mouse::Mouse() : Pointer({"Mouse", "Pointer"}, "Mouse", "Mouse") { Build(); }

Mouse::Mouse(std::vector<std::string> layouts, std::string baseLayout, std::string displayName)
    : Pointer(std::move(layouts), std::move(baseLayout), std::move(displayName)) {
    Build();
}

// Shared by both constructors. It runs after the base class is built, so baseLayout() is already
// set when it is tested below.
void Mouse::Build() {
    position_ = &AddControl<Vector2Control>(nullptr, "position", "Position");
    position_->MarkNoisy();
    delta_ = &AddControl<Vector2Control>(nullptr, "delta", "Delta");
    delta_->MarkNoisy();
    scroll_ = &AddControl<Vector2Control>(nullptr, "scroll", "Scroll");
    left_ = &AddControl<ButtonControl>(nullptr, "leftButton", "Left Button", "LMB");
    right_ = &AddControl<ButtonControl>(nullptr, "rightButton", "Right Button", "RMB");
    middle_ = &AddControl<ButtonControl>(nullptr, "middleButton", "Middle Button", "MMB");
    // left_ has to be created first, because the alias stores its address.
    press_ = &AddControl<AliasButton>(nullptr, "press", "Press", left_);
    // A real mouse reports movement and scrolling per update, so both start from zero each time. A
    // VirtualMouse has another base layout and keeps the last values written until they are
    // overwritten.
    if (baseLayout() == "Mouse") {
        delta_->MarkResetEachUpdate();
        scroll_->MarkResetEachUpdate();
    }
}

Mouse* Mouse::current() { return InputSystem::CurrentOf<Mouse>(); }

// Writes the state directly instead of through ApplyInput, so moving the cursor from code does not
// make the mouse the current device.
void Mouse::WarpCursorPosition(Vector2 p) { position_->WriteRaw(ControlValue::Of(p)); }

// Lists only its own layout, so IsA("Mouse") is false even though the class derives from Mouse.
VirtualMouse::VirtualMouse() : Mouse({"VirtualMouse"}, "VirtualMouse", "Virtual Mouse") {}

void VirtualMouse::WritePosition(Vector2 p) { position().WriteRaw(ControlValue::Of(p)); }
void VirtualMouse::WriteDelta(Vector2 d) { delta().WriteRaw(ControlValue::Of(d)); }
void VirtualMouse::WriteLeftButton(bool down) { leftButton().WriteRaw(ControlValue::Scalar(down ? 1.0f : 0.0f)); }
void VirtualMouse::WriteScroll(Vector2 s) { scroll().WriteRaw(ControlValue::Of(s)); }

// ---------------------------------------------------------------------------------------------
Touchscreen::Touchscreen() : Pointer({"Touchscreen", "Pointer"}, "Touchscreen", "Touchscreen") {
    // The primary touch comes first because the three aliases below point at its children. It is
    // kept apart from touches_, which holds only the real fingers.
    primary_ = &AddControl<TouchControl>(nullptr, "primaryTouch", "Primary Touch");
    for (int i = 0; i < kMaxTouches; ++i)
        touches_.push_back(&AddControl<TouchControl>(nullptr, "touch" + std::to_string(i), "Touch #" + std::to_string(i)));
    position_ = &AddControl<AliasVector2>(nullptr, "position", "Position", &primary_->position());
    delta_ = &AddControl<AliasVector2>(nullptr, "delta", "Delta", &primary_->delta());
    press_ = &AddControl<AliasButton>(nullptr, "press", "Press", &primary_->press());
}

Touchscreen* Touchscreen::current() { return InputSystem::CurrentOf<Touchscreen>(); }

// Handles one finger's event: a first contact records where and when it began, later events add
// movement, and a quick release raises the tap. Indices outside 0 to kMaxTouches - 1 are ignored.
void Touchscreen::ApplyTouch(int index, bool down, Vector2 position, double now) {
    if (index < 0 || index >= kMaxTouches) return;
    TouchControl& t = *touches_[static_cast<std::size_t>(index)];
    // Both old values are read before anything is written, since the branches below compare the
    // event with them.
    bool wasDown = t.press().raw().x >= 0.5f;
    Vector2 old = t.position().raw().AsVector2();
    if (down && !wasDown) {
        t.SetStartTime(now);
        ApplyInput(t.startPosition(), ControlValue::Of(position));
        ApplyInput(t.delta(), ControlValue::Of(Vector2::zero));
        // A new primary touch begins only when no finger is on the screen.
        bool anyOther = false;
        for (int i = 0; i < kMaxTouches; ++i)
            if (i != index && touches_[static_cast<std::size_t>(i)]->press().raw().x >= 0.5f) anyOther = true;
        if (!anyOther || primaryIndex_ < 0) {
            primaryIndex_ = index;
            primary_->SetStartTime(now);
        }
    } else if (wasDown) {
        // Several events may arrive in one update, so movement is summed: x going from 10 to 13 to
        // 18 leaves a delta of 3 + 5 = 8. The releasing event contributes its last movement too.
        ApplyInput(t.delta(), ControlValue::Of(t.delta().raw().AsVector2() + (position - old)));
    }
    ApplyInput(t.position(), ControlValue::Of(position));
    ApplyInput(t.press(), ControlValue::Scalar(down ? 1.0f : 0.0f));
    // The tiny tolerance lets a touch lasting exactly the tap time count despite rounding in the
    // subtraction. The tap is its own control, so a touch that begins and ends within one update
    // is still noticed.
    if (!down && wasDown && now - t.startTime() <= InputSystem::settings.defaultTapTime + 1e-9)
        ApplyInput(t.tap(), ControlValue::Scalar(1.0f));
    // Runs last so that the copy includes the press and tap just written. primaryIndex_ is not
    // cleared on release, which is how the release itself reaches the primary touch.
    if (index == primaryIndex_) CopyToPrimary(index);
}

// Copies only current state; the primary touch gets its previous state from its own BeginUpdate.
// WriteRaw is enough because ApplyInput has already judged the finger's input as use of the
// device.
void Touchscreen::CopyToPrimary(int index) {
    TouchControl& t = *touches_[static_cast<std::size_t>(index)];
    primary_->press().WriteRaw(t.press().raw());
    primary_->position().WriteRaw(t.position().raw());
    primary_->delta().WriteRaw(t.delta().raw());
    primary_->tap().WriteRaw(t.tap().raw());
    primary_->startPosition().WriteRaw(t.startPosition().raw());
    primary_->SetStartTime(t.startTime());
}

void Touchscreen::AfterEvents(double now) {
    (void)now;
    // Copying again is harmless, as the same finger state gives the same result. Before the first
    // touch there may be no primary finger to copy.
    if (primaryIndex_ >= 0) CopyToPrimary(primaryIndex_);
}

// ---------------------------------------------------------------------------------------------
Gamepad::Gamepad(std::string layout, std::string displayName)
    : InputDevice(layout.empty() || layout == "Gamepad" ? std::vector<std::string>{"Gamepad"}
                                                        : std::vector<std::string>{layout, "Gamepad"},
                  "Gamepad", displayName.empty() ? (layout.empty() ? "Gamepad" : layout) : displayName) {
    leftStick_ = &AddControl<StickControl>(nullptr, "leftStick", "Left Stick", "LS");
    rightStick_ = &AddControl<StickControl>(nullptr, "rightStick", "Right Stick", "RS");
    dpad_ = &AddControl<DpadControl>(nullptr, "dpad", "D-Pad");
    south_ = &AddControl<ButtonControl>(nullptr, "buttonSouth", "Button South", "South");
    east_ = &AddControl<ButtonControl>(nullptr, "buttonEast", "Button East", "East");
    west_ = &AddControl<ButtonControl>(nullptr, "buttonWest", "Button West", "West");
    north_ = &AddControl<ButtonControl>(nullptr, "buttonNorth", "Button North", "North");
    start_ = &AddControl<ButtonControl>(nullptr, "start", "Start");
    select_ = &AddControl<ButtonControl>(nullptr, "select", "Select");
    leftShoulder_ = &AddControl<ButtonControl>(nullptr, "leftShoulder", "Left Shoulder", "LB");
    rightShoulder_ = &AddControl<ButtonControl>(nullptr, "rightShoulder", "Right Shoulder", "RB");
    // Triggers are buttons that keep their analog value: ReadValue gives how far they are pulled,
    // while isPressed compares that with the press point.
    leftTrigger_ = &AddControl<ButtonControl>(nullptr, "leftTrigger", "Left Trigger", "LT");
    rightTrigger_ = &AddControl<ButtonControl>(nullptr, "rightTrigger", "Right Trigger", "RT");
    leftStickButton_ = &AddControl<ButtonControl>(nullptr, "leftStickPress", "Left Stick Press", "LSB");
    rightStickButton_ = &AddControl<ButtonControl>(nullptr, "rightStickPress", "Right Stick Press", "RSB");
    south_->AddUsage("Submit");
    east_->AddUsage("Cancel");
}

Gamepad* Gamepad::current() { return InputSystem::CurrentOf<Gamepad>(); }

// Selects by C++ type rather than layout name, keeps the system's device order and returns an
// empty list when no pad is present.
std::vector<Gamepad*> Gamepad::all() {
    std::vector<Gamepad*> out;
    for (InputDevice* d : InputSystem::devices())
        if (auto* g = dynamic_cast<Gamepad*>(d)) out.push_back(g);
    return out;
}

// Speeds outside 0 to 1 are clamped before being stored, so 1.5 is recorded as 1. Each call adds
// an entry to the history, even when nothing changed.
void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    low_ = math::Clamp01(lowFrequency);
    high_ = math::Clamp01(highFrequency);
    motorHistory_.emplace_back(low_, high_);
}

}  // namespace engine
