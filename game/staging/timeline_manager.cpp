/*
 * Drives a director along one authored timeline, stopping at markers for the story and moving the
 * playhead for jumps, rewinds and camera shots. At start-up the markers are sorted into lists,
 * from which the arming methods pick the next pause, audio event and audio parameter after the
 * playhead. After a frame's updates the speed state decides what is checked: armed markers while
 * playing, a target time while rewinding or fast-forwarding. Arming is relative to the current
 * time, so it must be redone after a move before normal play goes on. Scene loads, stamp jumps and
 * camera travel run as sequences over several frames.
 */
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/staging/timeline_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/staging/timeline_markers.hpp"

using engine::Log;
using engine::ValueText;

namespace {

// The managers are looked up on each call and may be null, so callers test the result before using
// it, including again after a wait inside a sequence.
GameManager* Hub() { return GameManager::instance.get(); }
Story_Manager* Story() { return Hub() ? Hub()->story_manager.get() : nullptr; }
UI_Manager* Ui() { return Hub() ? Hub()->ui_manager.get() : nullptr; }
Camera_Manager* Camera() { return Hub() ? Hub()->camera_manager.get() : nullptr; }
CharacterAnimation_Manager* Animation() { return Hub() ? Hub()->preset_manager.get() : nullptr; }
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

void TurnOffAnimation() {
    if (auto* a = Animation()) a->TurnOffAnimation();
}

// The developer switches; a scene without the tools object plays with both off.
bool CinematicTimelineMode() {
    return Hub() && Hub()->debugAndTools_manager && Hub()->debugAndTools_manager->cinematicTimelineMode;
}
// When on, flags of the crash scene are treated as positions inside this timeline instead of
// triggering a scene load.
bool CrashInSameScene() {
    return Hub() && Hub()->debugAndTools_manager && Hub()->debugAndTools_manager->crashInSameScene;
}

// Without a hub the speeds come from a default-constructed RewindData.
RewindData Rewind() { return Hub() ? Hub()->rewindDefinition : RewindData{}; }

std::string FlagName(TimelineFlagEnum flag) { return FlagUtils<TimelineFlagEnum>::stringFromEnumValue(flag); }

}  // namespace

// Reads as 0 without a director, so the arming code can run before one is assigned.
double Timeline_Manager::Now() const { return timelineDirector ? timelineDirector->time() : 0.0; }

// Changes the speed only. A director that has been paused or has stopped also needs Play() before
// time moves again.
void Timeline_Manager::SetRootSpeed(double speed) {
    if (timelineDirector) timelineDirector->SetSpeed(speed);
}

// Single precision loses digits: a time of 0.7 comes back as about 0.69999999. Positions recorded
// through this can therefore lie slightly before the marker they were taken on.
float Timeline_Manager::GetTime() const { return static_cast<float>(Now()); }

// Start-up ----------------------------------------------------------------------------------------
void Timeline_Manager::Start() {
    UpdatePauseTimingAndTimelineStartList();
    if (timelineDirector) timelineDirector->Pause();
    // Starting as paused makes the first ContinueTimeline resume playback; in the playing state it
    // would only bank a token.
    currentSpeed = SpeedState::paused;
    // Emptied in place, not replaced, because the vector is shared and other holders must keep
    // seeing the same one.
    jumpingBridges->clear();
    timelineContinueToken = 0;
}

