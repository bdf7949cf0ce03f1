/*
 * Answers the game's input questions and lets a controller highlight and confirm dialogue choices,
 * thoughts and doors. The action queries read a shared set kept per engine, which EnsureActions
 * must have loaded before they report anything. Messages carry the validate and choice buttons,
 * and a confirmation goes to the manager of the running scene kind. IsClickUsed marks the frame's
 * press as spent, and AfterUpdates clears it once the frame's updates are over. Rebinding changes
 * the shared set and then passes the overrides on to the component's copy and the options.
 */
#include "game/core/control_management.hpp"

#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/narrative/though_utils.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/platform/platform_manager.hpp"

namespace {

// The action set and the after-update step belong to the engine they were made in: a run.
struct ControlState {
    // A new engine starts with an empty state, so the set is loaded again for each run.
    std::unique_ptr<engine::InputActionAsset> actions;
    engine::SystemHandle afterUpdates;
    // The component created last; the step tests it before each call, because it may be gone by
    // then.
    engine::Ref<ControlManagement> stepper;
};

ControlState* State() {
    auto* eng = engine::Engine::TryCurrent();
    return eng ? &eng->Service<ControlState>() : nullptr;
}

// Null without an engine, before the set is loaded or for an unknown path; the queries then answer
// as if nothing were pressed.
engine::InputAction* Action(std::string_view path) {
    auto* set = ControlManagement::inputActions();
    return set ? set->FindAction(path) : nullptr;
}

bool Down(std::string_view path) {
    auto* a = Action(path);
    return a && a->WasPressedThisFrame();
}

GameManager* Hub() { return GameManager::instance.get(); }

// Filled by the completion callback of Rebind and emptied by the next AfterUpdates, when that
// callback has returned.
std::shared_ptr<engine::RebindingOperation> retiredOperation;

// Without a hub the kind is Menu, so any other kind proves that Hub() is not null. The switches
// below rely on this when they use Hub() without a test of their own.
GameManager::sceneType Kind() { return Hub() ? Hub()->currentType : GameManager::sceneType::Menu; }

HubMemories_manager* HubDirectorOf(GameManager::sceneType kind) {
    if (!Hub()) return nullptr;
    if (kind == GameManager::sceneType::Crash) return Hub()->crash_manager.get();
    if (kind == GameManager::sceneType::Bedroom) return Hub()->bedroom_manager.get();
    return nullptr;
}

bool KeyDown(std::string_view key) {
    auto* kb = engine::Keyboard::current();
    if (!kb) return false;
    auto* k = kb->key(key);
    return k && k->wasPressedThisFrame();
}

}  // namespace

engine::InputActionAsset* ControlManagement::inputActions() {
    auto* s = State();
    return s ? s->actions.get() : nullptr;
}

// Loads the set on the first call of a run; s is used unchecked, so an engine must be current.
engine::InputActionAsset& ControlManagement::EnsureActions() {
    auto* s = State();
    if (!s->actions) {
        s->actions = engine::InputActionAsset::LoadDescription("BasicMecanic");
        s->actions->Enable();
        // A fresh set starts without a spent click or a remembered memory direction, so nothing
        // from an earlier run carries over.
        IsClickUsed = false;
        memoryLastValue = forwardPassValue = backwardPassValue = 0.0f;
    }
    return *s->actions;
}

void ControlManagement::OnCreate() {
    auto& set = EnsureActions();
    if (auto* player = GetComponent<engine::PlayerInput>(); player && !player->actions()) player->SetActions(set);
    auto* s = State();
    s->stepper = this;
    if (!s->afterUpdates) {
        // After every AfterUpdate: the flag must hold for the whole frame's updates, then clear.
        s->afterUpdates = engine::Engine::Current().AddSystem(engine::Phase::AfterUpdate, engine::order::AfterUpdate + 500, [] {
            // Looks the state and the component up again each frame instead of capturing this, so
            // the step may outlive the component that registered it.
            auto* st = State();
            if (st && st->stepper) st->stepper->AfterUpdates();
            else IsClickUsed = false;
        });
    }
}

