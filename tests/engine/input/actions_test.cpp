// Action state per update: composites, the press point, several controls on one action, the
// initial state check, enabling and disabling.

#include "support.hpp"

using namespace engine;
using input_test::Fixture;
using input_test::InputTest;

namespace {

// Hooks one recorder onto the action's three events. The log is held by reference, so entries keep
// arriving after this returns, as updates and disabling raise events.
std::string Callbacks(InputAction& a, std::vector<std::string>& log) {
    auto record = [&log](const CallbackContext& c) {
        // With the recorder added to these three events alone, whatever is neither started nor
        // performed is written as canceled.
        const char* p = c.started() ? "started" : c.performed() ? "performed" : "canceled";
        // std::to_string prints six decimals, which is why the expected entries look like "started
        // 0.300000". A Vector2 action is logged as one number, its magnitude.
        log.push_back(std::string(p) + " " + std::to_string(c.ReadFloat()));
    };
    a.started.Add(record);
    a.performed.Add(record);
    a.canceled.Add(record);
    return {};
}

// One list of actions shared by two tests. Move has two parts named up and a stick beside its
// composite. Navigate uses other keys than Move, so each can be driven without moving the other.
const char* kComposites = R"([
  {"name":"Move","id":"a1","type":"Value","expectedControlType":"Vector2","bindings":[
    {"id":"c1","name":"WASD","composite":"Dpad","parts":[
      {"id":"p1","name":"up","path":"<Keyboard>/w"},{"id":"p2","name":"up","path":"<Keyboard>/upArrow"},
      {"id":"p3","name":"down","path":"<Keyboard>/s"},{"id":"p4","name":"left","path":"<Keyboard>/a"},
      {"id":"p5","name":"right","path":"<Keyboard>/d"}]},
    {"id":"b1","path":"<Gamepad>/leftStick"}]},
  {"name":"Navigate","id":"a2","type":"PassThrough","expectedControlType":"Vector2","bindings":[
    {"id":"c2","name":"Keys","composite":"2DVector","parts":[
      {"id":"q1","name":"up","path":"<Keyboard>/i"},{"id":"q2","name":"down","path":"<Keyboard>/k"},
      {"id":"q3","name":"left","path":"<Keyboard>/j"},{"id":"q4","name":"right","path":"<Keyboard>/l"}]}]},
  {"name":"Touch","id":"a3","type":"Value","expectedControlType":"Vector2","bindings":[
    {"id":"c3","name":"Touch","composite":"OneModifier","parts":[
      {"id":"r1","name":"modifier","path":"<Touchscreen>/touch0/press"},
      {"id":"r2","name":"binding","path":"<Touchscreen>/touch0/position"}]}]}
])";

// The keys stay down from one step to the next, so each row's value depends on the rows before it
// and the rows can't be reordered.
TEST_F(InputTest, DirectionCompositesCombineTheirParts) {
    Keyboard& kb = in.AddKeyboard();
    in.AddGamepad();
    auto asset = Fixture(kComposites);
    asset->Enable();
    InputAction& move = *asset->FindAction("Move");
    InputAction& nav = *asset->FindAction("Navigate");
    // About 0.7071, the length of each component of a unit diagonal.
    const float d = std::sqrt(0.5f);
    struct Step {
        std::vector<const char*> press, release;
        Vector2 value;
    };
    // Traced: after the third row w, upArrow and d are held. Adding a cancels d and leaves (0, 1).
    // Releasing both up keys leaves only a and d, so zero. The last row swaps a for s within one
    // update, leaving right and down.
    const Step steps[] = {
        {{"w"}, {}, {0.0f, 1.0f}},
        {{"upArrow"}, {}, {0.0f, 1.0f}},  // two keys on one part count once
        {{"d"}, {}, {d, d}},              // a diagonal is normalised
        {{"a"}, {}, {0.0f, 1.0f}},        // opposite parts cancel out
        {{}, {"w", "upArrow"}, {0.0f, 0.0f}},
        {{"s"}, {"a"}, {1.0f, -1.0f}},
    };
    for (const Step& s : steps) {
        for (const char* k : s.press) in.Press(kb[k]);
        for (const char* k : s.release) in.Release(kb[k]);
        in.Update();
        // Only the raw (1, -1) of the last row is clearly longer than 1 and gets scaled here, to
        // about (0.7071, -0.7071). The diagonal row is already written at unit length.
        Vector2 want = s.value.sqrMagnitude() > 1.0f ? s.value.normalized() : s.value;
        EXPECT_NEAR(move.ReadVector2().x, want.x, 1e-5f);
        EXPECT_NEAR(move.ReadVector2().y, want.y, 1e-5f);
    }
    // A stick and the composite on one action: the larger actuation wins.
    in.Set("<Gamepad>/leftStick", Vector2{0.0f, -0.5f});
    in.Update();
    // s and d are still held from the last step, so the composite has magnitude 1 against the
    // stick's 0.5. A win by the stick would read -0.5 here.
    EXPECT_NEAR(move.ReadVector2().y, -d, 1e-5f);
    EXPECT_EQ(move.activeControl()->name(), "s");

    // i is the up part and l the right part. Both go down before one update, so the composite goes
    // straight to the diagonal.
    in.Press(kb["i"]);
    in.Press(kb["l"]);
    in.Update();
    EXPECT_TRUE(nav.WasPerformedThisFrame());
    EXPECT_NEAR(nav.ReadVector2().x, d, 1e-5f);
    // Nothing is queued before this update and the keys are still held, so the value is unchanged.
    in.Update();
    EXPECT_FALSE(nav.WasPerformedThisFrame()) << "a pass-through performs on change only";
}

