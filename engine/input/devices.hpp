#pragma once
// Devices: keyboard, mouse, touch screen, gamepad and the virtual mouse that game code feeds.
//
// State reaches a device in two ways. Player input (the test driver, the terminal front end) is
// queued and applied at the next input update, and counts as use of the device: it makes the
// device current and may switch a player's control scheme. Code writes (the virtual mouse,
// warping the mouse) take effect at once and never count as use.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/controls.hpp"

namespace engine {

class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // "Keyboard", "Gamepad", or a gamepad's own layout such as "DualSenseGamepadHID".
    const std::string& layout() const { return layouts_.front(); }
    // The kind the device is known by in generic paths: "Keyboard", "Mouse", "Touchscreen",
    // "Gamepad", "VirtualMouse".
    const std::string& baseLayout() const { return baseLayout_; }
    // Layout names this device answers to in a path, most specific first.
    const std::vector<std::string>& layouts() const { return layouts_; }
    bool IsA(std::string_view layoutName) const;
    // Unique among the devices: "Gamepad", "Gamepad1", ...
    const std::string& name() const { return name_; }
    const std::string& displayName() const { return displayName_; }
    void SetDisplayName(std::string name);
    int deviceId() const { return deviceId_; }
    bool added() const { return added_; }

    const std::vector<InputControl*>& allControls() const { return controlList_; }
    // Top-level controls in declaration order.
    const std::vector<InputControl*>& children() const { return topLevel_; }
    // "rightStick/up"
    InputControl* TryGetChildControl(std::string_view relativePath) const;

    // Time of the input update that last applied player input to this device; -1 before any.
    double lastUpdateTime() const { return lastUpdateTime_; }
    bool wasUsedInUpdate(long update) const { return usedInUpdate_ == update; }

    template <class T, class... Args>
    T& AddControl(InputControl* parent, Args&&... args) {
        std::size_t slot = controls_.size();
        controls_.emplace_back();
        controlList_.push_back(nullptr);
        auto p = std::make_unique<T>(*this, parent, std::forward<Args>(args)...);
        T& ref = *p;
        controls_[slot] = std::move(p);
        controlList_[slot] = &ref;
        if (parent)
            parent->children_.push_back(&ref);
        else
            topLevel_.push_back(&ref);
        return ref;
    }

    // Internal, called by the input system.
    void BeginUpdate();
    virtual void AfterEvents(double now) { (void)now; }
    // Writes player input to a control and records the use.
    void ApplyInput(InputControl& control, ControlValue value);
    void SetAdded(bool a) { added_ = a; }
    void SetName(std::string n) { name_ = std::move(n); }
    void SetDeviceId(int id) { deviceId_ = id; }

protected:
    InputDevice(std::vector<std::string> layouts, std::string baseLayout, std::string displayName);
    void MarkUsed();

private:
    std::vector<std::string> layouts_;
    std::string baseLayout_, name_, displayName_;
    int deviceId_ = 0;
    bool added_ = false;
    std::vector<std::unique_ptr<InputControl>> controls_;
    std::vector<InputControl*> controlList_;
    std::vector<InputControl*> topLevel_;
    double lastUpdateTime_ = -1.0;
    long usedInUpdate_ = -1;
};

// ---------------------------------------------------------------------------------------------
class KeyControl : public ButtonControl {
public:
    using ButtonControl::ButtonControl;
};

class Keyboard : public InputDevice {
public:
    Keyboard();
    static Keyboard* current();

    // A key by its control name ("space", "a", "upArrow"); none for an unknown name.
    KeyControl* key(std::string_view name) const;
    KeyControl& operator[](std::string_view name) const;
    // Pressed while any key is held; "went down" when any key went down in this update.
    ButtonControl& anyKey() const { return *anyKey_; }
    const std::vector<KeyControl*>& allKeys() const { return keys_; }

    KeyControl& spaceKey() const { return (*this)["space"]; }
    KeyControl& enterKey() const { return (*this)["enter"]; }
    KeyControl& escapeKey() const { return (*this)["escape"]; }

private:
    std::vector<KeyControl*> keys_;
    ButtonControl* anyKey_;
};

