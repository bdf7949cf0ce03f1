/*
 * Turns the raw state written by a device into the values the game reads. Plain controls return
 * their stored state, while sticks filter theirs and directions, components, d-pads and touches
 * compute a value from a parent or from children each time they are read, so a write needs no
 * propagation. The previous flag travels down the same route, which makes the before-update value
 * follow the same rules and lets press and release edges compare the two. BeginUpdate must run
 * before an update's input is written, or that comparison loses its starting point.
 */
#include "engine/input/controls.hpp"

#include <cmath>

#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

float ControlValue::Magnitude() const {
    switch (dimension) {
        case 1: return std::fabs(x);
        case 2: return std::sqrt(x * x + y * y);
        case 3: return std::sqrt(x * x + y * y + z * z);
        default: {
            // A rotation actuates when it differs from identity.
            float d = std::sqrt(x * x + y * y + z * z);
            // w is left out, so identity (0, 0, 0, 1) gives 0, as does the all-zero initial state.
            // For a unit quaternion this is the sine of half the angle: a 90 degree turn gives
            // about 0.71.
            return d;
        }
    }
}

// The short name falls back to the member displayName_, not the parameter, which has already been
// moved from. This relies on displayName_ being declared before shortDisplayName_.
InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name,
                           InputControlType type, std::string displayName, std::string shortDisplayName)
    : device_(&device),
      parent_(parent),
      name_(std::move(name)),
      displayName_(std::move(displayName)),
      shortDisplayName_(shortDisplayName.empty() ? displayName_ : std::move(shortDisplayName)),
      type_(type) {
    // The dimension is fixed here for the control's lifetime and picks the case in Magnitude. A
    // touch gets 2 because it reads as a position.
    int dim = 1;
    if (type == InputControlType::Vector2 || type == InputControlType::Touch) dim = 2;
    if (type == InputControlType::Vector3) dim = 3;
    if (type == InputControlType::Quaternion) dim = 4;
    raw_.dimension = previous_.dimension = dim;
}

InputControl::~InputControl() = default;

