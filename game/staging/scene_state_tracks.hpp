/*
 * Each track family follows one pattern. An asset struct holds the values of one clip, a behaviour
 * carries them into the timeline as a ClipBehaviour, a mixer turns the weighted behaviours into
 * one written result, and a track struct supplies the mixer factory. Mixers that remember their
 * last write do so to skip repeated ones; that memory belongs to the single mixer, except for the
 * shadow distance, where it is static. The cascade mixer depends on play coming before pause,
 * since pause restores what play saved.
 */
#pragma once
// Timeline tracks that blend a piece of scene state along the story: how far each thought door is
// available, the sky's colours, the shadow distance and cascades, an object's transform, the
// ambient light and fog, a virtual camera's field of view and the free look's ranges. Each mixer
// runs on every evaluation, also paused and while scrubbing.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"

namespace ThoughDoorSpace {
// The initial values here are what a clip gets for keys its payload lacks, and the same holds for
// the other asset structs.
struct ThoughDoorAsset {
    float intensity = 0.0f;
    // Takes part in the weighted sum like any other number: a clip at full weight that sets no
    // timing hands -1 to the door.
    float hardTiming = -1.0f;
    static ThoughDoorAsset FromClip(const engine::timeline::TimelineClip& clip);
};
// Two bases with separate jobs: the first lets the timeline own the clip and the mixer recognise
// it by dynamic_cast, the second can be assigned as a whole from FromClip.
struct ThoughDoorBehaviour : engine::timeline::ClipBehaviour, ThoughDoorAsset {};
class ThoughDoorMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // The sum at this mixer's last write to the door, replaced only when a new one is written.
    float lastIntensity = 1.0f;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct ThoughDoorTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<ThoughDoorMixerBehaviour>();
    }
};
}  // namespace ThoughDoorSpace

namespace SkyboxMaterial {
// The defaults are strong colours that do show: a clip at full weight without a topColor paints
// the top of the sky pure red.
struct SkyboxMaterialAsset {
    float skyIntensity = 0.0f;
    engine::Color topColor{1, 0, 0, 1};
    engine::Color middleColor{0, 0, 1, 1};
    engine::Color bottomColor{0, 1, 0, 1};
    float topOffset = 0.0f, topStep = 0.0f, bottomOffset = 0.0f, bottomStep = 0.0f;
    engine::Color cloudColor{1, 1, 1, 1};
    engine::Color envColor{0.5f, 0.5f, 0.5f, 1};
    static SkyboxMaterialAsset FromClip(const engine::timeline::TimelineClip& clip);
};
struct SkyboxMaterialBehaviour : engine::timeline::ClipBehaviour, SkyboxMaterialAsset {};
// Writes the scene's sky material (the render settings' skybox).
class SkyboxMaterialMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Has no remembered values, so all ten material properties are set on every evaluation that
    // finds a skybox.
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct SkyboxMaterialTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<SkyboxMaterialMixerBehaviour>();
    }
};
}  // namespace SkyboxMaterial

namespace ShadowDistance {
struct ShadowDistanceAsset {
    // Stands for a clip that gives no distance. With no clip active the blend is 0 instead, as
    // this default is never used for gaps.
    float shadowDistance = 50.0f;
    static ShadowDistanceAsset FromClip(const engine::timeline::TimelineClip& clip);
};
struct ShadowDistanceBehaviour : engine::timeline::ClipBehaviour, ShadowDistanceAsset {};
class ShadowDistanceMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Shared by every such mixer of the scene.
    static inline std::optional<float> LastShadowDistance;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct ShadowDistanceTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<ShadowDistanceMixerBehaviour>();
    }
};

