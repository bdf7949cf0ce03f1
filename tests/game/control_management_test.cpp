/*
 * Drives ControlManagement with simulated keyboard, touch and gamepad input and checks what
 * reaches the story, its thoughts and doors, and the directors of other scenes. InputScene builds
 * a story scene with the control object in it; a test lets frames pass, then sends taps or calls
 * the control directly. Results are read from the UI's texts or from Calls(), a shared list that
 * tests clear just before the step they measure. IsClickUsed is static and is cleared by a running
 * frame, so tests that call ValidateChoice repeatedly without a frame reset it by hand.
 */
#include "game/core/control_management.hpp"

#include <gtest/gtest.h>

#include "engine/input/test_driver.hpp"
#include "game_fixture.hpp"
#include "platform/platform_fixture.hpp"

namespace {

using namespace gametest;

// Kept in a base of its own because bases are built in the order they are listed: InputScene names
// it before StoryScene, so the driver and both pointers exist when StoryScene's constructor
// receives the setup lambda. As members of InputScene they would be initialized only after
// StoryScene had finished.
struct InputParts {
    engine::InputTestDriver in;
    engine::Keyboard* keyboard = nullptr;
    ControlManagement* control = nullptr;
};

// A last-day scene with the cursor object: the input facade and its player-input component.
struct InputScene : InputParts, StoryScene {
    // The lambda captures the constructor's parameter configure by reference, so it may only run
    // while this constructor is running and must not be kept for later.
    explicit InputScene(const std::string& script, std::function<void(StoryScene&)> configure = {})
        : StoryScene(script, {}, [&](StoryScene& s) {
              keyboard = &in.AddKeyboard();
              in.AddMouse();
              auto* cursor = engine::Entity::Create("Cursor");
              control = cursor->AddComponent<ControlManagement>();
              auto* player = cursor->AddComponent<engine::PlayerInput>();
              player->SetActions(ControlManagement::EnsureActions());
              // Runs last, so a test's own setup can already use the keyboard, the control and its
              // player input.
              if (configure) configure(s);
          }) {}

    void Frames(float seconds) {
        // Adding a half rounds to the nearest frame instead of cutting off: 1.7 s gives 102 frames
        // and 0.05 s gives 3. A product just below a whole number would otherwise lose a frame.
        const int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) in.Frame(1.0 / 60);
    }
    // Press and release the validate key, one frame each.
    void KeyTap() {
        in.Press(keyboard->spaceKey());
        in.Frame(1.0 / 60);
        in.Release(keyboard->spaceKey());
        in.Frame(1.0 / 60);
    }
};

TEST(ControlTap, ReleaseOfTheValidateKeyAdvancesTheStory) {
    InputScene s("Bar");
    // Long enough for the first line to appear. The assertion after it stops the test early if the
    // story has not got that far, since the tap would then prove nothing.
    s.Frames(1.7f);
    ASSERT_EQ(s.ui->Texts(), std::vector<std::string>{"Hello "});
    s.KeyTap();
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Hello ", "Second "}));
    EXPECT_FALSE(ControlManagement::IsClickUsed);  // cleared after the frame's updates
}

TEST(ControlTap, IgnoredWhilePausedOrWhenTheClickWasTaken) {
    InputScene s("Bar");
    s.Frames(1.7f);
    s.hub->pause = true;
    s.KeyTap();
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    s.hub->pause = false;
    // No frame runs between here and the direct call, so the flag is still set when ValidateChoice
    // looks at it. Once it is lowered, the same call advances the story and raises the flag
    // itself, which keeps a second action from using the same click.
    ControlManagement::IsClickUsed = true;
    s.control->ValidateChoice();
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    ControlManagement::IsClickUsed = false;
    s.control->ValidateChoice();
    EXPECT_EQ(s.ui->Texts().size(), 2u);
    EXPECT_TRUE(ControlManagement::IsClickUsed);
}

