/*
 * Runs the menu's shared controls: events passed between windows, toggle buttons with exclusive
 * groups, a dropdown that scrolls to its choice, and the open and close animations of panels and
 * the pop-up. A click enters through DeUIButton::OnPointerClick, runs the button's own listeners,
 * flips the toggle if there is one, and then goes out on the static OnClick. Grouped buttons find
 * each other through one static map, filled in OnCreate and emptied in OnDestroy. Panels and the
 * pop-up build their tweens once in OnCreate and replay them forwards or backwards, so OnCreate
 * has to run before they are opened or closed. When a closing animation has rewound to its start,
 * the rewind callback deactivates the entity.
 */
#include "game/interface/menu_os_components.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;
// Every tween built in this file carries this id, which comes from MenuOS so that the panels and
// the pop-up share one value.
constexpr int kTweenId = MenuOS::TweenId;

// MenuOSNotifier --------------------------------------------------------------------------------
void MenuOSNotifier::Dispatch_OnSaveSlotSelected(std::int32_t slot) {
    // The instance is tested first because this static dispatcher can be called while no MenuOS
    // exists; in that case the event is still sent, just without a log line.
    if (MenuOS::I && MenuOS::I->_debug.active) engine::Log::Info("Dispatched OnSaveSlotSelected " + std::to_string(slot));
    OnSaveSlotSelected.Invoke(slot);
}

// A deletion is also a change, so both events go out, the specific one first. Code that merely
// redraws the saves can listen to OnSaveInfoChanged alone.
void MenuOSNotifier::Dispatch_OnSaveInfoDeleted(std::int32_t slot) {
    OnSaveInfoDeleted.Invoke(slot);
    Dispatch_OnSaveInfoChanged();
}

// DeUIButton ------------------------------------------------------------------------------------
std::map<std::string, std::vector<DeUIButton*>>& DeUIButton::_toggleGroupToButtons() {
    // A function-local static is built on first use, so the map exists for whichever button
    // registers first, whatever the initialisation order of other statics.
    static std::map<std::string, std::vector<DeUIButton*>> groups;
    return groups;
}

// Returns null for a group with no registered button. The pointer refers to the live vector: it
// changes as buttons come and go, and it dangles once the last member is destroyed and the group
// erased.
const std::vector<DeUIButton*>* DeUIButton::GroupMembers(const std::string& groupId) {
    auto& groups = _toggleGroupToButtons();
    auto it = groups.find(groupId);
    return it == groups.end() ? nullptr : &it->second;
}

void DeUIButton::OnCreate() {
    engine::ui::Button::OnCreate();
    // Registration happens here and nowhere else, so the toggle flag, the group flag and the group
    // id need their values before this runs. Outside play mode nothing is registered.
    if (engine::Application::isPlaying() && _isToggle && grouped()) _toggleGroupToButtons()[_groupId].push_back(this);
    _awoken = true;
}

// Carries out a Toggle call that arrived before OnCreate. The flag is cleared first, so the
// command is applied once.
void DeUIButton::Start() {
    engine::ui::Button::Start();
    if (!engine::Application::isPlaying() || !_isToggle) return;
    if (_onStartupCommand.set) {
        _onStartupCommand.set = false;
        DoToggle(_onStartupCommand.toggleOn, false, _onStartupCommand.dispatchEvents);
    }
}

void DeUIButton::OnDestroy() {
    onClick.RemoveAllListeners();
    if (grouped()) {
        auto& groups = _toggleGroupToButtons();
        if (auto it = groups.find(_groupId); it != groups.end()) {
            std::erase(it->second, this);
            // Dropping the emptied entry makes GroupMembers return null for the group again,
            // instead of a pointer to an empty vector.
            if (it->second.empty()) groups.erase(it);
        }
    }
    engine::ui::Button::OnDestroy();
}