// Rebuilds the marker lists from the director's asset in one pass over its tracks. Without an
// asset it returns before clearing anything, so earlier lists stay as they were. Two pauses at the
// same time may both be listed; arming looks strictly later than the playhead, so they act as one.
void Timeline_Manager::UpdatePauseTimingAndTimelineStartList() {
    engine::timeline::Director* director = timelineDirector.get();
    if (!director || !director->playableAsset) {
        Log::Error("The playable director " + (director ? director->entity()->name() : std::string("(none)")) +
                       " don't play a timeline asset.",
                   director ? director->entity() : nullptr);
        return;
    }
    listPauseToDo.clear();
    listAudioEvent.clear();
    listAudioParam.clear();
    listDiscussionData.clear();
    listTimelinePosition.clear();
    listTPToData.clear();
    // Holding the asset keeps its markers alive, since the audio lists store raw pointers into it.
    timelineAsset = director->playableAsset;
    for (const auto* track : timelineAsset->GetOutputTracks()) {
        for (const auto& owned : track->GetMarkers()) {
            const engine::timeline::Marker& m = *owned;
            if (m.Is<MarkerPauseCamera>()) {
                listPauseToDo.push_back(m.time);
            } else if (m.Is<MarkerTPPoint>()) {
                listTimelinePosition.push_back(
                    {static_cast<const MarkerTPPoint&>(m).correspondingFlag, static_cast<float>(m.time)});
            } else if (m.Is<MarkerCrashStart>()) {
                listPauseToDo.push_back(m.time);
                timelinePositionCrashStart = static_cast<float>(m.time);
            } else if (m.Is<MarkerDiscussionStart>()) {
                const auto& d = static_cast<const MarkerDiscussionStart&>(m);
                listDiscussionData.push_back({d.discussionStart, d.discussionEnd});
                // The pause goes at the discussion's start, which is a field of the marker and
                // need not equal the marker's own time.
                listPauseToDo.push_back(d.discussionStart);
            } else if (m.Is<MarkerTPTo>()) {
                listTPToData[m.time] = static_cast<const MarkerTPTo&>(m).whereToTP;
                // A teleport is also listed as a pause, so the pause check finds it; TryToPause
                // then looks its time up in the map and jumps instead of stopping.
                listPauseToDo.push_back(m.time);
            } else if (m.Is<MarkerAudioEvent>()) {
                listAudioEvent.push_back(static_cast<const MarkerAudioEvent*>(&m));
            } else if (m.Is<MarkerAudioParam>()) {
                listAudioParam.push_back(static_cast<const MarkerAudioParam*>(&m));
            }
        }
    }
    // ArmNextPause takes the first match it meets, which is the nearest pause only if the list is
    // sorted.
    std::sort(listPauseToDo.begin(), listPauseToDo.end());
    // Also replaces the two armed audio pointers, which may still point into the previous asset.
    ReArm(0.0);
}

// Arming -------------------------------------------------------------------------------------------
void Timeline_Manager::ReArm(double offset) {
    ArmNextPause(offset);
    ArmNextAudio(offset);
}

void Timeline_Manager::ArmNextPause(double offset) {
    // Story positions keep their time in single precision: a position taken on a pause lies a hair
    // before it, and must not arm that same pause again.
    const double from = Now() + offset;
    auto it = std::find_if(listPauseToDo.begin(), listPauseToDo.end(), [from](double p) {
        return p > from && static_cast<float>(p) != static_cast<float>(from);
    });
    // -1.0 stands for no pause ahead, and MarkerChecks tests for it before comparing times.
    nextPauseIs = it == listPauseToDo.end() ? -1.0 : *it;
}

// The audio lists are in track order, not time order, so the earliest later marker is found by
// scanning the whole list. A null result means nothing is left to fire.
void Timeline_Manager::ArmNextAudio(double offset) {
    const double from = Now() + offset;
    auto firstAfter = [from](const auto& list) {
        typename std::decay_t<decltype(list)>::value_type best = nullptr;
        for (const auto* m : list)
            if (m->time > from && (!best || m->time < best->time)) best = m;
        return best;
    };
    nextAudioEventIs = firstAfter(listAudioEvent);
    nextAudioParamIs = firstAfter(listAudioParam);
}

void Timeline_Manager::UpdateNextAudioEventToDo(float offset) { ArmNextAudio(offset); }

