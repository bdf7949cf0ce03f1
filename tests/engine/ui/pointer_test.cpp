// Pointer hits and their events, canvas groups, selection and pad navigation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UITest;

// Records the pointer events a control gets, by name.
class Recorder : public Component, public IPointerEnterHandler, public IPointerExitHandler,
                 public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Must be set before the first event, since the handlers write through it without a check; Rec
    // does this right after adding the component.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(name() + ":exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
};

// Each recorder made by Rec appends to the one events list, so a test can check the order of
// events across several controls and not just within one.
class PointerTest : public UITest {
protected:
    Recorder* Rec(Entity* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &events;
        return r;
    }
    // Hands over the events gathered so far and leaves the list empty, so each check covers only
    // what happened since the previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

TEST_F(PointerTest, EnterExitAndClickReachTheTopmostControl) {
    // "back" spans 100..300; "front", drawn later, overlaps it at 200..400.
    Entity* back = Box("back", {200, 500}, {200, 100});
    // Centred on x = 300 and 200 wide, so x = 250 lies in both boxes and x = 150 in "back" alone.
    Entity* front = Box("front", {300, 500}, {200, 100});
    Rec(back);
    Rec(front);

    UIDriver::PointerMove({250, 500});  // the overlap
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"front:enter"}));
    // The pointer leaves one control and reaches another in a single move: the exit must come
    // before the enter.
    UIDriver::PointerMove({150, 500});  // back only
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"front:exit", "back:enter"}));
    // The pointer already rests here, so the click brings no second enter.
    Click({150, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"back:down", "back:up", "back:click"}));

    // Drawing order is the hierarchy's: moving "back" last puts it on top.
    back->transform()->SetAsLastSibling();
    // The pointer goes from 150 to 250 but stays on "back", which now covers the overlap, so
    // neither an exit nor an enter is expected.
    Click({250, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"back:down", "back:up", "back:click"}));

    UIDriver::PointerMove({1000, 1000});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"back:exit"}));
}

TEST_F(PointerTest, ReleaseElsewhereGivesNoClick) {
    Entity* a = Box("a", {200, 500}, {100, 100});
    Entity* b = Box("b", {600, 500}, {100, 100});
    Rec(a);
    Rec(b);
    // A press needs no move before it: the pointer first enters the control under the new point,
    // then the press is delivered.
    UIDriver::PointerDown({200, 500});
    Frame();
    // Moving comes first here too, so "a" is left and "b" entered before the release. The up still
    // goes to "a", which took the press, and as the release is over another control nobody gets a
    // click.
    UIDriver::PointerUp({600, 500});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up"}));
}

TEST_F(PointerTest, ChildHitGoesToNearestHandlingParent) {
    auto* button = Control<Button>("button", {500, 500}, {200, 100});
    // Lies over the middle of the button and handles nothing itself, so the click at (500, 500)
    // has to climb to the parent.
    Entity* label = Box("label", {500, 500}, {50, 20}, button->transform());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Rec(Box("outer", {900, 500}, {10, 10}));  // unrelated

    Click({500, 500});
    EXPECT_EQ(clicks, 1);
    // Takes an entity instead of a screen point; the result tells that a handler was found for it.
    EXPECT_TRUE(UIDriver::Click(label));  // the direct driver finds the same handler
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button->isPointerInside());  // entered through its child
}

