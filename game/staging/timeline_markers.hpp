#pragma once
// The markers that the story timelines carry, and the small aids used while they are authored.
//
// Markers are plain data: the timeline manager and the hub directors scan them once, by exact
// class, and act on their times; none of them is sent as a notification of its own.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/enums.hpp"

class Timeline_Manager;

// The story timeline pauses here and tells the story; the hub directors pause here too.
class MarkerPauseCamera : public engine::timeline::Marker {
public:
    double GetTime() const { return time; }
};

// A teleport destination: jumps to its flag land at its time.
class MarkerTPPoint : public engine::timeline::Marker {
public:
    TimelineFlagEnum correspondingFlag = TimelineFlagEnum::Intro;
    double GetTime() const { return time; }
    void Read(const nlohmann::json& payload);
};

// A teleport source: reaching it jumps to the destination of its flag, or loads the flag's scene.
class MarkerTPTo : public engine::timeline::Marker {
public:
    TimelineFlagEnum whereToTP = TimelineFlagEnum::Intro;
    double GetTime() const { return time; }
    void Read(const nlohmann::json& payload);
};

// A pause at which the story is first advanced by one step: the start of the crash sequence.
class MarkerCrashStart : public engine::timeline::Marker {
public:
    double GetTime() const { return time; }
};

// One step of the crash scene's own sequence.
class MarkerCrashSequence : public engine::timeline::Marker {
public:
    std::int32_t index = 0;
    double GetTime() const { return time; }
    void Read(const nlohmann::json& payload);
};

// A discussion window: the timeline pauses at its start (not at the marker's own time), and a
// return to the default camera goes on from its end.
class MarkerDiscussionStart : public engine::timeline::Marker {
public:
    float discussionStart = 0.0f;
    float discussionEnd = 0.0f;
    void Read(const nlohmann::json& payload);
};

// A track of notes: its clips do nothing.
class AnnotationClip : public engine::timeline::ClipBehaviour {};
class AnnotationTrack {
public:
    static constexpr const char* kTypeName = "AnnotationTrack";
};

// Keeps a timeline evaluated while its object is moved by hand.
class Evaluator : public engine::Component {
public:
    engine::Vector3 lastPosition{};
    engine::Vector3 lastScale{};
    engine::Quaternion lastRotation{};
    engine::Ref<engine::timeline::Director> TLDirector;
    engine::Ref<engine::Transform> cachedTransform;
    bool hasPlayerDirector = false;

    void OnCreate() override;
    void Update() override;
};

// An authoring aid that holds marker descriptions and track bindings for rebuilding a timeline's
// markers; the rebuilding itself is an editor step, outside the game.
class Timeline_Importer : public engine::Component {
public:
    struct MarkerMemory {
        enum class MarkerTypeEnum : std::int32_t {
            pauseCamera = 0, startCam = 1, crash = 2, discussion = 3, TPTo = 4, MarkerAudioEvent = 5,
        };
        double time = 0.0;
        MarkerTypeEnum markerType = MarkerTypeEnum::pauseCamera;
        const engine::timeline::TrackAsset* groupParent = nullptr;
        std::int32_t indexGroup = 0;
        TimelineFlagEnum flagForStartCam = TimelineFlagEnum::Intro;
        std::string eventName;
    };

    engine::Ref<Timeline_Manager> tml_mng;
    std::vector<MarkerMemory> markersToLoad;
    std::vector<engine::Ref<engine::Object>> bindings;

    void SetTimelineManager();
    void ClearBindings() { bindings.clear(); }
};

// Registers the marker classes of the story timelines, the audio markers and the annotation track
// with the timeline loader (once per process; later calls do nothing).
void RegisterStoryTimelineTypes();
