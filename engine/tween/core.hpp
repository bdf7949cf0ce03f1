#pragma once
// Internal state of a tween, shared by tween.cpp and the facility's own tests of its update.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween::detail {

enum class Kind : std::uint8_t { Tweener, Sequence };

// Which callbacks are set, kept with the hot state so the update does not read the callbacks.
enum CallbackBit : std::uint8_t {
    kOnStart = 1, kOnPlay = 2, kOnPause = 4, kOnUpdate = 8,
    kOnStepComplete = 16, kOnComplete = 32, kOnRewind = 64, kOnKill = 128,
};

struct Item {
    double start = 0.0;
    std::shared_ptr<Core> tween;  // none for a callback
    Callback callback;
};

struct Core {
    // Hot state first: the per-frame update touches only these lines.
    Kind kind = Kind::Tweener;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool active = true;
    bool playing = true;
    bool playPending = true;  // OnPlay due at the next update
    bool backwards = false;
    bool complete = false;
    bool started = false;  // OnStart sent
    bool initialized = false;
    bool inSequence = false;
    bool zeroPending = true;  // callbacks at time 0 still due on the next forward move
    bool unscaled = false;
    bool autoKill = true;
    bool speedBased = false;
    bool customEased = false;
    std::uint8_t callbacks = 0;  // bits of the callbacks that are set (see CallbackBit)
    int loops = 1;  // -1 for ever
    float timeScale = 1.0f;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    double duration = 0.0;  // one loop; for a speed-based tweener, the speed until it starts
    double delay = 0.0;
    double delayElapsed = 0.0;
    long loop = 0;       // index of the loop the play head is in
    double local = 0.0;  // position inside that loop
    std::uint64_t version = 0;
    Core* parent = nullptr;
    const Object* target = nullptr;
    std::unique_ptr<ValueBase> value;  // tweener

    // Callbacks and the rest.
    Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onRewind, onKill;
    std::function<float(float)> customEase;
    TweenId id;
    Ref<Object> targetRef;
    std::vector<Item> items;  // sequence, in time order
    double lastStart = 0.0;   // where Join places a tween
    int tweenCount = 0;

    double Total() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
};

}  // namespace engine::tween::detail