TEST(ControlTap, ShownDialogueChoiceBlocksTheAdvance) {
    InputScene s("Choices");
    s.Frames(1.7f);
    s.KeyTap();  // shows the choice list
    ASSERT_EQ(s.story->GetChoiceCurrentSize(), 1);
    const auto shown = s.ui->shown.size();
    // The choice stays open however long it waits: no focus was set on it, so the next tap neither
    // adds an entry to the UI nor picks it, and onChoice remains true.
    s.Frames(0.6f);
    s.KeyTap();
    EXPECT_EQ(s.ui->shown.size(), shown);
    EXPECT_TRUE(s.story->onChoice);
}

TEST(ControlTap, ThoughtWithoutChoicesTakesTheTapInsteadOfTheStory) {
    InputScene s("Bar");
    s.Frames(1.7f);
    // A running thought with no choices has priority over the story: the tap moves the thought on,
    // and the text count stays at 1.
    s.story->thoughRunning = 1;
    s.ui->thoughSize = 0;
    Calls().clear();
    s.KeyTap();
    EXPECT_EQ(Calls(), std::vector<std::string>{"NextStepOnThough"});
    EXPECT_EQ(s.ui->Texts().size(), 1u);
}

TEST(ControlTap, HighlightedThoughtChoiceIsChosen) {
    InputScene s("Bar");
    s.Frames(1.7f);
    s.story->thoughRunning = 1;
    s.ui->thoughSize = 2;
    s.control->ValidateChoice();  // learns the counts
    Calls().clear();
    // The arguments are the dialogue, thought and door index, with -1 for none. Index 1 is in
    // range here because the call above stored a count of two thoughts.
    s.control->UpdateChoiceFocus(-1, 1, -1);
    // Two direct calls with no frame between them: a flag left raised by the first would make the
    // second do nothing.
    ControlManagement::IsClickUsed = false;
    s.control->ValidateChoice();
    EXPECT_EQ(Calls(), std::vector<std::string>{"ChooseOnThough 1"});
    EXPECT_EQ(s.control->thouHighLight, -1);
    s.log.Clear();
    // No dialogue choice is on offer, so index 5 in the first position is out of range and is
    // reported as an error.
    s.control->UpdateChoiceFocus(5, -1, -1);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Focus on 5 while only having 0 though"));
}

TEST(ControlFocus, DefaultFocusPrefersTheThoughtGoingUpAndTheDialogueGoingDown) {
    {
        // The inner block destroys this scene before the next one is built, so two scenes never
        // share the static control state and the Calls() list.
        InputScene s("Bar");
        s.Frames(1.7f);
        s.story->thoughRunning = 1;
        s.ui->thoughSize = 2;
        s.control->DefaultFocusUp();
        EXPECT_EQ(s.control->thouHighLight, 0);
        EXPECT_EQ(s.control->diagHighLight, -1);
    }
    InputScene s("Choices");
    s.Frames(1.7f);
    s.KeyTap();
    ASSERT_EQ(s.story->GetChoiceCurrentSize(), 1);
    // One dialogue choice and two thoughts are now offered together, so the result shows which of
    // them wins.
    s.story->thoughRunning = 1;
    s.ui->thoughSize = 2;
    s.control->DefaultFocusDown();
    EXPECT_EQ(s.control->diagHighLight, 0) << "going down, the dialogue choice comes before the thought";
    EXPECT_EQ(s.control->thouHighLight, -1);
}

