/*
 * Turns key presses into input on test-driver devices, in two stages. Press only sorts a key into
 * one of two queues, apart from tab, which changes the gamepad at once. Frame then drains the hold
 * requests and lets Run advance the queued action by one step, so a click or tap spreads over
 * several frames. Holds run beside that queue on their own clock, but share touch finger 0 with
 * the taps.
 */
#include "app/key_router.hpp"

#include <algorithm>

#include "engine/camera/screen.hpp"
#include "engine/ui/event_system.hpp"

namespace app {

using engine::Vector2;

KeyRouter::KeyRouter() {
    // The gamepad is left out: pad_ stays null until the first tab adds one.
    keyboard_ = &driver_.AddKeyboard();
    mouse_ = &driver_.AddMouse();
    touch_ = &driver_.AddTouchscreen();
}

bool KeyRouter::Press(const Key& key) {
    using K = Key::Kind;
    const bool pad = gamepadPresent();
    auto button = [this](engine::InputControl& c) {
        Action a;
        a.kind = Action::Kind::Button;
        a.control = &c;
        queue_.push_back(a);
        return true;
    };
    switch (key.kind) {
        case K::Tab:
            // The stick is centred while its pad is still plugged in. A touch hold is left alone,
            // since it does not depend on the pad.
            if (hold_ && !hold_->touch) EndHold();
            if (!pad_) pad_ = &driver_.AddGamepad();
            else if (pad) driver_.Unplug(*pad_);
            else driver_.Plug(*pad_);
            return true;
        case K::Space: {
            Action a;
            a.kind = Action::Kind::Tap;
            queue_.push_back(a);
            return true;
        }
        case K::Escape: return button(keyboard_->escapeKey());
        // The control is chosen when the key is pressed, so a later tab does not change an action
        // already queued.
        case K::Enter: return pad ? button(pad_->buttonSouth()) : button(keyboard_->enterKey());
        case K::Up:
        case K::Down:
            if (!pad) return button((*keyboard_)[key.kind == K::Up ? "upArrow" : "downArrow"]);
            holdRequests_.push_back(key);
            return true;
        case K::Left:
        case K::Right: holdRequests_.push_back(key); return true;
        case K::Char:
            // Brackets are settled before the labels are searched, so a target labelled with one
            // could not be picked by it.
            if (key.ch == '[' || key.ch == ']') {
                if (!pad) return false;
                return button(key.ch == '[' ? pad_->leftShoulder() : pad_->rightShoulder());
            }
            for (const Target& t : targets_)
                if (t.key == key.ch) {
                    Action a;
                    a.kind = Action::Kind::Click;
                    // The target is copied, so a later SetTargets does not redirect a click that
                    // is still waiting.
                    a.target = t;
                    queue_.push_back(a);
                    if (onPick) onPick(t);
                    return true;
                }
            return false;
    }
    return false;
}

void KeyRouter::StartHold(const Key& key, double now) {
    using K = Key::Kind;
    Hold h;
    h.key = key;
    h.until = now + kFirstHold;
    h.touch = !gamepadPresent();
    if (h.touch) {
        // Memory scrubbing reads which half of the screen the finger holds.
        const float w = static_cast<float>(engine::Screen::width()), ht = static_cast<float>(engine::Screen::height());
        // On a screen 1000 pixels wide the finger lands at x 250 for left and 750 otherwise, at
        // mid height.
        driver_.TouchDown(0, {key.kind == K::Left ? w * 0.25f : w * 0.75f, ht * 0.5f}, touch_);
    } else {
        const Vector2 dir = key.kind == K::Up     ? Vector2::up
                            : key.kind == K::Down ? Vector2::down
                            : key.kind == K::Left ? Vector2::left
                                                  : Vector2::right;
        driver_.Set(pad_->leftStick(), dir);
    }
    hold_ = h;
}

void KeyRouter::EndHold() {
    if (!hold_) return;
    // What was started decides what is released: a pad may have been plugged in since the touch
    // began.
    if (hold_->touch) driver_.TouchUp(0, touch_);
    else if (pad_) driver_.Set(pad_->leftStick(), Vector2::zero);
    hold_.reset();
}

Vector2 KeyRouter::TapPoint() const {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const auto* ui = engine::ui::UISystem::Find();
    auto free = [&](Vector2 p) {
        if (ui && PointerHandlerOf(ui->Raycast(p))) return false;
        // World targets have no rectangle here, so each blocks a circle of 8% of the screen
        // height, about 86 pixels at a height of 1080.
        for (const Target& t : targets_)
            if (t.inWorld && (t.point - p).magnitude() < 0.08f * h) return false;
        return true;
    };
    // Where a tap lands does not matter to the story; it must only miss every target.
    const Vector2 centre{w * 0.5f, h * 0.5f};
    if (free(centre)) return centre;
    // Tries a 5 by 5 grid at sixths of the screen, which keeps every point off the edges. If all
    // are taken, the centre is used anyway.
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const Vector2 p{w * static_cast<float>(x) / 6.0f, h * static_cast<float>(y) / 6.0f};
            if (free(p)) return p;
        }
    return centre;
}

void KeyRouter::Run() {
    if (step_ < 0) {
        // With wait_ at 20, the next 20 frames only count down and the 21st may start an action,
        // whose first step runs in that same frame.
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (queue_.empty()) return;
        // A tap waits for a held finger to lift.
        if (queue_.front().kind == Action::Kind::Tap && hold_ && hold_->touch) return;
        current_ = queue_.front();
        queue_.pop_front();
        step_ = 0;
    }
    bool last = false;
    switch (current_.kind) {
        case Action::Kind::Click:
            // Checked at every step, because the target's object can go away while the click waits
            // or runs.
            if (!current_.target.entity) {
                step_ = -1;
                return;
            }
            if (step_ == 0) driver_.MoveMouse(*mouse_, current_.target.point);
            else if (current_.target.tap) {
                // The pointer aims, then the finger taps where it points.
                if (step_ == 1) driver_.TouchDown(0, current_.target.point, touch_);
                else {
                    driver_.TouchUp(0, touch_);
                    last = true;
                }
            } else if (step_ == 1) driver_.Press(mouse_->leftButton());
            else {
                driver_.Release(mouse_->leftButton());
                last = true;
            }
            break;
        case Action::Kind::Tap:
            // The point is chosen as the finger goes down, not when space was pressed, so it fits
            // the targets of that moment.
            if (step_ == 0) driver_.TouchDown(0, TapPoint(), touch_);
            else {
                driver_.TouchUp(0, touch_);
                last = true;
            }
            break;
        case Action::Kind::Button:
            if (step_ == 0) driver_.Press(*current_.control);
            else {
                driver_.Release(*current_.control);
                last = true;
            }
            break;
    }
    if (last) {
        step_ = -1;
        wait_ = kSpacingFrames;
    } else {
        ++step_;
    }
}

void KeyRouter::Frame(double now) {
    while (!holdRequests_.empty()) {
        const Key key = holdRequests_.front();
        holdRequests_.pop_front();
        if (hold_ && hold_->key == key && hold_->touch == !gamepadPresent()) {
            // The later end wins: a repeat 0.1 s after the first press would give 0.25 s, and must
            // not cut the first hold of 0.6 s short.
            hold_->until = std::max(hold_->until, now + kRepeatHold);
        } else {
            // Another key, or the same key after the pad came or went, replaces the hold, so at
            // most one is active.
            EndHold();
            StartHold(key, now);
        }
    }
    // Expiry comes before Run, so a tap held back by the finger can start in this frame.
    if (hold_ && now > hold_->until) EndHold();
    Run();
}

}  // namespace app