// OneModifier: the position while the finger is down, zero otherwise; it goes down once per touch.
TEST_F(InputTest, OneModifierReadsTheBindingWhileTheModifierIsPressed) {
    in.AddTouchscreen();
    auto asset = Fixture(kComposites);
    asset->Enable();
    InputAction& touch = *asset->FindAction("Touch");
    std::vector<std::string> log;
    Callbacks(touch, log);
    // One touch drives both parts: it presses touch0/press, the modifier, and sets
    // touch0/position, the binding.
    in.TouchDown(0, {300.0f, 400.0f});
    in.Update();
    EXPECT_TRUE(touch.WasPressedThisFrame());
    // The extra parentheses are needed because the macro would split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(touch.ReadVector2(), (Vector2{300.0f, 400.0f}));
    // A move with the finger still down changes the value without a new press, so it adds a
    // performed entry but no second started.
    in.TouchMove(0, {310.0f, 400.0f});
    in.Update();
    EXPECT_FALSE(touch.WasPressedThisFrame());
    EXPECT_TRUE(touch.IsPressed());
    EXPECT_EQ(touch.ReadVector2(), (Vector2{310.0f, 400.0f}));
    in.TouchUp(0);
    in.Update();
    EXPECT_TRUE(touch.WasReleasedThisFrame());
    EXPECT_EQ(touch.ReadVector2(), Vector2::zero);
    // The numbers are magnitudes: (300, 400) gives 500, and (310, 400) gives the square root of
    // 256100, about 506.063. Release ends the action with the value already at zero.
    EXPECT_EQ(log, (std::vector<std::string>{"started 500.000000", "performed 500.000000", "performed 506.063232",
                                             "canceled 0.000000"}));
}

// The press point is 0.5; the largest actuation among the bound controls is the action's value.
TEST_F(InputTest, PressPointAndTheLargestActuationWin) {
    Gamepad& pad = in.AddGamepad();
    auto asset = Fixture(R"([
      {"name":"Trigger","id":"t","type":"Button","expectedControlType":"Button","bindings":[
        {"id":"l","path":"<Gamepad>/leftTrigger"},{"id":"r","path":"<Gamepad>/rightTrigger"}]}])");
    asset->Enable();
    InputAction& t = *asset->FindAction("Trigger");
    std::vector<std::string> log;
    Callbacks(t, log);
    struct Step {
        float left, right;
        bool pressed, wentDown, released;
        float value;
    };
    // The third row shows that exactly 0.5 counts as pressed, where 0.49 did not. In the fourth
    // the left trigger takes over the value while the press simply continues, so there is no
    // second down. In the fifth both are under 0.5, so the press ends though the value is still
    // 0.4.
    const Step steps[] = {
        {0.3f, 0.0f, false, false, false, 0.3f},
        {0.3f, 0.49f, false, false, false, 0.49f},
        {0.3f, 0.5f, true, true, false, 0.5f},
        {0.9f, 0.5f, true, false, false, 0.9f},
        {0.2f, 0.4f, false, false, true, 0.4f},
        {0.0f, 0.0f, false, false, false, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.left) + " / " + std::to_string(s.right));
        // Each row sets both triggers outright, a zero included, so a trigger never keeps its
        // earlier value.
        in.Press(pad.leftTrigger(), s.left);
        in.Press(pad.rightTrigger(), s.right);
        in.Update();
        EXPECT_EQ(t.IsPressed(), s.pressed);
        EXPECT_EQ(t.WasPressedThisFrame(), s.wentDown);
        EXPECT_EQ(t.WasReleasedThisFrame(), s.released);
        EXPECT_NEAR(t.ReadFloat(), s.value, 1e-6f);
    }
    // Started comes at 0.3, below the press point, and performed at 0.5. The rise to 0.9 adds no
    // entry, unlike a Value action's change. Canceled waits for zero, one row after the release
    // was reported.
    EXPECT_EQ(log, (std::vector<std::string>{"started 0.300000", "performed 0.500000", "canceled 0.000000"}));
}