// The doors of the current segment that a gamepad can pick, and the pointer's hover gate.
TEST(ControlDoors, SelectableDoorsAndTheHoverGate) {
    InputScene s("Bar");
    auto* cursor = engine::Entity::Create("Pointer")->AddComponent<CursorEmulator>();
    // Each row varies one condition. An activeness of 0.5 or the inactive flag keeps a door out of
    // the selectable ones; needing a key does not, it only decides what happens on focus and
    // choice.
    struct DoorCase {
        const char* name;
        float activeness;
        bool inactive;
        bool needKey;
    };
    const DoorCase doors[] = {
        {"Window", 1.0f, false, false}, {"Fading", 0.5f, false, false}, {"Closed", 1.0f, true, false},
        {"Care", 1.0f, false, true}};
    for (const auto& d : doors) {
        auto* door = engine::Entity::Create(d.name)->AddComponent<RecordingDoor>();
        door->corresponding_ID = d.name;
        door->activenessByTimeline = d.activeness;
        door->inactive = d.inactive;
        door->needKey = d.needKey;
        // Compared with the story's keyMemories for the door that needs a key, which is why
        // setting CARE there later unlocks it.
        door->correspondingFlag = KeyThough::CARE;
        s.segment->allThoughDoor.push_back(door);
    }
    s.story->currentSegment = s.segment;
    s.Frames(1.7f);
    // Only doors fully let in by the timeline and in play count: Window, then the lock door Care.
    EXPECT_EQ(s.control->GetTDCurrentNumber(), 2);
    s.control->ValidateChoice();  // learns the counts; doors are up, so the story is not advanced
    EXPECT_EQ(s.ui->Texts().size(), 1u);

    Calls().clear();
    // Door indexes count the selectable doors, not allThoughDoor: Care is fourth in the segment
    // but has index 1 here. Still locked, it scatters its characters when focused, while Window at
    // index 0 takes a normal focus.
    s.control->UpdateChoiceFocus(-1, -1, 1);
    s.control->UpdateChoiceFocus(-1, -1, 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Door.ScatterChar Care", "Door.Focus_ByController Window True"}));

    // Hovering does not block a release while a door is highlighted.
    cursor->HoveringAdd("Something");
    Calls().clear();
    ControlManagement::IsClickUsed = false;
    s.control->ValidateChoice();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Door.TestClickOnTD_OnClick Window"});
    // A lock door without its key ignores the choice.
    s.control->UpdateChoiceFocus(-1, -1, 1);
    Calls().clear();
    ControlManagement::IsClickUsed = false;
    s.control->ValidateChoice();
    EXPECT_TRUE(Calls().empty());
    s.story->keyMemories = KeyThough::CARE;
    s.control->UpdateChoiceFocus(-1, -1, 1);
    ControlManagement::IsClickUsed = false;
    s.control->ValidateChoice();
    // The list is not cleared after the focus change, which may leave entries of its own, so only
    // the last call is compared.
    EXPECT_EQ(Calls().back(), "Door.TestClickOnTD_OnClick Care");

    // After the frame, a pointer over nothing takes the highlight away unless it is selecting.
    cursor->HoveringReset();
    // The pointer hovers nothing in both halves; this flag alone decides whether three frames
    // leave the highlight at 0 or drop it to -1.
    cursor->isUsingSelection = true;
    s.control->UpdateChoiceFocus(-1, -1, 0);
    s.Frames(0.05f);
    EXPECT_EQ(s.control->TDHighLight, 0);
    cursor->isUsingSelection = false;
    s.Frames(0.05f);
    EXPECT_EQ(s.control->TDHighLight, -1);

    // Without doors, a release while the pointer hovers something is not a tap.
    s.segment->allThoughDoor.clear();
    cursor->HoveringAdd("Something");
    s.KeyTap();
    EXPECT_EQ(s.ui->Texts().size(), 1u);
    cursor->HoveringReset();
    s.KeyTap();
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Hello ", "Second "}));
}

// The expected axis value is read one frame after the action: 1 for the right side of the screen,
// -1 for the left, 0 for standing still.
struct AxisStep {
    const char* action;  // "down-right", "down-left", "up", "hold"
    float expected;
};

// In toggle mode the value changes when the finger lifts and then stays. A second tap on the same
// side stops the movement, 1 to 0, while a tap on the other side reverses it at once, 1 to -1. In
// hold mode the value lasts only while the finger is down.
TEST(MemoryAxis, ToggleAndHoldModes) {
    for (bool hold : {false, true}) {
        InputScene s("Bar");
        auto& touch = s.in.AddTouchscreen();
        (void)touch;
        s.hub->optionData->holdForMemoryMove = hold;
        const std::vector<AxisStep> toggle = {
            {"down-right", 0}, {"hold", 0}, {"up", 1}, {"hold", 1}, {"down-right", 1}, {"up", 0},
            {"down-right", 0}, {"up", 1}, {"down-left", 1}, {"up", -1},
        };
        const std::vector<AxisStep> held = {{"down-right", 1}, {"hold", 1}, {"up", 0}, {"down-left", -1}, {"up", 0}};
        for (const auto& step : hold ? held : toggle) {
            const std::string a = step.action;
            if (a == "down-right") s.in.TouchDown(0, {1500, 500});
            if (a == "down-left") s.in.TouchDown(0, {100, 500});
            if (a == "up") s.in.TouchUp(0);
            s.in.Frame(1.0 / 60);
            EXPECT_EQ(ControlManagement::GetMemoriesForwardAxis(), step.expected) << (hold ? "hold " : "toggle ") << a;
        }
        s.hub->optionData->holdForMemoryMove = false;
    }
}

TEST(ControlQueries, PauseKeyAndDevices) {
    InputScene s("Bar");
    s.Frames(0.1f);
    EXPECT_FALSE(ControlManagement::GamepadDetected());
    s.in.Press(s.keyboard->escapeKey());
    s.in.Update();
    EXPECT_TRUE(ControlManagement::GetPauseKey(0));
    // Escape is still held, so the flag alone turns the answer to false. It is static and must be
    // lowered again, or later queries, in this test and others, would be blocked too.
    ControlManagement::rebindingInProgress = true;
    EXPECT_FALSE(ControlManagement::GetPauseKey(0));
    ControlManagement::rebindingInProgress = false;
    EXPECT_TRUE(ControlManagement::GetAnyKey());
    // Detection follows the connected devices directly; no frame is needed between adding the
    // gamepad and asking.
    s.in.AddGamepad();
    EXPECT_TRUE(ControlManagement::GamepadDetected());
}

TEST(ControlQueries, TapsBelongToAPlatformDialogAndAHeldTouchPopsThePauseButton) {
    using Durvik::Porting::SinglePlayerPlatformManager;
    InputScene s("Bar");
    s.in.AddTouchscreen();
    platformtest::StubPlatform platform;
    SinglePlayerPlatformManager::SetInstance(&platform);
    s.Frames(0.1f);
    s.in.TouchDown(0, {10.0f, 20.0f});
    s.in.Update();
    EXPECT_TRUE(ControlManagement::GetTouchTap().has_value());
    // No input update happens between the two queries, so the tap is still there and only the
    // paused time hides it.
    SinglePlayerPlatformManager::PauseTime();
    EXPECT_FALSE(ControlManagement::GetTouchTap().has_value()) << "a platform dialog holds the game";
    SinglePlayerPlatformManager::ResumeTime();
    // Zeroed so that the frames run during setup do not count towards the three expected below.
    platform.pops = 0;
    s.in.Frames(3);
    EXPECT_EQ(platform.pops, 3) << "every frame while the finger stays";
    s.in.TouchUp(0);
    s.in.Frames(3);
    // Popping has to end with the touch. The limit of 4 is the 3 from before plus at most one more
    // around the release; a pop in each of the three later frames would give 6.
    EXPECT_LE(platform.pops, 4);
    // The stub is a local object, so the manager has to let go of it before it is destroyed.
    SinglePlayerPlatformManager::SetInstance(nullptr);
}

}  // namespace

