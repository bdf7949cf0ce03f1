/*
 * Runs the life of entities, components, transforms and sequences. A new component passes from
 * Attach to Awaken, which calls its first hooks and queues its start, or it waits in the held list
 * while a BuildScope is open. Destruction runs the hooks and marks objects at once, but their
 * memory stays until Compact, so loops further up the call stack can still read them. A sequence
 * records what it waits for in BeginWait and goes on through ResumeSequence. The shared lists live
 * in EngineImpl, reached through CurrentImpl, which is null when no engine runs.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/core/engine_internal.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {
// Incremented before use, so the first object gets 1. A copied object draws a new number too.
std::int64_t g_nextInstanceId = 0;
}  // namespace

namespace detail {

EngineImpl* CurrentImplFromFrame();
EngineImpl* CurrentImpl() { return CurrentImplFromFrame(); }

const std::shared_ptr<Life>& LifeOf(const Object* o) { return o->life_; }

// ---------------------------------------------------------------------------------------------
// Sequences

namespace {

// Ends a sequence for good and destroys its coroutine frame. The state object itself stays in the
// engine's list until Compact drops it.
void FinishSequence(EngineImpl* e, SequenceState* s) {
    // A frame must not be destroyed while its body is executing; ResumeSequence calls again once
    // the body has suspended.
    if (s->finished || s->running) return;
    s->finished = true;
    if (s->owner) {
        auto& v = EngineAccess::SeqList(s->owner);
        // The owner's list holds raw pointers, so the entry has to go before the state can be
        // freed.
        v.erase(std::remove(v.begin(), v.end(), s), v.end());
        s->owner = nullptr;
    }
    s->condition = nullptr;
    s->operation.reset();
    // Destroying the frame runs the destructors of its locals, which may call back into this
    // sequence. With `finished` set and `top` already emptied, such a call returns early and the
    // frame is not destroyed twice.
    auto top = std::exchange(s->top, {});
    s->leaf = {};
    if (e) e->sequencesDirty = true;
    if (top) top.destroy();
}

void ResumeSequence(EngineImpl* e, SequenceState* s) {
    if (s->finished) return;
    if (!s->stopped && !s->done && s->leaf) {
        // Cleared before resuming because the body's next co_await writes a new wait through
        // BeginWait; clearing afterwards would erase it.
        s->wait = WaitKind::None;
        // While this is set, a stop from inside the body is only noted, and the check below
        // carries it out.
        s->running = true;
        s->leaf.resume();
        s->running = false;
    }
    if (s->done || s->stopped) FinishSequence(e, s);
}

}  // namespace

// Stops at once when the sequence is suspended. One that stops itself runs on to its next
// suspension point, where ResumeSequence finishes it.
void StopSequenceState(EngineImpl* e, SequenceState* s) {
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) FinishSequence(e, s);
}

namespace {

bool OtherEnded(const std::weak_ptr<SequenceState>& w) {
    auto o = w.lock();
    // A state that no longer exists has ended as well, so an expired pointer counts as ended.
    return !o || o->finished || o->done || o->stopped;
}

}  // namespace

// Notes what a sequence waits for. True means the coroutine suspends; false means the wait is
// already over and the body goes straight on.
bool BeginWait(SequenceState* s, std::coroutine_handle<> h, WaitKind kind, double amount,
               std::function<bool()> condition, std::shared_ptr<AsyncState> op,
               std::weak_ptr<SequenceState> other) {
    if (!s) return false;  // a body that was never started: nothing to wait with
    // With nested sequences this is the innermost coroutine, the one ResumeSequence has to
    // continue.
    s->leaf = h;
    if (s->stopped) return true;  // stopped: suspend here for good
    EngineImpl* e = CurrentImpl();
    s->wait = kind;
    s->waitFrame = e ? e->frame : 0;
    s->waitFromEndOfFrame = e && e->inEndOfFrameSequences;
    switch (kind) {
        // Stored as an absolute moment: waiting 2 seconds at time 12.5 sets the target to 14.5.
        // The unscaled case below works the same way on the other clock.
        case WaitKind::GameTime: s->target = (e ? e->time : 0.0) + amount; break;
        case WaitKind::RealTime: s->target = (e ? e->unscaledTime : 0.0) + amount; break;
        case WaitKind::Until:
        case WaitKind::While: {
            s->condition = std::move(condition);
            bool holds;
            try {
                bool v = s->condition ? s->condition() : true;
                // Here `holds` means that the wait is over: Until ends on true, While on false.
                holds = kind == WaitKind::Until ? v : !v;
            } catch (...) {
                // A condition that throws must not leave a half-recorded wait behind, so the state
                // is reset before the exception goes on to the caller.
                s->condition = nullptr;
                s->wait = WaitKind::None;
                throw;
            }
            if (holds) {
                s->condition = nullptr;
                s->wait = WaitKind::None;
                return false;
            }
            break;
        }
        case WaitKind::Operation:
            // Without an operation, or with a finished one, there is nothing that would ever wake
            // the sequence, so it does not suspend.
            if (!op || op->done) {
                s->wait = WaitKind::None;
                return false;
            }
            s->operation = std::move(op);
            break;
        case WaitKind::Other:
            if (OtherEnded(other)) {
                s->wait = WaitKind::None;
                return false;
            }
            s->other = std::move(other);
            break;
        default: break;
    }
    return true;
}

// When a nested sequence ends, control passes straight to the coroutine that awaited it, without
// deepening the call stack. The outermost one marks the state done instead, and ResumeSequence
// then destroys the frames.
std::coroutine_handle<> SequencePromise::FinalAwaiter::await_suspend(std::coroutine_handle<SequencePromise> h) noexcept {
    SequencePromise& p = h.promise();
    if (p.state) {
        // After an exception the awaiting parent is not resumed: the state is marked done and the
        // sequence ends as a whole.
        if (p.continuation && !p.failed) {
            p.state->leaf = p.continuation;
            return p.continuation;
        }
        p.state->done = true;
    }
    return std::noop_coroutine();
}

void SequencePromise::unhandled_exception() noexcept {
    failed = true;
    try {
        // Rethrowing inside the handler is how the type of the current exception is found; nothing
        // leaves this function.
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in a sequence: ") + ex.what());
    } catch (...) {
        Log::Error("Exception in a sequence");
    }
}

// Starts the body at once, up to its first suspension, before the caller has the handle. A
// sequence that ends within that first run returns a handle that is already not running.
SequenceHandle StartOwned(Component* owner, Sequence seq) {
    EngineImpl* e = CurrentImpl();
    if (!seq.valid()) return {};
    if (!e) {
        Log::Error("A sequence couldn't be started because no engine is running");
        return {};
    }
    if (owner) {
        if (owner->destroyed() || !owner->entity()) return {};
        // The entity's activity is what counts here; a disabled component on an active entity may
        // still start sequences.
        if (!owner->entity()->activeInHierarchy()) {
            Log::Error("Sequence couldn't be started because the game object '" + owner->entity()->name() +
                       "' is inactive!");
            return {};
        }
    }
    auto st = std::make_shared<SequenceState>();
    // From here the state is responsible for the coroutine frame, and FinishSequence destroys it.
    Sequence::Handle h = seq.release();
    h.promise().state = st.get();
    st->top = h;
    st->leaf = h;
    st->owner = owner;
    st->order = ++e->sequenceOrder;
    // The engine's list keeps the state alive; the promise and the owner hold raw pointers to it,
    // and the handle a weak one.
    e->sequences.push_back(st);
    SequenceHandle handle{std::weak_ptr<SequenceState>(st)};
    // Must come before the first run, so that a body which stops its owner's sequences or destroys
    // the owner is found in this list.
    if (owner) EngineAccess::SeqList(owner).push_back(st.get());
    ResumeSequence(e, st.get());
    return handle;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void EngineAccess::QueueStart(EngineImpl& e, Component* c) {
    // The queued flag keeps a component that is switched off and on again before its start from
    // entering the list twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    e.pendingStart.push_back(c);
}

// Calls OnCreate once in a component's life and OnActivate on each change to active, then queues
// the start. It can be called again at any time, as the flags make finished steps fall through.
void EngineAccess::Awaken(EngineImpl& e, Component* c) {
    // Held components are skipped because ReleaseHeld calls this again for them; transforms have
    // no such hooks.
    if (c->isTransform_ || c->destroying_ || c->held_) return;
    Entity* go = c->entity_;
    if (!go->activeInHierarchy_) return;
    if (!c->awoken_) {
        // Set before the hook runs, so that a hook which toggles its own entity does not cause a
        // second OnCreate.
        c->awoken_ = true;
        Guard("OnCreate", [&] { c->OnCreate(); });
    }
    // OnCreate may have destroyed the component or deactivated the entity, so both are checked
    // afresh.
    if (c->destroying_ || !go->activeInHierarchy_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        Guard("OnActivate", [&] { c->OnActivate(); });
        if (!c->destroying_) QueueStart(e, c);
    }
}

void EngineAccess::StopOwned(EngineImpl& e, Component* c) {
    // The list is moved out and each owner cleared first, because FinishSequence would otherwise
    // erase entries from the list being walked.
    auto list = std::move(c->sequences_);
    c->sequences_.clear();
    for (SequenceState* s : list) {
        s->owner = nullptr;
        StopSequenceState(&e, s);
    }
}

// Works out whether the entity is active, counting its parents, and on a change runs the hooks
// here and then down the tree. An entity under an inactive parent stays inactive whatever its own
// flag says.
void EngineAccess::UpdateActive(EngineImpl& e, Entity* go) {
    Transform* p = go->transform_->parent_;
    bool now = go->activeSelf_ && (!p || p->entity_->activeInHierarchy_);
    // Without a change here nothing below can change either, so the whole subtree is skipped.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    RefreshAll(go);
    // Hooks may add or remove components, so the loop walks a snapshot. Removed ones stay readable
    // in the graveyard and are skipped by their destroying_ flag.
    std::vector<Component*> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroying_ || c->isTransform_) continue;
        if (now) {
            Awaken(e, c);
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guard("OnDeactivate", [&] { c->OnDeactivate(); });
            }
            // Deactivating an entity stops its components' sequences, even those of disabled
            // components. SetEnabled(false) does not stop them.
            StopOwned(e, c);
        }
        if (go->activeInHierarchy_ != now) return;  // a hook flipped it back; that call finished the job
    }
    // Copied because a hook of a child may change its parent and so edit the original list.
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* t : kids)
        if (!t->entity_->destroying_) UpdateActive(e, t->entity_);
}

namespace {
// Lists a parent before its children, which is the order destruction and remapping follow.
void CollectTree(Entity* go, std::vector<Entity*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->children()) CollectTree(t->entity(), out);
}
}  // namespace

void EngineAccess::DestroyEntityNow(EngineImpl& e, Entity* go) {
    if (go->destroying_) return;
    std::vector<Entity*> tree;
    CollectTree(go, tree);
    // The whole tree is marked before a hook runs, so a hook that destroys another member of it
    // returns early, and a component attached meanwhile is born destroyed.
    for (Entity* g : tree) g->destroying_ = true;
    // OnDeactivate for the whole tree, then OnDestroy, parents before children
    for (Entity* g : tree) {
        // Indexed because a hook may attach components and make the vector reallocate, which would
        // break iterators.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guard("OnDeactivate", [&] { c->OnDeactivate(); });
            }
            StopOwned(e, c);
        }
    }
    for (Entity* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            c->destroying_ = true;
            Refresh(c);
            // A component whose OnCreate never ran, for instance on an entity that was never
            // active, gets no OnDestroy either.
            if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
            // Stopped a second time because OnDestroy itself may have started new sequences.
            StopOwned(e, c);
            Kill(c);
        }
    }
    // components added by the hooks above
    for (Entity* g : tree)
        for (auto& c : g->components_)
            if (!c->destroying_) {
                c->destroying_ = true;
                Refresh(c.get());
                Kill(c.get());
            }
    // Just the top of the tree is unlinked; the links inside it go away together with the objects.
    if (Transform* p = go->transform_->parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), go->transform_), ch.end());
        go->transform_->parent_ = nullptr;
    }
    for (Entity* g : tree) {
        Kill(g);
        // Marks the scenes whose lists Compact has to clean; the entities are freed there and not
        // here.
        if (g->scene_) g->scene_->dirty = true;
    }
    e.objectsDirty = true;
}

// The single-component counterpart of DestroyEntityNow, with the same hook order; the entity and
// its other components live on.
void EngineAccess::DestroyComponentNow(EngineImpl& e, Component* c) {
    if (c->destroying_) return;
    if (c->isTransform_) {
        Log::Error("Destroying the transform component is not permitted. Destroy the Entity instead.");
        return;
    }
    Entity* go = c->entity_;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard("OnDeactivate", [&] { c->OnDeactivate(); });
    }
    StopOwned(e, c);
    c->destroying_ = true;
    Refresh(c);
    if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
    StopOwned(e, c);
    Kill(c);
    auto& v = go->components_;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard, so callers up the stack that hold this pointer can
            // still read its flags until Compact.
            e.graveyard.push_back(std::move(*it));
            v.erase(it);
            break;
        }
    }
    if (go->scene_) go->scene_->dirty = true;
    e.objectsDirty = true;
}

// Hands an entity and everything below it to another scene, ownership included. No hooks run,
// since the objects merely change lists.
void EngineAccess::MoveToScene(EngineImpl& e, Entity* root, SceneData* to) {
    SceneData* from = root->scene_;
    if (from == to || !to) return;
    std::vector<Entity*> tree;
    CollectTree(root, tree);
    for (Entity* g : tree) {
        SceneData* f = g->scene_;
        if (f == to) continue;
        auto& objs = f->objects;
        auto it = std::find_if(objs.begin(), objs.end(), [g](const auto& p) { return p.get() == g; });
        if (it == objs.end()) continue;
        std::unique_ptr<Entity> owned = std::move(*it);
        objs.erase(it);
        // Objects stay sorted by creation number: an entity with 5 lands between those with 3 and
        // 8. The searches by name and tag depend on this order for which match comes first.
        auto pos = std::lower_bound(to->objects.begin(), to->objects.end(), g->seq_,
                                    [](const std::unique_ptr<Entity>& a, std::uint64_t s) { return a->seq_ < s; });
        to->objects.insert(pos, std::move(owned));
        for (auto& c : g->components_) {
            if (c->isTransform_) continue;
            // Slots are blanked instead of erased, so positions in the list do not shift.
            // MergePending and Compact remove the blanks from scenes marked dirty.
            for (auto& slot : f->behaviours)
                if (slot == c.get()) slot = nullptr;
            auto& pa = f->pendingAdds;
            pa.erase(std::remove(pa.begin(), pa.end(), c.get()), pa.end());
            // Joins the new scene the way a fresh component does, and MergePending then puts it in
            // its place by creation order.
            to->pendingAdds.push_back(c.get());
        }
        f->dirty = true;
        g->scene_ = to;
    }
    (void)e;
}

void EngineAccess::DestroySceneObjects(EngineImpl& e, SceneData* s) {
    // OnDestroy hooks may create new entities in this scene, so the roots are collected again
    // after each pass. The limit of eight ends the loop when hooks keep creating more.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<Entity*> roots;
        for (auto& g : s->objects)
            if (!g->destroying_ && !g->transform_->parent_) roots.push_back(g.get());
        if (roots.empty()) return;
        for (Entity* g : roots) DestroyEntityNow(e, g);
    }
}

void EngineAccess::ReleaseHeld(EngineImpl& e) {
    // OnCreate/OnActivate may open and close scopes of their own; take the list in rounds.
    while (!e.held.empty()) {
        auto list = std::move(e.held);
        e.held.clear();
        // The flag is cleared for the whole round before any hook runs. Otherwise a hook that
        // activates an entity later in the list would find its components still held and Awaken
        // would skip them.
        for (auto& r : list)
            if (Component* c = r.get()) c->held_ = false;
        for (auto& r : list)
            if (Component* c = r.get()) Awaken(e, c);
    }
}

// Frees what destruction left behind. Call it where no loop further up still holds pointers to
// destroyed objects, because they dangle afterwards.
void EngineAccess::Compact(EngineImpl& e) {
    if (e.objectsDirty) {
        for (auto& s : e.scenes) {
            if (!s->dirty) continue;
            auto& b = s->behaviours;
            // The lists of raw pointers are cleaned before the graveyard and the entities are
            // freed, since these tests read a flag inside each component.
            b.erase(std::remove_if(b.begin(), b.end(), [](Component* c) { return !c || c->destroying_; }), b.end());
            auto& pa = s->pendingAdds;
            pa.erase(std::remove_if(pa.begin(), pa.end(), [](Component* c) { return c->destroying_; }), pa.end());
        }
        auto& ps = e.pendingStart;
        ps.erase(std::remove_if(ps.begin(), ps.end(), [](Component* c) { return c->destroying_; }), ps.end());
        e.graveyard.clear();
        for (auto& s : e.scenes) {
            if (!s->dirty) continue;
            s->dirty = false;
            auto& o = s->objects;
            // Erasing an entity also frees the components it still owns, the transform among them.
            o.erase(std::remove_if(o.begin(), o.end(), [](const std::unique_ptr<Entity>& g) { return g->destroying_; }),
                    o.end());
        }
        e.deadScenes.clear();
        e.objectsDirty = false;
    }
    if (e.sequencesDirty) {
        auto& v = e.sequences;
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& s) { return s->finished; }), v.end());
        e.sequencesDirty = false;
    }
}

// Builds the copy of one entity and recurses into its children. The map collects pairs of original
// and copy for the remapping that CloneComponent does once the tree is complete.
Entity* EngineAccess::CloneTree(EngineImpl& e, const Entity* src, CloneMap& map) {
    Entity* dst = Entity::Create(src->name());
    dst->activeSelf_ = src->activeSelf_;
    UpdateActive(e, dst);
    dst->layer_ = src->layer_;
    dst->tag_ = src->tag_;
    MapAdd(map, src, dst);
    for (const auto& c : src->components_) {
        if (c->destroying_) continue;
        // A component without a copy function is reported and left out, and the rest of the entity
        // is still cloned.
        if (!c->clone_) {
            Log::Error("Clone: the component of '" + src->name() + "' cannot be copied and was left out");
            continue;
        }
        Component* copy = c->clone_(*c, *dst);
        if (copy) MapAdd(map, c.get(), copy);
    }
    // Children are appended in the order of the originals, so sibling order carries over.
    for (Transform* t : src->transform_->children_) {
        if (t->entity_->destroying_) continue;
        Entity* child = CloneTree(e, t->entity_, map);
        child->transform_->SetParent(dst->transform_, false);
    }
    return dst;
}

Component* CloneComponentRaw(const Component& src, Entity& dst, std::unique_ptr<Component> copy) {
    return EngineAccess::CloneComponent(src, dst, std::move(copy));
}

// Fits a copied component into its new entity. A plain component is attached as usual; a transform
// replaces the one Entity::Create has already made, so that an entity never has two.
Component* EngineAccess::CloneComponent(const Component& src, Entity& dst, std::unique_ptr<Component> copy) {
    if (copy->isTransform_) {
        auto* t = static_cast<Transform*>(copy.get());
        Transform* old = dst.transform_;
        t->entity_ = &dst;
        // A clone must stay clonable itself (instantiating an instance of a template).
        t->clone_ = src.clone_;
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        for (Transform* ch : t->children_) ch->parent_ = t;
        if (t->parent_)
            for (auto& slot : t->parent_->children_)
                if (slot == old) slot = t;
        t->seq_ = old->seq_;
        dst.transform_ = t;
        EngineAccess::Kill(old);
        std::unique_ptr<Component> oldOwned = std::move(dst.components_[0]);
        dst.components_[0] = std::move(copy);
        if (EngineImpl* e = CurrentImpl()) {
            // Code up the stack may still refer to the old transform, so it is freed at the next
            // Compact.
            e->graveyard.push_back(std::move(oldOwned));
            e->objectsDirty = true;
        }
        return t;
    }
    return dst.Attach(std::move(copy), src.clone_);
}

Component* CloneComponent(const Component* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->entity()) return nullptr;
    EngineImpl* e = CurrentImpl();
    if (!e) return nullptr;
    const Entity* src = original->entity();
    CloneMap map;
    Entity* clone;
    {
        // The hooks of the copies wait until this scope closes, after the remapping. A scope
        // opened by the caller delays them further, to the end of the outermost one.
        BuildScope scope;
        clone = EngineAccess::CloneTree(*e, src, map);
        clone->SetName(src->name() + "(Clone)");
        if (parent) clone->transform()->SetParent(parent, worldPositionStays);
        std::vector<Entity*> tree;
        CollectTree(clone, tree);
        for (Entity* g : tree)
            for (auto& c : g->components())
                Guard("RemapReferences", [&] {
                    RemapDeclaredFields(*c, map);
                    c->RemapReferences(map);
                });
    }
    return map.Map(const_cast<Component*>(original));
}

// Visits components until the callback returns false; `ctx` is handed through to it untouched.
// Scenes being unloaded are left out.
void ForEachComponent(bool includeInactive, bool (*f)(Component*, void*), void* ctx) {
    EngineImpl* e = CurrentImpl();
    if (!e) return;
    for (auto& s : e->scenes) {
        if (s->unloading) continue;
        // Indexed loops, because the callback may add objects or components while the walk is
        // going on.
        for (std::size_t i = 0; i < s->objects.size(); ++i) {
            Entity* g = s->objects[i].get();
            if (g->destroyed() || (!includeInactive && !g->activeInHierarchy())) continue;
            for (std::size_t j = 0; j < g->components().size(); ++j) {
                Component* c = g->components()[j].get();
                if (c->destroyed()) continue;
                if (!f(c, ctx)) return;
            }
        }
    }
}

}  // namespace detail

using detail::EngineAccess;
using detail::EngineImpl;

// Moves newly attached components into the scene's behaviour list, which stays sorted by the
// creation order of their entities.
void detail::MergePending(detail::SceneData& s) {
    if (s.pendingAdds.empty()) return;
    auto adds = std::move(s.pendingAdds);
    s.pendingAdds.clear();
    // Blank slots must go first, because the comparisons below read the entity of each listed
    // component.
    if (s.dirty) {
        auto& b = s.behaviours;
        b.erase(std::remove(b.begin(), b.end(), nullptr), b.end());
    }
    for (Component* c : adds) {
        if (c->destroyed()) continue;
        auto& b = s.behaviours;
        // components of the newest object go to the end; others keep object creation order
        if (b.empty() || b.back()->entity()->creationIndex() <= c->entity()->creationIndex()) {
            b.push_back(c);
        } else {
            // The upper bound places a component after those already there for the same entity:
            // with entities 1, 4, 4, 7 listed, one for 4 goes just before the 7.
            auto pos = std::upper_bound(b.begin(), b.end(), c, [](const Component* x, const Component* y) {
                return x->entity()->creationIndex() < y->entity()->creationIndex();
            });
            b.insert(pos, c);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Object

Object::Object() : id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()) {}
// A copy is an object in its own right, with a new id and its own life record; just the name
// carries over.
Object::Object(const Object& other)
    : id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()), name_(other.name_) {}
Object::~Object() {
    // The life record is shared, so it can outlive the object and tell remaining holders that it
    // is gone.
    if (life_) life_->alive = false;
}

bool Object::destroyed() const { return !life_->alive; }

void Object::Destroy(Object* obj, float delay) {
    EngineImpl* e = detail::CurrentImpl();
    if (!obj || !e || obj->destroyed()) return;
    // Destruction is queued with its due time and not done here. A negative delay counts as zero,
    // and the reference is not a raw pointer because the object may be destroyed some other way
    // before then.
    e->pendingDestroy.push_back({Ref<Object>(obj), e->time + std::max(0.0f, delay)});
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed()) return;
    obj->DestroyNow();
}

// Accepts an entity or one of its components. It moves the entity with its children into the first
// scene of the list, which is where kept objects live.
void Object::KeepAcrossLoads(Object* obj) {
    EngineImpl* e = detail::CurrentImpl();
    if (!obj || !e || obj->destroyed()) return;
    Entity* go = dynamic_cast<Entity*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->entity();
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("KeepAcrossLoads only works for root Entities or components on root Entities.");
        return;
    }
    EngineAccess::MoveToScene(*e, go, e->scenes.front().get());
}

Entity* Object::Clone(const Entity* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    Component* t = detail::CloneComponent(original->transform(), parent, worldPositionStays);
    return t ? t->entity() : nullptr;
}

// The position and rotation are in world space, also under a parent; the clone is attached with
// its local values first and then placed.
Entity* Object::Clone(const Entity* original, Vector3 position, Quaternion rotation, Transform* parent) {
    Entity* go = Clone(original, parent, false);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

// ---------------------------------------------------------------------------------------------
// Component

Component::Component() = default;
// Carries over the name and the enabled flag. The entity, copy function and sequence number are
// filled in by Attach, or by CloneComponent for a transform.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform* Component::transform() const { return entity_ ? entity_->transform() : nullptr; }
const std::string& Component::name() const {
    // The function returns a reference, so a component without an entity needs an empty string
    // that outlives the call.
    static const std::string none;
    return entity_ ? entity_->name() : none;
}
const std::string& Component::tag() const {
    static const std::string none;
    return entity_ ? entity_->tag() : none;
}
bool Component::CompareTag(std::string_view t) const { return entity_ && entity_->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && entity_ && entity_->activeInHierarchy() && !destroying_;
}

// Stores the flag and runs the matching hook when the component is already living on an active
// entity.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::EngineAccess::Refresh(this);
    EngineImpl* e = detail::CurrentImpl();
    // Before OnCreate has run, or on an inactive entity, storing the flag is enough: Awaken reads
    // it when the entity becomes active.
    if (!e || isTransform_ || destroying_ || !awoken_ || !entity_ || !entity_->activeInHierarchy()) return;
    if (value) {
        if (!enabledCalled_) {
            enabledCalled_ = true;
            detail::Guard("OnActivate", [&] { OnActivate(); });
            // The hook may have destroyed this component. QueueStart also ignores one that has
            // started before, so switching on again does not start it twice.
            if (!destroying_) EngineAccess::QueueStart(*e, this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        detail::Guard("OnDeactivate", [&] { OnDeactivate(); });
    }
}

SequenceHandle Component::StartSequence(Sequence seq) { return detail::StartOwned(this, std::move(seq)); }

void Component::StopSequence(const SequenceHandle& handle) { handle.Stop(); }

void Component::StopAllSequences() {
    EngineImpl* e = detail::CurrentImpl();
    // Copied because stopping a sequence erases it from the member list during the loop.
    auto list = sequences_;
    for (detail::SequenceState* s : list) detail::StopSequenceState(e, s);
}

void Component::DestroyNow() {
    if (EngineImpl* e = detail::CurrentImpl()) EngineAccess::DestroyComponentNow(*e, this);
}

// ---------------------------------------------------------------------------------------------
// Entity

Entity::Entity() = default;
Entity::~Entity() = default;

Entity* Entity::Create(std::string name) {
    return CreateInternal(std::move(name), std::make_unique<Transform>(), &CloneAs<Transform>);
}

// Builds an entity around a given transform and puts it into a scene. It throws when no engine
// runs, since no scene could own it.
Entity* Entity::CreateInternal(std::string name, std::unique_ptr<Transform> t,
                                       Component* (*clone)(const Component&, Entity&)) {
    EngineImpl* e = detail::CurrentImpl();
    if (!e) throw std::logic_error("Entity::Create needs a running engine");
    // A scene under construction takes new entities ahead of the active one.
    detail::SceneData* s = e->buildTarget ? e->buildTarget : e->active;
    std::unique_ptr<Entity> go(new Entity());
    go->SetName(std::move(name));
    // Numbers only grow, so appending to the scene's list below keeps it sorted.
    go->seq_ = ++e->objectSeq;
    go->scene_ = s;
    t->entity_ = go.get();
    t->isTransform_ = true;
    t->clone_ = clone;
    t->seq_ = ++e->componentSeq;
    t->awoken_ = true;
    go->transform_ = t.get();
    // The transform goes in before anything else can be attached; CloneComponent relies on finding
    // it at index 0.
    go->components_.push_back(std::move(t));
    Entity* raw = go.get();
    s->objects.push_back(std::move(go));
    return raw;
}

Component* Entity::Attach(std::unique_ptr<Component> c, Component* (*clone)(const Component&, Entity&)) {
    EngineImpl* e = detail::CurrentImpl();
    if (!e) throw std::logic_error("AddComponent needs a running engine");
    Component* raw = c.get();
    raw->entity_ = this;
    raw->clone_ = clone;
    raw->seq_ = ++e->componentSeq;
    components_.push_back(std::move(c));
    // On an entity being destroyed the component is accepted, so the caller gets a usable pointer,
    // but it is dead from the start and none of its hooks run.
    if (destroying_) {
        raw->destroying_ = true;
        EngineAccess::Kill(raw);
        return raw;
    }
    scene_->pendingAdds.push_back(raw);
    // Inside a BuildScope the hooks wait for ReleaseHeld; otherwise OnCreate and OnActivate run
    // before this call returns.
    if (e->holdDepth > 0) {
        raw->held_ = true;
        e->held.emplace_back(raw);
    } else {
        EngineAccess::Awaken(*e, raw);
    }
    return raw;
}

Scene Entity::scene() const { return Scene(scene_ ? scene_->handle : 0); }

void Entity::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // An entity being destroyed keeps the new flag but runs no hooks, as DestroyEntityNow is
    // already calling them.
    if (destroying_) return;
    if (EngineImpl* e = detail::CurrentImpl()) EngineAccess::UpdateActive(*e, this);
}

void Entity::DestroyNow() {
    if (EngineImpl* e = detail::CurrentImpl()) EngineAccess::DestroyEntityNow(*e, this);
}

namespace {
// Goes through the scenes in list order and the objects of each in creation order, so the oldest
// match of the first scene wins.
template <class Pred>
Entity* FirstMatching(Pred pred, bool includeInactive = false) {
    EngineImpl* e = detail::CurrentImpl();
    if (!e) return nullptr;
    for (auto& s : e->scenes)
        for (auto& g : s->objects)
            if (!g->destroyed() && (includeInactive || g->activeInHierarchy()) && pred(*g)) return g.get();
    return nullptr;
}
}  // namespace

Entity* Entity::Find(std::string_view name) {
    auto slash = name.find('/');
    // A name without a slash matches an entity at any depth; one with a slash starts at a root.
    if (slash == std::string_view::npos) return FirstMatching([&](const Entity& g) { return g.name() == name; });
    // "Rig/Arm/Hand" splits into the root name "Rig" and the path "Arm/Hand" to look up below it.
    std::string_view first = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    EngineImpl* e = detail::CurrentImpl();
    if (!e) return nullptr;
    for (auto& s : e->scenes)
        for (auto& g : s->objects) {
            if (g->destroyed() || g->transform()->parent() || g->name() != first) continue;
            Transform* t = g->transform()->Find(rest);
            // An inactive match does not end the search, as another root of the same name may hold
            // an active one.
            if (t && t->entity()->activeInHierarchy()) return t->entity();
        }
    return nullptr;
}

Entity* Entity::FindWithTag(std::string_view tag) {
    return FirstMatching([&](const Entity& g) { return g.tag() == tag; });
}

std::vector<Entity*> Entity::FindEntitiesWithTag(std::string_view tag) {
    std::vector<Entity*> out;
    FirstMatching([&](const Entity& g) {
        if (g.tag() == tag) out.push_back(const_cast<Entity*>(&g));
        // Refusing each match makes the walk run to the end, so FirstMatching serves here as a
        // plain loop over active entities.
        return false;
    });
    return out;
}

BuildScope::BuildScope() {
    if (EngineImpl* e = detail::CurrentImpl()) ++e->holdDepth;
}
BuildScope::~BuildScope() {
    EngineImpl* e = detail::CurrentImpl();
    if (!e || e->holdDepth <= 0) return;
    // Scopes nest by counting, and just the outermost one releases the held components.
    if (--e->holdDepth == 0) EngineAccess::ReleaseHeld(*e);
}

// ---------------------------------------------------------------------------------------------
// Transform

Transform::Transform() { isTransform_ = true; }
// Copies the local pose and no links; CloneComponent takes parent and children from the transform
// that this one replaces.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    isTransform_ = true;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& c = parent_->children_;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    // A root has no parent to list it, so its index is its place among the living roots of its
    // scene.
    int i = 0;
    if (auto* s = entity() ? EngineAccess::SceneOf(entity()) : nullptr)
        for (auto& g : s->objects) {
            if (g->destroyed() || g->transform()->parent_) continue;
            if (g->transform() == this) return i;
            ++i;
        }
    return 0;
}

// Works for transforms with a parent; a root's place follows from creation order and is left
// unchanged.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    auto it = std::find(c.begin(), c.end(), this);
    if (it == c.end()) return;
    c.erase(it);
    // Clamped after the removal: among four children the highest index is then 3, which is the
    // end.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    ++parent_->version_;
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// Follows a path of names downward and gives null when a part is missing. An empty path gives this
// transform itself. Each step takes the first living child of that name and does not go back to
// try a later one of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (!c->entity()->destroyed() && c->entity()->name() == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs its own copy.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Changes the parent and, with worldPositionStays, recomputes the local values so that the world
// pose is kept. Otherwise the local values stay and the object moves with its new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make a transform a child of itself or of one of its children");
        return;
    }
    Entity* go = entity();
    Vector3 wp{}, ws{};
    Quaternion wr{};
    // The world pose has to be read while the old parent is still linked.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        ++parent_->version_;
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        ++parent_->version_;
    }
    if (worldPositionStays) {
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one;
        // A parent scale of zero cannot be divided out, so the world scale is used as it is.
        // Normally world scale 6 under a parent scale of 2 gives local scale 3.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * wr : wr;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    }
    ++version_;
    EngineImpl* e = detail::CurrentImpl();
    if (e && go && !go->destroyed()) {
        // A child belongs to the scene of its parent. Moving to no parent leaves it in the scene
        // it was in.
        if (parent_ && EngineAccess::SceneOf(parent_->entity()) != EngineAccess::SceneOf(go))
            EngineAccess::MoveToScene(*e, go, EngineAccess::SceneOf(parent_->entity()));
        // The new parent may be inactive where the old one was active, or the reverse, so hooks
        // can run from here.
        EngineAccess::UpdateActive(*e, go);
    }
    OnParentChanged();
}

// Just this transform's version_ rises. Children move in world space too, but their own counters
// stay as they are.
void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++version_;
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    ++version_;
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++version_;
}

// Computed afresh on each call by walking up to the root, so the cost grows with depth. The
// parent's matrix stands on the left because it is applied last.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
// Multiplies the scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it is an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions are rotated but not scaled, so their length is kept; TransformVector goes through the
// matrix and applies scale as well.
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(Vector3 d, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(d) : d));
}
// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}
void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}
void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is left alone.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// ---------------------------------------------------------------------------------------------
// Sequence handles

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) {
    // Awaiting one sequence inside another makes both share one state: the nested coroutine
    // becomes the leaf that gets resumed, and returning its handle starts it immediately. The
    // parent is kept as the continuation for FinalAwaiter.
    detail::SequenceState* s = parent.promise().state;
    h_.promise().state = s;
    h_.promise().continuation = parent;
    if (s) s->leaf = h_;
    return h_;
}

// A sequence that stopped itself reports false from that moment, though its body still runs on to
// its next suspension point.
bool SequenceHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->done && !s->stopped;
}

void SequenceHandle::Stop() const {
    if (auto s = state_.lock()) detail::StopSequenceState(detail::CurrentImpl(), s.get());
}

// Without an owner no entity's deactivation or destruction ends the sequence; it runs until it
// finishes or is stopped.
SequenceHandle StartSequence(Sequence seq) { return detail::StartOwned(nullptr, std::move(seq)); }
void StopSequence(const SequenceHandle& handle) { handle.Stop(); }

// ---------------------------------------------------------------------------------------------
// Engine

void SystemHandle::Remove() {
    // The handle may outlive its engine; the weak pointer then gives nothing and just the id is
    // cleared.
    if (auto e = engine_.lock()) {
        Engine* eng = *e;
        eng->RemoveSystem(*this);
    }
    id_ = 0;
}

}  // namespace engine
