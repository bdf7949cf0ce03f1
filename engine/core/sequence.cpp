// Sequences: starting, waiting, resuming in the frame's passes, stopping.

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace detail {

namespace {

// Leaves a running sequence alone, since destroying a coroutine frame while its body executes is
// undefined behavior; whoever resumed it calls here again once running is false.
void FinishSequence(EngineImpl* e, SequenceState* s) {
    if (s->finished || s->running) return;
    s->finished = true;
    if (s->owner) {
        auto& v = EngineAccess::SeqList(s->owner);
        v.erase(std::remove(v.begin(), v.end(), s), v.end());
        s->owner = nullptr;
    }
    s->condition = nullptr;
    s->operation.reset();
    // The frame is destroyed last, after the state is detached and marked finished, so destructors
    // of the body's locals that stop this sequence again find nothing left to do. Nested bodies go
    // with it, as each is held by a Sequence inside its parent's frame.
    auto top = std::exchange(s->top, {});
    s->leaf = {};
    if (e) e->sequencesDirty = true;
    if (top) top.destroy();
}

void ResumeSequence(EngineImpl* e, SequenceState* s) {
    if (s->finished) return;
    if (!s->stopped && !s->done && s->leaf) {
        s->wait = WaitKind::None;
        s->running = true;
        s->leaf.resume();
        s->running = false;
    }
    // A body that ended or stopped itself during this run could not be cleaned up while running,
    // so it is done here.
    if (s->done || s->stopped) FinishSequence(e, s);
}

}  // namespace

// Called from inside the sequence's own body or condition, this only sets the flag, and the code
// that resumed it finishes the cleanup. Otherwise the frames are destroyed before this returns.
void StopSequenceState(EngineImpl* e, SequenceState* s) {
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) FinishSequence(e, s);
}

namespace {

// An expired or empty reference counts as ended, so waiting on a default-constructed handle
// continues at once.
bool OtherEnded(const std::weak_ptr<SequenceState>& w) {
    auto o = w.lock();
    return !o || o->finished || o->done || o->stopped;
}

}  // namespace

// Returning true leaves the body suspended; false lets it continue without giving up control.
bool BeginWait(SequenceState* s, std::coroutine_handle<> h, WaitKind kind, double amount,
               std::function<bool()> condition, std::shared_ptr<AsyncState> op,
               std::weak_ptr<SequenceState> other) {
    if (!s) return false;  // a body that was never started: nothing to wait with
    // Recorded first, so that a later resume enters the innermost waiting body directly rather
    // than the top one.
    s->leaf = h;
    if (s->stopped) return true;  // stopped: suspend here for good
    EngineImpl* e = CurrentImpl();
    s->wait = kind;
    s->waitFrame = e ? e->frame : 0;
    // Lets the end-of-frame pass tell a wait begun in that same pass from one begun earlier in the
    // frame.
    s->waitFromEndOfFrame = e && e->inEndOfFrameSequences;
    switch (kind) {
        // The deadline is absolute: Seconds(0.5) at time 10.0 gives a target of 10.5.
        case WaitKind::GameTime: s->target = (e ? e->time : 0.0) + amount; break;
        case WaitKind::RealTime: s->target = (e ? e->unscaledTime : 0.0) + amount; break;
        case WaitKind::Until:
        case WaitKind::While: {
            s->condition = std::move(condition);
            bool holds;
            try {
                bool v = s->condition ? s->condition() : true;
                holds = kind == WaitKind::Until ? v : !v;
            } catch (...) {
                // The rethrown exception surfaces at the co_await in the body, which may catch it
                // and wait again, so no half-registered wait may remain.
                s->condition = nullptr;
                s->wait = WaitKind::None;
                throw;
            }
            if (holds) {
                s->condition = nullptr;
                s->wait = WaitKind::None;
                return false;
            }
            break;
        }
        case WaitKind::Operation:
            if (!op || op->done) {
                s->wait = WaitKind::None;
                return false;
            }
            s->operation = std::move(op);
            break;
        case WaitKind::Other:
            if (OtherEnded(other)) {
                s->wait = WaitKind::None;
                return false;
            }
            s->other = std::move(other);
            break;
        default: break;
    }
    return true;
}

// A nested body that ends hands control straight to its parent, which becomes the leaf again. A
// top-level body, or one that failed, marks the whole sequence done, so an exception in a nested
// body also ends its parents without resuming them.
std::coroutine_handle<> SequencePromise::FinalAwaiter::await_suspend(std::coroutine_handle<SequencePromise> h) noexcept {
    SequencePromise& p = h.promise();
    if (p.state) {
        if (p.continuation && !p.failed) {
            p.state->leaf = p.continuation;
            return p.continuation;
        }
        p.state->done = true;
    }
    return std::noop_coroutine();
}

void SequencePromise::unhandled_exception() noexcept {
    failed = true;
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in a sequence: ") + ex.what());
    } catch (...) {
        Log::Error("Exception in a sequence");
    }
}

