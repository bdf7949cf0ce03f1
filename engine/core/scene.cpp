/*
 * Loads, unloads and looks up scenes. The public calls do not change scenes themselves: they check
 * their arguments and queue a request, and ProcessSceneRequests later carries it out, so objects
 * are not torn down under the code that asked. A Scene is just a number that is looked up at each
 * use, which lets it outlive its data. An AsyncState is shared between the queued request and the
 * AsyncOperation given to the caller, and carries progress, permission to activate and completion
 * between them.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/engine_internal.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_file.hpp"

namespace engine {

using detail::CurrentImpl;
using detail::EngineAccess;
using detail::EngineImpl;
using detail::SceneData;

namespace detail {

// The scene list holds owning pointers, so the raw pointer returned stays good when the list grows
// or is reordered. Handles count upward, so a stale one does not match a newer scene.
SceneData* CreateScene(EngineImpl& e, std::string name, int buildIndex, bool persistent) {
    auto s = std::make_unique<SceneData>();
    s->handle = e.nextSceneHandle++;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    s->persistent = persistent;
    SceneData* raw = s.get();
    e.scenes.push_back(std::move(s));
    return raw;
}

namespace {

void CompleteOp(const std::shared_ptr<AsyncState>& op) {
    // A null or finished operation is ignored, so the completed event is sent at most once per
    // operation.
    if (!op || op->done) return;
    op->progress = 1.0f;
    // Set before the event, so handlers that ask see isDone() true and progress 1.
    op->done = true;
    AsyncOperation handle(op);
    Guard("AsyncOperation.completed", [&] { op->completed.Invoke(handle); });
}

// Sends activeSceneChanged when the active scene really changes. `previousHandle` is for a caller
// whose old active scene is already gone and can no longer be read from e.active; handle 0 stands
// for no scene.
void SetActive(EngineImpl& e, SceneData* s, int previousHandle = -1) {
    if (e.active == s) return;
    Scene prev(previousHandle >= 0 ? previousHandle : (e.active ? e.active->handle : 0));
    e.active = s;
    Guard("activeSceneChanged", [&] { e.activeSceneChanged.Invoke(prev, Scene(s ? s->handle : 0)); });
}

// Empties a scene, takes it out of the list and then reports it. With `pickActive` false the
// active scene is cleared without an event, because the caller is about to set a new one and one
// change should give one event.
void UnloadScene(EngineImpl& e, SceneData* s, bool pickActive = true) {
    s->unloading = true;
    EngineAccess::DestroySceneObjects(e, s);
    Scene handle(s->handle);
    for (auto it = e.scenes.begin(); it != e.scenes.end(); ++it) {
        if (it->get() == s) {
            // Kept rather than freed, so that FindAny can still give its name and build index to
            // sceneUnloaded handlers.
            e.deadScenes.push_back(std::move(*it));
            e.scenes.erase(it);
            break;
        }
    }
    e.objectsDirty = true;
    if (e.active == s && !pickActive) e.active = nullptr;
    if (e.active == s) {
        // The first remaining scene that is not persistent takes over; if there is none, the
        // active scene becomes null.
        SceneData* next = nullptr;
        for (auto& o : e.scenes)
            if (!o->persistent) {
                next = o.get();
                break;
            }
        SetActive(e, next);
    }
    Guard("sceneUnloaded", [&] { e.sceneUnloaded.Invoke(handle); });
}

// Carries out one load: prepare the file, drop the old scenes in Single mode, create and activate
// the new scene, fill it, then send sceneLoaded and complete the operation. Handlers thus find the
// scene in the list and already built.
void ExecuteLoad(EngineImpl& e, const std::string& name, LoadSceneMode mode, const std::shared_ptr<AsyncState>& op) {
    // The scene file is read and checked whole first: a bad one leaves the loaded scenes as they are.
    std::shared_ptr<PreparedScene> prepared;
    try {
        prepared = PrepareSceneFile(name);
    } catch (const std::exception& ex) {
        Log::Error("Scene '" + name + "' was not loaded: " + ex.what());
        // A failed load completes its operation too, so code waiting for it does not wait for
        // ever. Its scene handle is left unset.
        CompleteOp(op);
        return;
    }
    // Read now, because the unloading below clears e.active.
    int previousActive = e.active ? e.active->handle : 0;
    if (mode == LoadSceneMode::Single) {
        // Collected in a separate list, since UnloadScene erases from e.scenes and would break a
        // loop over it.
        std::vector<SceneData*> old;
        for (auto& s : e.scenes)
            if (!s->persistent) old.push_back(s.get());
        // every old object goes before any new one is made
        for (SceneData* s : old) {
            // All old scenes are flagged and emptied in this first pass, before the second pass
            // sends the first sceneUnloaded event.
            s->unloading = true;
            EngineAccess::DestroySceneObjects(e, s);
        }
        for (SceneData* s : old) UnloadScene(e, s, false);
    }
    // Stays -1 for a scene that has a builder but is not in the build list.
    int index = -1;
    for (std::size_t i = 0; i < e.buildList.size(); ++i)
        if (e.buildList[i] == name) {
            index = static_cast<int>(i);
            break;
        }
    SceneData* s = CreateScene(e, name, index, false);
    // An additive load leaves the active scene alone unless there is none. The switch comes before
    // building, so builder code already sees the new scene as active.
    if (mode == LoadSceneMode::Single || !e.active) SetActive(e, s, previousActive);
    auto it = e.builders.find(name);
    if (prepared || it != e.builders.end()) {
        // Saved and put back rather than cleared, so a target set by an outer caller survives this
        // load.
        SceneData* prevTarget = e.buildTarget;
        e.buildTarget = s;
        {
            BuildScope scope;
            std::string failure;
            try {
                // A scene may have a prepared file, a builder or both; the file's content is made
                // first, so the builder can add to it.
                if (prepared) CommitPreparedScene(*prepared);
                if (it != e.builders.end()) it->second(Scene(s->handle));
            } catch (const std::exception& ex) {
                s->buildFailed = true;
                failure = ex.what();
            } catch (...) {
                s->buildFailed = true;
                failure = "an unknown exception";
            }
            // A scene is built whole or not at all: what a failed builder made goes before it ever
            // wakes, so nothing half built runs.
            if (s->buildFailed) {
                Log::Error("Scene '" + name + "' could not be built: " + failure);
                EngineAccess::DestroySceneObjects(e, s);
            }
            // Put back on success and failure alike, and before the BuildScope closes.
            e.buildTarget = prevTarget;
        }
    }
    if (mode == LoadSceneMode::Single) e.levelLoadTime = e.time;
    // Sent after a failed build as well: the scene then stays loaded but emptied, with buildFailed
    // set.
    Guard("sceneLoaded", [&] { e.sceneLoaded.Invoke(Scene(s->handle), mode); });
    // Filled in before completion, so it is there when the completed handlers run.
    if (op) op->sceneHandle = s->handle;
    CompleteOp(op);
}

}  // namespace

// Goes through the queue once. Unloads and plain loads are carried out at once, while async loads
// gain progress, become ready and then wait for permission; those not finished go back in the
// queue.
void ProcessSceneRequests(EngineImpl& e) {
    if (e.sceneRequests.empty()) return;
    // With asyncLoadFrames at 3, each call adds 0.3, so an async load reaches 0.9 on its third
    // call. The last tenth is left for activation.
    const float step = 0.9f / static_cast<float>(std::max(1, e.asyncLoadFrames));
    // Taken out of the engine first, because handlers and builders run below may add requests,
    // which would invalidate a loop over the live list.
    auto requests = std::move(e.sceneRequests);
    e.sceneRequests.clear();
    // a higher priority goes first; equal priorities keep request order
    std::stable_sort(requests.begin(), requests.end(), [](const detail::SceneRequest& a, const detail::SceneRequest& b) {
        return a.op->priority > b.op->priority;
    });
    std::vector<detail::SceneRequest> keep;
    for (auto& r : requests) {
        auto& op = r.op;
        if (op->kind == AsyncKind::Unload) {
            // Looked up again because the scene may have gone since the request, for example
            // through a Single load earlier in this pass. The operation completes either way.
            SceneData* s = e.FindScene(op->sceneHandle);
            if (s && !s->persistent) UnloadScene(e, s);
            CompleteOp(op);
            continue;
        }
        if (!r.async) {
            ExecuteLoad(e, op->sceneName, op->mode, op);
            continue;
        }
        if (!op->ready) {
            op->progress = std::min(0.9f, op->progress + step);
            // The small tolerance absorbs float rounding; without it a sum just short of 0.9 would
            // cost one more call.
            if (op->progress >= 0.9f - 1e-6f) {
                op->progress = 0.9f;
                op->ready = true;
                op->readyFrame = e.frame;
            }
            keep.push_back(std::move(r));
            continue;
        }
        // Both frames must lie in the past: a load that becomes ready in frame 10 is activated in
        // frame 11 at the earliest, even if permission was given long before.
        if (op->allow && op->allowFrame < e.frame && op->readyFrame < e.frame) {
            ExecuteLoad(e, op->sceneName, op->mode, op);
            continue;
        }
        keep.push_back(std::move(r));
    }
    // requests made while these ran come after the ones kept
    for (auto& r : e.sceneRequests) keep.push_back(std::move(r));
    e.sceneRequests = std::move(keep);
}

// Completes the operations whose frame has come and keeps the rest in order. The list is taken out
// first because a completed handler may start another fetch.
void ProcessFetches(EngineImpl& e) {
    if (e.fetches.empty()) return;
    std::vector<std::shared_ptr<AsyncState>> later;
    auto list = std::move(e.fetches);
    e.fetches.clear();
    for (auto& f : list) {
        if (f->dueFrame <= e.frame)
            CompleteOp(f);
        else
            later.push_back(std::move(f));
    }
    // Fetches added by handlers go behind the waiting ones and are first looked at on the next
    // call, even if already due.
    for (auto& f : e.fetches) later.push_back(std::move(f));
    e.fetches = std::move(later);
}

void CompleteOperation(const std::shared_ptr<AsyncState>& op) { CompleteOp(op); }

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// AsyncOperation

bool AsyncOperation::isDone() const { return state_ && state_->done; }
float AsyncOperation::progress() const { return state_ ? state_->progress : 0.0f; }
bool AsyncOperation::allowSceneActivation() const { return state_ && state_->allow; }
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    // Repeating the same value returns here, so a second "allow" does not move allowFrame forward
    // and delay the activation.
    if (!state_ || state_->allow == allow) return;
    state_->allow = allow;
    if (allow) {
        // a call between frames belongs to the next frame
        EngineImpl* e = CurrentImpl();
        // With the counter at 10, a call inside the frame stores 10 and allows activation from
        // frame 11; a call after the frame stores 11 and allows it from frame 12.
        state_->allowFrame = e ? e->frame + (e->inFrame ? 0 : 1) : 0;
    }
}
int AsyncOperation::priority() const { return state_ ? state_->priority : 0; }
void AsyncOperation::SetPriority(int p) {
    // Takes effect at the next pass, which sorts the queue afresh.
    if (state_) state_->priority = p;
}
Event<AsyncOperation>* AsyncOperation::completed() const { return state_ ? &state_->completed : nullptr; }

// ---------------------------------------------------------------------------------------------
// Scene

namespace {
SceneData* Find(int handle) {
    EngineImpl* e = CurrentImpl();
    return e ? e->FindScene(handle) : nullptr;
}
// Also a scene unloaded during this frame, so that handlers of sceneUnloaded can read its name.
SceneData* FindAny(int handle) {
    EngineImpl* e = CurrentImpl();
    if (!e) return nullptr;
    if (SceneData* s = e->FindScene(handle)) return s;
    for (auto& s : e->deadScenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}
}  // namespace

// Turns false as soon as the scene leaves the list, while name() and buildIndex() still answer as
// long as it is in deadScenes.
bool Scene::IsValid() const { return Find(handle_) != nullptr; }
bool Scene::isLoaded() const { return IsValid(); }
std::string Scene::name() const {
    SceneData* s = FindAny(handle_);
    return s ? s->name : std::string();
}
int Scene::buildIndex() const {
    SceneData* s = FindAny(handle_);
    return s ? s->buildIndex : -1;
}
bool Scene::isPersistent() const {
    SceneData* s = Find(handle_);
    return s && s->persistent;
}
// Objects already marked destroyed can still be in the scene's list, so they are skipped. The
// pointers are borrowed and the result is a snapshot.
std::vector<Entity*> Scene::GetRootEntities() const {
    std::vector<Entity*> out;
    if (SceneData* s = Find(handle_))
        for (auto& g : s->objects)
            if (!g->destroyed() && !g->transform()->parent()) out.push_back(g.get());
    return out;
}
// Builds the whole root list on each call; keep the result when looping.
int Scene::rootCount() const { return static_cast<int>(GetRootEntities().size()); }

// ---------------------------------------------------------------------------------------------
// Scenes

namespace {
EngineImpl* Need(const char* what) {
    EngineImpl* e = CurrentImpl();
    if (!e) Log::Error(std::string(what) + ": no engine is running");
    return e;
}

void UnknownScene(std::string_view name) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings or has no builder.");
}

// Queues a load and returns its operation, or null after logging when no engine runs or the name
// is unknown. An AsyncOperation made from null reads as not done with progress 0, so waiting on it
// would not end.
std::shared_ptr<detail::AsyncState> Request(std::string_view name, LoadSceneMode mode, bool async) {
    EngineImpl* e = Need("LoadScene");
    if (!e) return nullptr;
    if (!Scenes::IsKnown(name)) {
        UnknownScene(name);
        return nullptr;
    }
    auto op = std::make_shared<detail::AsyncState>();
    op->kind = detail::AsyncKind::Load;
    op->sceneName = std::string(name);
    op->mode = mode;
    // Same rule as in SetAllowSceneActivation: a request made between frames counts as made in the
    // next one.
    op->allowFrame = e->frame + (e->inFrame ? 0 : 1);
    e->sceneRequests.push_back({op, async});
    return op;
}

// An index out of range gives an empty name, which the callers report as not in the build list.
std::string NameOfIndex(int index) {
    EngineImpl* e = CurrentImpl();
    if (!e || index < 0 || index >= static_cast<int>(e->buildList.size())) return {};
    return e->buildList[static_cast<std::size_t>(index)];
}
}  // namespace

void Scenes::SetBuildList(std::vector<std::string> names) {
    if (EngineImpl* e = Need("SetBuildList")) e->buildList = std::move(names);
}
const std::vector<std::string>& Scenes::buildList() {
    static const std::vector<std::string> none;
    EngineImpl* e = CurrentImpl();
    return e ? e->buildList : none;
}
int Scenes::sceneCountInBuildSettings() { return static_cast<int>(buildList().size()); }
int Scenes::GetBuildIndexByName(std::string_view name) {
    const auto& l = buildList();
    auto it = std::find(l.begin(), l.end(), name);
    // The first match counts when a name is listed twice.
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}
std::string Scenes::GetSceneNameByBuildIndex(int index) { return NameOfIndex(index); }

void Scenes::RegisterBuilder(std::string name, Builder builder) {
    if (EngineImpl* e = Need("RegisterBuilder")) e->builders[std::move(name)] = std::move(builder);
}
bool Scenes::HasBuilder(std::string_view name) {
    EngineImpl* e = CurrentImpl();
    return e && e->builders.find(name) != e->builders.end();
}
bool Scenes::IsKnown(std::string_view name) {
    // Either a builder or a place in the build list is enough; an empty name is refused even if it
    // was registered.
    return !name.empty() && (HasBuilder(name) || GetBuildIndexByName(name) >= 0);
}

// The scene is not loaded when this returns; that happens in the next pass of
// ProcessSceneRequests.
void Scenes::LoadScene(std::string_view name, LoadSceneMode mode) { Request(name, mode, false); }
void Scenes::LoadScene(int index, LoadSceneMode mode) {
    std::string name = NameOfIndex(index);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(index) +
                   " couldn't be loaded because it is not in the build list.");
        return;
    }
    LoadScene(name, mode);
}
AsyncOperation Scenes::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return AsyncOperation(Request(name, mode, true));
}
AsyncOperation Scenes::LoadSceneAsync(int index, LoadSceneMode mode) {
    std::string name = NameOfIndex(index);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(index) +
                   " couldn't be loaded because it is not in the build list.");
        return {};
    }
    return LoadSceneAsync(name, mode);
}

// Checks the scene, then queues the unload. The persistent scene is refused, and so is a scene
// with no other ordinary scene beside it.
AsyncOperation Scenes::UnloadSceneAsync(Scene scene) {
    EngineImpl* e = Need("UnloadSceneAsync");
    if (!e) return {};
    SceneData* s = e->FindScene(scene.handle());
    if (!s || s->persistent) {
        Log::Error("UnloadSceneAsync: the scene is not loaded");
        return {};
    }
    int others = 0;
    // With just the persistent scene and `s` loaded the count is 0. Scenes already being torn down
    // are not counted, which matters when a handler calls this during an unload.
    for (auto& o : e->scenes)
        if (!o->persistent && o.get() != s && !o->unloading) ++others;
    if (others == 0) {
        Log::Error("Unloading the last loaded scene " + s->name + " is not supported.");
        return {};
    }
    // Asking twice for the same scene returns the operation already queued, so both callers wait
    // for the same unload.
    for (auto& r : e->sceneRequests)
        if (r.op->kind == detail::AsyncKind::Unload && r.op->sceneHandle == s->handle) return AsyncOperation(r.op);
    auto op = std::make_shared<detail::AsyncState>();
    op->kind = detail::AsyncKind::Unload;
    op->sceneName = s->name;
    op->sceneHandle = s->handle;
    e->sceneRequests.push_back({op, true});
    return AsyncOperation(op);
}
AsyncOperation Scenes::UnloadSceneAsync(std::string_view name) {
    // If a scene was loaded additively more than once, the name finds the first copy in the list.
    Scene s = GetSceneByName(name);
    if (!s.IsValid()) {
        Log::Error("UnloadSceneAsync: scene '" + std::string(name) + "' is not loaded");
        return {};
    }
    return UnloadSceneAsync(s);
}
AsyncOperation Scenes::UnloadSceneAsync(int index) {
    Scene s = GetSceneByBuildIndex(index);
    if (!s.IsValid()) {
        Log::Error("UnloadSceneAsync: no loaded scene has build index " + std::to_string(index));
        return {};
    }
    return UnloadSceneAsync(s);
}

Scene Scenes::GetActiveScene() {
    EngineImpl* e = CurrentImpl();
    return Scene(e && e->active ? e->active->handle : 0);
}
// Returns true when the scene can be active, even if it already was and no event is sent.
bool Scenes::SetActiveScene(Scene scene) {
    EngineImpl* e = CurrentImpl();
    if (!e) return false;
    SceneData* s = e->FindScene(scene.handle());
    if (!s || s->persistent) return false;
    detail::SetActive(*e, s);
    return true;
}
int Scenes::sceneCount() {
    EngineImpl* e = CurrentImpl();
    if (!e) return 0;
    int n = 0;
    for (auto& s : e->scenes)
        if (!s->persistent) ++n;
    return n;
}
// Counts as sceneCount does, without the persistent scene: with persistent, A and B in the list,
// index 1 is B. An index out of range gives an empty Scene.
Scene Scenes::GetSceneAt(int index) {
    EngineImpl* e = CurrentImpl();
    if (!e) return {};
    int n = 0;
    for (auto& s : e->scenes)
        if (!s->persistent && n++ == index) return Scene(s->handle);
    return {};
}
Scene Scenes::GetSceneByName(std::string_view name) {
    EngineImpl* e = CurrentImpl();
    if (!e) return {};
    for (auto& s : e->scenes)
        if (!s->persistent && s->name == name) return Scene(s->handle);
    return {};
}
Scene Scenes::GetSceneByBuildIndex(int index) {
    EngineImpl* e = CurrentImpl();
    // Scenes outside the build list carry -1, so a negative index must be turned away or it would
    // match one of them.
    if (!e || index < 0) return {};
    for (auto& s : e->scenes)
        if (!s->persistent && s->buildIndex == index) return Scene(s->handle);
    return {};
}
Scene Scenes::persistentScene() {
    EngineImpl* e = CurrentImpl();
    // Relies on the persistent scene being first in the list; loads append behind it, and the
    // unload paths here skip it.
    return Scene(e ? e->scenes.front()->handle : 0);
}
// Moves root objects between scenes; a child is refused with an error line. The persistent scene
// is accepted as the target, which is how an object can be kept through a Single load.
void Scenes::MoveEntityToScene(Entity* go, Scene scene) {
    EngineImpl* e = CurrentImpl();
    if (!e || !go || go->destroyed()) return;
    SceneData* s = e->FindScene(scene.handle());
    if (!s) return;
    if (go->transform()->parent()) {
        Log::Error("MoveEntityToScene: only root objects can be moved");
        return;
    }
    EngineAccess::MoveToScene(*e, go, s);
}
void Scenes::SetAsyncLoadFrames(int frames) {
    // At least 1, so a load needs one pass to become ready. The value is read on each pass, so a
    // change also affects loads under way.
    if (EngineImpl* e = CurrentImpl()) e->asyncLoadFrames = std::max(1, frames);
}

// Without an engine the caller gets a placeholder event; handlers added to it are not carried over
// to an engine started later. The two functions below work the same way.
Event<Scene, LoadSceneMode>& Scenes::sceneLoaded() {
    static Event<Scene, LoadSceneMode> none;
    EngineImpl* e = CurrentImpl();
    return e ? e->sceneLoaded : none;
}
Event<Scene>& Scenes::sceneUnloaded() {
    static Event<Scene> none;
    EngineImpl* e = CurrentImpl();
    return e ? e->sceneUnloaded : none;
}
Event<Scene, Scene>& Scenes::activeSceneChanged() {
    static Event<Scene, Scene> none;
    EngineImpl* e = CurrentImpl();
    return e ? e->activeSceneChanged : none;
}

}  // namespace engine