// Before OnCreate the request is just stored, and a later request overwrites an earlier one:
// Toggle(true) followed by Toggle(false) leaves Start with "off", which changes nothing on a
// button that is already off.
void DeUIButton::Toggle(bool toggleOn, bool dispatchEvents) {
    if (!_isToggle) {
        engine::Log::Warning("DeUIButton(" + entity()->name() + ").Toggle \u25ba Button is not a toggle");
        return;
    }
    if (_awoken)
        DoToggle(toggleOn, false, dispatchEvents);
    else
        _onStartupCommand = {true, toggleOn, dispatchEvents};
}

void DeUIButton::SetInteractable(bool value) {
    // The chosen member of a group cannot be clicked again.
    if (_isToggle && _isOn && grouped()) value = false;
    engine::ui::Button::SetInteractable(value);
    // Stores the value after the group rule above, so asking for true on the chosen member of a
    // group records false.
    _isInteractable = value;
}

bool DeUIButton::isSelected() const {
    auto* es = engine::ui::EventSystem::current();
    return es && es->currentSelected() == entity();
}

void DeUIButton::OnPointerClick(engine::ui::PointerEventData& e) {
    const std::int64_t frame = engine::Time::frame();
    // Accepts at most one click per frame; a second pointer event in the same frame is dropped
    // before any listener hears it.
    if (_lastInteractionFrame == frame) return;
    _lastInteractionFrame = frame;
    // Read before the base class handles the click, because a listener may disable the button
    // during it. Being interactable either before or after is enough for the toggle and the static
    // event to follow.
    const bool wasInteractable = IsInteractable();
    engine::ui::Button::OnPointerClick(e);
    if (IsInteractable() || wasInteractable) {
        if (_isToggle) DoToggle(!_isOn, false, true);
        Dispatch_OnClick(this);
    }
}

// Deliberately empty override: a submit event does not reach the base class, so it neither toggles
// the button nor raises OnClick.
void DeUIButton::OnSubmit(engine::ui::BaseEventData&) {}

// Applies a new state and returns false, with no event or redraw, if the button already has it.
// Turning a grouped button on first turns its peers off. They are called with ignoreGroup set,
// which stops them from walking the group in turn. With A on and B clicked, A goes off and becomes
// clickable, then B goes on and is locked.
bool DeUIButton::DoToggle(bool toggleOn, bool ignoreGroup, bool dispatchEvents) {
    if (toggleOn == _isOn) return false;
    if (toggleOn && grouped() && !ignoreGroup) {
        if (const auto* members = GroupMembers(_groupId)) {
            // The loop walks a copy because handlers run inside it, and a button created by one of
            // them would grow the registered vector and invalidate the iteration.
            const auto copy = *members;
            for (DeUIButton* other : copy) {
                if (other == this) continue;
                other->DoToggle(false, true, dispatchEvents);
                // Has to follow the DoToggle call: while the peer still counts as on, its
                // SetInteractable would turn this true into false.
                other->SetInteractable(true);
            }
        }
    }
    _isOn = toggleOn;
    if (grouped()) {
        // Calls the base version directly, since the lock follows straight from the new state: on
        // means not clickable, off means clickable.
        engine::ui::Button::SetInteractable(!_isOn);
        _isInteractable = !_isOn;
    }
    // The "off" look is captured at the first real change of state, not at creation, so colours
    // and label text set before then become the defaults. The image and label are looked up here
    // too, and just when an option needs them; a toggle text assigned after this point finds no
    // label.
    if (!_defsSet) {
        _defsSet = true;
        _defColors = colors;
        if (_borderOnlyWhenOff || _toggleSprite) {
            _targetImage = dynamic_cast<engine::ui::Image*>(targetGraphic.get());
            _hasTargetImage = static_cast<bool>(_targetImage);
        }
        if (!_toggleText.empty()) {
            for (auto* t : entity()->GetComponentsInChildren<engine::ui::TextGraphic>(true)) {
                // Skips a text component on the button's own entity; the first one found on
                // another entity below it is taken as the label.
                if (t->entity() == entity()) continue;
                _textField = t;
                break;
            }
            _hasTextField = static_cast<bool>(_textField);
            if (_hasTextField) _defText = _textField->text();
        }
    }
    colors = _isOn ? toggledColors : _defColors;
    RefreshState();
    if (_hasTargetImage && _targetImage) {
        if (_toggleSprite) _targetImage->overrideSprite = _isOn ? _toggleSprite : nullptr;
        if (_borderOnlyWhenOff) {
            // When off, the image is sliced with its centre left unfilled, so just the border
            // shows; when on, the centre is filled again.
            if (!_isOn) _targetImage->type = engine::ui::Image::Type::Sliced;
            _targetImage->fillCenter = _isOn;
        }
    }
    if (_hasTextField && _textField && !_toggleText.empty()) _textField->SetText(_isOn ? _toggleText : _defText);
    if (dispatchEvents) {
        // Turning on raises onToggleOn and then onToggle; turning off raises onToggle alone. Both
        // come after the visuals, so handlers see the finished state.
        if (_isOn) onToggleOn.Invoke();
        onToggle.Invoke();
    }
    return true;
}

