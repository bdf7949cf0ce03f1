#pragma once
// The UI trees under the root canvases, flattened depth first in drawing order, for the passes of
// every UI frame: the pointer's hit test and the interactability the selectables show. They read
// the fields and flags of the objects listed here rather than walking and casting every component
// of the tree. The lists are rebuilt when the engine's hierarchy version or the set of enabled
// canvases changes, so a frame in which neither changes allocates nothing and casts nothing.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;
template <class T>
class Registry;

class HitTargets {
public:
    struct Hit {
        int rank;          // overlays over the rest
        int order;         // the root canvas's sorting order
        std::size_t draw;  // drawing position over all root canvases
        Entity* go;
        bool operator<(const Hit& o) const {
            if (rank != o.rank) return rank < o.rank;
            if (order != o.order) return order < o.order;
            return draw < o.draw;
        }
    };

    // Every graphic hit at the screen point, in no particular order.
    void Collect(const Registry<Canvas>& canvases, Vector2 p, std::vector<Hit>& out);
    // The topmost hit object, or none.
    Entity* Top(const Registry<Canvas>& canvases, Vector2 p);
    // Works out, for every object of the trees, whether its canvas groups allow interaction (what
    // GroupsAllowInteraction says of it); Allowed reads the answer for a selectable until the next
    // call. False from Allowed for a selectable outside the trees: the caller asks the groups.
    void PrepareInteraction(const Registry<Canvas>& canvases);
    bool Allowed(const Selectable* s, bool& allowed) const;

private:
    struct Node {
        Entity* go;
        const Transform* t;
        int parent;  // -1 at a root canvas
        int end;     // one past the last node of its subtree
        int groupsBegin, groupsEnd;
        int graphicsBegin, graphicsEnd;
        const Canvas* canvas;  // the last canvas component of the object, or none
    };
    struct Root {
        const Canvas* canvas;
        int begin, end;
        int aboveBegin, aboveEnd;  // levels of groups above the canvas, nearest first
    };

    void Refresh(const Registry<Canvas>& canvases);
    void Add(const Transform* t, int parent);
    // The groups above a root canvas, as GroupsBlockRaycasts or GroupsAllowInteraction says.
    bool AboveAllows(const Root& r, bool CanvasGroup::*flag) const;
    template <class OnHit>
    void Walk(Vector2 p, OnHit&& onHit);

    std::vector<Node> nodes_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<Graphic*> graphics_;
    std::vector<Root> roots_;
    std::vector<std::pair<int, int>> aboveLevels_;  // ranges of aboveGroups_
    std::vector<const CanvasGroup*> aboveGroups_;
    std::vector<std::pair<const Selectable*, int>> selectables_;  // by address, with their node
    std::vector<unsigned char> blocks_, canvasOn_, interact_;      // per node, for one pass
    std::uint64_t hierarchy_ = ~std::uint64_t{0};
    std::uint64_t canvasSet_ = ~std::uint64_t{0};
};

}  // namespace engine::ui