// Boxes stacked on one screen point across canvases: what is drawn last is hit first.
TEST_F(PointerTest, DrawingOrderAndHitsFollowHierarchyAndCanvases) {
    // Makes a canvas that is a root of its own and returns its transform, to be used as the parent
    // of a box.
    auto canvasOf = [](const char* name, RenderMode mode, int order) {
        Entity* go = CreateUIObject(name);
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        return go->transform();
    };
    // All boxes share one place and size, so nothing but the drawing order can decide which is hit
    // first.
    const Vector2 at{500, 500}, size{100, 100};
    Transform* top = canvasOf("top", RenderMode::ScreenSpaceOverlay, 1);
    Box("t", at, size, top);
    // "a" and "b" name no parent and land on the fixture's canvas, which is expected between the
    // overlay canvases of order -1 and 1.
    Entity* a = Box("a", at, size);
    Box("b", at, size);
    // Created after "b" but expected before it: an object is followed by its children, and only
    // then by its next sibling.
    Box("a1", at, size, a->transform());
    Entity* nested = CreateUIObject("nested", a->transform());
    nested->AddComponent<Canvas>()->sortingOrder = 5;  // inside another canvas: drawn as part of it
    Box("n", at, size, nested->transform());
    Entity* off = CreateUIObject("off", a->transform());
    // A disabled canvas takes what is below it out of both lists, so "hidden" must appear in
    // neither.
    off->AddComponent<Canvas>()->SetEnabled(false);
    Box("hidden", at, size, off->transform());
    Box("u", at, size, canvasOf("under", RenderMode::ScreenSpaceOverlay, -1));
    // The render mode counts before the sorting order: with order 9 this canvas is still drawn
    // first, beneath the overlay canvas of order -1.
    Box("c", at, size, canvasOf("camera", RenderMode::ScreenSpaceCamera, 9));
    Frame();

    const std::vector<std::string> drawn = {"c", "u", "a", "a1", "n", "b", "t"};
    std::vector<std::string> names;
    for (const Graphic* g : GraphicsInDrawingOrder()) names.push_back(g->name());
    EXPECT_EQ(names, drawn);
    names.clear();
    // RaycastAll lists the topmost object first, so its result must be the drawing order read
    // backwards, from "t" down to "c".
    for (const Entity* go : UISystem::Get().RaycastAll(at)) names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>(drawn.rbegin(), drawn.rend())));
}

