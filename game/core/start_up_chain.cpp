/*
 * Takes the player from the logos to the first day through a series of scenes, each stage ending
 * by loading or releasing the next. Logos advance by video callbacks, the sync and loading stages
 * are sequences that resume frame by frame, and the opening is driven by a timeline whose markers
 * call back into it. Subscriptions made along the way capture the component, so their ids are kept
 * and removed again. The registration functions at the end make the types known by name and add
 * the loading bar and caption where a scene has none.
 */
#include "game/core/start_up_chain.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/control_management.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/option_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/platform/platform_manager.hpp"

using engine::video::VideoPlayer;

namespace {
constexpr float kLoadingBarWidth = 600.0f;
constexpr float kLoadingBarHeight = 12.0f;
}  // namespace

// Logos ------------------------------------------------------------------------------------------

void LogoSplashPlayer::Start() {
    // Only direct children are gathered, and their order is the playing order.
    logos.clear();
    auto* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Entity* child = self->GetChild(i)->entity();
        auto* video = child->GetComponent<VideoPlayer>();
        if (!video) {
            engine::Log::Warning("Logo " + child->name() + " has no video: skipped");
            continue;
        }
        // Done before the clip is checked, so a skipped logo stays off as well; PlayNextVideo()
        // later enables one player at a time.
        video->SetEnabled(false);
        // A clip without a name or a length cannot be played; it would hold the chain on its logo.
        if (video->clip.name.empty() || !(video->clip.length > 0.0)) {
            engine::Log::Warning("Logo " + child->name() + ": the clip \"" + video->clip.name +
                                 "\" could not be loaded; skipped");
            continue;
        }
        logos.push_back({video});
    }
    PlayNextVideo();
}

// One turn of a cycle: prepare, OnVideoPrepared(), play, OnVideoFinished(), then back here with
// the index one higher. When the index reaches the number of logos the next scene loads; with no
// usable logo, 0 >= 0 holds on the first call and the scene loads at once.
void LogoSplashPlayer::PlayNextVideo() {
    engine::Log::Info("PlayNextVideo");
    if (currentVideoIndex >= static_cast<std::int32_t>(logos.size())) {
        engine::Scenes::LoadScene(SceneIndex::StringFromSceneName(nextScene));
        return;
    }
    currentPlayingVideo = logos[static_cast<std::size_t>(currentVideoIndex)].video;
    VideoPlayer* video = currentPlayingVideo.get();
    if (!video) {
        // Destroyed since the logos were gathered: the next one plays.
        ++currentVideoIndex;
        // The recursion ends because the index has just grown: with three logos and the second
        // destroyed, it goes from 1 to 2 and the third plays.
        PlayNextVideo();
        return;
    }
    video->SetEnabled(true);
    engine::Log::Info("Prepare");
    // Subscribed before Prepare(), so a completion raised during that call is not missed.
    preparedId_ = video->prepareCompleted.Add([this](VideoPlayer* v) { OnVideoPrepared(v); });
    video->Prepare();
}

void LogoSplashPlayer::OnVideoPrepared(VideoPlayer* source) {
    engine::Log::Info("OnVideoPrepared");
    // The prepared handler serves one logo once; left in place, another preparation of the same
    // player would start it again.
    source->prepareCompleted.Remove(preparedId_);
    finishedId_ = source->loopPointReached.Add([this](VideoPlayer* v) { OnVideoFinished(v); });
    source->Play();
}

// Reached from the end of the clip and from a skip in Update(). In the second case the video is
// still running, hence the Stop().
void LogoSplashPlayer::OnVideoFinished(VideoPlayer* source) {
    engine::Log::Info("OnVideoFinished");
    if (VideoPlayer* video = currentPlayingVideo.get()) {
        video->SetEnabled(false);
        if (video->isPlaying()) video->Stop();
    }
    currentPlayingVideo.reset();
    // Must precede PlayNextVideo(): the id is overwritten when the next logo is prepared, and this
    // handler could then no longer be removed.
    if (source) source->loopPointReached.Remove(finishedId_);
    ++currentVideoIndex;
    PlayNextVideo();
}

void LogoSplashPlayer::Update() {
    VideoPlayer* video = currentPlayingVideo.get();
    // A logo still preparing cannot be skipped. OnVideoFinished() does not remove the prepared
    // handler, so skipping at that point would let the old logo start later, on top of the next
    // one.
    if (!video || !video->isPlaying() || !allowSkipping) return;
    if (ControlManagement::GetPauseKey(0) || ControlManagement::GetMouseClickDown(0)) OnVideoFinished(video);
}