// The speed machine -------------------------------------------------------------------------------
void Timeline_Manager::AfterUpdate() {
    const double dt = engine::Time::delta();
    switch (currentSpeed) {
        case SpeedState::rewind: {
            if (!timelineDirector) break;
            const double now = Now();
            // The target is tested before the bridges, so a rewind that has already passed it
            // stops there and crosses no further jump.
            if (now < timeToRewindTo) {
                SetCurrentTimelineTime(timeToRewindTo);
                ReturnToNormalState();
                timeToRewindTo = -1.0f;
            } else if (!jumpingBridges->empty() && now + dt * Rewind().rewindSpeed < jumpingBridges->back().y) {
                // A bridge holds the departure time in x and the landing time in y, and is crossed
                // backwards here. With a bridge (40, 100), a rewind speed of -10, a delta of 0.02
                // and the playhead at 100.1, the next step would reach 99.9, before the landing,
                // so time goes to 40 and the bridge is used up.
                timelineDirector->SetTime(jumpingBridges->back().x);
                jumpingBridges->pop_back();
            }
            break;
        }
        case SpeedState::fastForward:
            if (!timelineDirector) break;
            if (Now() + dt * Rewind().fastForwardSpeed > timeToStopFastForward) {
                // Stops one frame short, so that about one frame at normal speed reaches the
                // target. For a target of 30 and a delta of 0.02, time is set to 29.98, and a
                // pause lying exactly at 30 is armed again.
                timelineDirector->SetTime(timeToStopFastForward - dt);
                ReturnToNormalState();
                timeToStopFastForward = -1.0f;
            }
            break;
        case SpeedState::playing:
            MarkerChecks(dt);
            // The state is tested again because MarkerChecks may just have paused the timeline, in
            // which case this is an ordinary pause and not the end.
            if (currentSpeed == SpeedState::playing && (!timelineDirector || !timelineDirector->isPlaying()))
                PauseAtTheEnd();
            else
                endReported_ = false;
            break;
        case SpeedState::paused:
        case SpeedState::slowdown:
            break;
    }
}

// Compares the armed markers with the time one frame ahead, so a pause is caught before the
// playhead runs over it.
void Timeline_Manager::MarkerChecks(double dt) {
    if (nextAudioEventIs && nextAudioEventIs->time < Now() + dt) {
        if (Audio()) Audio()->PlayMarkerAudioEvent(*nextAudioEventIs);
        ArmNextAudio(dt);
    }
    if (nextAudioParamIs && nextAudioParamIs->time < Now() + dt) {
        const MarkerAudioParam& m = *nextAudioParamIs;
        Log::Info("Play audio param : " + m.Param + " is set to " + ValueText(m.value));
        if (Audio()) Audio()->TryChangeParam(m.Param, static_cast<float>(m.value), true);
        ArmNextAudio(dt);
    }
    if (nextPauseIs != -1.0 && nextPauseIs < Now() + dt) {
        // The crash start is kept in single precision; compared in the same precision, it is
        // recognised whatever its time.
        if (timelinePositionCrashStart != -1.0f && static_cast<float>(nextPauseIs) == timelinePositionCrashStart) {
            // The story advances before the pause is attempted, so this happens even when a banked
            // token then lets the pause pass.
            if (Story()) Story()->NextStepOnInk();
        }
        TryToPause(dt);
    }
}

// Decides what an armed pause does. The order matters: a teleport is looked up before the tokens,
// so an early resume cannot make the timeline skip a jump.
void Timeline_Manager::TryToPause(double dt) {
    if (!timelineDirector || !timelineDirector->isPlaying()) {
        ReArm(dt);
        return;
    }
    // Looking up a double by exact equality works because the map key and the pause entry were
    // copied from the same marker time.
    if (auto it = listTPToData.find(nextPauseIs); it != listTPToData.end()) {
        // No re-arming here: TPTo arms the next pause itself after a jump, and leaves this one
        // armed when it starts a scene load.
        TPTo(nextPauseIs, it->second);
        return;
    }
    if (CinematicTimelineMode()) return;
    if (timelineContinueToken > 0) {
        --timelineContinueToken;
        ReArm(dt);
        return;
    }
    PauseOnNextPause();
    // The playhead now sits on the pause, and arming is strictly later, so an offset of 0 already
    // moves on to the following one.
    ReArm(0.0);
}

