#pragma once
// Interactive rebinding: listen for the next control the player presses and make it the
// override of one binding.
//
//   auto op = action.PerformInteractiveRebinding(index);
//   op->WithControlsExcluding("Mouse").WithControlsExcluding("<Gamepad>")
//     .OnMatchWaitForAnother(0.1).OnComplete([](RebindingOperation& o) { ... }).Start();
//
// A control counts when it goes past the press point in an input update; position-like and
// synthetic controls never do, nor controls whose kind the action does not expect. After the
// first match the operation waits the given time for a better one (a larger actuation), then
// applies the generic path of the best ("<Keyboard>/k", "<Gamepad>/buttonNorth") to the binding
// and completes. With no binding to change (index -1) it completes at the next input update and
// changes nothing. Callbacks run during the input update.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class InputAction;
class InputControl;

class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
public:
    using Callback = std::function<void(RebindingOperation&)>;

    RebindingOperation(InputAction& action, int bindingIndex);
    ~RebindingOperation();

    // A fragment ("Mouse") excludes every control whose path contains it; a control path
    // ("<Gamepad>", "<Keyboard>/escape") excludes what it names and everything beneath.
    RebindingOperation& WithControlsExcluding(std::string pathOrFragment);
    RebindingOperation& OnMatchWaitForAnother(double seconds);
    RebindingOperation& OnComplete(Callback cb);
    RebindingOperation& OnCancel(Callback cb);
    RebindingOperation& Start();
    void Cancel();
    // Stops listening without calling anything.
    void Dispose();

    InputAction& action() const { return *action_; }
    int bindingIndex() const { return bindingIndex_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool canceled() const { return canceled_; }
    InputControl* selectedControl() const { return selected_; }
    // Candidates seen so far, best first.
    const std::vector<InputControl*>& candidates() const { return candidates_; }

    // Internal: one input update.
    void Process(double now);

private:
    bool Excluded(const InputControl& c) const;
    bool Acceptable(const InputControl& c) const;
    void Complete();

    InputAction* action_;
    int bindingIndex_;
    std::vector<std::string> excluded_;
    double wait_ = 0.0;
    Callback onComplete_, onCancel_;
    bool started_ = false, completed_ = false, canceled_ = false;
    InputControl* selected_ = nullptr;
    float bestScore_ = 0.0f;
    double matchTime_ = 0.0;
    std::vector<InputControl*> candidates_;
};

}  // namespace engine
