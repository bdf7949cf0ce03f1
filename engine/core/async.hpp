#pragma once
// engine::AsyncOperation: a shared handle to work that finishes on a later frame (scene loads and
// unloads, streaming-folder fetches). A default-constructed operation is none: invalid and never done.
// A sequence may `co_await` an operation; it resumes in the update phase once the operation is done.

#include <memory>

#include "engine/core/event.hpp"

namespace engine {

namespace detail {
struct AsyncState;
}

class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncState> s) : state_(std::move(s)) {}

    bool valid() const { return state_ != nullptr; }
    explicit operator bool() const { return valid(); }
    bool isDone() const;
    // 0 to 1. A scene load rises each frame and holds at 0.9 while activation is not allowed.
    float progress() const;
    bool allowSceneActivation() const;
    // Activation comes at the end of the frame after the one in which it was allowed.
    void SetAllowSceneActivation(bool allow);
    // Loads progress side by side; the scene requests handled at one end of frame (activations,
    // unloads, immediate loads) go in decreasing priority, equal priorities in request order.
    int priority() const;
    void SetPriority(int priority);
    // Raised once, when the operation is done.
    Event<AsyncOperation>* completed() const;

    const std::shared_ptr<detail::AsyncState>& state() const { return state_; }
    bool operator==(const AsyncOperation& o) const { return state_ == o.state_; }

protected:
    std::shared_ptr<detail::AsyncState> state_;
};

}  // namespace engine
