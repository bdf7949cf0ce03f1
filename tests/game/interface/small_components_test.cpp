// The small interface pieces: the pop-up growing out of a point and back, the shoulder-stepped
// slider, the scrolled text and the pad navigation's default selection.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/interface/small_components.hpp"

namespace {

// The engine is the first member, so it exists before the constructor adds a canvas and an event
// system, and it outlives the input driver.
struct Ui {
    engine::Engine eng;
    engine::InputTestDriver in;
    engine::Entity* canvas = nullptr;
    Ui() {
        canvas = engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::Entity::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }
    void Frames(int n) { in.Frames(n); }
    engine::ui::RectTransform* Rect(const std::string& name) {
        return engine::ui::CreateUIObject(name, canvas->transform())->GetComponent<engine::ui::RectTransform>();
    }
};

TEST(WindowsPopUp, GrowsFromItsOriginAndReversesFromWhereItStands) {
    Ui u;
    auto* rect = u.Rect("PopUp");
    auto* text = engine::ui::CreateUIObject("Text", rect)->AddComponent<engine::text::RichText>();
    auto* popup = rect->entity()->AddComponent<WindowsPopUp>();
    popup->textOnlyUI = text;
    popup->textOnly = text->entity();
    rect->SetLocalScale({0.0f, 0.0f, 0.0f});
    u.Frames(1);
    popup->Open({0.0f, 0.0f}, {300.0f, 150.0f}, "Hello", false);
    EXPECT_EQ(text->text(), "Hello");
    u.Frames(10);  // 3 per second on 1/60 s steps: 0.5
    const float half = rect->localScale().x;
    // The tolerance is slightly more than one frame's 3/60 = 0.05, so a first step taken a frame
    // earlier or later still passes.
    EXPECT_NEAR(half, 0.5f, 0.06f);
    // Compared with the measured scale, not with 0.5: position and size must share one progress
    // value, so a scale of 0.5 goes with x = 150.
    EXPECT_NEAR(rect->anchoredPosition().x, 300.0f * half, 0.5f);
    popup->Close();
    u.Frames(3);
    // Three closing frames take off about 0.15, leaving roughly 0.35; a close that restarted from
    // 1 would stand near 0.85 and fail here.
    EXPECT_LT(rect->localScale().x, half);
    EXPECT_GT(rect->localScale().x, 0.2f);  // shrinking from where it stood, not from 1
    popup->Open({0.0f, 0.0f}, {300.0f, 150.0f}, "Again", false);
    // A full run needs 20 frames, so 40 overshoot it and the exact checks hold only if progress
    // stops at its end.
    u.Frames(40);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 150.0f);
    popup->Close();
    u.Frames(40);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
}

TEST(GamepadSlider, StepsOncePerShoulderOrTriggerPressWhileHovered) {
    Ui u;
    auto& pad = u.in.AddGamepad();
    auto* rect = u.Rect("Slider");
    auto* slider = rect->entity()->AddComponent<engine::ui::Slider>();
    slider->SetValue(0.5f);
    auto* stepper = rect->entity()->AddComponent<GamepadSlider>();
    u.Frames(1);
    u.in.Press(pad.rightShoulder());
    u.Frames(5);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);  // not hovered
    // Released before hovering starts, so the next press of this button is a new one.
    u.in.Release(pad.rightShoulder());
    u.Frames(1);
    stepper->m_pointerIsOver = true;
    // The expected values build on each other from 0.5: right shoulder and right trigger add 0.1
    // each, the left pair takes it off again, so the order of the rows matters.
    const std::pair<engine::ButtonControl*, float> presses[] = {
        {&pad.rightShoulder(), 0.6f}, {&pad.rightTrigger(), 0.7f}, {&pad.leftShoulder(), 0.6f}, {&pad.leftTrigger(), 0.5f}};
    for (const auto& [button, expected] : presses) {
        u.in.Press(*button);
        u.Frames(10);  // held: one step
        u.in.Release(*button);
        u.Frames(1);
        EXPECT_NEAR(slider->value(), expected, 1e-5f);
    }
}

TEST(ScrollCustom, TheSliderStopsAtNineTenthsWhereTheTextSitsAtItsFullHeight) {
    Ui u;
    auto* text = u.Rect("Credits");
    text->SetSizeDelta({100.0f, 400.0f});
    auto* sliderRect = u.Rect("Slider");
    auto* slider = sliderRect->entity()->AddComponent<engine::ui::Slider>();
    auto* scroll = sliderRect->entity()->AddComponent<ScrollCustom>();
    scroll->creditsText = text;
    scroll->slider = slider;
    // No frame passes between SetValue and the checks below, so the text must move inside this
    // callback.
    slider->onValueChanged.AddListener([scroll](float v) { scroll->UpdatePos_Slider(v); });
    u.Frames(1);
    EXPECT_FLOAT_EQ(scroll->sizePixel, 400.0f);
    // 0.45 is half of the 0.9 limit, so the scroll is 0.5 and the text moves 0.5 x 400 = 200.
    slider->SetValue(0.45f);
    EXPECT_FLOAT_EQ(scroll->currentVal, 0.5f);
    EXPECT_FLOAT_EQ(text->anchoredPosition().y, 200.0f);
    slider->SetValue(1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
    EXPECT_FLOAT_EQ(scroll->currentVal, 1.0f);
    EXPECT_FLOAT_EQ(text->anchoredPosition().y, 400.0f);
}

TEST(GamepadNavigation, SelectsItsDefaultInSelectionModeAndPutsThePadPointerOnTheSelection) {
    Ui u;
    auto* cursor = engine::Entity::Create("Cursor")->AddComponent<CursorEmulator>();
    auto* button = u.Rect("Button");
    button->SetSizeDelta({100.0f, 50.0f});
    button->SetAnchoredPosition({40.0f, 20.0f});
    button->entity()->AddComponent<engine::ui::Button>();
    auto* navRect = u.Rect("Nav");
    // Inactive while the component is added, so the default item is in place before the first
    // activation.
    navRect->entity()->SetActive(false);
    auto* nav = navRect->entity()->AddComponent<GamepadNavigation>();
    nav->SetDefaultItem(button->entity());
    auto* es = engine::ui::EventSystem::current();

    navRect->entity()->SetActive(true);  // pointing, not selecting: nothing chosen
    u.Frames(1);
    EXPECT_EQ(es->currentSelected(), nullptr);
    EXPECT_EQ(GamepadNavigation::Instance.get(), nav);
    navRect->entity()->SetActive(false);
    EXPECT_EQ(GamepadNavigation::Instance.get(), nullptr);

    // Switched on while the navigation is inactive, so the next activation is what makes the
    // choice.
    cursor->isUsingSelection = true;
    navRect->entity()->SetActive(true);
    u.Frames(1);
    EXPECT_EQ(es->currentSelected(), button->entity());
    engine::Vector3 corners[4];
    button->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the button's centre; an exact match after one
    // frame means the pointer is put there, not eased.
    EXPECT_FLOAT_EQ(cursor->gamepadMouseSmoothPos.x, (corners[0].x + corners[2].x) / 2.0f);
    EXPECT_FLOAT_EQ(cursor->gamepadMouseSmoothPos.y, (corners[0].y + corners[2].y) / 2.0f);
}

}  // namespace
