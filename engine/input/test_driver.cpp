/*
 * Turns scripted key presses, stick moves and touches into input queued on the devices. The path
 * overloads look the control up with Find and forward to the overloads that take a control; those
 * choose by the control's device and parent whether to queue a touch, a whole stick value or a
 * plain write. The queued lambdas run at the next input update, and several read the device's
 * state only then, so calls made within one frame build on each other in order. They hold plain
 * pointers, so a device must live until that update.
 */
#include "engine/input/test_driver.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

Keyboard& InputTestDriver::AddKeyboard() { return InputSystem::AddDevice<Keyboard>(); }
Mouse& InputTestDriver::AddMouse() { return InputSystem::AddDevice<Mouse>(); }
Touchscreen& InputTestDriver::AddTouchscreen() { return InputSystem::AddDevice<Touchscreen>(); }
Gamepad& InputTestDriver::AddGamepad(std::string layout, std::string displayName) {
    return InputSystem::AddDevice<Gamepad>(std::move(layout), std::move(displayName));
}
VirtualMouse& InputTestDriver::AddVirtualMouse() { return InputSystem::AddDevice<VirtualMouse>(); }
void InputTestDriver::Plug(InputDevice& device) { InputSystem::AddDevice(device); }
void InputTestDriver::Unplug(InputDevice& device) { InputSystem::RemoveDevice(device); }

InputControl* InputTestDriver::Find(std::string_view path) {
    auto found = InputSystem::FindControls(path);
    return found.empty() ? nullptr : found.front();
}

// The result is null when no screen is given and there is no current one; the touch methods then
// queue nothing.
Touchscreen* InputTestDriver::Screen(Touchscreen* given) const { return given ? given : Touchscreen::current(); }

void InputTestDriver::Write(InputControl& control, ControlValue value) {
    InputDevice& device = control.device();
    InputControl* c = &control;
    InputSystem::QueueInput(device, [&device, c, value] { device.ApplyInput(*c, value); });
}

void InputTestDriver::Press(InputControl& control, float value) {
    InputControl* parent = control.parent();
    // A finger: press and tap go through the touch screen, which keeps the touch's timing.
    if (auto* screen = dynamic_cast<Touchscreen*>(&control.device())) {
        auto* touch = dynamic_cast<TouchControl*>(parent);
        // A control whose parent is not in touches(), such as one of the primary touch, keeps
        // finger 0.
        int finger = 0;
        for (std::size_t i = 0; i < screen->touches().size(); ++i)
            if (screen->touches()[i] == touch) finger = static_cast<int>(i);
        // The position is read when Press is called, not when the queued touch is applied, so it
        // is the one the last update left.
        Vector2 at = touch ? touch->position().raw().AsVector2() : Vector2{};
        TouchDown(finger, at, screen);
        // A tap queues down and up together, so both are applied in the same input update.
        if (touch && control.name() == "tap") TouchUp(finger, screen);
        return;
    }
    // A stick direction is written as a value of the whole stick: pressing "up" with 0.8 sets (0,
    // 0.8) and drops any sideways part. A name other than up, down or left counts as right.
    if (auto* stick = dynamic_cast<StickControl*>(parent)) {
        Vector2 dir = control.name() == "up" ? Vector2::up : control.name() == "down" ? Vector2::down
                    : control.name() == "left" ? Vector2::left : Vector2::right;
        Write(*stick, ControlValue::Of(dir * value));
        return;
    }
    Write(control, ControlValue::Scalar(value));
}

void InputTestDriver::Release(InputControl& control) {
    if (auto* screen = dynamic_cast<Touchscreen*>(&control.device())) {
        auto* touch = dynamic_cast<TouchControl*>(control.parent());
        for (std::size_t i = 0; i < screen->touches().size(); ++i)
            if (screen->touches()[i] == touch) TouchUp(static_cast<int>(i), screen);
        // The primary touch stands for finger 0, as it does in Press and Set.
        if (touch == &screen->primaryTouch()) TouchUp(0, screen);
        return;
    }
    if (auto* stick = dynamic_cast<StickControl*>(control.parent())) {
        // Letting go of one direction centres the whole stick, since Press also replaces the whole
        // value.
        Write(*stick, ControlValue::Of(Vector2::zero));
        return;
    }
    Write(control, ControlValue::Scalar(0.0f));
}