// With the check, a key already down when the action is enabled is reported at the next update;
// without it, the key counts only once it has been let go and pressed again.
TEST_F(InputTest, InitialStateCheckOnActivate) {
    Keyboard& kb = in.AddKeyboard();
    auto asset = Fixture(R"([
      {"name":"Checked","id":"a","type":"Value","expectedControlType":"Button","initialStateCheck":true,
       "bindings":[{"id":"b1","path":"<Keyboard>/space"}]},
      {"name":"Unchecked","id":"c","type":"Button","expectedControlType":"Button",
       "bindings":[{"id":"b2","path":"<Keyboard>/space"}]}])");
    InputAction& checked = *asset->FindAction("Checked");
    InputAction& unchecked = *asset->FindAction("Unchecked");
    // The press is taken in by an update before the actions are enabled, so enabling finds a key
    // that is held but no longer changing.
    in.Press(kb.spaceKey());
    in.Update();
    asset->Enable();
    EXPECT_FALSE(checked.IsPressed()) << "nothing before the next update";
    in.Update();
    EXPECT_TRUE(checked.WasPressedThisFrame());
    EXPECT_EQ(checked.ReadFloat(), 1.0f);
    EXPECT_FALSE(unchecked.IsPressed());
    // Waiting means enabled but not started, so the held key has not even begun the action.
    EXPECT_EQ(unchecked.phase(), InputActionPhase::Waiting);
    in.Release(kb.spaceKey());
    // No release is reported for a press the action never counted.
    in.Update();
    EXPECT_FALSE(unchecked.WasReleasedThisFrame());
    in.Press(kb.spaceKey());
    in.Update();
    EXPECT_TRUE(unchecked.WasPressedThisFrame());
}

// A disabled action reports nothing; disabling one in progress cancels it.
TEST_F(InputTest, EnableAndDisablePerMapAndForTheSet) {
    Keyboard& kb = in.AddKeyboard();
    auto asset = input_test::LoadBasicMecanic();
    asset->Enable();
    EXPECT_TRUE(asset->enabled());
    InputAction& pause = *asset->FindAction("Player/Pause");
    InputAction& uiValidate = *asset->FindAction("UI/ValidateButton");
    std::vector<std::string> log;
    Callbacks(pause, log);
    in.Press(kb.escapeKey());
    in.Press(kb.enterKey());
    in.Update();
    // An assertion, since the cancel checks below need an action that is in progress.
    ASSERT_TRUE(pause.IsPressed());
    // The checks that follow run with no update in between: the cancel, the zero value and the
    // phase change all happen inside Disable itself.
    asset->FindActionMap("Player")->Disable();
    EXPECT_FALSE(asset->FindActionMap("Player")->enabled());
    // The set counts as enabled only while both maps are, so one disabled map turns this false
    // even though UI goes on running.
    EXPECT_FALSE(asset->enabled());
    EXPECT_FALSE(pause.IsPressed());
    EXPECT_EQ(pause.ReadFloat(), 0.0f);
    EXPECT_EQ(pause.phase(), InputActionPhase::Disabled);
    EXPECT_EQ(log.back(), "canceled 0.000000");
    in.Update();
    EXPECT_TRUE(uiValidate.IsPressed()) << "the other map still runs";
    EXPECT_FALSE(pause.WasPressedThisFrame());

    asset->Disable();
    EXPECT_FALSE(uiValidate.IsPressed());
    // Escape and enter were never released, so enabling again meets two held keys, and the next
    // update reports both as fresh presses.
    asset->Enable();
    in.Update();
    EXPECT_TRUE(pause.WasPressedThisFrame()) << "Pause checks the initial state";
    EXPECT_TRUE(uiValidate.WasPressedThisFrame());
}

// A removed device's controls leave the actions; a device plugged later joins them.
TEST_F(InputTest, ActionsFollowPluggedDevices) {
    Gamepad& pad = in.AddGamepad();
    auto asset = input_test::LoadBasicMecanic();
    asset->Enable();
    InputAction& validate = *asset->FindAction("Player/ValidateButton");
    in.Press(pad.buttonSouth());
    in.Update();
    ASSERT_TRUE(validate.IsPressed());
    // The button is still held when the pad goes, so the release seen after the next update comes
    // from the removal and not from the button.
    in.Unplug(pad);
    in.Update();
    EXPECT_FALSE(validate.IsPressed());
    EXPECT_TRUE(validate.WasReleasedThisFrame());
    // The set is not enabled again or reloaded: the new pad has to join bindings that are already
    // active.
    Gamepad& other = in.AddGamepad();
    in.Press(other.buttonSouth());
    in.Update();
    EXPECT_TRUE(validate.WasPressedThisFrame());
    // Compared by address, which proves the press came from the new pad and not from a control of
    // the same name on the old one.
    EXPECT_EQ(validate.activeControl(), &other.buttonSouth());
}

}  // namespace
