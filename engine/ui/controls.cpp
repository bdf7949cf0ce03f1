/*
 * Runs four kinds of UI control: a dropdown that clones its list from a template, a text field, a
 * scrolling view and groups that line up their children. User input and setter calls meet in a few
 * shared methods, such as MoveContent for scrolling and Set for values, which clamp first and
 * notify listeners last. Controls that point at other objects hold checked references and remap
 * them when cloned. Layout groups measure their children before placing them, and nested groups
 * are laid out during that measuring when their size is needed.
 */
#include "engine/ui/controls.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine::ui {

// ---------------------------------------------------------------------------------------------
void Dropdown::Set(int v, bool notify) {
    // With no options there is no valid index, so value_ stays as it is. Otherwise the index is
    // clamped: 7 with three options becomes 2. The caption is refreshed before listeners run, so
    // they see the new text.
    if (options.empty()) return;
    v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& opts) {
    options.insert(options.end(), opts.begin(), opts.end());
    RefreshShownValue();
}

// Clamps only the index used for display and leaves value_ alone, so a value beyond the list shows
// the last option. Without options the caption is emptied, and the image is disabled whenever
// there is no sprite to show.
void Dropdown::RefreshShownValue() {
    const OptionData* shown = nullptr;
    if (!options.empty()) shown = &options[static_cast<std::size_t>(std::clamp(value_, 0, static_cast<int>(options.size()) - 1))];
    if (auto* caption = captionText.get()) caption->SetText(shown ? shown->text : std::string());
    if (auto* image = captionImage.get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
}

Entity* Dropdown::CreateDropdownList(Entity* templateObject) {
    return Object::Clone(templateObject, templateObject->transform()->parent());
}

void Dropdown::DestroyDropdownList(Entity* list) {
    // Deactivating first hides the list at once, whatever moment the destruction takes effect.
    list->SetActive(false);
    Object::Destroy(list);
}

// Builds the open list: clones the template, finds where its items belong, grows that content,
// then adds one toggle per option. An inactive, non-interactable or already expanded dropdown
// ignores the call.
void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    if (!templ) {
        Log::Error("UI: the dropdown " + name() + " has no template");
        return;
    }
    Toggle* item = templ->entity()->GetComponentInChildren<Toggle>(true);
    if (!item) {
        Log::Error("UI: the dropdown template of " + name() + " has no item toggle");
        return;
    }
    Entity* list = CreateDropdownList(templ->entity());
    if (!list) return;
    list->SetName("Dropdown List");
    list->SetActive(true);
    // Items are cloned from the template's own item into the matching place of the list, and the
    // list's copy of the item stays hidden.
    std::string path;
    // Collects the names between the template and the item, outermost first, so the same place can
    // be looked up in the clone. An item under Content inside Viewport gives "Viewport/Content";
    // an item directly under the template gives an empty path, meaning the list itself.
    for (Transform* t = item->transform()->parent(); t && t != templ.get(); t = t->parent())
        path = path.empty() ? t->name() : t->name() + "/" + path;
    Transform* itemParent = path.empty() ? list->transform() : list->transform()->Find(path);
    if (!itemParent) itemParent = list->transform();
    Vector3 firstPlace = item->transform()->localPosition();
    if (Toggle* copy = list->GetComponentInChildren<Toggle>(true)) {
        firstPlace = copy->transform()->localPosition();
        copy->entity()->SetActive(false);
    }
    // The items stack downwards from the template's item, one item height apart; the content they
    // sit in grows to hold them all (a top pivot keeps the first in place).
    const auto* itemRect = dynamic_cast<const RectTransform*>(item->transform());
    const float step = itemRect ? itemRect->rect().height * itemRect->localScale().y : 0.0f;
    auto* content = dynamic_cast<RectTransform*>(itemParent);
    if (content && itemParent != list->transform() && options.size() > 1) {
        // Resizing can move the content's local origin, so the first item's place is carried
        // through world space. With a content 28 high, a step of 20 and three options, the height
        // becomes 28 + 20 * 2 = 68.
        const Vector3 firstWorld = content->TransformPoint(firstPlace);
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           content->rect().height + step * static_cast<float>(options.size() - 1));
        firstPlace = content->InverseTransformPoint(firstWorld);
    }
    list_ = list;
    items_.clear();
    Ref<Dropdown> self(this);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Entity* clone = Object::Clone(item->entity(), itemParent);
        clone->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        clone->transform()->SetLocalPosition(firstPlace - Vector3{0.0f, step * static_cast<float>(i), 0.0f});
        clone->SetActive(true);
        auto* t = clone->GetComponent<Toggle>();
        if (auto* label = clone->GetComponentInChildren<TextGraphic>()) label->SetText(options[i].text);
        t->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        Ref<Toggle> tref(t);
        const int index = static_cast<int>(i);
        // The references are captured instead of raw pointers so that a toggle outliving the
        // dropdown does nothing. Once Hide has cleared the list, late toggle events are ignored
        // too.
        t->onValueChanged.AddListener([self, tref, index](bool on) {
            Dropdown* d = self.get();
            if (!d || !d->IsExpanded()) return;
            // Clicking the option that is already chosen switches its toggle off; it is put back
            // on silently, and the list then closes as for another choice.
            if (!on && tref) tref->SetIsOnWithoutNotify(true);
            d->SetValue(index);
            d->Hide();
        });
        items_.emplace_back(t);
    }
    UISystem::Get().SetExpandedDropdown(this);
    if (value_ >= 0 && static_cast<std::size_t>(value_) < items_.size())
        if (Toggle* current = items_[static_cast<std::size_t>(value_)].get()) current->Select();
}

