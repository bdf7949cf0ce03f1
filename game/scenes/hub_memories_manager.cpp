/*
 * Runs the hub from which the player enters memories, as a timeline with pauses and teleports on
 * one side and pickable items on the other. GetAllMarker sorts the timeline's markers into lists,
 * and nextPauseIs then names the next stop; TryToPause handles that stop, and each jump or resume
 * looks up the following one. TestHit casts rays for a tap and hands the item found to
 * OverAMemory, which may start TransitionToMemory, the fade that ends in ActivateScene. The
 * transition handle is shared by these steps and blocks new picks while a fade runs. The text
 * methods pass lines to ui_mng and the voice lines.
 */
#include "game/scenes/hub_memories_manager.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/physics/physics.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/staging/camera_manager.hpp"
#include "game/staging/timeline_markers.hpp"

using engine::Log;

namespace {
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }
GameManager* Hub() { return GameManager::instance.get(); }
CursorEmulator* Cursor() { return CursorEmulator::instance.get(); }
}  // namespace

// The crash hub wins when both hubs are set. The result is null without a game manager, and also
// when neither hub is set, so callers have to test it.
HubMemories_manager* HubMemories_manager::Current() {
    GameManager* hub = Hub();
    if (!hub) return nullptr;
    if (hub->crash_manager) return hub->crash_manager.get();
    return hub->bedroom_manager.get();
}

void HubMemories_manager::AddAllIconPossible() { IconLists::BuildCrashHub(iconList); }

void HubMemories_manager::EmptyThough() {
    if (ui_mng) ui_mng->EmptyThough();
}

void HubMemories_manager::EmptyDial() {
    if (ui_mng) ui_mng->EmptyDial();
}

void HubMemories_manager::UpdateText(const std::string& text) {
    if (!ui_mng) return;
    ui_mng->UpdateText(text);
    ui_mng->EmptyDial();
}

// The voice line is started even when there is no ui_mng. Unlike UpdateText, this leaves the
// dialogue text in place.
void HubMemories_manager::UpdateTextWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) {
    if (ui_mng) ui_mng->UpdateText(text);
    VoicelinePlayAndAutoSkip(voicelineID, delay, false);
}

void HubMemories_manager::UpdateDialWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) {
    if (ui_mng) {
        ui_mng->UpdateDial(text, voicelineID);
        ui_mng->EmptyThough();
    }
    VoicelinePlayAndAutoSkip(voicelineID, delay, true);
}

void HubMemories_manager::UpdateChoiceText(const std::string& text, int count) {
    if (ui_mng) ui_mng->UpdateChoiceText(text, count);
}

void HubMemories_manager::HandleCrash() { NextStepOnInk(); }

float HubMemories_manager::VoicelineDefaultTiming(float currentVal) {
    return currentVal == -1.0f ? defaultTimerBetweenLine : -1.0f;
}

// The director is held at speed 0 rather than stopped, and the scene's elements are hidden.
void HubMemories_manager::DeactivateScene() {
    if (timelineDirector) timelineDirector->SetSpeed(0.0);
    for (auto& e : sceneElement)
        if (e) e->SetActive(false);
}

// The transform is cached, so this has to run again after the current camera changes. Until then
// the aim ray starts from the old camera, while the tap ray in TestHit asks for the current one
// each time.
void HubMemories_manager::SetUpCamera() {
    GameManager* hub = Hub();
    engine::Camera* cam = hub && hub->camera_manager ? hub->camera_manager->getCurrentCamera() : nullptr;
    camTransform = cam ? cam->transform() : nullptr;
}

double HubMemories_manager::HubTime() const { return timelineDirector ? timelineDirector->time() : 0.0; }

engine::Vector3 HubMemories_manager::AimDirection(engine::Vector2 cursor, engine::Vector2 screen) const {
    if (!camTransform) return engine::Vector3::forward;
    engine::Vector3 dir = camTransform->forward();
    if (!mouseDefineDirection || screen.x <= 0.0f || screen.y <= 0.0f) return dir;
    // Maps the cursor from 0..width to -amplitudeX..+amplitudeX degrees. With an amplitude of 30
    // and a screen 1920 wide, x = 960 gives 0 and x = 1440 gives 2 * 0.75 - 1 = 0.5, so 15
    // degrees.
    const float yaw = amplitudeX * (2.0f * cursor.x / screen.x - 1.0f);
    // Screen y grows upwards and a positive turn about the right vector pitches down, so the
    // pitch is negated: a cursor near the top aims up.
    const float pitch = -amplitudeY * (2.0f * cursor.y / screen.y - 1.0f);
    dir = engine::Quaternion::AngleAxis(yaw, camTransform->up()) * dir;
    dir = engine::Quaternion::AngleAxis(pitch, camTransform->right()) * dir;
    return dir;
}

