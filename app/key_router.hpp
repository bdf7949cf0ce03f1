#pragma once
// Turns the player's keys into device input, so that every key travels the road the phone's
// touches, the mouse and the pad take:
// - a label key moves the mouse onto its target (one frame, so the pointer enters it), then
//   presses and releases the left button over it (the next two frames);
// - space taps the touch screen where no target is (down one frame, up the next);
// - esc and up/down are the keyboard's keys, pressed for one frame; enter too;
// - left/right hold a touch on that half of the screen for as long as the key repeats;
// - tab plugs a gamepad in or out; while it is there, the arrows are its left stick (held while
//   they repeat), enter its south button, [ and ] its shoulders.
// Presses, taps and clicks happen one after another, spaced so that each lands on its own frame
// of the story, as a player's would; holds start at once.

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/cell_renderer.hpp"
#include "app/keys.hpp"
#include "engine/input/test_driver.hpp"

namespace app {

class KeyRouter {
public:
    // Frames between the end of one press, tap or click and the start of the next.
    static constexpr int kSpacingFrames = 20;
    // A held key counts as released this long after its first press, and after each repeat.
    static constexpr double kFirstHold = 0.6;
    static constexpr double kRepeatHold = 0.15;

    // Adds a keyboard, a mouse and a touch screen to the current engine's input system.
    KeyRouter();

    // A key the player pressed; false when it means nothing now (a letter no target has).
    bool Press(const Key& key);
    // The targets on screen, by their labels.
    void SetTargets(const std::vector<Target>& targets) { targets_ = targets; }
    // Queues this frame's device input; run before the input update, with the unscaled time.
    void Frame(double now);

    bool gamepadPresent() const { return pad_ && pad_->added(); }
    bool busy() const { return step_ >= 0 || !queue_.empty(); }
    // Raised when a label key is taken, with its target.
    std::function<void(const Target&)> onPick;

private:
    struct Action {
        enum class Kind { Click, Tap, Button } kind = Kind::Tap;
        Target target;                               // Click
        engine::InputControl* control = nullptr;     // Button
    };
    struct Hold {
        Key key;
        double until = 0.0;
        bool touch = false;
    };
    void Run();
    void StartHold(const Key& key, double now);
    void EndHold();
    engine::Vector2 TapPoint() const;

    engine::InputTestDriver driver_;
    engine::Keyboard* keyboard_ = nullptr;
    engine::Mouse* mouse_ = nullptr;
    engine::Touchscreen* touch_ = nullptr;
    engine::Gamepad* pad_ = nullptr;
    std::vector<Target> targets_;
    std::deque<Action> queue_;
    std::deque<Key> holdRequests_;
    std::optional<Hold> hold_;
    Action current_;
    int step_ = -1;  // step of the current action; -1 for none
    int wait_ = 0;
};

}  // namespace app
