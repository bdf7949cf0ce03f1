#pragma once
// The desktop menu: one object for the whole run, made by the first scene's hub from its resource
// and kept across scene loads. It is the main menu at start-up, the pause menu during play and the
// end screen; every passage between the game's picture and the desktop goes through its black
// cross-fade, which holds on black while a launched screenplay's scene loads.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os_section.hpp"
#include "game/interface/credits.hpp"
#include "game/interface/desktop.hpp"
#include "game/interface/screenplayer_panel.hpp"

namespace Mirevand::UI::MenuOS {

namespace MenuOSComponents {
class ABSPanel;
class DeUIButton;
class Popup;
class SettingsPanel;
class BinPanel;
class MiniVolumeController;
}  // namespace MenuOSComponents
using MenuOSComponents::BinPanel;
using MenuOSComponents::MiniVolumeController;
using MenuOSComponents::SettingsPanel;
class MenuOSDebugPanel;
using MenuOSComponents::Desktop;
using MenuOSComponents::DockBar;
using MenuOSComponents::EndCreditsPanel;
using MenuOSComponents::LoadingOS;
using MenuOSComponents::ScreenplayerPanel;
using MenuOSComponents::ScreenplayerWriter;

class MenuOS : public engine::Component {
public:
    enum class Mode : std::int32_t { unset = 0, startup = 1, gamePause = 2, gameEnd = 3 };
    enum class State : std::int32_t { closed = 0, opening = 1, open = 2, closing = 3 };
    enum class CrossFadeMode : std::int32_t { normal = 0, loadingNewScene = 1 };
    // The menu's debug switches: fake slots and screenplay lines so that its windows can be tried
    // without playing. Off unless the menu's data switches them on.
    struct DebugOptions {
        bool active = false;
        bool _showDebugPanel = false;
        bool _forceShowChapters = false;
        std::vector<OS_SaveAndScene::saveInfo> saveInfos;
        std::vector<ScreenplayerWriter::ScreenplayerLine> playerLines;

        bool showDebugPanel() const { return active && _showDebugPanel; }
        bool forceShowChapters() const { return _forceShowChapters; }
        void Init();
        void RegenerateSaveInfos();
        static OS_SaveAndScene::saveInfo CreateRandomSaveInfo(std::int32_t index, const std::string& id, bool useNowAsDateTime,
                                                              bool forceNonEmpty);
        std::int32_t InsertNewSaveNow(const std::string& id);
        OS_SaveAndScene::saveInfo GetSaveInfoByIndex(std::int32_t index) const;
        void GeneratePlayerLines();
        std::int32_t nonEmptyCount() const;
    };

    static inline engine::Ref<MenuOS> I;
    static inline Mode mode = Mode::unset;
    // closing: the scene that starts is being loaded by the menu.
    static inline State state = State::closed;
    static inline std::int32_t currSelectedPlayerSaveIndex = -1;
    static inline bool currSelectedPlayerSaveIsNew = false;
    static inline bool willPlayPauseResumeVO = false;
    static constexpr int TweenId = 97;
    static inline const std::string _ResourcesPath = "UI/MenuOS";
    static constexpr bool disableUINavigation = false;

    // Settings of the menu object.
    std::int32_t _maxPlayerSaves = 3;
    std::int32_t _delayBeforeResuming = 5;
    float _pauseAudioDelay = 1.0f;
    float _crossFadeStepDuration = 0.35f;
    std::int32_t _endCreditsSpeed = 0;
    DebugOptions _debug;
    engine::Ref<Desktop> _desktop;
    std::function<LoadingOS*(engine::Transform* parent)> _loadingOSTemplate;
    engine::Ref<engine::ui::Image> _blackCut;
    engine::Ref<MenuOSComponents::Popup> _popup;
    engine::Ref<engine::ui::RectTransform> _topBar;
    engine::Ref<MiniVolumeController> _miniVolumeController;
    engine::Ref<DockBar> _dockBar;
    engine::Ref<MenuOSComponents::ABSPanel> _settingsPanel;
    engine::Ref<MenuOSComponents::ABSPanel> _screenplayerPanel;
    engine::Ref<MenuOSComponents::ABSPanel> _binPanel;
    engine::Ref<EndCreditsPanel> _endCreditsPanel;
    engine::Ref<MenuOSDebugPanel> _debugPanel;
    engine::Ref<MenuOSComponents::DeUIButton> _btLogout;

    engine::Event<> OnReady;

