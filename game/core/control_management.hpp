#pragma once
// The input facade: the one action set of the run ("BasicMecanic"), the queries every part of the
// game reads, the once-per-frame click flag, and the controller path that validates a highlighted
// choice or asks the story to advance.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/rebinding.hpp"

class ControlManagement : public engine::Component, public engine::InputMessageReceiver {
public:
    enum class BasicAction { ValidateButton = 0, ChoiceUp = 1, ChoiceDown = 2, ForwardMemory = 3,
                             BackwardMemory = 4, Pause = 5, Screenshot = 6 };

    // The action set of the run; none until the first ControlManagement is created.
    static engine::InputActionAsset* inputActions();
    // Builds and enables the set when it does not exist yet.
    static engine::InputActionAsset& EnsureActions();

    static inline bool IsClickUsed = false;
    static inline bool rebindingInProgress = false;
    static inline float memoryLastValue = 0.0f;
    static inline float forwardPassValue = 0.0f;
    static inline float backwardPassValue = 0.0f;

    float passValue = 0.0f;
    float move = 0.0f;
    float timingBetweenChange = 0.33f;
    float timerBetweenChange = 0.0f;
    int diagHighLight = -1;
    int thouHighLight = -1;
    int TDHighLight = -1;
    int numberOfDiagChoice = 0;
    int numberOfThoughChoice = -1;
    int numberOfTD = 0;
    std::string defaultGameBinding;
    bool uiInputModule = false;

    static void DeclareFields(engine::FieldList<ControlManagement>& f) {
        f("timingBetweenChange", &ControlManagement::timingBetweenChange);
        f("defaultGameBinding", &ControlManagement::defaultGameBinding)("uiInputModule", &ControlManagement::uiInputModule);
    }
    void OnCreate() override;
    void OnInputMessage(std::string_view message, const engine::InputValue& value) override;

    // Queries.
    static bool GetMouseClickDown(int index);
    static bool GetMouseClick(int index);
    static bool GetMouseClickUp(int index);
    static bool GetPauseKey(int index);
    static bool GetScreenshotKey();
    static std::optional<engine::Vector2> GetTouchTap();
    static engine::Vector2 GetMousePosition();
    static float GetMouseHorizontalAxis();
    static float GetMouseVerticalAxis();
    static float GetMouseScrollValue(bool horizontal);
    static bool GetAnyKey();
    static float GetMemoriesForwardAxis();
    static bool GamepadDetected();
    static bool GetDebugKey_UnlockCursor();
    static bool GetDebugKey_GoToCrash();
    static bool GetDebugKey_FinishMemories();
    static bool GetDebugKey_TeleportShortcut(int number) { (void)number; return false; }

    // Controller validation and focus.
    void OnValidateButton(float value);
    void OnChoiceUp(float value) { move = value; }
    void OnChoiceDown(float value) { move = -value; }
    void ValidateChoice();
    void AdvanceRequest();
    void AdvanceDiag();
    void AdvanceThough();
    void ChooseDiag(int index);
    void ChooseThough(int index);
    void ChooseTD(int index);
    void CleanAfterClick();
    void UpdateChoiceFocus(int newDiagHighLight, int newThouHighLight, int newTDHighLight);
    void CleanControllerHighlight();
    static void FocusThough_General(bool on);
    int GetDialogueChoiceCurrentNumber() const;
    int GetThoughChoiceCurrentNumber() const;
    int GetTDCurrentNumber() const;
    void Choice_Change(bool up) { (void)up; }
    // The first highlight when stepping up or down with nothing highlighted.
    void DefaultFocusUp();
    void DefaultFocusDown();

    void ChangeInputType(bool ui);
    void ChangeInputType() { ChangeInputType(uiInputModule); }
    // Listens for the next key (or pad control) and makes it the action's binding; finishMethod runs
    // when the new binding is in place.
    void Rebind(BasicAction action, bool keyboard, std::function<void()> finishMethod);
    void CancelRebind();
    static inline std::shared_ptr<engine::RebindingOperation> rebindingOperation;
    void LoadRebind(const std::string& newBinding);
    void SaveDefaultBinding();
    void ResetBinding();

    // The step after each frame's updates.
    void AfterUpdates();

private:
    void FocusDial(int index, bool on);
    void FocusThough(int index, bool on);
    void FocusTD(int index, bool on);
};
