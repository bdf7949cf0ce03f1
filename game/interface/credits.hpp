/*
 * Declares two independent components that show the credits. One is a panel started with a speed
 * and three callbacks, which keeps handles to its show and hide sequences and its two tweens; the
 * other works on a scroll rect and is driven by activation and per-frame updates.
 */
#pragma once
// The game's credits: rolled over the whole screen after the ending, and the settings window's tab.

#include <cstdint>
#include <functional>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class EndCreditsPanel : public engine::Component {
public:
    std::int32_t _speedUpMultiplier = 10;
    std::int32_t _scrollFromY = -1080;
    engine::Ref<engine::text::RichText> _tf;
    engine::Ref<engine::ui::Image> _bookCover;

    void Show(float speed, std::function<void()> onFadeInComplete, std::function<void()> onScrollComplete,
              std::function<void()> onCycleComplete);
    void Hide();
    // Sets the flag and does no other work, so calling it again changes nothing.
    void Init() { _initialized = true; }
    bool initialized() const { return _initialized; }
    const engine::tween::Tween& scrollTween() const { return _scrollTween; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Sequence CO_Show(float speed);
    engine::Sequence CO_Hide();

    bool _initialized = false;
    // Calling an empty std::function throws std::bad_function_call, so test each of these before
    // invoking it.
    std::function<void()> _onFadeInComplete, _onScrollComplete, _onCycleComplete;
    engine::SequenceHandle _coShow, _coHide;
    engine::tween::Tween _showTween;
    engine::tween::Tween _scrollTween;
};

class CreditsPanel : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    float _gamepadScrollSpeed = 0.05f;

    void OnActivate() override;
    void Update() override;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
