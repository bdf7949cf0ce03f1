// Cloning entities with their components and children, references remapped into the copy.

#include "engine/core/engine_internal.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace detail {

// Copies one entity and then its children depth first, noting each original and its copy in the
// map. References inside the copies still point at the originals until CloneComponent remaps them.
Entity* EngineAccess::CloneTree(EngineImpl& e, const Entity* src, CloneMap& map) {
    Entity* dst = Entity::Create(src->name());
    dst->activeSelf_ = src->activeSelf_;
    // The new entity has just its transform at this point, so no component hook can run from here.
    UpdateActive(e, dst);
    dst->layer_ = src->layer_;
    dst->tag_ = src->tag_;
    MapAdd(map, src, dst);
    for (const auto& c : src->components_) {
        if (c->destroying_) continue;
        if (!c->clone_) {
            Log::Error("Clone: the component of '" + src->name() + "' cannot be copied and was left out");
            continue;
        }
        Component* copy = c->clone_(*c, *dst);
        if (copy) MapAdd(map, c.get(), copy);
    }
    for (Transform* t : src->transform_->children_) {
        if (t->entity_->destroying_) continue;
        Entity* child = CloneTree(e, t->entity_, map);
        // Passing false keeps the copied local position, rotation and scale, so the child sits
        // under its new parent as the original did.
        child->transform_->SetParent(dst->transform_, false);
    }
    return dst;
}

Component* CloneComponentRaw(const Component& src, Entity& dst, std::unique_ptr<Component> copy) {
    return EngineAccess::CloneComponent(src, dst, std::move(copy));
}

Component* EngineAccess::CloneComponent(const Component& src, Entity& dst, std::unique_ptr<Component> copy) {
    if (copy->isTransform_) {
        auto* t = static_cast<Transform*>(copy.get());
        Transform* old = dst.transform_;
        t->entity_ = &dst;
        // A clone must stay clonable itself (instantiating an instance of a template).
        t->clone_ = src.clone_;
        // The copy takes over the place in the hierarchy of the transform that Entity::Create
        // made, including both directions of the parent and child links.
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        for (Transform* ch : t->children_) ch->parent_ = t;
        if (t->parent_)
            for (auto& slot : t->parent_->children_)
                if (slot == old) slot = t;
        t->seq_ = old->seq_;
        dst.transform_ = t;
        EngineAccess::Kill(old);
        // The transform is always the first component, so slot 0 is the one to replace.
        std::unique_ptr<Component> oldOwned = std::move(dst.components_[0]);
        dst.components_[0] = std::move(copy);
        if (EngineImpl* e = CurrentImpl()) {
            // Keeps the old transform's memory until the next clean-up, so a pointer to it held
            // further up the call stack does not dangle.
            e->graveyard.push_back(std::move(oldOwned));
            e->objectsDirty = true;
            ++e->hierarchyVersion;
            Transform::PlacementChanged();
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
        // Holds back OnCreate and OnActivate until the block ends, so the hooks find the tree
        // complete and its references remapped.
        BuildScope scope;
        clone = EngineAccess::CloneTree(*e, src, map);
        clone->SetName(src->name() + "(Clone)");
        if (parent) clone->transform()->SetParent(parent, worldPositionStays);
        std::vector<Entity*> tree;
        CollectTree(clone, tree);
        // Runs after the whole tree is built, because a component may refer to an entity that was
        // cloned later than itself.
        for (Entity* g : tree)
            for (auto& c : g->components())
                Guard("RemapReferences", [&] {
                    RemapDeclaredFields(*c, map);
                    c->RemapReferences(map);
                });
    }
    // Gives the counterpart of the component that was passed in, which need not be the first of
    // its entity.
    return map.Map(const_cast<Component*>(original));
}

}  // namespace detail

Entity* Object::Clone(const Entity* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    // Going through the transform works because each entity has one, and its copy leads back to
    // the new entity.
    Component* t = detail::CloneComponent(original->transform(), parent, worldPositionStays);
    return t ? t->entity() : nullptr;
}

Entity* Object::Clone(const Entity* original, Vector3 position, Quaternion rotation, Transform* parent) {
    Entity* go = Clone(original, parent, false);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace engine
