// Devices: touch taps, sticks, the keyboard's any key, mouse and virtual mouse deltas, which
// device is current, device notices, readable control names.

#include <cmath>
#include <string>
#include <vector>

#include "support.hpp"

using namespace engine;
using input_test::InputTest;

namespace {

// A short touch taps for exactly one update, the one in which it ends; a long one never does.
TEST_F(InputTest, TapFiresOnceAtTheEndOfAShortTouch) {
    // The count takes in every update during which the finger is down, starting with the one that
    // first sees it.
    struct Case {
        int heldUpdates;
        bool taps;
    };
    // The limit lies between 12 and 13 held updates, so both neighbours are listed; 1 is the
    // shortest touch an update can see, and 60 is far past the limit.
    const Case cases[] = {{1, true}, {6, true}, {12, true}, {13, false}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("held for " + std::to_string(c.heldUpdates) + " updates");
        // Each case plugs in its own touchscreen after a reset, so a tap or position left by the
        // case before cannot satisfy the checks.
        InputSystem::Reset();
        Touchscreen& ts = in.AddTouchscreen();
        in.TouchDown(0, {100.0f, 200.0f});
        in.Update();
        int taps = 0;
        // One held update has already run above, so this adds the rest: none for a count of 1,
        // eleven for 12.
        for (int i = 0; i < c.heldUpdates - 1; ++i) {
            in.Update();
            // Counts updates in which the tap reads as pressed while the finger is still down.
            // Even a touch that will become a tap must leave this at 0.
            taps += ts.primaryTouch().tap().isPressed();
        }
        in.TouchUp(0);
        in.Update();
        // Must be read before the next update, because the pressed-this-frame answer belongs to a
        // single update.
        bool tappedOnRelease = ts.primaryTouch().tap().wasPressedThisFrame();
        EXPECT_FALSE(ts.primaryTouch().press().isPressed());
        in.Update();
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(tappedOnRelease, c.taps);
        EXPECT_FALSE(ts.primaryTouch().tap().isPressed()) << "a tap lasts one update";
        // The position outlives the touch: after the finger has gone it still reads where it last
        // was.
        EXPECT_EQ(ts.primaryTouch().position().ReadValue(), (Vector2{100.0f, 200.0f}));
    }
}

// The primary touch is the finger that began on an empty screen; a second finger does not take
// it over, and touches by index follow their own finger.
TEST_F(InputTest, PrimaryTouchFollowsTheFirstFinger) {
    Touchscreen& ts = in.AddTouchscreen();
    in.TouchDown(0, {10.0f, 10.0f});
    in.Update();
    // The second finger lands in the same update in which the first one moves, so a mix-up between
    // the two would show in the primary position or delta.
    in.TouchDown(1, {500.0f, 500.0f});
    in.TouchMove(0, {20.0f, 15.0f});
    in.Update();
    EXPECT_EQ(ts.primaryTouch().position().ReadValue(), (Vector2{20.0f, 15.0f}));
    // Movement since the previous update: 20 - 10 = 10 across and 15 - 10 = 5 along the other
    // axis.
    EXPECT_EQ(ts.primaryTouch().delta().ReadValue(), (Vector2{10.0f, 5.0f}));
    EXPECT_TRUE(ts.touch(1).press().wasPressedThisFrame());
    EXPECT_EQ(ts.touch(1).position().ReadValue(), (Vector2{500.0f, 500.0f}));
    in.Update();
    EXPECT_EQ(ts.primaryTouch().delta().ReadValue(), Vector2::zero) << "a delta lasts one update";
    // Lifting the first finger ends the primary touch although the second is still down. The role
    // is not handed on, and the pointer keeps the first finger's last position.
    in.TouchUp(0);
    in.Update();
    EXPECT_FALSE(ts.primaryTouch().press().isPressed());
    EXPECT_TRUE(ts.touch(1).press().isPressed());
    EXPECT_EQ(ts.position().ReadValue(), (Vector2{20.0f, 15.0f})) << "the pointer reads the primary touch";
}

// The dead zone works on the length of the stick vector, not on each axis, and the part outside it
// is stretched to fill 0 to 1. The half-axis controls are checked against the same processed
// values.
TEST_F(InputTest, SticksApplyARadialDeadZone) {
    struct Case {
        Vector2 raw;
        Vector2 expected;
    };
    // The expected values fit lengths from 0.125 to 0.925 being mapped to 0 to 1: 0.525 gives
    // (0.525 - 0.125) / 0.8 = 0.5, and 0.925 already gives 1. The last row has length 1 and stays
    // as it is; the same formula applied per axis would turn its 0.6 into about 0.594.
    const Case cases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},       {{0.0f, -0.12f}, {0.0f, 0.0f}},
        {{0.525f, 0.0f}, {0.5f, 0.0f}},     {{0.0f, 0.925f}, {0.0f, 1.0f}},
        {{-1.0f, 0.0f}, {-1.0f, 0.0f}},     {{0.6f, 0.8f}, {0.6f, 0.8f}},
    };
    Gamepad& pad = in.AddGamepad();
    for (const Case& c : cases) {
        in.Set(pad.leftStick(), c.raw);
        in.Update();
        Vector2 v = pad.leftStick().ReadValue();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
        // A half-axis is never negative: a stick at x = -1 gives left = 1, and one at x = 0.5
        // gives left = 0.
        EXPECT_NEAR(pad.leftStick().left().ReadValue(), std::max(0.0f, -c.expected.x), 1e-5f);
        EXPECT_NEAR(pad.leftStick().up().ReadValue(), std::max(0.0f, c.expected.y), 1e-5f);
    }
    // Two directions at once make a raw vector about 1.414 long. It has to come out at length 1,
    // and up must still count as a press after that.
    in.Set(pad.dpad(), Vector2{1.0f, 1.0f});
    in.Update();
    EXPECT_NEAR(pad.dpad().ReadValue().magnitude(), 1.0f, 1e-5f) << "a diagonal is not longer than 1";
    EXPECT_TRUE(pad.dpad().up().wasPressedThisFrame());
}

