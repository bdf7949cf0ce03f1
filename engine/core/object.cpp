// Objects, components and entities: identity, enabling, activation, destruction requests, lookups.

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
// Incremented before use, so the first object gets 1 and 0 is never an id. The counter is a plain
// integer with no locking, so objects must not be created on several threads at once.
std::int64_t g_nextInstanceId = 0;
}  // namespace

namespace detail {

const std::shared_ptr<Life>& LifeOf(const Object* o) { return o->life_; }

// Objects and components are walked by index with the size read again on each step, so a callback
// that adds some does not break those two loops. A false from f ends the whole walk, not just the
// current object.
void ForEachComponent(bool includeInactive, bool (*f)(Component*, void*), void* ctx) {
    EngineImpl* e = CurrentImpl();
    if (!e) return;
    for (auto& s : e->scenes) {
        if (s->unloading) continue;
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

// ---------------------------------------------------------------------------------------------
// Object

Object::Object() : id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()) {}
// Only the name is copied. The copy gets its own id and its own Life, so destroying the original
// does not mark the copy as destroyed.
Object::Object(const Object& other)
    : id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()), name_(other.name_) {}
Object::~Object() {
    if (life_) life_->alive = false;
}

bool Object::destroyed() const { return !life_->alive; }

// Only queues a request: destroyed() stays false for now, and a second call queues a second entry.
// A negative delay counts as 0; at time 10, a delay of 2.5 makes the request due at 12.5.
void Object::Destroy(Object* obj, float delay) {
    EngineImpl* e = detail::CurrentImpl();
    if (!obj || !e || obj->destroyed()) return;
    e->pendingDestroy.push_back({Ref<Object>(obj), e->time + std::max(0.0f, delay)});
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed()) return;
    obj->DestroyNow();
}

void Object::KeepAcrossLoads(Object* obj) {
    EngineImpl* e = detail::CurrentImpl();
    if (!obj || !e || obj->destroyed()) return;
    // A component stands in for the entity it sits on; one without an entity is ignored.
    Entity* go = dynamic_cast<Entity*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->entity();
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("KeepAcrossLoads only works for root Entities or components on root Entities.");
        return;
    }
    // The persistent scene is expected at index 0 of the scene list, so nothing may be inserted
    // before it.
    EngineAccess::MoveToScene(*e, go, e->scenes.front().get());
}

// ---------------------------------------------------------------------------------------------
// Component

Component::Component() = default;
// Of the component's own state only enabled_ carries over. The entity, the lifecycle flags, the
// clone function and the sequence list start from their defaults, so a copy has to be attached and
// go through its own OnCreate.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform* Component::transform() const { return entity_ ? entity_->transform() : nullptr; }
// Hides Object::name(), which is not virtual: a call through an Object pointer returns the
// component's own name instead of the entity's. The static empty string gives the returned
// reference something that outlives the call.
const std::string& Component::name() const {
    static const std::string none;
    return entity_ ? entity_->name() : none;
}
const std::string& Component::tag() const {
    static const std::string none;
    return entity_ ? entity_->tag() : none;
}
bool Component::CompareTag(std::string_view t) const { return entity_ && entity_->CompareTag(t); }

