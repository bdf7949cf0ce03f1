/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle and world corners, and how screen points are tested against that rectangle. The tests
 * set the layout fields and read the results straight back; after a change to the canvas or the
 * screen they run a frame before reading. Expected numbers are worked out by hand, for screen
 * canvases from a 1920 x 1080 screen with its origin at the bottom left. World canvases go through
 * a camera instead, so those points are projected first.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UITest;

// A 200 x 100 parent whose own pivot is its bottom-left corner (so its rectangle is (0,0)-(200,100)).
struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;            // in the child's local space
    Vector2 worldMin;     // bottom-left world corner
};

TEST_F(UITest, RectFollowsAnchorsPivotAndSize) {
    // The size is the anchors' span of the parent plus sizeDelta: "stretched" gives 200 - 20 by
    // 100 - 10, so 180 x 90, and its rect starts at -90, -45 because the pivot is the local
    // origin. The pivot lands on the anchor point plus the anchored position: "moved" puts it at
    // (100 + 10, 50 - 5), and half of 40 x 20 less is (90, 35).
    const Layout cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {-20, -10, 40, 20}, {80, 40}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, -5}, {-20, -10, 40, 20}, {90, 35}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {5, 5}, {0, 0, 40, 20}, {5, 5}},
        {"top-right anchor", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {0, 0}, {-40, -20, 40, 20}, {160, 80}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {10, 5}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 0}, {-100, 0, 200, 30}, {0, 50}},
    };
    // Made without a parent and with its pivot at the corner, so its local coordinates are also
    // world ones and worldMin can be written in the parent's units.
    Entity* parentGo = CreateUIObject("parent");
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({200, 100});
    for (const Layout& c : cases) {
        Entity* go = CreateUIObject(c.name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->rect(), c.rect) << c.name;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        EXPECT_EQ(Vector2(corners[0]), c.worldMin) << c.name << " " << corners[0].x << "," << corners[0].y;
        // The position is relative to the anchors: "moved" reads back (10, -5), not the pivot's
        // place (110, 45) in the parent.
        EXPECT_EQ(rt->anchoredPosition(), c.anchored) << c.name;
    }
}

TEST_F(UITest, ParentResizeKeepsAnchoredPositionsAndStretches) {
    Entity* parentGo = CreateUIObject("parent", root);
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    parent->SetSizeDelta({200, 100});
    Entity* go = CreateUIObject("child", parent);
    auto* child = static_cast<RectTransform*>(go->transform());
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-10, -10});
    Entity* fillGo = CreateUIObject("fill", parent);
    auto* fill = static_cast<RectTransform*>(fillGo->transform());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});

    // No frame runs between this and the checks, so the children must show the new layout as soon
    // as the setter returns.
    parent->SetSizeDelta({400, 300});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));
    // Local position counts from the parent's pivot, here its centre. The top-right anchor moves
    // from (100, 50) to (200, 150), and the unchanged offset of -10 gives (190, 140).
    EXPECT_EQ(Vector2(child->localPosition()), (Vector2{190, 140}));
    EXPECT_EQ(fill->rect().size(), (Vector2{400, 300}));

    // A position written through the plain transform reads back as an anchored one.
    child->SetLocalPosition({150, 100, 0});
    // The reverse sum: (150, 100) less the anchor at (200, 150).
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, -50}));
}

TEST_F(UITest, ScreenCanvasMapsUnitsToPixels) {
    // Canvas centre is the screen centre; world x, y of a UI point is its screen pixel.
    Vector3 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right.
    root->GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[0]), (Vector2{0, 0}));
    EXPECT_EQ(Vector2(corners[2]), (Vector2{1920, 1080}));

    // Two pixels to a unit: the root shrinks to 1920 / 2 by 1080 / 2 units, while its world
    // corners, being pixels, stay where they were.
    canvas->scaleFactor = 2.0f;
    Frame();
    EXPECT_EQ(root->rect().size(), (Vector2{960, 540}));
    root->GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[2]), (Vector2{1920, 1080}));

    Screen::SetResolution(800, 600);
    Frame();
    root->GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[2]), (Vector2{800, 600}));
    // The resolution is set through a static call and not on the fixture's engine, so the test
    // puts the usual size back itself.
    Screen::SetResolution(1920, 1080);
}

