#pragma once
// Tweens: values moved over time through a getter and a setter, and sequences of them.
//
//   auto t = tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.25f)
//                .SetEase(tween::Ease::Linear).SetId(97).SetUpdate(true)
//                .OnComplete([&] { shown = true; });
//   tween::Sequence s = tween::NewSequence();
//   s.Append(a).Join(b).AppendInterval(0.5f).AppendCallback([] { ... }).Insert(0.1f, c);
//
// Timing rules:
// - Tweens update in the update phase of the frame, after sequences, on game time (0 while the game
//   is paused) or, with SetUpdate(true), on unscaled time; each tween's own timeScale multiplies it.
// - A new tween plays by itself unless paused at build; it first moves in the next tween update
//   (the same frame when it was made during Update). An empty sequence completes there too.
// - A "to" tween reads its start value when it first moves (or at ForceInit); From and SetRelative
//   read the current value at once, and From writes its start value at once.
// - Only the outermost tween is controlled; a tween placed in a sequence is moved by it.
// - Callbacks may control or kill their own tween (or any other); the update of a tween stops at
//   once when a callback did so.
// - OnKill runs at once when a tween is killed, including the automatic kill that follows its
//   completion: with auto-kill on, OnKill alone "fires once when finished or stopped".
// - A callback placed in a sequence fires once each time the play head crosses its time in either
//   direction while playing; jumps (Goto, Rewind, Restart, Complete) fire none of them.

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {
class Object;
}

namespace engine::tween {

using Callback = std::function<void()>;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How an Euler-angle rotation tween reaches its end: the shortest way per axis, or exactly the
// angles given (so +720 turns twice).
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// A tween's id: none, an int (97 is the menu's), a text, or an object's address.
class TweenId {
public:
    TweenId() = default;
    TweenId(int v) : v_(v) {}
    TweenId(std::string v) : v_(std::move(v)) {}
    TweenId(const char* v) : v_(std::string(v)) {}
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>>>
    TweenId(const T* p) : v_(static_cast<const void*>(p)) {}

    bool empty() const { return v_.index() == 0; }
    // The object address of an object id, else nullptr.
    const void* pointer() const {
        auto p = std::get_if<const void*>(&v_);
        return p ? *p : nullptr;
    }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string, const void*> v_;
};

namespace detail {
struct Core;
struct ValueBase;
}  // namespace detail

class Tween;
class Sequence;

// Settings, control and queries shared by tweens and sequences. A default-constructed handle is
// none; a killed tween's handle stays set and reads as not active.
template <class Self>
class TweenBase {
public:
    explicit operator bool() const { return core_ != nullptr; }
    void reset() { core_.reset(); }

    // --- settings (before or while playing) ---
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f);
    // A custom curve from normalised time to normalised progress.
    Self& SetEase(std::function<float(float)> curve);
    // loops -1 plays for ever, except inside a sequence, where an endless tween plays once (the
    // sequence's length must stay finite); incremental loops on a sequence play as restart loops.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    Self& SetId(TweenId id);
    // The object the tween acts on: kill by target; a tween whose target object is destroyed is
    // killed at its next update.
    Self& SetTarget(const Object* target);
    Self& SetUpdate(bool unscaledTime);
    Self& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the start value, which is read at once.
    Self& SetRelative(bool relative = true);
    // The duration given at creation is a speed in units per second.
    Self& SetSpeedBased(bool speedBased = true);
    // The tween runs from the given value to the current one; the given value is written at once.
    Self& From(bool relative = false);
    Self& SetTimeScale(float factor);

    // --- callbacks (an empty function clears one) ---
    Self& OnStart(Callback cb);
    Self& OnPlay(Callback cb);
    Self& OnPause(Callback cb);
    Self& OnUpdate(Callback cb);
    Self& OnStepComplete(Callback cb);
    Self& OnComplete(Callback cb);
    Self& OnRewind(Callback cb);
    Self& OnKill(Callback cb);

    // --- control (ignored on a tween inside a sequence, and on a killed one) ---
    Self& Play();
    Self& Pause();
    Self& TogglePause();
    Self& PlayForward();
    Self& PlayBackwards();
    // Back to the start and playing forward; OnRewind fires when it was not at the start.
    Self& Restart(bool includeDelay = true);
    // Back to the start, paused; OnRewind fires when it was not at the start.
    Self& Rewind(bool includeDelay = true);
    // To the end at once; OnComplete fires; callbacks inside a sequence only with withCallbacks.
    // Ignored for endless loops.
    Self& Complete(bool withCallbacks = false);
    // To a time (loops included, delay skipped), then paused unless andPlay.
    Self& Goto(float time, bool andPlay = false);
    // Reads the start values now.
    Self& ForceInit();
    // OnKill runs at once; with complete, the tween is completed first.
    void Kill(bool complete = false);

    // --- queries ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsInitialized() const;
    // At its start (position 0 of its first loop).
    bool IsAtStart() const;
    // One loop, or all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    float timeScale() const;
    TweenId id() const;

    const std::shared_ptr<detail::Core>& core() const { return core_; }
    bool operator==(const TweenBase& o) const { return core_ == o.core_; }

protected:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::Core> c) : core_(std::move(c)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<detail::Core> core_;
};

