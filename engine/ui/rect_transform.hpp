#pragma once
// The UI rectangle: a transform laid out against its parent's rectangle.
//
// size = parent size x (anchorMax - anchorMin) + sizeDelta; the rectangle in local space has the
// pivot at the origin. The anchor reference point is the point of the parent's rectangle at the
// anchors blended by the pivot; localPosition = reference + anchoredPosition, so a position written
// through the plain transform reads back as an anchored position. A root rectangle (no parent
// rectangle) lays out against an empty rectangle at its parent's origin; a screen canvas sizes
// its own root rectangle to the screen.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    // Makes the size along one axis exactly `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this transform's local space.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Lays this rectangle out again after its parent's rectangle changed (and its children after it).
    void Relayout();

protected:
    void OnParentChanged() override;

private:
    friend class Canvas;
    Rect ParentRect() const;
    Vector2 ComputeReference() const;
    void ApplyKeepingAnchoredPosition(Vector2 anchored);
    void RelayoutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 reference_{};  // the anchor reference point the local position was last placed from
    bool screenRoot_ = false;
    Rect screenRect_{};
    Vector3 preScreenPosition_{};
    Vector3 preScreenScale_{1.0f, 1.0f, 1.0f};
    // the rectangle as of a placement version
    struct RectCache {
        Rect rect{};
        std::uint64_t at = 0;
    };
    mutable detail::FreshOnCopy<RectCache> rect_;
    struct ParentSeen {
        const Transform* parent = nullptr;
        const RectTransform* rect = nullptr;  // the parent when it is a rectangle
    };
    mutable detail::FreshOnCopy<ParentSeen> parentSeen_;
};

// Creates a UI object (with a RectTransform) under `parent`, keeping the parent's local space.
Entity* CreateUIObject(std::string name, Transform* parent = nullptr);
// A UI object under `parent` stretched over the fractions [anchorMin, anchorMax] of it, no margins.
RectTransform* CreateUIArea(std::string name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax);

// Screen points against rectangles. A null camera means screen space is world space (an overlay);
// for a rectangle on a screen canvas the camera is not needed and makes no difference.
struct RectTransformUtility {
    // The rectangle's four world corners taken to screen pixels.
    static void ScreenCorners(const RectTransform* rect, const Camera* cam, Vector3 out[4]);
    // Inside the rectangle as seen on screen (corners in front of the camera only).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    // The screen point on the rectangle's plane in its local space; false when the ray misses it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // The rectangle's bounds in the space of its root canvas (or of its topmost rectangle).
    static Rect RectInCanvas(const RectTransform* rect);
    // The bounds of its screen corners.
    static Rect ScreenRect(const RectTransform* rect, const Camera* cam = nullptr);
};

}  // namespace engine::ui
