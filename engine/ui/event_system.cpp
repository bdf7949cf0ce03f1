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

std::vector<Ref<Entity>> ChainOf(Entity* go) {
    std::vector<Ref<Entity>> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.emplace_back(t->entity());
    return out;
}

bool Contains(const std::vector<Ref<Entity>>& v, const Entity* go) {
    return std::any_of(v.begin(), v.end(), [go](const Ref<Entity>& r) { return r.get() == go; });
}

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
    e = BaseEventData{};
    e.selectedObject = go;
    if (go) Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

std::vector<Entity*> UISystem::RaycastAll(Vector2 p) const {
    struct Hit {
        int rank;
        int order;
        std::size_t draw;
        Entity* go;
    };
    std::vector<Hit> hits;
    std::size_t draw = 0;
    // One walk per root canvas in drawing order, carrying what the parents decide.
    struct Walk {
        const Canvas* root;
        const Camera* cam;
        int rank;
        std::vector<Hit>* hits;
        std::size_t* draw;
        Vector2 p;
        void Visit(const Transform* t, bool blocks, bool canvasOn) const {
            const Entity* go = t->entity();
            if (!go->activeInHierarchy()) return;
            Vector3 s = t->localScale();
            if (s.x == 0.0f || s.y == 0.0f) return;  // nothing below has an area on screen
            bool groupsSeen = false, groupBlocks = true, ignoreParents = false;
            for (const auto& c : go->components()) {
                if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                    groupsSeen = true;
                    groupBlocks = groupBlocks && g->blocksRaycasts;
                    ignoreParents = ignoreParents || g->ignoreParentGroups;
                } else if (auto* cv = dynamic_cast<const Canvas*>(c.get())) {
                    canvasOn = cv->enabled();
                }
            }
            if (groupsSeen) blocks = (ignoreParents ? true : blocks) && groupBlocks;
            for (const auto& c : go->components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !g->enabled() || c->destroyed()) continue;
                const std::size_t index = (*draw)++;
                if (!g->raycastTarget || !blocks || !canvasOn) continue;
                if (g->Raycast(p, cam))
                    hits->push_back({rank, root->sortingOrder, index, const_cast<Entity*>(go)});
            }
            for (const Transform* child : t->children()) Visit(child, blocks, canvasOn);
        }
    };
    std::vector<Canvas*> roots;
    for (Canvas* c : const_cast<UISystem*>(this)->canvases.Live())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) {
        int rank = c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        Walk w{c, c->eventCamera(), rank, &hits, &draw, p};
        const Transform* above = c->transform()->parent();
        w.Visit(c->transform(), !above || GroupsBlockRaycasts(above->entity()), true);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.order != b.order) return a.order > b.order;
        return a.draw > b.draw;
    });
    std::vector<Entity*> out;
    for (const Hit& h : hits) out.push_back(h.go);
    return out;
}

Entity* UISystem::Raycast(Vector2 p) const {
    auto all = RaycastAll(p);
    return all.empty() ? nullptr : all.front();
}

Entity* UISystem::RaycastWorld(Vector2 screenPoint) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    const Ray ray = cam->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    if (!Physics::Raycast(ray, hit, cam->farClipPlane, cam->cullingMask & Physics::DefaultRaycastLayers)) return nullptr;
    return hit.entity();
}

void UISystem::SetExpandedDropdown(Dropdown* d) { expanded_ = d; }
Dropdown* UISystem::expandedDropdown() const { return dynamic_cast<Dropdown*>(expanded_.get()); }

void UISystem::UpdateHover(Entity* hit) {
    std::vector<Ref<Entity>> next = ChainOf(hit);
    PointerEventData& e = data_;
    for (const Ref<Entity>& old : hoverPath_)
        if (Entity* go = old.get(); go && !Contains(next, go))
            Execute<IPointerExitHandler>(go, e, &IPointerExitHandler::OnPointerExit);
    std::vector<Ref<Entity>> previous = std::move(hoverPath_);
    hoverPath_ = next;
    e.pointerEnter = hit;
    for (const Ref<Entity>& n : next)
        if (Entity* go = n.get(); go && !Contains(previous, go))
            Execute<IPointerEnterHandler>(go, e, &IPointerEnterHandler::OnPointerEnter);
}

