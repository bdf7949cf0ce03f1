// The engine object, its frame loop, time and application state.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace detail {

namespace {
constexpr double kTimeEpsilon = 1e-6;

bool OtherDone(const std::weak_ptr<SequenceState>& w) {
    auto o = w.lock();
    return !o || o->finished || o->done || o->stopped;
}
}  // namespace

void EngineAccess::RunStart(EngineImpl& e) {
    if (e.pendingStart.empty()) return;
    auto list = std::move(e.pendingStart);
    e.pendingStart.clear();
    for (Component* c : list) {
        if (c->destroying_) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->awoken_ || !c->enabled_ || !c->entity_->activeInHierarchy_) continue;
        c->started_ = true;
        Refresh(c);
        Guard("Start", [&] { c->Start(); });
    }
}

void EngineAccess::RunUpdate(EngineImpl& e, bool late) {
    for (std::size_t si = 0; si < e.scenes.size(); ++si) {
        SceneData& s = *e.scenes[si];
        MergePending(s);
        auto& list = s.behaviours;
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = list[i];
            if (!c || !c->updatable_) continue;
            try {
                if (late)
                    c->AfterUpdate();
                else
                    c->Update();
            } catch (const std::exception& ex) {
                Log::Error(std::string(late ? "Exception in AfterUpdate: " : "Exception in Update: ") + ex.what());
            } catch (...) {
                Log::Error(late ? "Exception in AfterUpdate" : "Exception in Update");
            }
        }
    }
}

void EngineAccess::RunSequences(EngineImpl& e, bool endOfFrame) {
    e.inEndOfFrameSequences = endOfFrame;
    for (std::size_t i = 0; i < e.sequences.size(); ++i) {
        SequenceState* s = e.sequences[i].get();
        if (s->finished || s->running) continue;
        if (s->stopped) {
            StopSequenceState(&e, s);
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            ready = s->wait == WaitKind::EndOfFrame &&
                    (s->waitFrame < e.frame || (s->waitFrame == e.frame && !s->waitFromEndOfFrame));
        } else {
            switch (s->wait) {
                case WaitKind::NextFrame: ready = e.frame > s->waitFrame; break;
                case WaitKind::GameTime: ready = e.frame > s->waitFrame && e.time + kTimeEpsilon >= s->target; break;
                case WaitKind::RealTime:
                    ready = e.frame > s->waitFrame && e.unscaledTime + kTimeEpsilon >= s->target;
                    break;
                case WaitKind::Until:
                case WaitKind::While: {
                    // a condition is first tested again on the frame after the wait began
                    if (e.frame <= s->waitFrame) break;
                    bool holds = false;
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
                    if (ready) s->condition = nullptr;
                    break;
                }
                case WaitKind::Operation:
                    ready = !s->operation || s->operation->done;
                    if (ready) s->operation.reset();
                    break;
                case WaitKind::Other: ready = OtherDone(s->other); break;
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

void EngineAccess::RunDestroys(EngineImpl& e) {
    for (std::size_t i = 0; i < e.pendingDestroy.size();) {
        if (e.pendingDestroy[i].due > e.time + kTimeEpsilon) {
            ++i;
            continue;
        }
        Ref<Object> r = e.pendingDestroy[i].obj;
        e.pendingDestroy.erase(e.pendingDestroy.begin() + static_cast<std::ptrdiff_t>(i));
        if (Object* o = r.get()) Object::DestroyImmediate(o);
    }
}

void EngineAccess::RunQuit(EngineImpl& e) {
    if (!e.quitRequested || e.quitProcessed) return;
    e.quitProcessed = true;
    Guard("Application.quitting", [&] { e.quitting.Invoke(); });
    std::vector<Ref<Component>> all;
    ForEachComponent(
        false,
        [](Component* c, void* ctx) {
            if (!c->isTransform_) static_cast<std::vector<Ref<Component>>*>(ctx)->emplace_back(c);
            return true;
        },
        &all);
    for (auto& r : all)
        if (Component* c = r.get()) Guard("OnQuit", [&] { c->OnQuit(); });
}

void EngineAccess::Teardown(EngineImpl& e) {
    e.sceneRequests.clear();
    e.pendingDestroy.clear();
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < e.scenes.size(); ++i) {
            SceneData* s = e.scenes[i].get();
            for (auto& g : s->objects)
                if (!g->destroying_) any = true;
            DestroySceneObjects(e, s);
        }
        if (!any) break;
    }
    for (std::size_t i = 0; i < e.sequences.size(); ++i) StopSequenceState(&e, e.sequences[i].get());
    e.objectsDirty = true;
    for (auto& s : e.scenes) s->dirty = true;
    Compact(e);
}

}  // namespace detail

using detail::EngineAccess;
using detail::EngineImpl;

namespace {
Engine* g_engine = nullptr;
}

namespace detail {
EngineImpl* CurrentImplFromFrame() { return g_engine ? &g_engine->impl() : nullptr; }
}  // namespace detail

// ---------------------------------------------------------------------------------------------

Engine::Engine() : impl_(std::make_unique<EngineImpl>()), self_(std::make_shared<Engine*>(this)) {
    impl_->self = this;
    previous_ = g_engine;
    g_engine = this;
    detail::CreateScene(*impl_, "KeepAcrossLoads", -1, true);
    impl_->active = detail::CreateScene(*impl_, "", -1, false);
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
        auto slot = std::move(impl_->services.back());
        impl_->services.pop_back();
        slot.holder.reset();
    }
    EngineAccess::Teardown(*impl_);
    for (auto& v : impl_->systems) v.clear();
    impl_->pendingSystems.clear();
    *self_ = nullptr;
    self_.reset();
    impl_.reset();
    g_engine = current == this || current == nullptr ? previous_ : current;
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}
Engine* Engine::TryCurrent() { return g_engine; }