// The any-key control reports a press for each new key, not just for the step from no key to some
// key. Watching only its held state would miss the second key here, since it stays held
// throughout.
TEST_F(InputTest, AnyKeyWentDownWhileAnotherIsHeld) {
    Keyboard& kb = in.AddKeyboard();
    in.Press(kb["a"]);
    in.Update();
    EXPECT_TRUE(kb.anyKey().wasPressedThisFrame());
    in.Update();
    EXPECT_FALSE(kb.anyKey().wasPressedThisFrame());
    EXPECT_TRUE(kb.anyKey().isPressed());
    in.Press(kb["b"]);
    in.Update();
    EXPECT_TRUE(kb.anyKey().wasPressedThisFrame());
    // Looking a key up by an unknown name gives null, so callers of key() have to check the
    // result.
    EXPECT_EQ(kb.key("noSuchKey"), nullptr);
}

// Input that undoes a press within the same update waits for the next one, so no press or
// release goes unseen; other devices' input is not held back.
TEST_F(InputTest, PressAndReleaseWithinOneUpdateAreBothSeen) {
    struct Step {
        const char* path;
        float value;  // 0 releases
    };
    struct Case {
        const char* name;
        std::vector<Step> before;  // earlier updates, one each
        std::vector<Step> within;  // all in one update
        const char* watched;
        std::string seen;  // per update from that one on: D went down, U released, H held, - none
    };
    // In "twice" the second press and release each wait their turn, so four queued steps take four
    // updates, and the fifth shows rest. In "held back after a release" the q press is queued
    // behind p's release and must not overtake it, although q itself has no conflict: the order
    // within a device is kept.
    const Case cases[] = {
        {"key", {}, {{"<Keyboard>/p", 1}, {"<Keyboard>/p", 0}}, "<Keyboard>/p", "DU-"},
        {"mouse button", {}, {{"<Mouse>/leftButton", 1}, {"<Mouse>/leftButton", 0}}, "<Mouse>/leftButton", "DU-"},
        {"stick flick", {}, {{"<Gamepad>/rightStick/up", 1}, {"<Gamepad>/rightStick/up", 0}},
         "<Gamepad>/rightStick/up", "DU-"},
        {"twice", {}, {{"<Keyboard>/p", 1}, {"<Keyboard>/p", 0}, {"<Keyboard>/p", 1}, {"<Keyboard>/p", 0}},
         "<Keyboard>/p", "DUDU-"},
        {"held, let go and pressed again", {{"<Keyboard>/p", 1}}, {{"<Keyboard>/p", 0}, {"<Keyboard>/p", 1}},
         "<Keyboard>/p", "UDH"},
        {"held back after a release", {}, {{"<Keyboard>/p", 1}, {"<Keyboard>/p", 0}, {"<Keyboard>/q", 1}},
         "<Keyboard>/q", "-D"},
        {"another device goes on", {}, {{"<Keyboard>/p", 1}, {"<Keyboard>/p", 0}, {"<Mouse>/leftButton", 1}},
         "<Mouse>/leftButton", "DH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem::Reset();
        in.AddKeyboard();
        in.AddMouse();
        in.AddGamepad();
        auto step = [&](const Step& s) {
            // The assertion sits in a lambda, so a failure leaves only the lambda and the rest of
            // the case still runs.
            ASSERT_TRUE(s.value > 0 ? in.Press(s.path, s.value) : in.Release(s.path)) << s.path;
        };
        for (const Step& s : c.before) {
            step(s);
            in.Update();
        }
        // Everything is queued before the next update, which is what forces the system to spread
        // the steps out.
        for (const Step& s : c.within) step(s);
        std::string seen;
        // The expected text also sets how many updates run, one per letter, so a trailing "-" or
        // "H" checks that nothing more follows.
        for (std::size_t u = 0; u < c.seen.size(); ++u) {
            in.Update();
            InputControl& control = *InputSystem::FindControls(c.watched).at(0);
            // The order of the tests matters: a control that has just gone down is also held, so
            // asking for held first would hide every D.
            seen += control.wasPressedThisFrame()    ? 'D'
                    : control.wasReleasedThisFrame() ? 'U'
                    : control.isPressed()            ? 'H'
                                                     : '-';
        }
        EXPECT_EQ(seen, c.seen);
    }
}

// The real mouse's delta is per update; the virtual mouse keeps what code wrote, and neither
// code writes nor warps count as the player's use.
TEST_F(InputTest, MouseDeltaLastsOneUpdateVirtualDeltaUntilTheNextWrite) {
    Mouse& mouse = in.AddMouse();
    VirtualMouse& vm = in.AddVirtualMouse();
    // Both calls give target positions, and the delta is their total within the update: (10, 0)
    // then (5, 5) make (15, 5). Adding the arguments as distances would give (25, 5).
    in.MoveMouse(mouse, {10.0f, 0.0f});
    in.MoveMouse(mouse, {15.0f, 5.0f});
    in.Update();
    EXPECT_EQ(mouse.delta().ReadValue(), (Vector2{15.0f, 5.0f}));
    in.Update();
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2::zero);

    // Remembered so that the first update after the writes can be named as before + 1.
    long before = InputSystem::updateCount();
    vm.WriteDelta({3.0f, 4.0f});
    vm.WritePosition({50.0f, 60.0f});
    in.Update();
    // A second update without a new write shows that the virtual delta persists where the real
    // mouse's would have gone back to zero.
    in.Update();
    EXPECT_EQ(vm.delta().ReadValue(), (Vector2{3.0f, 4.0f}));
    EXPECT_FALSE(vm.wasUsedInUpdate(before + 1));
    EXPECT_EQ(Mouse::current(), &mouse) << "the virtual mouse is never the current mouse";
    EXPECT_EQ(Pointer::current(), &mouse);

    // A warp shows up at the next update as a new position with zero delta, so code that follows
    // the delta does not see a jump.
    mouse.WarpCursorPosition({400.0f, 300.0f});
    in.Update();
    EXPECT_EQ(mouse.position().ReadValue(), (Vector2{400.0f, 300.0f}));
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2::zero);
    EXPECT_FALSE(mouse.wasUsedInUpdate(InputSystem::updateCount()));
}