// Does not look at awoken_, so it can be true for a held component that has not had OnCreate yet.
bool Component::isActiveAndEnabled() const {
    return enabled_ && entity_ && entity_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Runs before the early return below, so the refresh also happens for components that get no
    // hooks from this call.
    detail::EngineAccess::Refresh(this);
    EngineImpl* e = detail::CurrentImpl();
    if (!e || isTransform_ || destroying_ || !awoken_ || !entity_ || !entity_->activeInHierarchy()) return;
    if (value) {
        if (!enabledCalled_) {
            // Set before the hook runs, so that a SetEnabled(false) made inside OnActivate finds
            // the flag set and sends the matching OnDeactivate.
            enabledCalled_ = true;
            detail::Guard("OnActivate", [&] { OnActivate(); });
            // OnActivate may have destroyed this component, in which case it must not be queued
            // for Start.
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
    // Iterates over a copy, so the loop holds even if stopping a sequence changes sequences_.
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

// The new entity is owned by its scene; the caller gets a plain pointer. The transform is stored
// first, so it sits at index 0 of components_, ahead of whatever Attach adds later.
Entity* Entity::CreateInternal(std::string name, std::unique_ptr<Transform> t,
                                       Component* (*clone)(const Component&, Entity&)) {
    EngineImpl* e = detail::CurrentImpl();
    if (!e) throw std::logic_error("Entity::Create needs a running engine");
    // A scene under construction takes precedence over the active one, so builders need not switch
    // the active scene.
    detail::SceneData* s = e->buildTarget ? e->buildTarget : e->active;
    std::unique_ptr<Entity> go(new Entity());
    go->SetName(std::move(name));
    go->seq_ = ++e->objectSeq;
    go->scene_ = s;
    t->entity_ = go.get();
    t->isTransform_ = true;
    t->clone_ = clone;
    t->seq_ = ++e->componentSeq;
    // Marked as awoken by hand because the transform does not go through Attach, and so is neither
    // held nor passed to Awaken here.
    t->awoken_ = true;
    // The raw pointer must be taken before the move on the next line empties t.
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    Entity* raw = go.get();
    s->objects.push_back(std::move(go));
    return raw;
}

// Takes ownership, then either awakens the component at once or holds it for the outermost
// BuildScope. The entity, clone function and sequence number are set first, because Awaken can run
// hooks that rely on them.
Component* Entity::Attach(std::unique_ptr<Component> c, Component* (*clone)(const Component&, Entity&)) {
    EngineImpl* e = detail::CurrentImpl();
    if (!e) throw std::logic_error("AddComponent needs a running engine");
    Component* raw = c.get();
    raw->entity_ = this;
    raw->clone_ = clone;
    raw->seq_ = ++e->componentSeq;
    components_.push_back(std::move(c));
    ++e->hierarchyVersion;
    // An entity already being destroyed still takes the component, so the returned pointer has an
    // owner, but it is marked dead at once and is neither held nor awakened.
    if (destroying_) {
        raw->destroying_ = true;
        EngineAccess::Kill(raw);
        return raw;
    }
    scene_->pendingAdds.push_back(raw);
    if (e->holdDepth > 0) {
        raw->held_ = true;
        e->held.emplace_back(raw);
    } else {
        EngineAccess::Awaken(*e, raw);
    }
    return raw;
}

Scene Entity::scene() const { return Scene(scene_ ? scene_->handle : 0); }

// activeSelf_ is only this entity's own switch. UpdateActive works out the effect on the
// hierarchy, and is skipped once destruction has begun.
void Entity::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (destroying_) return;
    if (EngineImpl* e = detail::CurrentImpl()) EngineAccess::UpdateActive(*e, this);
}

void Entity::DestroyNow() {
    if (EngineImpl* e = detail::CurrentImpl()) EngineAccess::DestroyEntityNow(*e, this);
}

namespace {
// The predicate is tested last, so it sees only live entities that pass the activity filter.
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

// A path is split at its first slash: "a/b/c" looks for a root named "a" and hands "b/c" to that
// root's transform.
Entity* Entity::Find(std::string_view name) {
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return FirstMatching([&](const Entity& g) { return g.name() == name; });
    std::string_view first = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    EngineImpl* e = detail::CurrentImpl();
    if (!e) return nullptr;
    for (auto& s : e->scenes)
        for (auto& g : s->objects) {
            // The search goes on after a failed path: with two roots named "a", the second is
            // tried when the first has no matching child. The root's own activity is not tested
            // here, only that of the entity found.
            if (g->destroyed() || g->transform()->parent() || g->name() != first) continue;
            Transform* t = g->transform()->Find(rest);
            if (t && t->entity()->activeInHierarchy()) return t->entity();
        }
    return nullptr;
}

Entity* Entity::FindWithTag(std::string_view tag) {
    return FirstMatching([&](const Entity& g) { return g.tag() == tag; });
}

std::vector<Entity*> Entity::FindEntitiesWithTag(std::string_view tag) {
    std::vector<Entity*> out;
    // The predicate collects matches as a side effect and always returns false, which makes
    // FirstMatching visit every entity instead of stopping at the first hit.
    FirstMatching([&](const Entity& g) {
        if (g.tag() == tag) out.push_back(const_cast<Entity*>(&g));
        return false;
    });
    return out;
}

// Scopes nest by counting: two open scopes give a depth of 2, closing the inner one leaves 1, and
// only the outer one brings it to 0 and releases the held components.
BuildScope::BuildScope() {
    if (EngineImpl* e = detail::CurrentImpl()) ++e->holdDepth;
}
BuildScope::~BuildScope() {
    EngineImpl* e = detail::CurrentImpl();
    // The depth can be 0 here if no engine was current when the scope opened, since the
    // constructor then counted nothing.
    if (!e || e->holdDepth <= 0) return;
    if (--e->holdDepth == 0) EngineAccess::ReleaseHeld(*e);
}

}  // namespace engine