// DeUIDropdown ----------------------------------------------------------------------------------
engine::Entity* DeUIDropdown::CreateDropdownList(engine::Entity* templateObject) {
    engine::Entity* list = engine::ui::Dropdown::CreateDropdownList(templateObject);
    // Stops a scroll still waiting from an earlier opening, so that two of them never run for one
    // dropdown.
    _coCreateDropdownListDelay.Stop();
    // With a single option there is nothing to scroll, and ScrollToSelected would divide by zero,
    // as it divides by the option count minus one.
    if (options.size() > 1) _coCreateDropdownListDelay = StartSequence(ScrollToSelected());
    return list;
}

engine::Sequence DeUIDropdown::ScrollToSelected() {
    // Waits one frame after the list is created before touching its scrollbar.
    co_await engine::Wait::NextFrame();
    for (auto* bar : entity()->GetComponentsInChildren<engine::ui::Scrollbar>(false)) {
        // The bar runs from 1 for the first option down to 0 for the last. With five options,
        // index 0 gives 1.0, index 2 gives 0.5 and index 4 gives 0.0.
        bar->SetValue(1.0f - static_cast<float>(value()) / static_cast<float>(options.size() - 1));
        break;
    }
}

void DeUIDropdown::OnDestroy() {
    _coCreateDropdownListDelay.Stop();
    engine::ui::Dropdown::OnDestroy();
}

// ABSPanel --------------------------------------------------------------------------------------
void ABSPanel::OnCreate() {
    cg = GetComponent<engine::ui::CanvasGroup>();
    if (!cg) cg = entity()->AddComponent<engine::ui::CanvasGroup>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::Ref<ABSPanel> self(this);
    _showTween = tw::NewSequence();
    _showTween.Join(tw::ScaleTo(transform(), 0.25f, 0.2f).From().SetEase(tw::Ease::OutQuint));
    _showTween.Join(tw::Fade(cg.get(), 0.0f, 0.25f).From().SetEase(tw::Ease::Linear));
    if (rect) _showTween.Join(tw::AnchorYTo(rect, -100.0f, 0.25f).From(true).SetEase(tw::Ease::OutQuad));
    // Auto-kill is off because Open plays this same sequence in both directions for as long as the
    // panel lives.
    _showTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();
    _showTween.OnRewind([self] {
        if (self) self->entity()->SetActive(false);
    });
    // The "from" values are written at once: the window rests at its start until it opens.
    _showTween.Rewind();
    entity()->SetActive(false);
    // The close button raises a request and does not call Open(false) itself, so whoever handles
    // the request decides.
    if (_btClose) _btClose->onClick.AddListener([self] {
        if (self) self->Dispatch_OnCloseRequest();
    });
    initialized = true;
}

// Returns false if the panel is already in the requested state. isOpen changes at once, but on an
// animated close the entity stays active until the tween has rewound and its callback deactivates
// it.
bool ABSPanel::Open(bool open, bool immediate) {
    if (open == isOpen) return false;
    if (open) {
        isOpen = true;
        entity()->SetActive(true);
        if (immediate)
            _showTween.Complete();
        else
            _showTween.PlayForward();
    } else {
        isOpen = false;
        if (immediate) {
            _showTween.Rewind();
            entity()->SetActive(false);
        } else {
            _showTween.PlayBackwards();
        }
    }
    return true;
}