// The current device is tracked per kind: Gamepad, Pointer and Keyboard each have their own
// answer. Adding, using or plugging in a device makes it current for its kind, and unplugging it
// falls back to one that remains, or to null.
TEST_F(InputTest, CurrentDeviceIsTheOneUsedLast) {
    Gamepad& first = in.AddGamepad();
    Gamepad& second = in.AddGamepad("DualSenseGamepadHID", "Wireless Controller");
    Touchscreen& ts = in.AddTouchscreen();
    Mouse& mouse = in.AddMouse();
    EXPECT_EQ(Gamepad::current(), &second) << "a new device is current";
    EXPECT_EQ(second.name(), "DualSenseGamepadHID");
    EXPECT_EQ(second.layout(), "DualSenseGamepadHID");
    EXPECT_EQ(second.displayName(), "Wireless Controller");
    EXPECT_TRUE(second.IsA("Gamepad"));

    // Pad and touchscreen are used in one update, and each becomes current for its own kind. The
    // mouse was added after the touchscreen, so use outranks the order of adding.
    in.Press(first.buttonWest());
    in.TouchDown(0, {1.0f, 1.0f});
    in.Update();
    EXPECT_EQ(Gamepad::current(), &first);
    EXPECT_EQ(Pointer::current(), &ts);
    in.MoveMouse(mouse, {5.0f, 5.0f});
    in.Update();
    EXPECT_EQ(Pointer::current(), &mouse);

    // The fallback is visible at once, without an update in between.
    in.Unplug(first);
    EXPECT_EQ(Gamepad::current(), &second);
    in.Unplug(second);
    EXPECT_EQ(Gamepad::current(), nullptr);
    EXPECT_EQ(Keyboard::current(), nullptr);
    // Plugging the same pad back in makes it current without any input, and it keeps its old name.
    in.Plug(first);
    EXPECT_EQ(Gamepad::current(), &first);
    EXPECT_EQ(first.name(), "Gamepad");
}