void Timeline_Manager::PauseOnNextPause() {
    SetRootSpeed(0.0);
    // Time is set to the marker exactly, since the check fires up to a frame early.
    if (timelineDirector) timelineDirector->SetTime(nextPauseIs);
    // Must be set before the event: a listener that calls ContinueTimeline then resumes at once,
    // where in the playing state it would bank a token for the next pause.
    currentSpeed = SpeedState::paused;
    OnTimelinePause.Invoke();
    if (timelineDirector) timelineDirector->Evaluate();
}

// A story waiting for a pause would wait for ever once the timeline has stopped (at its end, or
// because there is no timeline to play): the end stops the story track like a last pause.
void Timeline_Manager::PauseAtTheEnd() {
    // Warns once per standstill. The flag is cleared in AfterUpdate when play goes on normally, so
    // repeated resumes at the end do not repeat the message.
    if (!endReported_)
        Log::Warning("The timeline stands still at " + ValueText(GetTime()) + " s with no pause ahead; it pauses there");
    endReported_ = true;
    SetRootSpeed(0.0);
    currentSpeed = SpeedState::paused;
    OnTimelinePause.Invoke();
}

// Runs the marker checks outside the normal per-frame step. It does nothing while paused, as the
// playhead is not advancing towards a marker.
void Timeline_Manager::RecalibrateTiming() {
    if (currentSpeed == SpeedState::paused) return;
    MarkerChecks(engine::Time::delta());
}

// Resuming ------------------------------------------------------------------------------------------
void Timeline_Manager::StartLastDay() {
    if (timelineDirector) timelineDirector->Play();
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
}

// Called while paused, it resumes. Called in another state, it banks a token that TryToPause
// spends on a coming pause: two early calls let the next two ordinary pauses pass. Jumps set the
// count back to zero, so tokens do not carry over to the new position.
void Timeline_Manager::ContinueTimeline() {
    if (currentSpeed == SpeedState::paused)
        PlayAfterAPause();
    else
        ++timelineContinueToken;
    TurnOffAnimation();
}

void Timeline_Manager::PlayAfterAPause() {
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
}

// Stops in place without raising OnTimelinePause, so the story is not told of a pause;
// PauseOnNextPause is the one that tells it.
void Timeline_Manager::TimelinePause() {
    SetRootSpeed(0.0);
    currentSpeed = SpeedState::paused;
    if (timelineDirector) timelineDirector->Evaluate();
}

void Timeline_Manager::PauseForCrash() { TimelinePause(); }

// Jumps -------------------------------------------------------------------------------------------
bool Timeline_Manager::FlagInCrashScene(TimelineFlagEnum flag) {
    using F = TimelineFlagEnum;
    return flag == F::ParkingOutro || flag == F::Mirevand || flag == F::ParkingOutro_Long ||
           flag == F::ParkingOutro_Middle || flag == F::ParkingOutro_Short;
}

void Timeline_Manager::StartSceneLoad(TimelineFlagEnum flag) {
    // Stored before the check for a running load, so a repeated request with another flag for the
    // same scene still updates the destination.
    if (GameData::instance) GameData::instance->outro_flagToTpTo = flag;
    // Both callers pass only crash scene or bedroom flags, so anything that is not the bedroom is
    // the crash scene.
    const bool crash = !FlagInBedroom(flag);
    // The source marker stays armed while the panel fills, so it asks again frame after frame; one
    // load sequence per scene is enough.
    engine::SequenceHandle& running = crash ? crashLoading_ : bedroomLoading_;
    if (running.IsRunning()) return;
    running = StartSequence(LoadOtherScene(crash, flag));
}

