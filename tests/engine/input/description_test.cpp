// The BasicMecanic description: what it holds, every binding driving its action, and the loader's
// refusals.

#include <cmath>

#include "support.hpp"

using namespace engine;
using input_test::InputTest;

namespace {

// The order the facade relies on: rebinding picks "the last binding whose path contains
// Keyboard/Gamepad", so the index of each such binding is fixed.
TEST(BasicMecanicDescription, HoldsMapsActionsAndSchemesInOrder) {
    auto asset = input_test::LoadBasicMecanic();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    EXPECT_EQ(asset->actionMaps()[0]->name(), "Player");
    EXPECT_EQ(asset->actionMaps()[1]->name(), "UI");
    EXPECT_EQ(asset->actionMaps()[0]->actions().size(), 13u);
    EXPECT_EQ(asset->actionMaps()[1]->actions().size(), 11u);

    std::vector<std::string> schemes;
    for (const auto& s : asset->controlSchemes()) schemes.push_back(s.name);
    // Compared as a whole vector, so a change of order fails as surely as a missing name.
    EXPECT_EQ(schemes, (std::vector<std::string>{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR", "Switch"}));
    const InputControlScheme* pad = asset->FindControlScheme("Gamepad");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->deviceRequirements.size(), 2u);
    EXPECT_FALSE(pad->deviceRequirements[0].isOptional);
    EXPECT_EQ(pad->deviceRequirements[1].controlPath, "<VirtualMouse>");
    EXPECT_TRUE(pad->deviceRequirements[1].isOptional);

    // Each number is an index into the action's bindings, with -1 for an action that has no
    // binding of that kind.
    struct Row {
        const char* action;
        int keyboard;
        int gamepad;
    };
    // The two kinds come in either order: ForwardMemory has its last gamepad binding at 1 and its
    // last keyboard one at 4, while Pause starts with the keyboard.
    const Row rows[] = {{"ValidateButton", 1, 2}, {"ChoiceUp", 2, 6}, {"ChoiceDown", 2, 6}, {"ForwardMemory", 4, 1},
                        {"BackwardMemory", 4, 1}, {"Pause", 0, 1},   {"Screenshot", 0, -1}, {"MainClick", 1, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        InputAction* a = asset->FindAction(std::string("Player/") + r.action);
        ASSERT_NE(a, nullptr);
        int kb = -1, gp = -1;
        // There is no break, so a later match overwrites an earlier one and the last index
        // remains. That is the same choice rebinding makes, and adding or moving a binding can
        // shift it.
        for (std::size_t i = 0; i < a->bindings().size(); ++i) {
            if (a->bindings()[i].effectivePath().find("Keyboard") != std::string::npos) kb = static_cast<int>(i);
            if (a->bindings()[i].effectivePath().find("Gamepad") != std::string::npos) gp = static_cast<int>(i);
        }
        EXPECT_EQ(kb, r.keyboard);
        EXPECT_EQ(gp, r.gamepad);
    }

    InputAction* move = asset->FindAction("Player/Move");
    // The list is flat: a composite takes one entry of its own and its parts follow as further
    // entries, so all of them count in the indexes. The composite's path holds its kind, not a
    // control.
    ASSERT_EQ(move->bindings().size(), 13u);
    EXPECT_TRUE(move->bindings()[1].isComposite);
    EXPECT_EQ(move->bindings()[1].name, "WASD");
    EXPECT_EQ(move->bindings()[1].path, "Dpad");
    EXPECT_TRUE(move->bindings()[2].isPartOfComposite);
    EXPECT_EQ(asset->FindAction("UI/Click")->interactions(), "Press");
    // An action that declares no control type reads as an empty string, not as a default type.
    EXPECT_EQ(asset->FindAction("Player/MainClick")->expectedControlType(), "");
    EXPECT_FALSE(asset->FindAction("Player/Fire")->wantsInitialStateCheck());
}

// How to make a binding's control produce a value, and the value its action should then read.
struct Drive {
    // When this is false no input was produced, and expected holds nothing to compare.
    bool reachable = true;
    ControlValue expected;
};

// Queues input for one binding and leaves the final update to the caller. The order of the
// branches matters: special devices and taps come first, then two-axis controls, and a plain press
// is the fallback.
Drive Actuate(InputTestDriver& in, const std::string& path, const std::string& partName) {
    auto found = InputSystem::FindControls(path);
    if (found.empty()) return {false, {}};
    // A path may match several controls. The first one is enough to drive the binding.
    InputControl& c = *found.front();
    const std::string& name = c.name();
    Vector2 at{120.0f, 80.0f};
    // The virtual mouse is written through its own methods instead of the test driver. Anything
    // but its position and scroll is treated as the left button.
    if (auto* vm = dynamic_cast<VirtualMouse*>(&c.device())) {
        if (name == "position") { vm->WritePosition({320.0f, 240.0f}); return {true, ControlValue::Of(Vector2{320, 240})}; }
        if (name == "scroll") { vm->WriteScroll({0.0f, 120.0f}); return {true, ControlValue::Of(Vector2{0, 120})}; }
        vm->WriteLeftButton(true);
        return {true, ControlValue::Scalar(1.0f)};
    }
    // A tap is a press and a release seen in separate updates, hence the update in the middle. The
    // caller's update then sees the finger lift. This has to come before the touchscreen branch,
    // which would leave the finger down.
    if (path.find("tap") != std::string::npos) {
        in.TouchDown(0, at);
        in.Update();
        in.TouchUp(0);
        return {true, ControlValue::Scalar(1.0f)};
    }
    if (dynamic_cast<Touchscreen*>(&c.device())) {
        in.TouchDown(0, at);
        // A part of a modifier composite yields the position even when its own path is the press
        // control, because the action reads the composite's value, here (120, 80), and not the
        // part's 1.
        bool isPosition = name == "position" || partName == "binding" || partName == "modifier";
        return {true, isPosition ? ControlValue::Of(at) : ControlValue::Scalar(1.0f)};
    }
    // Mouse controls other than these three, such as buttons, fall through to the press below.
    if (auto* mouse = dynamic_cast<Mouse*>(&c.device())) {
        if (name == "position") { in.MoveMouse(*mouse, {320.0f, 240.0f}); return {true, ControlValue::Of(Vector2{320, 240})}; }
        if (name == "delta") { in.MoveMouse(*mouse, {5.0f, -3.0f}); return {true, ControlValue::Of(Vector2{5, -3})}; }
        if (name == "scroll") { in.Scroll(*mouse, {0.0f, 120.0f}); return {true, ControlValue::Of(Vector2{0, 120})}; }
    }
    if (c.type() == InputControlType::Vector2) {
        in.Set(c, Vector2{0.0f, 1.0f});
        return {true, ControlValue::Of(Vector2{0.0f, 1.0f})};
    }
    in.Press(c);
    // A pressed direction part gives the action a unit vector from its composite, not the key's
    // own 1. Without the part name, w would be expected to read as a scalar.
    if (partName == "up") return {true, ControlValue::Of(Vector2::up)};
    if (partName == "down") return {true, ControlValue::Of(Vector2::down)};
    if (partName == "left") return {true, ControlValue::Of(Vector2::left)};
    if (partName == "right") return {true, ControlValue::Of(Vector2::right)};
    return {true, ControlValue::Scalar(1.0f)};
}

// Compares both components for scalars too, so a stray y on a button's value would fail.
void ExpectValue(const ControlValue& got, const ControlValue& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}

// Every binding of the description, through its device: the action reads the control's value
// and performs in that update. Bindings of device kinds we do not have resolve to nothing.
TEST_F(InputTest, EveryBindingDrivesItsAction) {
    // This copy is only walked for its bindings and is never enabled. The loop resets the input
    // system each time round, so the asset under test is loaded anew inside it.
    auto reference = input_test::LoadBasicMecanic();
    int reached = 0, unreachable = 0;
    for (const auto& map : reference->actionMaps())
        for (const auto& action : map->actions())
            for (std::size_t i = 0; i < action->bindings().size(); ++i) {
                const InputBinding& b = action->bindings()[i];
                // A composite's own entry names no control. Its parts are driven one by one as
                // later entries.
                if (b.isComposite) continue;
                SCOPED_TRACE(action->fullName() + " binding " + std::to_string(i) + " " + b.path);

                // Starts from nothing for each binding, so a key or finger left down by the
                // previous one cannot perform this action. The devices are added before the set is
                // enabled.
                InputSystem::Reset();
                in.AddKeyboard();
                in.AddMouse();
                in.AddTouchscreen();
                in.AddGamepad();
                in.AddVirtualMouse();
                auto asset = input_test::LoadBasicMecanic();
                InputAction* a = asset->FindAction(action->fullName());
                asset->Enable();
                // Takes in the starting state first, so that a perform seen later comes from the
                // input Actuate queues.
                in.Update();

                Drive d = Actuate(in, b.path, b.isPartOfComposite ? b.name : "");
                if (!d.reachable) {
                    ++unreachable;
                    bool absentKind = false;
                    // rfind with position 0 is a prefix test: only a path that begins with one of
                    // these kinds may resolve to nothing. A misspelt keyboard path would fail here
                    // instead of being skipped.
                    for (const char* kind : {"<NPad>", "<Joystick>", "<XRController>", "<Pen>"})
                        absentKind = absentKind || b.path.rfind(kind, 0) == 0;
                    EXPECT_TRUE(absentKind) << "a path of a device we have resolved to nothing";
                    continue;
                }
                ++reached;
                in.Update();
                EXPECT_TRUE(a->WasPerformedThisFrame());
                ExpectValue(a->ReadValueAsObject(), d.expected);
            }
    // Lower bounds, so the test can't pass by looping over an empty description or by finding most
    // paths unreachable.
    EXPECT_GT(reached, 60);
    EXPECT_GT(unreachable, 20);
}

// Malformed descriptions are refused with the file and the field named.
TEST(BasicMecanicDescription, LoaderNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message gives the full route to the field, with indexes counted from zero. In the
    // duplicate id case the binding reuses its action's id, which shows that ids are shared
    // between the two kinds and not counted separately.
    const Case cases[] = {
        {"{", "bad.json: (text): not valid JSON"},
        {"[]", "bad.json: description: expected an object"},
        {R"({"maps":[]})", "bad.json: description.name: missing"},
        {R"({"name":"X"})", "bad.json: description.maps: missing"},
        {R"({"name":"X","maps":[{"name":"M","id":"m","actions":[{"name":"A","id":"a","type":"Toggle"}]}]})",
         "bad.json: description.maps[0].actions[0].type: \"Toggle\" is not Value, Button or PassThrough"},
        {R"({"name":"X","maps":[{"name":"M","id":"m","actions":[{"name":"A","id":"a","type":"Value","bindings":[{"id":"b"}]}]}]})",
         "bad.json: description.maps[0].actions[0].bindings[0].path: missing"},
        {R"({"name":"X","maps":[{"name":"M","id":"m","actions":[{"name":"A","id":"a","type":"Value","bindings":[{"id":"a","path":"<Keyboard>/a"}]}]}]})",
         "bad.json: description.maps[0].actions[0].bindings[0].id: the id \"a\" is used twice"},
        {R"({"name":"X","maps":[{"name":"M","id":"m","actions":[{"name":"A","id":"a","type":"Value","bindings":[{"id":"c","composite":"Dpad","parts":[{"id":"p","name":"modifier","path":"<Keyboard>/a"}]}]}]}]})",
         "bad.json: description.maps[0].actions[0].bindings[0].parts[0].name: \"modifier\" is not a part of a Dpad composite"},
        {R"({"name":"X","maps":[{"name":"M","id":"m","actions":[{"name":"A","id":"a","type":"Value","initialStateCheck":"yes"}]}]})",
         "bad.json: description.maps[0].actions[0].initialStateCheck: expected true or false"},
        {R"({"name":"X","maps":[],"controlSchemes":[{"name":"S","devices":[{"optional":true}]}]})",
         "bad.json: description.controlSchemes[0].devices[0].path: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            InputActionAsset::FromJson(c.json, "bad.json");
            // Reached only if the loader throws nothing. ADD_FAILURE records the failure without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const InputDescriptionError& e) {
            // Only the start of the text is compared, so the loader may add detail after it. If
            // the text is shorter than the expected message, substr returns what there is and the
            // comparison fails.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
    }
    // A missing file and an unknown description name raise the same exception type as malformed
    // text, so a caller can catch one type for all of them.
    EXPECT_THROW(InputActionAsset::LoadFromFile("/nonexistent/BasicMecanic.json"), InputDescriptionError);
    EXPECT_THROW(InputActionAsset::LoadDescription("NoSuchDescription"), InputDescriptionError);
    EXPECT_EQ(InputActionAsset::LoadDescription("BasicMecanic")->name(), "BasicMecanic");
}

}  // namespace
