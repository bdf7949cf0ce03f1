#pragma once
// Waits for sequences (engine coroutines) on tweens:
//
//   co_await tween::WaitForCompletion(openTween);
//   co_await tween::WaitForRewind(closeTween);   // back at its start after PlayBackwards
//
// Each wait also ends when the tween is killed (or is none), so a sequence never waits for ever
// on a tween that is gone. A wait that already holds continues at once; otherwise it is tested
// once per frame in the update phase, so it resumes on the frame after the tween got there.

#include "engine/core/sequence.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

template <class S>
Wait::Until WaitForCompletion(const TweenBase<S>& t) {
    return Wait::Until([h = Tween(t.core())] { return !h.IsActive() || h.IsComplete(); });
}

template <class S>
Wait::Until WaitForRewind(const TweenBase<S>& t) {
    return Wait::Until([h = Tween(t.core())] { return !h.IsActive() || (h.IsAtStart() && !h.IsPlaying()); });
}

template <class S>
Wait::Until WaitForKill(const TweenBase<S>& t) {
    return Wait::Until([h = Tween(t.core())] { return !h.IsActive(); });
}

template <class S>
Wait::Until WaitForElapsedLoops(const TweenBase<S>& t, int loops) {
    return Wait::Until([h = Tween(t.core()), loops] { return !h.IsActive() || h.CompletedLoops() >= loops; });
}

}  // namespace engine::tween
