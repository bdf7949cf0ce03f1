// Binding overrides as JSON text (which comes back from save files, so bad text must be survived)
// and interactive rebinding.

#include "engine/core/log.hpp"
#include "engine/input/rebinding.hpp"
#include "support.hpp"

using namespace engine;
using input_test::InputTest;

namespace {

// Flattens the asset in map, action and binding order. The list carries no names or ids, so
// comparing two assets this way is meaningful only when both have the same structure, as two loads
// of one asset do.
std::vector<std::string> EffectivePaths(const InputActionAsset& asset) {
    std::vector<std::string> out;
    for (const auto& m : asset.actionMaps())
        for (const auto& a : m->actions())
            for (const InputBinding& b : a->bindings()) out.push_back(b.effectivePath());
    return out;
}

// Follows overrides from one asset through text into a second, then checks that they act on live
// input, pass to clones and can be removed again.
TEST_F(InputTest, OverridesRoundTripThroughJson) {
    Keyboard& kb = in.AddKeyboard();
    auto asset = input_test::LoadBasicMecanic();
    InputAction& validate = *asset->FindAction("Player/ValidateButton");
    InputAction& click = *asset->FindAction("Player/MainClick");
    EXPECT_EQ(asset->SaveBindingOverridesAsJson(), R"({"bindings":[]})");
    validate.ApplyBindingOverride(1, "<Keyboard>/k");
    click.ApplyBindingOverride(1, "<Keyboard>/k");
    const std::string text = asset->SaveBindingOverridesAsJson();
    // The text is compared character by character, so the order of members and the empty
    // "interactions" and "processors" are part of the format. The ids are read from the asset
    // instead of being written out here.
    EXPECT_EQ(text, std::string(R"({"bindings":[{"action":"Player/ValidateButton","id":")") + validate.bindings()[1].id +
                        R"(","interactions":"","path":"<Keyboard>/k","processors":""},{"action":"Player/MainClick","id":")" +
                        click.bindings()[1].id + R"(","interactions":"","path":"<Keyboard>/k","processors":""}]})");

    auto other = input_test::LoadBasicMecanic();
    // This override is missing from the text, so it shows whether loading clears what was there or
    // merely adds to it.
    other->FindAction("Player/Pause")->ApplyBindingOverride(0, "<Keyboard>/q");
    other->LoadBindingOverridesFromJson(text);
    EXPECT_EQ(EffectivePaths(*other), EffectivePaths(*asset)) << "loading replaces every override";
    EXPECT_EQ(other->SaveBindingOverridesAsJson(), text);

    // The override is live: K validates, Space no longer does.
    other->Enable();
    // Space is the authored path of this binding. It stays held while K is pressed, so the press
    // seen below can only come from K.
    in.Press(kb.spaceKey());
    in.Update();
    EXPECT_FALSE(other->FindAction("Player/ValidateButton")->IsPressed());
    in.Press(kb["k"]);
    in.Update();
    EXPECT_TRUE(other->FindAction("Player/ValidateButton")->WasPressedThisFrame());
    EXPECT_EQ(other->FindAction("Player/ValidateButton")->GetBindingDisplayString(1, HumanReadableStringOptions::UseShortNames),
              "K [Keyboard]");

    // Clones carry the overrides of the moment.
    auto clone = other->Clone();
    EXPECT_EQ(EffectivePaths(*clone), EffectivePaths(*other));

    // Blank text counts as having no overrides and clears those loaded before it. Unreadable text
    // behaves differently and leaves them alone.
    for (const char* none : {"", "   "}) {
        auto cleared = input_test::LoadBasicMecanic();
        cleared->LoadBindingOverridesFromJson(text);
        cleared->LoadBindingOverridesFromJson(none);
        EXPECT_EQ(cleared->SaveBindingOverridesAsJson(), R"({"bindings":[]})");
    }
    other->RemoveAllBindingOverrides();
    EXPECT_EQ(other->FindAction("Player/ValidateButton")->bindings()[1].effectivePath(), "<Keyboard>/space");
}