void Dropdown::Hide() {
    Entity* list = list_.get();
    if (!list) return;
    // Cleared before the list is torn down, so a nested Hide call during the teardown returns
    // early.
    list_ = nullptr;
    items_.clear();
    if (UISystem::Get().expandedDropdown() == this) UISystem::Get().SetExpandedDropdown(nullptr);
    DestroyDropdownList(list);
    if (IsActive()) Select();
}

std::vector<Toggle*> Dropdown::items() const {
    std::vector<Toggle*> out;
    for (const auto& r : items_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) Show();
}
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

// Tears the open list down as Hide does, but without selecting the dropdown, which is going
// inactive.
void Dropdown::OnDeactivate() {
    Selectable::OnDeactivate();
    if (Entity* list = list_.get()) {
        list_ = nullptr;
        items_.clear();
        DestroyDropdownList(list);
    }
}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    templ = map.Map(templ);
    captionText = map.Map(captionText);
    captionImage = map.Map(captionImage);
    itemText = map.Map(itemText);
    // An open list belongs to the source dropdown; the copy starts closed so that it can't destroy
    // the other's list.
    list_ = nullptr;
    items_.clear();
}

void Dropdown::OnDestroy() {
    if (Entity* list = list_.get()) Object::Destroy(list);
}

// ---------------------------------------------------------------------------------------------
namespace {
// The first `limit` code points of a UTF-8 text.
std::string LimitCodePoints(std::string s, int limit) {
    // A limit of 0 or less means no limit. Otherwise the cut falls just before the first byte of
    // the character past the limit, so a multi-byte character is never split: a two-byte letter
    // between "a" and "b" with limit 2 keeps three bytes.
    if (limit <= 0) return s;
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (count == limit) {
            s.resize(i);
            break;
        }
        ++count;
    }
    return s;
}
}  // namespace

void InputField::Set(std::string value, bool notify) {
    value = LimitCodePoints(std::move(value), characterLimit);
    // Text that is unchanged after the limit is applied raises no event, but the label is still
    // written again.
    if (value == text_) {
        Show();
        return;
    }
    text_ = std::move(value);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (auto* t = textComponent.get()) t->SetPlainText(text_);
    if (auto* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
    // OnSelect calls this method as well; the two checks keep that call from starting another
    // selection.
    if (UISystem::Get().selected() != entity() && !UISystem::Get().alreadySelecting()) Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the editing again does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    // Edits a copy and stores it once, so a chunk of input counts as one change. A line break
    // stores what came before it, submits, and drops the rest: "ab", a line break and "cd" adds
    // only "ab".
    std::string next = text_;
    for (char c : utf8) {
        if (c == '\n' || c == '\r') {
            SetText(next);
            SubmitText();
            return;
        }
        // Removes the continuation bytes at the end and then the lead byte, so one backspace takes
        // a whole UTF-8 character. On empty text it does nothing.
        if (c == '\b') {
            while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
            if (!next.empty()) next.pop_back();
            continue;
        }
        next += c;
    }
    SetText(next);
}

void InputField::Backspace() { OnTextInput("\b"); }

void InputField::SubmitText() {
    if (!focused_) return;
    // Listeners get onSubmit before the onEndEdit that DeactivateInputField raises.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_) SubmitText();
    else ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    // Ends the editing first, so onEndEdit comes before onDeselect.
    DeactivateInputField();
    Selectable::OnDeselect(e);
    onDeselect.Invoke(text_);
}

void InputField::OnDeactivate() {
    // Focus is dropped directly, so no onEndEdit is raised. Doing it before the base call keeps a
    // deselection made there silent as well.
    focused_ = false;
    Selectable::OnDeactivate();
}

void InputField::Start() { Show(); }

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
    focused_ = false;
}