void ControlManagement::OnInputMessage(std::string_view message, const engine::InputValue& value) {
    if (message == "OnValidateButton") OnValidateButton(value.GetFloat());
    else if (message == "OnChoiceUp") OnChoiceUp(value.GetFloat());
    else if (message == "OnChoiceDown") OnChoiceDown(value.GetFloat());
}

void ControlManagement::AfterUpdates() {
    retiredOperation.reset();
    const float moved = move;
    move = 0.0f;
    IsClickUsed = false;
    // The wait runs in unscaled time, so it also runs out while game time is stopped. Only when it
    // has run out does a move beyond 0.1 start it again.
    if (timerBetweenChange > 0)
        timerBetweenChange -= engine::Time::unscaledDelta();
    else if (std::fabs(moved) > 0.1f)
        timerBetweenChange = timingBetweenChange;
    // A pointer that moved off everything takes the controller's highlight away.
    auto* cursor = CursorEmulator::instance.get();
    if (cursor && !cursor->isUsingSelection && cursor->HoveringCount() == 0 &&
        (diagHighLight != -1 || thouHighLight != -1 || TDHighLight != -1))
        UpdateChoiceFocus(-1, -1, -1);
    // A finger on the screen keeps the on-screen pause button in sight.
    auto* touch = Action("Player/TouchScreen");
    if (touch && touch->IsPressed())
        if (auto* platform = Durvik::Porting::SinglePlayerPlatformManager::Instance()) platform->PopPauseButton();
}

// Queries ----------------------------------------------------------------------------------------
bool ControlManagement::GetMouseClickDown(int) { return Down("Player/MainClick"); }
// The button number is ignored; the state is that of the MainClick action.
bool ControlManagement::GetMouseClick(int) {
    auto* a = Action("Player/MainClick");
    return a && a->IsPressed();
}
bool ControlManagement::GetMouseClickUp(int) {
    auto* a = Action("Player/MainClick");
    return a && a->WasReleasedThisFrame();
}
// A key pressed as the new binding must not pause the game as well.
bool ControlManagement::GetPauseKey(int) { return !rebindingInProgress && Down("Player/Pause"); }
bool ControlManagement::GetScreenshotKey() { return !rebindingInProgress && Down("Player/Screenshot"); }

std::optional<engine::Vector2> ControlManagement::GetTouchTap() {
    // A platform dialog holds the game: taps are its own.
    if (Durvik::Porting::SinglePlayerPlatformManager::IsPaused()) return std::nullopt;
    auto* a = Action("Player/TouchScreen");
    if (!a || !a->WasPressedThisFrame()) return std::nullopt;
    return a->ReadVector2();
}

engine::Vector2 ControlManagement::GetMousePosition() {
    auto* cursor = CursorEmulator::instance.get();
    return cursor ? cursor->GetCursorPosition() : engine::Vector2{};
}
float ControlManagement::GetMouseHorizontalAxis() {
    auto* cursor = CursorEmulator::instance.get();
    return cursor ? cursor->GetCursorDelta().x : 0.0f;
}
float ControlManagement::GetMouseVerticalAxis() {
    auto* cursor = CursorEmulator::instance.get();
    return cursor ? cursor->GetCursorDelta().y : 0.0f;
}

float ControlManagement::GetMouseScrollValue(bool horizontal) {
    auto* a = Action("UI/ScrollWheel");
    if (!a) return 0.0f;
    auto v = a->ReadVector2();
    return horizontal ? v.x : v.y;
}