// Carries out a teleport marker without the white panel. If the flag has no position in this
// timeline, the marker's own time is used and play simply goes on past it. If several positions
// share the flag, the last one listed is taken.
void Timeline_Manager::TPTo(double defaultValue, TimelineFlagEnum flagToTPTo) {
    if (!CrashInSameScene() && FlagInCrashScene(flagToTPTo)) {
        StartSceneLoad(flagToTPTo);
        return;
    }
    if (FlagInBedroom(flagToTPTo)) {
        StartSceneLoad(flagToTPTo);
        return;
    }
    double destination = defaultValue;
    for (const auto& p : listTimelinePosition)
        if (p.id == flagToTPTo) destination = p.time;
    TurnOffAnimation();
    timelineContinueToken = 0;
    if (timelineDirector) {
        timelineDirector->SetTime(destination);
        timelineDirector->Evaluate();
    }
    // Must follow SetTime, since it searches from the new position.
    ArmNextPause(0.0);
}

void Timeline_Manager::TPtoThatFlagFromInk(const std::string& flagName, std::optional<ActionList> actionToAddWhenShow,
                                           std::optional<ActionList> actionToAddWhenHide) {
    LaunchTimelineAtFlag(FlagUtils<TimelineFlagEnum>::enumValueFromString(flagName), std::move(actionToAddWhenShow),
                         std::move(actionToAddWhenHide));
}

void Timeline_Manager::LaunchTimelineAtFlag(TimelineFlagEnum flag, std::optional<ActionList> actionToAddWhenShow,
                                            std::optional<ActionList> actionToAddWhenHide) {
    for (const auto& p : listTimelinePosition) {
        if (p.id != flag) continue;
        LaunchTimelineAtFlag(p, std::move(actionToAddWhenShow), std::move(actionToAddWhenHide));
        return;
    }
    Log::Error("No flag " + FlagName(flag) + " found in the list of marker (size : " +
               std::to_string(listTimelinePosition.size()) + ") in the timeline. ");
    // The panel never shows, so it never empties: what the caller meant to do once it had, it does
    // now, or a story waiting on it would wait for ever.
    if (actionToAddWhenHide)
        for (auto& a : *actionToAddWhenHide)
            if (a) a();
}

void Timeline_Manager::LaunchTimelineAtFlag(const TimelineNewStart& dataToUse, std::optional<ActionList> actionToAddWhenFull,
                                            std::optional<ActionList> actionToAddWhenHide) {
    const TimelineFlagEnum flag = dataToUse.id;
    const bool loads = CrashInSameScene() ? FlagInBedroom(flag) : (FlagInCrashScene(flag) || FlagInBedroom(flag));
    if (loads) {
        // The scene load has the panel to itself: a jump behind it as well would hide the panel
        // again before the load has seen it full.
        StartSceneLoad(flag);
        return;
    }
    // Kept in a member because the jump runs later, once the panel is full. TimelineAtFlag reads
    // it at that moment, so the latest launch decides where it lands.
    tmp_timeTP = dataToUse.time;
    ActionList whenFull;
    if (actionToAddWhenFull) {
        Log::Info("More info for tp");
        // The jump comes first, so the caller's actions already see the new time; hiding the panel
        // is added last, after both.
        whenFull.push_back([this] { TimelineAtFlag(); });
        whenFull.insert(whenFull.end(), actionToAddWhenFull->begin(), actionToAddWhenFull->end());
    } else {
        Log::Info("Simple tp");
        whenFull.push_back([this] { TimelineAtFlag(); });
    }
    whenFull.push_back([] {
        if (Ui()) Ui()->PanelWhiteHide();
    });
    if (Ui()) {
        Ui()->PanelWhiteShow(whenFull, actionToAddWhenHide ? *actionToAddWhenHide : ActionList{});
    } else {
        // Without an interface there is no panel to wait for.
        for (auto& a : whenFull) a();
        if (actionToAddWhenHide)
            for (auto& a : *actionToAddWhenHide)
                if (a) a();
    }
}

void Timeline_Manager::TimelineAtFlag() {
    // Recorded before the playhead moves, as GetTime() must still give the departure time. A later
    // rewind uses the pair to cross this jump backwards.
    jumpingBridges->push_back({GetTime(), tmp_timeTP});
    Log::Info("Tp became effective : " + ValueText(tmp_timeTP));
    SetCurrentTimelineTime(tmp_timeTP);
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
    timelineContinueToken = 0;
    TurnOffAnimation();
}

