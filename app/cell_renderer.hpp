#pragma once
// Draws what the engine shows this frame onto a character-cell grid, and lists what a player can
// point at.
//
// Read each frame, bottom first: world-space objects seen through the rendering camera (colliders
// of objects that take pointer events, as a marker with their name; texts that belong to no
// canvas), then every canvas in its drawing order (world canvases through their camera). Images
// are filled boxes (a sliced image without its centre is a frame); texts show their shown
// characters (the visible-character limit applies) in their colours, faded by their alpha, wrapped
// again into their rectangle, which is scaled from the screen (engine::Screen) onto the grid.
// Anything with a corner behind the camera is not drawn.
//
// A target is an object that takes pointer events (enter, exit, down, up or click) through a
// visible graphic that takes hits, found at a point of its rectangle by the UI's own hit test (so
// a covered button is no target), or a collider in front of the camera whose object does.

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cell_grid.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
}
namespace engine::ui {
class Graphic;
}

namespace app {

struct DrawnText {
    std::int64_t id = 0;          // the text element's instance id
    std::string text;             // shown text, tags removed
    bool complete = false;        // every character is shown
    float alpha = 0.0f;           // as drawn
    std::int64_t targetId = 0;    // the target it is part of, 0 for none
};

struct Target {
    std::int64_t id = 0;          // instance id of the object that takes the events
    engine::Ref<engine::Entity> entity;
    engine::Vector2 point;        // screen pixels: where the mouse goes
    int col = 0, row = 0;         // the label's cell
    bool inWorld = false;         // a collider in the scene rather than an interface element
    bool tap = false;             // picked by a touch tap at its point rather than by a click
    std::string text;             // what it shows
    char key = 0;                 // its label, once given
};

struct FrameView {
    std::vector<DrawnText> texts;
    std::vector<Target> targets;
};

// Texts this faint are not drawn (and count as not shown).
inline constexpr float kFaintestAlpha = 0.08f;

class CellRenderer {
public:
    // Clears `grid` and draws the frame into its first `rows` rows (all rows when negative).
    FrameView Render(CellGrid& grid, int rows = -1);
    // Scene objects the game picks by a touch tap at their place (they take no pointer events).
    void SetTapTargets(std::function<bool(const engine::Entity*)> isTapTarget) { tapTarget_ = std::move(isTapTarget); }
    // True while the game's picture is hidden behind a full-screen interface (a menu over the
    // scene): the scene's objects are then neither drawn nor targets.
    void SetSceneCovered(std::function<bool()> covered) { sceneCovered_ = std::move(covered); }

private:
    // An object that takes pointer events, gathered from its graphics before the hit test decides.
    struct Candidate {
        engine::Ref<engine::Entity> handler;
        std::int64_t id = 0;
        engine::Rect screen;   // union of its hit graphics on screen
        float alpha = 0.0f;    // the most opaque of what it draws
        int labelCol = -1, labelRow = -1;
        std::string text;
    };
    struct Walk;
    void Reset(CellGrid& grid, int rows);
    void DrawColliders(FrameView& view, const engine::Camera* cam);
    void DrawWorldTexts(FrameView& view, const engine::Camera* cam);
    void DrawCanvases(FrameView& view);
    void ResolveTargets(FrameView& view);

    CellGrid* grid_ = nullptr;
    int rows_ = 0;
    float sx_ = 1.0f, sy_ = 1.0f;  // screen size in pixels
    std::vector<Candidate> candidates_;
    // Every graphic that takes hits, in drawing order (the last on top), with the camera its
    // canvas is seen through and the object its hits reach.
    struct Hit {
        const engine::ui::Graphic* graphic;
        const engine::Camera* cam;
        engine::Entity* handler;
    };
    std::vector<Hit> hits_;
    std::function<bool(const engine::Entity*)> tapTarget_;
    std::function<bool()> sceneCovered_;
};

// The camera the world is seen through: the main camera, else the last to render.
engine::Camera* RenderingCamera();
// The object that takes pointer events for a hit on `go`: itself or its nearest parent with a
// handler; none when there is none.
engine::Entity* PointerHandlerOf(engine::Entity* go);

}  // namespace app