class Tween : public TweenBase<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Core> c) : TweenBase(std::move(c)) {}
};

class Sequence : public TweenBase<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::Core> c) : TweenBase(std::move(c)) {}
    operator Tween() const { return Tween(core_); }

    // A tween goes into one sequence, before that sequence first moves; its delay shifts it later.
    Sequence& Append(const Tween& t);
    Sequence& Join(const Tween& t);
    Sequence& Prepend(const Tween& t);
    Sequence& Insert(float atTime, const Tween& t);
    Sequence& AppendCallback(Callback cb);
    Sequence& PrependCallback(Callback cb);
    Sequence& InsertCallback(float atTime, Callback cb);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    // Tweens placed in this sequence, in time order (tests and tools).
    int TweenCount() const;
};

// ---------------------------------------------------------------------------------------------
// Creation.

namespace detail {
std::shared_ptr<Core> MakeTweener(std::unique_ptr<ValueBase> value, float duration);
}

template <class T>
struct ValueTraits;  // lerp and distance for a tweened value type

template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> endValue,
         float duration);

// An Euler-angle tween (degrees) that honours a rotate mode.
Tween ToEuler(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
              float duration, RotateMode mode = RotateMode::Fast);

// A tween of nothing that lasts `duration` (a timer with callbacks).
Tween ToTimer(float duration);

Sequence NewSequence();

// Calls `callback` after `delay` seconds (unscaled by default); the handle kills it.
Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);

// ---------------------------------------------------------------------------------------------
// The whole facility.

// Sets the defaults (ease OutQuad, auto-kill on, game time) and hooks the update into the engine.
void Init();
void SetDefaultEase(Ease ease);
void SetDefaultAutoKill(bool autoKill);

// Kill every live tween (not completing them by default); returns how many were killed.
int KillAll(bool complete = false);
// Kill every live tween except those with one of the ids.
int KillAll(std::initializer_list<TweenId> exceptIds);
int KillAll(bool complete, const std::vector<TweenId>& exceptIds);
// Kill the tweens with this id, or whose target is this object.
int Kill(const TweenId& idOrTarget, bool complete = false);
int Complete(const TweenId& idOrTarget, bool withCallbacks = false);
int Pause(const TweenId& idOrTarget);
int Play(const TweenId& idOrTarget);
int Restart(const TweenId& idOrTarget);
int Rewind(const TweenId& idOrTarget);
bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying = false);
// Live outermost tweens, playing or not.
int TotalActiveTweens();
int TotalPlayingTweens();

// Advances every live tween: gameDt feeds tweens on game time, unscaledDt those on unscaled time.
// The engine calls this once per frame; tests may call it directly.
void Update(float gameDt, float unscaledDt);

// Forgets every tween without callbacks (tests, engine shutdown).
void Clear();

// ---------------------------------------------------------------------------------------------
// Implementation details of the templates above.

namespace detail {

struct ValueBase {
    virtual ~ValueBase() = default;
    // Reads the start value (and makes the end of a relative tween).
    virtual void Capture() = 0;
    virtual void Apply(float progress, int increments) = 0;
    virtual float Distance() const = 0;
    // Given value becomes the start; the current value the end; the start is written at once.
    virtual void MakeFrom(bool relative) = 0;
    virtual void MakeRelative() = 0;
    bool captured = false;
    bool relative = false;
};

template <class T>
struct Value final : ValueBase {
    std::function<T()> get;
    std::function<void(T)> set;
    T given{};
    T start{};
    T end{};
    std::function<void(const T& start, T& end)> adjust;  // e.g. shortest rotation

    void Capture() override {
        if (captured) return;
        captured = true;
        start = get();
        end = relative ? start + given : given;
        if (adjust) adjust(start, end);
    }
    void Apply(float p, int increments) override {
        T v = ValueTraits<T>::Lerp(start, end, p);
        if (increments != 0) v = v + (end - start) * static_cast<float>(increments);
        set(v);
    }
    float Distance() const override { return ValueTraits<T>::Distance(start, end); }
    void MakeFrom(bool rel) override {
        T current = get();
        end = current;
        start = rel ? current + given : given;
        if (adjust) {
            // The end is the value the object rests at, so the start moves instead.
            T adjusted = end;
            adjust(start, adjusted);
            start = start + (end - adjusted);
        }
        captured = true;
        set(start);
    }
    void MakeRelative() override {
        relative = true;
        captured = false;
        Capture();
    }
};

}  // namespace detail

template <>
struct ValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Distance(float a, float b) { return b > a ? b - a : a - b; }
};
template <>
struct ValueTraits<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static float Distance(double a, double b) { return static_cast<float>(b > a ? b - a : a - b); }
};
template <>
struct ValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
    static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};
template <>
struct ValueTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};
template <>
struct ValueTraits<Vector4> {
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
    static float Distance(Vector4 a, Vector4 b) { return (b - a).magnitude(); }
};
template <>
struct ValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
    static float Distance(Color a, Color b) {
        Color d = b - a;
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> endValue,
         float duration) {
    auto v = std::make_unique<detail::Value<T>>();
    v->get = std::move(getter);
    v->set = std::move(setter);
    v->given = endValue;
    return Tween(detail::MakeTweener(std::move(v), duration));
}

}  // namespace engine::tween