TEST_F(InputTest, DeviceNoticesAndQueuedInputOfAnUnpluggedDevice) {
    std::vector<std::string> notices;
    // The handler writes to a local list, so it has to be removed under the same key before this
    // test returns.
    InputSystem::onDeviceChange.Add(this, [&](InputDevice& d, InputDeviceChange c) {
        const char* kind = c == InputDeviceChange::Added ? "added" : c == InputDeviceChange::Removed ? "removed" : "changed";
        notices.push_back(d.name() + " " + kind);
    });
    Gamepad& pad = in.AddGamepad();
    // A second device of the same layout gets a number after its name, which keeps names unique:
    // "Gamepad", then "Gamepad1".
    Gamepad& pad2 = in.AddGamepad();
    pad.SetDisplayName("Pad");
    // The press is still queued when the pad goes away and returns, all before one update. Without
    // the drop it would reach the pad after its return.
    in.Press(pad.buttonSouth());
    in.Unplug(pad);
    in.Plug(pad);
    in.Update();
    EXPECT_FALSE(pad.buttonSouth().isPressed()) << "input queued before unplugging is dropped";
    InputSystem::onDeviceChange.RemoveAll(this);
    EXPECT_EQ(notices, (std::vector<std::string>{"Gamepad added", "Gamepad1 added", "Gamepad changed",
                                                 "Gamepad removed", "Gamepad added"}));
    (void)pad2;
}

TEST_F(InputTest, MotorSpeedsAreClampedAndRecorded) {
    Gamepad& pad = in.AddGamepad("XInputControllerWindows");
    pad.SetMotorSpeeds(0.25f, 1.5f);
    pad.ResetHaptics();
    EXPECT_EQ(pad.lowFrequencyMotorSpeed(), 0.0f);
    EXPECT_EQ(pad.motorSpeedHistory(),
              (std::vector<std::pair<float, float>>{{0.25f, 1.0f}, {0.0f, 0.0f}}));
}

