/*
 * Installs two callbacks on the UI system that read the engine's current devices at each call and
 * return a new snapshot. The pointer callback takes either a virtual mouse moved by the gamepad or
 * the real pointer, whichever PadPointer favours. The navigation callback merges keyboard and
 * gamepad. Neither callback keeps anything between calls, so a device that appears or goes is
 * picked up by the next one.
 */
#include "app/ui_input.hpp"

#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/event_system.hpp"

namespace app {

namespace {
using engine::ui::MoveDirection;

// The game's virtual mouse, while the pad was used after the real pointer: the pad points through it.
engine::VirtualMouse* PadPointer(const engine::Pointer* real) {
    const engine::Gamepad* pad = engine::Gamepad::current();
    // Only a strictly later update of the real pointer beats the pad: equal times go to the pad,
    // and so does having no real pointer.
    if (!pad || (real && real->lastUpdateTime() > pad->lastUpdateTime())) return nullptr;
    // The first virtual mouse still added wins; with none, the null result sends the caller to the
    // real pointer.
    for (engine::InputDevice* d : engine::InputSystem::devices())
        if (auto* virtualMouse = dynamic_cast<engine::VirtualMouse*>(d); virtualMouse && virtualMouse->added())
            return virtualMouse;
    return nullptr;
}

// The order of the tests is the priority, as one move is returned: up and right together give Up.
MoveDirection MoveOf(bool up, bool down, bool left, bool right) {
    if (up) return MoveDirection::Up;
    if (down) return MoveDirection::Down;
    if (left) return MoveDirection::Left;
    if (right) return MoveDirection::Right;
    return MoveDirection::None;
}
}  // namespace

void ConnectUIToDevices() {
    auto& ui = engine::ui::UISystem::Get();
    ui.pointerSource = [] {
        engine::ui::PointerInput in;
        engine::Pointer* p = engine::Pointer::current();
        if (engine::VirtualMouse* pad = PadPointer(p)) {
            in.position = pad->position().ReadValue();
            in.pressed = pad->leftButton().isPressed();
            // Leaving here skips the touch and scroll handling below, which looks only at the real
            // pointer.
            return in;
        }
        if (!p) {
            in.present = false;
            return in;
        }
        in.position = p->position().ReadValue();
        in.pressed = p->press().isPressed();
        // A finger points only while it touches (and in the update it lifts, for the click).
        if (dynamic_cast<engine::Touchscreen*>(p)) in.present = in.pressed || p->press().wasReleasedThisFrame();
        if (auto* mouse = dynamic_cast<engine::Mouse*>(p)) in.scroll = mouse->scroll().ReadValue();
        return in;
    };
    ui.navigationSource = [] {
        engine::ui::NavigationInput in;
        if (auto* kb = engine::Keyboard::current()) {
            auto down = [kb](const char* name) { return (*kb)[name].wasPressedThisFrame(); };
            in.move = MoveOf(down("upArrow"), down("downArrow"), down("leftArrow"), down("rightArrow"));
            in.submit = kb->enterKey().wasPressedThisFrame();
            in.cancel = kb->escapeKey().wasPressedThisFrame();
        }
        if (auto* pad = engine::Gamepad::current()) {
            const auto& d = pad->dpad();
            const auto& s = pad->leftStick();
            // A keyboard move wins over the pad's, while submit and cancel are accepted from
            // either device.
            if (in.move == MoveDirection::None)
                in.move = MoveOf(d.up().wasPressedThisFrame() || s.up().wasPressedThisFrame(),
                                 d.down().wasPressedThisFrame() || s.down().wasPressedThisFrame(),
                                 d.left().wasPressedThisFrame() || s.left().wasPressedThisFrame(),
                                 d.right().wasPressedThisFrame() || s.right().wasPressedThisFrame());
            in.submit = in.submit || pad->buttonSouth().wasPressedThisFrame();
            in.cancel = in.cancel || pad->buttonEast().wasPressedThisFrame();
        }
        return in;
    };
}

}  // namespace app