bool ControlManagement::GetAnyKey() {
    // Each device may be missing (no keyboard or mouse on a phone).
    if (auto* kb = engine::Keyboard::current(); kb && kb->anyKey().wasPressedThisFrame()) return true;
    if (auto* mouse = engine::Mouse::current();
        mouse && (mouse->leftButton().wasPressedThisFrame() || mouse->rightButton().wasPressedThisFrame()))
        return true;
    return GetMouseClickDown(0);
}

float ControlManagement::GetMemoriesForwardAxis() {
    // Returns before the remembered values are touched, so a toggled direction is back on the next
    // frame that has no spent click.
    if (IsClickUsed) return 0.0f;
    float forward = 0.0f, backward = 0.0f;
    auto* touch = Action("Player/TouchScreen");
    if (touch && touch->IsPressed()) {
        const float x = touch->ReadVector2().x;
        const float width = static_cast<float>(engine::Screen::width());
        // With a width of 1000, x = 500 moves forward and x = 499 backward.
        if (x >= width * 0.5f) forward = 1.0f;
        else backward = 1.0f;
    }
    float result;
    const OptionData* options = Hub() ? Hub()->optionData : nullptr;
    if (options && options->holdForMemoryMove) {
        result = forward > backward ? 1.0f : backward > forward ? -1.0f : 0.0f;
    } else {
        // In toggle mode the direction changes on release, when last frame's value was above zero
        // and this one is zero. A tap on the right half turns 0 into 1 and the next turns 1 into
        // 0; a tap on the left while the value is 1 gives -1 at once. Between taps the last
        // direction holds without a finger on the screen.
        const bool forwardReleased = forward == 0.0f && forwardPassValue > 0.0f;
        const bool backwardReleased = backward == 0.0f && backwardPassValue > 0.0f;
        if (forwardReleased) result = memoryLastValue == 1.0f ? 0.0f : 1.0f;
        else if (backwardReleased) result = memoryLastValue == -1.0f ? 0.0f : -1.0f;
        else result = memoryLastValue;
        forwardPassValue = forward;
        backwardPassValue = backward;
    }
    memoryLastValue = result;
    return result;
}

bool ControlManagement::GamepadDetected() { return engine::Gamepad::current() != nullptr; }
bool ControlManagement::GetDebugKey_UnlockCursor() { return KeyDown("v"); }
bool ControlManagement::GetDebugKey_GoToCrash() {
    auto* pad = engine::Gamepad::current();
    return KeyDown("r") || (pad && pad->buttonWest().wasPressedThisFrame());
}
bool ControlManagement::GetDebugKey_FinishMemories() {
    auto* pad = engine::Gamepad::current();
    return KeyDown("f") || (pad && pad->buttonNorth().wasPressedThisFrame());
}

// Validation -------------------------------------------------------------------------------------
void ControlManagement::OnValidateButton(float value) {
    // Acts on release: the values 0, 1, 0 confirm once, at the last one. A repeated zero does
    // nothing because passValue is zero by then.
    if (value == 0.0f && passValue != 0.0f) ValidateChoice();
    passValue = value;
}

int ControlManagement::GetDialogueChoiceCurrentNumber() const {
    switch (Kind()) {
        case GameManager::sceneType::LastDay: return Hub()->story_manager ? Hub()->story_manager->GetChoiceCurrentSize() : 0;
        case GameManager::sceneType::Bedroom: return Hub()->bedroom_manager ? Hub()->bedroom_manager->GetChoiceCurrentSize() : 0;
        default: return 0;
    }
}

// Callers take -1 as no thought at all and 0 as a thought without choices, which a confirmation
// advances.
int ControlManagement::GetThoughChoiceCurrentNumber() const {
    const auto kind = Kind();
    switch (kind) {
        case GameManager::sceneType::LastDay: return Hub()->story_manager ? Hub()->story_manager->GetThoughCurrentSize() : -1;
        case GameManager::sceneType::Crash:
        case GameManager::sceneType::Bedroom: {
            auto* hub = HubDirectorOf(kind);
            return hub ? hub->GetThoughCurrentSize() : -1;
        }
        case GameManager::sceneType::Memories:
            return Hub()->memorie_manager ? Hub()->memorie_manager->GetThoughCurrentSize() : -1;
        default: return -1;
    }
}

