/*
 * Gathers the whole run-time state of one engine in a single struct of plain data, with the
 * helpers that work on it. Scenes own their entities; update lists and pending queues refer to
 * objects owned elsewhere, so an object has to leave those lists before its memory goes.
 * EngineAccess reaches the private members of components, entities and objects, which keeps
 * lifecycle, clone and sequence code behind one struct. Guard is the wrapper for calling hooks
 * that may throw.
 */
#pragma once
// Internal state shared by the engine's own sources. Not part of the public API.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {

enum class AsyncKind { Load, Unload, Fetch };

// One state type serves loads, unloads and fetches, and kind tells which group of fields below
// applies. Request lists hold it by shared_ptr, so a state can outlive its place in a list while
// another holder keeps it.
struct AsyncState {
    AsyncKind kind = AsyncKind::Load;
    bool done = false;
    float progress = 0.0f;
    bool allow = true;
    std::uint64_t allowFrame = 0;
    bool ready = false;
    std::uint64_t readyFrame = 0;
    int priority = 0;
    Event<AsyncOperation> completed;
    // scene operations
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
    // fetches
    std::string result = "InProgress";
    std::string error;
    std::vector<std::uint8_t> data;
    std::uint64_t dueFrame = 0;
};

// The objects list owns the entities, while behaviours and pendingAdds are borrowed pointers. An
// entry left in either after its component is freed would dangle.
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool persistent = false;
    bool unloading = false;
    bool buildFailed = false;  // its builder threw: the scene was left empty
    std::vector<std::unique_ptr<Entity>> objects;  // creation order
    std::vector<Component*> behaviours;               // update order; null = moved away
    std::vector<Component*> pendingAdds;
    bool dirty = false;
};

// Setting the removed flag leaves the vector's layout alone, whereas erasing an entry would
// disturb a loop that is walking the same list.
struct SystemEntry {
    int order = 0;
    std::uint64_t id = 0;
    std::function<void()> fn;
    bool removed = false;
};

struct PendingDestroy {
    Ref<Object> obj;
    double due = 0.0;
};

struct SceneRequest {
    std::shared_ptr<AsyncState> op;
    bool async = false;
};

// The key is the address of detail::serviceKey<T>, distinct for each T. The value points at the T
// inside holder and stays valid when the vector grows, because moving a unique_ptr does not move
// what it owns.
struct ServiceSlot {
    const void* key;
    std::unique_ptr<ServiceBase> holder;
    void* value;
};

struct EngineImpl {
    Engine* self = nullptr;

    // time
    std::uint64_t frame = 0;
    float dt = 0.0f, unscaledDt = 0.0f;
    // The totals are doubles because a float near 100000 seconds can step by no less than about
    // 0.008, which is coarse beside a 1/60 second frame.
    double time = 0.0, unscaledTime = 0.0;
    float timeScale = 1.0f;
    double levelLoadTime = 0.0;
    Phase phase = Phase::Input;
    bool inFrame = false;
    bool inEndOfFrameSequences = false;

    // objects and scenes
    std::vector<std::unique_ptr<SceneData>> scenes;  // [0] is the persistent scene
    std::vector<std::unique_ptr<SceneData>> deadScenes;
    SceneData* active = nullptr;
    SceneData* buildTarget = nullptr;
    int nextSceneHandle = 1;
    std::uint64_t objectSeq = 0, componentSeq = 0;
    std::vector<Component*> pendingStart;
    // These pointers own their components, so one placed here stays allocated until its entry is
    // dropped, and raw pointers to it remain usable until then.
    std::vector<std::unique_ptr<Component>> graveyard;
    std::vector<PendingDestroy> pendingDestroy;
    int holdDepth = 0;
    std::vector<Ref<Component>> held;
    bool objectsDirty = false;
    std::uint64_t hierarchyVersion = 0;
    // While the end-of-frame destruction pass runs, destroyed children leave their parents' lists
    // once at its end rather than one erase each (a parent losing n children would cost n²).
    bool inDestructionPass = false;
    std::vector<Transform*> parentsToTidy;

    // sequences
    std::vector<std::shared_ptr<SequenceState>> sequences;
    std::uint64_t sequenceOrder = 0;
    bool sequencesDirty = false;

    // systems
    std::vector<SystemEntry> systems[6];
    std::vector<std::pair<int, SystemEntry>> pendingSystems;
    std::uint64_t nextSystemId = 1;

    // scene management
    std::vector<std::string> buildList;
    // The transparent comparer std::less<> allows a lookup by string_view without building a
    // std::string.
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::vector<SceneRequest> sceneRequests;
    int asyncLoadFrames = 3;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    // start-up hooks
    std::vector<std::function<void()>> beforeFirstScene, afterFirstScene;

