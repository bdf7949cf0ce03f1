#pragma once
// The engine: owns every object, scene, sequence and per-frame system of a run.
//
// The frame, in this order (Engine::Step):
//   1. Phase::Input       input devices and actions (input module), after-input hooks.
//   2. Phase::Update      player-loop hooks, Start of components not yet started, Update of every
//                         active and enabled component (persistent scene first, then scenes in
//                         load order, objects in creation order, components in add order), then
//                         sequences waiting on a frame, a delay, a condition or an operation (in
//                         start order), then tweens.
//   3. Phase::Directors   timeline directors, then animators.
//   4. Phase::AfterUpdate  AfterUpdate of every component.
//   5. Phase::Render      camera brains, cameras, recorded drawing.
//   6. Phase::EndOfFrame  sequences waiting for the end of the frame, deferred destructions,
//                         scene loads, unloads and activations, then a requested quit.
// Time for the frame is fixed at its start: Time::delta() is the unscaled dt × Time::scale().
//
// Other facilities plug in with AddSystem(phase, order, fn). Built-in steps sit at the order
// constants below; a system runs after the built-in step of equal order and after systems added
// earlier with the same order. A system added while its phase is running first runs the next time
// that phase comes round; a removed one never runs again. Registration is never done by static initialisers: a facility
// registers its systems lazily, the first time it is used in an engine, by creating its per-engine
// service with Engine::Current().Service<T>() whose constructor calls AddSystem; tests may also
// call AddSystem directly. Systems and services die with their engine.
//
// Tests make one engine per test (`engine::Engine eng;`), which becomes the current engine that the
// static façades (Time, Scenes, Entity::Find, Random, ...) read, and drive it with
// eng.Step(1.0f / 60). Destroying the engine destroys every object (OnDeactivate, OnDestroy), ends every
// sequence, then destroys the services in reverse creation order, and restores the previous engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.hpp"

namespace engine {

enum class Phase : int { Input = 0, Update = 1, Directors = 2, AfterUpdate = 3, Render = 4, EndOfFrame = 5 };

namespace order {
// Phase::Input
inline constexpr int Input = 0;           // devices, then action state and player-input messages
inline constexpr int AfterInput = 100;    // after-input hooks (the virtual cursor)
// Phase::Update
inline constexpr int AsyncCompletions = -300;  // built-in: finished file fetches are marked done
inline constexpr int PlayerLoop = -200;        // player-loop update hooks (time-scale refresh)
inline constexpr int Start = 0;                // built-in: Start of new components
inline constexpr int Update = 100;             // built-in: Update
inline constexpr int Sequences = 200;          // built-in: sequences
inline constexpr int Tweens = 300;             // tweens (tween module)
// Phase::Directors
inline constexpr int Timeline = 0;
inline constexpr int Animators = 100;
// Phase::AfterUpdate
inline constexpr int AfterUpdate = 0;  // built-in
// Phase::Render
inline constexpr int CameraBrains = 0;
inline constexpr int Cameras = 100;
inline constexpr int Drawing = 200;
// Phase::EndOfFrame
inline constexpr int EndOfFrameSequences = 0;  // built-in
inline constexpr int Destructions = 100;       // built-in
inline constexpr int SceneLoads = 200;         // built-in
inline constexpr int Quit = 300;               // built-in
}  // namespace order

class Engine;

// Removes its system when Remove is called; a no-op once the engine is gone.
class SystemHandle {
public:
    SystemHandle() = default;
    void Remove();
    explicit operator bool() const { return id_ != 0; }

private:
    friend class Engine;
    std::weak_ptr<Engine*> engine_;
    std::uint64_t id_ = 0;
};

enum class StartupStage { BeforeFirstSceneLoad, AfterFirstSceneLoad };

namespace detail {
struct EngineImpl;
struct ServiceBase {
    virtual ~ServiceBase() = default;
};
template <class T>
struct ServiceHolder final : ServiceBase {
    T value;
};
template <class T>
inline const char serviceKey = 0;
}  // namespace detail

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `dt` unscaled seconds (negative or non-finite dt counts as 0).
    void Step(float dt);
    void StepFrames(int frames, float dt);

    SystemHandle AddSystem(Phase phase, int order, std::function<void()> fn);
    void RemoveSystem(SystemHandle& handle);
    // A player-loop update hook: AddSystem(Phase::Update, order::PlayerLoop, fn).
    SystemHandle AddPlayerLoopUpdate(std::function<void()> fn);

    // Start-up hooks run by Boot, before and after the first scene is built.
    void AddStartupHook(StartupStage stage, std::function<void()> fn);
    // Runs the before-hooks, builds `sceneName` (build index 0 when empty) at once as the single
    // scene, runs the after-hooks. Returns false (error line) for an unknown scene and for one whose
    // builder failed (the after-hooks do not run then).
    bool Boot(const std::string& sceneName = {});

    struct RunOptions {
        int maxFrames = -1;     // < 0: until quit
        float fixedDt = 0.0f;   // > 0: step by this dt as fast as possible (headless)
        int targetFrameRate = 60;  // real-time pacing when fixedDt is 0 (Application's target wins when set)
    };
    // Runs frames until Application::Quit or maxFrames; returns the exit code.
    int Run(const RunOptions& options);

    // A per-engine service created on first use (see the header comment), destroyed with the engine.
    template <class T>
    T& Service() {
        if (void* p = FindService(&detail::serviceKey<T>)) return *static_cast<T*>(p);
        auto holder = std::make_unique<detail::ServiceHolder<T>>();
        T* ptr = &holder->value;
        AddService(&detail::serviceKey<T>, std::move(holder), ptr);
        return *ptr;
    }
    template <class T>
    T* FindService() {
        return static_cast<T*>(FindService(&detail::serviceKey<T>));
    }

    std::uint64_t frameCount() const;
    // The phase being run (Input before the first frame).
    Phase currentPhase() const;
    bool inFrame() const;
    // Changes whenever a component is added or destroyed, an entity destroyed, or a transform given
    // another parent or place among its siblings: what caches of the object tree compare against.
    std::uint64_t hierarchyVersion() const;

    detail::EngineImpl& impl() { return *impl_; }

private:
    void* FindService(const void* key);
    void AddService(const void* key, std::unique_ptr<detail::ServiceBase> holder, void* value);

    std::unique_ptr<detail::EngineImpl> impl_;
    std::shared_ptr<Engine*> self_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