void InputTestDriver::Set(InputControl& control, Vector2 value) {
    // The vector is split over four buttons: (-1, 0.5) gives left 1, up 0.5, and 0 for down and
    // right. Writing the zeros too releases the directions held before.
    if (auto* dpad = dynamic_cast<DpadControl*>(&control)) {
        Write(dpad->up(), ControlValue::Scalar(value.y > 0 ? value.y : 0.0f));
        Write(dpad->down(), ControlValue::Scalar(value.y < 0 ? -value.y : 0.0f));
        Write(dpad->left(), ControlValue::Scalar(value.x < 0 ? -value.x : 0.0f));
        Write(dpad->right(), ControlValue::Scalar(value.x > 0 ? value.x : 0.0f));
        return;
    }
    if (auto* screen = dynamic_cast<Touchscreen*>(&control.device())) {
        auto* touch = dynamic_cast<TouchControl*>(control.parent());
        for (std::size_t i = 0; i < screen->touches().size(); ++i)
            if (screen->touches()[i] == touch || (touch == &screen->primaryTouch() && i == 0)) {
                TouchMove(static_cast<int>(i), value, screen);
                break;
            }
        return;
    }
    // Going through MoveMouse keeps the delta in step with the position; a plain write would move
    // the pointer without one.
    if (auto* mouse = dynamic_cast<Mouse*>(&control.device()); mouse && &control == &mouse->position()) {
        MoveMouse(*mouse, value);
        return;
    }
    Write(control, ControlValue::Of(value));
}

void InputTestDriver::Set(InputControl& control, float value) {
    if (auto* stick = dynamic_cast<StickControl*>(control.parent()); stick && control.type() == InputControlType::Axis) {
        InputControl* s = stick;
        bool isX = control.name() == "x";
        // The other axis is read inside the lambda, so setting x to 0.5 and then y to -1 before
        // one update ends at (0.5, -1). Reading it here would lose the first of the two.
        InputSystem::QueueInput(control.device(), [s, isX, value] {
            ControlValue v = s->raw();
            (isX ? v.x : v.y) = value;
            s->device().ApplyInput(*s, v);
        });
        return;
    }
    // Press already handles stick directions and touches, so a single number takes the same route.
    Press(control, value);
}

bool InputTestDriver::Press(std::string_view path, float value) {
    InputControl* c = Find(path);
    if (c) Press(*c, value);
    return c != nullptr;
}

bool InputTestDriver::Release(std::string_view path) {
    InputControl* c = Find(path);
    if (c) Release(*c);
    return c != nullptr;
}

bool InputTestDriver::Set(std::string_view path, Vector2 value) {
    InputControl* c = Find(path);
    if (c) Set(*c, value);
    return c != nullptr;
}

void InputTestDriver::MoveMouse(Mouse& mouse, Vector2 position) {
    Mouse* m = &mouse;
    InputSystem::QueueInput(mouse, [m, position] {
        // The old position must be read before the new one is written. Moving from (10, 10) to
        // (15, 10) and then to (15, 30) in one update adds (5, 0) and (0, 20) to the delta.
        Vector2 old = m->position().raw().AsVector2();
        m->ApplyInput(m->delta(), ControlValue::Of(m->delta().raw().AsVector2() + (position - old)));
        m->ApplyInput(m->position(), ControlValue::Of(position));
    });
}

void InputTestDriver::Scroll(Mouse& mouse, Vector2 amount) {
    Mouse* m = &mouse;
    InputSystem::QueueInput(mouse, [m, amount] {
        // Scrolls in one update add up: two of (0, 1) give (0, 2).
        m->ApplyInput(m->scroll(), ControlValue::Of(m->scroll().raw().AsVector2() + amount));
    });
}

void InputTestDriver::TouchDown(int finger, Vector2 position, Touchscreen* screen) {
    Touchscreen* s = Screen(screen);
    if (!s) return;
    // The time is taken when the touch is applied, so it belongs to the update that sees it.
    InputSystem::QueueInput(*s, [s, finger, position] { s->ApplyTouch(finger, true, position, InputSystem::currentTime()); });
}

void InputTestDriver::TouchMove(int finger, Vector2 position, Touchscreen* screen) {
    Touchscreen* s = Screen(screen);
    if (!s) return;
    InputSystem::QueueInput(*s, [s, finger, position] {
        // The pressed state is read as the move is applied, so a move queued right after TouchDown
        // keeps the finger down, and moving a lifted finger does not press it.
        bool down = s->touch(finger).press().raw().x >= 0.5f;
        s->ApplyTouch(finger, down, position, InputSystem::currentTime());
    });
}

void InputTestDriver::TouchUp(int finger, Touchscreen* screen) {
    Touchscreen* s = Screen(screen);
    if (!s) return;
    InputSystem::QueueInput(*s, [s, finger] {
        // The range test comes before the finger's last position is read; a finger outside it is
        // ignored.
        if (finger < 0 || finger >= Touchscreen::kMaxTouches) return;
        Vector2 at = s->touch(finger).position().raw().AsVector2();
        s->ApplyTouch(finger, false, at, InputSystem::currentTime());
    });
}

void InputTestDriver::Update(double dt) { InputSystem::Update(dt); }

void InputTestDriver::Frame(double dt) { Engine::Current().Step(static_cast<float>(dt)); }

void InputTestDriver::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

}  // namespace engine
