/*
 * Declares controls as components that also implement the UI event handler interfaces, so input
 * reaches them as virtual calls. The selectable base keeps the interaction flags and derives one
 * selection state from them; the subclasses add clicks, on/off state or a numeric value and call
 * the base handler where they extend it. Public setters come in a notifying and a silent form that
 * share one private Set. References to other parts are held as Ref and remapped when a control is
 * cloned.
 */
#pragma once
// Controls that can be selected and pressed: the selectable base, button, toggle and toggle group,
// slider and scrollbar.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"

namespace engine::ui {

// One tint per selection state. The chosen colour, times colorMultiplier, replaces the target
// graphic's tint, so a tint set there by hand lasts only until the next state refresh.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// Declared ahead because Navigation refers to selectables and is itself a member of the class.
class Selectable;

// Horizontal searches only left and right, Vertical only up and down, Automatic all four. The four
// references count only in Explicit mode. None also hides the control from other controls'
// searches and keeps a press from selecting it.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

// The order here is not the priority: Disabled wins, then Pressed, Selected, Highlighted and
// Normal.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Subclasses that override OnCreate, OnActivate or OnDeactivate call the base version first.
class Selectable : public Component,
                   public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                   public IPointerUpHandler, public ISelectHandler, public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    ColorBlock colors;
    Transition transition = Transition::ColorTint;
    // If still empty when the control is created, it is filled with the graphic on the same
    // object.
    Ref<Graphic> targetGraphic;
    Navigation navigation;

    // Only the control's own flag; IsInteractable also asks the groups.
    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool value);
    // Its own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }

    // Makes this the current selection.
    virtual void Select();
    // Null means there is nowhere to go in that direction. A slider overrides these to return null
    // along its own axis in automatic mode, which its OnMove takes as the cue to change the value.
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    // The nearest selectable in a world direction (automatic navigation).
    Selectable* FindSelectable(Vector3 dir) const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RemapReferences(const CloneMap& map) override;

    // Every enabled selectable on an active object, in creation order.
    static std::vector<Selectable*> allSelectables();

    // Re-applies the state's colours (groups may have changed interactability).
    void RefreshState();
    // The same with the canvas groups' verdict already known (the UI frame works it out for every
    // control at once).
    void RefreshState(bool groupsAllowInteraction);

protected:
    // The hook for showing a state. Activation and deactivation pass instant as true, refreshes
    // pass false; the base version treats both alike.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Navigate(AxisEventData& e, Selectable* target);

private:
    SelectionState SelectionStateWith(bool groupsAllowInteraction) const;
    bool interactable_ = true;
    // The three flags are recorded even while the control is disabled. Deactivation clears the two
    // pointer flags; selected_ changes only through OnSelect and OnDeselect.
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

protected:
    void Press();
};

class ToggleGroup;

// A two-state control, alone or in a group. The group may refuse to let it go off, so read isOn
// after setting it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    // Silences the whole change: toggles that the group switches off as a result do not announce
    // either.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnActivate() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // The group switches its members off through the private Set, passing on whether to announce.
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, clicking the one that is on
// keeps it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches off every other listed toggle; t itself is not changed and should already be on.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    // Entries can become empty, so code that walks the list tests each one before using it.
    std::vector<Ref<Toggle>> toggles_;
};

// The first side named is where the minimum lies, the second where the maximum lies.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Either part may be missing. Their anchors along the slider's axis are rewritten on each
    // visual update, so anchors set there by hand do not last.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float value() const;
    // Clamped to the range (and rounded with whole numbers); onValueChanged only on a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // Takes a fraction of the range; with whole numbers it snaps, so 0.34 of 0 to 10 gives 3.
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    bool horizontal() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft; }
    bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }
    // The minimum may be larger than the maximum; clamping sorts the two first.
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
};

// Its value is a position from 0 to 1, unlike a slider's free range, and its handle has a length
// as well as a place.
class Scrollbar : public Selectable, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::BottomToTop;
    Ref<RectTransform> handleRect;
    // The share of the track the handle covers, clamped to 0 to 1 when the handle is placed.
    float size = 0.2f;
    // 0 or 1 leaves the value continuous; 5 allows 0, 0.25, 0.5, 0.75 and 1.
    int numberOfSteps = 0;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0.0f;
};

}  // namespace engine::ui
