#pragma once
// The virtual-camera system: virtual cameras describe shots (pose, lens, targets, noise, focus);
// the brain on a real camera picks the live one and blends between shots in the render phase.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/volume_profile.hpp"

namespace engine {

class Camera;

struct LensSettings {
    float fieldOfView = 60.0F;  // vertical, degrees
    float nearClipPlane = 0.1F;
    float farClipPlane = 5000.0F;
    float orthographicSize = 10.0F;
    float dutch = 0.0F;  // roll about the view axis, degrees
};

// The pose and lens a brain gives its camera.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;
};

class VirtualCamera : public Component {
public:
    // Among the enabled virtual cameras the brain shows the highest priority; on a tie, the one
    // enabled last.
    int priority = 10;
    LensSettings lens;
    // When set, the shot sits at the follow target plus followOffset (world axes) ...
    Ref<Transform> follow;
    Vector3 followOffset;
    // ... and looks at the look-at target.
    Ref<Transform> lookAt;

    // The pose and lens of this shot now, with the shake of an enabled CameraNoise on the object.
    // Following and looking move this object's transform too; the shake does not.
    CameraState State();
    // Whether a brain shows this camera (alone, or as a side of a blend).
    [[nodiscard]] bool isLive() const;
    // Every virtual camera of the loaded scenes, those of inactive objects or disabled ones too.
    static std::vector<VirtualCamera*> All();

    void OnActivate() override;
    void OnDeactivate() override;
    [[nodiscard]] std::uint64_t enableOrder() const { return enableOrder_; }

private:
    std::uint64_t enableOrder_ = 0;
};

// Hand-held shake of a virtual camera, added to its shot: smooth noise along and about the shot's
// own axes. The authored profile is the shake at gain 1; the gains scale its size and its speed
// (scene code turns them down or up at run time). The noise clock runs on game time, so the
// shake holds still while the game is paused.
class CameraNoise : public Component {
public:
    Vector3 positionAmplitude;                    // world units along the shot's right, up, forward
    Vector3 rotationAmplitude{0.5F, 0.5F, 0.0F};  // degrees about the same axes
    float frequency = 0.5F;                       // noise cycles per second at frequency gain 1
    float amplitudeGain = 1.0F;
    float frequencyGain = 1.0F;

    // The shake now, in the shot's own axes.
    [[nodiscard]] Vector3 PositionOffset() const;
    [[nodiscard]] Vector3 RotationOffset() const;  // Euler degrees
    // The noise clock: advanced by game dt x frequency x frequencyGain each frame, so a change of
    // gain changes the speed without a jump.
    [[nodiscard]] float noiseTime() const { return time_; }
    void Advance(float dt) { time_ += dt * frequency * frequencyGain; }

    using Component::Update;
    void Update() override;

private:
    float time_ = 0.0F;
};

// Post-processing of a virtual camera: its profile, and a focus target whose distance to the
// camera becomes the profile's depth-of-field focus distance while the camera is live.
class VirtualCameraPostProcessing : public Component {
public:
    std::shared_ptr<VolumeProfile> profile;
    Ref<Transform> focusTarget;
    float focusOffset = 0.0F;
};

enum class BlendStyle { Cut, EaseInOut, Linear, EaseIn, EaseOut };

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0F;  // seconds
    // Share of the incoming shot after `t` seconds of `time`.
    [[nodiscard]] float Weight(float t) const;
};

struct CameraBlendInfo {
    Ref<VirtualCamera> from;  // none when the blend started from another blend or a bare pose
    Ref<VirtualCamera> to;
    float timeInBlend = 0.0F;
    float duration = 0.0F;
    float weight = 0.0F;  // share of `to`
};

// Sits on an object with a Camera and drives it.
class CameraBrain : public Component {
public:
    BlendDefinition defaultBlend;
    // Blend with unscaled time, so shots still blend while the game is paused.
    bool ignoreTimeScale = false;

    [[nodiscard]] VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    [[nodiscard]] bool IsBlending() const { return ActiveBlend().has_value(); }
    [[nodiscard]] std::optional<CameraBlendInfo> ActiveBlend() const;
    [[nodiscard]] bool IsLive(const VirtualCamera* camera) const;
    [[nodiscard]] Camera* OutputCamera() const;
    // The pose and lens last given to the camera.
    [[nodiscard]] const CameraState& currentState() const { return output_; }

    // Shows a fixed mix of two shots (weight is the share of `to`) instead of choosing by priority,
    // until released; the timeline's shot clips drive the brain this way. The live camera is the
    // one of larger share (`to` on a tie).
    void SetShotOverride(VirtualCamera* from, VirtualCamera* to, float weight);
    void ReleaseShotOverride();

    // Chooses, blends and moves the camera; the render phase does this each frame.
    void ManualUpdate(float dt);

    void OnCreate() override;

private:
    struct Blend {
        CameraState from;
        Ref<VirtualCamera> fromCamera;
        Ref<VirtualCamera> to;
        BlendDefinition definition;
        float elapsed = 0.0F;
    };
    struct Override {
        Ref<VirtualCamera> from;
        Ref<VirtualCamera> to;
        float weight = 1.0F;
    };

    VirtualCamera* Choose() const;
    void Apply(const CameraState& state, VirtualCamera* focusSource);

    Ref<VirtualCamera> live_;
    std::optional<Blend> blend_;
    std::optional<Override> override_;
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace engine
