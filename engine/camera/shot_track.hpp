#pragma once
// The shot track family: each clip of a "ShotTrack" is a camera shot ("ShotClip", payload
// { "camera": "<reference name>" }) whose virtual camera is resolved through the director's
// reference table when the graph is built. The track is bound to the object of the camera brain.
// On every evaluation (playing, paused, scrubbed, backwards) the mixer hands the brain the mix of
// the two heaviest shots through CameraBrain::SetShotOverride; with no shot under the playhead the
// brain is released to its own choice. A clip bound to no virtual camera is reported once and left
// out of the mix: while only such clips lie under the playhead the brain keeps its last picture.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"

namespace engine {

class CameraBrain;
class VirtualCamera;

namespace timeline {

inline constexpr const char* kShotTrackType = "ShotTrack";
inline constexpr const char* kShotClipAsset = "ShotClip";

class ShotClipBehaviour : public ClipBehaviour {
public:
    Ref<VirtualCamera> camera;
    std::string cameraName;  // the reference the clip names ("" when it names none)
};

class ShotMixer : public TrackMixer {
public:
    void ProcessFrame(const FrameData& frame, Object* boundObject, std::span<const MixerInput> inputs) override;

private:
    std::vector<const TimelineClip*> reported_;  // clips already reported as bound to no camera
};

// The brain a shot track's bound object stands for: the brain itself, or the brain on the object.
CameraBrain* ShotBrainOf(Object* bound);

// Registers the family (idempotent). Done by programs and tests before loading timelines.
void RegisterShotTrackType();

}  // namespace timeline
}  // namespace engine