void ABSPanel::OnDestroy() { _showTween.Kill(); }

// Popup -----------------------------------------------------------------------------------------
void Popup::OnCreate() {
    I = this;
    initialized = true;
    _cg = GetComponent<engine::ui::CanvasGroup>();
    if (!_cg) _cg = entity()->AddComponent<engine::ui::CanvasGroup>();
    if (_tf) _tfRT = _tf->GetComponent<engine::ui::RectTransform>();
    if (_btConfirm) {
        _btConfirmRT = _btConfirm->GetComponent<engine::ui::RectTransform>();
        for (auto* t : _btConfirm->entity()->GetComponentsInChildren<engine::ui::TextGraphic>(true)) {
            _tfConfirm = t;
            break;
        }
        if (_btConfirmRT) _btHeight = _btConfirmRT->rect().height;
    }
    if (_btCancel) {
        _btCancelRT = _btCancel->GetComponent<engine::ui::RectTransform>();
        for (auto* t : _btCancel->entity()->GetComponentsInChildren<engine::ui::TextGraphic>(true)) {
            _tfCancel = t;
            break;
        }
    }
    engine::Ref<Popup> self(this);
    // Two tweens work side by side: this one fades the whole pop-up, while _openTween moves the
    // content and also carries the callbacks that unlock or deactivate the pop-up.
    _bgTween = tw::Fade(_cg.get(), 1.0f, 0.25f).SetEase(tw::Ease::Linear);
    _bgTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();
    if (_contentRT) {
        // The resting height is read before the tween is built; the content starts 30 units below
        // it, so a rest of 0 means a start at -30.
        _restY = _contentRT->anchoredPosition().y;
        _openTween = tw::AnchorYTo(_contentRT.get(), _restY - 30.0f, 0.25f).From().SetEase(tw::Ease::OutQuad);
    } else {
        // Without content to move, a plain timer of the same length stands in, so the rewind and
        // complete callbacks still have a tween to hang on.
        _openTween = tw::ToTimer(0.25f);
    }
    _openTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();
    _openTween.OnRewind([self] {
        if (self) self->entity()->SetActive(false);
    });
    _openTween.OnComplete([self] {
        if (self && self->_cg) self->_cg->interactable = true;
    });
    if (_btConfirm) _btConfirm->onClick.AddListener([self] {
        if (!self) return;
        // The action is copied and the pop-up closed before it runs. An action may open the pop-up
        // again, which replaces _onConfirm; the copy keeps the running function alive, and closing
        // first keeps the new pop-up from being shut.
        auto action = self->_onConfirm;
        self->DoClose(false);
        if (action) action();
    });
    if (_btCancel) _btCancel->onClick.AddListener([self] {
        if (!self) return;
        auto action = self->_onCancel;
        self->DoClose(false);
        if (action) action();
    });
    _cg->alpha = 0.0f;
    // Leaves the new pop-up hidden, rewound and not interactable until the first Open.
    DoClose(true);
}

void Popup::OnDestroy() {
    // Clears the shared reference just when it still points here, so a pop-up created later keeps
    // its place.
    if (I.get() == this) I.reset();
    _bgTween.Kill();
    _openTween.Kill();
}

void Popup::Open(const std::string& title, const std::string& message, const std::string& confirmLabel,
                 std::function<void()> onConfirm) {
    // The empty cancel label is what hides the cancel button.
    Open(title, message, confirmLabel, {}, std::move(onConfirm), {});
}

void Popup::Open(const std::string& title, const std::string& message, const std::string& confirmLabel,
                 const std::string& cancelLabel, std::function<void()> onConfirm, std::function<void()> onCancel) {
    if (!I) {
        engine::Log::Error("Popup system not ready");
        return;
    }
    I->DoOpen(title, message, confirmLabel, cancelLabel, std::move(onConfirm), std::move(onCancel));
}

void Popup::Close(bool immediate) {
    if (!I) {
        engine::Log::Error("Popup system not ready");
        return;
    }
    I->DoClose(immediate);
}

