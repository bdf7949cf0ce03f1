#pragma once
// The fictional computer's desktop: its background and content, the boot animation that plays at
// start-up and after the end credits, the dock with a button per section, and the top bar's clock.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/menu_os_section.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

// A number written with at least two digits ("05", "12", "2024"), as the clock and the screenplayer
// show dates and times.
std::string TwoDigits(long long v);

class Desktop : public engine::Component {
public:
    enum class Mode : std::int32_t { unset = 0, gameStartup = 1, normal = 2 };

    engine::Ref<engine::Entity> _main;
    engine::Ref<engine::ui::Image> _bg;
    engine::Ref<engine::ui::Image> _blurBG;

    engine::ui::Image* bg() const { return _bg.get(); }
    engine::ui::Image* blurBG() const { return _blurBG.get(); }

    void Init();
    void SetMode(Mode mode);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    void OnCreate() override { Init(); }

private:
    bool _initialized = false;
    engine::Ref<engine::ui::CanvasGroup> _cg;
};

// A dock button: it rises under the pointer and when its section is open, with a dot beneath.
class DockBarButton : public DeUIButton {
public:
    float _rolloverShift = 10.0f;
    float _toggleShift = 30.0f;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::Image> _dot;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    bool DoToggle(bool toggleOn, bool ignoreGroup, bool dispatchEvents) override;

private:
    engine::tween::Tween _rollOverTween, _toggleTween, _dotTween;
};

class DockBar : public engine::Component {
public:
    engine::Event<MenuOSSection> OnToggle;
    engine::Ref<DockBarButton> _settingsToggle, _screenplayerToggle, _binToggle, _achievementsToggle;

    void SelectSection(MenuOSSection section, bool dispatchEvents);
    void OnToggleOn(DockBarButton* button);
    void Dispatch_OnToggle(MenuOSSection section) { OnToggle.Invoke(section); }
    DockBarButton* currToggled() const { return _currToggled.get(); }

    void OnCreate() override;
    void Update() override;

private:
    engine::Ref<DockBarButton> _currToggled;
};

// The boot animation: a content warning, rings filling and turning, the motto and the progress bar
// over the logos, then the hand-over to the desktop's own background.
class LoadingOS : public engine::Component {
public:
    struct Circles {
        engine::Ref<engine::Entity> container;
        std::vector<engine::Ref<engine::ui::Image>> circles;
    };
    struct LoadingContent {
        engine::Ref<engine::Entity> container;
        engine::Ref<engine::ui::Image> motto;
        engine::Ref<engine::ui::TextGraphic> tfJunon;
        engine::Ref<engine::ui::TextGraphic> tfLoading;
        engine::Ref<engine::ui::CanvasGroup> sliderCG;
        engine::Ref<engine::ui::RectTransform> sliderBar;
    };
    struct Logos {
        float groupDuration = 2.0f;
        engine::Ref<engine::Entity> container;
        std::vector<engine::Ref<engine::ui::CanvasGroup>> groups;
    };

    float _startupDelay = 2.0f;
    float _triggerWarningDuration = 5.0f;
    float _startupDuration = 2.0f;
    engine::Ref<engine::ui::CanvasGroup> _triggerWarning;
    engine::Ref<engine::ui::Image> _bg;
    Circles _circles;
    LoadingContent _loadingContent;
    Logos _logos;

    bool isPlaying = false;

    void Init(Desktop* desktop);
    void Restart(Desktop* desktop);
    void PrepareToRestart(Desktop* desktop);
    // The whole animation's length in seconds (0 before Init).
    float Duration() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Build(Desktop* desktop);
    bool _initialized = false;
    engine::tween::Sequence _startupTween;
};

// The top bar's clock.
class CurrentDateComponent : public engine::Component {
public:
    engine::Ref<engine::ui::TextGraphic> _tf;

    void UpdateTime(const engine::DateTime& time);
    const engine::DateTime& lastDateTime() const { return _lastDateTime; }

    void Start() override;
    void Update() override;

private:
    engine::DateTime _lastDateTime;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
