#pragma once
// The UI frame: pointer hits, enter/exit/down/up/click/drag/scroll, the current selection and pad
// navigation, typed text to the focused field, and layout groups before drawing.
//
// Each frame, after input (Phase::Input, after the after-input hooks), the pointer is read from the
// pointer source (the input module or the game wires it; otherwise the test driver's state). The
// topmost hit graphic (active, enabled, taking hits, inside groups that block hits, on an enabled
// canvas, with a non-zero scale) decides; where no graphic takes the point, the nearest collider
// that the main camera sees under it (on the layers of its culling mask that ray casts see):
// - enter and exit go to the objects from the hit up to the root that entered or left the pointer's
//   chain, leaf first;
// - a press goes to the nearest object (the hit or a parent) with a down handler; the click, on
//   release over the same click handler, to the nearest click handler; drags to the nearest drag
//   handler (one that is not the pressed control waits until the pointer has moved dragThreshold
//   from the press, and then takes the press: no click follows); the wheel to the nearest scroll
//   handler;
// - a press clears the selection unless it lands on the selected object (a selectable control
//   then selects itself).
// Hits do not pass through: a control that is not interactable still takes the hit and ignores it.
// Navigation (move, submit, cancel) goes to the selected object; a cancel on an item of an open
// dropdown list closes the list.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/hit_targets.hpp"

namespace engine::ui {

class Dropdown;
class Canvas;
class Selectable;
class LayoutGroup;
class EventSystem;

// Enabled components of one kind, kept as they are enabled and disabled, listed in creation order
// (of their objects; components of one object in the order they were added). Adding and removing
// cost O(log n) whatever the order: objects built inactive and shown later register long after
// newer ones.
template <class T>
class Registry {
public:
    void Add(T* c) {
        const std::uint64_t object = c->entity()->creationIndex();
        for (auto it = First(object); it != items_.end() && it->first.first == object; ++it)
            if (it->second.get() == c) return;
        items_.emplace(Key{object, ++added_}, Ref<T>(c));
        ++version_;
    }
    void Remove(T* c) {
        const std::uint64_t object = c->entity()->creationIndex();
        for (auto it = First(object); it != items_.end() && it->first.first == object;) {
            // those of the object that died unregistered go too
            if (T* e = it->second.get(); e && e != c) {
                ++it;
                continue;
            }
            it = items_.erase(it);
            ++version_;
        }
    }
    // The live entries into `out` (its storage reused, so a caller that keeps it allocates nothing
    // once it has grown). Callers walk their own copy: hooks they call may add and remove entries.
    void Snapshot(std::vector<T*>& out) const {
        out.clear();
        for (const auto& [key, ref] : items_)
            if (T* c = ref.get()) out.push_back(c);
    }
    std::vector<T*> Live() const {
        std::vector<T*> out;
        Snapshot(out);
        return out;
    }
    // The first live entry that satisfies `pred` (which must not add or remove entries).
    template <class Pred>
    T* First(Pred pred) const {
        for (const auto& [key, ref] : items_)
            if (T* c = ref.get(); c && pred(c)) return c;
        return nullptr;
    }
    // Changes whenever an entry is added or removed.
    std::uint64_t version() const { return version_; }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // the object's creation index, then add order
    typename std::map<Key, Ref<T>>::iterator First(std::uint64_t object) { return items_.lower_bound(Key{object, 0}); }
    std::map<Key, Ref<T>> items_;
    std::uint64_t added_ = 0;
    std::uint64_t version_ = 0;
};

struct PointerInput {
    Vector2 position;
    bool pressed = false;
    Vector2 scroll;
    bool present = true;
};

struct NavigationInput {
    MoveDirection move = MoveDirection::None;
    bool submit = false;
    bool cancel = false;
};

// Receives typed text while selected (the text input field).
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
};

