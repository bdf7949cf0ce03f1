#pragma once
// Controls: the named values of a device (a key, a stick, a touch), arranged in a tree under
// their device. Every control keeps two states: the current one and the one it had before the
// last input update started, which is what "this frame" edges compare against.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class InputDevice;

enum class InputControlType { Button, Axis, Vector2, Vector3, Quaternion, Touch };

// A control's value in up to four components; dimension says how many are meaningful.
struct ControlValue {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    int dimension = 1;

    static ControlValue Scalar(float v) { return {v, 0.0f, 0.0f, 0.0f, 1}; }
    static ControlValue Of(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f, 2}; }
    static ControlValue Of(Vector3 v) { return {v.x, v.y, v.z, 0.0f, 3}; }

    float Magnitude() const;
    float AsFloat() const { return dimension == 1 ? x : Magnitude(); }
    Vector2 AsVector2() const { return {x, y}; }
    Vector3 AsVector3() const { return {x, y, z}; }
    bool operator==(const ControlValue& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
    bool operator!=(const ControlValue& o) const { return !(*this == o); }
};

class InputControl {
public:
    InputControl(InputDevice& device, InputControl* parent, std::string name, InputControlType type,
                 std::string displayName, std::string shortDisplayName = {});
    virtual ~InputControl();
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& name() const { return name_; }
    const std::string& displayName() const { return displayName_; }
    const std::string& shortDisplayName() const { return shortDisplayName_; }
    InputControlType type() const { return type_; }
    InputDevice& device() const { return *device_; }
    InputControl* parent() const { return parent_; }
    const std::vector<InputControl*>& children() const { return children_; }
    InputControl* child(std::string_view name) const;
    const std::vector<std::string>& usages() const { return usages_; }
    // "/Keyboard/space"
    std::string path() const;
    // "rightStick/up"
    std::string relativePath() const;

    // Position-like controls change without the player meaning anything by it; synthetic ones
    // (any key) stand for other controls. Neither is offered to an interactive rebinding.
    bool noisy() const { return noisy_; }
    bool synthetic() const { return synthetic_; }

    ControlValue value() const { return Evaluate(false); }
    ControlValue previousValue() const { return Evaluate(true); }
    float magnitude() const { return value().Magnitude(); }
    float ReadFloat() const { return value().AsFloat(); }
    Vector2 ReadVector2() const { return value().AsVector2(); }

    // Button semantics, against the press point of the input settings.
    bool isPressed() const;
    virtual bool wasPressedThisFrame() const;
    virtual bool wasReleasedThisFrame() const;

    // State written by the device.
    void WriteRaw(ControlValue v) { raw_ = v; }
    ControlValue raw() const { return raw_; }

    // Internal: building the tree and stepping the state.
    InputControl& AddUsage(std::string usage) { usages_.push_back(std::move(usage)); return *this; }
    void MarkNoisy() { noisy_ = true; }
    void MarkSynthetic() { synthetic_ = true; }
    void MarkResetEachUpdate() { resetEachUpdate_ = true; }
    void BeginUpdate();
    bool IsLeaf() const { return !derived_; }

protected:
    // Derived controls read their value from other controls.
    void MarkDerived() { derived_ = true; }
    virtual ControlValue Evaluate(bool previous) const;
    ControlValue Raw(bool previous) const { return previous ? previous_ : raw_; }

private:
    friend class InputDevice;
    InputDevice* device_;
    InputControl* parent_;
    std::string name_, displayName_, shortDisplayName_;
    InputControlType type_;
    std::vector<InputControl*> children_;
    std::vector<std::string> usages_;
    ControlValue raw_{}, previous_{};
    bool noisy_ = false, synthetic_ = false, resetEachUpdate_ = false, derived_ = false;
};

class ButtonControl : public InputControl {
public:
    ButtonControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName,
                  std::string shortDisplayName = {});
    float ReadValue() const { return ReadFloat(); }
};

class AxisControl : public InputControl {
public:
    AxisControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName,
                std::string shortDisplayName = {});
    float ReadValue() const { return ReadFloat(); }
};

class Vector2Control : public InputControl {
public:
    Vector2Control(InputDevice& device, InputControl* parent, std::string name, std::string displayName,
                   std::string shortDisplayName = {});
    Vector2 ReadValue() const { return ReadVector2(); }
    AxisControl& x() const { return *x_; }
    AxisControl& y() const { return *y_; }

private:
    AxisControl* x_;
    AxisControl* y_;
};

// A stick: the raw position with a radial dead zone applied, and its four directions as buttons.
class StickControl : public Vector2Control {
public:
    StickControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName,
                 std::string shortDisplayName);
    ButtonControl& up() const { return *up_; }
    ButtonControl& down() const { return *down_; }
    ButtonControl& left() const { return *left_; }
    ButtonControl& right() const { return *right_; }

protected:
    ControlValue Evaluate(bool previous) const override;

private:
    ButtonControl *up_, *down_, *left_, *right_;
};

// A directional pad: four buttons, read together as a vector of length at most 1.
class DpadControl : public Vector2Control {
public:
    DpadControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName);
    ButtonControl& up() const { return *up_; }
    ButtonControl& down() const { return *down_; }
    ButtonControl& left() const { return *left_; }
    ButtonControl& right() const { return *right_; }

protected:
    ControlValue Evaluate(bool previous) const override;

private:
    ButtonControl *up_, *down_, *left_, *right_;
};

// One finger: press, position, movement in this update, the tap of a short touch, where it began.
class TouchControl : public InputControl {
public:
    TouchControl(InputDevice& device, InputControl* parent, std::string name, std::string displayName);
    ButtonControl& press() const { return *press_; }
    Vector2Control& position() const { return *position_; }
    Vector2Control& delta() const { return *delta_; }
    ButtonControl& tap() const { return *tap_; }
    Vector2Control& startPosition() const { return *startPosition_; }
    double startTime() const { return startTime_; }
    void SetStartTime(double t) { startTime_ = t; }

protected:
    ControlValue Evaluate(bool previous) const override;

private:
    ButtonControl* press_;
    Vector2Control* position_;
    Vector2Control* delta_;
    ButtonControl* tap_;
    Vector2Control* startPosition_;
    double startTime_ = 0.0;
};

}  // namespace engine