// Works on the path text alone: no device is plugged in and no fixture is used.
TEST(ControlPaths, ReadableNames) {
    struct Case {
        const char* path;
        HumanReadableStringOptions options;
        const char* expected;
    };
    using O = HumanReadableStringOptions;
    const Case cases[] = {
        {"<Keyboard>/space", O::None, "Space [Keyboard]"},
        {"<Keyboard>/upArrow", O::None, "Up Arrow [Keyboard]"},
        {"<Keyboard>/upArrow", O::UseShortNames, "Up [Keyboard]"},
        {"<Keyboard>/escape", O::OmitDeviceUseShortNames, "Esc"},
        {"<Keyboard>/k", O::UseShortNames, "K [Keyboard]"},
        {"<Gamepad>/buttonSouth", O::None, "Button South [Gamepad]"},
        {"<Gamepad>/buttonNorth", O::UseShortNames, "North [Gamepad]"},
        {"<Gamepad>/rightStick/up", O::None, "Right Stick Up [Gamepad]"},
        {"<Gamepad>/rightTrigger", O::UseShortNames, "RT [Gamepad]"},
        {"<Mouse>/leftButton", O::UseShortNames, "LMB [Mouse]"},
        {"<Touchscreen>/primaryTouch/tap", O::None, "Primary Touch Tap [Touchscreen]"},
        {"<Pointer>/delta", O::None, "Delta [Pointer]"},
        {"<NPad>/buttonEast", O::UseShortNames, "buttonEast [NPad]"},
        {"*/{Submit}", O::None, "Submit"},
        {"<VirtualMouse>/position", O::None, "Position [Virtual Mouse]"},
        {"", O::None, ""},
        {"not a path", O::None, "not a path"},
    };
    for (const Case& c : cases) EXPECT_EQ(InputControlPath::ToHumanReadableString(c.path, c.options), c.expected) << c.path;
}

// Compares the very control objects found, and their order, not just how many there are.
TEST_F(InputTest, PathsMatchLayoutsNamesUsagesAndWildcards) {
    Keyboard& kb = in.AddKeyboard();
    Gamepad& pad = in.AddGamepad("DualShock4GamepadHID");
    Touchscreen& ts = in.AddTouchscreen();
    struct Case {
        const char* path;
        std::vector<InputControl*> expected;
    };
    // Names match whatever their case. A usage is searched on all devices, with the keyboard's
    // control before the pad's, in the order they were added. A path naming only a device yields
    // no controls, and neither does a device name without a leading slash or angle brackets.
    const Case cases[] = {
        {"<Gamepad>/buttonSouth", {&pad.buttonSouth()}},
        {"<DualShock4GamepadHID>/BUTTONSOUTH", {&pad.buttonSouth()}},
        {"/DualShock4GamepadHID/dpad/up", {&pad.dpad().up()}},
        {"*/{Submit}", {&kb["enter"], &pad.buttonSouth()}},
        {"*/{Cancel}", {&kb["escape"], &pad.buttonEast()}},
        {"<Touchscreen>/touch*/press", {}},
        {"<Keyboard>/noSuchKey", {}},
        {"<Keyboard>", {}},
        {"Keyboard/space", {}},
    };
    for (const Case& c : cases) {
        std::vector<InputControl*> got = InputSystem::FindControls(c.path);
        // The wildcard row has no written-out list, so it is checked by count and first element
        // and then leaves the loop body before the comparison below.
        if (std::string(c.path) == "<Touchscreen>/touch*/press") {
            EXPECT_EQ(got.size(), static_cast<std::size_t>(Touchscreen::kMaxTouches)) << c.path;
            EXPECT_EQ(got.front(), &ts.touch(0).press());
            continue;
        }
        EXPECT_EQ(got, c.expected) << c.path;
    }
    // A prefix that names a device covers nested controls as well, while one that names the dpad
    // leaves out its sibling buttons.
    EXPECT_TRUE(InputControlPath::MatchesPrefix("<Gamepad>", pad.dpad().left()));
    EXPECT_FALSE(InputControlPath::MatchesPrefix("<Gamepad>/dpad", pad.buttonSouth()));
    EXPECT_TRUE(InputControlPath::MatchesDevice("<Gamepad>", pad));
    // A path that goes on to a control does not count as a device match, even on the right device.
    EXPECT_FALSE(InputControlPath::MatchesDevice("<Gamepad>/buttonSouth", pad));
    // The pad's own layout is DualShock4GamepadHID, yet the generic path names Gamepad, so a
    // stored binding is not tied to one model.
    EXPECT_EQ(InputControlPath::GenericPath(pad.buttonNorth()), "<Gamepad>/buttonNorth");
}

}  // namespace