    // Makes the menu from its resource and keeps it across scene loads.
    static MenuOS* Create();
    static OS_SaveAndScene* saveData();
    static DebugOptions* debug();
    static void SetInteractable(bool interactable);
    static OS_SaveAndScene::saveInfo GetCurrPlayerSave();
    static std::vector<ScreenplayerWriter::ScreenplayerLine> GetCurrPlayerLines();
    // Lets a held cross-fade finish: the scene the menu launched has loaded.
    static void SceneLoadingComplete();

    void Open(Mode menuMode);
    void OpenTheEnd(const std::string& endText, std::function<void()> onCancelEnding);
    // A non-empty scene name launches the selected screenplay.
    void Close(const std::string& andLoadScene = {});
    void GameStartup();
    void StopGameStartup();
    void ShowEndCredits();
    void TogglePanel(MenuOSSection section, bool immediate, bool isTheEnd);
    void ClosePanel(MenuOSSection section);
    void CloseAllPanels(bool immediate, MenuOSComponents::ABSPanel* exceptThis = nullptr);
    MenuOSComponents::ABSPanel* GetPanelFromSection(MenuOSSection section) const;
    MenuOSSection GetSectionFromPanel(const MenuOSComponents::ABSPanel* panel) const;
    void DoSetInteractable(bool interactable);
    bool IsInteractable() const;
    void EnableUIInput(bool enable);
    void SetDesktopActive(bool active);
    void SelectUIObject(engine::Entity* target, int delaySelectionByFrames = 0);
    void OnSignIn();

    // Hooks for trying the menu by hand; all but the credits ones only while the program runs.
    void Test_GameStartup() {
        if (engine::Application::isPlaying()) GameStartup();
    }
    void Test_OpenGamePause() {
        if (engine::Application::isPlaying()) Open(Mode::gamePause);
    }
    void Test_OpenStartup() {
        if (engine::Application::isPlaying()) Open(Mode::startup);
    }
    void Test_Close() {
        if (engine::Application::isPlaying()) Close();
    }
    void Test_ShowEndCredits() { ShowEndCredits(); }
    void Test_HideEndCredits() {
        if (_endCreditsPanel) _endCreditsPanel->Hide();
    }
    void Test_RegenerateDebugSaveInfos() {
        if (engine::Application::isPlaying()) _debug.RegenerateSaveInfos();
    }

    std::int32_t maxPlayerSaves() const { return _maxPlayerSaves; }
    std::int32_t totPlayerSaves() const;
    bool isAnimatingFadeIn() const;
    Desktop* desktop() const { return _desktop.get(); }
    bool isReady() const { return isReady_; }
    bool isOpen() const { return isOpen_; }
    bool isBootRunning() const { return _bootSequence.IsRunning(); }
    MenuOSSection currentSection() const { return _currSection; }
    CrossFadeMode crossFadeMode() const { return _crossFadeMode; }

    void OnCreate() override;
    void Update() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void Initialize();
    void PrepareToOpen();
    void CrossFadeMidpoint();
    void CrossFadeEnd();
    void OnStopWritingClicked();
    void OnResumeWritingClicked();
    void OnTheEndScreenplayerComplete();
    void OnMainVolumeChanged(float value);
    void OnLogoutRequest();
    void AutoLoadStep();
    engine::Sequence BootSequence();
    engine::Sequence ResumeSequence();
    engine::Sequence TheEndSequence();
    engine::Sequence SelectLater(engine::Ref<engine::Entity> target, int frames);
    ScreenplayerPanel* screenplayer() const;

    bool isReady_ = false;
    bool isOpen_ = false;
    bool _initialized = false;
    bool _appIsQuitting = false;
    bool _subscribedReady = false;
    engine::Color _defBlackCrossFadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    CrossFadeMode _crossFadeMode = CrossFadeMode::normal;
    MenuOSSection _currSection = MenuOSSection::unset;
    engine::SequenceHandle _bootSequence;
    engine::SequenceHandle _selectionSequence;
    engine::SequenceHandle _resumeSequence;
    engine::Ref<LoadingOS> _loadingOS;
    std::vector<engine::Ref<MenuOSComponents::ABSPanel>> _allPanels;
    engine::tween::Sequence _showDesktopUITween;
    engine::tween::Sequence _blackCrossFadeTween;
    engine::tween::Tween _pauseAudioDelayCall;
    bool _fadeHeld = false;
    static inline engine::Ref<OS_SaveAndScene> _saveData;
};

}  // namespace Mirevand::UI::MenuOS