int ControlManagement::GetTDCurrentNumber() const {
    const auto kind = Kind();
    switch (kind) {
        case GameManager::sceneType::LastDay: return Hub()->story_manager ? Hub()->story_manager->GetTDCurrentSize() : 0;
        case GameManager::sceneType::Crash:
        case GameManager::sceneType::Bedroom: {
            auto* hub = HubDirectorOf(kind);
            return hub ? hub->GetTDCurrentSize() : 0;
        }
        default: return 0;
    }
}

// Confirms the highlighted entry in the order dialogue, thought, door, or asks for the next step
// when none is highlighted. Does nothing during a pause or once the frame's press is spent.
void ControlManagement::ValidateChoice() {
    if (!Hub() || Hub()->pause || IsClickUsed) return;
    // The pointer is over something of its own (a button, a choice) and no door is highlighted.
    if (CursorEmulator::instance && CursorEmulator::instance->HoveringCount() > 0 && TDHighLight == -1) return;
    const int diag = GetDialogueChoiceCurrentNumber();
    const int though = GetThoughChoiceCurrentNumber();
    const int doors = GetTDCurrentNumber();
    // A changed count means that the highlight was set for another list: index 2 of three choices
    // has no place in a list of one. The highlights are then dropped, and this press goes to
    // AdvanceRequest.
    if (diag != numberOfDiagChoice || though != numberOfThoughChoice || doors != numberOfTD) {
        diagHighLight = thouHighLight = TDHighLight = -1;
        FocusThough_General(true);
        numberOfDiagChoice = diag;
        numberOfThoughChoice = though;
        numberOfTD = doors;
    }
    if (diagHighLight != -1) {
        IsClickUsed = true;
        ChooseDiag(diagHighLight);
    } else if (thouHighLight != -1) {
        IsClickUsed = true;
        // A highlighted thought without choices has nothing to pick, so the press moves it on.
        if (numberOfThoughChoice != 0) ChooseThough(thouHighLight);
        else AdvanceThough();
    } else if (TDHighLight != -1) {
        IsClickUsed = true;
        ChooseTD(TDHighLight);
    } else {
        AdvanceRequest();
    }
}

// Up tries thoughts, then doors, then the last dialogue choice, so three choices start at index 2.
// DefaultFocusDown goes through the same groups in reverse and starts at dialogue choice 0. With
// nothing to focus the highlight stays as it is.
void ControlManagement::DefaultFocusUp() {
    const int though = GetThoughChoiceCurrentNumber();
    const int doors = GetTDCurrentNumber();
    const int diag = GetDialogueChoiceCurrentNumber();
    if (though != -1) UpdateChoiceFocus(-1, 0, -1);
    else if (doors > 0) UpdateChoiceFocus(-1, -1, 0);
    else if (diag > 0) UpdateChoiceFocus(diag - 1, -1, -1);
}

void ControlManagement::DefaultFocusDown() {
    const int though = GetThoughChoiceCurrentNumber();
    const int doors = GetTDCurrentNumber();
    const int diag = GetDialogueChoiceCurrentNumber();
    if (diag > 0) UpdateChoiceFocus(0, -1, -1);
    else if (doors > 0) UpdateChoiceFocus(-1, -1, 0);
    else if (though != -1) UpdateChoiceFocus(-1, 0, -1);
}

// Works on the counts that ValidateChoice has just stored, so it must not run before they are set.
// The dialogue moves on only when neither doors nor dialogue choices wait for an answer.
void ControlManagement::AdvanceRequest() {
    if (numberOfThoughChoice == 0) AdvanceThough();
    else if (numberOfTD == 0 && numberOfDiagChoice == 0) AdvanceDiag();
}