// Does nothing without a tap this frame. Two rays are cast: one along the aim direction and one
// through the tapped point. The tap ray is preferred, and only its hit can open a memory; an item
// found by the aim ray alone is just hovered.
void HubMemories_manager::TestHit() {
    if (transition.IsRunning()) return;
    const std::optional<engine::Vector2> tap = ControlManagement::GetTouchTap();
    if (!tap) return;

    engine::RaycastHit aimHit;
    engine::RaycastHit tapHit;
    bool aimTouched = false;
    bool tapTouched = false;
    if (camTransform) {
        const engine::Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
        const engine::Vector3 dir = AimDirection(ControlManagement::GetMousePosition(), screen);
        // Brings the physics scene up to date with transforms moved since its last step, so the
        // ray meets colliders where they now stand.
        engine::Physics::SyncTransforms();
        aimTouched = engine::Physics::Raycast(camTransform->position(), dir, aimHit, kRayLength, maskForRaycast);
        if (debug_raycastInfo) {
            if (aimTouched) Log::Info("Aim ray hits " + aimHit.entity()->name());
            if (dbg_cube) dbg_cube->transform()->SetPosition(camTransform->position() + dir.normalized() * kRayLength);
        }
    }
    GameManager* hub = Hub();
    engine::Camera* cam = hub && hub->camera_manager ? hub->camera_manager->getCurrentCamera() : nullptr;
    if (cam) tapTouched = engine::Physics::Raycast(cam->ScreenPointToRay({tap->x, tap->y, 0.0f}), tapHit, kRayLength, maskForRaycast);
    if (debug_raycastInfo && tapTouched) Log::Info("Tap ray hits " + tapHit.entity()->name());

    const engine::RaycastHit* hit = tapTouched ? &tapHit : (aimTouched ? &aimHit : nullptr);
    MemoryItem* item = nullptr;
    if (hit && hit->entity()) item = hit->entity()->GetComponentInParent<MemoryItem>(true);
    if (item) {
        const bool crash = hub && hub->crash_manager;
        // Leaves before the loop at the end, so a tap on an inactive, visited or not yet available
        // item changes no hover state at all.
        if (!item->active || item->visited || (crash && HubTime() < kCrashItemsFrom)) return;
        OverAMemory(*item, tapTouched);
        // Skipped when OverAMemory has just started a transition. The count is read before the
        // item is added, so the hover sound starts for the first hovered item and not for later
        // ones.
        if (!transition.IsRunning() && Cursor()) {
            if (Cursor()->HoveringCount() == 0 && Audio()) Audio()->Play_CarCrash_ItemHover_Start();
            Cursor()->HoveringAdd(FlagUtils<MemoryItemEnum>::stringFromEnumValue(item->id));
        }
    } else if (!hit) {
        // A collider without an item is a tap on nothing, except that what is hovered stays noted.
        if (Cursor()) {
            if (Cursor()->HoveringCount() != 0 && Audio()) Audio()->Play_CarCrash_ItemHover_Stop();
            Cursor()->HoveringReset();
        }
    }
    // With no item under the tap, item is null and every used item goes back to its default look.
    for (auto& used : memoryItemUsed)
        if (used && used.get() != item) used->GoDefault();
}

void HubMemories_manager::OverAMemory(MemoryItem& memItem, bool touchedTarget) {
    memItem.GoHover();
    if (!touchedTarget || transition.IsRunning()) return;
    if (Audio()) Audio()->Play_CarCrash_ItemClick();
    // The handle is set here and tested by TestHit, so a second tap during the fade cannot start
    // another memory.
    transition = StartSequence(TransitionToMemory(memItem));
    for (auto& other : memoryItemPool)
        if (other && other->id != memItem.id) other->GoToTransitionLayer();
}

