// Object lifecycle: hooks on creation and activation, the start and update passes, deferred and
// immediate destruction, moves between scenes, and the compaction at the end of each frame.

#include <algorithm>
#include <exception>
#include <span>
#include <string>

#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace detail {

// Lists the entity itself, then its descendants depth first, so a parent comes before its
// children: A with children B and C, and D under B, gives A, B, D, C. DestroyEntityNow relies on
// this for the order of its hooks.
void CollectTree(Entity* go, std::vector<Entity*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->children()) CollectTree(t->entity(), out);
}

// startQueued_ keeps a component that is switched off and on again before RunStart from entering
// the list twice.
void EngineAccess::QueueStart(EngineImpl& e, Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    e.pendingStart.push_back(c);
}

// Takes a component as far as its state allows: OnCreate once, then OnActivate if it is enabled,
// then the queue for Start. The flags make repeated calls harmless, which UpdateActive and
// ReleaseHeld depend on. A held component is left for ReleaseHeld.
void EngineAccess::Awaken(EngineImpl& e, Component* c) {
    if (c->isTransform_ || c->destroying_ || c->held_) return;
    Entity* go = c->entity_;
    if (!go->activeInHierarchy_) return;
    if (!c->awoken_) {
        // Set before the hook, so that an Awaken reached from inside OnCreate does not run it a
        // second time.
        c->awoken_ = true;
        Guard("OnCreate", [&] { c->OnCreate(); });
    }
    // OnCreate may have destroyed the component or deactivated its entity. In the second case
    // awoken_ stays set, and a later activation goes straight to OnActivate.
    if (c->destroying_ || !go->activeInHierarchy_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        Guard("OnActivate", [&] { c->OnActivate(); });
        if (!c->destroying_) QueueStart(e, c);
    }
}

void EngineAccess::StopOwned(EngineImpl& e, Component* c) {
    // The list is taken away and each owner cleared before the stop, so whatever a stop sets off
    // can change c->sequences_ without disturbing this loop.
    auto list = std::move(c->sequences_);
    c->sequences_.clear();
    for (SequenceState* s : list) {
        s->owner = nullptr;
        StopSequenceState(&e, s);
    }
}

// Works out the effective state from the entity's own flag and its parent's state, and goes down
// only where that state changed. When a parent is switched on, a child whose activeSelf_ is false
// stays inactive, so its whole subtree is left alone.
void EngineAccess::UpdateActive(EngineImpl& e, Entity* go) {
    Transform* p = go->transform_->parent_;
    bool now = go->activeSelf_ && (!p || p->entity_->activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    RefreshAll(go);
    // Hooks may add or remove components, so the loop walks a copy. Its pointers stay valid, as
    // removed components are kept in the graveyard until Compact.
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
            StopOwned(e, c);
        }
        if (go->activeInHierarchy_ != now) return;  // a hook flipped it back; that call finished the job
    }
    // Copied as well, since the hooks run in the recursion may change the child list.
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* t : kids)
        if (!t->entity_->destroying_) UpdateActive(e, t->entity_);
}

// Takes down the entity with its whole subtree. The hooks run here, but the memory stays with the
// scene until Compact, so raw pointers held elsewhere in the frame remain readable.
void EngineAccess::DestroyEntityNow(EngineImpl& e, Entity* go) {
    if (go->destroying_) return;
    // most objects destroyed have no children: no list to allocate for them
    Entity* alone[1] = {go};
    std::vector<Entity*> many;
    std::span<Entity*> tree(alone);
    if (!go->transform_->children_.empty()) {
        CollectTree(go, many);
        tree = many;
    }
    // The whole tree is marked before the first hook, so a hook that destroys any entity of this
    // tree returns at the check above.
    for (Entity* g : tree) g->destroying_ = true;
    ++e.hierarchyVersion;
    // OnDeactivate for the whole tree, then OnDestroy, parents before children
    for (Entity* g : tree) {
        // Indexed, with the size read each time, because a hook may add a component to this entity
        // and so reallocate the vector.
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
            // A component whose OnCreate did not run, for example on an entity that was never
            // active, gets no OnDestroy either.
            if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
            // Stops again, as OnDeactivate and OnDestroy may have started new sequences.
            StopOwned(e, c);
            Kill(c);
        }
    }
    // components added by the hooks above
    for (Entity* g : tree)
        for (auto& c : g->components_)
            if (!c->destroying_) {
                // These late arrivals are marked and killed without OnDeactivate or OnDestroy;
                // running more hooks could add still more components.
                c->destroying_ = true;
                Refresh(c.get());
                Kill(c.get());
            }
    if (Transform* p = go->transform_->parent_) {
        if (e.inDestructionPass) {
            // stays linked, as during its own hooks, until TidyParents
            if (!p->childrenToTidy_) {
                p->childrenToTidy_ = true;
                e.parentsToTidy.push_back(p);
            }
        } else {
            // Outside the destruction pass the child is unlinked at once, so the parent's list is
            // already right when this call returns.
            auto& ch = p->children_;
            ch.erase(std::remove(ch.begin(), ch.end(), go->transform_), ch.end());
            go->transform_->parent_ = nullptr;
            Transform::PlacementChanged();
        }
    }
    for (Entity* g : tree) {
        Kill(g);
        // Both marks are needed: Compact does nothing to objects without objectsDirty, and then
        // sweeps only the scenes marked dirty.
        if (g->scene_) g->scene_->dirty = true;
    }
    e.objectsDirty = true;
}