// Anything that points: the mouse and the touch screen.
class Pointer : public InputDevice {
public:
    // The pointer the player used last (never the virtual mouse).
    static Pointer* current();
    Vector2Control& position() const { return *position_; }
    Vector2Control& delta() const { return *delta_; }
    ButtonControl& press() const { return *press_; }

protected:
    Pointer(std::vector<std::string> layouts, std::string baseLayout, std::string displayName);
    Vector2Control* position_ = nullptr;
    Vector2Control* delta_ = nullptr;
    ButtonControl* press_ = nullptr;
};

class Mouse : public Pointer {
public:
    Mouse();
    // The real mouse the player used last; the virtual mouse is never current.
    static Mouse* current();
    ButtonControl& leftButton() const { return *left_; }
    ButtonControl& rightButton() const { return *right_; }
    ButtonControl& middleButton() const { return *middle_; }
    Vector2Control& scroll() const { return *scroll_; }
    // Moves the pointer without a delta, as the system does when code places it.
    void WarpCursorPosition(Vector2 position);

protected:
    Mouse(std::vector<std::string> layouts, std::string baseLayout, std::string displayName);

private:
    void Build();
    ButtonControl *left_ = nullptr, *right_ = nullptr, *middle_ = nullptr;
    Vector2Control* scroll_ = nullptr;
};

// A mouse that only code writes. Its delta stays as written until the next write.
class VirtualMouse : public Mouse {
public:
    VirtualMouse();
    void WritePosition(Vector2 p);
    void WriteDelta(Vector2 d);
    void WriteLeftButton(bool down);
    void WriteScroll(Vector2 s);
};

class Touchscreen : public Pointer {
public:
    static constexpr int kMaxTouches = 10;
    Touchscreen();
    static Touchscreen* current();
    TouchControl& primaryTouch() const { return *primary_; }
    TouchControl& touch(int index) const { return *touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<TouchControl*>& touches() const { return touches_; }

    // Player input for finger `index`, applied by the input system during an update.
    void ApplyTouch(int index, bool down, Vector2 position, double now);
    void AfterEvents(double now) override;

private:
    void CopyToPrimary(int index);
    TouchControl* primary_;
    std::vector<TouchControl*> touches_;
    int primaryIndex_ = -1;
};

class Gamepad : public InputDevice {
public:
    // layout: the pad's own layout name ("Gamepad" when empty), which rumble curves key on.
    explicit Gamepad(std::string layout = {}, std::string displayName = {});
    static Gamepad* current();
    static std::vector<Gamepad*> all();

    StickControl& leftStick() const { return *leftStick_; }
    StickControl& rightStick() const { return *rightStick_; }
    DpadControl& dpad() const { return *dpad_; }
    ButtonControl& buttonSouth() const { return *south_; }
    ButtonControl& buttonEast() const { return *east_; }
    ButtonControl& buttonWest() const { return *west_; }
    ButtonControl& buttonNorth() const { return *north_; }
    ButtonControl& startButton() const { return *start_; }
    ButtonControl& selectButton() const { return *select_; }
    ButtonControl& leftShoulder() const { return *leftShoulder_; }
    ButtonControl& rightShoulder() const { return *rightShoulder_; }
    ButtonControl& leftTrigger() const { return *leftTrigger_; }
    ButtonControl& rightTrigger() const { return *rightTrigger_; }
    ButtonControl& leftStickButton() const { return *leftStickButton_; }
    ButtonControl& rightStickButton() const { return *rightStickButton_; }

    // Motors take speeds from 0 to 1; every call is recorded for tests.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    void ResetHaptics() { SetMotorSpeeds(0.0f, 0.0f); }
    float lowFrequencyMotorSpeed() const { return low_; }
    float highFrequencyMotorSpeed() const { return high_; }
    const std::vector<std::pair<float, float>>& motorSpeedHistory() const { return motorHistory_; }

private:
    StickControl *leftStick_, *rightStick_;
    DpadControl* dpad_;
    ButtonControl *south_, *east_, *west_, *north_, *start_, *select_;
    ButtonControl *leftShoulder_, *rightShoulder_, *leftTrigger_, *rightTrigger_;
    ButtonControl *leftStickButton_, *rightStickButton_;
    float low_ = 0.0f, high_ = 0.0f;
    std::vector<std::pair<float, float>> motorHistory_;
};

}  // namespace engine
