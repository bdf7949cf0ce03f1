/*
 * Declares how the menu's parts reach each other without holding pointers: static events for
 * messages, a static click event for buttons, and a static reference for the pop-up. The pop-up is
 * built on two of the buttons declared here and takes its answers from their click listeners.
 * Public fields without a leading role in the logic are settings that need their values before
 * OnCreate or the first toggle reads them.
 */
#pragma once
// The shared pieces of the desktop menu: the notifier through which its windows talk, the button
// with toggles and exclusive groups, the dropdown, and the one confirmation pop-up.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/selectable.hpp"
#include "game/interface/abs_panel.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

// Holds no state besides its events, all static. Senders call a Dispatch method and listeners
// subscribe to the event, so neither needs to know the other.
class MenuOSNotifier {
public:
    static inline engine::Event<std::int32_t> OnSaveSlotSelected;
    // Followed by OnSaveInfoChanged whenever it is sent through its Dispatch method, so a listener
    // to both is called twice for one deletion.
    static inline engine::Event<std::int32_t> OnSaveInfoDeleted;
    static inline engine::Event<> OnSaveInfoChanged;
    static inline engine::Event<> OnStopWritingClicked;
    static inline engine::Event<> OnResumeWritingClicked;
    static inline engine::Event<> OnTheEndScreenplayerComplete;
    static inline engine::Event<> OnKeyBindingComplete;

    static void Dispatch_OnSaveSlotSelected(std::int32_t slot);
    static void Dispatch_OnSaveInfoDeleted(std::int32_t slot);
    static void Dispatch_OnSaveInfoChanged() { OnSaveInfoChanged.Invoke(); }
    static void Dispatch_OnStopWritingClicked() { OnStopWritingClicked.Invoke(); }
    static void Dispatch_OnResumeWritingClicked() { OnResumeWritingClicked.Invoke(); }
    static void Dispatch_OnTheEndScreenplayerComplete() { OnTheEndScreenplayerComplete.Invoke(); }
    static void Dispatch_OnKeyBindingComplete() { OnKeyBindingComplete.Invoke(); }
};

// A button that can be a toggle, alone or in an exclusive group, and that reports every click
// program-wide.
class DeUIButton : public engine::ui::Button {
public:
    using Handler_OnClick = std::function<void(DeUIButton*)>;
    // Shared by all buttons and passes the clicked one along. It is separate from the inherited
    // onClick, which belongs to a single button and differs in name by the first letter's case.
    static inline engine::Event<DeUIButton*> OnClick;

    // A toggle request kept until Start. A default-constructed command counts as pending, which is
    // why the button's own member is initialised with set = false.
    struct OnStartupCommand {
        bool set = true;
        bool toggleOn = false;
        bool dispatchEvents = false;
    };

    // Mirrors the last value handed to the base class by SetInteractable or DoToggle.
    bool _isInteractable = true;
    bool _isToggle = false;
    // Change it through Toggle or DoToggle; writing it directly skips the group, the visuals and
    // the events, and makes the next matching DoToggle return early.
    bool _isOn = false;
    bool _borderOnlyWhenOff = false;
    // Has effect just together with a non-empty _groupId; see grouped().
    bool _isToggleGroup = false;
    std::string _groupId;
    std::shared_ptr<engine::ui::Sprite> _toggleSprite;
    // Label text while on. If it is empty, the label is never looked up or changed.
    std::string _toggleText;
    engine::ui::ColorBlock toggledColors;
    engine::Event<> onToggle;
    // Raised when turning on, just before onToggle, which is raised for both directions.
    engine::Event<> onToggleOn;

