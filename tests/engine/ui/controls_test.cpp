// Sliders, toggles, dropdowns, input fields, scroll views and layout groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UITest;

TEST_F(UITest, SliderFiresOnlyOnChange) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        std::vector<float> sets;
        // The events expected, which are fewer than the sets wherever a set leaves the value as it
        // was.
        std::vector<float> fired;
        float final;
    };
    // Limits and rounding apply before the comparison with the current value. In the clamped row 2
    // becomes 1, 3 becomes 1 again and is silent. With whole numbers 2.6 and 3.4 both give 3, one
    // event. In the range row 0 becomes 5, where the slider already stands.
    const Case cases[] = {
        {"plain", 0, 1, false, {0.5f, 0.5f, 0.25f}, {0.5f, 0.25f}, 0.25f},
        {"clamped", 0, 1, false, {2.0f, 3.0f, -1.0f}, {1.0f, 0.0f}, 0.0f},
        {"whole numbers round", 0, 10, true, {2.4f, 2.6f, 3.4f, 7.5f}, {2.0f, 3.0f, 8.0f}, 8.0f},
        {"range", 5, 15, false, {0.0f, 20.0f, 10.0f}, {15.0f, 10.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        auto* s = Control<Slider>(c.name, {500, 500}, {200, 20});
        s->SetMaxValue(c.max);
        s->SetMinValue(c.min);
        s->SetWholeNumbers(c.whole);
        // Puts the slider at its minimum before the listener is attached, so a row starts from a
        // known value with no events.
        s->SetValueWithoutNotify(c.min);
        std::vector<float> fired;
        s->onValueChanged.AddListener([&](float v) { fired.push_back(v); });
        for (float v : c.sets) s->SetValue(v);
        EXPECT_EQ(fired, c.fired) << c.name;
        EXPECT_FLOAT_EQ(s->value(), c.final) << c.name;
        // Removed at once, because the next row's slider takes the same place and this listener
        // refers to a vector that is about to go out of scope.
        Object::DestroyImmediate(s->entity());
    }
}

TEST_F(UITest, SliderFollowsPointerAndPad) {
    auto* s = Control<Slider>("s", {500, 500}, {200, 20});  // 400..600
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    Entity* fillGo = CreateUIObject("fill", s->transform());
    // The slider shows its value by moving this rectangle's maximum anchor to the value's share of
    // the range.
    s->fillRect = static_cast<RectTransform*>(fillGo->transform());
    std::vector<float> fired;
    s->onValueChanged.AddListener([&](float v) { fired.push_back(v); });

    UIDriver::PointerDown({450, 500});
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 2);  // 0.25 of 10, halves rounded to even
    // A second PointerDown without a release moves the held pointer: 160 of 200 units along, or 8
    // of 10.
    UIDriver::PointerDown({560, 500});
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 8);  // dragged
    UIDriver::PointerUp({560, 500});
    Frame();
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax().x, 0.8f);

    // Pad moves go to the selected control, so the slider has to be selected first.
    UISystem::Get().SetSelected(s->entity());
    UIDriver::Navigate(MoveDirection::Right);
    Frame();
    UIDriver::Navigate(MoveDirection::Right);
    Frame();
    UIDriver::Navigate(MoveDirection::Right);  // at the end: no change, no event
    Frame();
    // The pad moves by one in whole-number mode, from 8 to 9 and 10; the third move is at the
    // limit and adds nothing.
    EXPECT_EQ(fired, (std::vector<float>{2, 8, 9, 10}));
    EXPECT_EQ(UISystem::Get().selected(), s->entity());
}