// Loads the scene in the background while the white panel fills, and switches only when both are
// done. An operation that is already valid is reused. If none could be started, the waits on
// progress and the activation are skipped.
engine::Sequence Timeline_Manager::LoadOtherScene(bool crash, TimelineFlagEnum flag) {
    engine::AsyncOperation& op = crash ? crashSceneLoad : bedrmSceneLoad;
    if (!op.valid() && Hub()) {
        op = Hub()->LoadSceneASync(crash ? SceneName::CrashScene : SceneName::Bedroom, engine::LoadSceneMode::Single);
        // Activation is held back so that the new scene cannot replace this one before the panel
        // covers the screen.
        if (op.valid()) op.SetAllowSceneActivation(false);
    }
    if (Ui()) {
        Ui()->PanelWhiteShow();
        // Also ends if the interface disappears during the wait, which would otherwise never
        // finish.
        co_await engine::Wait::Until([] { return !Ui() || Ui()->PanelWhiteFull(); });
    }
    if (Story()) Story()->DeactivateAllThoughDoor();
    // Activation is still held, so the loop settles for 0.8999 instead of waiting for 1. It polls
    // about fifteen times a second.
    while (op.valid() && op.progress() < 0.8999f) {
        if (crash) Log::Info("crashSceneLoad = " + ValueText(op.progress()) + "/1");
        co_await engine::Wait::Seconds(1.0f / 15.0f);
    }
    engine::tween::KillAll(false, {97});
    if (crash) {
        if (GameData* data = GameData::instance.get(); data && Story()) {
            Story_Manager& story = *Story();
            // The story's script and progress go into GameData before activation, because the load
            // in Single mode replaces the current scene.
            data->outro_ink = story.ScriptName();
            data->outro_currentIncrement = story.numberOfDialogIncrement;
            if (!story.choiceMade.empty())
                Log::Error("Call for " + FlagName(flag) + " while on a branch of an ink (" + story.ScriptName() + ")");
        }
    }
    if (op.valid()) op.SetAllowSceneActivation(true);
    if (crash) engine::Resources::UnloadUnusedAssets();
}

// Story positions ----------------------------------------------------------------------------------
void Timeline_Manager::TPtoThatTimeStamp(const Story_Manager::TimeStamp& info) {
    SetCurrentTimelineTime(info.timelineTiming);
    timelineContinueToken = 0;
    Log::Info("Tp to that time stamp");
    StartSequence(DelayedStampJump(info));
}

// The stamp is taken by value because the sequence outlives the call that started it; a reference
// to the caller's stamp could dangle after the first wait.
engine::Sequence Timeline_Manager::DelayedStampJump(Story_Manager::TimeStamp stamp) {
    co_await engine::Wait::Seconds(1.0f / 60.0f);
    SetRootSpeed(1.0);
    if (timelineDirector) timelineDirector->Play();
    currentSpeed = SpeedState::playing;
    // A stamp taken during a pause goes back to being paused, and the event is raised so listeners
    // see it as a normal pause.
    if (!stamp.onPlay) {
        SetRootSpeed(0.0);
        currentSpeed = SpeedState::paused;
        OnTimelinePause.Invoke();
    }
    if (Story()) Story()->GoesBackInTimeFinish(stamp);
}

// Rewinds visibly only when there is a recorded jump to cross; otherwise it goes straight to the
// stamp. Playback backwards starts from the landing point of the last jump, and AfterUpdate
// watches for the target.
void Timeline_Manager::RewindToThePastTime(const Story_Manager::TimeStamp& info) {
    if (jumpingBridges->empty()) {
        TPtoThatTimeStamp(info);
        return;
    }
    if (timelineDirector) timelineDirector->SetTime(jumpingBridges->back().y);
    SetRootSpeed(Rewind().rewindSpeed);
    currentSpeed = SpeedState::rewind;
    if (timelineDirector) timelineDirector->Play();
    timeToRewindTo = info.timelineTiming;
    infoToDisplayAfter = info;
}

