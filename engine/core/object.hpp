#pragma once
// Objects of the engine: Entity, Component and Transform.
//
// Lifecycle (the contract every module's tests lean on):
// - A component added to an active object gets OnCreate, then OnActivate (when enabled), at once.
//   On an inactive object both wait until the object first becomes active in the hierarchy.
// - Inside a BuildScope (scene builders, Clone, template factories) OnCreate and OnActivate are
//   held until the scope closes, so fields set after AddComponent are seen by OnCreate.
// - Start runs once, in the next update phase, before the component's first Update; a component
//   that is disabled then gets it in the first update phase after it is enabled.
// - Update and AfterUpdate run for started, enabled components of active objects.
// - Deactivating an object sends OnDeactivate to its enabled components (children included) and ends
//   every sequence they own; reactivating sends OnActivate. `SetEnabled` sends OnActivate/OnDeactivate only
//   on a change.
// - Object::Destroy takes effect at the end of the frame: OnDeactivate (if it was enabled and active),
//   then OnDestroy (if it had OnCreate), children with their parent. Until then the object stays alive;
//   afterwards every Ref to it reads as none. DestroyImmediate does the same at once.
// - Raw pointers returned here are valid until the object is destroyed; keep Ref<T> across frames.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"

namespace engine {

class Entity;
class Component;
class Transform;
class Scene;
class Engine;

namespace detail {
struct SceneData;
struct EngineAccess;
}  // namespace detail

// Maps the objects of a template hierarchy to their clones during Clone.
class CloneMap {
public:
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(static_cast<const Object*>(original));
        if (it == map_.end()) return original;
        return static_cast<T*>(const_cast<Object*>(it->second));
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.get()));
    }

private:
    friend struct detail::EngineAccess;
    std::unordered_map<const Object*, const Object*> map_;
};

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the run; never 0.
    std::int64_t GetInstanceID() const { return id_; }

    // Deferred to the end of the frame (or to the end of the first frame at least `delay` game
    // seconds later). Destroying a Entity destroys its children and components; destroying a
    // component removes it from its object. Transforms cannot be destroyed on their own.
    static void Destroy(Object* obj, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& obj, float delay = 0.0f) {
        Destroy(static_cast<Object*>(obj.get()), delay);
    }
    static void DestroyImmediate(Object* obj);
    template <class T>
    static void DestroyImmediate(const Ref<T>& obj) {
        DestroyImmediate(static_cast<Object*>(obj.get()));
    }
    // Moves a root object (or the root object of a component) to the persistent scene.
    static void KeepAcrossLoads(Object* obj);

    // Clones a Entity hierarchy (or the object of a component, returning the clone's matching
    // component). The clone is named "<name>(Clone)", placed under `parent` (or at the root of the
    // active scene), and gets OnCreate/OnActivate after the whole hierarchy is built. Components are
    // copied with their copy constructors; a component type that cannot be copied is left out with
    // an error line. Components override RemapReferences to point at the clone's own objects.
    static Entity* Clone(const Entity* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static Entity* Clone(const Entity* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    static T* Clone(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    // First component of type T among the loaded scenes (the persistent scene first, then scenes in
    // load order, objects in creation order, components in add order).
    template <class T>
    static T* FindFirst(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false);

    bool destroyed() const;

protected:
    // Called by Destroy paths; Entity and Component override.
    virtual void DestroyNow() {}

private:
    friend struct detail::EngineAccess;
    friend const std::shared_ptr<detail::Life>& detail::LifeOf(const Object*);
    friend class Component;
    // Laid out so that the per-frame test of a component shares the cache line of its vtable pointer.
    std::int64_t id_;
    std::uint32_t updatable_ = 0;  // components: started, enabled, alive and active in the hierarchy
    std::shared_ptr<detail::Life> life_;
    std::string name_;
};

// ---------------------------------------------------------------------------------------------
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    Entity* entity() const { return entity_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Runs the sequence at once up to its first wait; it ends at the latest when this component is
    // destroyed or its object deactivated. On an inactive object it is not started (error line) and
    // the handle is none.
    SequenceHandle StartSequence(Sequence seq);
    // Takes effect at the sequence's next wait; a sequence stopping itself runs on to it.
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Message hooks, called by the engine.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    // After Clone has copied this component: redirect references to the template's objects.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    void DestroyNow() override;

private:
    friend struct detail::EngineAccess;
    friend class Entity;
    friend class Transform;
    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnActivate sent and no OnDeactivate since
    bool isTransform_ = false;
    bool destroying_ = false;
    bool held_ = false;
    std::uint64_t seq_ = 0;
    Component* (*clone_)(const Component&, Entity&) = nullptr;
    std::vector<detail::SequenceState*> sequences_;
};

// ---------------------------------------------------------------------------------------------
namespace detail {
// A member that a copy of its owner starts afresh: what is cached about the owner's place in the
// tree does not hold for a copy, which has another place.
template <class T>
struct FreshOnCopy {
    T value{};
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};
}  // namespace detail

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (as far as scale allows); false keeps the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the local scales up the chain (exact only without rotated non-uniform scale).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 right() const { return rotation() * Vector3::right; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

    // Counts local changes; anything caching world data compares it (with its parents').
    std::uint64_t version() const { return version_; }
    // Changes whenever any transform anywhere moves, turns, scales or changes parent (and when a
    // derived transform changes what else it places, the UI rectangle its layout): a world value
    // worked out while it stays the same still holds. Transforms live on the main thread.
    static std::uint64_t placementVersion();
    static void PlacementChanged();

protected:
    // A derived transform (the UI rectangle) hears about parent changes.
    virtual void OnParentChanged() {}

private:
    friend struct detail::EngineAccess;
    friend class Entity;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::uint64_t version_ = 0;
    // the world matrix as of a placement version
    struct WorldCache {
        Matrix4x4 matrix{};
        std::uint64_t at = 0;
    };
    mutable detail::FreshOnCopy<WorldCache> world_;
    bool childrenToTidy_ = false;  // destroyed children leave at the end of the destruction pass
};

// ---------------------------------------------------------------------------------------------
class Entity : public Object {
public:
    // A new object at the root of the active scene (or of the scene being built).
    static Entity* Create(std::string name = "Entity");
    // The same with a Transform-derived class as its transform (e.g. a UI rectangle).
    template <class TTransform>
    static Entity* CreateWith(std::string name = "Entity") {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateInternal(std::move(name), std::make_unique<TTransform>(), ClonerOf<TTransform>());
    }

    ~Entity() override;

    Transform* transform() const { return transform_; }
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "a Entity has exactly one Transform");
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ClonerOf<T>()));
    }

    // Attaches a component made beforehand (the scene loader fills its fields before it has an object).
    template <class T>
    T* AttachComponent(std::unique_ptr<T> c) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        return static_cast<T*>(Attach(std::move(c), ClonerOf<T>()));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const Entity& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const Entity& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object first, then its parents; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name (a path "a/b" walks children from a root).
    static Entity* Find(std::string_view name);
    static Entity* FindWithTag(std::string_view tag);
    static std::vector<Entity*> FindEntitiesWithTag(std::string_view tag);

    // Creation order, for stable enumeration.
    std::uint64_t creationIndex() const { return seq_; }