// Sets the indices directly: UpdateChoiceFocus would first send a focus-off call to an entry that
// the click may have removed.
void ControlManagement::CleanAfterClick() {
    diagHighLight = thouHighLight = TDHighLight = -1;
    FocusThough_General(true);
}

void ControlManagement::AdvanceDiag() {
    // The press counts as spent even when the scene kind has no dialogue to advance.
    IsClickUsed = true;
    if (Kind() == GameManager::sceneType::LastDay && Hub()->story_manager) Hub()->story_manager->OnClick_FromController();
    CleanAfterClick();
}

void ControlManagement::AdvanceThough() {
    IsClickUsed = true;
    if (Kind() == GameManager::sceneType::LastDay && Hub()->story_manager) Hub()->story_manager->NextStepOnThough();
    CleanAfterClick();
}

namespace {
using Kind_ = GameManager::sceneType;

Story_Manager* StoryOf() { return Hub() ? Hub()->story_manager.get() : nullptr; }

// The dialogue choice presenter of the scene kind: the story's in the last day, the bedroom's own.
Choice_Manager* ChoicesOf(Kind_ kind) {
    if (kind == Kind_::LastDay) return StoryOf() ? StoryOf()->GetChoiceMng() : nullptr;
    if (kind == Kind_::Bedroom && Hub()->bedroom_manager) return Hub()->bedroom_manager->choiceMng.get();
    return nullptr;
}

// The thought display of the scene kind.
Though_Utils* ThoughtsOf(Kind_ kind) {
    switch (kind) {
        case Kind_::LastDay: return StoryOf() ? StoryOf()->GetThoughUtils() : nullptr;
        case Kind_::Crash:
        case Kind_::Bedroom: {
            auto* hub = HubDirectorOf(kind);
            return hub ? hub->GetThoughUtils() : nullptr;
        }
        case Kind_::Memories: return Hub()->memorie_manager ? Hub()->memorie_manager->GetThoughUtils() : nullptr;
        default: return nullptr;
    }
}
}  // namespace

void ControlManagement::ChooseDiag(int index) {
    IsClickUsed = true;
    if (Hub())
        if (auto* choices = ChoicesOf(Kind())) choices->ChoiceMade_ByController(index);
    CleanAfterClick();
}

void ControlManagement::ChooseThough(int index) {
    const auto kind = Kind();
    if (kind == Kind_::LastDay && StoryOf()) StoryOf()->ChooseOnThough(index);
    else if (auto* hub = HubDirectorOf(kind)) hub->Choose_ByController(index);
    else if (kind == Kind_::Memories && Hub()->memorie_manager) Hub()->memorie_manager->Choose_ByController(index);
    CleanAfterClick();
}

void ControlManagement::ChooseTD(int index) {
    const auto kind = Kind();
    if (kind == Kind_::LastDay && StoryOf()) StoryOf()->ChooseTD_ByController(index);
    else if (auto* hub = HubDirectorOf(kind)) hub->ChooseTD_ByController(index);
    CleanAfterClick();
}

void ControlManagement::FocusThough_General(bool on) {
    const auto kind = Kind();
    if (!Hub()) return;
    if (kind == Kind_::LastDay && StoryOf()) StoryOf()->ChangeThoughFocus(on);
    else if (auto* hub = HubDirectorOf(kind)) hub->ChangeThoughFocus(on);
    else if (kind == Kind_::Memories && Hub()->memorie_manager) Hub()->memorie_manager->ChangeThoughFocus(on);
}

void ControlManagement::FocusDial(int index, bool on) {
    const int count = GetDialogueChoiceCurrentNumber();
    if (index < 0 || index >= count)
        engine::Log::Error("Focus on " + std::to_string(index) + " while only having " + std::to_string(count) + " though");
    if (!Hub()) return;
    if (auto* choices = ChoicesOf(Kind())) {
        if (on) choices->StartOver_ByController(index);
        else choices->EndOver_ByController(index);
    }
}