    void Toggle(bool toggleOn, bool dispatchEvents = true);
    // The step behind Toggle and clicks. It does not check _isToggle, so callers do. ignoreGroup
    // leaves the peers alone and is meant for a button being switched off by one of them.
    virtual bool DoToggle(bool toggleOn, bool ignoreGroup, bool dispatchEvents);
    bool interactable() const { return engine::ui::Button::interactable(); }
    void SetInteractable(bool value) override;
    bool isToggle() const { return _isToggle; }
    // Reports the flag alone, so it can be true for a button that has no group id and therefore
    // acts on its own.
    bool isToggleGroup() const { return _isToggleGroup; }
    bool isOn() const { return _isOn; }
    bool isSelected() const;
    static void Dispatch_OnClick(DeUIButton* button) { OnClick.Invoke(button); }
    // The members of a group, for the group's own bookkeeping and the tests.
    static const std::vector<DeUIButton*>* GroupMembers(const std::string& groupId);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnSubmit(engine::ui::BaseEventData& e) override;

private:
    static std::map<std::string, std::vector<DeUIButton*>>& _toggleGroupToButtons();
    bool grouped() const { return _isToggleGroup && !_groupId.empty(); }
    // Set at the end of OnCreate; from then on Toggle acts at once instead of storing its request.
    bool _awoken = false;
    OnStartupCommand _onStartupCommand{false, false, false};
    // Becomes true at the first change of state, after which the stored defaults are not read
    // again from the button.
    bool _defsSet = false;
    engine::ui::ColorBlock _defColors;
    std::string _defText;
    bool _hasTargetImage = false;
    bool _hasTextField = false;
    engine::Ref<engine::ui::Image> _targetImage;
    engine::Ref<engine::ui::TextGraphic> _textField;
    // Starts at -1, which no frame number from 0 upwards equals, so the first click is accepted.
    std::int64_t _lastInteractionFrame = -1;
};

// A dropdown whose list opens scrolled to the chosen option.
class DeUIDropdown : public engine::ui::Dropdown {
public:
    void OnDestroy() override;

protected:
    engine::Entity* CreateDropdownList(engine::Entity* templateObject) override;

private:
    engine::Sequence ScrollToSelected();
    // Kept so that a pending scroll can be stopped when the list is opened again or the dropdown
    // is destroyed.
    engine::SequenceHandle _coCreateDropdownListDelay;
};

// The menu's one confirmation pop-up.
class Popup : public engine::Component {
public:
    // Set in OnCreate and cleared in OnDestroy. The static Open and Close log an error and do
    // nothing while it is empty.
    static inline engine::Ref<Popup> I;

    // These four distances feed CalculateSizesAndApply. The two margins alone add 60 + 60 = 120 to
    // the content height, and the button distances count just when buttons are shown.
    float _topMargin = 60.0f;
    float _bottomMargin = 60.0f;
    float _textToButtonsDistance = 30.0f;
    float _buttonsDistance = 10.0f;
    engine::Ref<engine::text::RichText> _tf;
    engine::Ref<engine::ui::RectTransform> _contentRT;
    engine::Ref<DeUIButton> _btConfirm;
    engine::Ref<DeUIButton> _btCancel;

    bool initialized = false;

    static void Open(const std::string& title, const std::string& message, const std::string& confirmLabel,
                     std::function<void()> onConfirm);
    static void Open(const std::string& title, const std::string& message, const std::string& confirmLabel,
                     const std::string& cancelLabel, std::function<void()> onConfirm, std::function<void()> onCancel);
    static void Close(bool immediate);

    void DoOpen(const std::string& title, const std::string& message, const std::string& confirmLabel,
                const std::string& cancelLabel, std::function<void()> onConfirm, std::function<void()> onCancel);
    void DoClose(bool immediate);
    void CalculateSizesAndApply(bool hasConfirm, bool hasCancel);
    static void SetRectTransformY(engine::ui::RectTransform* rt, float y);
    // Stays true during an animated close, because the entity is deactivated when the animation
    // has finished.
    bool isOpenNow() const { return entity() && entity()->activeSelf(); }

    void TestOpen_TitleMessageConfirm();
    void TestOpen_All();
    void TestClose();

    void OnCreate() override;
    void OnDestroy() override;

private:
    // Both actions are replaced at each opening, so an action from an earlier pop-up does not
    // carry over.
    std::function<void()> _onConfirm;
    std::function<void()> _onCancel;
    // Measured once from the confirm button and used for both buttons, so the layout assumes they
    // are equally high.
    float _btHeight = 0.0f;
    engine::Ref<engine::ui::CanvasGroup> _cg;
    engine::Ref<engine::ui::RectTransform> _tfRT, _btConfirmRT, _btCancelRT;
    engine::Ref<engine::ui::TextGraphic> _tfConfirm, _tfCancel;
    engine::tween::Tween _bgTween;
    engine::tween::Tween _openTween;
    // The content's y position before any animation, from which the start of the opening movement
    // is derived.
    float _restY = 0.0f;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
