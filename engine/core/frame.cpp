// The engine object and its frame loop: systems by phase and order, stepping, booting, running.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/core/engine.hpp"
#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"

namespace engine {

using detail::EngineAccess;
using detail::EngineImpl;

namespace {
// The engine that Current, TryCurrent and CurrentImpl hand out. The constructor installs the new
// engine here, Step swaps its own in for one frame, and the destructor does so for the length of
// the teardown.
Engine* g_engine = nullptr;
}

namespace detail {
EngineImpl* CurrentImpl() { return g_engine ? &g_engine->impl() : nullptr; }
}  // namespace detail

// The handle reaches the engine through a weak reference to a shared pointer cell. ~Engine drops
// that cell, so on a handle that outlives its engine lock() fails and only the id is cleared.
void SystemHandle::Remove() {
    if (auto e = engine_.lock()) {
        Engine* eng = *e;
        eng->RemoveSystem(*this);
    }
    id_ = 0;
}

// ---------------------------------------------------------------------------------------------

Engine::Engine() : impl_(std::make_unique<EngineImpl>()), self_(std::make_shared<Engine*>(this)) {
    impl_->self = this;
    previous_ = g_engine;
    g_engine = this;
    detail::CreateScene(*impl_, "KeepAcrossLoads", -1, true);
    impl_->active = detail::CreateScene(*impl_, "", -1, false);
    // The lambdas keep this raw pointer. They live in impl_->systems or pendingSystems, which the
    // destructor empties before it resets impl_. Being added through AddSystem, the built-in
    // systems wait in pendingSystems until their phase first runs.
    EngineImpl* e = impl_.get();
    AddSystem(Phase::Update, order::AsyncCompletions, [e] { detail::ProcessFetches(*e); });
    AddSystem(Phase::Update, order::Start, [e] { EngineAccess::RunStart(*e); });
    AddSystem(Phase::Update, order::Update, [e] { EngineAccess::RunUpdate(*e, false); });
    AddSystem(Phase::Update, order::Sequences, [e] { EngineAccess::RunSequences(*e, false); });
    AddSystem(Phase::AfterUpdate, order::AfterUpdate, [e] { EngineAccess::RunUpdate(*e, true); });
    AddSystem(Phase::EndOfFrame, order::EndOfFrameSequences, [e] { EngineAccess::RunSequences(*e, true); });
    AddSystem(Phase::EndOfFrame, order::Destructions, [e] { EngineAccess::RunDestroys(*e); });
    AddSystem(Phase::EndOfFrame, order::SceneLoads, [e] { detail::ProcessSceneRequests(*e); });
    AddSystem(Phase::EndOfFrame, order::Quit, [e] { EngineAccess::RunQuit(*e); });
}

Engine::~Engine() {
    Engine* current = g_engine;
    g_engine = this;  // hooks run during teardown read this engine
    EngineAccess::Teardown(*impl_);
    // services in reverse creation order; a service made during teardown goes the same way
    while (!impl_->services.empty()) {
        // The entry leaves the vector before its holder is destroyed, so a service destructor that
        // calls FindService or AddService works on a list in a settled state.
        auto slot = std::move(impl_->services.back());
        impl_->services.pop_back();
        slot.holder.reset();
    }
    // Destroying the services may have created objects or sequences again. They must go while
    // impl_ and g_engine are still in place.
    EngineAccess::Teardown(*impl_);
    for (auto& v : impl_->systems) v.clear();
    impl_->pendingSystems.clear();
    *self_ = nullptr;
    self_.reset();
    impl_.reset();
    // If this engine was the current one, the engine that was current at its construction takes
    // over again; otherwise the current one stays.
    g_engine = current == this || current == nullptr ? previous_ : current;
}

// Throws when no engine is current, where TryCurrent returns null.
Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}
Engine* Engine::TryCurrent() { return g_engine; }

