#pragma once
// The composite controls: dropdown, text input field, scroll view and layout groups.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

// A list of text options, one chosen. Show() builds the list from `templ`: a copy of it placed
// beside it, with one copy of the template's first toggle (the item) per option, stacked downwards
// one item height apart (the item's parent, when it is not the list itself, grows to hold them);
// choosing an item sets the value and closes the list. A press outside the open list closes it.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    UIEvent<int> onValueChanged;
    Ref<RectTransform> templ;
    Ref<TextGraphic> captionText;
    Ref<Image> captionImage;
    Ref<TextGraphic> itemText;  // the label inside the template's item

    int value() const { return value_; }
    // Clamped to the options; onValueChanged only on a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::initializer_list<std::string> texts) { AddOptions(std::vector<std::string>(texts)); }
    void AddOptions(const std::vector<OptionData>& opts);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.alive(); }
    Entity* list() const { return list_.get(); }
    // The item toggles of the open list, in option order.
    std::vector<Toggle*> items() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    virtual Entity* CreateDropdownList(Entity* templateObject);
    virtual void DestroyDropdownList(Entity* list);

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<Entity> list_;
    std::vector<Ref<Toggle>> items_;
};

// A one-line text field. Typing reaches it while it is focused (activated); submit (pad or the
// driver) sends onSubmit then onEndEdit; losing focus sends onEndEdit.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ITextInputHandler {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;
    Ref<TextGraphic> textComponent;  // shows the text; markup in it is escaped
    Ref<Graphic> placeholder;        // shown while the text is empty
    int characterLimit = 0;          // code points; 0: no limit

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Editing while focused.
    void OnTextInput(const std::string& utf8) override;
    void Backspace();
    void SubmitText();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnDeactivate() override;
    void Start() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string value, bool notify);
    void Show();
    std::string text_;
    bool focused_ = false;
};

// A scrolled view of `content` through `viewport` (this rectangle when none). Positions clamp to
// the content; a normalised position of 1 is the top (or the left edge at 0).
class ScrollRect : public Component, public IScrollHandler, public IDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnScroll(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Start() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // The content's and the view's bounds in the viewport's space.
    void Bounds(Rect& view, Rect& content) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v);
    void MoveContent(Vector2 delta);
    void Changed();
    bool syncing_ = false;
};

enum class LayoutAlignment {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places its active children one after the other. Children keep their own sizes unless the group
// controls them (then texts take their preferred size and others their current one); force-expand
// stretches them across the free width (vertical groups) or height (horizontal groups).
class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayoutNow();
    // The size the children take along the stacking axis, padding included.
    float preferredLength() const { return preferred_; }

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float preferred_ = 0.0f;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

struct LayoutRebuilder {
    // Lays out the groups under `root` (children first) at once.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine::ui
