/*
 * Picks the strongest fresh press among the controls of the added devices and makes it the
 * override of one binding. Start hands the operation to InputSystem, and each Process call then
 * scores the controls, keeps the best in selected_ and calls Complete once the wait has run out.
 * The started_, completed_ and canceled_ flags gate these steps, so an operation ends once, by
 * completion or by cancelling. It must be owned by a shared_ptr, because Start, Cancel, Process
 * and Complete call shared_from_this.
 */
#include "engine/input/rebinding.hpp"

#include <algorithm>

#include "engine/input/actions.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

namespace {

bool ContainsNoCase(std::string_view text, std::string_view fragment) {
    // std::search finds an empty fragment at once, so without this test an empty exclusion would
    // rule out every control.
    if (fragment.empty()) return false;
    auto it = std::search(text.begin(), text.end(), fragment.begin(), fragment.end(), [](char a, char b) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
    return it != text.end();
}

}  // namespace

RebindingOperation::RebindingOperation(InputAction& action, int bindingIndex)
    : action_(&action), bindingIndex_(bindingIndex) {}

RebindingOperation::~RebindingOperation() = default;

RebindingOperation& RebindingOperation::WithControlsExcluding(std::string pathOrFragment) {
    excluded_.push_back(std::move(pathOrFragment));
    return *this;
}

RebindingOperation& RebindingOperation::OnMatchWaitForAnother(double seconds) {
    wait_ = seconds;
    return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Callback cb) {
    onCancel_ = std::move(cb);
    return *this;
}

RebindingOperation& RebindingOperation::Start() {
    if (started_ || completed_ || canceled_) return *this;
    started_ = true;
    InputSystem::RegisterRebinding(shared_from_this());
    return *this;
}

void RebindingOperation::Cancel() {
    if (!started_ || completed_ || canceled_) return;
    canceled_ = true;
    // Unregistering may drop the last other reference; this one keeps the operation alive until
    // the callback returns.
    auto keep = shared_from_this();
    InputSystem::UnregisterRebinding(this);
    if (onCancel_) onCancel_(*this);
}

void RebindingOperation::Dispose() {
    started_ = false;
    InputSystem::UnregisterRebinding(this);
}

bool RebindingOperation::Excluded(const InputControl& c) const {
    std::string path = c.path();
    for (const std::string& e : excluded_) {
        bool isPath = !e.empty() && (e[0] == '<' || e[0] == '/' || e[0] == '*');
        if (isPath ? InputControlPath::MatchesPrefix(e, c) : ContainsNoCase(path, e)) return true;
    }
    return false;
}

bool RebindingOperation::Acceptable(const InputControl& c) const {
    if (c.noisy() || c.synthetic() || c.type() == InputControlType::Touch) return false;
    const std::string& expected = action_->expectedControlType();
    bool scalar = c.type() == InputControlType::Button || c.type() == InputControlType::Axis;
    // An expected type other than these three names falls back to scalar controls, while an empty
    // one accepts any type that passed the first test.
    if (InputSystem::NamesEqual(expected, "Button") || InputSystem::NamesEqual(expected, "Axis")) {
        if (!scalar) return false;
    } else if (InputSystem::NamesEqual(expected, "Vector2")) {
        if (c.type() != InputControlType::Vector2) return false;
    } else if (!expected.empty() && !scalar) {
        return false;
    }
    // A stick's x and y halves move with its directions; offer the directions.
    if (c.type() == InputControlType::Axis && c.parent()) return false;
    return !Excluded(c);
}

void RebindingOperation::Process(double now) {
    if (!started_ || completed_ || canceled_) return;
    auto keep = shared_from_this();
    // With index -1 nothing has been selected yet, so Complete skips the override and only calls
    // back.
    if (bindingIndex_ < 0 || bindingIndex_ >= static_cast<int>(action_->bindings().size())) {
        Complete();
        return;
    }
    const float pressPoint = InputSystem::settings.defaultButtonPressPoint;
    InputControl* best = nullptr;
    float bestScore = 0.0f;
    for (InputDevice* d : InputSystem::devices())
        for (InputControl* c : d->allControls()) {
            float m = c->magnitude();
            // Only a crossing in this update counts. With a press point of 0.5, going from 0.2 to
            // 0.7 matches, but a control already held at 0.7 does not.
            if (m < pressPoint || c->previousValue().Magnitude() >= pressPoint) continue;
            if (!Acceptable(*c)) continue;
            if (m > bestScore) {
                best = c;
                bestScore = m;
            }
        }
    // Only a strictly larger score displaces the match, and it restarts the wait. With a wait of
    // 0.1, a 0.6 at time 1.00 followed by a 0.9 at 1.05 completes from 1.15 on.
    if (best && (!selected_ || bestScore > bestScore_)) {
        selected_ = best;
        bestScore_ = bestScore;
        matchTime_ = now;
        candidates_.insert(candidates_.begin(), best);
    }
    // The tiny term absorbs rounding in the summed times. A wait of 0 completes in the update of
    // the first match.
    if (selected_ && now - matchTime_ + 1e-9 >= wait_) Complete();
}

void RebindingOperation::Complete() {
    // Set before anything else, so a Cancel or Process call made from the callback returns at
    // once.
    completed_ = true;
    auto keep = shared_from_this();
    InputSystem::UnregisterRebinding(this);
    if (selected_ && bindingIndex_ >= 0) action_->ApplyBindingOverride(bindingIndex_, InputControlPath::GenericPath(*selected_));
    if (onComplete_) onComplete_(*this);
}

}  // namespace engine