// Replays from the beginning up to the stamp at high speed. The recorded jumps are dropped because
// a run from 0 has not made them.
void Timeline_Manager::FastForwardUntil(const Story_Manager::TimeStamp& info) {
    SetRootSpeed(Rewind().fastForwardSpeed);
    currentSpeed = SpeedState::fastForward;
    if (timelineDirector) {
        timelineDirector->SetTime(0.0);
        timelineDirector->Play();
    }
    timeToStopFastForward = info.timelineTiming;
    jumpingBridges->clear();
    infoToDisplayAfter = info;
}

// Common end of rewind and fast-forward. The playhead must already be in place, since arming
// starts from it, and infoToDisplayAfter must hold the stamp that was asked for.
void Timeline_Manager::ReturnToNormalState() {
    ReArm(0.0);
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
    // A position taken before any shot has none to cut back to; the story is rebuilt all the same.
    if (Camera() && infoToDisplayAfter.camInfo) Camera()->ChangeCameraTo(infoToDisplayAfter.camInfo, 0);
    if (Story()) Story()->GoesBackInTimeFinish(infoToDisplayAfter);
}

// Camera shots and discussions -------------------------------------------------------------------
void Timeline_Manager::ApplyCameraInfo(const CameraInfo& camInfo, float segmentOffset, std::int32_t index) {
    // A travel still running from an earlier shot would later move the playhead to its own end and
    // pause there.
    StopTravelling();
    jumpingBridges->push_back({GetTime(), camInfo.timing + segmentOffset});
    const double start = static_cast<double>(camInfo.timing + segmentOffset + 0.03f);
    if (timelineDirector) timelineDirector->SetTime(start);
    if (index != 0) {
        if (timelineDirector) timelineDirector->Play();
        SetRootSpeed(1.0);
        currentSpeed = SpeedState::playing;
        currentTraveling = StartSequence(Travel(start, static_cast<double>(camInfo.duration - 0.03f)));
    } else {
        SetRootSpeed(0.0);
        currentSpeed = SpeedState::paused;
    }
    if (timelineDirector) timelineDirector->Evaluate();
    // Disarms the pauses so that none interrupts the shot. Only audio is armed below; a full ReArm
    // would bring the pauses back.
    nextPauseIs = -1.0;
    ArmNextAudio(0.0);
}

engine::Sequence Timeline_Manager::Travel(double start, double duration) {
    // Looks one frame ahead, then sets the exact end time below, so the shot does not run over
    // into what follows.
    co_await engine::Wait::While([this, start, duration] { return Now() + engine::Time::delta() < start + duration; });
    if (timelineDirector) timelineDirector->SetTime(start + duration);
    SetRootSpeed(0.0);
    currentSpeed = SpeedState::paused;
    // The finished sequence drops its own handle, so StopTravelling has nothing left to stop.
    currentTraveling.reset();
}

void Timeline_Manager::StopTravelling() {
    if (currentTraveling) StopSequence(currentTraveling);
    currentTraveling.reset();
}

// Despite the name, starts nothing: it returns the end time of the nearest discussion that begins
// strictly after now, or 0 if there is none. With discussions at 10 to 14 and 30 to 35, a call at
// 12 returns 35.
float Timeline_Manager::StartDiscussion() const {
    const double now = Now();
    const engine::Vector2* best = nullptr;
    for (const auto& w : listDiscussionData)
        if (w.x > now && (!best || w.x < best->x)) best = &w;
    return best ? best->y : 0.0f;
}

void Timeline_Manager::GoToEndDiscussion(float timing) {
    StopTravelling();
    if (timelineDirector) timelineDirector->SetTime(timing);
    ReArm(0.0);
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
    TurnOffAnimation();
}