// The new system waits in pendingSystems until RunPhase next enters its phase. A system added to
// Render during Update runs in the same frame; one added to Update during Update runs first in the
// next frame.
SystemHandle Engine::AddSystem(Phase phase, int ord, std::function<void()> fn) {
    SystemHandle h;
    h.engine_ = self_;
    h.id_ = impl_->nextSystemId++;
    impl_->pendingSystems.push_back({static_cast<int>(phase), detail::SystemEntry{ord, h.id_, std::move(fn), false}});
    return h;
}

// Entries are only flagged here, because the system being removed may be the one now running and
// erasing it would destroy the function under its own call. RunPhase drops flagged entries later.
// An id of 0 marks a spent handle, so a second removal does nothing.
void Engine::RemoveSystem(SystemHandle& handle) {
    if (handle.id_ == 0) return;
    for (auto& v : impl_->systems)
        for (auto& s : v)
            if (s.id == handle.id_) s.removed = true;
    for (auto& [p, s] : impl_->pendingSystems)
        if (s.id == handle.id_) s.removed = true;
    handle.id_ = 0;
}

SystemHandle Engine::AddPlayerLoopUpdate(std::function<void()> fn) {
    return AddSystem(Phase::Update, order::PlayerLoop, std::move(fn));
}

// Boot walks these lists without emptying them, so a second Boot runs the hooks again.
void Engine::AddStartupHook(StartupStage stage, std::function<void()> fn) {
    (stage == StartupStage::BeforeFirstSceneLoad ? impl_->beforeFirstScene : impl_->afterFirstScene)
        .push_back(std::move(fn));
}

