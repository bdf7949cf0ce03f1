#pragma once
// Small pieces shared by the menu and the in-game interface: a pop-up that grows out of a point,
// the pad navigation's default selection, a slider stepped by the shoulder buttons, a scrolled text
// and the top bar's handheld sizes.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/input/devices.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

// A button of the current pad went down this frame; false without a pad.
bool PadPressedThisFrame(engine::ButtonControl& (engine::Gamepad::*button)() const);

class WindowsPopUp : public engine::Component {
public:
    engine::Vector2 originPoint{};
    engine::Vector2 openPoint{};
    std::string textDisplayed;
    float openCloseSpeed = 3.0f;
    engine::Ref<engine::Transform> folder;
    engine::Ref<engine::text::RichText> textOnlyUI, textButtonUI;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::Entity> textOnly, buttonChoice;

    void Open(engine::Vector2 origin, engine::Vector2 open, const std::string& text, bool buttonOrNot);
    void Close();

    void OnCreate() override;

private:
    engine::Sequence Opening();
    engine::Sequence Closing();
    float scale() const;
    void Place(float scale, engine::Vector2 position);
    engine::SequenceHandle _running;
};

class GamepadNavigation : public engine::Component {
public:
    static inline engine::Ref<GamepadNavigation> Instance;

    engine::Ref<engine::ui::RectTransform> m_root;
    engine::Ref<engine::Entity> m_defaultItem;
    engine::Vector3 m_worldCorners[4]{};

    void SetDefaultItem(engine::Entity* item) { m_defaultItem = item; }
    void SelectDefaultItem();

    void OnActivate() override;
    void OnDeactivate() override;
    void AfterUpdate() override;
};

class GamepadSlider : public engine::Component, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
public:
    float m_step = 0.1f;
    engine::Ref<engine::ui::Slider> m_slider;
    bool m_pointerIsOver = false;

    void OnCreate() override;
    void Update() override;
    void OnPointerEnter(engine::ui::PointerEventData&) override { m_pointerIsOver = true; }
    void OnPointerExit(engine::ui::PointerEventData&) override { m_pointerIsOver = false; }
};

class ScrollCustom : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> creditsText;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::RectTransform> handleSlider, bgSlider;
    float scrollSpeed = 10.0f;
    float currentVal = 0.0f;
    float sizePixel = -1.0f;

    void UpdatePos_Slider(float value);
    void UpdatePos();

    void Start() override;
    void Update() override;
};

// Sizes of a handheld layout of the menu's top bar, and the defaults to return to.
class TopBar : public engine::Component {
public:
    float _switchHandledHeight = 60.0f;
    std::vector<engine::Ref<engine::text::RichText>> _texts;
    float _switchHandledFontSize = 30.0f;
    std::vector<engine::Ref<engine::ui::RectTransform>> _icons;
    engine::Vector3 _switchIconsScale{1.5f, 1.5f, 1.5f};
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Vector2 _defaultSizeDelta{};
    float _defaultFontSize = 0.0f;
    engine::Vector3 _defaultIconsScale{1.0f, 1.0f, 1.0f};
};
