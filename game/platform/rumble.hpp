#pragma once
// Gamepad rumble: the one service every scene asks for motor levels. It keeps the highest level asked
// for, shapes the two levels through the pad family's response curves, sends them to the current pad
// and lets them die away each frame.

#include <memory>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"

class OptionData;

namespace Durvik::Porting {

class GenericRumbleManager : public engine::Component {
public:
    // Made on first use on a persistent object "RumbleManager"; none without a running engine or
    // once the run is quitting (a late caller must not raise a new service during teardown).
    static GenericRumbleManager* Instance();

    std::shared_ptr<OptionData> options;
    float lowFrequency = 0.0f;
    float highFrequency = 0.0f;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    // Raised to the larger level; sent at the next frame's update.
    void RequestLowFrequencyMotorSpeed(float frequency);
    void RequestHighFrequencyMotorSpeed(float frequency);
    // Raised, then sent at once.
    virtual void RequestFrequencyMotorSpeed(float lowFrequency, float highFrequency);
    // Replaced, then sent at once.
    void ForceFrequencyMotorSpeed(float lowFrequency, float highFrequency);

private:
    static inline engine::Ref<GenericRumbleManager> instance_;
    void SendLevels();
};

// The rumble track's clip template: the two levels a clip forces while it plays.
class RumbleBehaviour : public engine::timeline::ClipBehaviour {
public:
    float lowFrequencyMotor = 0.0f;
    float highFrequencyMotor = 0.0f;
    // Each frame while the clip plays (and only while the application is playing).
    void ProcessFrame();
};

// The clip asset: its template's fields come from the clip's payload
// ({"lowFrequencyMotor": ..., "highFrequencyMotor": ...}).
class RumbleClipAsset {
public:
    RumbleBehaviour templateBehaviour;
    static RumbleClipAsset FromClip(const engine::timeline::TimelineClip& clip);
    std::unique_ptr<RumbleBehaviour> CreatePlayable() const;
};

// Clips are not blended: every playing clip applies its own levels.
class RumbleTrack {
public:
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset& track);
};

// Registers the rumble track family with the timeline loader.
void RegisterRumbleTimelineTypes();

}  // namespace Durvik::Porting