void Popup::DoOpen(const std::string& title, const std::string& message, const std::string& confirmLabel,
                   const std::string& cancelLabel, std::function<void()> onConfirm, std::function<void()> onCancel) {
    // Input stays locked until _openTween completes, so a button cannot be pressed while the
    // pop-up is still moving in.
    _cg->interactable = false;
    std::string text;
    if (!title.empty()) text = "<size=130%><b>" + title + "</b></size>";
    // Title and message are separated by a blank line; if either is empty, the separator is left
    // out as well.
    if (!message.empty()) text += (title.empty() ? "" : "\n\n") + message;
    if (_tf) _tf->SetText(text);
    const bool hasConfirm = !confirmLabel.empty();
    const bool hasCancel = !cancelLabel.empty();
    if (_btConfirm) {
        _btConfirm->entity()->SetActive(hasConfirm);
        if (_tfConfirm) _tfConfirm->SetText(confirmLabel);
    }
    if (_btCancel) {
        _btCancel->entity()->SetActive(hasCancel);
        if (_tfCancel) _tfCancel->SetText(cancelLabel);
    }
    // Needs the new text in place, because the layout is worked out from the text's preferred
    // height.
    CalculateSizesAndApply(hasConfirm, hasCancel);
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    _bgTween.PlayForward();
    _openTween.Restart();
    // Comes after the restart so that the entity ends up active even if restarting runs the rewind
    // callback, which deactivates it.
    entity()->SetActive(true);
}

// Closing runs neither the confirm nor the cancel action; those are called from the button
// listeners.
void Popup::DoClose(bool immediate) {
    _cg->interactable = false;
    if (immediate) {
        _bgTween.Rewind();
        _openTween.Rewind();
        _cg->alpha = 0.0f;
        entity()->SetActive(false);
    } else {
        _bgTween.PlayBackwards();
        _openTween.PlayBackwards();
    }
}

// Sizes the content to its text and stacks text and buttons, with y counted from the middle. For
// text 100 high, buttons 50 high, both shown and the default margins: height is 60 + 100 + 30 +
// 110 + 60 = 360, the text sits at 180 - 60 - 100 = 20, confirm at 20 - 30 = -10, and cancel at
// -10 - 10 - 50 = -70.
void Popup::CalculateSizesAndApply(bool hasConfirm, bool hasCancel) {
    const float h = _tf ? _tf->preferredHeight() : 0.0f;
    float height = _topMargin + h;
    if (hasConfirm || hasCancel) height += _textToButtonsDistance;
    if (hasCancel)
        height += 2.0f * _btHeight + _buttonsDistance;
    else if (hasConfirm)
        height += _btHeight;
    height += _bottomMargin;
    if (_contentRT) _contentRT->SetSizeDelta({_contentRT->sizeDelta().x, height});
    const float textY = height / 2.0f - _topMargin - h;
    SetRectTransformY(_tfRT.get(), textY);
    const float confirmY = textY - _textToButtonsDistance;
    SetRectTransformY(_btConfirmRT.get(), confirmY);
    SetRectTransformY(_btCancelRT.get(), confirmY - _buttonsDistance - _btHeight);
}

void Popup::SetRectTransformY(engine::ui::RectTransform* rt, float y) {
    if (!rt) return;
    auto p = rt->anchoredPosition();
    p.y = y;
    rt->SetAnchoredPosition(p);
}

void Popup::TestOpen_TitleMessageConfirm() {
    if (!engine::Application::isPlaying()) return;
    Open("Sample Text", "A message for the future, blah blah.",
         UITranslationManager::Loc.GetText(UITranslationManager::Tag::Popup_Confirm, -1, 0), {});
}

void Popup::TestOpen_All() {
    if (!engine::Application::isPlaying()) return;
    Open("Sample Text", "A message for the future, blah blah.",
         UITranslationManager::Loc.GetText(UITranslationManager::Tag::Popup_Confirm, -1, 0),
         UITranslationManager::Loc.GetText(UITranslationManager::Tag::Popup_Cancel, -1, 0), {}, {});
}

void Popup::TestClose() {
    if (!engine::Application::isPlaying()) return;
    Close(false);
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