namespace {
void RunPhase(EngineImpl& e, Phase phase) {
    e.phase = phase;
    auto& list = e.systems[static_cast<int>(phase)];
    // merge systems added since the last run of this phase
    bool changed = false;
    for (auto it = e.pendingSystems.begin(); it != e.pendingSystems.end();) {
        if (it->first == static_cast<int>(phase)) {
            if (!it->second.removed) list.push_back(std::move(it->second));
            it = e.pendingSystems.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed)
        std::stable_sort(list.begin(), list.end(), [](const detail::SystemEntry& a, const detail::SystemEntry& b) {
            // Equal orders fall back to the id, which is the order of registration. Entries (order
            // 10, id 4), (order 0, id 9) and (order 10, id 2) run as 9, 2, 4.
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
    // Set only for flags met on the way. An entry flagged after the loop has passed it stays in
    // the list, skipped and then erased at the next run of this phase.
    bool anyRemoved = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) {
            anyRemoved = true;
            continue;
        }
        // copy: a system may add systems (pushed to pending, the list itself does not move)
        auto& fn = list[i].fn;
        detail::Guard("a frame system", [&] { fn(); });
    }
    if (anyRemoved)
        list.erase(std::remove_if(list.begin(), list.end(), [](const detail::SystemEntry& s) { return s.removed; }),
                   list.end());
}
}  // namespace

// Runs one frame: clocks first, then the six phases in fixed order, then the compaction. The
// previously current engine is put back at the end, so several engines can be stepped in turn.
void Engine::Step(float dt) {
    EngineImpl& e = *impl_;
    Engine* prev = g_engine;
    g_engine = this;
    // A NaN, infinite or negative step becomes 0: the frame still runs, but the clocks stand
    // still. A NaN added to e.time would stay there for good.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    ++e.frame;
    e.unscaledDt = dt;
    // With dt 0.02 and timeScale 0.5, time advances by 0.01 and unscaledTime by 0.02.
    e.dt = dt * e.timeScale;
    e.time += e.dt;
    e.unscaledTime += dt;
    e.inFrame = true;
    RunPhase(e, Phase::Input);
    RunPhase(e, Phase::Update);
    RunPhase(e, Phase::Directors);
    RunPhase(e, Phase::AfterUpdate);
    RunPhase(e, Phase::Render);
    RunPhase(e, Phase::EndOfFrame);
    // Comes after the last phase because it frees objects that the lists walked by the phases may
    // still point to.
    EngineAccess::Compact(e);
    e.inFrame = false;
    e.phase = Phase::Input;
    g_engine = prev;
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool Engine::Boot(const std::string& sceneName) {
    EngineImpl& e = *impl_;
    // These hooks run before the name is resolved, so a hook can still fill the build list that an
    // empty sceneName falls back on.
    for (auto& f : e.beforeFirstScene) detail::Guard("a start-up hook", f);
    std::string name = sceneName;
    if (name.empty()) {
        if (e.buildList.empty()) {
            Log::Error("Boot: the build list is empty");
            return false;
        }
        name = e.buildList.front();
    }
    if (!Scenes::IsKnown(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or has no builder.");
        return false;
    }
    Scenes::LoadScene(name, LoadSceneMode::Single);
    // Handles the load request right away instead of leaving it to the EndOfFrame system, so the
    // scene stands before the first Step.
    detail::ProcessSceneRequests(e);
    // The first scene not there (its file refused) or built empty: nothing to play.
    if (!e.active || e.active->name != name || e.active->buildFailed) return false;
    for (auto& f : e.afterFirstScene) detail::Guard("a start-up hook", f);
    return true;
}

int Engine::Run(const RunOptions& options) {
    using clock = std::chrono::steady_clock;
    EngineImpl& e = *impl_;
    auto last = clock::now();
    auto next = last;  // when the next frame is due: a fixed schedule, so sleep overshoot never adds up
    bool first = true;
    // A negative maxFrames means no limit; 0 runs no frame and returns the exit code at once.
    for (int frames = 0; options.maxFrames < 0 || frames < options.maxFrames; ++frames) {
        // RunQuit sets this in EndOfFrame, so the frame in which the quit is handled still
        // completes.
        if (e.quitProcessed) break;
        // Read anew each frame, so a changed rate takes effect at the next one. The engine's own
        // rate wins over the option when it is above 0.
        int fps = e.targetFrameRate > 0 ? e.targetFrameRate : options.targetFrameRate;
        auto frameStart = clock::now();
        float dt;
        if (options.fixedDt > 0.0f) {
            dt = options.fixedDt;
        } else if (first) {
            dt = fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
        } else {
            // A stall is cut to a third of a second: after 2 s in a debugger the next step is
            // 0.333 s, not 2.
            dt = std::min(std::chrono::duration<float>(frameStart - last).count(), 1.0f / 3.0f);
        }
        first = false;
        last = frameStart;
        Step(dt);
        // With a fixed dt there is no sleep, and frames run as fast as they can.
        if (options.fixedDt <= 0.0f && fps > 0) {
            const auto period =
                std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            next += period;
            auto now = clock::now();
            // At 50 fps the period is 20 ms. A frame 5 ms late keeps the schedule: sleep_until
            // returns at once and the next frame can win the time back. One 30 ms late moves the
            // schedule to now.
            if (now - next > period)
                next = now;  // a frame ran long: start again from here rather than race to catch up
            else
                std::this_thread::sleep_until(next);
        }
    }
    return e.exitCode;
}

std::uint64_t Engine::frameCount() const { return impl_->frame; }
Phase Engine::currentPhase() const { return impl_->phase; }
bool Engine::inFrame() const { return impl_->inFrame; }
std::uint64_t Engine::hierarchyVersion() const { return impl_->hierarchyVersion; }

// Keys are compared by address. If a key was added twice, the entry added first is found.
void* Engine::FindService(const void* key) {
    for (auto& s : impl_->services)
        if (s.key == key) return s.value;
    return nullptr;
}

void Engine::AddService(const void* key, std::unique_ptr<detail::ServiceBase> holder, void* value) {
    impl_->services.push_back({key, std::move(holder), value});
}

}  // namespace engine
