#pragma once
// The scenes the game runs before the desktop menu, each naming the one that follows: the logo
// videos, the wait for the save image, and the loading of the interface text table and of the menu
// in the background; and the opening of a new screenplay, which preloads the last day.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/video_player.hpp"
#include "game/core/enums.hpp"
#include "game/core/option_data.hpp"
#include "game/platform/platform_sync_manager.hpp"

class DebugAndToolsManager;

// The scene that hosts the initial loading, between the sync scene and the menu.
inline constexpr const char* kLoadingScene = "Loading";

// Plays the logo videos of its children in order, each skippable, then loads the next scene.
class LogoSplashPlayer : public engine::Component {
public:
    // A logo: its video and the sound played with it (none: the logo plays silently).
    struct Logo {
        engine::Ref<engine::video::VideoPlayer> video;
    };

    SceneName nextScene = SceneName::None;
    bool allowSkipping = true;
    std::vector<Logo> logos;
    std::int32_t currentVideoIndex = 0;
    engine::Ref<engine::video::VideoPlayer> currentPlayingVideo;

    static void DeclareFields(engine::FieldList<LogoSplashPlayer>& f) {
        f("nextScene", &LogoSplashPlayer::nextScene)("allowSkipping", &LogoSplashPlayer::allowSkipping);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayNextVideo();
    void OnVideoPrepared(engine::video::VideoPlayer* source);
    void OnVideoFinished(engine::video::VideoPlayer* source);

private:
    engine::EventId preparedId_ = 0;
    engine::EventId finishedId_ = 0;
};

// Holds the start-up chain until the platform's sync loop has loaded the save image once, so that
// nothing reads the options or the save slots before they are there.
class SyncScene : public engine::Component {
public:
    engine::Ref<Durvik::Porting::PlatformSyncManager> syncManager;
    // None: the initial loading's scene (kLoadingScene).
    SceneName nextScene = SceneName::None;

    static void DeclareFields(engine::FieldList<SyncScene>& f) {
        f("syncManager", &SyncScene::syncManager)("nextScene", &SyncScene::nextScene);
    }

    void Start() override;
    engine::Sequence Sync();
};

// The progress bar of a background load.
class BasicLoading : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> m_progressBar;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    bool m_hasInitialSizeDelta = false;
    engine::Vector2 m_initialSizeDelta{};

    static void DeclareFields(engine::FieldList<BasicLoading>& f) {
        f("m_progressBar", &BasicLoading::m_progressBar)("m_canvasGroup", &BasicLoading::m_canvasGroup);
    }

    void OnCreate() override { SetProgress(0.0f); }
    // p from 0 (empty) to 1 (the bar's full width).
    void SetProgress(float p);
    void SetAlpha(float alpha);
};

// Waits for the interface text table, then loads the menu in the background, holding its
// activation until the load is nine tenths done.
class InitialLoading : public engine::Component {
public:
    static inline const std::string kMenuScene = "Menu";

    OptionData* m_option = nullptr;
    engine::Ref<BasicLoading> m_basicLoading;

    static void DeclareFields(engine::FieldList<InitialLoading>& f) {
        f("m_basicLoading", &InitialLoading::m_basicLoading);
    }

    void OnCreate() override;
    void OnDestroy() override;
    void Init();
    engine::Sequence loadScene(std::string scene);

private:
    engine::EventId readyId_ = 0;
};

// A call the opening's timeline makes into the Opening on the object its track is bound to:
// "Pause" at the tap-to-start point, "CallNextScene" at its end.
class OpeningSignal : public engine::timeline::Marker {
public:
    enum class Call { Pause, CallNextScene };
    Call call = Call::Pause;
    // Any other call is bad data: the timeline loader reports it and skips the marker.
    void Read(const nlohmann::json& payload);
};

// The opening of a new screenplay: the last day loads behind it while its timeline plays up to the
// tap-to-start caption; the timeline's end lets the last day in.
class Opening : public engine::Component, public engine::timeline::INotificationReceiver {
public:
    static inline std::int32_t instanceCount = 0;
    static bool Exists() { return instanceCount > 0; }

    engine::Ref<engine::timeline::Director> timelineDirector;
    engine::Ref<engine::ui::TextGraphic> subtitle;
    OptionData* option = nullptr;
    engine::Ref<DebugAndToolsManager> debugTools;
    engine::Ref<BasicLoading> loading;
    engine::AsyncOperation sceneLoad;
    std::string musicSecondStartEvent = "event:/MUSIC/OPENING/MI02";

    static void DeclareFields(engine::FieldList<Opening>& f) {
        f("timelineDirector", &Opening::timelineDirector)("subtitle", &Opening::subtitle)(
            "debugTools", &Opening::debugTools)("loading", &Opening::loading)("musicSecondStartEvent",
                                                                              &Opening::musicSecondStartEvent);
    }

    void OnCreate() override { ++instanceCount; }
    void OnDestroy() override { --instanceCount; }
    void Start() override;
    void Update() override;

    engine::Sequence Loading();
    void Pause();
    void CallNextScene();
    void MenuUI_CarStart();
    void ReSize();
    void OnNotify(engine::timeline::Director& origin, const engine::timeline::Marker& marker) override;

private:
    void StartMusic();
};

// Registers the chain's component types for scene files.
void RegisterStartUpChain();
// Makes the loading step's scene known to the running engine (it is not a scene of the build list),
// and adds to the opening's file what a file cannot say (its caption and progress bar).
void RegisterStartUpScenes();