// Removes one component and leaves its entity alive. The hooks run in the same order as for a
// whole entity: OnDeactivate if it was activated, then OnDestroy if it was created.
void EngineAccess::DestroyComponentNow(EngineImpl& e, Component* c) {
    if (c->destroying_) return;
    if (c->isTransform_) {
        Log::Error("Destroying the transform component is not permitted. Destroy the Entity instead.");
        return;
    }
    Entity* go = c->entity_;
    ++e.hierarchyVersion;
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
            // Ownership moves to the graveyard instead of ending here. The scene's behaviours,
            // pendingAdds and pendingStart may still hold the raw pointer, and the component may
            // be the very one whose method is running.
            e.graveyard.push_back(std::move(*it));
            v.erase(it);
            break;
        }
    }
    if (go->scene_) go->scene_->dirty = true;
    e.objectsDirty = true;
}

// Hands an entity and its descendants over to another scene without running hooks. The scene owns
// its entities, so each unique_ptr moves from one objects list to the other.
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
        // Keeps objects sorted by seq_: an entity with seq_ 5 going into a list of 3 and 8 lands
        // between them.
        auto pos = std::lower_bound(to->objects.begin(), to->objects.end(), g->seq_,
                                    [](const std::unique_ptr<Entity>& a, std::uint64_t s) { return a->seq_ < s; });
        to->objects.insert(pos, std::move(owned));
        for (auto& c : g->components_) {
            if (c->isTransform_) continue;
            for (auto& slot : f->behaviours)
                if (slot == c.get()) slot = nullptr;
            auto& pa = f->pendingAdds;
            pa.erase(std::remove(pa.begin(), pa.end(), c.get()), pa.end());
            // The component joins the new scene's behaviours at that scene's next MergePending.
            to->pendingAdds.push_back(c.get());
        }
        f->dirty = true;
        g->scene_ = to;
    }
    (void)e;
}

void EngineAccess::DestroySceneObjects(EngineImpl& e, SceneData* s) {
    // OnDestroy hooks may create new objects in the scene, so it is swept again until no live root
    // is left. The limit of eight keeps hooks that respawn without end from looping forever.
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
        // All flags are cleared before the first hook runs. An OnCreate that activates another
        // component of this list can then awaken it at once, and the later call for that one finds
        // nothing left to do.
        for (auto& r : list)
            if (Component* c = r.get()) c->held_ = false;
        for (auto& r : list)
            if (Component* c = r.get()) Awaken(e, c);
    }
}