void UISystem::Press(Entity* hit) {
    PointerEventData& e = data_;
    if (Dropdown* d = expandedDropdown(); d && d->IsExpanded() && !IsUnder(hit, d->list())) {
        // The press outside an open list only closes it.
        d->Hide();
        pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
        return;
    }
    e.pressPosition = e.position;
    e.rawPointerPress = hit;
    e.eligibleForClick = true;
    e.dragging = false;
    e.clickCount = 1;
    Entity* selectable = FindHandlerObject<ISelectHandler>(hit);
    if (selectable != selected_.get()) SetSelected(nullptr);
    Entity* down = FindHandlerObject<IPointerDownHandler>(hit);
    Entity* click = FindHandlerObject<IPointerClickHandler>(hit);
    pressTarget_ = down ? down : click;
    clickTarget_ = click;
    dragTarget_ = FindHandlerObject<IDragHandler>(hit);
    e.pointerPress = pressTarget_.get();
    if (down) Execute<IPointerDownHandler>(down, e, &IPointerDownHandler::OnPointerDown);
}

void UISystem::Release(Entity* hit) {
    PointerEventData& e = data_;
    if (Entity* p = pressTarget_.get()) Execute<IPointerUpHandler>(p, e, &IPointerUpHandler::OnPointerUp);
    Entity* click = clickTarget_.get();
    if (click && e.eligibleForClick && FindHandlerObject<IPointerClickHandler>(hit) == click)
        Execute<IPointerClickHandler>(click, e, &IPointerClickHandler::OnPointerClick);
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    e.pointerPress = nullptr;
    e.eligibleForClick = false;
    e.dragging = false;
}

void UISystem::Process() {
    for (Canvas* c : canvases.Live()) c->RefreshScreenRect();

    PointerInput p = pointerSource ? pointerSource() : driverPointer;
    PointerEventData& e = data_;
    e.delta = p.position - e.position;
    e.position = p.position;
    e.scrollDelta = p.scroll;
    e.button = PointerButton::Left;
    Entity* hit = p.present ? Raycast(p.position) : nullptr;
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
    driverPointer.scroll = Vector2{};

    NavigationInput n = navigationSource ? navigationSource() : pendingNavigation;
    pendingNavigation = NavigationInput{};
    EventSystem* es = EventSystem::current();
    if (Entity* sel = selected_.get(); sel && (!es || es->sendNavigationEvents)) {
        if (n.move != MoveDirection::None) {
            AxisEventData a;
            a.moveDir = n.move;
            a.selectedObject = sel;
            Execute<IMoveHandler>(sel, a, &IMoveHandler::OnMove);
        }
        BaseEventData b;
        b.selectedObject = sel;
        if (n.submit && selected_.get()) Execute<ISubmitHandler>(selected_.get(), b, &ISubmitHandler::OnSubmit);
        if (n.cancel && selected_.get()) {
            // The items of an open list are the dropdown's own: cancelling on one closes the list.
            Dropdown* d = expandedDropdown();
            if (d && d->IsExpanded() && IsUnder(selected_.get(), d->list())) d->Hide();
            else Execute<ICancelHandler>(selected_.get(), b, &ICancelHandler::OnCancel);
        }
    }

    std::string typed = textSource ? textSource() : pendingText;
    pendingText.clear();
    if (!typed.empty())
        if (Entity* sel = selected_.get())
            if (auto* h = HandlerOn<ITextInputHandler>(sel)) h->OnTextInput(typed);

    for (Selectable* s : Selectable::allSelectables()) s->RefreshState();
}

void UISystem::RunLayout() {
    for (LayoutGroup* g : layoutGroups.Live())
        if (g->isActiveAndEnabled()) g->SetLayoutNow();
}

// ---------------------------------------------------------------------------------------------
EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    if (!ui) return nullptr;
    for (EventSystem* es : ui->eventSystems.Live())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

bool EventSystem::IsEditingText() const {
    Entity* sel = currentSelected();
    return sel && sel->GetComponent<InputField>() != nullptr;
}

void EventSystem::OnCreate() { UISystem::Get(); }
void EventSystem::OnActivate() { UISystem::Get().eventSystems.Add(this); }
void EventSystem::OnDeactivate() {
    if (UISystem* ui = UISystem::Find()) ui->eventSystems.Remove(this);
}

void EventSystem::Start() {
    if (Entity* first = firstSelected.get(); first && !UISystem::Get().selected())
        UISystem::Get().SetSelected(first);
}

// ---------------------------------------------------------------------------------------------
void UIDriver::PointerMove(Vector2 screen) { UISystem::Get().driverPointer.position = screen; }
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
        if (!out.empty()) out += '\n';
        out += t->shownText();
    }
    return out;
}

}  // namespace engine::ui