// Looks at direct children only and compares exactly, including case; nullptr when none matches.
InputControl* InputControl::child(std::string_view name) const {
    for (InputControl* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

std::string InputControl::relativePath() const {
    return parent_ ? parent_->relativePath() + "/" + name_ : name_;
}

std::string InputControl::path() const { return "/" + device_->name() + "/" + relativePath(); }

ControlValue InputControl::Evaluate(bool previous) const { return Raw(previous); }

bool InputControl::isPressed() const {
    return magnitude() >= InputSystem::settings.defaultButtonPressPoint;
}

// An edge needs the value to cross the press point since the update began: with a point of 0.5,
// going from 0.3 to 0.7 counts, while 0.6 to 0.9 is merely held.
bool InputControl::wasPressedThisFrame() const {
    float p = InputSystem::settings.defaultButtonPressPoint;
    return value().Magnitude() >= p && previousValue().Magnitude() < p;
}

bool InputControl::wasReleasedThisFrame() const {
    float p = InputSystem::settings.defaultButtonPressPoint;
    return value().Magnitude() < p && previousValue().Magnitude() >= p;
}

void InputControl::BeginUpdate() {
    // Save before clearing, so a delta or tap reset below can still be read as the previous value.
    previous_ = raw_;
    if (resetEachUpdate_) {
        int dim = raw_.dimension;
        raw_ = ControlValue{};
        // A fresh ControlValue has dimension 1; without restoring it, a vector control would
        // report only |x| as its magnitude.
        raw_.dimension = dim;
    }
}

ButtonControl::ButtonControl(InputDevice& device, InputControl* parent, std::string name,
                             std::string displayName, std::string shortDisplayName)
    : InputControl(device, parent, std::move(name), InputControlType::Button, std::move(displayName),
                   std::move(shortDisplayName)) {}

AxisControl::AxisControl(InputDevice& device, InputControl* parent, std::string name,
                         std::string displayName, std::string shortDisplayName)
    : InputControl(device, parent, std::move(name), InputControlType::Axis, std::move(displayName),
                   std::move(shortDisplayName)) {}

namespace {

// A component of another control's value: x or y of a vector, or one direction clamped to [0, 1].
class ComponentAxis : public AxisControl {
public:
    ComponentAxis(InputDevice& d, InputControl* parent, std::string name, std::string display, int index)
        : AxisControl(d, parent, std::move(name), std::move(display)), index_(index) {
        MarkDerived();
    }

protected:
    ControlValue Evaluate(bool previous) const override {
        // Asks the parent for its evaluated value, not its raw one, so a stick's x and y already
        // have the dead zone applied.
        ControlValue v = previous ? parent()->previousValue() : parent()->value();
        return ControlValue::Scalar(index_ == 0 ? v.x : v.y);
    }

private:
    int index_;
};

class DirectionButton : public ButtonControl {
public:
    DirectionButton(InputDevice& d, InputControl* parent, std::string name, std::string display,
                    Vector2 direction)
        : ButtonControl(d, parent, std::move(name), std::move(display)), direction_(direction) {
        MarkDerived();
    }

protected:
    ControlValue Evaluate(bool previous) const override {
        ControlValue v = previous ? parent()->previousValue() : parent()->value();
        // The dot product keeps the part of the parent that points this way. With the parent at
        // (0.6, -0.8), direction (1, 0) reads 0.6, and (0, 1) gives -0.8, which clamps to 0.
        return ControlValue::Scalar(math::Clamp01(v.x * direction_.x + v.y * direction_.y));
    }

private:
    Vector2 direction_;
};

}  // namespace

Vector2Control::Vector2Control(InputDevice& device, InputControl* parent, std::string name,
                               std::string displayName, std::string shortDisplayName)
    : InputControl(device, parent, std::move(name), InputControlType::Vector2, std::move(displayName),
                   std::move(shortDisplayName)) {
    x_ = &device.AddControl<ComponentAxis>(this, "x", "X", 0);
    y_ = &device.AddControl<ComponentAxis>(this, "y", "Y", 1);
}

StickControl::StickControl(InputDevice& device, InputControl* parent, std::string name,
                           std::string displayName, std::string shortDisplayName)
    : Vector2Control(device, parent, std::move(name), std::move(displayName), std::move(shortDisplayName)) {
    up_ = &device.AddControl<DirectionButton>(this, "up", "Up", Vector2::up);
    down_ = &device.AddControl<DirectionButton>(this, "down", "Down", Vector2::down);
    left_ = &device.AddControl<DirectionButton>(this, "left", "Left", Vector2::left);
    right_ = &device.AddControl<DirectionButton>(this, "right", "Right", Vector2::right);
}

ControlValue StickControl::Evaluate(bool previous) const {
    // Radial dead zone: nothing below the inner radius, full deflection from the outer one.
    ControlValue r = Raw(previous);
    Vector2 v{r.x, r.y};
    float m = v.magnitude();
    const InputSettings& s = InputSystem::settings;
    // The test for zero length matters when the inner radius is set to 0: it keeps the division by
    // m below from seeing a centred stick.
    if (m < s.defaultDeadzoneMin || m <= 0.0f) return ControlValue::Of(Vector2::zero);
    // Rescales so that output starts from 0 at the inner radius instead of jumping. With radii 0.2
    // and 0.8, a raw length of 0.5 becomes 0.3 / 0.6 = 0.5; the direction is unchanged.
    float scaled = math::Clamp01((m - s.defaultDeadzoneMin) / (s.defaultDeadzoneMax - s.defaultDeadzoneMin));
    return ControlValue::Of(v / m * scaled);
}

DpadControl::DpadControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName)
    : Vector2Control(device, parent, std::move(name), std::move(displayName)) {
    // The value comes from the four buttons, so input must be written to them; raw state written
    // to the pad itself is not read.
    MarkDerived();
    up_ = &device.AddControl<ButtonControl>(this, "up", "Up");
    down_ = &device.AddControl<ButtonControl>(this, "down", "Down");
    left_ = &device.AddControl<ButtonControl>(this, "left", "Left");
    right_ = &device.AddControl<ButtonControl>(this, "right", "Right");
}

ControlValue DpadControl::Evaluate(bool previous) const {
    auto read = [previous](const ButtonControl* b) {
        return previous ? b->previousValue().x : b->value().x;
    };
    Vector2 v{read(right_) - read(left_), read(up_) - read(down_)};
    // Up and right together give (1, 1), shortened to about (0.71, 0.71) so diagonals are no
    // stronger than straight presses. Shorter vectors stay as they are, and opposite buttons
    // cancel out.
    if (v.sqrMagnitude() > 1.0f) v = v.normalized();
    return ControlValue::Of(v);
}

TouchControl::TouchControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName)
    : InputControl(device, parent, std::move(name), InputControlType::Touch, std::move(displayName)) {
    MarkDerived();
    press_ = &device.AddControl<ButtonControl>(this, "press", "Press");
    position_ = &device.AddControl<Vector2Control>(this, "position", "Position");
    position_->MarkNoisy();
    delta_ = &device.AddControl<Vector2Control>(this, "delta", "Delta");
    delta_->MarkNoisy();
    // Movement is added up within one update, so it has to start again from zero in the next.
    delta_->MarkResetEachUpdate();
    tap_ = &device.AddControl<ButtonControl>(this, "tap", "Tap");
    // Nothing else lowers a tap: it reads 1 for the update in which it is written and drops back
    // at the next BeginUpdate.
    tap_->MarkResetEachUpdate();
    startPosition_ = &device.AddControl<Vector2Control>(this, "startPosition", "Start Position");
    startPosition_->MarkNoisy();
}

ControlValue TouchControl::Evaluate(bool previous) const {
    // A touch reads as its position while pressed.
    bool down = previous ? press_->previousValue().x >= 0.5f : press_->value().x >= 0.5f;
    // A finger at (0, 0) reads the same as no finger, so use press() to tell them apart.
    if (!down) return ControlValue::Of(Vector2::zero);
    return previous ? position_->previousValue() : position_->value();
}

}  // namespace engine