namespace {

TEST(ControlRebind, ValidateKeyRebindingAlsoMovesTheClickAndIsStored) {
    InputScene s("Bar");
    s.Frames(0.1f);
    bool finished = false;
    // The callback writes to a local by reference, so the rebinding has to finish within this
    // test; the assertion on finished below confirms that it did.
    s.control->Rebind(ControlManagement::BasicAction::ValidateButton, true, [&] { finished = true; });
    EXPECT_TRUE(ControlManagement::rebindingInProgress);
    s.in.Press(s.keyboard->escapeKey());
    s.in.Frame(1.0 / 60);
    EXPECT_FALSE(ControlManagement::GetPauseKey(0));  // the key goes to the rebinding
    s.in.Release(s.keyboard->escapeKey());
    // The rebinding does not have to complete on the key press itself; these 18 frames give it
    // time to end and call back.
    s.Frames(0.3f);
    ASSERT_TRUE(finished);
    EXPECT_FALSE(ControlManagement::rebindingInProgress);
    auto* set = ControlManagement::inputActions();
    auto* validate = set->FindAction("Player/ValidateButton");
    auto* click = set->FindAction("Player/MainClick");
    // Index 1 is the keyboard binding in both actions, by default the space key. MainClick must
    // follow although only ValidateButton was rebound, and the stored option text must contain the
    // new path.
    EXPECT_EQ(validate->bindings()[1].effectivePath(), "<Keyboard>/escape");
    EXPECT_EQ(click->bindings()[1].effectivePath(), "<Keyboard>/escape");
    EXPECT_NE(s.hub->optionData->currentBinding.find("<Keyboard>/escape"), std::string::npos);
    s.control->ResetBinding();
    EXPECT_EQ(validate->bindings()[1].effectivePath(), "<Keyboard>/space");
    EXPECT_EQ(s.hub->optionData->currentBinding, "");
}

}  // namespace

