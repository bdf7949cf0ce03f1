// The player-input component: scheme switching and its exceptions, the binding mask, and the
// messages it sends within a frame.

#include <cmath>
#include <cstdio>

#include "engine/core/object.hpp"
#include "engine/input/player_input.hpp"
#include "support.hpp"

using namespace engine;
using input_test::InputTest;

namespace {

// Writes a value so that it compares well as text: anything within 0.0001 of a whole number
// becomes that number, so 0.99999 gives "1", while 0.5 gives "0.500".
std::string Num(float v) {
    char buf[32];
    if (std::fabs(v - std::round(v)) < 1e-4f)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(v)));
    else
        std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

// Sits on the same entity as the player input and writes messages and frame updates into one list,
// so their relative order can be checked.
class Recorder : public Component, public InputMessageReceiver {
public:
    // Not owned. It has to point at a list whenever a message that passes the filter can arrive.
    std::vector<std::string>* log = nullptr;
    // Message names to keep; when empty, every message is kept.
    std::vector<std::string> only;
    bool updates = false;
    void OnInputMessage(std::string_view message, const InputValue& value) override {
        if (!only.empty() && std::find(only.begin(), only.end(), message) == only.end()) return;
        log->push_back(std::string(message) + " " + Num(value.GetFloat()));
    }
    void Update() override {
        if (log && updates) log->push_back("update");
    }
};

class PlayerInputTest : public InputTest {
protected:
    void SetUp() override {
        keyboard = &in.AddKeyboard();
        mouse = &in.AddMouse();
        screen = &in.AddTouchscreen();
        pad = &in.AddGamepad();
        virtualMouse = &in.AddVirtualMouse();
        shared = input_test::LoadBasicMecanic();
    }
    // The default scheme and map are set before the actions are handed over, so they are in place
    // when the player sets itself up. The log is connected last, which leaves the setup out of the
    // record.
    PlayerInput& Make(const std::string& scheme, std::vector<std::string> only = {}) {
        Entity* go = Entity::Create("Cursor");
        recorder = go->AddComponent<Recorder>();
        recorder->only = std::move(only);
        player = go->AddComponent<PlayerInput>();
        player->defaultControlScheme = scheme;
        player->defaultActionMap = "Player";
        player->SetActions(*shared);
        recorder->log = &log;
        return *player;
    }
    // Returns what was recorded since the last call and leaves the log empty, so each check sees
    // only its own frame.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Touchscreen* screen = nullptr;
    Gamepad* pad = nullptr;
    VirtualMouse* virtualMouse = nullptr;
    // The set handed to the player, which works on its own copy. Tests compare the two to see that
    // a mask reaches only the copy.
    std::unique_ptr<InputActionAsset> shared;
    Recorder* recorder = nullptr;
    PlayerInput* player = nullptr;
    std::vector<std::string> log;
};

// Use of a device of another scheme switches; code writes, stick noise, letting go and devices
// whose scheme lacks a required device do not.
TEST_F(PlayerInputTest, SchemeSwitchesOnUseOfAnotherSchemesDevice) {
    PlayerInput& p = Make("Touch");
    int changes = 0;
    p.onControlsChanged.Add([&](PlayerInput&) { ++changes; });
    ASSERT_EQ(p.currentControlScheme(), "Touch");
    EXPECT_EQ(p.user().pairedDevices(), (std::vector<InputDevice*>{screen}));

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* scheme;
    };
    // The steps build on each other: letting the pad button go needs the press before it, and the
    // last step starts from Touch. Unplugging the mouse there leaves Keyboard&Mouse incomplete, so
    // the key cannot switch to it.
    const Step steps[] = {
        {"virtual mouse written", [&] { virtualMouse->WritePosition({5, 5}); virtualMouse->WriteLeftButton(true); }, "Touch"},
        {"stick inside the dead zone", [&] { in.Set(pad->leftStick(), Vector2{0.1f, 0.0f}); }, "Touch"},
        {"pad button", [&] { in.Press(pad->buttonSouth()); }, "Gamepad"},
        {"pad button let go", [&] { in.Release(pad->buttonSouth()); }, "Gamepad"},
        {"key", [&] { in.Press(keyboard->escapeKey()); }, "Keyboard&Mouse"},
        {"mouse of the same scheme", [&] { in.MoveMouse(*mouse, {40, 40}); }, "Keyboard&Mouse"},
        {"touch", [&] { in.TouchDown(0, {10, 10}); }, "Touch"},
        {"key with no mouse plugged", [&] { in.Unplug(*mouse); in.Press((*keyboard)["p"]); }, "Touch"},
    };
    int expectedChanges = 0;
    std::string last = "Touch";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        in.Update();
        EXPECT_EQ(p.currentControlScheme(), s.scheme);
        // The notice is expected once per actual switch and not for repeated use of the same
        // scheme. Over the eight steps that makes three: to Gamepad, to Keyboard&Mouse and back to
        // Touch.
        if (last != s.scheme) ++expectedChanges;
        last = s.scheme;
        EXPECT_EQ(changes, expectedChanges);
    }
}

