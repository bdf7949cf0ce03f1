/*
 * Drives several small interface pieces from per-frame input and time. The pop-up runs one
 * sequence at a time and starts from its current scale, so opening and closing can interrupt each
 * other. Pad navigation picks a default item when nothing is selected and keeps the emulated
 * cursor on the selection, while the slider and the scrolled text turn button presses and wheel
 * movement into values. PadPressedThisFrame is the shared pad check, also used by the settings
 * panels.
 */
#include "game/interface/small_components.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/control_management.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"

// Takes the button as a member function pointer, so the current pad is looked up and checked for
// null in one place.
bool PadPressedThisFrame(engine::ButtonControl& (engine::Gamepad::*button)() const) {
    auto* pad = engine::Gamepad::current();
    return pad && (pad->*button)().wasPressedThisFrame();
}

// WindowsPopUp ------------------------------------------------------------------------------------
void WindowsPopUp::OnCreate() {
    // A rect assigned beforehand is kept; the object's own is only a fallback.
    if (!rect) rect = GetComponent<engine::ui::RectTransform>();
}

float WindowsPopUp::scale() const { return transform()->localScale().x; }

void WindowsPopUp::Place(float s, engine::Vector2 position) {
    transform()->SetLocalScale({s, s, s});
    if (rect) rect->SetAnchoredPosition(position);
}

void WindowsPopUp::Open(engine::Vector2 origin, engine::Vector2 open, const std::string& text, bool buttonOrNot) {
    if (textOnly) textOnly->SetActive(!buttonOrNot);
    if (buttonChoice) buttonChoice->SetActive(buttonOrNot);
    textDisplayed = text;
    if (auto* target = buttonOrNot ? textButtonUI.get() : textOnlyUI.get()) target->SetText(text);
    // Both points are stored because Close takes none and travels back along the same line.
    originPoint = origin;
    openPoint = open;
    // A sequence still running would go on placing the window against the new one.
    StopAllSequences();
    _running = StartSequence(Opening());
}

void WindowsPopUp::Close() {
    StopAllSequences();
    _running = StartSequence(Closing());
}

engine::Sequence WindowsPopUp::Opening() {
    // Drawn above its siblings under the folder.
    transform()->SetParent(nullptr, true);
    if (folder) transform()->SetParent(folder.get(), true);
    transform()->SetAsLastSibling();
    // Resumes from the current scale. Interrupted at 0.4 while closing, it opens on from 0.4
    // instead of jumping to 0.
    float t = scale();
    while (t < 1.0f) {
        t = std::min(t + engine::Time::delta() * openCloseSpeed, 1.0f);
        Place(t, originPoint + (openPoint - originPoint) * t);
        co_await engine::Wait::Seconds(0.01f);
    }
    // Needed when the loop does not run: a window already at full scale still moves to the new
    // open point.
    Place(1.0f, openPoint);
}

engine::Sequence WindowsPopUp::Closing() {
    // Progress is the inverse of scale: at scale 0.4 it is 0.6, which gives the same position that
    // Opening uses at 0.4, so reversing causes no jump.
    float t = 1.0f - scale();
    while (t < 1.0f) {
        t = std::min(t + engine::Time::delta() * openCloseSpeed, 1.0f);
        Place(1.0f - t, openPoint + (originPoint - openPoint) * t);
        co_await engine::Wait::Seconds(0.01f);
    }
    Place(0.0f, originPoint);
}

// GamepadNavigation -------------------------------------------------------------------------------
namespace {
bool UsingSelection() { return CursorEmulator::instance && CursorEmulator::instance->isUsingSelection; }

bool NavigatePressedThisFrame() {
    auto* set = ControlManagement::inputActions();
    auto* navigate = set ? set->FindAction("UI/Navigate") : nullptr;
    return navigate && navigate->WasPressedThisFrame();
}
}  // namespace

void GamepadNavigation::OnActivate() {
    Instance = this;
    if (UsingSelection()) SelectDefaultItem();
}

void GamepadNavigation::OnDeactivate() {
    // Another instance may have registered itself in the meantime, and it must not be cleared.
    if (Instance.get() == this) Instance.reset();
}

void GamepadNavigation::SelectDefaultItem() {
    if (!m_defaultItem) return;
    if (auto* es = engine::ui::EventSystem::current()) es->SetSelected(m_defaultItem.get());
}

void GamepadNavigation::AfterUpdate() {
    if (!UsingSelection()) return;
    auto* es = engine::ui::EventSystem::current();
    engine::Entity* selected = es ? es->currentSelected() : nullptr;
    if (!selected) {
        // The first navigation press only selects the default item; the cursor moves to it on a
        // later frame.
        if (NavigatePressedThisFrame()) SelectDefaultItem();
        return;
    }
    auto* rect = selected->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    rect->GetWorldCorners(m_worldCorners);
    engine::Vector3 centre{};
    // The centre is the mean of the four corners, each weighted by a quarter.
    for (const auto& c : m_worldCorners) centre = centre + c * 0.25f;
    CursorEmulator::instance->gamepadMouseSmoothPos = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
}

// GamepadSlider -----------------------------------------------------------------------------------
void GamepadSlider::OnCreate() {
    if (!m_slider) m_slider = GetComponent<engine::ui::Slider>();
}

void GamepadSlider::Update() {
    if (!m_pointerIsOver || !m_slider || !engine::Gamepad::current()) return;
    using G = engine::Gamepad;
    // The left buttons are tested first, so pressing both sides in one frame steps down.
    if (PadPressedThisFrame(&G::leftShoulder) || PadPressedThisFrame(&G::leftTrigger))
        m_slider->SetValue(m_slider->value() - m_step);
    else if (PadPressedThisFrame(&G::rightShoulder) || PadPressedThisFrame(&G::rightTrigger))
        m_slider->SetValue(m_slider->value() + m_step);
}

// ScrollCustom ------------------------------------------------------------------------------------
void ScrollCustom::Start() {
    if (creditsText) sizePixel = creditsText->rect().height;
}

void ScrollCustom::Update() {
    if (creditsText && creditsText->rect().height != sizePixel) {
        sizePixel = creditsText->rect().height;
        // The handle takes a tenth of the track, 50 for a track of 500, which matches the slider's
        // usable range of 0 to 0.9.
        if (handleSlider && bgSlider)
            handleSlider->SetSizeDelta({handleSlider->sizeDelta().x, bgSlider->rect().height * 0.1f});
    }
    const float wheel = ControlManagement::GetMouseScrollValue(false);
    if (wheel != 0.0f) {
        // A positive wheel value scrolls back towards the start. currentVal stays within 0 to 1
        // and is scaled by 0.9 for the slider.
        currentVal = std::clamp(currentVal - wheel * engine::Time::delta() * scrollSpeed, 0.0f, 1.0f);
        if (slider) slider->SetValue(currentVal * 0.9f);
    }
}

void ScrollCustom::UpdatePos_Slider(float value) {
    if (value > 0.9f) {
        value = 0.9f;
        // Brought back without a second round through this handler.
        if (slider) slider->SetValueWithoutNotify(value);
    }
    // Undoes the 0.9 scaling: 0.45 gives 0.5, and 0.95 is first cut to 0.9 and gives 1.
    currentVal = value / 0.9f;
    UpdatePos();
}

void ScrollCustom::UpdatePos() {
    // Halfway through a text 1200 high, the offset is 600.
    if (creditsText) creditsText->SetAnchoredPosition({0.0f, sizePixel * currentVal});
}
