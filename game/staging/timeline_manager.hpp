#pragma once
// The story scene's authored timeline, played as an interruptible story track: it stops on pause
// markers and tells the story, lets the story resume it (a resume that comes early lets the next
// pause pass), jumps to named flags (inside the timeline, behind the white panel, or by loading
// the scene where the flag lives), rewinds across the recorded jumps or fast-forwards to a story
// position, plays camera shots by jumping to them and fires the timeline's audio markers.
// Everything is decided after each frame's updates, by a small speed state machine.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/camera/shot_track.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/story_manager.hpp"

class MarkerAudioEvent;
class MarkerAudioParam;
class CameraInfo;

class Timeline_Manager : public engine::Component {
public:
    enum class SpeedState : std::int32_t { playing = 0, fastForward = 1, paused = 2, rewind = 3, slowdown = 4 };

    // One teleport destination.
    struct TimelineNewStart {
        TimelineFlagEnum id = TimelineFlagEnum::Intro;
        float time = 0.0f;
    };

    using ActionList = std::vector<std::function<void()>>;

    engine::Ref<engine::timeline::Director> timelineDirector;
    static void DeclareFields(engine::FieldList<Timeline_Manager>& f) { f("timelineDirector", &Timeline_Manager::timelineDirector); }
    std::shared_ptr<const engine::timeline::TimelineAsset> timelineAsset;
    SpeedState currentSpeed = SpeedState::playing;
    double nextPauseIs = -1.0;
    // Markers of `timelineAsset`, which this manager keeps alive.
    const MarkerAudioEvent* nextAudioEventIs = nullptr;
    const MarkerAudioParam* nextAudioParamIs = nullptr;
    std::vector<double> listPauseToDo;
    std::vector<const MarkerAudioEvent*> listAudioEvent;
    std::vector<const MarkerAudioParam*> listAudioParam;
    std::vector<engine::Vector2> listDiscussionData;
    std::map<double, TimelineFlagEnum> listTPToData;
    Story_Manager::TimeStamp infoToDisplayAfter;
    std::int32_t timelineContinueToken = 0;
    float timeToRewindTo = -1.0f;
    // Shared with the game state, which keeps it across the loads that end this manager.
    std::shared_ptr<std::vector<engine::Vector2>> jumpingBridges = std::make_shared<std::vector<engine::Vector2>>();
    float timeToStopFastForward = -1.0f;
    std::vector<TimelineNewStart> listTimelinePosition;
    float timelinePositionCrashStart = -1.0f;
    engine::AsyncOperation crashSceneLoad;
    engine::AsyncOperation bedrmSceneLoad;
    TimelineFlagEnum TLFlag = TimelineFlagEnum::Intro;
    std::string flagInString = "Intro";
    engine::Event<> OnTimelinePause;
    engine::SequenceHandle currentTraveling;
    float tmp_timeTP = -1.0f;

    void Start() override;
    void AfterUpdate() override;

    virtual void StartLastDay();
    virtual void ContinueTimeline();
    bool HasContinueTimelinePending() const { return timelineContinueToken != 0; }
    virtual void TPtoThatFlagFromInk(const std::string& flagName, std::optional<ActionList> actionToAddWhenShow,
                                     std::optional<ActionList> actionToAddWhenHide);
    void LaunchTimelineAtFlag(TimelineFlagEnum flag, std::optional<ActionList> actionToAddWhenShow,
                              std::optional<ActionList> actionToAddWhenHide);
    void LaunchTimelineAtFlag(const TimelineNewStart& dataToUse, std::optional<ActionList> actionToAddWhenFull,
                              std::optional<ActionList> actionToAddWhenHide);
    void TPtoThatTimeStamp(const Story_Manager::TimeStamp& info);
    void RewindToThePastTime(const Story_Manager::TimeStamp& info);
    void FastForwardUntil(const Story_Manager::TimeStamp& info);
    void ApplyCameraInfo(const CameraInfo& camInfo, float segmentOffset, std::int32_t index);
    float StartDiscussion() const;
    void GoToEndDiscussion(float timing);
    void SetCurrentTimelineTime(float newValue);
    void RecalibrateTiming();
    float GetTime() const;
    bool CurrentlyOnPlay() const { return currentSpeed == SpeedState::playing; }
    bool CurrentlyOnPause() const { return currentSpeed == SpeedState::paused; }
    void UpdateNextAudioEventToDo(float offset);
    void ResetTimeline();
    void ResetManager();
    void TimelinePause();
    void PauseForCrash();
    void PlayAfterAPause();
    void StopTravelling();
    static bool FlagInCrashScene(TimelineFlagEnum flag);
    static bool FlagInBedroom(TimelineFlagEnum flag) { return flag == TimelineFlagEnum::Bedroom; }

    // Authoring aids.
    std::vector<CameraInfo> GetAllCameraClip(float minValue, float maxValue, float offset, float frameValue) const;
    void FindClipWithDifferentNameThanObject() const;
    void TestTLFlag();
    void StringTLFLag() { flagInString = FlagUtils<TimelineFlagEnum>::stringFromEnumValue(TLFlag); }
    void GetInfo() const;

    // The asset type of the virtual-camera shot clips.
    static constexpr const char* kShotClipAsset = engine::timeline::kShotClipAsset;

private:
    void UpdatePauseTimingAndTimelineStartList();
    void ReArm(double offset);
    void ArmNextPause(double offset);
    void ArmNextAudio(double offset);
    void MarkerChecks(double dt);
    void TryToPause(double dt);
    void PauseOnNextPause();
    void PauseAtTheEnd();
    void TPTo(double defaultValue, TimelineFlagEnum flagToTPTo);
    void TimelineAtFlag();
    void StartSceneLoad(TimelineFlagEnum flag);
    void ReturnToNormalState();
    void SetRootSpeed(double speed);
    double Now() const;
    engine::Sequence LoadOtherScene(bool crash, TimelineFlagEnum flag);
    engine::Sequence DelayedStampJump(Story_Manager::TimeStamp stamp);
    engine::Sequence Travel(double start, double duration);

    engine::SequenceHandle crashLoading_;
    engine::SequenceHandle bedroomLoading_;
    bool endReported_ = false;
};