void ControlManagement::FocusThough(int index, bool on) {
    const int count = GetThoughChoiceCurrentNumber();
    if (index < 0 || index >= count)
        engine::Log::Error("Focus on " + std::to_string(index) + " while only having " + std::to_string(count) + " though");
    Though_Utils* thoughts = Hub() ? ThoughtsOf(Kind()) : nullptr;
    if (!thoughts) {
        engine::Log::Error("No though utils here !");
        return;
    }
    if (on) thoughts->HoverEnterChoice(index);
    else thoughts->HoverExitChoice();
}

void ControlManagement::FocusTD(int index, bool on) {
    const int count = GetTDCurrentNumber();
    if (index < 0 || index >= count)
        engine::Log::Error("Focus on TD " + std::to_string(index) + " while only having " + std::to_string(count) + " though");
    const auto kind = Kind();
    if (kind == Kind_::LastDay && StoryOf()) StoryOf()->FocusOnTD(index, on);
    else if (auto* hub = HubDirectorOf(kind)) hub->FocusOnTD(index, on);
}

// Each argument is the index to highlight in its group, or -1 for none. The groups are handled in
// turn, so going from dialogue choice 2 to door 0 with (-1, -1, 0) calls FocusDial(2, false) and
// then FocusTD(0, true).
void ControlManagement::UpdateChoiceFocus(int newDiag, int newThou, int newTD) {
    const int thoughts = GetThoughChoiceCurrentNumber();
    auto step = [](int& current, int next, auto focus) {
        // An unchanged index sends nothing, so repeated calls do not start the hover again.
        if (next == current) return;
        if (current != -1) focus(current, false);
        if (next != -1) focus(next, true);
        current = next;
    };
    step(diagHighLight, newDiag, [this](int i, bool on) { FocusDial(i, on); });
    step(thouHighLight, newThou, [this](int i, bool on) { FocusThough(i, on); });
    step(TDHighLight, newTD, [this](int i, bool on) { FocusTD(i, on); });
    // A thought on screen gets the general focus back whenever neither it nor a dialogue choice is
    // highlighted, also while a door is.
    if (thouHighLight == -1 && diagHighLight == -1 && thoughts != -1) FocusThough_General(true);
}

void ControlManagement::CleanControllerHighlight() {
    FocusThough_General(true);
    // Unlike CleanAfterClick this goes through the focus calls, so entries that are still shown
    // lose their highlight.
    UpdateChoiceFocus(-1, -1, -1);
}

// Maps and bindings ------------------------------------------------------------------------------
void ControlManagement::ChangeInputType(bool ui) {
    // The shared set stays whole (the pause key must still resume from the menu); the switch acts on
    // the player-input component's own copy.
    auto* player = GetComponent<engine::PlayerInput>();
    if (!player || !player->actions()) return;
    auto* playerMap = player->actions()->FindActionMap("Player");
    auto* uiMap = player->actions()->FindActionMap("UI");
    // Both maps are looked up before either is switched, so a missing one leaves the component as
    // it was.
    if (!playerMap || !uiMap) return;
    if (ui) {
        playerMap->Disable();
        uiMap->Enable();
    } else {
        uiMap->Disable();
        playerMap->Enable();
    }
}

namespace {
// Indexed by the value of BasicAction in Rebind, so the order here must follow that enum.
const char* const kBasicActionNames[] = {"ValidateButton", "ChoiceUp", "ChoiceDown", "ForwardMemory",
                                         "BackwardMemory", "Pause", "Screenshot"};

// The last binding whose effective path names the device kind, -1 when none does.
int LastBindingWith(const engine::InputAction& action, std::string_view kind) {
    int found = -1;
    const auto& bindings = action.bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].effectivePath().find(kind) != std::string::npos) found = static_cast<int>(i);
    return found;
}
}  // namespace