protected:
    void DestroyNow() override;

private:
    friend struct detail::EngineAccess;
    friend class Component;
    friend class Transform;
    Entity();

    static Entity* CreateInternal(std::string name, std::unique_ptr<Transform> t,
                                      Component* (*clone)(const Component&, Entity&));
    Component* Attach(std::unique_ptr<Component> c, Component* (*clone)(const Component&, Entity&));
    template <class T>
    static Component* CloneAs(const Component& src, Entity& dst);
    template <class T>
    static Component* (*ClonerOf())(const Component&, Entity&);
    template <class F>
    bool VisitTree(bool includeInactive, F&& f) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    detail::SceneData* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::uint64_t seq_ = 0;
};

// Holds OnCreate/OnActivate of the components added while it is open, and sends them in add order when
// the outermost scope closes. Scene builders run inside one; tests use it to set fields first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// ---------------------------------------------------------------------------------------------
namespace detail {
// Walks every live component among the loaded scenes in update order; f returns false to stop.
void ForEachComponent(bool includeInactive, bool (*f)(Component*, void*), void* ctx);
Component* CloneComponentRaw(const Component& src, Entity& dst, std::unique_ptr<Component> copy);
Component* CloneComponent(const Component* original, Transform* parent, bool worldPositionStays);
}  // namespace detail

// A component class whose members cannot be copied although the class looks copyable (a vector of
// unique_ptr, say) fails to compile in CloneAs below; such a class declares
// `using NotCloneable = void;` and Clone leaves it out of clones.
template <class T>
concept NotCloneableComponent = requires { typename T::NotCloneable; };

template <class T>
Component* (*Entity::ClonerOf())(const Component&, Entity&) {
    if constexpr (std::is_copy_constructible_v<T> && !NotCloneableComponent<T>)
        return &CloneAs<T>;
    else
        return nullptr;
}

template <class T>
Component* Entity::CloneAs(const Component& src, Entity& dst) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return detail::CloneComponentRaw(src, dst, std::make_unique<T>(static_cast<const T&>(src)));
    } else {
        return nullptr;
    }
}

template <class F>
bool Entity::VisitTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!f(*this)) return false;
    for (Transform* child : transform_->children_)
        if (!child->entity()->VisitTree(includeInactive, f)) return false;
    return true;
}

template <class T>
T* Entity::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const Entity* go = t->entity();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return entity_ ? entity_->GetComponent<T>() : nullptr; }
template <class T>
std::vector<T*> Component::GetComponents() const {
    return entity_ ? entity_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return entity_ ? entity_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return entity_ ? entity_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return entity_ ? entity_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
T* Object::FindFirst(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) {
                *static_cast<T**>(ctx) = t;
                return false;
            }
            return true;
        },
        &found);
    return found;
}

template <class T>
std::vector<T*> Object::FindAll(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
            return true;
        },
        &out);
    return out;
}

template <class T, class>
T* Object::Clone(const T* original, Transform* parent, bool worldPositionStays) {
    return dynamic_cast<T*>(detail::CloneComponent(original, parent, worldPositionStays));
}

}  // namespace engine