// ---------------------------------------------------------------------------------------------
void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    const RectTransform* vp = viewport ? viewport.get() : dynamic_cast<const RectTransform*>(transform());
    view = vp ? vp->rect() : Rect{};
    contentBounds = Rect{};
    if (!content || !vp) return;
    Vector3 c[4];
    content->GetWorldCorners(c);
    Vector2 lo{math::Infinity, math::Infinity}, hi{math::NegativeInfinity, math::NegativeInfinity};
    for (const Vector3& w : c) {
        Vector3 p = vp->InverseTransformPoint(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    contentBounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// 0 means the left or bottom edges meet, 1 the right or top ones. A view of 0 to 100 over content
// from -50 to 250 hides 200, so the position is (0 + 50) / 200 = 0.25. Content that fits has
// nothing to scroll and reads as 0 or 1, with a small tolerance for rounding.
float ScrollRect::Normalized(int axis) const {
    Rect view, c;
    Bounds(view, c);
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? c.xMin() : c.yMin();
    const float hidden = (axis == 0 ? c.width - view.width : c.height - view.height);
    if (hidden <= 0.0f) return viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

void ScrollRect::SetNormalized(int axis, float v) {
    if (!content) return;
    v = math::Clamp01(v);
    Rect view, c;
    Bounds(view, c);
    const float hidden = axis == 0 ? c.width - view.width : c.height - view.height;
    if (hidden <= 0.0f) return;
    // The inverse of Normalized: with that same view and content, v = 0.75 wants the content's low
    // edge at -150, a move of -100 from -50.
    const float wantMin = (axis == 0 ? view.xMin() : view.yMin()) - v * hidden;
    const float delta = wantMin - (axis == 0 ? c.xMin() : c.yMin());
    Vector2 d;
    d[axis] = delta;
    MoveContent(d);
}

// `delta` is in the viewport's space; the content stays over the view (no elastic overshoot).
void ScrollRect::MoveContent(Vector2 delta) {
    if (!content) return;
    const RectTransform* vp = viewport ? viewport.get() : dynamic_cast<const RectTransform*>(transform());
    Rect view, c;
    Bounds(view, c);
    for (int axis = 0; axis < 2; ++axis) {
        float lo = axis == 0 ? c.xMin() : c.yMin(), hi = axis == 0 ? c.xMax() : c.yMax();
        float vlo = axis == 0 ? view.xMin() : view.yMin(), vhi = axis == 0 ? view.xMax() : view.yMax();
        float d = delta[axis];
        if (hi - lo <= vhi - vlo) {
            // Content smaller than the view: pinned to the top, or to the left edge.
            d = axis == 0 ? vlo - lo : vhi - hi;
        } else {
            // The range keeps both content edges at or beyond the view's. A view of 0 to 100 over
            // content from -50 to 250 allows moves from -150 to 50. The test above guarantees that
            // the lower bound does not exceed the upper one, as std::clamp requires.
            d = std::clamp(d, vhi - hi, vlo - lo);
        }
        delta[axis] = d;
    }
    // The move is converted from viewport space through world space into that of the content's
    // parent, where the anchored position is measured.
    Vector3 world = vp->TransformVector({delta.x, delta.y, 0.0f});
    Transform* parent = content->parent();
    Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    // No movement, no event: pushing against an edge does not notify listeners.
    if (local.x == 0.0f && local.y == 0.0f) return;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{local.x, local.y});
    Changed();
}

void ScrollRect::Changed() {
    Vector2 n = normalizedPosition();
    // While this is set, the scrollbar listeners added in Start ignore changes, so writing the
    // bars can't scroll the content again. It is cleared before onValueChanged, so listeners may
    // scroll.
    syncing_ = true;
    if (auto* s = horizontalScrollbar.get()) s->SetValueWithoutNotify(n.x);
    if (auto* s = verticalScrollbar.get()) s->SetValueWithoutNotify(n.y);
    syncing_ = false;
    onValueChanged.Invoke(n);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    Vector2 d{horizontal ? e.scrollDelta.x : 0.0f, vertical ? -e.scrollDelta.y : 0.0f};
    // A view that scrolls only vertically also answers a sideways wheel when there is no vertical
    // motion.
    if (vertical && !horizontal && d.y == 0.0f) d.y = -e.scrollDelta.x;
    MoveContent(d * scrollSensitivity);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    const RectTransform* vp = viewport ? viewport.get() : dynamic_cast<const RectTransform*>(transform());
    Vector3 s = vp->lossyScale();
    // Pointer movement is in screen pixels, the content moves in viewport units: 20 pixels at
    // scale 2 are 10 units. An axis with zero scale stays still instead of dividing by zero.
    Vector2 d{horizontal && s.x != 0.0f ? e.delta.x / s.x : 0.0f, vertical && s.y != 0.0f ? e.delta.y / s.y : 0.0f};
    MoveContent(d);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
    horizontalScrollbar = map.Map(horizontalScrollbar);
    verticalScrollbar = map.Map(verticalScrollbar);
}

void ScrollRect::Start() {
    Ref<ScrollRect> self(this);
    auto bind = [self](Scrollbar* bar, int axis) {
        if (!bar) return;
        bar->onValueChanged.AddListener([self, axis](float v) {
            if (ScrollRect* r = self.get(); r && !r->syncing_) r->SetNormalized(axis, v);
        });
    };
    bind(horizontalScrollbar.get(), 0);
    bind(verticalScrollbar.get(), 1);
}

// ---------------------------------------------------------------------------------------------
namespace {
float PreferredOf(RectTransform* child, bool width) {
    if (auto* t = child->entity()->GetComponent<TextGraphic>()) return width ? t->preferredWidth() : t->preferredHeight();
    if (auto* g = child->entity()->GetComponent<LayoutGroup>(); g && g->enabled()) {
        // The nested group is laid out first so that its length is up to date. That length covers
        // only the direction it stacks in; for the other one the current rect is used.
        g->SetLayoutNow();
        if (width == (dynamic_cast<HorizontalLayoutGroup*>(g) != nullptr)) return g->preferredLength();
    }
    Rect r = child->rect();
    return width ? r.width : r.height;
}
}  // namespace

// Measures first, because alignment needs the total, then places. Vertical example: children 20
// and 30 high, spacing 5 and padding 10 at both ends give a total of 55 and a preferred length of
// 75. In a rect 175 high, 100 is free; middle alignment shifts by 50, so the children start at 60
// and 85 from the top.
void LayoutGroup::SetLayoutNow() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    std::vector<RectTransform*> kids;
    for (Transform* t : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(t); c && c->entity()->activeSelf()) kids.push_back(c);

    const Rect r = rt->rect();
    // Index 0 is x and 1 is y, so one body of code serves both directions.
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float padAlongStart = vertical_ ? padding.top : padding.left;
    const float padAlongEnd = vertical_ ? padding.bottom : padding.right;
    const float padAcrossStart = vertical_ ? padding.left : padding.top;
    const float padAcrossEnd = vertical_ ? padding.right : padding.bottom;
    const float room = (vertical_ ? r.width : r.height) - padAcrossStart - padAcrossEnd;

    std::vector<Vector2> sizes;
    float total = 0.0f;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        Vector2 s{cr.width, cr.height};
        if (controlAlong) s[along] = PreferredOf(c, along == 0);
        if (controlAcross) s[across] = expandAcross ? room : PreferredOf(c, across == 0);
        sizes.push_back(s);
        total += s[along];
    }
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    preferred_ = total + padAlongStart + padAlongEnd;

    const int a = static_cast<int>(childAlignment);
    // Alignments run row by row in threes: value 5 gives column 2 and row 1. Times 0.5, a column
    // or row becomes a share of the free space: 0, half or all of it.
    const int col = a % 3, row = a / 3;
    const float free = (vertical_ ? r.height : r.width) - padAlongStart - padAlongEnd - total;
    const float blockShift = (vertical_ ? row : col) * 0.5f * free;
    float cursor = padAlongStart + blockShift;  // distance from the start edge (top or left)
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform* c = kids[i];
        Vector2 s = sizes[i];
        const float acrossShift = (vertical_ ? col : row) * 0.5f * (room - s[across]);
        // Measured from the top-left corner: x to the right, y downwards.
        float left = vertical_ ? padAcrossStart + acrossShift : cursor;
        float top = vertical_ ? cursor : padAcrossStart + acrossShift;
        c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        c->SetSizeDelta(s);
        Vector2 pv = c->pivot();
        // With both anchors at the top-left corner, the position is that of the pivot, with y
        // negative downwards. Left 10, top 60, size 100x20 and a centred pivot give (60, -70).
        c->SetAnchoredPosition({left + pv.x * s.x, -(top + (1.0f - pv.y) * s.y)});
        cursor += s[along] + spacing;
    }
}

void LayoutGroup::OnActivate() {
    UISystem::Get().layoutGroups.Add(this);
    SetLayoutNow();
}

void LayoutGroup::OnDeactivate() {
    if (UISystem* ui = UISystem::Find()) ui->layoutGroups.Remove(this);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    auto groups = root->entity()->GetComponentsInChildren<LayoutGroup>();
    // Goes backwards through the list so that groups listed later, deeper ones when parents come
    // first, are settled before the groups that measure them.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->enabled()) (*it)->SetLayoutNow();
}

}  // namespace engine::ui