// The handlers hold a pointer to this component while the video may outlive it. Both ids are
// dropped because either phase may be under way.
void LogoSplashPlayer::OnDestroy() {
    if (VideoPlayer* video = currentPlayingVideo.get()) {
        video->prepareCompleted.Remove(preparedId_);
        video->loopPointReached.Remove(finishedId_);
    }
}

// Sync -------------------------------------------------------------------------------------------

void SyncScene::Start() { StartSequence(Sync()); }

// Checks once a frame. The lookup is inside the loop, so a manager that becomes null during the
// wait is searched for again, and the wait ends if none is found.
engine::Sequence SyncScene::Sync() {
    using Durvik::Porting::PlatformSyncManager;
    while (true) {
        if (!syncManager) syncManager = engine::Object::FindFirst<PlatformSyncManager>(true);
        if (!syncManager) {
            // No platform object runs a sync loop (a program that loaded the image itself): nothing
            // will ever finish a first load, and waiting would hold the player on an empty screen.
            engine::Log::Warning("No platform sync loop: the start-up goes on with the save image as it is");
            break;
        }
        if (syncManager->IsSync) break;
        co_await engine::Wait::NextFrame();
    }
    if (auto* platform = Durvik::Porting::SinglePlayerPlatformManager::Instance()) {
        // A failure to reset activities is swallowed here; let through, it would leave the
        // sequence before LoadScene and the start-up would stop.
        try {
            platform->ResetActivities();
        } catch (...) {
        }
    }
    // The loading step's scene is not one of the game's scene names: a sync scene that names none
    // hands over to it.
    engine::Scenes::LoadScene(nextScene == SceneName::None ? std::string(kLoadingScene)
                                                           : SceneIndex::StringFromSceneName(nextScene));
}

// Loading ----------------------------------------------------------------------------------------

void BasicLoading::SetProgress(float p) {
    // Each width is computed from the size seen on the first call, not from the current one. With
    // a bar 600 wide, 0.5 gives 300 and then 0.8 gives 480; scaling the current width would give
    // 240, and after a call with 0 the bar could never grow again.
    engine::ui::RectTransform* bar = m_progressBar.get();
    if (!bar) return;
    if (!m_hasInitialSizeDelta) {
        m_hasInitialSizeDelta = true;
        m_initialSizeDelta = bar->sizeDelta();
    }
    bar->SetSizeDelta({m_initialSizeDelta.x * p, bar->sizeDelta().y});
}

void BasicLoading::SetAlpha(float alpha) {
    if (auto* group = m_canvasGroup.get()) group->alpha = alpha;
}

void InitialLoading::OnCreate() {
    // Subscribes before the translation start-up begins, so a ready event raised straight away
    // still reaches Init(), which starts the menu load.
    readyId_ = UITranslationManager::OnReady.Add([this] { Init(); });
    StartSequence(UITranslationManager::StartupCoroutine());
}

// OnReady is static and outlives this component, so a handler left behind would call into a
// destroyed object.
void InitialLoading::OnDestroy() { UITranslationManager::OnReady.Remove(readyId_); }

void InitialLoading::Init() {
    if (m_basicLoading) m_basicLoading->SetProgress(0.0f);
    StartSequence(loadScene(kMenuScene));
}

// The name is taken by value because a sequence outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
engine::Sequence InitialLoading::loadScene(std::string scene) {
    engine::AsyncOperation op = engine::Scenes::LoadSceneAsync(scene);
    if (!op) co_return;
    op.SetAllowSceneActivation(false);
    while (!op.isDone()) {
        co_await engine::Wait::EndOfFrame();
        // With activation held back, 0.9 is treated as loaded and waiting. On a bar 600 wide, 0.45
        // shows 270, while 0.9 jumps to the full 600.
        if (op.progress() < 0.9f) {
            if (m_basicLoading) m_basicLoading->SetProgress(op.progress());
            continue;
        }
        if (m_basicLoading) m_basicLoading->SetProgress(1.0f);
        // Lets a frame with the full bar end before the scene is allowed to switch.
        co_await engine::Wait::EndOfFrame();
        op.SetAllowSceneActivation(true);
        co_return;
    }
}

