/*
 * Turns pointer, navigation and text input into calls on UI handlers, and lays out the layout
 * groups later in the frame. Process runs once per input phase in a fixed order: canvas
 * rectangles, hover, press or drag or release, scroll, navigation, typed text, then the state of
 * each control. One PointerEventData lives across frames, so press position, click eligibility and
 * drag state carry from press to release. UIDriver either writes pending input that the next
 * Process consumes, or sends an event straight to a handler and skips Process.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

namespace {
constexpr int kUIInputOrder = order::AfterInput + 50;
constexpr int kLayoutOrder = order::CameraBrains - 50;

bool Contains(const std::vector<Ref<Entity>>& v, const Entity* go) {
    return std::any_of(v.begin(), v.end(), [go](const Ref<Entity>& r) { return r.get() == go; });
}

// The root counts as under itself. Null on either side gives false, so a press on nothing counts
// as outside an open list.
bool IsUnder(const Entity* go, const Entity* root) {
    if (!go || !root) return false;
    return go->transform() == root->transform() || go->transform()->IsChildOf(root->transform());
}
}  // namespace

UISystem::UISystem() {
    Engine& eng = Engine::Current();
    input_ = eng.AddSystem(Phase::Input, kUIInputOrder, [this] { Process(); });
    layout_ = eng.AddSystem(Phase::Render, kLayoutOrder, [this] { RunLayout(); });
}

UISystem::~UISystem() = default;

UISystem& UISystem::Get() { return Engine::Current().Service<UISystem>(); }

UISystem* UISystem::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindService<UISystem>() : nullptr;
}

// Deselect runs while selected_ still holds the old object, and select runs after it holds the new
// one. A handler that asks for another selection during either call is refused, which prevents
// recursion. Selecting the current object again sends nothing.
void UISystem::SetSelected(Entity* go) {
    if (selecting_) {
        Log::Error("UI: a selection was asked for while another was being made; ignored");
        return;
    }
    if (selected_.get() == go) return;
    selecting_ = true;
    BaseEventData e;
    if (Entity* old = selected_.get()) Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect);
    selected_ = go;
    // A fresh event, so nothing the deselect handler changed in it reaches the select handler.
    e = BaseEventData{};
    e.selectedObject = go;
    if (go) Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

std::vector<Entity*> UISystem::RaycastAll(Vector2 p) const {
    std::vector<HitTargets::Hit> hits;
    targets_.Collect(canvases, p, hits);
    // The comparison is reversed, so the greatest hit comes first.
    std::sort(hits.begin(), hits.end(), [](const HitTargets::Hit& a, const HitTargets::Hit& b) { return b < a; });
    std::vector<Entity*> out;
    out.reserve(hits.size());
    for (const HitTargets::Hit& h : hits) out.push_back(h.go);
    return out;
}

Entity* UISystem::Raycast(Vector2 p) const { return targets_.Top(canvases, p); }

Entity* UISystem::RaycastWorld(Vector2 screenPoint) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    const Ray ray = cam->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    // Only layers that the camera draws and that also accept default raycasts can be hit, no
    // farther than the far clip plane.
    if (!Physics::Raycast(ray, hit, cam->farClipPlane, cam->cullingMask & Physics::DefaultRaycastLayers)) return nullptr;
    return hit.entity();
}

void UISystem::SetExpandedDropdown(Dropdown* d) { expanded_ = d; }
Dropdown* UISystem::expandedDropdown() const { return dynamic_cast<Dropdown*>(expanded_.get()); }

// Compares the chain from the hit object up to its root with last frame's chain. If the pointer
// goes from A/B/C to A/B/D, C gets an exit and D an enter, while A and B hear nothing. A null hit
// empties the chain, so everything in the old one is exited.
void UISystem::UpdateHover(Entity* hit) {
    std::vector<Ref<Entity>>& next = nextHoverPath_;
    next.clear();
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) next.emplace_back(t->entity());
    PointerEventData& e = data_;
    for (const Ref<Entity>& old : hoverPath_)
        if (Entity* go = old.get(); go && !Contains(next, go))
            Execute<IPointerExitHandler>(go, e, &IPointerExitHandler::OnPointerExit);
    // the exits may have moved the pointer's chain; what entered is judged against the old one
    std::swap(hoverPath_, nextHoverPath_);
    // Set after the exits, so exit handlers still see the previous object here.
    e.pointerEnter = hit;
    for (const Ref<Entity>& n : hoverPath_)
        if (Entity* go = n.get(); go && !Contains(nextHoverPath_, go))
            Execute<IPointerEnterHandler>(go, e, &IPointerEnterHandler::OnPointerEnter);
}

void UISystem::Press(Entity* hit) {
    PointerEventData& e = data_;
    if (Dropdown* d = expandedDropdown(); d && d->IsExpanded() && !IsUnder(hit, d->list())) {
        // The press outside an open list only closes it.
        d->Hide();
        // With no targets left, the matching release sends neither up nor click, even when the
        // press landed on the dropdown itself.
        pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
        return;
    }
    e.pressPosition = e.position;
    e.rawPointerPress = hit;
    e.eligibleForClick = true;
    e.dragging = false;
    e.clickCount = 1;
    Entity* selectable = FindHandlerObject<ISelectHandler>(hit);
    // Compares the object that handles selection, not the raw hit, so pressing a label inside the
    // selected control keeps the selection. A press elsewhere only clears it here.
    if (selectable != selected_.get()) SetSelected(nullptr);
    Entity* down = FindHandlerObject<IPointerDownHandler>(hit);
    Entity* click = FindHandlerObject<IPointerClickHandler>(hit);
    // A control that handles clicks but not pointer-down still becomes the press target, so
    // pointerPress is set and drag ownership can be judged.
    pressTarget_ = down ? down : click;
    clickTarget_ = click;
    dragTarget_ = FindHandlerObject<IDragHandler>(hit);
    e.pointerPress = pressTarget_.get();
    if (down) Execute<IPointerDownHandler>(down, e, &IPointerDownHandler::OnPointerDown);
}

void UISystem::Release(Entity* hit) {
    PointerEventData& e = data_;
    // The up event goes to the press target wherever the pointer is now.
    if (Entity* p = pressTarget_.get()) Execute<IPointerUpHandler>(p, e, &IPointerUpHandler::OnPointerUp);
    // Read after the up event, so a target destroyed by that handler comes back null and gets no
    // click.
    Entity* click = clickTarget_.get();
    // Press and release must resolve to the same click handler. Pressing a button's label and
    // releasing on its icon still clicks, while releasing off the button does not.
    if (click && e.eligibleForClick && FindHandlerObject<IPointerClickHandler>(hit) == click)
        Execute<IPointerClickHandler>(click, e, &IPointerClickHandler::OnPointerClick);
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    e.pointerPress = nullptr;
    e.eligibleForClick = false;
    e.dragging = false;
}

void UISystem::Process() {
    canvases.Snapshot(canvasScratch_);
    // Raycasts below depend on these rectangles, so they are refreshed first.
    for (Canvas* c : canvasScratch_) c->RefreshScreenRect();

    PointerInput p = pointerSource ? pointerSource() : driverPointer;
    PointerEventData& e = data_;
    // Must come before position is overwritten, as it needs last frame's value.
    e.delta = p.position - e.position;
    e.position = p.position;
    e.scrollDelta = p.scroll;
    e.button = PointerButton::Left;
    Entity* hit = p.present ? Raycast(p.position) : nullptr;
    // The world is tried only when no UI was hit, so UI blocks what lies behind it.
    if (!hit && p.present) hit = RaycastWorld(p.position);
    e.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    if (p.pressed && !wasPressed_) {
        Press(hit);
    } else if (p.pressed && wasPressed_ && (e.delta.x != 0.0f || e.delta.y != 0.0f)) {
        if (Entity* d = dragTarget_.get()) {
            // A control dragged by its own press (a slider) follows at once and may still be
            // clicked; a drag that takes the pointer from another control (a list scrolled across
            // its buttons) waits for a deliberate move, and from then on the press is no click.
            const bool own = d == pressTarget_.get();
            // With a dragThreshold of 10, a press at (100, 100) and a pointer at (106, 108) are
            // exactly 10 apart, so the drag starts. The first drag event carries only this frame's
            // delta, not the distance covered while waiting.
            if (!e.dragging && (own || (e.position - e.pressPosition).magnitude() >= dragThreshold)) {
                e.dragging = true;
                if (!own) e.eligibleForClick = false;
            }
            if (e.dragging) Execute<IDragHandler>(d, e, &IDragHandler::OnDrag);
        }
    }
    if (!p.pressed && wasPressed_) Release(hit);
    wasPressed_ = p.pressed;
    if ((p.scroll.x != 0.0f || p.scroll.y != 0.0f) && hit)
        if (Entity* s = FindHandlerObject<IScrollHandler>(hit)) Execute<IScrollHandler>(s, e, &IScrollHandler::OnScroll);
    // Driver scroll lasts one frame, while its position and button state persist.
    driverPointer.scroll = Vector2{};

    NavigationInput n = navigationSource ? navigationSource() : pendingNavigation;
    // Cleared even if a source replaced it or nothing is selected, so an old request can't fire in
    // a later frame.
    pendingNavigation = NavigationInput{};
    EventSystem* es = EventSystem::current();
    // Navigation stays on when no event system is active.
    if (Entity* sel = selected_.get(); sel && (!es || es->sendNavigationEvents)) {
        if (n.move != MoveDirection::None) {
            AxisEventData a;
            a.moveDir = n.move;
            a.selectedObject = sel;
            Execute<IMoveHandler>(sel, a, &IMoveHandler::OnMove);
        }
        BaseEventData b;
        b.selectedObject = sel;
        // The selection is read again because the move handler may have changed it; submit then
        // goes to the newly selected object.
        if (n.submit && selected_.get()) Execute<ISubmitHandler>(selected_.get(), b, &ISubmitHandler::OnSubmit);
        if (n.cancel && selected_.get()) {
            // The items of an open list are the dropdown's own: cancelling on one closes the list.
            Dropdown* d = expandedDropdown();
            if (d && d->IsExpanded() && IsUnder(selected_.get(), d->list())) d->Hide();
            else Execute<ICancelHandler>(selected_.get(), b, &ICancelHandler::OnCancel);
        }
    }

    // Text is taken after navigation, so it reaches whatever is selected by then. Only the
    // selected object itself is asked, not its parents, and text with no receiver is dropped.
    std::string typed = textSource ? textSource() : pendingText;
    pendingText.clear();
    if (!typed.empty())
        if (Entity* sel = selected_.get())
            if (auto* h = HandlerOn<ITextInputHandler>(sel)) h->OnTextInput(typed);

    // The groups' verdicts for the whole tree at once, then each control's state from its own.
    selectables.Snapshot(selectableScratch_);
    targets_.PrepareInteraction(canvases);
    refreshScratch_.clear();
    for (Selectable* s : selectableScratch_) {
        if (!s->isActiveAndEnabled()) continue;
        bool allowed;
        // Fallback for a control the prepared pass has no verdict for: its groups are checked
        // individually.
        if (!targets_.Allowed(s, allowed)) allowed = GroupsAllowInteraction(s->entity());
        refreshScratch_.emplace_back(s, allowed);
    }
    // Verdicts are all gathered before any state changes. An earlier refresh may destroy a later
    // control, hence the check.
    for (auto [s, allowed] : refreshScratch_)
        if (!s->destroyed()) s->RefreshState(allowed);
}

void UISystem::RunLayout() {
    layoutGroups.Snapshot(layoutScratch_);
    for (LayoutGroup* g : layoutScratch_)
        if (g->isActiveAndEnabled()) g->SetLayoutNow();
}

// ---------------------------------------------------------------------------------------------
EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    if (!ui) return nullptr;
    return ui->eventSystems.First([](const EventSystem* es) { return es->isActiveAndEnabled(); });
}

// True whenever the selected object has an InputField, whether or not that field is focused.
bool EventSystem::IsEditingText() const {
    Entity* sel = currentSelected();
    return sel && sel->GetComponent<InputField>() != nullptr;
}

void EventSystem::OnCreate() { UISystem::Get(); }
void EventSystem::OnActivate() { UISystem::Get().eventSystems.Add(this); }
void EventSystem::OnDeactivate() {
    // Uses Find because deactivation can happen with no current engine, when there is no list to
    // leave.
    if (UISystem* ui = UISystem::Find()) ui->eventSystems.Remove(this);
}

void EventSystem::Start() {
    // An existing selection wins over firstSelected.
    if (Entity* first = firstSelected.get(); first && !UISystem::Get().selected())
        UISystem::Get().SetSelected(first);
}

// ---------------------------------------------------------------------------------------------
void UIDriver::PointerMove(Vector2 screen) { UISystem::Get().driverPointer.position = screen; }
// Only stores state for the next Process. A down and an up with no Process between them leave
// pressed false, so no press is seen.
void UIDriver::PointerDown(Vector2 screen) {
    auto& p = UISystem::Get().driverPointer;
    p.position = screen;
    p.pressed = true;
}
void UIDriver::PointerUp(Vector2 screen) {
    auto& p = UISystem::Get().driverPointer;
    p.position = screen;
    p.pressed = false;
}
void UIDriver::Scroll(Vector2 delta) { UISystem::Get().driverPointer.scroll = delta; }
// A second call before the next Process replaces the first direction, whereas Type appends.
void UIDriver::Navigate(MoveDirection dir) { UISystem::Get().pendingNavigation.move = dir; }
void UIDriver::Submit() { UISystem::Get().pendingNavigation.submit = true; }
void UIDriver::Cancel() { UISystem::Get().pendingNavigation.cancel = true; }
void UIDriver::Type(const std::string& utf8) { UISystem::Get().pendingText += utf8; }

namespace {
template <class H, class Data>
bool SendToNearest(Entity* go, Data& data, void (H::*method)(Data&)) {
    Entity* target = FindHandlerObject<H>(go);
    return target && Execute<H>(target, data, method);
}
}  // namespace

// Sends the click directly, with no raycast, down or up event, or selection change, and returns
// false when no handler is found.
bool UIDriver::Click(Entity* go) {
    PointerEventData e;
    e.pointerPress = e.rawPointerPress = e.pointerCurrentRaycast = go;
    e.eligibleForClick = true;
    e.clickCount = 1;
    return SendToNearest<IPointerClickHandler>(go, e, &IPointerClickHandler::OnPointerClick);
}
bool UIDriver::Enter(Entity* go) {
    PointerEventData e;
    e.pointerEnter = go;
    return SendToNearest<IPointerEnterHandler>(go, e, &IPointerEnterHandler::OnPointerEnter);
}
bool UIDriver::Exit(Entity* go) {
    PointerEventData e;
    return SendToNearest<IPointerExitHandler>(go, e, &IPointerExitHandler::OnPointerExit);
}
bool UIDriver::SubmitTo(Entity* go) {
    BaseEventData e;
    e.selectedObject = go;
    return SendToNearest<ISubmitHandler>(go, e, &ISubmitHandler::OnSubmit);
}

std::string UIDriver::ShownText(const Entity* go) {
    std::string out;
    if (!go) return out;
    for (TextGraphic* t : go->GetComponentsInChildren<TextGraphic>()) {
        if (!t->enabled()) continue;
        // The separator depends on the text gathered so far: "Play" and "2" give two lines, while
        // an empty first text adds no blank line.
        if (!out.empty()) out += '\n';
        out += t->shownText();
    }
    return out;
}

}  // namespace engine::ui
