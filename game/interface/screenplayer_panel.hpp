/*
 * Declares the two pages of the screenplayer window and the pieces they are built from.
 * ScreenplayerPanel is the entry point: OpenSubsection chooses between the startup page and the
 * writer, and the ending goes through the same call with extra arguments. The startup page is a
 * small state machine whose setups pair a state with an offset and the entities to show. The
 * chapters bar is declared here but driven by the writer, which activates, refreshes and fades it.
 * Calls the panel forwards to its writer tolerate a missing one.
 */
#pragma once
// The screenplayer window: its startup page, which welcomes the player, lists the saved
// screenplays and creates new ones, and its writer page (screenplayer_writer.hpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/abs_panel.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/screenplayer_writer.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class ScreenplayerStartupPanel : public engine::Component {
public:
    enum class State : std::int32_t { unset = 0, welcomeNoSaves = 1, welcomeWithSaves = 2, createNew = 3 };
    // One entry per state, kept in _stateSetups. A default entry belongs to State::unset, so an
    // entry whose state was never filled in matches none of the three real states.
    struct StateSetup {
        State state = State::unset;
        std::int32_t xOffset = 0;
        std::vector<engine::Ref<engine::Entity>> showGOs;
    };

    engine::Ref<engine::ui::RectTransform> _main;
    engine::Ref<engine::ui::Button> _btStartNew, _btStartNewAlt, _btOpenMostRecent, _btCreate, _btCancel;
    engine::Ref<engine::ui::InputField> _inputNewSaveId;
    std::vector<StateSetup> _stateSetups;

    bool initialized = false;
    bool isOpen = false;

    void Open();
    void Close();
    void Init();
    void SwitchState(State to);
    // Hooks for trying the page by hand.
    void Test_ChangeStateToWelcomeNoSaves() {
        // The three hooks do nothing unless the application is playing, so calling one outside
        // play leaves the state alone.
        if (engine::Application::isPlaying()) SwitchState(State::welcomeNoSaves);
    }
    void Test_ChangeStateToWelcomeWithSaves() {
        if (engine::Application::isPlaying()) SwitchState(State::welcomeWithSaves);
    }
    void Test_ChangeStateToCreateNew() {
        if (engine::Application::isPlaying()) SwitchState(State::createNew);
    }
    State currState() const { return _currState; }
    std::string GetNewSaveName() const;
    void SubmitNewSaveName(const std::string& name);
    // The result is optional: callers must handle having no save to return before reading its
    // fields.
    static std::optional<OS_SaveAndScene::saveInfo> GetMostRecentSaveInfo();
    const StateSetup* GetStateSetup(State state) const;

    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    void OnSaveInfoChanged();
    void SwitchToWelcome();
    State _currState = State::unset;
    std::vector<engine::Ref<engine::Entity>> _stateGOs;
    engine::Vector2 _stateObjectsRootDefP;
    bool _skipInputSounds = false;
    std::string _lastInputStr;
    engine::tween::Sequence _openTween;
    engine::tween::Sequence _switchTween;
};

class ScreenplayerSaveSlot : public engine::Component {
public:
    std::int32_t _index = 0;
    engine::Ref<engine::ui::TextGraphic> _tfLabel, _tfDate, _tfCompletion;
    engine::Ref<engine::ui::Image> _completionSliderImg;
    engine::Ref<DeUIButton> _bt;
    engine::Ref<engine::ui::Button> _btDelete;
    OS_SaveAndScene::saveInfo saveData;

    DeUIButton* button() const { return _bt.get(); }
    bool Refresh();
    void DeleteMe();
    void DeleteMe_Confirmed();

    void OnCreate() override;
};

class ScreenplayerSavesBar : public engine::Component {
public:
    void Refresh();
    // Hands out the bar's own vector by reference, so a caller must not keep it beyond the bar's
    // lifetime.
    const std::vector<engine::Ref<ScreenplayerSaveSlot>>& saveSlots() const { return _saveSlots; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<ScreenplayerSaveSlot>> _saveSlots;
    std::vector<int> _saveSlotsIndexes;
};

class ScreenplayerChaptersBar : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<DeUIButton> _template;
    std::vector<engine::Ref<DeUIButton>> _btChapters;

    // ScreenplayerWriter::Init copies this reference into its resume tween. The group must
    // therefore be assigned before the writer initializes; one swapped in later would not be
    // faded.
    engine::ui::CanvasGroup* cg() const { return _canvasGroup.get(); }
    void Refresh();
    void LoadChapter(std::int32_t index);
};

class ScreenplayerPanel : public ABSPanel {
public:
    enum class Subsection : std::int32_t { unset = 0, startupPanel = 1, writer = 2 };

    engine::Ref<ScreenplayerStartupPanel> _startupPanel;
    engine::Ref<ScreenplayerWriter> _writerPanel;

    Subsection currSubsection() const { return _currSubsection; }
    // Shorthand for an ordinary opening: no ending, no end text and an empty callback, which the
    // writer tests before calling.
    void OpenSubsection(Subsection subsection) { OpenSubsection(subsection, false, {}, {}); }
    void OpenSubsection(Subsection subsection, bool isTheEnd, const std::string& endText, std::function<void()> onCancelEnding);
    // The ending is the writer subsection with isTheEnd set. The callback is moved along and ends
    // up in the writer's final popup, where it runs if the player chooses to keep editing.
    void OpenTheEnd(const std::string& endText, std::function<void()> onCancelEnding) {
        OpenSubsection(Subsection::writer, true, endText, std::move(onCancelEnding));
    }
    void StopWriting(bool skipConfirmation) {
        if (_writerPanel) _writerPanel->StopWriting(skipConfirmation);
    }
    // Without a writer this reads as false, the same as a text still being typed, so code that
    // polls it cannot tell the two apart.
    bool isResumeTextComplete() const { return _writerPanel && _writerPanel->isResumeTextComplete; }
    ScreenplayerWriter* writer() const { return _writerPanel.get(); }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Subsection _currSubsection = Subsection::unset;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
