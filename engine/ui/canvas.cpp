/*
 * Fits screen-space root canvases to the screen, combines canvas group settings up the hierarchy,
 * estimates label sizes and lists graphics from bottom to top. Canvases register with the UI
 * system while active, and GraphicsInDrawingOrder starts from that register, keeps the roots and
 * walks each tree. A nested canvas takes its event camera from the topmost one and is drawn within
 * its walk. Group settings are gathered on request by walking the parents, so a changed group
 * shows in the next query.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->entity()->GetComponentInParent<Canvas>(true);
}

// The walk does not stop at the first canvas found: one higher up replaces it, so the topmost
// wins, and a canvas with none above it returns itself.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->entity()->GetComponent<Canvas>()) root = c;
    return root;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) return nullptr;
    if (root->worldCamera) return root->worldCamera.get();
    return Camera::main();
}

// Works in two directions: a root screen canvas saves its pose and takes the screen's, and one
// that becomes a world or nested canvas gets the saved position and scale back. At 1920x1080 with
// scaleFactor 2 the rect is 960x540 units at local scale 2, and a centred pivot puts the position
// at (960, 540).
void Canvas::RefreshScreenRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const bool screen = renderMode != RenderMode::WorldSpace && isRootCanvas();
    if (!screen) {
        if (rt->screenRoot_) {
            // Back to the pose it had before the screen placed it.
            rt->screenRoot_ = false;
            Transform::PlacementChanged();
            rt->SetLocalScale(rt->preScreenScale_);
            rt->SetLocalPosition(rt->preScreenPosition_);
            rt->Relayout();
        }
        return;
    }
    const float sf = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Rect r{0.0f, 0.0f, w / sf, h / sf};
    Vector3 pos{rt->pivot().x * w, rt->pivot().y * h, 0.0f};
    // Repeated calls with the same screen stop here, which spares the children a new layout.
    if (rt->screenRoot_ && rt->screenRect_ == r && rt->localPosition() == pos) return;
    // Saved only on entry; saving on a later call would overwrite the original pose with the
    // screen's.
    if (!rt->screenRoot_) {
        rt->preScreenPosition_ = rt->localPosition();
        rt->preScreenScale_ = rt->localScale();
    }
    rt->screenRoot_ = true;
    rt->screenRect_ = r;
    Transform::PlacementChanged();
    rt->reference_ = Vector2{};
    rt->SetLocalPosition(pos);
    rt->SetLocalScale({sf, sf, 1.0f});
    rt->SetLocalRotation(Quaternion::identity);
    rt->RelayoutChildren();
}

void Canvas::OnCreate() {
    UISystem::Get();
    RefreshScreenRect();
}

void Canvas::OnActivate() {
    UISystem::Get().canvases.Add(this);
    RefreshScreenRect();
}

void Canvas::OnDeactivate() {
    if (UISystem* ui = UISystem::Find()) ui->canvases.Remove(this);
}

// ---------------------------------------------------------------------------------------------
namespace {
// Visits the groups from the object itself upwards until f returns false. ignoreParentGroups ends
// the walk only after the other groups on that same object have been visited.
template <class F>
void WalkGroups(const Entity* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->entity()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled() || c->destroyed()) continue;
            if (!f(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

bool GroupsAllowInteraction(const Entity* go) {
    bool ok = true;
    // The assignment is also the return value, so the first group that forbids interaction ends
    // the walk with ok false.
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool GroupsBlockRaycasts(const Entity* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

float GroupsAlpha(const Entity* go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

// ---------------------------------------------------------------------------------------------
RectTransform* Graphic::rectTransform() const {
    // An object's transform is replaced only when a copy is made of it, so the answer for one
    // transform holds (hit tests and text layout ask every frame).
    const Transform* t = transform();
    if (t != rectOf_) {
        rectOf_ = t;
        rect_ = dynamic_cast<RectTransform*>(const_cast<Transform*>(t));
    }
    return rect_;
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::drawnColor() const {
    Color c = color * tint;
    c.a *= canvasAlpha * GroupsAlpha(entity());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* cam) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, cam);
}

void Graphic::OnCreate() { UISystem::Get(); }

namespace {
// Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts a two-byte letter
// once.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// An estimate that measures no glyphs: half the font size per character of the longest line. At
// size 14, lines of 2 and 4 characters give 0.5 * 14 * 4 = 28.
float Text::preferredWidth() const {
    std::size_t longest = 0, current = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++current;
        }
    }
    longest = std::max(longest, current);
    return 0.5f * static_cast<float>(fontSize) * static_cast<float>(longest);
}

float Text::preferredHeight() const {
    if (CodePoints(text_) == 0) return 0.0f;
    // A trailing newline counts as one more line; two lines at size 14 give 1.2 * 14 * 2 = 33.6.
    auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return 1.2f * static_cast<float>(fontSize) * static_cast<float>(lines);
}

// ---------------------------------------------------------------------------------------------
std::vector<Graphic*> GraphicsInDrawingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : UISystem::Get().canvases.Live())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    auto rank = [](const Canvas* c) { return c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<Graphic*> out;
    // The lambda takes itself as an argument so that it can recurse. An object's own graphics go
    // in before its children's, and an inactive object drops its whole subtree.
    auto visit = [&out](auto& self, const Transform* t) -> void {
        if (!t->entity()->activeInHierarchy()) return;
        // A disabled canvas hides its subtree, as it takes no hits either.
        if (const Canvas* c = t->entity()->GetComponent<Canvas>(); c && !c->enabled()) return;
        for (Graphic* g : t->entity()->GetComponents<Graphic>())
            if (g->enabled()) out.push_back(g);
        for (const Transform* child : t->children()) self(self, child);
    };
    for (Canvas* c : roots) visit(visit, c->transform());
    return out;
}

}  // namespace engine::ui
