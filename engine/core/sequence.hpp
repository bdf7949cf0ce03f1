#pragma once
// Sequences: C++20 coroutines that span frames, started and owned by a component.
//
//   engine::Sequence Fader::FadeOut() {
//       while (alpha > 0) { alpha -= 1.0f / 60; co_await engine::Wait::Seconds(1.0f / 60); }
//   }
//   handle_ = StartSequence(FadeOut());
//
// Semantics:
// - Starting runs the body at once up to its first wait and returns a handle.
// - Waits: Wait::NextFrame(); Wait::EndOfFrame(); Wait::Seconds(s) in game time (never elapses while
//   the time scale is 0, except that Wait::Seconds(0) resumes on the next frame at any time scale,
//   as any delay resumes no earlier than that); Wait::RealSeconds(s) in unscaled time;
//   Wait::Until(f), Wait::While(f); `co_await op` for an AsyncOperation; `co_await handle` for another running sequence;
//   `co_await Other()` runs a nested sequence inline to its end.
// - Resumption: waits on a frame, a delay, a condition, an operation or another sequence resume in
//   the update phase (after Update, in the order the sequences were started); end-of-frame waits in
//   the end-of-frame phase. A delay or frame wait resumes on a later frame, never in the frame it
//   began; a condition, operation or sequence wait that already holds continues without waiting.
//   Conditions are tested once per frame from then on.
// - Stopping (by handle, or all of an owner) takes effect at the next wait: a sequence that stops
//   itself runs on to its next wait and is not resumed. A sequence ends with its owner's destruction
//   or the deactivation of its owner's object. Disabling the owner (SetEnabled(false)) is neither:
//   its sequences keep running, and a disabled component on an active object may start more.
// - An exception escaping a sequence is logged as an error and ends that sequence.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/async.hpp"

namespace engine {

class Component;
class Sequence;

namespace detail {
struct SequenceState;
struct SequencePromise;
}  // namespace detail

// A handle to a started sequence; none when default-constructed or when starting failed.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceState> s) : state_(std::move(s)), set_(true) {}

    // True while the sequence has neither finished nor been stopped.
    bool IsRunning() const;
    // Idempotent; no-op for none or a finished sequence.
    void Stop() const;
    // False for none (never started, or starting failed), true for any started sequence.
    explicit operator bool() const { return set_; }
    bool operator==(const SequenceHandle& o) const {
        return set_ == o.set_ && !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }
    void reset() {
        state_.reset();
        set_ = false;
    }

    const std::weak_ptr<detail::SequenceState>& state() const { return state_; }

private:
    std::weak_ptr<detail::SequenceState> state_;
    bool set_ = false;
};

// The return type of a sequence body.
class Sequence {
public:
    using promise_type = detail::SequencePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a sequence runs it inline to its end.
    bool await_ready() const noexcept { return !h_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Operation, Other };

struct SequenceState {
    std::coroutine_handle<> top;   // owned
    std::coroutine_handle<> leaf;  // innermost suspended body
    Component* owner = nullptr;
    std::uint64_t order = 0;
    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;  // frame the wait began in
    bool waitFromEndOfFrame = false;
    double target = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncState> operation;
    std::weak_ptr<SequenceState> other;
    bool running = false;
    bool stopped = false;
    bool done = false;
    bool finished = false;  // cleaned up: frames destroyed, detached from owner
};

struct SequencePromise {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(Sequence::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<SequencePromise> h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    bool failed = false;
};

// Registers the wait on the sequence; returns false when it already holds (continue at once).
bool BeginWait(SequenceState* s, std::coroutine_handle<> h, WaitKind kind, double amount,
               std::function<bool()> condition, std::shared_ptr<AsyncState> op,
               std::weak_ptr<SequenceState> other);

template <WaitKind K>
struct SimpleWait {
    double amount = 0.0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<SequencePromise> h) {
        return BeginWait(h.promise().state, h, K, amount, {}, {}, {});
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

namespace Wait {

inline detail::SimpleWait<detail::WaitKind::NextFrame> NextFrame() { return {}; }
inline detail::SimpleWait<detail::WaitKind::EndOfFrame> EndOfFrame() { return {}; }
inline detail::SimpleWait<detail::WaitKind::GameTime> Seconds(float seconds) { return {seconds}; }
inline detail::SimpleWait<detail::WaitKind::RealTime> RealSeconds(float seconds) { return {seconds}; }

struct Until {
    explicit Until(std::function<bool()> f) : condition(std::move(f)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<detail::SequencePromise> h) {
        return detail::BeginWait(h.promise().state, h, detail::WaitKind::Until, 0.0, std::move(condition), {}, {});
    }
    void await_resume() const noexcept {}
};

struct While {
    explicit While(std::function<bool()> f) : condition(std::move(f)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<detail::SequencePromise> h) {
        return detail::BeginWait(h.promise().state, h, detail::WaitKind::While, 0.0, std::move(condition), {}, {});
    }
    void await_resume() const noexcept {}
};

}  // namespace Wait

namespace detail {
struct OperationWait {
    std::shared_ptr<AsyncState> op;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<SequencePromise> h) {
        return BeginWait(h.promise().state, h, WaitKind::Operation, 0.0, {}, op, {});
    }
    void await_resume() const noexcept {}
};
struct OtherWait {
    std::weak_ptr<SequenceState> other;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<SequencePromise> h) {
        return BeginWait(h.promise().state, h, WaitKind::Other, 0.0, {}, {}, other);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::OperationWait operator co_await(const AsyncOperation& op) { return {op.state()}; }
inline detail::OtherWait operator co_await(const SequenceHandle& h) { return {h.state()}; }

// A sequence with no owner; it lives until it ends, is stopped, or the engine goes away.
SequenceHandle StartSequence(Sequence seq);
void StopSequence(const SequenceHandle& handle);

}  // namespace engine