TEST_F(PointerTest, HitTargetRules) {
    struct Case {
        const char* name;
        // Changes the front button before the click. It is a plain function pointer, so the
        // lambdas in the table can't capture and get the entity passed in.
        void (*setup)(Entity* front);
        bool backClicked;
    };
    // Two kinds of case: either the front drops out of the hit test and the click reaches "back",
    // or it stays in and "back" gets nothing, even if the front can't react to the click itself.
    const Case cases[] = {
        {"front takes the hit", [](Entity*) {}, false},
        {"front not taking hits", [](Entity* f) { f->GetComponent<Image>()->raycastTarget = false; }, true},
        {"front hidden", [](Entity* f) { f->SetActive(false); }, true},
        {"front image disabled", [](Entity* f) { f->GetComponent<Image>()->SetEnabled(false); }, true},
        {"front scaled to zero", [](Entity* f) { f->transform()->SetLocalScale({0, 1, 1}); }, true},
        {"group lets hits through", [](Entity* f) { f->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"not interactable still blocks", [](Entity* f) { f->GetComponent<Button>()->SetInteractable(false); }, false},
        {"transparent still blocks", [](Entity* f) { f->AddComponent<CanvasGroup>()->alpha = 0.0f; }, false},
    };
    for (const Case& c : cases) {
        // A new pair for each case, because the setup changes the front button and nothing undoes
        // it.
        auto* back = Control<Button>("back", {500, 500}, {200, 200});
        auto* front = Control<Button>("front", {500, 500}, {100, 100});
        int backClicks = 0, frontClicks = 0;
        back->onClick.AddListener([&] { ++backClicks; });
        front->onClick.AddListener([&] { ++frontClicks; });
        c.setup(front->entity());
        Click({500, 500});
        EXPECT_EQ(backClicks, c.backClicked ? 1 : 0) << c.name;
        // The front is clicked only if it takes the hit and is interactable. With zero alpha the
        // counts are back 0, front 1; when it is not interactable both stay 0, as the click is
        // swallowed.
        EXPECT_EQ(frontClicks, 0 + (!c.backClicked && front->IsInteractable() ? 1 : 0)) << c.name;
        // Both buttons go before the iteration ends, since their listeners hold references to its
        // local counters.
        Object::DestroyImmediate(back->entity());
        Object::DestroyImmediate(front->entity());
        // Takes the pointer off the spot where the next pair will stand, so that each case starts
        // with nothing under it.
        UIDriver::PointerMove({0, 0});
        Frame();
    }
}

TEST_F(PointerTest, NestedGroupsDecideInteractability) {
    struct Case {
        bool outer, inner, innerIgnoresParents, own;
        bool expected;
    };
    // The expected value is own && inner && (outer || innerIgnoresParents). In the fourth row
    // outer is false but ignored, giving true; in the fifth, ignoring the parents doesn't help
    // because the inner group itself says no.
    const Case cases[] = {
        {true, true, false, true, true},
        {false, true, false, true, false},
        {true, false, false, true, false},
        {false, true, true, true, true},    // the inner group ignores the outer one
        {true, false, true, true, false},
        {true, true, false, false, false},  // its own flag
    };
    for (const Case& c : cases) {
        Entity* outer = CreateUIObject("outer", root);
        auto* og = outer->AddComponent<CanvasGroup>();
        Entity* inner = CreateUIObject("inner", outer->transform());
        auto* ig = inner->AddComponent<CanvasGroup>();
        auto* button = Control<Button>("b", {500, 500}, {100, 100}, inner->transform());
        og->interactable = c.outer;
        ig->interactable = c.inner;
        ig->ignoreParentGroups = c.innerIgnoresParents;
        button->SetInteractable(c.own);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        // Asked right after the flags are set, with no frame in between: the answer must come from
        // the groups as they are now.
        EXPECT_EQ(button->IsInteractable(), c.expected);
        Click({500, 500});
        EXPECT_EQ(clicks, c.expected ? 1 : 0);
        Frame();
        // The shown state is checked only after a frame, unlike IsInteractable above. It must be
        // Disabled exactly when the control may not be used.
        EXPECT_EQ(button->currentSelectionState() == SelectionState::Disabled, !c.expected);
        // A disabled group counts as absent.
        og->SetEnabled(false);
        ig->SetEnabled(false);
        // With both groups switched off, only the button's own flag is left to decide, whatever
        // the groups' flags still say.
        EXPECT_EQ(button->IsInteractable(), c.own);
        // Takes the inner group and the button along, and with them the listener that refers to
        // this round's counter.
        Object::DestroyImmediate(outer);
    }
}

TEST_F(PointerTest, EventTriggerEntriesAndClearingDuringDispatch) {
    Entity* zone = Box("zone", {500, 500}, {100, 100});
    auto* trigger = zone->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Stores the entry first and adds the listener to the stored one. The tag is captured by value
    // because the parameter is gone once add returns, while "seen" outlives all the calls and is
    // shared.
    auto add = [&](EventTriggerType type, std::string tag) {
        EventTrigger::Entry e;
        e.eventID = type;
        trigger->triggers.push_back(std::move(e));
        trigger->triggers.back().callback.AddListener([&seen, tag](BaseEventData&) { seen.push_back(tag); });
    };
    // The order of these calls fixes the indices: 0 enter, 1 exit, 2 and 3 the two clicks. The
    // clearing listener below relies on index 2.
    add(EventTriggerType::PointerEnter, "enter");
    add(EventTriggerType::PointerExit, "exit");
    add(EventTriggerType::PointerClick, "click");
    add(EventTriggerType::PointerClick, "click2");
    UIDriver::PointerMove({500, 500});
    Frame();
    UIDriver::PointerMove({100, 100});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));

    // A listener that clears the entries: the click's other listener still runs this time.
    trigger->triggers[2].callback.AddListener([&](BaseEventData&) { trigger->triggers.clear(); });
    seen.clear();
    Click({500, 500});
    // The pointer was outside at (100, 100), hence the new enter. Entry 2 then runs its tag
    // listener before the clearing one, which was added later, and "click2" still comes from entry
    // 3 although the list is already empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "click", "click2"}));
    EXPECT_TRUE(trigger->triggers.empty());
}

// Listeners may tear down what is calling them: the control, its object, the hovered chain.
TEST_F(PointerTest, ListenerMayDestroyItsControl) {
    Entity* panel = Box("panel", {500, 500}, {300, 300});
    Rec(panel);
    auto* button = Control<Button>("button", {500, 500}, {100, 100}, panel->transform());
    int clicks = 0;
    // Destroys the button's parent, and so the button whose onClick is being called right now. The
    // dispatch must not touch either of them afterwards.
    button->onClick.AddListener([&] {
        ++clicks;
        Object::DestroyImmediate(panel);
    });
    button->onClick.AddListener([&] { ++clicks; });  // already in this click's snapshot
    Click({500, 500});
    EXPECT_EQ(clicks, 2);
    UIDriver::PointerMove({100, 100});
    Frame();
    // The panel was entered along with its child, while the press and click stayed with the
    // button. Once destroyed it gets no exit, even though the pointer then moves away.
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel:enter"}));
    // A press selects the button, so the selection must not go on pointing at the destroyed
    // object.
    EXPECT_EQ(UISystem::Get().selected(), nullptr);
}