namespace {

// The calls one kind of scene should record, in order, for the fixed series of requests made in
// the loop: choose dialogue 0, thought 1 and door 2, focus door 0, then drop the thought focus.
struct KindCase {
    GameManager::sceneType kind;
    std::vector<std::string> calls;
};

// The same controller requests reach the director of each kind of scene.
TEST(ControlDispatch, RequestsGoToTheDirectorOfTheSceneKind) {
    using K = GameManager::sceneType;
    // A request that a scene kind has no use for leaves no entry. Crash, for example, ignores the
    // dialogue choice, so its list starts with thought 1: focus on, then Choose_ByController 1.
    // Credit records nothing at all.
    const KindCase cases[] = {
        {K::LastDay, {"ChoiceMade_ByController 0", "ChooseOnThough 1"}},
        {K::Crash, {"ChangeThoughFocus True", "Choose_ByController 1", "ChangeThoughFocus True", "ChooseTD_ByController 2",
                    "ChangeThoughFocus True", "FocusOnTD 0 True", "ChangeThoughFocus False"}},
        {K::Bedroom, {"ChoiceMade_ByController 0", "ChangeThoughFocus True", "Choose_ByController 1",
                      "ChangeThoughFocus True", "ChooseTD_ByController 2", "ChangeThoughFocus True",
                      "FocusOnTD 0 True", "ChangeThoughFocus False"}},
        {K::Memories, {"ChangeThoughFocus True", "Choose_ByController 1", "ChangeThoughFocus True",
                       "ChangeThoughFocus True", "ChangeThoughFocus False"}},
        {K::Credit, {}},
    };
    for (const auto& c : cases) {
        // A new scene for each kind, given only the director that belongs to it, so no director
        // from an earlier round can answer.
        InputScene s("Bar");
        auto* go = engine::Entity::Create("Directors");
        auto* choices = go->AddComponent<RecordingChoices>();
        s.ui->choice_Manager = choices;
        s.hub->currentType = c.kind;
        if (c.kind == K::Crash) s.hub->crash_manager = go->AddComponent<RecordingCrash>();
        if (c.kind == K::Bedroom) {
            auto* bedroom = go->AddComponent<RecordingBedroom>();
            // The bedroom reaches the choices through its own pointer, so it gets the same
            // recorder as the UI.
            bedroom->choiceMng = choices;
            s.hub->bedroom_manager = bedroom;
        }
        if (c.kind == K::Memories) s.hub->memorie_manager = go->AddComponent<RecordingMemory>();
        Calls().clear();
        s.control->ChooseDiag(0);
        s.control->ChooseThough(1);
        s.control->ChooseTD(2);
        s.log.Clear();
        s.control->UpdateChoiceFocus(-1, -1, 0);
        ControlManagement::FocusThough_General(false);
        // Entries that begin with "Cut" are left out before comparing; rfind from position 0
        // matches only at the start of the text.
        std::vector<std::string> calls;
        // The last day's thought focus is the story's own state, not a call.
        for (const auto& call : Calls())
            if (call.rfind("Cut", 0) != 0) calls.push_back(call);
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.kind);
    }
}

}  // namespace
