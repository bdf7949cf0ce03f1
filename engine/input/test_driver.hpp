#pragma once
// Scripts player input frame by frame. Everything but plugging is queued and applied at the next
// input update, as real device input would be; Update runs the input update alone, Frame a whole
// engine frame.
//
//   InputTestDriver in;
//   auto& pad = in.AddGamepad("DualSenseGamepadHID");
//   in.Press(pad.buttonSouth()); in.Frame();
//   in.Release("<Gamepad>/buttonSouth"); in.Frame();

#include <string_view>

#include "engine/input/devices.hpp"

namespace engine {

class InputTestDriver {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Keyboard& AddKeyboard();
    Mouse& AddMouse();
    Touchscreen& AddTouchscreen();
    Gamepad& AddGamepad(std::string layout = {}, std::string displayName = {});
    VirtualMouse& AddVirtualMouse();
    void Plug(InputDevice& device);
    void Unplug(InputDevice& device);

    // Buttons, keys, triggers, stick directions, dpad parts; a touch's press or tap.
    void Press(InputControl& control, float value = 1.0f);
    void Release(InputControl& control);
    // Sticks, the dpad as a whole, axes.
    void Set(InputControl& control, Vector2 value);
    void Set(InputControl& control, float value);
    // By control path; the first control of the added devices it names. False when none.
    bool Press(std::string_view path, float value = 1.0f);
    bool Release(std::string_view path);
    bool Set(std::string_view path, Vector2 value);

    // Mouse: moves to a position (the delta of the update adds up), scrolls.
    void MoveMouse(Mouse& mouse, Vector2 position);
    void Scroll(Mouse& mouse, Vector2 amount);
    // Fingers on the current (or given) touch screen.
    void TouchDown(int finger, Vector2 position, Touchscreen* screen = nullptr);
    void TouchMove(int finger, Vector2 position, Touchscreen* screen = nullptr);
    void TouchUp(int finger, Touchscreen* screen = nullptr);

    // The input update alone.
    void Update(double dt = kFrame);
    // A whole frame of the current engine, of which the input update is the first phase.
    void Frame(double dt = kFrame);
    void Frames(int count, double dt = kFrame);

private:
    Touchscreen* Screen(Touchscreen* given) const;
    static InputControl* Find(std::string_view path);
    void Write(InputControl& control, ControlValue value);
};

}  // namespace engine