TEST_F(PointerTest, PressSelectsAndClearsSelection) {
    Entity* esGo = Entity::Create("EventSystem");
    auto* es = esGo->AddComponent<EventSystem>();
    auto* button = Control<Button>("b", {500, 500});
    // Has a graphic but no control on it: pressing it takes the selection away from the button.
    Box("plain", {900, 500}, {100, 100});
    Click({500, 500});
    EXPECT_EQ(es->currentSelected(), button->entity());
    EXPECT_TRUE(button->hasSelection());
    Click({900, 500});
    EXPECT_EQ(es->currentSelected(), nullptr);
    EXPECT_FALSE(button->hasSelection());
    // Selecting by code must show on the button just as a press does. The pointer is at (900,
    // 500), away from the button, so hovering has no part in the states checked here.
    es->SetSelected(button->entity());
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    es->SetSelected(nullptr);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST_F(PointerTest, PadNavigationBetweenButtons) {
    //   a   b
    //   c
    auto* a = Control<Button>("a", {200, 800});
    auto* b = Control<Button>("b", {600, 800});
    auto* c = Control<Button>("c", {200, 400});
    // Low and far to the right: reached from "b" by moving right, and the next choice from "a"
    // once "b" is disabled.
    auto* far = Control<Button>("far", {1800, 100});
    std::vector<std::string> submitted;
    // The button pointer is captured by value, since the loop variable changes with each round;
    // the list is shared by reference.
    for (Button* btn : {a, b, c}) btn->onClick.AddListener([&submitted, btn] { submitted.push_back(btn->name()); });

    struct Step {
        MoveDirection move;
        const char* expected;
    };
    // Each step starts where the last one ended. Going left from "far", "b" is 1200 across and 700
    // up while "c" is 1600 across and 300 down: the nearer "b" is expected, though "c" is better
    // aligned.
    const Step steps[] = {
        {MoveDirection::Right, "b"}, {MoveDirection::Right, "far"}, {MoveDirection::Left, "b"},
        {MoveDirection::Down, "c"}, {MoveDirection::Up, "a"},
        {MoveDirection::Up, "a"},  // nothing above: stays
        {MoveDirection::Down, "c"},
    };
    UISystem::Get().SetSelected(a->entity());
    for (const Step& s : steps) {
        UIDriver::Navigate(s.move);
        Frame();
        // Has to stop the test when nothing is selected, because the next line reads the name
        // through the pointer.
        ASSERT_NE(UISystem::Get().selected(), nullptr);
        EXPECT_EQ(UISystem::Get().selected()->name(), s.expected);
    }
    // Submitting goes to the selected control and fires its onClick like a click would; the steps
    // above ended on "c".
    UIDriver::Submit();
    Frame();
    EXPECT_EQ(submitted, (std::vector<std::string>{"c"}));

    // Explicit links win; a control without navigation stays put.
    c->navigation.mode = Navigation::Mode::Explicit;
    c->navigation.selectOnRight = b;
    UIDriver::Navigate(MoveDirection::Right);
    Frame();
    EXPECT_EQ(UISystem::Get().selected(), b->entity());
    // "a" lies straight to the left of "b", so without this mode the move below would have a
    // target.
    b->navigation.mode = Navigation::Mode::None;
    UIDriver::Navigate(MoveDirection::Left);
    Frame();
    EXPECT_EQ(UISystem::Get().selected(), b->entity());

    // Disabled and hidden controls are no targets.
    UISystem::Get().SetSelected(a->entity());
    // The same move from "a" went to "b" in the first step; now it has to pass over it to "far".
    b->SetEnabled(false);
    UIDriver::Navigate(MoveDirection::Right);
    Frame();
    EXPECT_EQ(UISystem::Get().selected(), far->entity());
    UISystem::Get().SetSelected(c->entity());
    a->entity()->SetActive(false);
    UIDriver::Navigate(MoveDirection::Up);
    Frame();
    EXPECT_EQ(UISystem::Get().selected(), c->entity());
}

// Objects in the scene take the pointer through their colliders, seen by the main camera, where no
// graphic of the interface is over them; the nearest collider wins.
TEST_F(PointerTest, CollidersInTheSceneTakeThePointerWhereNoGraphicDoes) {
    Entity* camObject = Entity::Create("Main Camera");
    // The scene's camera is found by this tag, which is why changing it further down is enough to
    // switch off hits in the scene.
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Camera>();
    Entity* door = Entity::Create("Door");
    door->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    // Ten units away and only two wide, so it covers the middle of the view but leaves the sides
    // to the wall.
    door->AddComponent<BoxCollider>()->size = {2.0f, 1.0f, 0.1f};
    Rec(door);
    Entity* wall = Entity::Create("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    // Stands behind the door and reaches 25 units to each side of the middle. At the centre both
    // colliders lie on the ray, and the door at z = 10 must win over the wall at z = 20.
    wall->AddComponent<BoxCollider>()->size = {50.0f, 50.0f, 0.1f};
    Rec(wall);
    const Vector2 centre{960.0f, 540.0f};

    UIDriver::PointerMove(centre);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Door:enter"}));
    Click(centre);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Door:down", "Door:up", "Door:click"}));
    // Beside the door the wall behind it is hit.
    UIDriver::PointerMove({100.0f, 540.0f});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Door:exit", "Wall:enter"}));

    // A graphic of the interface over the door takes the point instead.
    Box("panel", centre, {300, 300});
    UIDriver::PointerMove(centre);
    Frame();
    // The wall is left but the door is not entered: the panel has no handlers of its own, yet it
    // keeps the point from the scene.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Wall:exit"}));
    Click(centre);
    EXPECT_TRUE(Take().empty());

    // Without a main camera the scene takes no pointer.
    camObject->SetTag("Untagged");
    // The same point gave "Wall:enter" before and lies outside the panel, which starts at x = 810,
    // so only the lost camera tag can explain the silence.
    UIDriver::PointerMove({100.0f, 540.0f});
    Frame();
    EXPECT_TRUE(Take().empty());
}

// The UI frame keeps what it learnt of the tree from frame to frame; whatever changes afterwards
// (a field, a flag, a placement, the tree itself) must show in the next hit test all the same.
class SeenTree : public PointerTest {
public:
    using PointerTest::Box;
    //   holder (group)
    //     stage (canvas)
    //       back                    200 x 200 at (500, 500)
    //       mid (group, canvas)     100 x 100 at (500, 500)
    //         front                 fills mid
    //   under (canvas, drawn below stage)
    void SetUp() override {
        // Has to come first, as the next line uses the canvas that the base fixture provides.
        PointerTest::SetUp();
        canvas->SetEnabled(false);  // the fixture's own canvas stays out of the way
    }
    // Not part of SetUp, because a test may build the tree many times over. Each call overwrites
    // the pointers below, so the previous tree has to be destroyed by the caller beforehand.
    void Build() {
        holder = CreateUIObject("holder");
        holderGroup = holder->AddComponent<CanvasGroup>();
        Entity* stageGo = CreateUIObject("stage", holder->transform());
        stage = stageGo->AddComponent<Canvas>();
        back = Box("back", at, {200, 200}, stageGo->transform());
        mid = Box("mid", at, {100, 100}, stageGo->transform());
        // Leaves "front" as the only target within mid: when it drops out, the hit falls through
        // to "back" and never stops at mid.
        mid->GetComponent<Image>()->raycastTarget = false;
        midGroup = mid->AddComponent<CanvasGroup>();
        midCanvas = mid->AddComponent<Canvas>();
        front = CreateUIObject("front", mid->transform());
        auto* rt = static_cast<RectTransform*>(front->transform());
        // Anchored to mid's corners with no size of its own, so it follows when mid is moved,
        // shrunk or scaled.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        front->AddComponent<Image>();
        Entity* underGo = CreateUIObject("under");
        // Starts out empty; it is there to receive "front" in the case that moves it to a canvas
        // drawn below the stage.
        underGo->AddComponent<Canvas>()->sortingOrder = -1;
        under = underGo->transform();
        // The pointer is put in place and frames are run before any change, so that the changes
        // meet a tree the UI has already looked at.
        UIDriver::PointerMove(at);
        Frame();
        Frame();
    }
    // Turns a missing hit into "none", so the tables can expect it like any other name.
    static std::string NameOf(const Entity* go) { return go ? go->name() : "none"; }

    const Vector2 at{500, 500};
    Entity *holder = nullptr, *back = nullptr, *mid = nullptr, *front = nullptr;
    CanvasGroup *holderGroup = nullptr, *midGroup = nullptr;
    Canvas *stage = nullptr, *midCanvas = nullptr;
    Transform* under = nullptr;
};

TEST_F(SeenTree, HitTestsFollowWhatChangesAfterwards) {
    struct Case {
        const char* change;
        // Gets the fixture as an argument, since a lambda stored in a function pointer can't
        // capture it; the members it touches are public for that reason.
        void (*apply)(SeenTree&);
        const char* hit;
    };
    // The holder's group is above both "back" and "front", so blocking there leaves "none", while
    // a change to mid alone uncovers "back".
    const Case cases[] = {
        {"nothing", [](SeenTree&) {}, "front"},
        {"the front image stops taking hits", [](SeenTree& t) { t.front->GetComponent<Image>()->raycastTarget = false; }, "back"},
        {"the front image is disabled", [](SeenTree& t) { t.front->GetComponent<Image>()->SetEnabled(false); }, "back"},
        {"the front is hidden", [](SeenTree& t) { t.front->SetActive(false); }, "back"},
        {"the front is destroyed", [](SeenTree& t) { Object::DestroyImmediate(t.front); }, "back"},
        {"mid's group lets hits through", [](SeenTree& t) { t.midGroup->blocksRaycasts = false; }, "back"},
        {"the holder's group lets hits through", [](SeenTree& t) { t.holderGroup->blocksRaycasts = false; }, "none"},
        {"mid's group ignores the holder's",
         [](SeenTree& t) {
             // The two lines work against each other: the holder would let the hit through for the
             // whole stage, but mid's group no longer listens to it, so "front" is still hit.
             t.holderGroup->blocksRaycasts = false;
             t.midGroup->ignoreParentGroups = true;
         },
         "front"},
        {"mid's canvas is switched off", [](SeenTree& t) { t.midCanvas->SetEnabled(false); }, "back"},
        {"mid moves away",
         [](SeenTree& t) { static_cast<RectTransform*>(t.mid->transform())->SetAnchoredPosition({300, 0}); }, "back"},
        {"mid shrinks to nothing",
         [](SeenTree& t) { static_cast<RectTransform*>(t.mid->transform())->SetSizeDelta({0, 0}); }, "back"},
        {"mid is scaled to zero", [](SeenTree& t) { t.mid->transform()->SetLocalScale({1, 0, 1}); }, "back"},
        {"the holder moves the whole stage", [](SeenTree& t) { t.holder->transform()->SetLocalPosition({0, 300, 0}); }, "none"},
        {"the front goes to a canvas drawn below", [](SeenTree& t) { t.front->transform()->SetParent(t.under, true); }, "back"},
        {"a cover is put on top",
         [](SeenTree& t) { t.Box("cover", t.at, {50, 50}, t.stage->transform()); }, "cover"},
        {"mid goes behind back", [](SeenTree& t) { t.mid->transform()->SetAsFirstSibling(); }, "back"},
    };
    for (const Case& c : cases) {
        Build();
        // Makes sure the case starts from the known state; otherwise a hit on "back" might have
        // nothing to do with the change.
        ASSERT_EQ(NameOf(UISystem::Get().hovered()), "front") << c.change;
        c.apply(*this);
        // Asked twice on purpose: Raycast has to see the change with no frame in between, and
        // after a frame the hovered object must follow although the pointer hasn't moved.
        EXPECT_EQ(NameOf(UISystem::Get().Raycast(at)), c.hit) << c.change << " (asked at once)";
        Frame();
        EXPECT_EQ(NameOf(UISystem::Get().hovered()), c.hit) << c.change << " (the next frame)";
        // Removes the tree by its two roots. In one case "front" is already destroyed and in
        // another it sits below "under", so it is not touched through its own pointer here.
        Object::DestroyImmediate(holder);
        Object::DestroyImmediate(under->entity());
        Frame();
    }
}

TEST_F(SeenTree, GroupChangesAfterwardsReachTheControlsShownState) {
    Build();
    auto* button = front->AddComponent<Button>();
    Image* image = front->GetComponent<Image>();
    // a control outside every canvas asks its groups itself
    Entity* loose = CreateUIObject("loose", holder->transform());
    // Lies below the holder but not below mid, so the holder's group applies to it and mid's
    // doesn't. That is why the two buttons are expected to differ in some steps.
    auto* looseButton = loose->AddComponent<Image>()->entity()->AddComponent<Button>();
    Image* looseImage = loose->GetComponent<Image>();
    Frame();
    const Color normal = button->colors.normalColor, disabled = button->colors.disabledColor;
    // Checks that the normal tint is showing before the first step, so the later comparisons start
    // from a known colour.
    ASSERT_EQ(image->tint, normal);
    struct Step {
        const char* change;
        void (*apply)(SeenTree&);
        bool frontAllowed, looseAllowed;
    };
    // The steps build on one another and nothing is reset between them. In the second, mid's flag
    // is still false, but a disabled group has no say, so "front" is allowed again.
    const Step steps[] = {
        {"mid's group turns off interaction", [](SeenTree& t) { t.midGroup->interactable = false; }, false, true},
        {"mid's group is disabled", [](SeenTree& t) { t.midGroup->SetEnabled(false); }, true, true},
        {"the holder's group turns off interaction", [](SeenTree& t) { t.holderGroup->interactable = false; }, false, false},
        {"mid's group ignores the holder's",
         [](SeenTree& t) {
             // All three lines are needed: the group was disabled by the second step, and its flag
             // has been false since the first.
             t.midGroup->SetEnabled(true);
             t.midGroup->interactable = true;
             t.midGroup->ignoreParentGroups = true;
         },
         true, false},
        {"the holder's group allows it again", [](SeenTree& t) { t.holderGroup->interactable = true; }, true, true},
    };
    for (const Step& s : steps) {
        s.apply(*this);
        Frame();
        // The tint shows what reached the picture after the frame; the IsInteractable checks below
        // ask the controls directly. Both must agree for each button.
        EXPECT_EQ(image->tint, s.frontAllowed ? normal : disabled) << s.change;
        EXPECT_EQ(looseImage->tint, s.looseAllowed ? normal : disabled) << s.change;
        EXPECT_EQ(button->IsInteractable(), s.frontAllowed) << s.change;
        EXPECT_EQ(looseButton->IsInteractable(), s.looseAllowed) << s.change;
    }
}

TEST_F(PointerTest, ControlsAreListedInCreationOrderWhateverOrderTheyAreEnabledIn) {
    std::vector<Button*> buttons;
    for (const char* n : {"a", "b", "c", "d"}) buttons.push_back(Control<Button>(n, {100, 100}));
    // Reads the list anew at each call and joins the names, so one string shows both which
    // controls are listed and in what order.
    auto names = [] {
        std::string out;
        for (const Selectable* s : Selectable::allSelectables()) out += s->name();
        return out;
    };
    buttons[0]->SetEnabled(false);
    // Hiding the object must take its control off the list just as disabling the component does,
    // which leaves "bd".
    buttons[2]->entity()->SetActive(false);
    EXPECT_EQ(names(), "bd");
    // "c" comes back before "a", on purpose: a list that merely appended would now read "bdca".
    buttons[2]->entity()->SetActive(true);
    buttons[0]->SetEnabled(true);
    EXPECT_EQ(names(), "abcd");
    // churn: many removed and added again
    for (int round = 0; round < 50; ++round)
        for (Button* b : buttons) b->SetEnabled(round % 2 != 0);
    // Even rounds switch all buttons off and odd ones on. The last round is 49, so they all end up
    // enabled.
    EXPECT_EQ(names(), "abcd");
    // From here on buttons[1] points to a destroyed control and must not be used again.
    Object::DestroyImmediate(buttons[1]->entity());
    EXPECT_EQ(names(), "acd");
}

}  // namespace
}  // namespace engine::ui