TEST_F(UITest, ToggleGroupKeepsOneOn) {
    Entity* groupGo = CreateUIObject("group", root);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at x = 200, 400 and 600, which the clicks below rely on.
        auto* t = Control<Toggle>("t" + std::to_string(i), {200.0f + 200.0f * static_cast<float>(i), 500});
        t->SetGroup(group);
        // The toggle pointer is captured by value since it changes with each pass; the log is
        // shared by reference.
        t->onValueChanged.AddListener([&events, t](bool on) { events.push_back(t->name() + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Click({200, 500});
    Click({400, 500});
    Click({400, 500});  // the one that is on stays on
    // The toggle that was on reports switching off before the new one reports switching on, and
    // the third click gives no event.
    EXPECT_EQ(events, (std::vector<std::string>{"t0+", "t0-", "t1+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    // With this allowed, a click on the toggle that is on turns it off and leaves the group empty.
    group->allowSwitchOff = true;
    Click({400, 500});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Builds a dropdown with the parts it needs for opening: a caption, a hidden template and three
// options. Events are collected in a list that starts empty for each test.
class DropdownTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        dropdown = Control<Dropdown>("dd", {500, 500}, {200, 40});
        Entity* caption = CreateUIObject("caption", dropdown->transform());
        dropdown->captionText = caption->AddComponent<Text>();
        // Template: a list with one item (a toggle with a label), hidden.
        Entity* templ = Box("Template", {500, 400}, {200, 160}, dropdown->transform());
        // The template spans y from 320 to 480, so an item 40 high centred at 460 lies flush with
        // its top edge.
        Entity* item = Box("Item", {500, 460}, {200, 40}, templ->transform());
        item->AddComponent<Toggle>();
        CreateUIObject("Label", item->transform())->AddComponent<Text>();
        templ->SetActive(false);
        // The dropdown is handed the template's rectangle; opening the list depends on this being
        // set.
        dropdown->templ = static_cast<RectTransform*>(templ->transform());
        dropdown->AddOptions({"Low", "Medium", "High"});
        // Attached after the options are added, so what happens while they are set up is not
        // recorded.
        dropdown->onValueChanged.AddListener([this](int v) { fired.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> fired;
};

TEST_F(DropdownTest, ValueNotifiesOnlyOnChange) {
    EXPECT_EQ(UIDriver::ShownText(dropdown->entity()), "Low");
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(7);  // clamped to the last: no change
    // Changes the value and the caption but is absent from the events.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    EXPECT_EQ(UIDriver::ShownText(dropdown->entity()), "Medium");
    // Clearing puts the value back to 0 without an event.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->SetValue(1);  // no options: nothing to choose
    EXPECT_EQ(fired, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ListShowsOptionsAndAClickChooses) {
    Click({500, 500});
    // Later lines index into the list, so the test stops here if it did not open.
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<Toggle*> items = dropdown->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(UIDriver::ShownText(items[2]->entity()), "High");
    EXPECT_TRUE(items[0]->isOn());
    // Opening moves the selection to the option currently chosen, so the pad starts from there.
    EXPECT_EQ(UISystem::Get().selected(), items[0]->entity());

    EXPECT_TRUE(UIDriver::Click(items[2]->entity()));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    Frame();

    // Choosing the option already chosen closes the list without an event.
    dropdown->Show();
    // The items are asked for again because the list was closed and reopened since the earlier
    // call.
    UIDriver::Click(dropdown->items()[2]->entity());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(fired, (std::vector<int>{2}));

    // With the pad: moving through the open list and cancelling closes it unchanged.
    dropdown->Show();
    UIDriver::Navigate(MoveDirection::Down);
    Frame();
    ASSERT_NE(UISystem::Get().selected(), nullptr);
    UIDriver::Cancel();
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    // Closing gives the selection back to the dropdown, so the pad does not lose its place.
    EXPECT_EQ(UISystem::Get().selected(), dropdown->entity());
}

// The shown list stacks its items, so the pointer picks the option it is on.
TEST_F(DropdownTest, PointerPicksAnItemOfTheShownList) {
    Click({500, 500});
    ASSERT_TRUE(dropdown->IsExpanded());
    const float centres[] = {460, 420, 380};  // the template's item, then one item height lower each
    for (int i = 0; i < 3; ++i) {
        Rect r = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(dropdown->items()[static_cast<std::size_t>(i)]->transform()));
        EXPECT_FLOAT_EQ(r.center().y, centres[i]) << i;
        EXPECT_FLOAT_EQ(r.center().x, 500) << i;
    }
    // Clicks by position and not by item: y = 380 is the centre of the third option, so a list
    // with overlapping items would choose another one.
    Click({500, 380});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(fired, (std::vector<int>{2}));

    // Items inside a content rectangle: it grows to hold them all, keeping its top.
    Entity* templ = dropdown->templ->entity();
    // The template is changed while the list is closed, since the shown list is built from it on
    // Show.
    Entity* contentGo = CreateUIObject("Content", templ->transform());
    auto* content = static_cast<RectTransform*>(contentGo->transform());
    // Anchored to the template's top edge and stretched across its width. With the pivot on the
    // top as well, a change of height moves the bottom edge alone.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 40});
    // The argument true includes inactive objects, which is needed because the template is hidden.
    templ->GetComponentInChildren<Toggle>(true)->transform()->SetParent(content);
    Frame();
    dropdown->Show();
    ASSERT_EQ(dropdown->items().size(), 3u);
    // Taken from a shown item and not from the template, whose own content is a different object.
    auto* shownContent = static_cast<RectTransform*>(dropdown->items()[0]->transform()->parent());
    // Three items of 40 each; the centres of the first and last are therefore 80 apart.
    EXPECT_FLOAT_EQ(shownContent->rect().height, 120);
    Rect first = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(dropdown->items()[0]->transform()));
    Rect last = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(dropdown->items()[2]->transform()));
    EXPECT_FLOAT_EQ(first.center().y - last.center().y, 80);
    EXPECT_FLOAT_EQ(RectTransformUtility::ScreenRect(shownContent).yMax(), first.yMax());
}

TEST_F(DropdownTest, PressOutsideClosesTheList) {
    int other = 0;
    auto* button = Control<Button>("other", {1500, 500});
    button->onClick.AddListener([&] { ++other; });
    // Opened directly, and the button stands far outside the list's area.
    dropdown->Show();
    Click({1500, 500});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(other, 0);  // that press only closed the list
    Click({1500, 500});
    EXPECT_EQ(other, 1);

    // Without a template there is no list, only an error line.
    LogCapture log;
    // The capture is created just before this, so it holds nothing but what the following Show
    // reports. The line names the dropdown, which helps to find it in a scene.
    dropdown->templ = nullptr;
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(log.texts(LogLevel::Error), (std::vector<std::string>{"UI: the dropdown dd has no template"}));
}

TEST_F(UITest, InputFieldEditsSubmitsAndEnds) {
    auto* field = Control<InputField>("name", {500, 500}, {300, 40});
    Entity* label = CreateUIObject("Text", field->transform());
    field->textComponent = label->AddComponent<Text>();
    // The limit counts code points, not bytes: the accented letter takes two bytes, so the five
    // characters kept below are six bytes long.
    field->characterLimit = 5;
    std::vector<std::string> events;
    field->onValueChanged.AddListener([&](const std::string& s) { events.push_back("value " + s); });
    field->onSubmit.AddListener([&](const std::string& s) { events.push_back("submit " + s); });
    field->onEndEdit.AddListener([&](const std::string& s) { events.push_back("end " + s); });

    UIDriver::Type("ignored");  // not focused yet
    Frame();
    Click({500, 500});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::current() == nullptr);  // no event system object is needed
    UIDriver::Type("Mir\xC3\xA9vand");                 // cut at five code points
    Frame();
    // The backspace removes the last character and fires a value event; the newline then submits
    // and ends the edit.
    UIDriver::Type("\b\n");
    Frame();
    EXPECT_FALSE(field->isFocused());
    // The order matters to listeners: the value changes first, then comes the submit and last the
    // end of editing. The text typed before the field had focus appears nowhere.
    EXPECT_EQ(events, (std::vector<std::string>{"value Mir\xC3\xA9v", "value Mir\xC3\xA9", "submit Mir\xC3\xA9",
                                                "end Mir\xC3\xA9"}));
    EXPECT_EQ(UIDriver::ShownText(field->entity()), "Mir\xC3\xA9");

    // Losing the selection ends the edit.
    events.clear();
    // Focuses the field without a click, so the click that follows serves only to take the focus
    // away.
    field->ActivateInputField();
    Box("elsewhere", {1500, 500}, {100, 100});
    Click({1500, 500});
    // Leaving the field ends the edit without a submit, and without a value event because the text
    // did not change.
    EXPECT_EQ(events, (std::vector<std::string>{"end Mir\xC3\xA9"}));
}

TEST_F(UITest, ScrollViewNormalisedPosition) {
    Entity* view = Box("view", {500, 500}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    Entity* contentGo = CreateUIObject("content", view->transform());
    auto* content = static_cast<RectTransform*>(contentGo->transform());
    // With anchors and pivot on the top edge, the anchored y is the distance scrolled: 0 at the
    // top, 800 at the bottom.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});  // 800 hidden below the view
    scroll->content = content;
    scroll->horizontal = false;

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    // The normalised position counts from the bottom, so 0.25 is (1 - 0.25) * 800 = 600 from the
    // top.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);

    // The wheel moves by its delta, clamped to the content.
    UIDriver::PointerMove({500, 500});
    // A positive delta scrolls towards the top, from 600 to 500; the large negative one stops at
    // the bottom.
    UIDriver::Scroll({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500.0f);
    UIDriver::Scroll({0, -5000});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // The setter clamps as well: 7 reads back as 1.
    scroll->SetVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

// A list scrolled by a finger that lands on one of its buttons: a small slip still clicks the
// button, a real drag scrolls and clicks nothing.
TEST_F(UITest, DraggingAcrossAButtonScrollsInsteadOfClicking) {
    Entity* view = Box("view", {500, 500}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    Entity* contentGo = CreateUIObject("content", view->transform());
    auto* content = static_cast<RectTransform*>(contentGo->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->content = content;
    scroll->horizontal = false;
    // The button is a child of the content, so a press on it is also a press inside the scroll
    // view, and it travels with the content.
    auto* button = Control<Button>("slot", {500, 500}, {200, 50}, contentGo->transform());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    struct Case {
        const char* name;
        std::vector<Vector2> path;  // press at the first point, release at the last
        int clicks;
        float contentY;
    };
    // A move of 6 units stays a click. In the drag row the first 5 units fall under the threshold
    // and scrolling counts from there: 605 - 505 = 100, not the 105 travelled since the press.
    const Case cases[] = {
        {"tap", {{500, 500}, {500, 500}}, 1, 0.0f},
        {"slip under the threshold", {{500, 500}, {500, 504}, {500, 506}}, 1, 0.0f},
        {"drag up", {{500, 500}, {500, 505}, {500, 605}, {500, 605}}, 0, 100.0f},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // Back to the top for each row, so the expected content position is measured from 0.
        scroll->SetVerticalNormalizedPosition(1.0f);
        UIDriver::PointerDown(c.path.front());
        Frame();
        // Covers the points between the first and the last, which belong to the press and the
        // release. Adding to i keeps the unsigned size from being reduced below zero.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            UIDriver::PointerMove(c.path[i]);
            Frame();
        }
        UIDriver::PointerUp(c.path.back());
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.contentY) << c.name;
    }

    // A button that takes its own drags (an event trigger beside it) keeps its click.
    button->entity()->AddComponent<EventTrigger>();
    scroll->SetVerticalNormalizedPosition(1.0f);
    clicks = 0;
    UIDriver::PointerDown({500, 500});
    Frame();
    // A move of 20 is over the distance that counted as a slip above, yet it ends on the same
    // button, which is 50 high.
    UIDriver::PointerMove({500, 520});
    Frame();
    UIDriver::PointerUp({500, 520});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, VerticalLayoutStacksChildrenAndRelaysOnActivate) {
    Entity* panel = CreateUIObject("panel", root);
    static_cast<RectTransform*>(panel->transform())->SetSizeDelta({300, 500});  // top edge y = 250
    std::vector<RectTransform*> kids;
    for (float h : {40.0f, 60.0f, 20.0f}) {
        Entity* k = CreateUIObject("k", panel->transform());
        static_cast<RectTransform*>(k->transform())->SetSizeDelta({100, h});
        kids.push_back(static_cast<RectTransform*>(k->transform()));
    }
    auto* layout = panel->AddComponent<VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->padding.left = 5;
    layout->spacing = 4;
    // The padding and spacing were written straight to fields after the component was added, so
    // the group is switched off and on to apply them.
    layout->SetEnabled(false);
    layout->SetEnabled(true);  // enabling lays out at once
    // Both helpers give an edge in the panel's own space, by adding the rectangle's edge to the
    // position of the child's pivot.
    auto topOf = [](RectTransform* r) { return r->localPosition().y + r->rect().yMax(); };
    auto leftOf = [](RectTransform* r) { return r->localPosition().x + r->rect().xMin(); };
    EXPECT_FLOAT_EQ(topOf(kids[0]), 250 - 10);
    EXPECT_FLOAT_EQ(topOf(kids[1]), 250 - 10 - 40 - 4);
    EXPECT_FLOAT_EQ(topOf(kids[2]), 250 - 10 - 40 - 4 - 60 - 4);
    // The panel is 300 wide around its centre, so its left edge is at -150.
    EXPECT_FLOAT_EQ(leftOf(kids[2]), -150 + 5);
    // Spacing goes between children and not after the last, for a total of 138.
    EXPECT_FLOAT_EQ(layout->preferredLength(), 10 + 40 + 4 + 60 + 4 + 20);

    // A hidden child leaves no gap, after the next frame's layout.
    kids[1]->entity()->SetActive(false);
    // Hiding a child does not move the others until the frame's layout runs; the third child then
    // takes the second one's place at 196.
    Frame();
    EXPECT_FLOAT_EQ(topOf(kids[2]), 250 - 10 - 40 - 4);

    layout->childAlignment = LayoutAlignment::UpperCenter;
    // Controlling and expanding together make a child fill the panel's width less the left
    // padding, 295 in place of its own 100.
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    // Lays out immediately, so the changed fields can be checked without a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(panel->transform()));
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 300 - 5);
}

TEST_F(UITest, HorizontalLayoutRowsChildrenAndOnlyWhileEnabled) {
    Entity* bar = CreateUIObject("bar", root);
    static_cast<RectTransform*>(bar->transform())->SetSizeDelta({500, 300});  // left -250, top 150
    std::vector<RectTransform*> kids;
    for (float w : {40.0f, 60.0f, 20.0f}) {
        Entity* k = CreateUIObject("k", bar->transform());
        static_cast<RectTransform*>(k->transform())->SetSizeDelta({w, 50});
        kids.push_back(static_cast<RectTransform*>(k->transform()));
    }
    auto* layout = bar->AddComponent<HorizontalLayoutGroup>();
    layout->padding.left = 10;
    layout->padding.top = 5;
    layout->spacing = 4;
    auto leftOf = [](RectTransform* r) { return r->localPosition().x + r->rect().xMin(); };
    auto topOf = [](RectTransform* r) { return r->localPosition().y + r->rect().yMax(); };

    struct Case {
        LayoutAlignment align;
        float firstLeft, top;
    };
    // The row is 128 wide (362 free across 490) and each child 50 high (245 free across 295).
    const Case cases[] = {
        {LayoutAlignment::UpperLeft, -240, 145},
        {LayoutAlignment::MiddleCenter, -240 + 181, 145 - 122.5f},
        {LayoutAlignment::LowerRight, -240 + 362, 145 - 245},
    };
    for (const Case& c : cases) {
        layout->childAlignment = c.align;
        // A new alignment takes effect in the frame's layout, not when the field is written.
        Frame();
        // Free space is shared out by alignment: none before the row on the left, half of 362 in
        // the centre and the whole of it on the right. In the centre the first child starts at
        // -240 + 181 = -59.
        EXPECT_FLOAT_EQ(leftOf(kids[0]), c.firstLeft) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(leftOf(kids[1]), c.firstLeft + 40 + 4) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(leftOf(kids[2]), c.firstLeft + 40 + 4 + 60 + 4) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(topOf(kids[2]), c.top) << static_cast<int>(c.align);
    }
    // The preferred length is the left padding and the row, independent of the alignment.
    EXPECT_FLOAT_EQ(layout->preferredLength(), 10 + 128);

    // Switched off, the group leaves its children where they are put; switched on, it takes them back.
    layout->childAlignment = LayoutAlignment::UpperLeft;
    layout->SetEnabled(false);
    // The frame after this would move the child back if the disabled group still took part in
    // layout.
    kids[0]->SetAnchoredPosition({400, -100});
    Frame();
    EXPECT_FLOAT_EQ(kids[0]->anchoredPosition().x, 400);
    // Enabling places the children within this call, with no frame in between.
    layout->SetEnabled(true);
    EXPECT_FLOAT_EQ(leftOf(kids[0]), -240);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A copy of a control works its own parts, not the template's.
TEST_F(UITest, ClonedControlsPointAtTheirOwnParts) {
    auto* slider = Control<Slider>("s", {500, 500}, {200, 20});
    Entity* fill = CreateUIObject("fill", slider->transform());
    slider->fillRect = static_cast<RectTransform*>(fill->transform());
    Entity* groupGo = CreateUIObject("group", root);
    auto* toggle = Control<Toggle>("t", {500, 300});
    toggle->graphic = Box("check", {500, 300}, {10, 10}, toggle->transform())->GetComponent<Image>();
    toggle->SetGroup(groupGo->AddComponent<ToggleGroup>());
    // Set before copying, so the original has a value of its own to compare with once the copy
    // changes.
    slider->SetValue(0.25f);

    Entity* sc = Object::Clone(slider->entity(), root);
    auto* copy = sc->GetComponent<Slider>();
    // A reference to a part of the copied tree, the control's own object included, is redirected
    // to the matching part of the copy.
    EXPECT_EQ(copy->targetGraphic.get(), sc->GetComponent<Image>());
    ASSERT_TRUE(copy->fillRect);
    EXPECT_EQ(copy->fillRect->parent(), sc->transform());
    // If the copy still pointed at the original's fill, this would move that one to 0.5 and leave
    // its own where it was; the next two checks cover both sides.
    copy->SetValue(0.5f);
    EXPECT_FLOAT_EQ(copy->fillRect->anchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);

    Entity* tc = Object::Clone(toggle->entity(), root);
    auto* tcopy = tc->GetComponent<Toggle>();
    // The check mark is a child of the toggle and is copied along with it, so the copy's graphic
    // must sit under the copy.
    EXPECT_EQ(tcopy->graphic->transform()->parent(), tc->transform());
    EXPECT_EQ(tcopy->group(), toggle->group());  // outside the copied tree: shared
}

}  // namespace
}  // namespace engine::ui
