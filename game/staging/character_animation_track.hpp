#pragma once
// The timeline track that animates one character: its clips choose the body and face clips and
// the layer weights; the body pose steps a whole number of clip frames per second of timeline,
// the track forcing the controller's time on every evaluation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/staging/character_animation_preset.hpp"

class CharacterAnimation_Manager;

namespace CharacterAnimation {

// The values of a clip. Clips are named; the mixer finds them among the bound controller's clips.
struct AnimationValues {
    bool BodyOverride = false;
    std::string bodyClipToPlay;
    float bodyIntensity = 1.0f;
    std::int32_t bodyStepBySecond = 4;
    bool BreathOverride = false;
    float breathIntensity = 0.0f;
    float breathSpeed = 1.0f;
    bool ExpressionOverride = false;
    std::string expressClipToPlay;
    std::string expressClipMOToPlay;
    float expressionIntensity = 1.0f;
    float expressionSpeed = 1.0f;
    bool BlinkOverride = false;
    float blinkIntensity = 0.0f;
    float blinkSpeed = 1.0f;
    bool EyeMovementOverride = false;
    float eyeMoveIntensity = 0.0f;
    float eyeMoveSpeed = 1.0f;
};

class CharacterAnimationBehaviour;

class CharacterAnimationAsset {
public:
    bool usePreset = false;
    std::shared_ptr<CharacterAnimation_Preset> preset;
    float startTiming = 0.0f;
    float endTiming = 0.0f;
    AnimationValues values;
    bool resetFaceValue = false;

    static CharacterAnimationAsset FromClip(const engine::timeline::TimelineClip& clip);
    std::unique_ptr<CharacterAnimationBehaviour> CreatePlayable() const;
};

// The clip's values at play time: a copy of the asset's.
class CharacterAnimationBehaviour : public engine::timeline::ClipBehaviour, public CharacterAnimationAsset {};

class CharacterAnimationMixerBehaviour : public engine::timeline::TrackMixer {
public:
    std::shared_ptr<engine::AnimationClip> lastBodyClip;
    float lastBodyIntensity = 0.0f;
    float lastBodyStepBySecond = 0.0f;
    float lastBreathIntensity = 0.0f;
    float lastBreathSpeed = 0.0f;
    std::shared_ptr<engine::AnimationClip> lastExpressionClip;
    std::shared_ptr<engine::AnimationClip> lastExpressionClipMO;
    float lastExpressionIntensity = 0.0f;
    float lastExpressionSpeed = 0.0f;
    float lastEyeMoveIntensity = 0.0f;
    float lastEyeMoveSpeed = 0.0f;
    float lastBlinkIntensity = 0.0f;
    float lastBlinkSpeed = 0.0f;
    bool lastResetFaceValue = false;
    bool dbg_log = false;
    CharacterAnimation_Manager* charaAnimManager = nullptr;
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    std::string animationBodyClipName;
    std::shared_ptr<engine::AnimationClip> animationExprClipNeutral;
    std::string animationExprClipName;
    std::string animationExprMOClipName;

    static constexpr float espilon = 0.005f;
    static inline float frameValueInSecond = 0.25f;
    static constexpr float epsilon = 1.0f / 120.0f;

    // One frame's values, blended from the clips or taken from the character's story override.
    struct Frame {
        std::shared_ptr<engine::AnimationClip> bodyClip, expressionClip, expressionClipMO;
        float bodyIntensity = 0, bodySteps = 0, breathIntensity = 0, breathSpeed = 0;
        float expressionIntensity = 0, expressionSpeed = 0, eyeMoveIntensity = 0, eyeMoveSpeed = 0;
        float blinkIntensity = 0, blinkSpeed = 0;
        float start = 0, end = 0;
        bool resetFace = false;
        bool missingClip = false;
    };

    void OnGraphStart() override { lastBodyClip.reset(); }
    void ProcessFrame(const engine::timeline::FrameData& frame, engine::Object* boundObject,
                      std::span<const engine::timeline::MixerInput> inputs) override;
    Frame ComputeAnimationValue(engine::Animator& animator, std::span<const engine::timeline::MixerInput> inputs);
    float GetTimingNormalized(engine::Animator& animator, float clipTime, int steps);
    void CheckAnimatorAndFixIfNeeded(engine::Animator& animator);
    void UpdateAnimator(engine::Animator& animator, bool body, bool expression, float normalizedTime);
    // False when the controller's body or face layer does not play exactly one clip.
    bool ClipManagement(engine::Animator& animator, const std::shared_ptr<engine::AnimationClip>& body,
                        const std::shared_ptr<engine::AnimationClip>& expression,
                        const std::shared_ptr<engine::AnimationClip>& speaking);

private:
    CharacterAnimation_Manager* Manager();
    void ForceTime(engine::Animator& animator, const Frame& v, double time);
    bool unboundLogged_ = false;
};

class CharacterAnimationTrack {
public:
    static std::unique_ptr<engine::timeline::TrackMixer> CreateTrackMixer(const engine::timeline::TrackAsset& track);
};

}  // namespace CharacterAnimation

// Registers the track family with the timeline loader.
void RegisterCharacterAnimationTrack();