// Opening ----------------------------------------------------------------------------------------

void Opening::Start() {
    if (!timelineDirector) timelineDirector = GetComponent<engine::timeline::Director>();
    if (debugTools) debugTools->debug_on = false;
    if (auto* director = timelineDirector.get()) {
        // Parks the timeline just past its start. At this time, below 5 seconds, Update() ignores
        // clicks, so a click cannot start it during loading.
        director->SetTime(1.0 / 60.0);
        director->SetSpeed(1.0);
        director->Pause();
    }
    StartSequence(Loading());
}

engine::Sequence Opening::Loading() {
    // Kept in a member because the load outlives this sequence: the scene stays held until
    // CallNextScene() releases it.
    sceneLoad = engine::Scenes::LoadSceneAsync(SceneIndex::StringFromSceneName(SceneName::LastDay));
    if (sceneLoad) sceneLoad.SetAllowSceneActivation(false);
    if (loading) loading->SetProgress(0.0f);
    // An empty operation skips the wait, and the opening still runs.
    while (sceneLoad && sceneLoad.progress() < 0.9f) {
        if (loading) loading->SetProgress(sceneLoad.progress());
        co_await engine::Wait::NextFrame();
    }
    if (loading) loading->SetAlpha(0.0f);
    OptionData& options = option ? *option : GameManager::SharedOptions();
    // The cursor is given these options only if it has none, so an earlier assignment stands.
    if (auto* cursor = CursorEmulator::instance.get(); cursor && !cursor->optionData) cursor->optionData = &options;
    if (Mirevand::UI::MenuOS::MenuOS::I) {
        Mirevand::UI::MenuOS::MenuOS::SceneLoadingComplete();
        if (auto* audio = Audio_Manager::instance.get()) audio->Restart();
        engine::tween::KillAll({97});
        if (auto* cursor = CursorEmulator::instance.get()) cursor->ChangeToGameCursor();
        if (auto* director = timelineDirector.get()) director->Play();
    }
    co_await engine::Wait::Seconds(0.01f);
    // The instance is looked up again, since it may have gone during the wait.
    if (auto* audio = Audio_Manager::instance.get()) {
        audio->Play_StartCar();
        audio->SwitchOpeningMusicParam(options.streamerMode);
    }
}

void Opening::Pause() {
    if (auto* director = timelineDirector.get()) {
        director->Pause();
        // A marker may be reached slightly late, depending on the frame; setting the time makes
        // the held picture the same each run. The value also lies past the 5 seconds Update()
        // requires, so a click is now accepted and the caption fades in.
        director->SetTime(34.55);
    }
    if (auto* text = subtitle.get())
        text->SetText(TranslationManager::GetTextFromIdWithError("Tap to start the game", "Opening_TapToStart", ""));
}

void Opening::StartMusic() {
    if (auto* audio = Audio_Manager::instance.get()) audio->AudioMarkerEvent(true, musicSecondStartEvent);
}

void Opening::Update() {
    engine::timeline::Director* director = timelineDirector.get();
    if (!director || director->time() < 5.0) return;
    // Read before the click is handled, while the fade below asks again, so the caption starts
    // fading out in the same frame as the click.
    const bool playing = director->isPlaying();
    if (ControlManagement::GetMouseClickDown(0) && !playing) {
        director->Play();
        StartMusic();
    }
    // The caption fades with the frame's time: out while the timeline plays, in while it waits.
    if (auto* text = subtitle.get()) {
        const float dt = engine::Time::delta();
        float& a = text->color.a;
        // Alpha moves by one per second and is clamped: with frames of 0.25 s a hidden caption
        // goes 0.25, 0.5, 0.75, 1 and stays there.
        a = director->isPlaying() ? std::max(0.0f, a - dt) : std::min(1.0f, a + dt);
    }
}

void Opening::CallNextScene() {
    if (sceneLoad) sceneLoad.SetAllowSceneActivation(true);
}

void Opening::MenuUI_CarStart() {
    // Repeats the lookup from Start(), so the call also works if it comes first.
    if (!timelineDirector) timelineDirector = GetComponent<engine::timeline::Director>();
    if (auto* director = timelineDirector.get()) {
        director->Play();
        director->SetSpeed(1.0);
    }
    StartMusic();
}