// Text from a save image: unreadable text changes nothing, a bad entry is skipped, and each is
// one log line.
TEST_F(InputTest, MalformedOverrideTextsAreLoggedAndIgnored) {
    // Loaded only to learn the id of the Pause binding. That works because every load of the asset
    // gives the same ids, so the id also fits the assets loaded per case below.
    auto probe = input_test::LoadBasicMecanic();
    const std::string pauseId = probe->FindAction("Player/Pause")->bindings()[0].id;
    // A valid entry placed after the bad one, so a case shows that loading carries on past the
    // entry it skips.
    const std::string good = R"({"action":"Player/Pause","id":")" + pauseId + R"(","path":"<Keyboard>/q"})";
    const std::string prefix = "Input: binding overrides of \"BasicMecanic\": ";
    struct Case {
        std::string text;
        std::string line;
        const char* pausePath;  // Pause binding 0 afterwards; it starts overridden with "<Keyboard>/x"
    };
    // Text refused as a whole keeps the earlier override, "<Keyboard>/x". Once the list can be
    // read, the old overrides go even if entries are skipped: in the last case the only entry is
    // bad, so Pause ends on its authored "<Keyboard>/escape", neither x nor 5.
    const Case cases[] = {
        {"{\"bindings\":[", prefix + "the text is not valid JSON; ignored", "<Keyboard>/x"},
        {"not json", prefix + "the text is not valid JSON; ignored", "<Keyboard>/x"},
        {"[1,2]", prefix + "the text is not an object; ignored", "<Keyboard>/x"},
        {R"({"bindings":"all"})", prefix + "\"bindings\" is not a list; ignored", "<Keyboard>/x"},
        {R"({"bindings":[7,)" + good + "]}", prefix + "entry 0 is not an object; skipped", "<Keyboard>/q"},
        {R"({"bindings":[{"path":"<Keyboard>/z"},)" + good + "]}", prefix + "entry 0 has no id; skipped", "<Keyboard>/q"},
        {R"({"bindings":[{"id":"no-such-id","path":"<Keyboard>/z"},)" + good + "]}",
         prefix + "entry 0 names no binding (id \"no-such-id\"); skipped", "<Keyboard>/q"},
        {R"({"bindings":[{"id":")" + pauseId + R"(","path":5}]})", prefix + "entry 0 has a member that is not text; skipped",
         "<Keyboard>/escape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto asset = input_test::LoadBasicMecanic();
        InputAction& pause = *asset->FindAction("Player/Pause");
        pause.ApplyBindingOverride(0, "<Keyboard>/x");
        // Created after the asset is loaded and overridden, so it holds only what the call under
        // test logs.
        LogCapture capture;
        EXPECT_NO_THROW(asset->LoadBindingOverridesFromJson(c.text));
        // Comparing the whole list also rules out a second line for the same fault.
        EXPECT_EQ(capture.texts(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(pause.bindings()[0].effectivePath(), c.pausePath);
    }
}

// Gives each rebinding test one device of each kind, an enabled asset and counters for how its
// operations end.
class RebindTest : public InputTest {
protected:
    void SetUp() override {
        keyboard = &in.AddKeyboard();
        mouse = &in.AddMouse();
        // A specific pad layout, so the tests can tell a generic "<Gamepad>" path from one that
        // names the model.
        pad = &in.AddGamepad("DualSenseGamepadHID");
        in.AddTouchscreen();
        asset = input_test::LoadBasicMecanic();
        asset->Enable();
    }
    // Exclusions may be written as a bare name or in angle brackets; the tests use both. The
    // caller should keep the returned pointer for as long as it wants to question the operation.
    std::shared_ptr<RebindingOperation> Start(const char* action, int index, std::vector<const char*> excluded) {
        InputAction& a = *asset->FindAction(action);
        auto op = a.PerformInteractiveRebinding(index);
        for (const char* e : excluded) op->WithControlsExcluding(e);
        // The handlers are set before Start and count into the fixture, so one test can run
        // several operations and the totals add up across them.
        op->OnMatchWaitForAnother(0.1).OnComplete([this](RebindingOperation&) { ++completions; })
            .OnCancel([this](RebindingOperation&) { ++cancels; });
        op->Start();
        return op;
    }
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Gamepad* pad = nullptr;
    // Owned here so that a test can destroy it while a rebinding is still running.
    std::unique_ptr<InputActionAsset> asset;
    int completions = 0, cancels = 0;
};

// A keyboard rebinding ignores the mouse and the pad, and completes 0.1 s after the key.
TEST_F(RebindTest, KeyboardRebindingHonoursExclusionsAndTheWait) {
    in.Press(keyboard->enterKey());  // held before the start: not a new press
    in.Update();
    auto op = Start("Player/ValidateButton", 1, {"Mouse", "<Gamepad>"});
    in.Press(mouse->leftButton());
    in.Press(pad->buttonNorth());
    in.Update();
    // Both excluded presses have been through an update by now and have not been picked, nor has
    // the held Enter.
    EXPECT_EQ(op->selectedControl(), nullptr);
    in.Press((*keyboard)["k"]);
    in.Update();
    EXPECT_EQ(op->selectedControl(), &(*keyboard)["k"]);
    // Five more updates stay silent and the sixth completes, which fits 0.1 s at 60 updates a
    // second.
    for (int i = 0; i < 5; ++i) {
        in.Update();
        EXPECT_EQ(completions, 0) << "update " << i;
    }
    in.Update();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(op->completed());
    InputAction& validate = *asset->FindAction("Player/ValidateButton");
    EXPECT_EQ(validate.bindings()[1].effectivePath(), "<Keyboard>/k");
    // Only the binding with the given index changes; its neighbours keep their paths and gain no
    // override.
    EXPECT_EQ(validate.bindings()[0].effectivePath(), "<Keyboard>/enter");
    EXPECT_FALSE(validate.bindings()[2].overridePath.has_value());
}

// A pad rebinding keeps the better of two presses within the wait and names it generically.
TEST_F(RebindTest, GamepadRebindingWaitsForABetterMatch) {
    auto op = Start("Player/ValidateButton", 2, {"Mouse", "<Keyboard>"});
    // A partial press is enough to become the candidate, but it can still be beaten until the wait
    // is over.
    in.Press(pad->rightTrigger(), 0.6f);
    in.Update();
    EXPECT_EQ(op->selectedControl(), &pad->rightTrigger());
    in.Update();
    in.Press(pad->buttonNorth());
    // Pressed together with the button to show that an excluded device stays out even when it is
    // just as fully pressed.
    in.Press((*keyboard)["k"]);
    in.Update();
    EXPECT_EQ(op->selectedControl(), &pad->buttonNorth()) << "a fuller press within the wait wins";
    in.Press(pad->buttonWest(), 0.7f);
    in.Update();
    EXPECT_EQ(op->selectedControl(), &pad->buttonNorth()) << "a weaker one does not";
    // Counted from buttonNorth, the weaker press used one update and these four make five, so the
    // sixth completes. Had the wait still run from the trigger, it would have ended inside this
    // loop.
    for (int i = 0; i < 4; ++i) in.Update();
    EXPECT_EQ(completions, 0) << "the wait restarts with the better match";
    in.Update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(asset->FindAction("Player/ValidateButton")->bindings()[2].effectivePath(), "<Gamepad>/buttonNorth");
}

TEST_F(RebindTest, CancelAndMissingBinding) {
    auto op = Start("Player/Pause", 0, {"Mouse"});
    in.Press((*keyboard)["k"]);
    in.Update();
    // K is already the candidate here, but the path is written only on completion, so cancelling
    // leaves the binding untouched.
    op->Cancel();
    // Ten updates outlast the wait of six, so a late completion would be noticed.
    for (int i = 0; i < 10; ++i) in.Update();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(asset->FindAction("Player/Pause")->bindings()[0].effectivePath(), "<Keyboard>/escape");

    // No binding to change: it completes at the next update without touching anything.
    auto none = Start("Player/Screenshot", -1, {"Mouse", "<Keyboard>"});
    EXPECT_EQ(completions, 0) << "never from inside Start";
    in.Update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(asset->SaveBindingOverridesAsJson(), R"({"bindings":[]})");

    // Disposed: nothing more is heard from it.
    auto gone = Start("Player/Pause", 0, {"Mouse"});
    gone->Dispose();
    in.Press(keyboard->spaceKey());
    in.Update();
    for (int i = 0; i < 10; ++i) in.Update();
    EXPECT_EQ(completions, 1);
}

// A rebinding whose action goes away ends with it, without a word.
TEST_F(RebindTest, EndsWithItsAsset) {
    auto op = Start("Player/Pause", 0, {});
    // The test still holds the operation, so the object outlives the action it was to change and
    // must not touch it afterwards.
    asset.reset();
    in.Press((*keyboard)["k"]);
    for (int i = 0; i < 10; ++i) in.Update();
    // Neither handler may run, and the sum checks both at once.
    EXPECT_EQ(completions + cancels, 0);
    EXPECT_FALSE(op->completed());
}

// Rebinding only offers controls of the kind the action expects, never positions or any-key.
TEST_F(RebindTest, OnlyButtonLikeControlsForAButtonAction) {
    auto op = Start("Player/ValidateButton", 1, {});
    // A position of 900 is far larger than any press, so choosing by size alone would pick it. The
    // stick itself is no candidate either; its right half is, because it acts as a button.
    in.MoveMouse(*mouse, {900, 900});
    in.Set(pad->leftStick(), Vector2{1.0f, 0.0f});
    in.Update();
    // Stops the test here on null, because the next line dereferences the control.
    ASSERT_NE(op->selectedControl(), nullptr);
    EXPECT_EQ(InputControlPath::GenericPath(*op->selectedControl()), "<Gamepad>/leftStick/right");
}

}  // namespace