// On each early return the unreleased frame is destroyed along with seq, without the body having
// run.
SequenceHandle StartOwned(Component* owner, Sequence seq) {
    EngineImpl* e = CurrentImpl();
    if (!seq.valid()) return {};
    if (!e) {
        Log::Error("A sequence couldn't be started because no engine is running");
        return {};
    }
    if (owner) {
        if (owner->destroyed() || !owner->entity()) return {};
        if (!owner->entity()->activeInHierarchy()) {
            Log::Error("Sequence couldn't be started because the game object '" + owner->entity()->name() +
                       "' is inactive!");
            return {};
        }
    }
    auto st = std::make_shared<SequenceState>();
    Sequence::Handle h = seq.release();
    h.promise().state = st.get();
    st->top = h;
    st->leaf = h;
    st->owner = owner;
    st->order = ++e->sequenceOrder;
    // Both registrations come before the first run: a body that ends at once is removed from its
    // owner's list by FinishSequence, and adding it afterwards would leave a stale pointer there.
    // Sequences started by the body also land behind it in the order.
    e->sequences.push_back(st);
    SequenceHandle handle{std::weak_ptr<SequenceState>(st)};
    if (owner) EngineAccess::SeqList(owner).push_back(st.get());
    ResumeSequence(e, st.get());
    return handle;
}

void EngineAccess::RunSequences(EngineImpl& e, bool endOfFrame) {
    e.inEndOfFrameSequences = endOfFrame;
    // Goes by index and rereads the size, because a resumed body may start sequences and so
    // reallocate the vector.
    for (std::size_t i = 0; i < e.sequences.size(); ++i) {
        SequenceState* s = e.sequences[i].get();
        if (s->finished || s->running) continue;
        if (s->stopped) {
            StopSequenceState(&e, s);
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            // A wait begun during frame 7's update resumes at the end of frame 7; one begun in
            // that frame's end-of-frame pass resumes at the end of frame 8.
            ready = s->wait == WaitKind::EndOfFrame &&
                    (s->waitFrame < e.frame || (s->waitFrame == e.frame && !s->waitFromEndOfFrame));
        } else {
            switch (s->wait) {
                case WaitKind::NextFrame: ready = e.frame > s->waitFrame; break;
                // The frame test keeps a zero delay, whose target is already reached, from
                // resuming in the frame it began. The epsilon absorbs rounding in the summed time.
                case WaitKind::GameTime: ready = e.frame > s->waitFrame && e.time + kTimeEpsilon >= s->target; break;
                case WaitKind::RealTime:
                    ready = e.frame > s->waitFrame && e.unscaledTime + kTimeEpsilon >= s->target;
                    break;
                case WaitKind::Until:
                case WaitKind::While: {
                    // a condition is first tested again on the frame after the wait began
                    if (e.frame <= s->waitFrame) break;
                    bool holds = false;
                    // Marked running so that a condition that stops its own sequence only sets the
                    // flag, instead of destroying the function being called.
                    s->running = true;
                    try {
                        bool v = s->condition ? s->condition() : true;
                        holds = s->wait == WaitKind::Until ? v : !v;
                    } catch (const std::exception& ex) {
                        Log::Error(std::string("Exception in a sequence condition: ") + ex.what());
                        s->stopped = true;
                    } catch (...) {
                        Log::Error("Exception in a sequence condition");
                        s->stopped = true;
                    }
                    s->running = false;
                    if (s->stopped) {
                        StopSequenceState(&e, s);
                        continue;
                    }
                    ready = holds;
                    // Releases whatever the condition captured before the body goes on.
                    if (ready) s->condition = nullptr;
                    break;
                }
                case WaitKind::Operation:
                    // Has no frame test, so an operation that completes later in the frame the
                    // wait began can resume the body in that frame's pass.
                    ready = !s->operation || s->operation->done;
                    if (ready) s->operation.reset();
                    break;
                case WaitKind::Other: ready = OtherEnded(s->other); break;
                default: break;
            }
        }
        if (!ready) continue;
        s->wait = WaitKind::None;
        s->running = true;
        s->leaf.resume();  // exceptions end in the promise
        s->running = false;
        if (s->done || s->stopped) StopSequenceState(&e, s);
    }
    e.inEndOfFrameSequences = false;
}

}  // namespace detail

// The nested body shares its parent's state, so its waits and any stop apply to the whole chain.
// Returning its handle starts it immediately.
std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) {
    detail::SequenceState* s = parent.promise().state;
    h_.promise().state = s;
    h_.promise().continuation = parent;
    if (s) s->leaf = h_;
    return h_;
}

bool SequenceHandle::IsRunning() const {
    auto s = state_.lock();
    // A sequence that stopped itself already reports false here, even while its body runs on to
    // the next wait.
    return s && !s->finished && !s->done && !s->stopped;
}

void SequenceHandle::Stop() const {
    // The locked pointer keeps the state alive throughout the cleanup.
    if (auto s = state_.lock()) detail::StopSequenceState(detail::CurrentImpl(), s.get());
}

SequenceHandle StartSequence(Sequence seq) { return detail::StartOwned(nullptr, std::move(seq)); }
void StopSequence(const SequenceHandle& handle) { handle.Stop(); }

}  // namespace engine
