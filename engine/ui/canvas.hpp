#pragma once
// Canvases, canvas groups and the drawable elements of the UI tree.
//
// Drawing order follows the hierarchy: a canvas draws its tree depth first, a later sibling over an
// earlier one; canvases with a higher sortingOrder draw over lower ones, overlays over the rest.
// Screen-space canvases (overlay, or with a camera) place their tree in screen pixels: world
// x, y of a UI point is its screen position, whatever camera a screen canvas names (it would fill
// that camera's view exactly). A canvas inside another draws as part of it. A world-space canvas is seen through its worldCamera
// (or the main camera).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

using Sprite = engine::Sprite;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;     // screen canvases: UI units are screen pixels / scaleFactor
    Ref<Camera> worldCamera;      // the camera a world canvas is seen through (main when none)

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera screen points go through: none for screen-space canvases.
    const Camera* eventCamera() const;
    // A screen-space root canvas sizes itself to the screen (run each UI frame as well).
    void RefreshScreenRect();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

// Opacity and interactivity for a subtree. A control is interactable only while every group above
// it (up to one that ignores its parents) is.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The groups' combined verdicts for an object (disabled groups count as absent).
bool GroupsAllowInteraction(const Entity* go);
bool GroupsBlockRaycasts(const Entity* go);
float GroupsAlpha(const Entity* go);

// An element that draws and may take pointer hits.
class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    // What state transitions and fades apply on top of the colour (the control's tint, the
    // toggle's check mark alpha).
    Color tint = Color::white;
    float canvasAlpha = 1.0f;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour as drawn: colour x tint, alpha also times the canvas alpha and the groups' alpha.
    Color drawnColor() const;
    // Takes hits at this screen point (rectangle only; subclasses may refine).
    virtual bool Raycast(Vector2 screenPoint, const Camera* cam) const;

    void OnCreate() override;

private:
    mutable const Transform* rectOf_ = nullptr;
    mutable RectTransform* rect_ = nullptr;
};

// A graphic that shows text: the plain label and the rich-text element.
class TextGraphic : public Graphic {
public:
    virtual const std::string& text() const = 0;
    virtual void SetText(std::string value) = 0;
    // Shows `value` exactly as typed (a markup element escapes it).
    virtual void SetPlainText(std::string value) { SetText(std::move(value)); }
    // The text as a reader sees it (tags removed, limits applied).
    virtual std::string shownText() const { return text(); }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }
    // The sprite drawn: the override when set.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    std::string spriteName() const { return activeSprite() ? activeSprite()->name : std::string(); }

private:
    float fillAmount_ = 1.0f;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// The plain text label: no markup.
class Text : public TextGraphic {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    const std::string& text() const override { return text_; }
    void SetText(std::string value) override { text_ = std::move(value); }
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string text_;
};

// Every active graphic of the loaded scenes under a canvas, in drawing order (bottom first).
std::vector<Graphic*> GraphicsInDrawingOrder();

}  // namespace engine::ui