// Frees what the frame destroyed. The order matters: behaviours, pendingAdds and pendingStart drop
// their raw pointers first, by reading destroying_ from components that must still exist, and only
// then are the graveyard and the entities released.
void EngineAccess::Compact(EngineImpl& e) {
    if (e.objectsDirty) {
        for (auto& s : e.scenes) {
            if (!s->dirty) continue;
            auto& b = s->behaviours;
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

void EngineAccess::RunStart(EngineImpl& e) {
    if (e.pendingStart.empty()) return;
    // Taken as a whole, so a component queued by one of these Start calls waits for the next
    // RunStart.
    auto list = std::move(e.pendingStart);
    e.pendingStart.clear();
    for (Component* c : list) {
        if (c->destroying_) continue;
        // Cleared even if the component is skipped below. One that was disabled before its first
        // Start can thus be queued again by its next activation.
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
        // Merged before each pass, so a component that was left in pendingAdds during Update is
        // already in the list for AfterUpdate of the same frame.
        MergePending(s);
        auto& list = s.behaviours;
        // The count is fixed up front, and additions wait in pendingAdds, so the walk covers what
        // was there when the pass began.
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = list[i];
            // A null slot is a component that MoveToScene took to another scene.
            if (!c || !c->updatable_) continue;
            // Caught per component, so one that throws does not keep the rest from updating.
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

void EngineAccess::RunDestroys(EngineImpl& e) {
    // One pass that keeps the entries not yet due at the front: erasing each due entry where it
    // stood made a frame that destroys n objects cost n². Hooks may queue more destructions while
    // this runs; those land at the end and are taken in this same pass when due.
    auto& list = e.pendingDestroy;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The tolerance lets an entry count as due when rounding in the summed time leaves it a
        // hair short.
        if (list[i].due > e.time + kTimeEpsilon) {
            // At time 2, entries due at 5, 1, 3 and 1 leave 5 and 3 in the first two places; the
            // erase after the loop cuts off the rest.
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
            continue;
        }
        // Moved into a local first, because a hook that queues another destruction can reallocate
        // the list.
        Ref<Object> r = std::move(list[i].obj);
        e.inDestructionPass = true;
        if (Object* o = r.get()) Object::DestroyImmediate(o);
        e.inDestructionPass = false;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    TidyParents(e);
}

// Does the unlinking that DestroyEntityNow put off. A thousand destroyed children of one parent
// cost a single walk over its list instead of a thousand, and childrenToTidy_ keeps the parent
// from being listed twice.
void EngineAccess::TidyParents(EngineImpl& e) {
    // The parents' transforms are still allocated: objects are freed only by Compact.
    for (Transform* p : e.parentsToTidy) {
        p->childrenToTidy_ = false;
        auto& ch = p->children_;
        // a destroyed child of a live parent was the top of what was destroyed
        ch.erase(std::remove_if(ch.begin(), ch.end(),
                                [](Transform* c) {
                                    if (!c->entity_->destroying_) return false;
                                    c->parent_ = nullptr;
                                    Transform::PlacementChanged();
                                    return true;
                                }),
                 ch.end());
    }
    e.parentsToTidy.clear();
}

void EngineAccess::RunQuit(EngineImpl& e) {
    if (!e.quitRequested || e.quitProcessed) return;
    // Set before the handlers run, so the quit is handled once; Engine::Run ends its loop on this
    // flag.
    e.quitProcessed = true;
    Guard("Application.quitting", [&] { e.quitting.Invoke(); });
    // Collected as references first, since an OnQuit may destroy other components; those whose
    // reference has become null are skipped.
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
    // Requests and timed destructions still waiting are dropped, since everything they could act
    // on goes now.
    e.sceneRequests.clear();
    e.pendingDestroy.clear();
    // A hook in one scene may create objects in a scene already swept, so all scenes are gone
    // through again until a pass finds nothing alive, at most eight times.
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
    // Catches the sequences that no component owned and that StopOwned therefore did not reach.
    for (std::size_t i = 0; i < e.sequences.size(); ++i) StopSequenceState(&e, e.sequences[i].get());
    e.objectsDirty = true;
    for (auto& s : e.scenes) s->dirty = true;
    Compact(e);
}

}  // namespace detail

void detail::MergePending(detail::SceneData& s) {
    if (s.pendingAdds.empty()) return;
    auto adds = std::move(s.pendingAdds);
    s.pendingAdds.clear();
    // The insertion below reads the entity of the elements, so nulls must go first. MoveToScene
    // marks the scene dirty whenever it leaves one. The mark is kept, because Compact still needs
    // it.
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
            // The search goes past equal indices, so components of one entity stay in the order
            // they were added: with 2, 5, 9 in the list, another 5 goes in just before the 9.
            auto pos = std::upper_bound(b.begin(), b.end(), c, [](const Component* x, const Component* y) {
                return x->entity()->creationIndex() < y->entity()->creationIndex();
            });
            b.insert(pos, c);
        }
    }
}

}  // namespace engine
