/*
 * Flattens the trees under the enabled root canvases into arrays, so that a frame's passes are
 * loops over indices. The public passes that take the canvas registry call Refresh first, which
 * rebuilds the arrays through Add when they are out of date. Collect and Top then share Walk for
 * the pointer, while PrepareInteraction fills the verdicts that Allowed looks up. A parent stands
 * before its children in nodes_, so one forward loop finds the parent's verdict already worked
 * out.
 */
#include "engine/ui/hit_targets.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

namespace {

// Null for a screen canvas, whose tree is laid out in pixels already. A world canvas without a
// camera of its own falls back to the main one.
const Camera* CameraOfRoot(const Canvas* root) {
    if (root->renderMode != RenderMode::WorldSpace) return nullptr;
    if (root->worldCamera) return root->worldCamera.get();
    return Camera::main();
}

// A node's verdict from its parent's and its own enabled groups: a group that ignores its parents
// starts afresh.
bool Combine(bool fromParent, const CanvasGroup* const* first, const CanvasGroup* const* last,
             bool CanvasGroup::*flag) {
    // Disabled groups count as absent, so a node with only those inherits its parent's verdict.
    // With the parent at false, one enabled group with the flag set and ignoreParentGroups gives
    // (true || false) && true, which is true; a second group without the flag brings it back to
    // false.
    bool seen = false, own = true, ignoreParents = false;
    for (auto it = first; it != last; ++it) {
        const CanvasGroup* g = *it;
        if (!g->enabled()) continue;
        seen = true;
        own = own && g->*flag;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    if (!seen) return fromParent;
    return (ignoreParents || fromParent) && own;
}

}  // namespace

void HitTargets::Refresh(const Registry<Canvas>& canvases) {
    const std::uint64_t h = Engine::Current().hierarchyVersion();
    // The lists hold raw pointers, good only while both versions stand. The stored versions start
    // at the highest value, so the first call builds.
    if (h == hierarchy_ && canvases.version() == canvasSet_) return;
    hierarchy_ = h;
    canvasSet_ = canvases.version();
    nodes_.clear();
    groups_.clear();
    graphics_.clear();
    roots_.clear();
    aboveLevels_.clear();
    aboveGroups_.clear();
    selectables_.clear();
    std::vector<Canvas*> all;
    canvases.Snapshot(all);
    for (const Canvas* c : all) {
        // Add takes a nested canvas as a node of the tree above it; listing it here as well would
        // visit its graphics twice.
        if (!c->isRootCanvas()) continue;
        Root r{c, static_cast<int>(nodes_.size()), 0, static_cast<int>(aboveLevels_.size()), 0};
        // Only parents that have groups make a level: with none on the parent and two on the
        // grandparent, the canvas gets the single range (0, 2) if it is the first listed.
        for (const Transform* t = c->transform()->parent(); t; t = t->parent()) {
            const int first = static_cast<int>(aboveGroups_.size());
            for (const CanvasGroup* g : t->entity()->GetComponents<CanvasGroup>()) aboveGroups_.push_back(g);
            if (static_cast<int>(aboveGroups_.size()) > first)
                aboveLevels_.emplace_back(first, static_cast<int>(aboveGroups_.size()));
        }
        r.aboveEnd = static_cast<int>(aboveLevels_.size());
        Add(c->transform(), -1);
        r.end = static_cast<int>(nodes_.size());
        roots_.push_back(r);
    }
    // Allowed searches by address with lower_bound, which needs this order.
    std::sort(selectables_.begin(), selectables_.end());
    // Sized here, so the passes index them without allocating; each pass writes a node's entry
    // before its children read it.
    blocks_.assign(nodes_.size(), 0);
    canvasOn_.assign(nodes_.size(), 0);
    interact_.assign(nodes_.size(), 0);
}

// Appends the object and then its subtree, depth first. The object's own groups and graphics are
// pushed before any child's, which keeps each node's ranges contiguous. A root with children A and
// B, where A has one child, gives nodes 0 to 3 with ends 4, 3, 3 and 4.
void HitTargets::Add(const Transform* t, int parent) {
    const int index = static_cast<int>(nodes_.size());
    Entity* go = t->entity();
    Node n{go, t, parent, 0, static_cast<int>(groups_.size()), 0, 0, 0, nullptr};
    for (const auto& c : go->components()) {
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) groups_.push_back(g);
        else if (auto* cv = dynamic_cast<const Canvas*>(c.get())) n.canvas = cv;
    }
    n.groupsEnd = static_cast<int>(groups_.size());
    n.graphicsBegin = static_cast<int>(graphics_.size());
    for (const auto& c : go->components()) {
        if (c->destroyed()) continue;
        // Both casts are tried, as one component may be a graphic and a selectable at once.
        if (auto* g = dynamic_cast<Graphic*>(c.get())) graphics_.push_back(g);
        if (auto* s = dynamic_cast<const Selectable*>(c.get())) selectables_.emplace_back(s, index);
    }
    n.graphicsEnd = static_cast<int>(graphics_.size());
    nodes_.push_back(n);
    for (const Transform* child : t->children()) Add(child, index);
    // Written through the index: the recursive calls grow nodes_, which may move its elements.
    nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

// Climbs from the nearest level outwards, and the first enabled group without the flag denies.
bool HitTargets::AboveAllows(const Root& r, bool CanvasGroup::*flag) const {
    for (int l = r.aboveBegin; l < r.aboveEnd; ++l) {
        bool stop = false;
        for (int i = aboveLevels_[static_cast<std::size_t>(l)].first; i < aboveLevels_[static_cast<std::size_t>(l)].second; ++i) {
            const CanvasGroup* g = aboveGroups_[static_cast<std::size_t>(i)];
            if (!g->enabled()) continue;
            if (!(g->*flag)) return false;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the whole level, so another group on the same object can still deny before
        // the climb ends.
        if (stop) return true;
    }
    return true;
}

// Calls onHit for each graphic under the point, in drawing order within a root. The order between
// roots is left to Hit's comparison.
template <class OnHit>
void HitTargets::Walk(Vector2 p, OnHit&& onHit) {
    std::size_t draw = 0;
    for (const Root& r : roots_) {
        if (!r.canvas->isActiveAndEnabled()) continue;
        const Camera* cam = CameraOfRoot(r.canvas);
        // Rank is compared before sortingOrder: an overlay of order 0 lies over a camera canvas of
        // order 100.
        const int rank = r.canvas->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        const int order = r.canvas->sortingOrder;
        const bool above = AboveAllows(r, &CanvasGroup::blocksRaycasts);
        for (int i = r.begin; i < r.end;) {
            const Node& n = nodes_[static_cast<std::size_t>(i)];
            const Vector3 s = n.t->localScale();
            // an inactive object hides its subtree; without a scale nothing below has an area
            if (!n.go->activeInHierarchy() || s.x == 0.0f || s.y == 0.0f) {
                // Jumps past the whole subtree, so no node is reached whose parent has no verdict
                // from this pass.
                i = n.end;
                continue;
            }
            const bool fromParent = n.parent < 0 ? above : blocks_[static_cast<std::size_t>(n.parent)] != 0;
            const bool blocks = Combine(fromParent, groups_.data() + n.groupsBegin, groups_.data() + n.groupsEnd,
                                        &CanvasGroup::blocksRaycasts);
            bool canvasOn = n.parent < 0 || canvasOn_[static_cast<std::size_t>(n.parent)] != 0;
            // The nearest canvas decides alone: an enabled nested canvas takes hits even under a
            // disabled canvas component.
            if (n.canvas) canvasOn = n.canvas->enabled();
            blocks_[static_cast<std::size_t>(i)] = blocks;
            canvasOn_[static_cast<std::size_t>(i)] = canvasOn;
            for (int k = n.graphicsBegin; k < n.graphicsEnd; ++k) {
                const Graphic* g = graphics_[static_cast<std::size_t>(k)];
                if (!g->enabled()) continue;
                // Counted before the hit checks, and on across roots, so each enabled graphic
                // reached has its own position and two hits never tie.
                const std::size_t index = draw++;
                if (!g->raycastTarget || !blocks || !canvasOn) continue;
                if (g->Raycast(p, cam)) onHit(Hit{rank, order, index, n.go});
            }
            ++i;
        }
    }
}

void HitTargets::Collect(const Registry<Canvas>& canvases, Vector2 p, std::vector<Hit>& out) {
    Refresh(canvases);
    out.clear();
    Walk(p, [&out](const Hit& h) { out.push_back(h); });
}

Entity* HitTargets::Top(const Registry<Canvas>& canvases, Vector2 p) {
    Refresh(canvases);
    bool any = false;
    Hit top{};
    Walk(p, [&](const Hit& h) {
        // The flag is needed because the blank Hit has order 0 and would beat a real hit on a
        // canvas of order -1.
        if (!any || top < h) top = h;
        any = true;
    });
    return any ? top.go : nullptr;
}

// Unlike Walk, this leaves out only inactive objects: a disabled canvas or a zero scale does not
// stop the verdicts from being worked out.
void HitTargets::PrepareInteraction(const Registry<Canvas>& canvases) {
    Refresh(canvases);
    for (const Root& r : roots_) {
        const bool above = AboveAllows(r, &CanvasGroup::interactable);
        for (int i = r.begin; i < r.end;) {
            const Node& n = nodes_[static_cast<std::size_t>(i)];
            if (!n.go->activeInHierarchy()) {
                i = n.end;
                continue;
            }
            const bool fromParent = n.parent < 0 ? above : interact_[static_cast<std::size_t>(n.parent)] != 0;
            interact_[static_cast<std::size_t>(i)] = Combine(
                fromParent, groups_.data() + n.groupsBegin, groups_.data() + n.groupsEnd, &CanvasGroup::interactable);
            ++i;
        }
    }
}

bool HitTargets::Allowed(const Selectable* s, bool& allowed) const {
    auto it = std::lower_bound(selectables_.begin(), selectables_.end(), s,
                               [](const std::pair<const Selectable*, int>& e, const Selectable* k) { return e.first < k; });
    // False means that the selectable is not listed, not that it is denied; `allowed` is then left
    // untouched.
    if (it == selectables_.end() || it->first != s) return false;
    allowed = interact_[static_cast<std::size_t>(it->second)] != 0;
    return true;
}

}  // namespace engine::ui
