/*
 * Advances tweens and sequences over time and lets handles, ids or targets control them. UpdateAll
 * hands each root to UpdateRoot, which turns elapsed time into a target position for MoveTo;
 * MoveTo splits the move at loop ends, and InnerMove then writes a value or lets SequenceMove call
 * MoveTo on the nested tweens. The state lives in Core objects, which the handles share with the
 * Manager's list. Callbacks may control or kill the tween that is moving, so each step reports
 * through a Guard whether the move may go on. A sequence must be built before it starts.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/core.hpp"

namespace engine::tween {

namespace detail {

namespace {

// A tween placed in a sequence stays in roots until the next UpdateAll sweeps it out, so code that
// walks the list has to test inSequence.
struct Manager {
    std::vector<std::shared_ptr<Core>> roots;  // creation order
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    // True while UpdateAll walks roots. It makes a nested update return at once and stops Clear
    // from emptying the list under the walk.
    bool updating = false;

    // Handles kept past their engine read as killed, and killing them calls nothing: their
    // callbacks would reach objects that are gone.
    ~Manager() {
        for (auto& c : roots) Forget(*c);
    }
    // Marks the whole tree dead without running onKill. The version step makes the Guard of a move
    // in progress fail, so that move stops as well.
    static void Forget(Core& c) {
        c.active = false;
        c.playing = false;
        ++c.version;
        for (auto& it : c.items)
            if (it.tween) Forget(*it.tween);
    }
};

void UpdateAll(Manager& m, float gameDt, float unscaledDt);

// Each engine has its own tweens, updated in its update phase after the sequences; without an
// engine (plain unit tests) one process-wide set is driven by tween::Update.
struct TweenService {
    Manager manager;
    SystemHandle system;
    TweenService() {
        system = Engine::Current().AddSystem(Phase::Update, order::Tweens, [this] {
            UpdateAll(manager, Time::delta(), Time::unscaledDelta());
        });
    }
};

// The set is looked up on each call, so defaults and tweens belong to whichever engine is current
// at that moment.
Manager& M() {
    if (Engine* e = Engine::TryCurrent()) return e->Service<TweenService>().manager;
    static Manager fallback;
    return fallback;
}

// A move of an outermost tween stays valid while no callback has controlled or killed it.
struct Guard {
    Core* root;
    std::uint64_t version;
    bool Ok() const { return root->active && root->version == version; }
};

Core& RootOf(Core& c) {
    Core* r = &c;
    while (r->parent) r = r->parent;
    return *r;
}

// Returns whether the move may continue, even when there was nothing to call, so callers can chain
// it into their early returns.
bool Fire(const Callback& cb, const Guard& g) {
    if (cb) {
        Callback copy = cb;  // the callback may replace itself
        copy();
    }
    return g.Ok();
}

// Tests the bit before the function object. The OnXxx setters keep the two in step, and a callback
// whose bit is clear does not run.
bool Fire(const Core& c, CallbackBit bit, const Callback& cb, const Guard& g) {
    if ((c.callbacks & bit) == 0) return g.Ok();
    if (cb) {
        Callback copy = cb;  // the callback may replace itself
        copy();
    }
    return g.Ok();
}

// Position over all loops without the delay: loop 2 with a duration of 1.5 and local 0.5 gives
// 3.5.
double Full(const Core& c) { return c.loop * c.duration + c.local; }

// A finished tween of zero length also has loop 0 and local 0, so complete has to be tested too.
bool AtStart(const Core& c) { return c.loop == 0 && c.local <= 0.0 && !c.complete; }

float Progress(const Core& c, double v, bool forward) {
    // Without a length there is no ratio to take, so the direction alone picks the end state.
    if (c.duration <= 0.0) return forward ? 1.0f : 0.0f;
    auto t = static_cast<float>(v / c.duration);
    // A custom curve is not asked at the ends: they give exactly 0 and 1 whatever the curve would
    // return there.
    if (c.customEased) return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : c.customEase(t));
    Ease e = c.ease == Ease::Unset ? M().defaultEase : c.ease;
    return EaseValue(e, t, c.overshoot, c.period);
}

// Runs once per tween, at its first move or earlier when its length is needed. A speed-based tween
// keeps its speed in duration until now: distance 10 at speed 5 becomes 2 seconds. Code that needs
// Total() must therefore run after this.
void Startup(Core& c) {
    if (c.initialized) return;
    c.initialized = true;
    if (c.kind == Kind::Tweener && c.value) {
        c.value->Capture();
        if (c.speedBased) {
            double speed = c.duration;
            c.duration = speed > 0.0 ? c.value->Distance() / speed : 0.0;
        }
    }
}

// Captures nested start values right away, so they do not reflect what earlier tweens of the
// sequence will write later.
void InitDeep(Core& c) {
    Startup(c);
    for (auto& it : c.items)
        if (it.tween) InitDeep(*it.tween);
}

bool MoveTo(Core& c, double to, bool forward, bool fire, const Guard& g);

// Moves the playhead from p to n and brings the children along. Forward fires callbacks in (p, n],
// backward those in [n, p): going from 1 to 2 fires one at 2, and turning back to 1 does not fire
// it again but fires one at 1. Returns false once the guard fails.
bool SequenceMove(Core& c, double p, double n, bool forward, bool fire, const Guard& g) {
    auto& items = c.items;
    if (forward) {
        // The forward range leaves out p, so a callback at time 0 would be missed. zeroPending
        // says that it is still due.
        const bool zero = c.zeroPending && p <= 0.0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            // Relies on InsertItem keeping the items sorted by start.
            if (it.start > n) break;
            if (!it.tween) {
                if (fire && (it.start > p || (zero && it.start <= 0.0)) && !Fire(it.callback, g)) return false;
                continue;
            }
            Core& ch = *it.tween;
            double chTotal = ch.Total();
            // The comparison is strict so that a child ending exactly at p is still visited. A
            // zero-length tween at time 0 would otherwise be skipped; one already complete returns
            // from MoveTo at once.
            if (it.start + chTotal < p) continue;
            if (!MoveTo(ch, std::clamp(n - it.start, 0.0, chTotal), true, fire, g)) return false;
        }
        // A silent move that stays at 0 leaves the callbacks at 0 due for the next audible move.
        if (fire || n > 0.0) c.zeroPending = false;
    } else {
        // Children are undone last to first, so where two write the same value, the earlier one
        // has the final word.
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& it = items[i];
            if (it.start > p) continue;
            if (!it.tween) {
                if (fire && it.start >= n && it.start < p && !Fire(it.callback, g)) return false;
                continue;
            }
            Core& ch = *it.tween;
            double chTotal = ch.Total();
            if (it.start + chTotal < n) continue;
            if (!MoveTo(ch, std::clamp(n - it.start, 0.0, chTotal), false, fire, g)) return false;
        }
        // Callbacks at 0 that fired on the way back do not fire again on turning forward; after a
        // silent rewind they are due.
        if (n <= 0.0) c.zeroPending = !fire;
    }
    return true;
}

// Moves inside loop `a` from local time l0 to l1.
bool InnerMove(Core& c, long a, double l0, double l1, bool forward, bool fire, const Guard& g) {
    const double D = c.duration;
    const bool odd = c.loopType == LoopType::Yoyo && (a % 2) != 0;
    double v0 = odd ? D - l0 : l0;
    double v1 = odd ? D - l1 : l1;
    const bool dir = odd ? !forward : forward;
    if (c.kind == Kind::Tweener) {
        // Inside a sequence a tween is not killed with its target: it must then write nothing, as
        // what it writes through may have gone with the target.
        const bool targetGone = c.target && !c.targetRef;
        if (c.value && !targetGone)
            c.value->Apply(Progress(c, v1, dir), c.loopType == LoopType::Incremental ? static_cast<int>(a) : 0);
        return g.Ok();
    }
    const bool linear = !c.customEased && c.ease == Ease::Linear;
    // An ease on a sequence bends its playhead: both ends of the step are eased and scaled back to
    // seconds, so the children see uneven time. Linear skips this and passes the times on
    // unchanged.
    if (!linear && D > 0.0) {
        v0 = D * Progress(c, v0, dir);
        v1 = D * Progress(c, v1, dir);
    }
    return SequenceMove(c, v0, v1, dir, fire, g);
}

// Moves a tween to a position over all its loops. Returns false when a callback controlled or
// killed the outermost tween, which then must not be touched any more by this move.
bool MoveTo(Core& c, double to, bool forward, bool fire, const Guard& g) {
    const bool isRoot = c.parent == nullptr;
    // Even on a silent move the outermost tween still reports start, update and completion. Nested
    // tweens stay quiet, and step and rewind callbacks need fire.
    const bool ownMain = fire || isRoot;
    if (forward) {
        // These early exits let a sequence call MoveTo on children that have nothing to do. An
        // unstarted tween gets through even for position 0, and so does one at 0 whose callbacks
        // there are still due.
        if (c.complete) return true;
        if (c.started && c.duration > 0.0 && to <= Full(c) && !(c.zeroPending && Full(c) <= 0.0)) return true;
    } else {
        if (AtStart(c)) return true;
    }
    Startup(c);
    if (!c.started) {
        // Set before the callback, so onStart cannot run twice if it moves the tween itself.
        c.started = true;
        if (ownMain && !Fire(c, kOnStart, c.onStart, g)) return false;
    }
    const double D = c.duration;
    // Clamped only after Startup, because a speed-based tween has no real total before it.
    to = std::clamp(to, 0.0, c.Total());
    bool completedNow = false;
    bool arrivedStart = false;
    if (forward) {
        // A tween without length finishes in one step whatever its loop count. In the loop below
        // an endless one would never use up its time.
        if (D <= 0.0) {
            if (!InnerMove(c, 0, 0.0, 0.0, true, fire, g)) return false;
            c.complete = true;
            completedNow = true;
        } else {
            long a = c.loop;
            double lfrom = c.local;
            double lto = to - a * D;
            // Each pass uses up one loop. With duration 2, three loops and position 1.5, a move to
            // 4.5 plays 1.5 to 2, then all of loop 1, then 0 to 0.5 in loop 2, which leaves loop 2
            // and local 0.5.
            while (true) {
                if (lto >= D) {
                    if (!InnerMove(c, a, lfrom, D, true, fire, g)) return false;
                    c.local = D;
                    // The last loop does not roll over: loop stays at loops - 1 and local at the
                    // full duration, so Full() equals the total.
                    if (c.loops >= 0 && a + 1 >= c.loops) {
                        c.complete = true;
                        completedNow = true;
                        break;
                    }
                    // Runs while loop and local still describe the end of the finished loop.
                    if (fire && !Fire(c, kOnStepComplete, c.onStepComplete, g)) return false;
                    ++a;
                    c.loop = a;
                    c.local = 0.0;
                    lto -= D;
                    lfrom = 0.0;
                    // A restarting sequence must put its children back to their start, silently,
                    // before the next loop. A yoyo one plays on from the end, so its children stay
                    // where they are.
                    if (c.kind == Kind::Sequence && c.loopType != LoopType::Yoyo) {
                        if (!SequenceMove(c, D, 0.0, false, false, g)) return false;
                    }
                    // Makes the callbacks at time 0 fire again in the new loop.
                    c.zeroPending = true;
                    // Landing exactly on a boundary shows the start of the new loop: with duration
                    // 2, a move to 2 ends at loop 1, local 0.
                    if (lto <= 0.0) {
                        if (!InnerMove(c, a, 0.0, 0.0, true, fire, g)) return false;
                        break;
                    }
                } else {
                    if (!InnerMove(c, a, lfrom, lto, true, fire, g)) return false;
                    c.local = lto;
                    break;
                }
            }
        }
    } else {
        // Cleared before moving, since a tween that plays back from its end is no longer finished.
        c.complete = false;
        if (D <= 0.0) {
            if (!InnerMove(c, 0, 0.0, 0.0, false, fire, g)) return false;
            c.loop = 0;
            c.local = 0.0;
            arrivedStart = true;
        } else {
            long a = c.loop;
            double lfrom = c.local;
            double lto = to - a * D;
            // Mirror of the forward case. With duration 2, going from loop 2, local 0.5 back to
            // 1.5 plays 0.5 to 0, then 2 to 0 in loop 1, then 2 to 1.5 in loop 0.
            while (true) {
                if (lto <= 0.0) {
                    if (!InnerMove(c, a, lfrom, 0.0, false, fire, g)) return false;
                    c.local = 0.0;
                    if (a == 0) {
                        arrivedStart = true;
                        break;
                    }
                    if (fire && !Fire(c, kOnStepComplete, c.onStepComplete, g)) return false;
                    --a;
                    c.loop = a;
                    c.local = D;
                    lto += D;
                    lfrom = D;
                    // The children go silently to their end state first, so that the earlier loop
                    // can be played backward from there.
                    if (c.kind == Kind::Sequence && c.loopType != LoopType::Yoyo) {
                        if (!SequenceMove(c, 0.0, D, true, false, g)) return false;
                    }
                    // Arriving exactly on a boundary from above rests at the end of the earlier
                    // loop, for instance loop 0, local 2 for position 2.
                    if (lto >= D) break;
                } else {
                    if (!InnerMove(c, a, lfrom, lto, false, fire, g)) return false;
                    c.local = lto;
                    break;
                }
            }
        }
    }
    if (ownMain && !Fire(c, kOnUpdate, c.onUpdate, g)) return false;
    if (completedNow) {
        // The last loop's step callback waits until here, so the order at the end is update, step
        // complete, complete.
        if (fire && !Fire(c, kOnStepComplete, c.onStepComplete, g)) return false;
        if (ownMain && !Fire(c, kOnComplete, c.onComplete, g)) return false;
    }
    // Silent rewinds get no callback here; JumpToStart fires it itself.
    if (arrivedStart && fire && !Fire(c, kOnRewind, c.onRewind, g)) return false;
    return true;
}

// Marked inactive before the callback, so a kill from inside onKill does nothing and onKill runs
// once. The nested tweens follow after their parent.
void KillCore(Core& c) {
    if (!c.active) return;
    c.active = false;
    c.playing = false;
    ++c.version;
    Callback cb = c.onKill;
    if (cb) cb();
    for (auto& it : c.items)
        if (it.tween) KillCore(*it.tween);
}

// A nested tween follows its sequence, so control calls on its handle have no effect.
bool Controllable(const std::shared_ptr<Core>& c) { return c && c->active && c->parent == nullptr; }

// onPlay is not called here but by the next UpdateRoot, and only when the tween was standing
// still.
void SetPlaying(Core& c, bool playing) {
    if (playing && !c.playing) c.playPending = true;
    c.playing = playing;
}

// Used by both Restart and Rewind. The version goes up before the guard is taken, so a move that
// is calling us from a callback ends while this one is valid.
void JumpToStart(Core& c, bool includeDelay, bool play) {
    ++c.version;
    Guard g{&c, c.version};
    const bool wasAtStart = AtStart(c);  // a delay under way moved nothing
    if (!AtStart(c) && !MoveTo(c, 0.0, false, false, g)) return;
    // The callbacks at time 0 have to fire when the tween plays again, also if it never left the
    // start.
    c.zeroPending = true;
    if (includeDelay) c.delayElapsed = 0.0;
    c.backwards = false;
    SetPlaying(c, play);
    if (!wasAtStart) Fire(c, kOnRewind, c.onRewind, g);
}

// Does nothing for an endless tween, which has no end to go to, or for a finished one. It skips
// the rest of the delay, and autoKill applies as in a normal finish.
void CompleteCore(Core& c, bool withCallbacks) {
    if (c.loops < 0 || c.complete) return;
    ++c.version;
    Guard g{&c, c.version};
    c.delayElapsed = c.delay;
    if (!MoveTo(c, c.Total(), true, withCallbacks, g)) return;
    c.playing = false;
    if (c.complete && c.autoKill) KillCore(c);
}

void UpdateRoot(Core& c, float gameDt, float unscaledDt) {
    if (!c.active || c.inSequence || !c.playing) return;
    // A target that was set but is gone ends the tween before anything is written through it;
    // onKill still runs.
    if (c.target && !c.targetRef) {
        KillCore(c);
        return;
    }
    Guard g{&c, c.version};
    if (c.playPending) {
        c.playPending = false;
        // Pausing does not raise the version, so playing is checked on its own after onPlay.
        if (!Fire(c, kOnPlay, c.onPlay, g) || !c.playing) return;
    }
    double dt = static_cast<double>(c.unscaled ? unscaledDt : gameDt) * c.timeScale;
    // Direction comes from backwards alone; a negative time step or time scale holds the tween
    // still.
    if (dt < 0.0) dt = 0.0;
    if (!c.backwards) {
        if (c.delayElapsed < c.delay) {
            c.delayElapsed += dt;
            if (c.delayElapsed < c.delay) return;
            // Time beyond the delay is carried into the move: delay 0.5 with 0.4 elapsed and a
            // step of 0.25 moves the tween by 0.15.
            dt = c.delayElapsed - c.delay;
            c.delayElapsed = c.delay;
        }
        if (!MoveTo(c, Full(c) + dt, true, true, g)) return;
        if (c.complete) {
            c.playing = false;
            if (c.autoKill) KillCore(c);
        }
    } else {
        if (!MoveTo(c, Full(c) - dt, false, true, g)) return;
        // Reaching the start only stops the tween. autoKill is not applied, so it can be played
        // forward again.
        if (AtStart(c)) c.playing = false;
    }
}

std::shared_ptr<Core> NewCore(Kind kind) {
    auto c = std::make_shared<Core>();
    c->kind = kind;
    c->autoKill = M().defaultAutoKill;
    // Sequences begin linear so that their children run in even time unless an ease is set. The
    // defaults are copied, so changing them later does not alter this tween.
    c->ease = kind == Kind::Sequence ? Ease::Linear : M().defaultEase;
    M().roots.push_back(c);
    return c;
}

bool Matches(const Core& c, const TweenId& idOrTarget) {
    if (c.id == idOrTarget) return true;
    const void* p = idOrTarget.pointer();
    return p && c.target == p;
}

template <class F>
int ForEachLive(F&& f) {
    auto snapshot = M().roots;
    int n = 0;
    for (auto& c : snapshot) {
        if (!c->active || c->inSequence) continue;
        if (f(c)) ++n;
    }
    return n;
}

// Counts c as its own ancestor, which also keeps a sequence from being placed inside itself.
bool IsAncestor(const Core* maybeAncestor, const Core* c) {
    for (const Core* p = c; p; p = p->parent)
        if (p == maybeAncestor) return true;
    return false;
}

bool CanBuild(const std::shared_ptr<Core>& seq) {
    if (!seq || seq->kind != Kind::Sequence || !seq->active) return false;
    if (seq->started || seq->inSequence) {
        Log::Error("Tween sequence: cannot add to a sequence that has started or is nested");
        return false;
    }
    return true;
}

bool CanPlace(const std::shared_ptr<Core>& seq, const std::shared_ptr<Core>& child) {
    if (!CanBuild(seq)) return false;
    if (!child || !child->active || child->inSequence || child->started || IsAncestor(child.get(), seq.get())) {
        Log::Error("Tween sequence: a tween can go into one sequence, once, before it has started");
        return false;
    }
    return true;
}

// upper_bound puts an item behind others with the same start, so equal times run in the order they
// were added; first puts it ahead of them.
void InsertItem(Core& seq, Item item, bool first = false) {
    auto pos = first ? seq.items.begin()
                     : std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                                        [](double s, const Item& it) { return s < it.start; });
    seq.items.insert(pos, std::move(item));
}

void Place(const std::shared_ptr<Core>& seqp, const std::shared_ptr<Core>& child, double at) {
    Core& seq = *seqp;
    Core& ch = *child;
    ch.inSequence = true;
    ch.parent = &seq;
    ch.playing = false;
    if (ch.loops < 0) {
        Log::Warning("Tween sequence: an endless tween inside a sequence plays once");
        ch.loops = 1;
    }
    if (ch.speedBased) Startup(ch);  // the sequence needs its length now
    double start = at + ch.delay;
    ch.delay = 0.0;
    ch.delayElapsed = 0.0;
    seq.duration = std::max(seq.duration, start + ch.Total());
    // Stored without the delay, so a joined tween lines up with the placement point and adds only
    // its own delay.
    seq.lastStart = at;
    ++seq.tweenCount;
    InsertItem(seq, Item{start, child, {}});
}

// Leaves lastStart alone, so callers have to set it to the new front. Equal shifts keep the items
// sorted.
void Shift(Core& seq, double by) {
    for (auto& it : seq.items) it.start += by;
    seq.duration += by;
}

}  // namespace

// value may be null, which gives a tween that only keeps time. A negative duration counts as zero.
std::shared_ptr<Core> MakeTweener(std::unique_ptr<ValueBase> value, float duration) {
    auto c = NewCore(Kind::Tweener);
    c->value = std::move(value);
    c->duration = std::max(0.0f, duration);
    return c;
}

}  // namespace detail

using detail::Core;
using detail::M;

// ---------------------------------------------------------------------------------------------
// Settings.

#define TWEEN_SELF template <class Self> Self& TweenBase<Self>

// A preset replaces any custom curve, as Progress would otherwise go on preferring the curve.
TWEEN_SELF::SetEase(Ease ease, float overshoot, float period) {
    if (core_) {
        core_->ease = ease;
        core_->customEase = nullptr;
        core_->customEased = false;
        core_->overshoot = overshoot;
        core_->period = period;
    }
    return self();
}
TWEEN_SELF::SetEase(std::function<float(float)> curve) {
    if (core_) {
        // Read before the move, which may leave curve empty. An empty curve falls back to the
        // preset ease.
        core_->customEased = static_cast<bool>(curve);
        core_->customEase = std::move(curve);
    }
    return self();
}
TWEEN_SELF::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->started) {
        // Any negative count means endless and is stored as -1; 0 means one pass.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        // A sequence has no single start and end to add up loop after loop.
        if (type == LoopType::Incremental && core_->kind == detail::Kind::Sequence) {
            Log::Warning("Tween sequence: incremental loops play as restart loops");
            type = LoopType::Restart;
        }
        core_->loopType = type;
    }
    return self();
}
TWEEN_SELF::SetDelay(float seconds) {
    // Ignored once nested, because Place has already turned the delay into a start time.
    if (core_ && !core_->inSequence) core_->delay = std::max(0.0f, seconds);
    return self();
}
TWEEN_SELF::SetId(TweenId id) {
    if (core_) core_->id = std::move(id);
    return self();
}
TWEEN_SELF::SetTarget(const Object* target) {
    if (core_) {
        // The plain pointer serves matching by target and remembers that one was set; the
        // reference tells whether it still exists. A set pointer with an empty reference means the
        // target is gone.
        core_->target = target;
        core_->targetRef = Ref<Object>(const_cast<Object*>(target));
    }
    return self();
}
TWEEN_SELF::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return self();
}
TWEEN_SELF::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return self();
}
TWEEN_SELF::SetRelative(bool relative) {
    if (core_ && core_->value && !core_->started) {
        if (relative) {
            core_->value->MakeRelative();
        } else {
            core_->value->relative = false;
            core_->value->captured = false;
        }
    }
    return self();
}
TWEEN_SELF::SetSpeedBased(bool speedBased) {
    // After Startup duration holds seconds instead of a speed, so the flag can no longer change.
    if (core_ && core_->kind == detail::Kind::Tweener && !core_->initialized) core_->speedBased = speedBased;
    return self();
}
TWEEN_SELF::From(bool relative) {
    if (core_ && core_->value && !core_->started) {
        core_->value->MakeFrom(relative);
        core_->value->relative = false;
    }
    return self();
}
// Only the outermost tween's factor counts, and it scales the delay too. Zero or less holds the
// tween still.
TWEEN_SELF::SetTimeScale(float factor) {
    if (core_) core_->timeScale = factor;
    return self();
}

// Sets the bit and the function together, since Fire looks at the bit first; an empty callback
// clears both.
#define TWEEN_CALLBACK(Name, field, bit)                              \
    TWEEN_SELF::Name(Callback cb) {                                   \
        if (core_) {                                                  \
            if (cb)                                                   \
                core_->callbacks |= detail::bit;                      \
            else                                                      \
                core_->callbacks &= static_cast<std::uint8_t>(~detail::bit); \
            core_->field = std::move(cb);                             \
        }                                                             \
        return self();                                                \
    }
TWEEN_CALLBACK(OnStart, onStart, kOnStart)
TWEEN_CALLBACK(OnPlay, onPlay, kOnPlay)
TWEEN_CALLBACK(OnPause, onPause, kOnPause)
TWEEN_CALLBACK(OnUpdate, onUpdate, kOnUpdate)
TWEEN_CALLBACK(OnStepComplete, onStepComplete, kOnStepComplete)
TWEEN_CALLBACK(OnComplete, onComplete, kOnComplete)
TWEEN_CALLBACK(OnRewind, onRewind, kOnRewind)
TWEEN_CALLBACK(OnKill, onKill, kOnKill)
#undef TWEEN_CALLBACK

// ---------------------------------------------------------------------------------------------
// Control.

TWEEN_SELF::Play() {
    if (detail::Controllable(core_)) {
        Core& c = *core_;
        // A tween already at the end of its direction has nowhere to go and is not started.
        bool can = c.backwards ? !detail::AtStart(c) : !c.complete;
        if (can) detail::SetPlaying(c, true);
    }
    return self();
}
// Leaves the version alone, so a pause from inside a callback lets the current move finish.
TWEEN_SELF::Pause() {
    if (detail::Controllable(core_) && core_->playing) {
        core_->playing = false;
        detail::Guard g{core_.get(), core_->version};
        detail::Fire(*core_, detail::kOnPause, core_->onPause, g);
    }
    return self();
}
TWEEN_SELF::TogglePause() {
    if (detail::Controllable(core_)) {
        if (core_->playing)
            Pause();
        else
            Play();
    }
    return self();
}
TWEEN_SELF::PlayForward() {
    if (detail::Controllable(core_)) {
        Core& c = *core_;
        // Turning round in the middle of a move makes that move stop, as it would carry on in the
        // old direction.
        if (c.backwards) ++c.version;
        c.backwards = false;
        if (!c.complete) detail::SetPlaying(c, true);
    }
    return self();
}
TWEEN_SELF::PlayBackwards() {
    if (detail::Controllable(core_)) {
        Core& c = *core_;
        if (!c.backwards) ++c.version;
        c.backwards = true;
        if (!detail::AtStart(c)) detail::SetPlaying(c, true);
    }
    return self();
}
TWEEN_SELF::Restart(bool includeDelay) {
    if (detail::Controllable(core_)) detail::JumpToStart(*core_, includeDelay, true);
    return self();
}
TWEEN_SELF::Rewind(bool includeDelay) {
    if (detail::Controllable(core_)) detail::JumpToStart(*core_, includeDelay, false);
    return self();
}
TWEEN_SELF::Complete(bool withCallbacks) {
    if (detail::Controllable(core_)) detail::CompleteCore(*core_, withCallbacks);
    return self();
}
// Jumps silently past any delay. Unlike Complete, arriving at the end does not kill the tween even
// with autoKill; it just stays there, finished.
TWEEN_SELF::Goto(float time, bool andPlay) {
    if (!detail::Controllable(core_)) return self();
    Core& c = *core_;
    ++c.version;
    detail::Guard g{&c, c.version};
    c.delayElapsed = c.delay;
    // Needed before the clamp, since Total() of a speed-based tween is known only now.
    detail::Startup(c);
    double to = std::clamp(static_cast<double>(time), 0.0, c.Total());
    double cur = detail::Full(c);
    bool forward = to >= cur;
    if (!detail::MoveTo(c, to, forward, false, g)) return self();
    // Jumping to a loop boundary leaves the callbacks at the loop's start due; past position 0
    // they count as passed and must not fire on the next update.
    if (forward && !c.complete) c.zeroPending = to <= 0.0;
    detail::SetPlaying(c, andPlay && !c.complete);
    return self();
}
TWEEN_SELF::ForceInit() {
    if (core_ && core_->active) detail::InitDeep(*core_);
    return self();
}
template <class Self>
void TweenBase<Self>::Kill(bool complete) {
    if (!detail::Controllable(core_)) return;
    if (complete) detail::CompleteCore(*core_, false);
    // Does nothing if completing has already killed the tween. An endless one is killed where it
    // stands.
    detail::KillCore(*core_);
}

// ---------------------------------------------------------------------------------------------
// Queries.

template <class Self>
bool TweenBase<Self>::IsActive() const {
    return core_ && core_->active;
}
template <class Self>
bool TweenBase<Self>::IsPlaying() const {
    if (!core_ || !core_->active) return false;
    const Core& r = detail::RootOf(*core_);
    // A nested tween never has playing set, so the answer comes from the outermost one. It also
    // reads as playing while its turn is still to come.
    return r.playing && (core_.get() == &r || !core_->complete);
}
template <class Self>
bool TweenBase<Self>::IsComplete() const {
    return core_ && core_->complete;
}
template <class Self>
bool TweenBase<Self>::IsBackwards() const {
    return core_ && core_->backwards;
}
template <class Self>
bool TweenBase<Self>::IsInitialized() const {
    return core_ && core_->initialized;
}
template <class Self>
bool TweenBase<Self>::IsAtStart() const {
    return core_ && detail::AtStart(*core_);
}
template <class Self>
float TweenBase<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    // Until Startup the field holds a speed, which must not be reported as seconds.
    if (core_->speedBased && !core_->initialized) return 0.0f;
    return static_cast<float>(includeLoops ? core_->Total() : core_->duration);
}
template <class Self>
float TweenBase<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    return static_cast<float>(includeLoops ? detail::Full(*core_) : core_->local);
}
template <class Self>
float TweenBase<Self>::ElapsedPercentage(bool includeLoops) const {
    if (!core_) return 0.0f;
    double total = includeLoops ? core_->Total() : core_->duration;
    // An endless total falls back to one loop, so with loops included the result stays at 1 once
    // the first has passed.
    if (!std::isfinite(total)) total = core_->duration;
    if (total <= 0.0) return core_->complete ? 1.0f : 0.0f;
    double e = includeLoops ? detail::Full(*core_) : core_->local;
    if (!includeLoops && core_->loops < 0) e = core_->local;
    return static_cast<float>(std::clamp(e / total, 0.0, 1.0));
}
template <class Self>
float TweenBase<Self>::Delay() const {
    return core_ ? static_cast<float>(core_->delay) : 0.0f;
}
template <class Self>
int TweenBase<Self>::Loops() const {
    return core_ ? core_->loops : 0;
}
template <class Self>
int TweenBase<Self>::CompletedLoops() const {
    if (!core_) return 0;
    // loop does not advance at the end: after three loops it is 2, and complete adds the last one.
    return static_cast<int>(core_->loop) + (core_->complete ? 1 : 0);
}
template <class Self>
float TweenBase<Self>::timeScale() const {
    return core_ ? core_->timeScale : 0.0f;
}
template <class Self>
TweenId TweenBase<Self>::id() const {
    return core_ ? core_->id : TweenId{};
}

// The member bodies exist only in this source file, so each handle type needs its instantiation
// here.
template class TweenBase<Tween>;
template class TweenBase<Sequence>;

#undef TWEEN_SELF

// ---------------------------------------------------------------------------------------------
// Sequences.

Sequence& Sequence::Append(const Tween& t) {
    if (detail::CanPlace(core_, t.core())) detail::Place(core_, t.core(), core_->duration);
    return *this;
}
// Starts together with the last item added: after appending 2 seconds and then 1 second, a joined
// tween starts at 2.
Sequence& Sequence::Join(const Tween& t) {
    if (detail::CanPlace(core_, t.core())) detail::Place(core_, t.core(), core_->lastStart);
    return *this;
}
Sequence& Sequence::Prepend(const Tween& t) {
    if (detail::CanPlace(core_, t.core())) {
        const auto& ch = *t.core();
        // Measured before Place sets the delay to zero. With delay 0.5 and total 2, everything
        // else moves back by 2.5.
        double len = ch.delay + (ch.speedBased ? 0.0 : ch.Total());
        if (ch.speedBased) {
            detail::Startup(*t.core());
            len = ch.delay + ch.Total();
        }
        detail::Shift(*core_, len);
        detail::Place(core_, t.core(), 0.0);
    }
    return *this;
}
Sequence& Sequence::Insert(float atTime, const Tween& t) {
    if (detail::CanPlace(core_, t.core())) detail::Place(core_, t.core(), std::max(0.0f, atTime));
    return *this;
}
Sequence& Sequence::AppendCallback(Callback cb) {
    if (detail::CanBuild(core_)) {
        // A tween joined next starts at the moment of this callback.
        core_->lastStart = core_->duration;
        detail::InsertItem(*core_, detail::Item{core_->duration, nullptr, std::move(cb)});
    }
    return *this;
}
Sequence& Sequence::PrependCallback(Callback cb) {
    if (detail::CanBuild(core_)) {
        core_->lastStart = 0.0;
        detail::InsertItem(*core_, detail::Item{0.0, nullptr, std::move(cb)}, true);
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float atTime, Callback cb) {
    if (detail::CanBuild(core_)) {
        double at = std::max(0.0f, atTime);
        core_->lastStart = at;
        // A callback past the end lengthens the sequence, as the playhead would not reach it
        // otherwise.
        core_->duration = std::max(core_->duration, at);
        detail::InsertItem(*core_, detail::Item{at, nullptr, std::move(cb)});
    }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::CanBuild(core_)) {
        core_->lastStart = core_->duration;
        core_->duration += std::max(0.0f, seconds);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::CanBuild(core_)) {
        core_->lastStart = 0.0;
        detail::Shift(*core_, std::max(0.0f, seconds));
    }
    return *this;
}
int Sequence::TweenCount() const {
    return core_ ? core_->tweenCount : 0;
}

// ---------------------------------------------------------------------------------------------
// Creation.

Tween ToEuler(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
              float duration, RotateMode mode) {
    auto v = std::make_unique<detail::Value<Vector3>>();
    v->get = std::move(getter);
    v->set = std::move(setter);
    v->given = endValue;
    if (mode == RotateMode::Fast) {
        // Each axis ends at start plus an angle difference, so the final end value depends on the
        // captured start.
        v->adjust = [](const Vector3& start, Vector3& end) {
            for (int i = 0; i < 3; ++i) end[i] = start[i] + math::DeltaAngle(start[i], end[i]);
        };
    }
    return Tween(detail::MakeTweener(std::move(v), duration));
}

Tween ToTimer(float duration) {
    return Tween(detail::MakeTweener(nullptr, duration));
}

Sequence NewSequence() {
    auto c = detail::NewCore(detail::Kind::Sequence);
    return Sequence(std::move(c));
}

// Uses an empty sequence that only waits. The step callback is chosen because a silent completion
// skips it, whereas onComplete would still fire on an outermost tween.
Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    Sequence s = NewSequence();
    s.AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return Tween(s.core());
}

// ---------------------------------------------------------------------------------------------
// The facility.

void Init() {
    M().defaultEase = Ease::OutQuad;
    M().defaultAutoKill = true;
}
// Unset cannot be the default, since Progress resolves Unset through this very value.
void SetDefaultEase(Ease ease) { M().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
void SetDefaultAutoKill(bool autoKill) { M().defaultAutoKill = autoKill; }

int KillAll(bool complete) { return KillAll(complete, {}); }
int KillAll(std::initializer_list<TweenId> exceptIds) { return KillAll(false, std::vector<TweenId>(exceptIds)); }
// Exceptions are compared with ids only; a target does not protect its tweens here.
int KillAll(bool complete, const std::vector<TweenId>& exceptIds) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (std::find(exceptIds.begin(), exceptIds.end(), c->id) != exceptIds.end()) return false;
        if (complete) detail::CompleteCore(*c, false);
        detail::KillCore(*c);
        return true;
    });
}
int Kill(const TweenId& idOrTarget, bool complete) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget)) return false;
        if (complete) detail::CompleteCore(*c, false);
        detail::KillCore(*c);
        return true;
    });
}
int Complete(const TweenId& idOrTarget, bool withCallbacks) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget) || c->complete || c->loops < 0) return false;
        detail::CompleteCore(*c, withCallbacks);
        return true;
    });
}
int Pause(const TweenId& idOrTarget) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget) || !c->playing) return false;
        Tween(c).Pause();
        return true;
    });
}
int Play(const TweenId& idOrTarget) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget) || c->playing) return false;
        Tween(c).Play();
        // Play refuses a tween already at its end, so only those that really started are counted.
        return c->playing;
    });
}
int Restart(const TweenId& idOrTarget) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget)) return false;
        Tween(c).Restart();
        return true;
    });
}
int Rewind(const TweenId& idOrTarget) {
    return detail::ForEachLive([&](const std::shared_ptr<Core>& c) {
        if (!detail::Matches(*c, idOrTarget)) return false;
        Tween(c).Rewind();
        return true;
    });
}
// No callbacks run here, so the list is walked directly without a copy.
bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying) {
    for (auto& c : M().roots)
        if (c->active && !c->inSequence && detail::Matches(*c, idOrTarget) && (!alsoCheckIfIsPlaying || c->playing))
            return true;
    return false;
}
int TotalActiveTweens() {
    int n = 0;
    for (auto& c : M().roots)
        if (c->active && !c->inSequence) ++n;
    return n;
}
int TotalPlayingTweens() {
    int n = 0;
    for (auto& c : M().roots)
        if (c->active && !c->inSequence && c->playing) ++n;
    return n;
}

void Update(float gameDt, float unscaledDt) { detail::UpdateAll(M(), gameDt, unscaledDt); }

namespace detail {
namespace {
void UpdateAll(Manager& m, float gameDt, float unscaledDt) {
    if (m.updating) return;
    m.updating = true;
    // Nothing is erased from the list while it is walked (Clear and kills only mark), so the
    // tweens stay alive without taking a reference each.
    const std::size_t n = m.roots.size();  // tweens made by callbacks wait for the next update
    // Goes by index because callbacks may add tweens and make the list reallocate; the Core
    // objects themselves do not move.
    for (std::size_t i = 0; i < n; ++i) UpdateRoot(*m.roots[i], gameDt, unscaledDt);
    // Nested tweens leave the list here and live on through the items of their sequence.
    std::erase_if(m.roots, [](const std::shared_ptr<Core>& c) { return !c->active || c->inSequence; });
    m.updating = false;
}
}  // namespace
}  // namespace detail

// Runs no onKill. During an update the tweens are only marked, and the sweep at its end removes
// them.
void Clear() {
    auto& m = M();
    for (auto& c : m.roots) detail::Manager::Forget(*c);
    if (!m.updating) m.roots.clear();
}

}  // namespace engine::tween