void Opening::OnNotify(engine::timeline::Director&, const engine::timeline::Marker& marker) {
    // The cast below is valid only after this test; other markers on the timeline are ignored.
    if (!marker.Is<OpeningSignal>()) return;
    switch (static_cast<const OpeningSignal&>(marker).call) {
        case OpeningSignal::Call::Pause: Pause(); break;
        case OpeningSignal::Call::CallNextScene: CallNextScene(); break;
    }
}

void OpeningSignal::Read(const nlohmann::json& payload) {
    // A missing "call" reads as an empty string and so ends in the same exception as an unknown
    // name.
    const std::string name = payload.value("call", std::string());
    if (name == "Pause")
        call = Call::Pause;
    else if (name == "CallNextScene")
        call = Call::CallNextScene;
    else
        throw std::invalid_argument("call \"" + name + "\" is neither Pause nor CallNextScene");
}

void Opening::ReSize() {
    if (auto* text = subtitle.get())
        if (auto* ratio = text->GetComponent<FontSizeRatio>()) ratio->Resize();
}

// Registration -----------------------------------------------------------------------------------

void RegisterStartUpChain() {
    engine::RegisterComponentType<engine::video::VideoPlayer>("VideoPlayer");
    engine::RegisterComponentType<LogoSplashPlayer>("LogoSplashPlayer");
    engine::RegisterComponentType<SyncScene>("SyncScene");
    engine::RegisterComponentType<BasicLoading>("BasicLoading");
    engine::RegisterComponentType<InitialLoading>("InitialLoading");
    engine::RegisterComponentType<Opening>("Opening");
    // The check keeps a second call from registering the marker type twice.
    if (!engine::timeline::IsMarkerTypeRegistered("OpeningSignal"))
        engine::timeline::RegisterMarkerType<OpeningSignal>("OpeningSignal");
}

namespace {

// A bar the file does not draw: a thin strip low on the screen, filling from the left.
void GiveTheLoadingABar(BasicLoading& loading) {
    // A bar the scene already has is kept, which also makes a repeated call harmless.
    if (loading.m_progressBar) return;
    engine::Entity* root = engine::ui::CreateUIObject("LoadingCanvas");
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    loading.m_canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    engine::Entity* barObject = engine::ui::CreateUIObject("ProgressBar", root->transform());
    auto* bar = barObject->GetComponent<engine::ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the bar's real size; the pivot on its
    // left edge makes it grow to the right.
    bar->SetAnchors({0.2f, 0.15f}, {0.2f, 0.15f});
    bar->SetPivot({0.0f, 0.5f});
    bar->SetSizeDelta({kLoadingBarWidth, kLoadingBarHeight});
    bar->SetAnchoredPosition({0.0f, 0.0f});
    barObject->AddComponent<engine::ui::Image>();
    loading.m_progressBar = bar;
    // Makes the next call measure the bar afresh. SetProgress(0) then stores 600 as the full width
    // before shrinking it to 0, so the size must be set before this.
    loading.m_hasInitialSizeDelta = false;
    loading.SetProgress(0.0f);
}

// The tap-to-start caption: centred low on the screen, hidden until the timeline pauses on it.
engine::ui::TextGraphic* MakeCaption() {
    engine::Entity* root = engine::ui::CreateUIObject("OpeningCanvas");
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    auto* text = engine::ui::CreateUIArea("Subtitle", root->transform(), {0.1f, 0.2f}, {0.9f, 0.3f})
                     ->entity()
                     ->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Opening::Update() raises this from 0 once the timeline is past 5 seconds and not playing.
    text->color.a = 0.0f;
    return text;
}

}  // namespace

void RegisterStartUpScenes() {
    engine::Scenes::RegisterBuilder(kLoadingScene, [](engine::Scene) {
        if (auto* loading = engine::Object::FindFirst<BasicLoading>(true)) GiveTheLoadingABar(*loading);
    });
    engine::Scenes::RegisterBuilder(SceneIndex::StringFromSceneName(SceneName::Intro), [](engine::Scene) {
        auto* opening = engine::Object::FindFirst<Opening>(true);
        if (!opening) return;
        // Only fills a gap: a caption assigned by the scene stays.
        if (!opening->subtitle) opening->subtitle = MakeCaption();
        if (auto* loading = opening->loading.get()) GiveTheLoadingABar(*loading);
        if (auto* director = opening->GetComponent<engine::timeline::Director>()) BindTimelineObjects(*director);
    });
}
