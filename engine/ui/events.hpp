#pragma once
// UI events: the data sent with them, the handler interfaces components implement, listener lists
// and the event trigger.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine::ui {

// Listeners of a control's event. Invoking walks a snapshot, so a listener may add or remove
// listeners (or destroy the control) while it runs. Copies carry no listeners, as a cloned control
// gets none of the original's run-time listeners.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) : UIEvent() {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    // Moving is not cloning: an entry moved inside a growing list keeps its listeners.
    UIEvent(UIEvent&& o) noexcept : list_(std::move(o.list_)), last_(o.last_) {}
    UIEvent& operator=(UIEvent&& o) noexcept {
        list_ = std::move(o.list_);
        last_ = o.last_;
        return *this;
    }

    Id AddListener(Listener fn) {
        auto e = std::make_shared<Entry>(Entry{++last_, std::move(fn), false});
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(e));
        list_ = std::move(next);
        return last_;
    }
    void RemoveListener(Id id) {
        RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() {
        RemoveIf([](const Entry&) { return true; });
    }
    std::size_t listenerCount() const { return list_ ? list_->size() : 0; }

    void Invoke(Args... args) const { Call(list_, args...); }
    // The listeners as they are now, callable after this event is gone.
    std::function<void(Args...)> Snapshot() const {
        return [snap = list_](Args... args) { Call(snap, args...); };
    }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool removed;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    static void Call(const std::shared_ptr<const List>& snap, Args... args) {
        if (!snap) return;
        for (const auto& e : *snap)
            if (!e->removed) e->fn(args...);
    }
    template <class Pred>
    void RemoveIf(Pred pred) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *list_) {
            if (pred(*e)) e->removed = true;
            else next->push_back(e);
        }
        list_ = std::move(next);
    }
    std::shared_ptr<const List> list_;
    Id last_ = 0;
};

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

struct BaseEventData {
    Entity* selectedObject = nullptr;
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    Entity* pointerEnter = nullptr;     // the object under the pointer (the hit graphic's)
    Entity* pointerPress = nullptr;     // the object that took the press
    Entity* rawPointerPress = nullptr;  // the hit object at the press
    Entity* pointerCurrentRaycast = nullptr;
};

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData&) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData&) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(AxisEventData&) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData&) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(BaseEventData&) = 0; };

// The first enabled component of the object implementing H, or none.
template <class H>
H* HandlerOn(const Entity* go) {
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled() && !c->destroyed()) return h;
    return nullptr;
}

// The object itself or its nearest parent with a handler of kind H.
template <class H>
Entity* FindHandlerObject(Entity* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HandlerOn<H>(t->entity())) return t->entity();
    return nullptr;
}

// Sends the event to every enabled handler of kind H on the object; true when there was one.
template <class H, class Data>
bool Execute(Entity* go, Data& data, void (H::*method)(Data&)) {
    if (!go || !go->activeInHierarchy()) return false;
    // Collected first and Ref-checked: a handler may destroy a later one. An object has a handful
    // of handlers at most, kept on the stack (pointer events are sent every frame the pointer moves).
    using Target = std::pair<H*, Ref<Component>>;
    constexpr std::size_t kOnStack = 8;
    std::array<Target, kOnStack> first;
    std::vector<Target> more;
    std::size_t n = 0;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) {
            if (n < kOnStack) first[n] = Target{h, Ref<Component>(c.get())};
            else more.emplace_back(h, c.get());
            ++n;
        }
    for (std::size_t i = 0; i < n; ++i) {
        Target& t = i < kOnStack ? first[i] : more[i - kOnStack];
        if (t.second) (t.first->*method)(data);
    }
    return n > 0;
}

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Scroll,
    Select, Deselect, Move, Submit, Cancel,
};

// Per-object entries: each names an event and the listeners it calls.
class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IDragHandler,
                     public IScrollHandler, public ISelectHandler, public IDeselectHandler,
                     public IMoveHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnMove(AxisEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }

private:
    void Run(EventTriggerType type, BaseEventData& e) {
        // Snapshotted first: a listener may clear the entries.
        std::vector<std::function<void(BaseEventData&)>> calls;
        for (const Entry& entry : triggers)
            if (entry.eventID == type) calls.push_back(entry.callback.Snapshot());
        for (const auto& call : calls) call(e);
    }
};

}  // namespace engine::ui