    // application
    bool quitRequested = false, quitProcessed = false;
    int exitCode = 0;
    int targetFrameRate = -1;
    ThreadPriority loadingPriority = ThreadPriority::Normal;
    bool runInBackground = false;
    Event<> quitting;
    int gcCollections = 0;

    // fetches waiting for their frame
    std::vector<std::shared_ptr<AsyncState>> fetches;

    // resources
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> resourceCache;
    // As in the cache above, the key pairs a type with a string, so one string can stand for a
    // separate resource of each type. A shared_ptr<void> made from a shared_ptr<T> still destroys
    // its object as a T.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> resourceRegistered;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    std::string resourceRoot;

    Rng random;

    std::vector<ServiceSlot> services;

    // Searches the persistent scene too, but not deadScenes, and returns null when no listed scene
    // has the handle.
    SceneData* FindScene(int handle) const {
        for (auto& s : scenes)
            if (s->handle == handle) return s.get();
        return nullptr;
    }
};

// Clock comparisons allow this much so that sums of float deltas reach their targets.
inline constexpr double kTimeEpsilon = 1e-6;

EngineImpl* CurrentImpl();
// The entity and all its descendants, parents before children.
void CollectTree(Entity* go, std::vector<Entity*>& out);
void StopSequenceState(EngineImpl* e, SequenceState* s);
SequenceHandle StartOwned(Component* owner, Sequence seq);
void MergePending(SceneData& s);
// scene.cpp
void ProcessSceneRequests(EngineImpl& e);
void ProcessFetches(EngineImpl& e);
SceneData* CreateScene(EngineImpl& e, std::string name, int buildIndex, bool persistent);

// Lifecycle operations (lifecycle.cpp, clone.cpp; the sequence pass in sequence.cpp).
struct EngineAccess {
    static void Awaken(EngineImpl& e, Component* c);
    static void QueueStart(EngineImpl& e, Component* c);
    static void DestroyEntityNow(EngineImpl& e, Entity* go);
    static void DestroyComponentNow(EngineImpl& e, Component* c);
    static void UpdateActive(EngineImpl& e, Entity* go);
    static void MoveToScene(EngineImpl& e, Entity* root, SceneData* to);
    static void DestroySceneObjects(EngineImpl& e, SceneData* s);
    static void StopOwned(EngineImpl& e, Component* c);
    static void Compact(EngineImpl& e);
    static void ReleaseHeld(EngineImpl& e);
    static Entity* CloneTree(EngineImpl& e, const Entity* src, CloneMap& map);
    static std::vector<SequenceState*>& SeqList(Component* c) { return c->sequences_; }
    static Component* CloneComponent(const Component& src, Entity& dst, std::unique_ptr<Component> copy);
    // Recomputes the flag the update loops test.
    static void Refresh(Component* c) {
        // The flag is a stored result, not a live one: code that changes any of these inputs has
        // to call Refresh afterwards, or the update loops act on the old answer. The entity_ test
        // comes before the read through it, so a component without an entity gets 0.
        c->updatable_ = (c->started_ && c->enabled_ && !c->destroying_ && !c->isTransform_ && c->entity_ &&
                         c->entity_->activeInHierarchy_)
                            ? 1u
                            : 0u;
    }
    // Covers the components of this one entity; its children are not visited.
    static void RefreshAll(Entity* go) {
        for (auto& c : go->components_) Refresh(c.get());
    }
    static void RunStart(EngineImpl& e);
    static void RunUpdate(EngineImpl& e, bool late);
    static void RunSequences(EngineImpl& e, bool endOfFrame);
    static void RunDestroys(EngineImpl& e);
    static void TidyParents(EngineImpl& e);
    static void RunQuit(EngineImpl& e);
    static void Teardown(EngineImpl& e);
    // Adding the same original twice replaces the earlier copy.
    static void MapAdd(CloneMap& m, const Object* a, const Object* b) { m.map_[a] = b; }
    static bool Alive(const Object* o) { return o && o->life_ && o->life_->alive; }
    // Marks the object dead without freeing it. Unlike Alive, it needs a non-null object whose
    // life_ is set.
    static void Kill(Object* o) { o->life_->alive = false; }
    static SceneData* SceneOf(const Entity* go) { return go->scene_; }
};

// Calls a hook, logging what escapes it.
template <class F>
void Guard(const char* what, F&& f) {
    // Work that f finished before throwing is not undone; the caller simply carries on after the
    // log line.
    try {
        f();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in ") + what + ": " + ex.what());
    } catch (...) {
        // Catches thrown values that do not derive from std::exception and so carry no message to
        // log.
        Log::Error(std::string("Exception in ") + what);
    }
}

}  // namespace engine::detail