engine::Sequence HubMemories_manager::TransitionToMemory(MemoryItem& memItemIn) {
    // The sequence spans many frames, so the item is held through a Ref and tested again after
    // each wait instead of being trusted to still exist.
    engine::Ref<MemoryItem> memItem = &memItemIn;
    memItem->LaunchTransition();
    if (Audio()) Audio()->Time_GoNormalSpeed();
    lastTimelinePos = HubTime();
    // A zero or negative duration is one frame of full white, not a division by zero.
    const float duration = transitionDuration > 0.0f ? transitionDuration : 0.0f;
    float p = 0.0f;
    while (p < duration) {
        // Time is added before it is used, so the first value is above 0 and the last can pass 1:
        // with a duration of 1 and frames of 0.3, progress runs 0.3, 0.6, 0.9, 1.2. The curve and
        // TransitionProgress must cope with that.
        p += engine::Time::delta();
        const float progress = p / duration;
        if (screenWhite) screenWhite->color = engine::Color{1.0f, 1.0f, 1.0f, transitionCurve.Evaluate(progress)};
        if (memItem) memItem->TransitionProgress(progress);
        co_await engine::Wait::NextFrame();
    }
    Log::Info("Transition finish");
    if (!memItem) {
        transition.reset();
        co_return;
    }
    if (!debugMode) {
        if (screenWhite) screenWhite->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        Log::Info("Switch from crash to MEMORIES " + FlagUtils<KeyThough>::stringFromEnumValue(memItem->keyMemories));
        // The hub is shut down only after the memory's activation has finished, so its elements
        // stay present during the wait.
        co_await ActivateScene(*memItem);
        DeactivateScene();
    } else {
        // Debug mode stays in the hub: the white goes back to the curve's starting value, and the
        // layer change OverAMemory made on the other items is undone.
        const float a = transitionCurve.Evaluate(0.0f);
        if (screenWhite) screenWhite->color = engine::Color{a, a, a, a};
        memItem->ResetItemAfterTransition();
        for (auto& item : memoryItemPool)
            if (item) item->GoToNormalLayer();
    }
    transition.reset();
}

void HubMemories_manager::GetAllMarker() {
    const auto asset = timelineDirector ? timelineDirector->playableAsset : nullptr;
    if (!asset) {
        Log::Error("The playable director " + (timelineDirector && timelineDirector->entity() ? timelineDirector->entity()->name() : std::string()) +
                   " don't play a timeline asset.");
        return;
    }
    timelineAsset = asset;
    listAudioEvent.clear();
    for (const engine::timeline::TrackAsset* track : asset->GetOutputTracks()) {
        for (const auto& m : track->GetMarkers()) {
            const engine::timeline::Marker* marker = m.get();
            // The typeid test matches the exact class, so a marker derived from one of these types
            // falls through to OtherMarkerSorting alone.
            if (typeid(*marker) == typeid(MarkerPauseCamera)) {
                listPauseToDo.push_back(marker->time);
            } else if (typeid(*marker) == typeid(MarkerTPTo)) {
                const auto& tp = static_cast<const MarkerTPTo&>(*marker);
                if (listTPToData.contains(tp.time))
                    Log::Warning("Two teleports at " + engine::ValueText(tp.time) + " in " + asset->name + "; the last one is kept.");
                listTPToData[tp.time] = tp.whereToTP;
                // A teleport is also listed as a pause, which is how nextPauseIs comes to land on
                // it. Both entries hold the same double, so the exact lookup in TryToPause finds
                // it.
                listPauseToDo.push_back(tp.time);
            } else if (typeid(*marker) == typeid(MarkerAudioEvent)) {
                // These are raw pointers to markers held by the asset's tracks, so the list must
                // not outlive the asset.
                listAudioEvent.push_back(static_cast<const MarkerAudioEvent*>(marker));
            } else if (typeid(*marker) == typeid(MarkerAudioParam)) {
                listAudioParam.push_back(static_cast<const MarkerAudioParam*>(marker));
            }
            OtherMarkerSorting(*marker);
        }
    }
    // UpdateNextPauseToDo takes the first time past the current one, which is the nearest only in
    // a sorted list.
    std::sort(listPauseToDo.begin(), listPauseToDo.end());
    InkThough_Manager::UpdateNextAudioEventToDo(0.0);
    InkThough_Manager::UpdateNextAudioParamToDo(0.0);
}

// The comparison is strict, so a pause the timeline stands on is not chosen again. With pauses at
// 4 and 9, time 4 and offset 0 give 9; time 3.99 and offset 0.02 also give 9, stepping over the 4.
// The result is -1 when no pause is left.
void HubMemories_manager::UpdateNextPauseToDo(float offset) {
    const double after = HubTime() + offset;
    nextPauseIs = -1.0;
    for (double p : listPauseToDo)
        if (p > after) {
            nextPauseIs = p;
            break;
        }
}

