/*
 * Places rectangles from their anchors, pivot and size delta, and maps them to and from the
 * screen. The local position is what is stored; the anchored position is its offset from
 * reference_, the anchor point in the parent's space. Setters that move the reference or resize
 * the rectangle therefore read the anchored position first, change the field, put the position
 * back around the new reference and then relayout the children. The utility functions work on the
 * four corners, through a camera only where the canvas is in world space.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

Rect RectTransform::ParentRect() const {
    if (screenRoot_) return screenRect_;
    // Asked on every layout step; the parent's kind is known until the parent changes.
    const Transform* p = parent();
    // Keeps the result of the cast for as long as the parent pointer is the same, including a null
    // result for a parent that is not a RectTransform.
    ParentSeen& seen = parentSeen_.value;
    if (p != seen.parent) {
        seen.parent = p;
        seen.rect = dynamic_cast<const RectTransform*>(p);
    }
    if (seen.rect) return seen.rect->rect();
    return Rect{};
}

// The point between the anchors at the pivot's fraction, in the parent's local space. With a
// parent rectangle from x -100 and 200 wide, anchors 0 and 1 and a pivot of 0.25, it is -100 + 200
// * 0.25 = -50.
Vector2 RectTransform::ComputeReference() const {
    if (screenRoot_) return Vector2{};
    Rect pr = ParentRect();
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Measured from the stored reference_, not a fresh one. After the parent has changed size this
// still gives the old offset, which is what Relayout needs to carry over.
Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    return {lp.x - reference_.x, lp.y - reference_.y};
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

// Moves the local position along with the reference: with an anchored x of 10, a reference going
// from -50 to -100 takes the local x from -40 to -90. Depth is kept.
void RectTransform::ApplyKeepingAnchoredPosition(Vector2 anchored) {
    reference_ = ComputeReference();
    Vector3 lp = localPosition();
    Vector3 next{reference_.x + anchored.x, reference_.y + anchored.y, lp.z};
    if (next.x != lp.x || next.y != lp.y) SetLocalPosition(next);
}

void RectTransform::RelayoutChildren() {
    // The descent ends at a child that is not a RectTransform; rectangles below it are not reached
    // from here.
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Relayout();
}

void RectTransform::Relayout() {
    ApplyKeepingAnchoredPosition(anchoredPosition());
    RelayoutChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min.x == anchorMin_.x && min.y == anchorMin_.y && max.x == anchorMax_.x && max.y == anchorMax_.y) return;
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    // Has to come before the children are laid out: they read this rectangle through rect(), which
    // answers from its cache while placementVersion() is unchanged.
    PlacementChanged();
    ApplyKeepingAnchoredPosition(ap);
    RelayoutChildren();
}

// Since the anchored position is kept, the rectangle shifts around its pivot: at a width of 100,
// going from pivot 0 to 0.5 moves its local left edge from 0 to -50.
void RectTransform::SetPivot(Vector2 v) {
    if (v.x == pivot_.x && v.y == pivot_.y) return;
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    PlacementChanged();
    ApplyKeepingAnchoredPosition(ap);
    RelayoutChildren();
}

// The size plays no part in this object's own reference; the children are the ones whose anchors
// depend on it.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
    Vector2 ap = anchoredPosition();
    sizeDelta_ = v;
    PlacementChanged();
    ApplyKeepingAnchoredPosition(ap);
    RelayoutChildren();
}

// The children need no relayout, because rect() does not depend on the position.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector3 lp = localPosition();
    Vector3 next{reference_.x + v.x, reference_.y + v.y, lp.z};
    if (next.x != lp.x || next.y != lp.y) SetLocalPosition(next);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetLocalPosition({reference_.x + v.x, reference_.y + v.y, v.z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    Vector2 sd = sizeDelta_;
    // Takes off what the anchors already span: for a size of 150 in a parent 200 wide with anchors
    // 0.25 and 0.75, the delta is 150 - 100 = 50, and rect() adds the 100 back.
    sd[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

Rect RectTransform::rect() const {
    // Kept until anything is placed anew: the rectangle depends on every parent's.
    RectCache& cache = rect_.value;
    if (cache.at == placementVersion()) return cache.rect;
    Rect pr = ParentRect();
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // A screen root takes the screen's size as it is, whatever its anchors and size delta say.
    if (screenRoot_) size = screenRect_.size();
    // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    cache.rect = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    cache.at = placementVersion();
    return cache.rect;
}

// Goes around the outline, so neighbours in the array share an edge; RectangleContainsScreenPoint
// relies on that order.
void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    Rect r = rect();
    c[0] = {r.xMin(), r.yMin(), 0.0f};
    c[1] = {r.xMin(), r.yMax(), 0.0f};
    c[2] = {r.xMax(), r.yMax(), 0.0f};
    c[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    GetLocalCorners(c);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) c[i] = m.MultiplyPoint3x4(c[i]);
}

void RectTransform::OnParentChanged() {
    parentSeen_.value = ParentSeen{};  // a freed parent's address may come back as another kind
    // Only the reference is renewed here. The local position stays, so the anchored position takes
    // up the difference, the reverse of what Relayout keeps.
    reference_ = ComputeReference();
    RelayoutChildren();
}

Entity* CreateUIObject(std::string name, Transform* parent) {
    Entity* go = Entity::CreateWith<RectTransform>(std::move(name));
    if (parent) {
        auto* rt = static_cast<RectTransform*>(go->transform());
        go->transform()->SetParent(parent, false);
        // Must follow SetParent: the reference that the zero offset is measured from depends on
        // the parent.
        rt->SetAnchoredPosition(Vector2{});
    }
    return go;
}

RectTransform* CreateUIArea(std::string name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rect = static_cast<RectTransform*>(CreateUIObject(std::move(name), parent)->transform());
    rect->SetAnchors(anchorMin, anchorMax);
    // With no size delta the area fills exactly the span of its anchors: (0, 0) to (0.5, 1) in a
    // 400 by 300 parent gives 200 by 300.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// ---------------------------------------------------------------------------------------------
Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

namespace {
// A screen canvas lays its tree out in screen pixels already, which is what its camera would see:
// the camera a caller names for it (its own, as a world-space caller would) changes nothing.
const Camera* SeenThrough(const RectTransform* rect, const Camera* cam) {
    if (!cam) return nullptr;
    const Canvas* canvas = rect->entity()->GetComponentInParent<Canvas>(true);
    // The root canvas's mode decides, not the nearest one's. A rectangle outside any canvas keeps
    // the camera it was given.
    if (canvas && canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) return nullptr;
    return cam;
}
}  // namespace

// With a camera in use, z holds the corner's depth from it; without one, it is the world z.
void RectTransformUtility::ScreenCorners(const RectTransform* rect, const Camera* cam, Vector3 out[4]) {
    cam = SeenThrough(rect, cam);
    rect->GetWorldCorners(out);
    if (!cam) return;
    for (int i = 0; i < 4; ++i) out[i] = cam->WorldToScreenPoint(out[i]);
}

namespace {
Rect BoundsOf(const Vector3 c[4]) {
    // Starts from the first corner rather than zero, which would pull the origin into the bounds.
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    for (int i = 1; i < 4; ++i) {
        lo = Vector2::Min(lo, {c[i].x, c[i].y});
        hi = Vector2::Max(hi, {c[i].x, c[i].y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}
}  // namespace

Rect RectTransformUtility::RectInCanvas(const RectTransform* rect) {
    if (!rect) return Rect{};
    const Transform* top = rect;
    // Climbs to the very top, past parents of other kinds, so the result is in the space of the
    // outermost RectTransform, or the rectangle's own if none is above it.
    for (const Transform* t = rect->parent(); t; t = t->parent())
        if (dynamic_cast<const RectTransform*>(t)) top = t;
    Vector3 c[4];
    rect->GetWorldCorners(c);
    for (Vector3& v : c) v = top->InverseTransformPoint(v);
    return BoundsOf(c);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* cam) {
    if (!rect) return Rect{};
    Vector3 c[4];
    ScreenCorners(rect, cam, c);
    return BoundsOf(c);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p, const Camera* cam) {
    if (!rect) return false;
    // Resolved here too, as the depth test below makes sense only if the corners really went
    // through a camera.
    cam = SeenThrough(rect, cam);
    Vector3 c[4];
    ScreenCorners(rect, cam, c);
    if (cam) {
        // One corner at or behind the camera rejects the whole quad, since its projection no
        // longer outlines it. The negated test also turns away NaN.
        for (const Vector3& v : c)
            if (!(v.z > 0.0f)) return false;
    }
    // A planar quad stays a convex quad on screen: inside when on the same side of all four edges.
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Vector3 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line takes neither side, so the border counts as inside. For a
        // square from 0 to 10, the point (5, 5) gives -50 at all four edges, while (15, 5) gives
        // -150 at the first and +50 at the third, and is outside.
        if (cross == 0.0f) continue;
        if (sign == 0.0f) sign = cross;
        else if ((cross > 0.0f) != (sign > 0.0f)) return false;
    }
    // Still zero when no edge gave a side, as with a quad shrunk to a point: that is no hit.
    return sign != 0.0f;
}

// Meets the rectangle's endless plane, not its bounds, so a point outside the rectangle succeeds
// too. `local` is written only on success.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              const Camera* cam, Vector2& local) {
    if (!rect) return false;
    cam = SeenThrough(rect, cam);
    // Without a camera, the ray runs straight along z from far in front, at the pixel's own x and
    // y.
    Ray ray = cam ? cam->ScreenPointToRay({p.x, p.y, 0.0f}) : Ray({p.x, p.y, -100000.0f}, Vector3::forward);
    Vector3 normal = rect->rotation() * Vector3::back;
    Vector3 origin = rect->position();
    float denom = Vector3::Dot(normal, ray.direction);
    // A plane seen edge-on has no single meeting point, and the division below would blow up.
    if (std::fabs(denom) < 1e-8f) return false;
    float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (t < 0.0f) return false;
    Vector3 lp = rect->InverseTransformPoint(ray.GetPoint(t));
    local = {lp.x, lp.y};
    return true;
}

}  // namespace engine::ui