TEST_F(PlayerInputTest, SwitchingPairsTheSchemesDevicesAndMasksTheCopyOnly) {
    PlayerInput& p = Make("Touch");
    std::vector<std::string> notices;
    // The event is shared by all users, hence the check for this player's user. The handler writes
    // to a local list and is removed before the checks.
    InputUser::onChange.Add(this, [&](InputUser& u, InputUserChange c, InputDevice* d) {
        if (&u != &p.user()) return;
        if (c == InputUserChange::DevicePaired) notices.push_back("paired " + d->name());
        if (c == InputUserChange::DeviceUnpaired) notices.push_back("unpaired " + d->name());
        if (c == InputUserChange::ControlSchemeChanged) notices.push_back("scheme " + u.controlScheme());
    });
    in.Press(pad->buttonSouth());
    in.Update();
    InputUser::onChange.RemoveAll(this);
    // Old devices go first, then the new ones come, and the scheme is announced last, so a
    // listener to that notice finds the pairing done. The Gamepad scheme also takes the virtual
    // mouse.
    EXPECT_EQ(notices, (std::vector<std::string>{"unpaired Touchscreen", "paired Gamepad", "paired VirtualMouse",
                                                 "scheme Gamepad"}));
    // The press that switched the scheme is the copy's in the same update.
    EXPECT_TRUE(p.actions()->FindAction("Player/ValidateButton")->WasPressedThisFrame());
    EXPECT_EQ(p.actions()->bindingMask(), std::optional<std::string>("Gamepad"));
    EXPECT_EQ(shared->bindingMask(), std::nullopt);
}

TEST_F(PlayerInputTest, MaskKeepsGrouplessBindingsUnderEveryScheme) {
    PlayerInput& p = Make("Touch");
    // Without this, pressing Enter would switch the player to Keyboard&Mouse and the Touch mask
    // would no longer be the one under test.
    p.neverAutoSwitchControlSchemes = true;
    // Enabled as a yardstick: it hears the same presses without a mask.
    shared->Enable();
    InputActionAsset& copy = *p.actions();
    in.Press(keyboard->enterKey());
    in.Press(keyboard->escapeKey());
    in.Press(mouse->rightButton());
    in.Update();
    EXPECT_EQ(p.currentControlScheme(), "Touch");
    EXPECT_FALSE(copy.FindAction("Player/ValidateButton")->IsPressed()) << "Enter belongs to Keyboard&Mouse";
    EXPECT_TRUE(copy.FindAction("Player/Pause")->IsPressed()) << "Escape has no group";
    EXPECT_TRUE(copy.FindAction("Player/BackwardMemory")->IsPressed()) << "the right button has no group";
    EXPECT_TRUE(shared->FindAction("Player/ValidateButton")->IsPressed()) << "the shared set has no mask";
    EXPECT_FALSE(copy.FindAction("UI/ValidateButton")->enabled()) << "only the default map is enabled";
}

// Messages: on performed with the value, on cancel with 0 for Value and PassThrough actions,
// never on a Button action's release; all of them in the input phase, before the after-input
// hooks and the frame's updates.
TEST_F(PlayerInputTest, MessagesWithinTheFrame) {
    Make("Keyboard&Mouse", {"OnValidateButton", "OnMainClick", "OnMove", "OnChoiceUp"});
    recorder->updates = true;
    // Together with the hook below this marks two points after input handling, so the log shows
    // that messages come before both.
    InputSystem::onAfterUpdate.Add(this, [&] { log.push_back("after input"); });
    engine.AddSystem(Phase::Input, order::AfterInput, [&] { log.push_back("hook"); });
    // One frame runs and its record is thrown away, so anything sent at startup does not mix with
    // the first check.
    engine.Step(1.0f / 60);
    Take();

    in.Press(keyboard->enterKey());
    in.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnValidateButton 1", "OnMainClick 1", "after input", "hook", "update"}));
    in.Release(keyboard->enterKey());
    in.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnValidateButton 0", "OnMainClick 0", "after input", "hook", "update"}));
    in.Press((*keyboard)["upArrow"]);
    in.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnMove 1", "OnChoiceUp 1", "after input", "hook", "update"}));
    in.Release((*keyboard)["upArrow"]);
    in.Frame();
    // The same release ends both actions, but OnChoiceUp stays silent, as a Button action does,
    // while OnMove reports 0.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnMove 0", "after input", "hook", "update"}));
    InputSystem::onAfterUpdate.RemoveAll(this);
}

// A short touch validates: performed in the update the finger lifts, cancelled (value 0) one
// update later. A long press sends nothing.
TEST_F(PlayerInputTest, TapValidatesOneUpdateAfterTheRelease) {
    Make("Touch", {"OnValidateButton", "OnMainClick", "OnFire"});
    engine.Step(1.0f / 60);
    struct Case {
        int heldFrames;
        std::vector<std::string> onRelease, after;
    };
    // Three frames make a tap and thirty are too long for one. OnFire has no 0 afterwards, unlike
    // the other two, because it sends nothing when it ends.
    const Case cases[] = {
        {3, {"OnFire 1", "OnValidateButton 1", "OnMainClick 1"}, {"OnValidateButton 0", "OnMainClick 0"}},
        {30, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        in.TouchDown(0, {200, 300});
        in.Frames(c.heldFrames);
        // Whatever was recorded during the hold is dropped, and from here messages go to a fresh
        // list. No frame runs while the log is unset.
        recorder->log = nullptr;
        Take();
        std::vector<std::string> got;
        recorder->log = &got;
        in.TouchUp(0);
        in.Frame();
        EXPECT_EQ(got, c.onRelease);
        got.clear();
        in.Frame();
        EXPECT_EQ(got, c.after);
        got.clear();
        // A third frame shows that the cancel is sent once and not repeated.
        in.Frame();
        EXPECT_TRUE(got.empty());
        // The local list ends with this pass of the loop, so the recorder must be pointed back at
        // the fixture's log first.
        recorder->log = &log;
    }
}

}  // namespace