// Only the cascade count is read from the payload.
struct ShadowCascadesAsset {
    std::int32_t shadowCascades = 2;
    engine::Vector3 shadowSplits{};
    static ShadowCascadesAsset FromClip(const engine::timeline::TimelineClip& clip);
};
struct ShadowCascadesBehaviour : engine::timeline::ClipBehaviour, ShadowCascadesAsset {};
class ShadowCascadesMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Count found on the pipeline at play. The 0 marks that nothing has been saved, and pause
    // restores only a count above 0.
    std::int32_t prevCascades = 0;
    engine::Vector2 prevCascadeSplits{};
    // Overwritten by CreateTrackMixer when the track has a clip; the 2 remains only for an empty
    // track.
    std::int32_t firstClipCascades = 2;
    // Has to run before OnBehaviourPause, which relies on the count saved here.
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct ShadowCascadesTrack {
    // Uses its track argument, unlike the other factories, because the mixer has to know the first
    // clip's count before it plays.
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset& track);
};
}  // namespace ShadowDistance

namespace ObjectTransform {
struct ObjectTransformAsset {
    std::string refTransform;  // the name in the director's reference table
    static ObjectTransformAsset FromClip(const engine::timeline::TimelineClip& clip);
};
// Does not inherit the asset: it holds the transform already found instead of its name, so the
// lookup happens once, when the clip's behaviour is created, and not on each evaluation.
struct ObjectTransformBehaviour : engine::timeline::ClipBehaviour {
    engine::Ref<engine::Transform> refTransform;
};
class ObjectTransformMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Keeps no last pose, because the result is compared with the target itself.
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct ObjectTransformTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<ObjectTransformMixerBehaviour>();
    }
};
}  // namespace ObjectTransform

namespace EnvironmentControl {
struct EnvironmentLightControlAsset {
    engine::Color environementColor{1, 1, 1, 1};
    engine::Color fogColor{1, 1, 1, 1};
    // Distances at which the fog begins and ends, each blended on its own.
    float fogStart = 0.0f, fogEnd = 0.0f;
    static EnvironmentLightControlAsset FromClip(const engine::timeline::TimelineClip& clip);
};
struct EnvironmentLightControlBehaviour : engine::timeline::ClipBehaviour, EnvironmentLightControlAsset {};
class EnvironmentLightControlMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Empty until the first write, which forces that write whatever the blend is. The fog
    // distances below mean nothing until then and are set together with the colours.
    std::optional<engine::Color> lastEnvColor, lastFogColor;
    float lastFogStart = 0.0f, lastFogEnd = 0.0f;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct EnvironmentLightControlTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<EnvironmentLightControlMixerBehaviour>();
    }
};
}  // namespace EnvironmentControl

namespace MouseLookSpace {
struct CameraFOVAsset {
    float FOV = 0.0f;
    static CameraFOVAsset FromClip(const engine::timeline::TimelineClip& clip);
};
struct CameraFOVBehaviour : engine::timeline::ClipBehaviour, CameraFOVAsset {};
// Writes the bound virtual camera's vertical field of view.
class CameraFOVMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Compared exactly with each new sum and updated only along with the lens.
    float lastFOV = 50.0f;
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct CameraFOVTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<CameraFOVMixerBehaviour>();
    }
};

struct MouseLookAsset {
    // Chooses the form of the range. When true, amplitudeX and amplitudeY each stand for plus and
    // minus that value; when false, the _diff pairs are used as they are, minimum first.
    bool sameMinAndMaxValue = true;
    float amplitudeX = 0.0f;
    float amplitudeY = 0.0f;
    engine::Vector2 amplitudeX_diff{};
    engine::Vector2 amplitudeY_diff{};
    static MouseLookAsset FromClip(const engine::timeline::TimelineClip& clip);
};
// Carries both forms unchanged; they are brought to one form only during mixing.
struct MouseLookBehaviour : engine::timeline::ClipBehaviour, MouseLookAsset {};
// Writes the bound free look's ranges.
class MouseLookMixerBehaviour : public engine::timeline::TrackMixer {
public:
    // Ranges at the last write, minimum in x and maximum in y. Both axes are updated together.
    engine::Vector2 lastAmplitudeX{360.0f, 360.0f};
    engine::Vector2 lastAmplitudeY{360.0f, 360.0f};
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
};
struct MouseLookTrack {
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset&) {
        return std::make_unique<MouseLookMixerBehaviour>();
    }
};
}  // namespace MouseLookSpace

// Registers the scene-state track families with the timeline loader.
void RegisterSceneStateTracks();