// Waits for a new key for one action on one device kind. The shared set stays disabled from here
// until the completion callback or CancelRebind enables it, and rebindingInProgress keeps pause
// and screenshot quiet meanwhile.
void ControlManagement::Rebind(BasicAction which, bool keyboard, std::function<void()> finishMethod) {
    auto& set = EnsureActions();
    auto* action = set.FindAction(std::string("Player/") + kBasicActionNames[static_cast<int>(which)]);
    if (!action) return;
    set.Disable();
    const std::string kind = keyboard ? "Keyboard" : "Gamepad";
    const int index = LastBindingWith(*action, kind);
    rebindingInProgress = true;
    // The component may be gone when the key arrives; the callback holds this reference and tests
    // it instead of using this.
    engine::Ref<ControlManagement> self(this);
    rebindingOperation = action->PerformInteractiveRebinding(index);
    rebindingOperation->WithControlsExcluding("Mouse");
    rebindingOperation->WithControlsExcluding(keyboard ? "<Gamepad>" : "<Keyboard>");
    rebindingOperation->OnMatchWaitForAnother(0.1);
    rebindingOperation->OnComplete([self, which, keyboard, index, kind, finishMethod](engine::RebindingOperation& op) {
        // Fetched again because the engine, and the set with it, may have ended in the meantime.
        auto* set = inputActions();
        op.Dispose();
        // The operation is running this callback: it is let go after the frame, not here.
        retiredOperation = std::move(rebindingOperation);
        rebindingInProgress = false;
        if (!set) return;
        if (which == BasicAction::ValidateButton && index >= 0) {
            // The same key must click too.
            const std::string path = op.action().bindings()[static_cast<std::size_t>(index)].effectivePath();
            if (auto* click = set->FindAction("Player/MainClick")) {
                // MainClick takes the new path on its last binding of the same device kind, or on
                // binding 0 when it has none.
                const int target = LastBindingWith(*click, kind);
                click->ApplyBindingOverride(target >= 0 ? target : 0, path);
            }
        }
        (void)keyboard;
        set->Enable();
        // Taken after the MainClick override, so the stored text holds both changes.
        const std::string overrides = set->SaveBindingOverridesAsJson();
        if (self) {
            if (auto* player = self->GetComponent<engine::PlayerInput>(); player && player->actions())
                player->actions()->LoadBindingOverridesFromJson(overrides, true);
        }
        if (GameManager::instance && GameManager::instance->optionData)
            GameManager::instance->optionData->currentBinding = overrides;
        // Called last, so it finds the set enabled and the options up to date.
        if (finishMethod) finishMethod();
    });
    // Started only once the exclusions and the callback are in place, since a match could
    // otherwise come before them.
    rebindingOperation->Start();
}

void ControlManagement::CancelRebind() {
    if (rebindingOperation) {
        rebindingOperation->Dispose();
        rebindingOperation.reset();
    }
    rebindingInProgress = false;
    // Undoes the Disable of Rebind, which the completion callback would otherwise have done.
    EnsureActions().Enable();
}

void ControlManagement::LoadRebind(const std::string& newBinding) {
    // The shared set and the component's copy are separate, so both need the overrides.
    EnsureActions().LoadBindingOverridesFromJson(newBinding, true);
    if (auto* player = GetComponent<engine::PlayerInput>(); player && player->actions())
        player->actions()->LoadBindingOverridesFromJson(newBinding, true);
}

// Keeps the overrides in force at this moment, so it has to run before a player's own bindings are
// loaded; ResetBinding would otherwise return to those.
void ControlManagement::SaveDefaultBinding() { defaultGameBinding = EnsureActions().SaveBindingOverridesAsJson(); }

void ControlManagement::ResetBinding() {
    LoadRebind(defaultGameBinding);
    if (Hub() && Hub()->optionData) Hub()->optionData->currentBinding = defaultGameBinding;
}
