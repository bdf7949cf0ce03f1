#pragma once
// Internal state of a tween, shared by tween.cpp and the facility's own tests of its update.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween::detail {

enum class Kind : std::uint8_t { Tweener, Sequence };

struct Item {
    double start = 0.0;
    std::shared_ptr<Core> tween;  // none for a callback
    Callback callback;
};

struct Core {
    Kind kind = Kind::Tweener;
    Core* parent = nullptr;

    // Settings.
    double duration = 0.0;  // one loop; for a speed-based tweener, the speed until it starts
    int loops = 1;          // -1 for ever
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::function<float(float)> customEase;
    float timeScale = 1.0f;
    bool unscaled = false;
    bool autoKill = true;
    bool speedBased = false;
    TweenId id;
    const Object* target = nullptr;
    Ref<Object> targetRef;

    Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool playPending = true;  // OnPlay due at the next update
    bool backwards = false;
    bool complete = false;
    bool started = false;  // OnStart sent
    bool initialized = false;
    bool inSequence = false;
    bool zeroPending = true;  // callbacks at time 0 still due on the next forward move
    double delayElapsed = 0.0;
    long loop = 0;       // index of the loop the play head is in
    double local = 0.0;  // position inside that loop
    std::uint64_t version = 0;

    std::unique_ptr<ValueBase> value;  // tweener
    std::vector<Item> items;           // sequence, in time order
    double lastStart = 0.0;            // where Join places a tween
    int tweenCount = 0;

    double Total() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
};

}  // namespace engine::tween::detail
