/*
 * Turns pointer, selection and move events into the looks and values of UI controls. Handlers set
 * flags on the control, the flags resolve by priority to one selection state, and that state picks
 * the tint of the target graphic. Controls register with the UI system on activation and leave on
 * deactivation; directional navigation searches that shared list. Toggle, slider and scrollbar
 * send value changes through a private Set, which applies group or range rules, updates the
 * visuals and only then announces. Slider and scrollbar share a helper that turns a screen point
 * into a fraction of the control's length.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/event_system.hpp"

namespace engine::ui {

namespace {
// Null both when no canvas is found above the component and when the canvas gives no event camera;
// the rectangle utility takes a null camera as screen space being world space.
const Camera* EventCameraOf(const Component* c) {
    Canvas* canvas = c->GetComponentInParent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

// The pointer's position along a control's own rectangle, 0 at its start edge.
bool PointerFraction(const Component* c, const PointerEventData& e, bool horizontal, float& t) {
    // A control on a plain transform has no rectangle to measure, so the cast gives null and the
    // function fails. On every failure t stays unwritten, so callers must test the result before
    // they read it.
    auto* rt = dynamic_cast<RectTransform*>(c->transform());
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, EventCameraOf(c), local))
        return false;
    Rect r = rt->rect();
    float len = horizontal ? r.width : r.height;
    // A rectangle without length along the axis would make the division below meaningless.
    if (len <= 0.0f) return false;
    // The rectangle has its pivot at the local origin, so r.x is usually not 0 and must be
    // subtracted. With width 200 and pivot 0.5, r.x is -100; a point at local x 50 gives (50 +
    // 100) / 200 = 0.75. Clamping pins a drag beyond the edge to the nearer end.
    t = math::Clamp01(horizontal ? (local.x - r.x) / len : (local.y - r.y) / len);
    return true;
}

// Uses the middle of the rectangle, not the transform's position, which lies at the pivot;
// otherwise two controls with different pivots would be compared from unlike points. Only a plain
// transform falls back to its position.
Vector3 WorldCentre(const Selectable* s) {
    if (auto* rt = dynamic_cast<RectTransform*>(s->transform())) {
        Vector2 c = rt->rect().center();
        return rt->TransformPoint({c.x, c.y, 0.0f});
    }
    return s->transform()->position();
}
}  // namespace

// ---------------------------------------------------------------------------------------------
void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // The flag is already false here. The selection is cleared only if the UI system also names
    // this entity, so a selection that has moved on to another control is left alone.
    if (!value && selected_ && UISystem::Get().selected() == entity()) UISystem::Get().SetSelected(nullptr);
    RefreshState();
}

// The own flag is tested first, so a control switched off itself skips the group lookup.
bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(entity()); }

SelectionState Selectable::currentSelectionState() const {
    return SelectionStateWith(interactable_ && GroupsAllowInteraction(entity()));
}

// The order of the tests is the priority. A control that is selected, hovered and held down shows
// Pressed; on release it shows Selected, and Highlighted appears only while it is not selected.
// Disabled hides all of them, but the flags stay, so the right state returns once interaction is
// allowed again.
SelectionState Selectable::SelectionStateWith(bool groupsAllowInteraction) const {
    if (!interactable_ || !groupsAllowInteraction) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState() { DoStateTransition(currentSelectionState(), false); }
void Selectable::RefreshState(bool groupsAllowInteraction) {
    DoStateTransition(SelectionStateWith(groupsAllowInteraction), false);
}

// The second parameter is ignored: the tint is written at once. Without the ColorTint transition
// or a target graphic nothing is touched.
void Selectable::DoStateTransition(SelectionState state, bool) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    targetGraphic->tint = c * colors.colorMultiplier;
}

void Selectable::Select() {
    UISystem& ui = UISystem::Get();
    // Leaves a selection change already under way to finish, so a handler running inside it cannot
    // start a second one through this method.
    if (ui.alreadySelecting()) return;
    ui.SetSelected(entity());
}

// Scores each candidate whose centre lies ahead of this one and keeps the best; null when there is
// none. Controls with navigation mode None cannot be reached by this search, nor can those that
// are not interactable.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
    dir = dir.normalized();
    const Vector3 from = WorldCentre(this);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        Vector3 v = WorldCentre(s) - from;
        float dot = Vector3::Dot(dir, v);
        // Drops whatever lies behind or exactly sideways. A control with the same centre has a dot
        // of 0 and goes too, which keeps the division below from dividing by zero.
        if (dot <= 0.0f) continue;
        // Near and straight ahead wins: the projection over the squared distance.
        float score = dot / v.sqrMagnitude();
        // With dir pointing right, an offset of (4, 0) scores 4 / 16 = 0.25 and (1, 1) scores 1 /
        // 2 = 0.5, so the near diagonal one wins. On a tie the earlier one in the list stays,
        // since the comparison is strict.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// The four direction finders follow one pattern. Explicit mode returns the assigned neighbour as
// it is, even null, with no search and no interactable test; the modes that cover the axis search
// along the control's own rotated direction, so "up" follows a turned panel; other modes give
// null.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::up);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::down);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::left);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::right);
    return nullptr;
}

// The event is used up only when there is an active target. Otherwise it stays unused and the
// selection does not move.
void Selectable::Navigate(AxisEventData& e, Selectable* target) {
    if (target && target->IsActive()) {
        e.Use();
        target->Select();
    }
}

// The finders are virtual, so a subclass can close off a direction by returning null.
void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
        case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
        case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}
// Leaves pointerDown_ alone: a control held down while the pointer slides off still shows Pressed
// until the button is released.
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Selecting comes before the pressed flag, so the refresh at the end sees both and shows
    // Pressed. With navigation mode None a press does not select the control, yet it still shows
    // as pressed.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    pointerDown_ = true;
    RefreshState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    RefreshState();
}
void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    RefreshState();
}
void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    RefreshState();
}

void Selectable::OnCreate() {
    UISystem::Get();
    // A graphic assigned beforehand is kept; only an empty reference takes the graphic on the same
    // object.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}
void Selectable::OnActivate() {
    UISystem::Get().selectables.Add(this);
    DoStateTransition(currentSelectionState(), true);
}
void Selectable::OnDeactivate() {
    // Find may return null, in which case there is no list to leave.
    if (UISystem* ui = UISystem::Find()) ui->selectables.Remove(this);
    // The pointer flags are dropped here so that the control does not come back hovered or pressed
    // from before it was switched off.
    pointerInside_ = pointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

// A clone's references to its template's own parts point at the clone's parts.
void Selectable::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Map(targetGraphic);
    navigation.selectOnUp = map.Map(navigation.selectOnUp);
    navigation.selectOnDown = map.Map(navigation.selectOnDown);
    navigation.selectOnLeft = map.Map(navigation.selectOnLeft);
    navigation.selectOnRight = map.Map(navigation.selectOnRight);
}

// Each override runs the base version first, or the target graphic and the explicit neighbours
// would be left unmapped.
void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Map(graphic);
    group_ = map.Map(group_);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

void Scrollbar::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    handleRect = map.Map(handleRect);
}

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    UISystem* ui = UISystem::Find();
    if (!ui) return out;
    // Works on a copy of the list, so callers may select, activate or deactivate controls while
    // they walk the result.
    ui->selectables.Snapshot(out);
    std::erase_if(out, [](const Selectable* s) { return !s->isActiveAndEnabled(); });
    return out;
}

// ---------------------------------------------------------------------------------------------
void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}
void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}
void Button::OnSubmit(BaseEventData&) { Press(); }

// ---------------------------------------------------------------------------------------------
void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only stores the group; OnActivate registers it later. Registration comes
    // before the notification so that this toggle counts among those on while the others are being
    // switched off.
    if (g && IsActive()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // Group rules hold only while both the group and this toggle are active and enabled; otherwise
    // the toggle changes freely.
    const bool grouped = g && g->isActiveAndEnabled() && IsActive();
    // The last one on in a group that may not be empty stays on, and nothing is announced.
    if (!value && grouped && !g->allowSwitchOff && g->ActiveToggles().size() == 1) return;
    // Must be set before the group is told. Switching from A to B, the group then counts two on,
    // so A passes the last-one-on test above and goes off; with B still counted as off, A would
    // refuse.
    isOn_ = value;
    // The others go off here, so their change callbacks run before this toggle's own. Switching
    // off never notifies the group, so this does not recurse.
    if (value && grouped) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}
void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) InternalToggle();
}
void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

// Hides the mark through its alpha, leaving the graphic's object active.
void Toggle::ShowGraphic() {
    if (graphic) graphic->canvasAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnActivate() {
    Selectable::OnActivate();
    if (auto* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

// Toggles register on each activation, so a toggle already listed is skipped to keep the count of
// those on correct.
void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

// Also sweeps out references that have become empty.
void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Set may run callbacks that add or remove toggles, which would invalidate an iteration over
    // toggles_ itself.
    auto snapshot = toggles_;
    for (const auto& r : snapshot)
        if (Toggle* o = r.get(); o && o != t) o->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

// "Active" means on here; whether the toggle's object is active is not tested.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifts the rule that the last one stays on, which would otherwise make the final toggle
    // refuse. Callbacks run during the loop see the flag as true; the old value is put back
    // afterwards.
    allowSwitchOff = true;
    auto snapshot = toggles_;
    for (const auto& r : snapshot)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

// ---------------------------------------------------------------------------------------------
float Slider::ClampValue(float v) const {
    // Accepts a range given backwards: with min 10 and max 0, a value of 12 becomes 10.
    v = math::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = math::Round(v);
    return v;
}

float Slider::value() const { return whole_ ? math::Round(value_) : value_; }

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // Compares after clamping, so pushing against the end of the range announces nothing.
    if (value_ == nv) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(nv);
}

void Slider::SetMinValue(float v) {
    if (min_ == v) return;
    min_ = v;
    Set(value_, true);
    // Needed even if Set returned early: with value 5 in 0 to 10, raising the minimum to 2 keeps
    // the value but moves its fraction from 0.5 to 0.375.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    if (max_ == v) return;
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    if (whole_ == v) return;
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range without width has no meaningful fraction, so it reads as 0.
    if (math::Approximately(min_, max_)) return 0.0f;
    return math::InverseLerp(min_, max_, value());
}
void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(min_, max_, v)); }

// Moves the parts by their anchors on the slider's axis only; the other axis keeps its anchors. At
// a fraction of 0.25 a normal slider fills 0 to 0.25 with the handle at 0.25, a reversed one fills
// 0.75 to 1 with the handle at 0.75.
void Slider::UpdateVisuals() {
    const int axis = horizontal() ? 0 : 1;
    float nv = normalizedValue();
    if (auto* fill = fillRect.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        amin[axis] = reversed() ? 1.0f - nv : 0.0f;
        amax[axis] = reversed() ? 1.0f : nv;
        fill->SetAnchors(amin, amax);
    }
    if (auto* handle = handleRect.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        amin[axis] = amax[axis] = reversed() ? 1.0f - nv : nv;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    float t;
    // When the pointer cannot be placed on the rectangle, the value stays as it was.
    if (!PointerFraction(this, e, horizontal(), t)) return;
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base handles selection and the pressed state first; then the value jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) SetFromPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) SetFromPointer(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    // One unit with whole numbers, otherwise a tenth of the range.
    const float step = whole_ ? 1.0f : (max_ - min_) * 0.1f;
    auto along = [&](bool axisHorizontal, bool increase, Selectable* next) {
        // The value moves only along the slider's own axis and only when no neighbour was found
        // that way; an explicit neighbour therefore wins over the step.
        if (horizontal() == axisHorizontal && !next) {
            // Left on a left-to-right slider has increase false and reversed false, so it
            // subtracts; on a right-to-left one the two differ and it adds. The handle goes the
            // way of the key in both cases.
            SetValue(value() + ((increase != reversed()) ? step : -step));
            e.Use();
        } else {
            Navigate(e, next);
        }
    };
    switch (e.moveDir) {
        case MoveDirection::Left: along(true, false, FindSelectableOnLeft()); break;
        case MoveDirection::Right: along(true, true, FindSelectableOnRight()); break;
        case MoveDirection::Up: along(false, true, FindSelectableOnUp()); break;
        case MoveDirection::Down: along(false, false, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

// Along its own axis an automatically navigated slider moves its value instead.
Selectable* Slider::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Automatic && horizontal()) return nullptr;
    return Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Automatic && horizontal()) return nullptr;
    return Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Automatic && !horizontal()) return nullptr;
    return Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Automatic && !horizontal()) return nullptr;
    return Selectable::FindSelectableOnDown();
}

// ---------------------------------------------------------------------------------------------
void Scrollbar::Set(float v, bool notify) {
    v = math::Clamp01(v);
    // Snaps to evenly spaced stops: with 5 steps the divisor is 4, so 0.6 becomes round(2.4) / 4 =
    // 0.5. The test for more than 1 also prevents a division by zero.
    if (numberOfSteps > 1) v = math::Round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (value_ == v) return;
    value_ = v;
    if (auto* handle = handleRect.get()) {
        const bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
        const bool rev = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
        const int axis = horiz ? 0 : 1;
        float s = math::Clamp01(size);
        // The handle travels only over the track it does not cover. With size 0.2 and value 0.5 it
        // starts at 0.5 x 0.8 = 0.4 and ends at 0.6; at value 1 it spans 0.8 to 1, so it never
        // leaves the track.
        float start = (rev ? 1.0f - v : v) * (1.0f - s);
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        amin[axis] = start;
        amax[axis] = start + s;
        handle->SetAnchors(amin, amax);
    }
    if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
    const bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool rev = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t;
    if (!PointerFraction(this, e, horiz, t)) return;
    // The fraction is measured from the left or bottom edge, so directions that start at the other
    // side flip it: 0.25 from the left is 0.75 on a right-to-left bar.
    SetValue(rev ? 1.0f - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) SetFromPointer(e);
}
void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) SetFromPointer(e);
}

}  // namespace engine::ui