// Handles the stop in nextPauseIs without comparing it to the clock, so the caller decides when it
// is due. A teleport comes first, then a continue token, then a real pause.
void HubMemories_manager::TryToPause() {
    auto tp = listTPToData.find(nextPauseIs);
    if (tp != listTPToData.end()) {
        TPTo(nextPauseIs, tp->second);
        return;
    }
    const float dt = engine::Time::delta();
    // Each token lets the timeline run through one pause. The frame's delta is used as offset so
    // that a pause just ahead counts as passed.
    if (timelineContinueToken > 0) {
        --timelineContinueToken;
        ResumeTimeline_Virtual();
        UpdateNextPauseToDo(dt);
        return;
    }
    float offset = dt;
    if (timelineDirector && timelineDirector->isPlaying()) {
        GameManager* hub = Hub();
        if (hub && hub->debugAndTools_manager && hub->debugAndTools_manager->cinematicTimelineMode) return;
        ResumeTimeline_Virtual();
        PauseOnNextPause();
        // PauseOnNextPause has put the clock exactly on the pause, so no offset is needed to move
        // on to the next.
        offset = 0.0f;
    }
    UpdateNextPauseToDo(offset);
    InkThough_Manager::UpdateNextAudioEventToDo(offset);
    InkThough_Manager::UpdateNextAudioParamToDo(offset);
}

void HubMemories_manager::PauseOnNextPause() {
    auto tp = listTPToData.find(nextPauseIs);
    if (tp != listTPToData.end()) {
        TPTo(nextPauseIs, tp->second);
        return;
    }
    if (!timelineDirector) return;
    timelineDirector->SetSpeed(0.0);
    timelineDirector->SetTime(nextPauseIs);
    currentSpeed = Timeline_Manager::SpeedState::paused;
    Log::Info("Hello, i'm paused");
    // Applies the pose at the time just set, as the director no longer advances by itself.
    timelineDirector->Evaluate();
}

void HubMemories_manager::SetSpeedPlaying() {
    currentSpeed = Timeline_Manager::SpeedState::playing;
    if (timelineDirector) {
        timelineDirector->Play();
        timelineDirector->SetSpeed(1.0);
    }
    Log::Info("Hello, i'm playing");
    UpdateNextPauseToDo(0.0f);
    if (Audio()) {
        Audio()->SetMemorieSpeedParam(1.0f);
        Audio()->Time_GoNormalSpeed();
    }
}

// A flag with no entry in listTimelinePosition leaves the destination at defaultValue, and with
// several entries the last wins. TryToPause passes the marker's own time, so an unknown flag stays
// there, and the strict search that follows keeps the same teleport from firing again.
void HubMemories_manager::TPTo(double defaultValue, TimelineFlagEnum flagToTPTo) {
    Log::Info("(crashMNG)TPTo : " + FlagUtils<TimelineFlagEnum>::stringFromEnumValue(flagToTPTo));
    double destination = defaultValue;
    for (const auto& p : listTimelinePosition)
        if (p.id == flagToTPTo) destination = p.time;
    // Runs before the clock is moved, so an override still sees the time the jump starts from.
    TPToException(flagToTPTo);
    if (timelineDirector) {
        timelineDirector->SetTime(destination);
        timelineDirector->Evaluate();
    }
    UpdateNextPauseToDo(0.0f);
}

Though_Utils* HubMemories_manager::GetThoughUtils() const { return ui_mng.get(); }

// Returns -1, not 0, when there is no ui_mng or no current thought.
int HubMemories_manager::GetThoughCurrentSize() const {
    if (!ui_mng || ui_mng->currentThoughIndex == -1) return -1;
    return ui_mng->GetThoughNumber();
}

void HubMemories_manager::Choose_ByController(int choiceNumber) {
    // Input is ignored while the entry tween is active, so a choice cannot be taken before it has
    // finished appearing.
    if (!on || !ui_mng || ui_mng->enterTween.IsActive()) return;
    if (Audio()) Audio()->Play_ClickThoughChoice(false);
    // The old choices are cleared before Choose runs, so nothing that Choose puts up is wiped by
    // this call.
    ui_mng->CleanChoice();
    Choose(choiceNumber);
}