TEST_F(UITest, ScreenPointAgainstRectangle) {
    Entity* go = Box("box", {500, 300}, {100, 50});
    auto* rt = static_cast<RectTransform*>(go->transform());
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The box covers x 450 to 550 and y 275 to 325; the points lie one pixel inside or outside
    // those edges, apart from the centre and the far corner.
    const Case plain[] = {{{500, 300}, true}, {{451, 276}, true}, {{549, 324}, true},
                          {{449, 300}, false}, {{500, 326}, false}, {{0, 0}, false}};
    for (const Case& c : plain)
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.p), c.inside) << c.p.x << "," << c.p.y;

    // Turned a quarter: now 50 wide and 100 high.
    rt->SetLocalEulerAngles({0, 0, 90});
    // Both answers differ from the upright box: y 345 was above its top at 325, and x 540 was
    // within its right edge at 550 but is now past 525.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {500, 345}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540, 300}));

    // The quarter turn goes through floating-point rotation, so the edges are compared with a
    // tolerance instead of exactly.
    auto near = [](Rect a, Rect b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
               std::fabs(a.width - b.width) < 1e-3f && std::fabs(a.height - b.height) < 1e-3f;
    };
    EXPECT_TRUE(near(RectTransformUtility::ScreenRect(rt), Rect{475, 250, 50, 100}));
    // Canvas coordinates start at the canvas centre, hence the shift by half the screen, 960 and
    // 540.
    EXPECT_TRUE(near(RectTransformUtility::RectInCanvas(rt), Rect{475 - 960, 250 - 540, 50, 100}));

    Vector2 local;
    rt->SetLocalEulerAngles({0, 0, 0});
    // Asserted, because `local` has no value worth comparing if the conversion fails.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {510, 290}, nullptr, local));
    EXPECT_EQ(local, (Vector2{10, -10}));
}

TEST_F(UITest, WorldCanvasHitThroughCamera) {
    Entity* camGo = Entity::Create("cam");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    Entity* worldGo = CreateUIObject("world");
    auto* world = worldGo->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    world->worldCamera = cam;
    auto* wrt = static_cast<RectTransform*>(worldGo->transform());
    wrt->SetSizeDelta({2, 2});  // two world units square at the origin, facing the camera
    Frame();
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(wrt, {960, 540}, cam));
    // The square reaches from x -1 to 1. Projecting 0.9 and 1.1 through the camera gives pixels
    // just inside and outside without the test depending on the camera's field of view.
    Vector3 edge = cam->WorldToScreenPoint({0.9f, 0, 0});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(wrt, {edge.x, edge.y}, cam));
    Vector3 out = cam->WorldToScreenPoint({1.1f, 0, 0});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(wrt, {out.x, out.y}, cam));
    // The pointer reaches a graphic on it through its camera.
    worldGo->AddComponent<Image>();
    // Raycast is given no camera, so it has to find the one stored in the canvas's worldCamera.
    EXPECT_EQ(UISystem::Get().Raycast({edge.x, edge.y}), worldGo);
    EXPECT_EQ(UISystem::Get().Raycast({out.x, out.y}), nullptr);
    // Behind the camera nothing is hit.
    camGo->transform()->SetPosition({0, 0, 10});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(wrt, {960, 540}, cam));
    EXPECT_EQ(UISystem::Get().Raycast({960, 540}), nullptr);

    // A rectangle on a screen canvas is hit by its screen pixels, whether or not the caller names
    // a camera (the canvas's own, as it would for a world canvas).
    for (RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        // The camera still stands at z = 10 from the step above. The box covers x 250 to 350 and y
        // 175 to 225 in both modes, so (340, 220) hits and (360, 220) misses.
        canvas->renderMode = mode;
        canvas->worldCamera = cam;
        Entity* box = Box("box", {300, 200}, {100, 50});
        auto* rt = static_cast<RectTransform*>(box->transform());
        Frame();
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {340, 220}, cam));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {360, 220}, cam));
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {340, 220}, cam, local));
        EXPECT_EQ(local, (Vector2{40, 20}));
        // Removed at once, so the second mode is tested without the first mode's box in the same
        // place.
        Object::DestroyImmediate(box);
    }
}

}  // namespace
}  // namespace engine::ui
