// Transforms: the hierarchy of entities and their local and world placement.

#include <algorithm>

#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"

namespace engine {

using detail::EngineAccess;
using detail::EngineImpl;

namespace {
// One counter shared by all transforms. A cached world matrix counts as current only while its
// stamp equals this number, so code that changes a local placement or a parent must call
// PlacementChanged.
std::uint64_t g_placementVersion = 1;  // 1: a fresh cache (at 0) is never current
}  // namespace

std::uint64_t Transform::placementVersion() { return g_placementVersion; }
void Transform::PlacementChanged() { ++g_placementVersion; }

// ---------------------------------------------------------------------------------------------
// Transform

Transform::Transform() { isTransform_ = true; }
// Copies the local placement but not the place in the hierarchy: the copy is not entered in any
// parent's child list.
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

// Under a parent this is the place in its child list. A root is counted among the scene's live
// roots instead, skipping destroyed objects; 0 also stands for "not found".
int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& c = parent_->children_;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    int i = 0;
    if (auto* s = entity() ? EngineAccess::SceneOf(entity()) : nullptr)
        for (auto& g : s->objects) {
            if (g->destroyed() || g->transform()->parent_) continue;
            if (g->transform() == this) return i;
            ++i;
        }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    auto it = std::find(c.begin(), c.end(), this);
    if (it == c.end()) return;
    c.erase(it);
    // Clamped after the removal, so the index refers to the list without this transform. Moving A
    // to 2 in A, B, C leaves B, C and then gives B, C, A. World placement does not depend on
    // sibling order, so PlacementChanged is not needed.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    ++parent_->version_;
    if (EngineImpl* e = detail::CurrentImpl()) ++e->hierarchyVersion;
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// The child count is one too high once this transform is taken out; SetSiblingIndex clamps it to
// the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// Walks down one level for each part between slashes, looking at direct children only and taking
// the first live one with that name. An empty path returns this transform, and a missing part ends
// the walk with null.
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

// Also true for the transform itself; SetParent relies on that to refuse a loop with one test.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because SetParent removes each child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make a transform a child of itself or of one of its children");
        return;
    }
    Entity* go = entity();
    Vector3 wp{}, ws{};
    Quaternion wr{};
    // The world placement must be read before parent_ changes, since it is computed through the
    // old parent.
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
    // Solves for the local values that give the old world placement under the new parent. A world
    // scale of 6 under a parent scale of 2 becomes 3; where the parent's scale is 0, the world
    // value is kept to avoid dividing by zero.
    if (worldPositionStays) {
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one;
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        // World rotation is parent times local, so the parent's inverse has to stand on the left.
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * wr : wr;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    }
    ++version_;
    // Needed in both modes: if the local values stay, the world placement of this transform and of
    // all below it may have changed.
    PlacementChanged();
    EngineImpl* e = detail::CurrentImpl();
    if (e) ++e->hierarchyVersion;
    if (e && go && !go->destroyed()) {
        // A child belongs to its parent's scene, so the entity moves there first and its active
        // state is worked out afterwards, with the new parent in place.
        if (parent_ && EngineAccess::SceneOf(parent_->entity()) != EngineAccess::SceneOf(go))
            EngineAccess::MoveToScene(*e, go, EngineAccess::SceneOf(parent_->entity()));
        EngineAccess::UpdateActive(*e, go);
    }
    // Called last, so that an override sees the finished hierarchy.
    OnParentChanged();
}

// The three local setters bump this transform's own version and the shared one; the latter also
// makes the cached matrices of its descendants stale.
void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++version_;
    PlacementChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    ++version_;
    PlacementChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++version_;
    PlacementChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Kept until anything moves: hit tests and the cameras ask for every object every frame, each
    // time through all its parents.
    WorldCache& w = world_.value;
    // Any change makes all cached matrices stale, but each is rebuilt at most once until the next
    // change, as the recursion fills the parents' caches on its way up.
    if (w.at != g_placementVersion) {
        Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        w.matrix = parent_ ? parent_->localToWorldMatrix() * m : m;
        w.at = g_placementVersion;
    }
    return w.matrix;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
// Built from the chain of rotations and not from the matrix, where scale is mixed in.
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated child has an unevenly scaled parent.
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
// Directions pass through the rotation alone, so position and scale do not affect them, unlike
// points.
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(Vector3 d, Space relativeTo) {
    // In Self space the offset is turned but not scaled, so its length is in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(d) : d));
}
// The side of the product chooses the axes: multiplied on the right, q turns about the transform's
// own axes; on the left, about the world's.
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
    // A target closer than about 0.000001 units gives no usable direction, so the rotation is
    // kept.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
