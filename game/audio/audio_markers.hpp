#pragma once
// Sound cues on timelines: markers that start or stop an event or set a global parameter, the
// receiver that fires event markers sent as notifications, and the parameter track whose clips are
// blended by weight into one global parameter every frame.

#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"

class Audio_Manager;

class MarkerAudioEvent : public engine::timeline::Marker {
public:
    enum class state : int { start = 0, end = 1, start_offset = 2, end_offset = 3 };
    state action = state::start;
    std::string Event;
    bool music = false;
    void Read(const nlohmann::json& payload);
};

class MarkerAudioParam : public engine::timeline::Marker {
public:
    std::string Param;
    std::int32_t value = 0;
    void Read(const nlohmann::json& payload);
};

std::string MarkerAudioEventStateName(MarkerAudioEvent::state s);

class ReceiverAudioEvent : public engine::Component, public engine::timeline::INotificationReceiver {
public:
    engine::Ref<Audio_Manager> audioManager;
    void OnNotify(engine::timeline::Director& origin, const engine::timeline::Marker& marker) override;
    void PlayEvent(const MarkerAudioEvent& marker);
    void SetAudioManager();
};

namespace AudioParamSpace {

class AudioParamBehaviour : public engine::timeline::ClipBehaviour {
public:
    std::string Param;
    float value = 0.0f;
};

// The clip asset: its fields come from the clip's payload ({"Param": ..., "value": ...}).
class AudioParamAsset {
public:
    std::string Param;
    float value = 0.0f;
    static AudioParamAsset FromClip(const engine::timeline::TimelineClip& clip);
    std::unique_ptr<AudioParamBehaviour> CreatePlayable() const;
};

class AudioParamMixerBehaviour : public engine::timeline::TrackMixer {
public:
    float lastValue = -1.0f;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};

class AudioParamTrack {
public:
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset& track);
};

}  // namespace AudioParamSpace

// Registers the two marker kinds and the parameter track family with the timeline loader.
void RegisterAudioTimelineTypes();
