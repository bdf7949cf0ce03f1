#pragma once
// Minimal forms of the desktop menu's parts whose behaviour arrives with their own work: only what
// the menu itself calls. The windows are real windows (they open and close); what is inside them
// comes later.

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/game_data.hpp"
#include "game/interface/abs_panel.hpp"
#include "game/interface/menu_os_section.hpp"

namespace Mirevand::UI::MenuOS {

// The desktop behind the windows: shown or hidden, interactable or not, in its boot or normal look.
class Desktop : public engine::Component {
public:
    enum class Mode : std::int32_t { normal = 0, gameStartup = 1 };
    Mode mode = Mode::normal;
    engine::Ref<engine::ui::CanvasGroup> cg;
    void SetMode(Mode m) { mode = m; }
    void SetInteractable(bool on) {
        if (cg) cg->interactable = on;
    }
    bool IsInteractable() const { return !cg || cg->interactable; }
};

// The dock: one toggle per section.
class DockBar : public engine::Component {
public:
    engine::Event<MenuOSSection> OnToggle;
    MenuOSSection selected = MenuOSSection::unset;
    // silent: the dock shows the section without raising OnToggle.
    void SelectSection(MenuOSSection section, bool silent) {
        selected = section;
        if (!silent) OnToggle.Invoke(section);
    }
};

// The boot animation.
class LoadingOS : public engine::Component {
public:
    bool isPlaying = false;
    void Restart(Desktop*) { isPlaying = false; }
    void PrepareToRestart() {}
};

// The writer page of the screenplayer.
class ScreenplayerWriter : public engine::Component {
public:
    struct ScreenplayerLine {
        GameData::lineInfo::lineType type = GameData::lineInfo::lineType::None;
        std::string actor;
        std::string context;
        std::string text;
    };
    bool isResumeTextComplete = false;
    engine::Ref<engine::text::RichText> page;
    engine::Ref<engine::ui::Button> btValidate;
    std::function<void()> onCancelEnding;
    bool theEnd = false;
    // Resuming: the held-back paragraph is typed, then the menu closes.
    void ResumeWriting();
    void StopWriting(bool confirm);
    // The player confirms the ending (or keeps editing it).
    void ConfirmTheEnd();
    void KeepEditing();
    void Show(bool isTheEnd, const std::string& endText);
};

class ScreenplayerPanel : public MenuOSComponents::ABSPanel {
public:
    enum class Subsection : std::int32_t { startupPanel = 0, writer = 1 };
    Subsection current = Subsection::startupPanel;
    engine::Ref<engine::Entity> startupPage;
    engine::Ref<ScreenplayerWriter> writer;
    void OpenSubsection(Subsection sub, bool isTheEnd = false, const std::string& endText = {},
                        std::function<void()> onCancelEnding = {});
};

class EndCreditsPanel : public engine::Component {
public:
    float fadeInDuration = 1.0f;
    float scrollDuration = 4.0f;
    bool shown = false;
    engine::Ref<engine::text::RichText> text;
    void Show(int speed, std::function<void()> onFadeInComplete, std::function<void()> onScrollComplete,
              std::function<void()> onCycleComplete);
};

}  // namespace Mirevand::UI::MenuOS