SystemHandle Engine::AddSystem(Phase phase, int ord, std::function<void()> fn) {
    SystemHandle h;
    h.engine_ = self_;
    h.id_ = impl_->nextSystemId++;
    impl_->pendingSystems.push_back({static_cast<int>(phase), detail::SystemEntry{ord, h.id_, std::move(fn), false}});
    return h;
}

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
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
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

void Engine::Step(float dt) {
    EngineImpl& e = *impl_;
    Engine* prev = g_engine;
    g_engine = this;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    ++e.frame;
    e.unscaledDt = dt;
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
    detail::ProcessSceneRequests(e);
    if (e.active && e.active->buildFailed) return false;
    for (auto& f : e.afterFirstScene) detail::Guard("a start-up hook", f);
    return true;
}

int Engine::Run(const RunOptions& options) {
    using clock = std::chrono::steady_clock;
    EngineImpl& e = *impl_;
    auto last = clock::now();
    auto next = last;  // when the next frame is due: a fixed schedule, so sleep overshoot never adds up
    bool first = true;
    for (int frames = 0; options.maxFrames < 0 || frames < options.maxFrames; ++frames) {
        if (e.quitProcessed) break;
        int fps = e.targetFrameRate > 0 ? e.targetFrameRate : options.targetFrameRate;
        auto frameStart = clock::now();
        float dt;
        if (options.fixedDt > 0.0f) {
            dt = options.fixedDt;
        } else if (first) {
            dt = fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
        } else {
            dt = std::min(std::chrono::duration<float>(frameStart - last).count(), 1.0f / 3.0f);
        }
        first = false;
        last = frameStart;
        Step(dt);
        if (options.fixedDt <= 0.0f && fps > 0) {
            const auto period =
                std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            next += period;
            auto now = clock::now();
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

void* Engine::FindService(const void* key) {
    for (auto& s : impl_->services)
        if (s.key == key) return s.value;
    return nullptr;
}

void Engine::AddService(const void* key, std::unique_ptr<detail::ServiceBase> holder, void* value) {
    impl_->services.push_back({key, std::move(holder), value});
}

// ---------------------------------------------------------------------------------------------
// Time

namespace {
EngineImpl* E() { return g_engine ? &g_engine->impl() : nullptr; }
}  // namespace

float Time::delta() { return E() ? E()->dt : 0.0f; }
float Time::unscaledDelta() { return E() ? E()->unscaledDt : 0.0f; }
float Time::now() { return E() ? static_cast<float>(E()->time) : 0.0f; }
double Time::nowAsDouble() { return E() ? E()->time : 0.0; }
float Time::unscaledNow() { return E() ? static_cast<float>(E()->unscaledTime) : 0.0f; }
double Time::unscaledNowAsDouble() { return E() ? E()->unscaledTime : 0.0; }
float Time::unscaledNow() { return unscaledTime(); }
float Time::sinceSceneLoad() { return E() ? static_cast<float>(E()->time - E()->levelLoadTime) : 0.0f; }
int Time::frame() { return E() ? static_cast<int>(E()->frame) : 0; }
float Time::scale() { return E() ? E()->timeScale : 1.0f; }
void Time::SetScale(float scale) {
    if (!E()) return;
    E()->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Application

namespace {
std::string g_persistentPath, g_streamingPath, g_contentPath;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
std::string StripSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}
}  // namespace

bool Application::isPlaying() { return E() && !E()->quitProcessed; }
void Application::Quit(int code) {
    if (!E()) return;
    E()->quitRequested = true;
    E()->exitCode = code;
}
bool Application::quitRequested() { return E() && E()->quitRequested; }
int Application::exitCode() { return E() ? E()->exitCode : 0; }
Event<>& Application::quitting() {
    static Event<> none;
    return E() ? E()->quitting : none;
}
int Application::targetFrameRate() { return E() ? E()->targetFrameRate : -1; }
void Application::SetTargetFrameRate(int fps) {
    if (E()) E()->targetFrameRate = fps;
}
ThreadPriority Application::backgroundLoadingPriority() {
    return E() ? E()->loadingPriority : ThreadPriority::Normal;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority p) {
    if (E()) E()->loadingPriority = p;
}
bool Application::runInBackground() { return E() && E()->runInBackground; }
void Application::SetRunInBackground(bool v) {
    if (E()) E()->runInBackground = v;
}

void GC::Collect() {
    if (E()) ++E()->gcCollections;
}
int GC::collectionCount() { return E() ? E()->gcCollections : 0; }

std::string Application::persistentDataPath() {
    std::string p = g_persistentPath;
    if (p.empty()) p = Env("GAME_DATA_DIR");
    if (p.empty()) {
        std::string xdg = Env("XDG_DATA_HOME");
        if (!xdg.empty()) {
            p = xdg + "/narrative-game";
        } else {
            std::string home = Env("HOME");
            p = (home.empty() ? std::string("/tmp") : home) + "/.local/share/narrative-game";
        }
    }
    p = StripSlash(p);
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}
void Application::SetPersistentDataPath(std::string path) { g_persistentPath = std::move(path); }

std::string Application::contentPath() {
    std::string p = g_contentPath;
    if (p.empty()) p = Env("GAME_CONTENT_DIR");
#ifdef ENGINE_DEFAULT_CONTENT_DIR
    if (p.empty()) p = ENGINE_DEFAULT_CONTENT_DIR;
#endif
    if (p.empty()) p = "content";
    return StripSlash(p);
}
void Application::SetContentPath(std::string path) { g_contentPath = std::move(path); }

std::string Application::streamingAssetsPath() {
    std::string p = g_streamingPath;
    if (p.empty()) p = Env("GAME_STREAMING_DIR");
    if (p.empty()) p = contentPath() + "/StreamingAssets";
    return StripSlash(p);
}
void Application::SetStreamingAssetsPath(std::string path) { g_streamingPath = std::move(path); }

// ---------------------------------------------------------------------------------------------
// Random façade

Rng& Random::generator() {
    static Rng fallback;
    return E() ? E()->random : fallback;
}
void Random::InitState(std::uint32_t seed) { generator().Seed(seed); }
float Random::value() { return generator().value(); }
float Random::Range(float a, float b) { return generator().Range(a, b); }
int Random::Range(int a, int b) { return generator().Range(a, b); }
Rng::State Random::state() { return generator().state(); }
void Random::SetState(Rng::State s) { generator().SetState(s); }

}  // namespace engine