// Per-engine UI state; created on first use.
class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Get();
    // The current engine's UI state if it has any (never creates it).
    static UISystem* Find();

    Registry<Canvas> canvases;
    Registry<Selectable> selectables;
    Registry<LayoutGroup> layoutGroups;
    Registry<EventSystem> eventSystems;

    // Sources read once per frame; unset, the test driver's state is used.
    std::function<PointerInput()> pointerSource;
    std::function<NavigationInput()> navigationSource;
    std::function<std::string()> textSource;

    Entity* selected() const { return selected_.get(); }
    void SetSelected(Entity* go);
    bool alreadySelecting() const { return selecting_; }

    // The topmost hit object at a screen point, or none.
    Entity* Raycast(Vector2 screenPoint) const;
    // Every hit object, topmost first.
    std::vector<Entity*> RaycastAll(Vector2 screenPoint) const;
    // The object of the nearest collider under a screen point, seen through the main camera; none
    // without a main camera.
    Entity* RaycastWorld(Vector2 screenPoint) const;
    Entity* hovered() const { return data_.pointerEnter; }
    const PointerEventData& pointerData() const { return data_; }

    // The open dropdown list, closed by a press outside it.
    void SetExpandedDropdown(Dropdown* d);
    Dropdown* expandedDropdown() const;

    // Runs one UI frame now (the engine runs it after input each frame).
    void Process();
    // Lays out every enabled layout group (the engine runs it before drawing).
    void RunLayout();

    // Pixels the pointer moves from its press before a drag takes it from the pressed control.
    float dragThreshold = 10.0f;

    // Test driver state.
    PointerInput driverPointer;
    NavigationInput pendingNavigation;
    std::string pendingText;

private:
    void UpdateHover(Entity* hit);
    void Press(Entity* hit);
    void Release(Entity* hit);

    SystemHandle input_, layout_;
    Ref<Entity> selected_;
    bool selecting_ = false;
    PointerEventData data_;
    bool wasPressed_ = false;
    std::vector<Ref<Entity>> hoverPath_, nextHoverPath_;
    mutable HitTargets targets_;
    // kept from frame to frame so that a steady frame allocates nothing
    std::vector<Canvas*> canvasScratch_;
    std::vector<LayoutGroup*> layoutScratch_;
    std::vector<Selectable*> selectableScratch_;
    std::vector<std::pair<Selectable*, bool>> refreshScratch_;
    Ref<Entity> pressTarget_, clickTarget_, dragTarget_;
    Ref<Component> expanded_;
};

// The scene's event system: the current selection as the game sees it.
class EventSystem : public Component {
public:
    Ref<Entity> firstSelected;
    bool sendNavigationEvents = true;

    // The first enabled event system of the loaded scenes, or none.
    static EventSystem* current();

    Entity* currentSelected() const { return UISystem::Get().selected(); }
    void SetSelected(Entity* go) { UISystem::Get().SetSelected(go); }
    bool alreadySelecting() const { return UISystem::Get().alreadySelecting(); }
    // Whether the pointer is over a UI hit target.
    bool IsPointerOverEntity() const { return UISystem::Get().hovered() != nullptr; }
    // The selection is a text input field.
    bool IsEditingText() const;

    void OnCreate() override;
    void Start() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RemapReferences(const CloneMap& map) override { firstSelected = map.Map(firstSelected); }
};

// Drives the UI from tests: queued pointer and pad input take effect at the next frame; the direct
// calls send the events at once.
struct UIDriver {
    static void PointerMove(Vector2 screen);
    static void PointerDown(Vector2 screen);
    static void PointerUp(Vector2 screen);
    static void Scroll(Vector2 delta);
    static void Navigate(MoveDirection dir);
    static void Submit();
    static void Cancel();
    static void Type(const std::string& utf8);

    // Straight to the nearest handler of the object (or its parents), as a hit on it would.
    static bool Click(Entity* go);
    static bool Enter(Entity* go);
    static bool Exit(Entity* go);
    static bool SubmitTo(Entity* go);

    // Every shown text under the object (active labels and rich texts), joined by "\n".
    static std::string ShownText(const Entity* go);
};

}  // namespace engine::ui