// Small operations ----------------------------------------------------------------------------------
void Timeline_Manager::SetCurrentTimelineTime(float newValue) {
    StopTravelling();
    if (timelineDirector) timelineDirector->SetTime(newValue);
    ReArm(0.0);
    if (timelineDirector) timelineDirector->Evaluate();
}

void Timeline_Manager::ResetTimeline() {
    SetCurrentTimelineTime(0.0f);
    if (timelineDirector) timelineDirector->Evaluate();
}

void Timeline_Manager::ResetManager() {
    ResetTimeline();
    SetRootSpeed(1.0);
    currentSpeed = SpeedState::playing;
    // Done last, so the fresh lists are armed from time 0, where ResetTimeline has put the
    // playhead.
    UpdatePauseTimingAndTimelineStartList();
}

// Authoring aids ----------------------------------------------------------------------------------
std::vector<CameraInfo> Timeline_Manager::GetAllCameraClip(float minValue, float maxValue, float offset,
                                                           float frameValue) const {
    std::vector<CameraInfo> out;
    if (!timelineDirector || !timelineDirector->playableAsset) return out;
    // A maximum of -1 means up to the end of the timeline. Clips are selected by their start time
    // alone, so one that runs beyond the maximum is still included.
    const double upper = maxValue == -1.0f ? timelineDirector->duration() : static_cast<double>(maxValue);
    for (const auto* track : timelineDirector->playableAsset->GetOutputTracks())
        for (const auto& clip : track->GetClips()) {
            if (clip.assetType != kShotClipAsset || clip.start < minValue || clip.start > upper) continue;
            CameraInfo info;
            info.index = -1;
            // The frame offset applies only if it falls inside the clip. A clip at 20 lasting 4,
            // with offset 5 and frame value 0.5, gives timing 15.5 and duration 3.5; a frame value
            // of 6 is ignored and gives 15 and 4.
            const double f = frameValue < clip.duration() ? frameValue : 0.0;
            info.timing = static_cast<float>(f + clip.start - offset);
            info.duration = static_cast<float>(clip.duration() - f);
            out.push_back(info);
        }
    return out;
}

void Timeline_Manager::FindClipWithDifferentNameThanObject() const {
    Log::Info("Start to search for clip with different name than what is use");
    if (timelineDirector && timelineDirector->playableAsset)
        for (const auto* track : timelineDirector->playableAsset->GetOutputTracks())
            for (const auto& clip : track->GetClips()) {
                if (clip.assetType != kShotClipAsset) continue;
                auto it = clip.payload.find("camera");
                if (it == clip.payload.end() || !it->is_string()) continue;
                // The payload holds a reference key, not the camera itself; the director resolves
                // it to the bound object. Anything that is not an entity is passed over.
                engine::Object* bound = timelineDirector->GetReferenceValue(it->get<std::string>());
                auto* entity = dynamic_cast<engine::Entity*>(bound);
                if (entity && entity->name() != clip.displayName)
                    Log::Info(clip.displayName + " is bound to " + entity->name() + " on " + track->name);
            }
    Log::Info("Finish to search for clip with different name than what is use.");
}

void Timeline_Manager::TestTLFlag() {
    // Rereads only the teleport positions from the asset, so markers changed since start-up are
    // taken into account before the jump to TLFlag.
    listTimelinePosition.clear();
    if (timelineDirector && timelineDirector->playableAsset)
        for (const MarkerTPPoint* m : timelineDirector->playableAsset->GetMarkersOfExactType<MarkerTPPoint>())
            listTimelinePosition.push_back({m->correspondingFlag, static_cast<float>(m->time)});
    LaunchTimelineAtFlag(TLFlag, std::nullopt, std::nullopt);
}

void Timeline_Manager::GetInfo() const {
    if (!timelineDirector) {
        Log::Error("Playrble at null !!!");
        return;
    }
    Log::Info(std::string("Info : current cam : ") + (timelineDirector->isPlaying() ? "Playing" : "Paused") +
              " at speed " + ValueText(timelineDirector->GetSpeed()));
}
