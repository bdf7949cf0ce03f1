/*
 * Runs the end credits as a chain of coroutine steps, and scrolls the separate credits window by
 * pad. Show fades the panel in, waits for the text to be ready, rolls it at a constant speed and
 * then calls Hide, which fades out and switches the entity off. The three callbacks mark the end
 * of the fade-in, of the roll and of the whole cycle. UI input is turned off for the roll, which a
 * mouse click speeds up.
 */
#include "game/interface/credits.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/devices.hpp"
#include "engine/tween/wait.hpp"
#include "game/core/control_management.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;

namespace {

constexpr int kTweenId = 97;
// A roll at no speed would never end, and the game would never come back to the desktop.
constexpr float kFallbackSpeed = 100.0f;

void EnableUIInput(bool on) {
    if (MenuOS::I) MenuOS::I->EnableUIInput(on);
}

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void EndCreditsPanel::OnCreate() {
    if (!_initialized) entity()->SetActive(false);
}

void EndCreditsPanel::OnDestroy() {
    _showTween.Kill();
    _scrollTween.Kill();
}

void EndCreditsPanel::Show(float speed, std::function<void()> onFadeInComplete, std::function<void()> onScrollComplete,
                           std::function<void()> onCycleComplete) {
    // Init comes before the activation because OnCreate switches the entity off again while
    // _initialized is unset.
    Init();
    entity()->SetActive(true);
    _onFadeInComplete = std::move(onFadeInComplete);
    _onScrollComplete = std::move(onScrollComplete);
    _onCycleComplete = std::move(onCycleComplete);
    _showTween.Kill();
    _scrollTween.Kill();
    _coShow.Stop();
    // A hide left over from an earlier cycle would switch the panel off and call the new
    // _onCycleComplete.
    _coHide.Stop();
    // Written as a negation so that NaN is caught along with zero and negative speeds.
    if (!(speed > 0.0f)) {
        engine::Log::Warning("EndCreditsPanel \u25ba Scroll speed " + std::to_string(speed) + " is not positive: using " +
                             std::to_string(static_cast<int>(kFallbackSpeed)));
        speed = kFallbackSpeed;
    }
    _coShow = StartSequence(CO_Show(speed));
}

engine::Sequence EndCreditsPanel::CO_Show(float speed) {
    auto* textRT = _tf ? _tf->rectTransform() : nullptr;
    if (textRT) textRT->SetAnchoredPosition({textRT->anchoredPosition().x, static_cast<float>(_scrollFromY)});
    auto* cg = GetComponent<engine::ui::CanvasGroup>();
    if (!cg) cg = entity()->AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<engine::ui::CanvasGroup> panelCG(cg);
    // Auto-kill is off because CO_Hide plays this same tween backwards; a killed one could not be
    // rewound.
    _showTween = tw::To<float>([] { return 0.0f; }, [panelCG](float a) { if (panelCG) panelCG->alpha = a; }, 1.0f, 2.0f)
                     .SetEase(tw::Ease::Linear)
                     .SetId(kTweenId)
                     .SetUpdate(true)
                     .SetAutoKill(false);
    co_await tw::WaitForCompletion(_showTween);

    // The height must be measured on the final text, so the translation is awaited and the mesh
    // rebuilt first.
    if (_tf) {
        auto* translatable = _tf->GetComponent<UITranslatable>();
        while (translatable && !translatable->isReady()) co_await engine::Wait::NextFrame();
        _tf->ForceMeshUpdate();
    }
    const float h = _tf ? _tf->preferredHeight() : 0.0f;
    const float m = _tf ? _tf->margin.y : 0.0f;
    float coverH = 0.0f;
    if (_bookCover) {
        auto* rt = _bookCover->rectTransform();
        coverH = rt->rect().height;
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -h - m - 60.0f});
    }
    engine::Ref<engine::ui::RectTransform> text(textRT);
    // Text 2000 high, a margin of 20 and a cover of 400 put the cover at -2080 and end the roll at
    // 2480.
    const float endY = h + m + coverH + 60.0f;
    // Speed-based, so the last argument is units per second and not a duration: 3000 units at 100
    // take 30 s.
    _scrollTween = tw::To<float>([text] { return text ? text->anchoredPosition().y : 0.0f; },
                                 [text](float y) {
                                     if (text) text->SetAnchoredPosition({text->anchoredPosition().x, y});
                                 },
                                 endY, speed)
                       .SetSpeedBased()
                       .SetEase(tw::Ease::Linear)
                       .SetId(kTweenId)
                       .SetUpdate(true)
                       .Pause();
    // The roll is built but still paused, so the callback runs before the text moves.
    Call(_onFadeInComplete);
    _scrollTween.Play();
    EnableUIInput(false);
    while (_scrollTween.IsActive() && !_scrollTween.IsComplete()) {
        _scrollTween.SetTimeScale(ControlManagement::GetMouseClick(0) ? static_cast<float>(_speedUpMultiplier) : 1.0f);
        co_await engine::Wait::NextFrame();
    }
    EnableUIInput(true);
    Call(_onScrollComplete);
    Hide();
}

void EndCreditsPanel::Hide() {
    _coHide.Stop();
    _coShow.Stop();
    _coHide = StartSequence(CO_Hide());
}

engine::Sequence EndCreditsPanel::CO_Hide() {
    // The fade runs back on the 2 s tween that showed the panel. The callback comes last, when the
    // entity is already inactive.
    _showTween.PlayBackwards();
    co_await tw::WaitForRewind(_showTween);
    _scrollTween.Kill();
    entity()->SetActive(false);
    Call(_onCycleComplete);
}

void CreditsPanel::OnActivate() {
    // Position 1 is the top, so each activation starts from the beginning of the list.
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void CreditsPanel::Update() {
    auto* pad = engine::Gamepad::current();
    if (!pad || !_scrollRect) return;
    const float v = pad->rightStick().ReadValue().y;
    if (std::fabs(v) > std::numeric_limits<float>::denorm_min())
        _scrollRect->SetVerticalNormalizedPosition(_scrollRect->verticalNormalizedPosition() +
                                                   v * _gamepadScrollSpeed * engine::Time::delta());
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
