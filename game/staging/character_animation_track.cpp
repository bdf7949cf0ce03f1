/*
 * Drives one character's animator from the timeline. The registered factory turns each clip's
 * payload into a behaviour, and the track's mixer receives these with their weights in
 * ProcessFrame. There the inputs, or the story override held by the manager, become one Frame of
 * values, which is compared with the values stored from earlier frames. A change swaps clips
 * through an override controller and sets layer weights and speeds; with or without a change, an
 * active character then has its pose time forced. The order matters: the stored clips are
 * refreshed from the animator before the comparison, and new values are stored only after the clip
 * swap succeeded.
 */
#include "game/staging/character_animation_track.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/game_manager.hpp"
#include "game/staging/character_animation_manager.hpp"

using engine::Log;
namespace tl = engine::timeline;

namespace CharacterAnimation {

namespace {

// Copies a payload value only when the key exists and its JSON type fits; otherwise the default in
// out stays. This is more lenient than ReadPreset, which throws. A fractional number read into an
// integer field loses its fraction.
template <class T>
void Read(const nlohmann::json& p, const char* key, T& out) {
    if (auto it = p.find(key); it != p.end()) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (it->is_string()) out = it->get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (it->is_boolean()) out = it->get<bool>();
        } else {
            if (it->is_number()) out = it->get<T>();
        }
    }
}

std::string ClipName(const std::shared_ptr<engine::AnimationClip>& c) { return c ? c->name : std::string(); }

// A preset's values as a clip carries them.
AnimationValues ValuesOf(const CharacterAnimation_Preset& p) {
    AnimationValues v;
    v.BodyOverride = p.BodyOverride;
    v.bodyClipToPlay = ClipName(p.bodyClipToPlay);
    v.bodyIntensity = p.bodyIntensity;
    v.bodyStepBySecond = p.bodyStepBySecond;
    v.BreathOverride = p.BreathOverride;
    v.breathIntensity = p.breathIntensity;
    v.breathSpeed = p.breathSpeed;
    v.ExpressionOverride = p.ExpressionOverride;
    v.expressClipToPlay = ClipName(p.expressClipToPlay);
    v.expressClipMOToPlay = ClipName(p.expressClipMOToPlay);
    v.expressionIntensity = p.expressionIntensity;
    v.expressionSpeed = p.expressionSpeed;
    v.BlinkOverride = p.BlinkOverride;
    v.blinkIntensity = p.blinkIntensity;
    v.blinkSpeed = p.blinkSpeed;
    v.EyeMovementOverride = p.EyeMovementOverride;
    v.eyeMoveIntensity = p.eyeMoveIntensity;
    v.eyeMoveSpeed = p.eyeMoveSpeed;
    return v;
}

// The clip of that name among the controller's own clips; none for an empty name.
std::shared_ptr<engine::AnimationClip> FindClip(engine::Animator& animator, const std::string& name, bool& missing) {
    if (name.empty()) return nullptr;
    const auto& controller = animator.runtimeAnimatorController();
    const engine::AnimatorController* base = controller ? controller->baseController() : nullptr;
    if (base)
        if (auto clip = base->FindClip(name)) return clip;
    Log::Error((animator.entity() ? animator.entity()->name() : std::string("A character")) +
               " has no animation clip named " + name + " in its controller.");
    // The flag is only raised here, not cleared, so one flag can collect the result of several
    // lookups in a frame.
    missing = true;
    return nullptr;
}

}  // namespace

// A payload that is not an object leaves the default values in place, but the clip's start and end
// are still taken over. ForceTime needs the start to turn timeline time into time within the clip.
CharacterAnimationAsset CharacterAnimationAsset::FromClip(const tl::TimelineClip& clip) {
    CharacterAnimationAsset a;
    const auto& p = clip.payload;
    if (p.is_object()) {
        auto& v = a.values;
        Read(p, "BodyOverride", v.BodyOverride);
        Read(p, "bodyClipToPlay", v.bodyClipToPlay);
        Read(p, "bodyIntensity", v.bodyIntensity);
        Read(p, "bodyStepBySecond", v.bodyStepBySecond);
        Read(p, "BreathOverride", v.BreathOverride);
        Read(p, "breathIntensity", v.breathIntensity);
        Read(p, "breathSpeed", v.breathSpeed);
        Read(p, "ExpressionOverride", v.ExpressionOverride);
        Read(p, "expressClipToPlay", v.expressClipToPlay);
        Read(p, "expressClipMOToPlay", v.expressClipMOToPlay);
        Read(p, "expressionIntensity", v.expressionIntensity);
        Read(p, "expressionSpeed", v.expressionSpeed);
        Read(p, "BlinkOverride", v.BlinkOverride);
        Read(p, "blinkIntensity", v.blinkIntensity);
        Read(p, "blinkSpeed", v.blinkSpeed);
        Read(p, "EyeMovementOverride", v.EyeMovementOverride);
        Read(p, "eyeMoveIntensity", v.eyeMoveIntensity);
        Read(p, "eyeMoveSpeed", v.eyeMoveSpeed);
        Read(p, "resetFaceValue", a.resetFaceValue);
        Read(p, "usePreset", a.usePreset);
    }
    // The track writes each clip's place on the timeline.
    a.startTiming = static_cast<float>(clip.start);
    a.endTiming = static_cast<float>(clip.end);
    return a;
}

std::unique_ptr<CharacterAnimationBehaviour> CharacterAnimationAsset::CreatePlayable() const {
    auto b = std::make_unique<CharacterAnimationBehaviour>();
    // The cast limits the assignment to the asset part, so the behaviour gets its own copy of the
    // values and its ClipBehaviour base is left alone.
    static_cast<CharacterAnimationAsset&>(*b) = *this;
    return b;
}

// Looks the manager up on demand and keeps the pointer once found. While there is none, callers
// get null and work without overrides, and the next call tries again.
CharacterAnimation_Manager* CharacterAnimationMixerBehaviour::Manager() {
    if (!charaAnimManager && GameManager::instance) charaAnimManager = GameManager::instance->preset_manager.get();
    return charaAnimManager;
}

// An active story override replaces the clips' values entirely; otherwise they are blended.
// Numbers add up by weight and are not normalised, while animation clips cannot be mixed and come
// from the heaviest input that names one.
CharacterAnimationMixerBehaviour::Frame CharacterAnimationMixerBehaviour::ComputeAnimationValue(
    engine::Animator& animator, std::span<const tl::MixerInput> inputs) {
    Frame f;
    auto* mng = Manager();
    const int index = mng ? mng->GetIndex(&animator) : -1;
    std::shared_ptr<CharacterAnimation_Preset> preset;
    // Character 0 uses the first override slot, and any higher index uses the second. An index of
    // -1 means that the manager is absent or does not know this animator, so the blend applies.
    if (index >= 0) preset = index == 0 ? (mng->on ? mng->currentPreset : nullptr) : (mng->on2 ? mng->currentPreset2 : nullptr);
    if (preset) {
        const AnimationValues v = ValuesOf(*preset);
        if (v.BodyOverride) {
            // The preset already holds resolved clips, so no lookup by name is needed and
            // missingClip stays false on this path.
            f.bodyClip = preset->bodyClipToPlay;
            f.bodyIntensity = v.bodyIntensity;
            f.bodySteps = static_cast<float>(v.bodyStepBySecond);
        }
        if (v.BreathOverride) f.breathIntensity = v.breathIntensity, f.breathSpeed = v.breathSpeed;
        if (v.ExpressionOverride) {
            f.expressionClip = preset->expressClipToPlay;
            f.expressionClipMO = preset->expressClipMOToPlay;
            f.expressionIntensity = v.expressionIntensity;
            f.expressionSpeed = v.expressionSpeed;
        }
        if (v.BlinkOverride) f.blinkIntensity = v.blinkIntensity, f.blinkSpeed = v.blinkSpeed;
        if (v.EyeMovementOverride) f.eyeMoveIntensity = v.eyeMoveIntensity, f.eyeMoveSpeed = v.eyeMoveSpeed;
        // The override has no place on the timeline, so start, end and the face reset come from
        // the heaviest input. With equal weights the first one stays, and an input of weight 0 is
        // not chosen.
        float best = 0.0f;
        for (const auto& in : inputs) {
            const auto* b = dynamic_cast<const CharacterAnimationBehaviour*>(in.behaviour);
            if (!b || in.weight <= best) continue;
            best = in.weight;
            f.start = b->startTiming, f.end = b->endTiming, f.resetFace = b->resetFaceValue;
        }
        return f;
    }
    float bestBody = 0.0f, bestFace = 0.0f;
    for (const auto& in : inputs) {
        const auto* b = dynamic_cast<const CharacterAnimationBehaviour*>(in.behaviour);
        const float w = in.weight;
        if (!b || w == 0.0f) continue;
        const AnimationValues v = b->usePreset && b->preset ? ValuesOf(*b->preset) : b->values;
        f.resetFace = f.resetFace || b->resetFaceValue;
        if (v.BodyOverride) {
            // Two clips with weights 0.25 and 0.75 and step rates 4 and 8 give 0.25 * 4 + 0.75 * 8
            // = 7 steps per second.
            f.bodyIntensity += w * v.bodyIntensity;
            f.bodySteps += w * static_cast<float>(v.bodyStepBySecond);
            // An input without a clip name still adds to the intensity but does not compete for
            // the clip, so a lighter input can supply it. The strict comparison keeps the earlier
            // input on a tie.
            if (!v.bodyClipToPlay.empty() && w > bestBody) {
                bestBody = w;
                f.bodyClip = FindClip(animator, v.bodyClipToPlay, f.missingClip);
                f.start = b->startTiming, f.end = b->endTiming;
            }
        }
        if (v.BreathOverride) f.breathIntensity += w * v.breathIntensity, f.breathSpeed += w * v.breathSpeed;
        if (v.ExpressionOverride) {
            f.expressionIntensity += w * v.expressionIntensity;
            f.expressionSpeed += w * v.expressionSpeed;
            if (!v.expressClipToPlay.empty() && w > bestFace) {
                bestFace = w;
                f.expressionClip = FindClip(animator, v.expressClipToPlay, f.missingClip);
                // The speaking clip follows the face clip of the same input, so the two stay a
                // pair. An empty name gives null without raising missingClip.
                f.expressionClipMO = FindClip(animator, v.expressClipMOToPlay, f.missingClip);
                // Body and face share one start and end, so whichever assignment runs last in the
                // loop sets the origin for the pose time.
                f.start = b->startTiming, f.end = b->endTiming;
            }
        }
        if (v.BlinkOverride) f.blinkIntensity += w * v.blinkIntensity, f.blinkSpeed += w * v.blinkSpeed;
        if (v.EyeMovementOverride) f.eyeMoveIntensity += w * v.eyeMoveIntensity, f.eyeMoveSpeed += w * v.eyeMoveSpeed;
    }
    return f;
}

// Turns seconds into a stepped, normalised pose time: each step shows the next frame of the body
// clip. At 1.3 s and 4 steps per second the step is 5; for a clip of 2 s at 10 frames per second
// that gives 5 * 0.1 / 2 = 0.25.
float CharacterAnimationMixerBehaviour::GetTimingNormalized(engine::Animator& animator, float clipTime, int steps) {
    float t = clipTime;
    if (auto* mng = Manager()) {
        const int index = mng->GetIndex(&animator);
        // A timer of -1 means that the override has no time of its own, and the clip time is used
        // instead.
        if (index == 0 && mng->on && mng->timer != -1.0f) t = mng->timer;
        if (index > 0 && mng->on2 && mng->timer2 != -1.0f) t = mng->timer2;
    }
    float length = 1.0f;
    // This value is static and so shared by all mixers. It is set anew on each call, because the
    // previous call may have been for another character's clip. With no clip on layer 0, a step
    // counts as 0.25 s of a 1 s length.
    frameValueInSecond = 0.25f;
    const auto clips = animator.GetCurrentAnimatorClipInfo(0);
    if (!clips.empty() && clips.front().clip) {
        frameValueInSecond = 1.0f / clips.front().clip->frameRate;
        length = clips.front().clip->length;
    }
    if (length <= 0.0f) return 0.0f;
    // The small epsilon keeps a product just below a whole number from falling back a step: 2.995
    // + 0.0083 floors to 3, not 2. The result is not wrapped here and passes 1 when the time
    // outruns the clip.
    return std::floor(t * static_cast<float>(steps) + epsilon) * frameValueInSecond / length;
}

// Replaces the remembered clips with those the animator reports, so that ProcessFrame compares
// against what is playing. If a layer reports none, the memory is kept and a warning logged. Layer
// 5, for speaking, is read only if the controller has it.
void CharacterAnimationMixerBehaviour::CheckAnimatorAndFixIfNeeded(engine::Animator& animator) {
    if (dbg_log) Log::Info("Check fix here.");
    auto check = [&](int layer, std::shared_ptr<engine::AnimationClip>& last, const char* warning) {
        const auto clips = animator.GetCurrentAnimatorClipInfo(layer);
        if (!clips.empty()) last = clips.front().clip;
        else if (last) Log::Warning(warning);
    };
    check(0, lastBodyClip, "play no body animation when memory say otherwise");
    check(2, lastExpressionClip, "play no face animation when memory say otherwise");
    if (animator.layerCount() > 5) check(5, lastExpressionClipMO, "play no face animation when memory say otherwise");
}

// Puts every layer that has a current state at the same normalised time, so body and face step
// together. It does nothing when neither a body nor a face clip is in play.
void CharacterAnimationMixerBehaviour::UpdateAnimator(engine::Animator& animator, bool body, bool expression,
                                                      float normalizedTime) {
    if (!body && !expression) return;
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        const auto state = animator.GetCurrentAnimatorStateInfo(layer);
        if (animator.HasState(layer, state.fullPathHash)) animator.Play(state.fullPathHash, layer, normalizedTime);
    }
    // The frame's own step is kept out: the pose is where the timeline says.
    animator.Update(espilon);
}

// Swaps clips by replacing entries of an override controller, keyed by the names of the clips in
// the controller beneath. Null arguments leave their entry as it is, and with three nulls the call
// succeeds without touching anything.
bool CharacterAnimationMixerBehaviour::ClipManagement(engine::Animator& animator,
                                                      const std::shared_ptr<engine::AnimationClip>& body,
                                                      const std::shared_ptr<engine::AnimationClip>& expression,
                                                      const std::shared_ptr<engine::AnimationClip>& speaking) {
    if (!body && !expression && !speaking) return true;
    const std::string name = animator.entity() ? animator.entity()->name() : std::string();
    if (dbg_log) Log::Info("Clip change : " + name + " body " + ClipName(body) + " face " + ClipName(expression));
    if (!animatorOverrideController) {
        auto under = animator.runtimeAnimatorController();
        // If the animator already runs an override controller, the new one is built on the
        // controller under it, so overrides do not stack and the names come from the original
        // clips.
        if (auto set = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(under)) under = set->runtimeAnimatorController;
        if (!under) {
            Log::Error(name + " has no animation controller to animate.");
            return false;
        }
        animatorOverrideController = std::make_shared<engine::AnimatorOverrideController>(under);
        animator.SetRuntimeAnimatorController(animatorOverrideController);
        const auto clips = under->animationClips();
        // Position in the controller's clip list decides the role: 0 is the body, 2 the neutral
        // face and 5 the speaking face. Reordering those clips changes which one gets replaced.
        if (clips.size() > 0) animationBodyClipName = clips[0]->name;
        if (clips.size() > 2) animationExprClipNeutral = clips[2], animationExprClipName = clips[2]->name;
        if (clips.size() > 5) animationExprMOClipName = clips[5]->name;
    }
    // The body and face layers must each report exactly one clip. On false, ProcessFrame returns
    // before setting weights or storing its values.
    for (int layer : {0, 2}) {
        const int count = animator.GetCurrentAnimatorClipInfoCount(layer);
        if (count == 1) continue;
        Log::Error(name + " have an animator with, at Layer " + std::to_string(layer) +
                   (count > 1 ? ", more than 1 state and/or animation clip. Please, make only one."
                              : ", without any state and/or animation clip."));
        return false;
    }
    // Only a clip that differs from the remembered one is set, which relies on
    // CheckAnimatorAndFixIfNeeded having refreshed that memory earlier in the frame.
    if (body && body != lastBodyClip) animatorOverrideController->Set(animationBodyClipName, body);
    if (expression && expression != lastExpressionClip) animatorOverrideController->Set(animationExprClipName, expression);
    if (speaking && speaking != lastExpressionClipMO && !animationExprMOClipName.empty())
        animatorOverrideController->Set(animationExprMOClipName, speaking);
    animator.SetRuntimeAnimatorController(animatorOverrideController);
    return true;
}

// Measures time from the start of the chosen clip: timeline time 12.3 with start 11 gives 1.3 s. A
// blended step rate is cut to a whole number, so 6.5 becomes 6. A remembered clip counts as in
// play even if this frame names none.
void CharacterAnimationMixerBehaviour::ForceTime(engine::Animator& animator, const Frame& v, double time) {
    const float t = GetTimingNormalized(animator, static_cast<float>(time) - v.start, static_cast<int>(v.bodySteps));
    UpdateAnimator(animator, v.bodyClip != nullptr || lastBodyClip != nullptr,
                   v.expressionClip != nullptr || lastExpressionClip != nullptr, t);
}

// Evaluates the track for one frame: find the animator, compute the values, add the manager's
// blink, compare with the stored values, then apply the change or only move the time.
void CharacterAnimationMixerBehaviour::ProcessFrame(const tl::FrameData& frame, engine::Object* boundObject,
                                                    std::span<const tl::MixerInput> inputs) {
    auto* animator = dynamic_cast<engine::Animator*>(boundObject);
    // Bound by the character's path in the director's table: its animator is meant.
    if (auto* e = dynamic_cast<engine::Entity*>(boundObject); e && !animator) animator = e->GetComponent<engine::Animator>();
    if (!animator) {
        // One flag serves both setup errors, so a mixer logs a single message instead of one on
        // each frame.
        if (!unboundLogged_) Log::Error("A character animation track is bound to no animator.");
        unboundLogged_ = true;
        return;
    }
    if (!animator->runtimeAnimatorController()) {
        if (!unboundLogged_)
            Log::Error((animator->entity() ? animator->entity()->name() : std::string()) +
                       " has no animation controller to animate.");
        unboundLogged_ = true;
        return;
    }
    Frame v = ComputeAnimationValue(*animator, inputs);
    // A clip the controller does not have: the character keeps its last pose.
    if (v.missingClip) return;
    auto* mng = Manager();
    float blinkWeight = v.blinkIntensity;
    if (mng) {
        // A speed of 0 means that no input or override set one, so the manager's default takes
        // over.
        mng->blinkingSpeed = v.blinkSpeed != 0.0f ? v.blinkSpeed : mng->defaultBlinkingSpeed;
        const int index = mng->GetIndex(animator);
        const std::size_t entry = index < 0 ? 1u : static_cast<std::size_t>(index);
        // The larger weight wins: a clip value of 0.2 and a manager value of 1 give 1. The manager
        // can thus close the eyes further but not open them against the clip.
        if (entry < mng->blinkingOverrideValue.size()) blinkWeight = std::max(blinkWeight, mng->blinkingOverrideValue[entry]);
    }
    // This name is the key under which ClipManagement sets the speaking clip. When that method
    // builds the override controller, it writes the name again if the list has a sixth clip.
    if (v.resetFace != lastResetFaceValue) animationExprMOClipName = "root|Diane_Face_speaking";
    const bool active = animator->entity() && animator->entity()->activeInHierarchy();
    // This must come before the comparison below, which reads the clips refreshed here.
    if (active) CheckAnimatorAndFixIfNeeded(*animator);
    const bool same = v.bodyClip == lastBodyClip && v.bodyIntensity == lastBodyIntensity &&
                      v.bodySteps == lastBodyStepBySecond && v.breathIntensity == lastBreathIntensity &&
                      v.breathSpeed == lastBreathSpeed && v.expressionClip == lastExpressionClip &&
                      v.expressionClipMO == lastExpressionClipMO && v.expressionIntensity == lastExpressionIntensity &&
                      v.expressionSpeed == lastExpressionSpeed && v.eyeMoveIntensity == lastEyeMoveIntensity &&
                      v.eyeMoveSpeed == lastEyeMoveSpeed && blinkWeight == lastBlinkIntensity &&
                      v.blinkSpeed == lastBlinkSpeed;
    // Equal values still need the time forced, or the pose would stand still while the timeline
    // moves on.
    if (same) {
        if (active) ForceTime(*animator, v, frame.time);
        return;
    }
    if (active) {
        // Without a face clip, the neutral one is shown at full weight. On the first pass the
        // neutral clip is not known yet, because ClipManagement finds it, so the requested clip
        // stays and only its weight becomes 1.
        if (!animatorOverrideController || !v.expressionClip) {
            if (animationExprClipNeutral) v.expressionClip = animationExprClipNeutral;
            v.expressionIntensity = 1.0f;
        }
        if (!ClipManagement(*animator, v.bodyClip, v.expressionClip, v.expressionClipMO)) return;
        animator->SetLayerWeight(0, v.bodyIntensity);
        animator->SetLayerWeight(1, v.breathIntensity);
        animator->SetLayerWeight(2, v.expressionIntensity);
        animator->SetLayerWeight(3, blinkWeight);
        animator->SetLayerWeight(4, v.eyeMoveIntensity);
        // The body does not run at its own speed, since ForceTime places it on each evaluation.
        animator->SetFloat("BodySpeed", 0.0f);
        animator->SetFloat("BreathingSpeed", v.breathSpeed);
        animator->SetFloat("ExpressionSpeed", v.expressionSpeed);
        animator->SetFloat("EyeMovementSpeed", v.eyeMoveSpeed);
        ForceTime(*animator, v, frame.time);
    }
    // The values are stored for an inactive character too, although its animator was not touched.
    lastBodyClip = v.bodyClip;
    lastBodyIntensity = v.bodyIntensity;
    lastBodyStepBySecond = v.bodySteps;
    lastBreathIntensity = v.breathIntensity;
    lastBreathSpeed = v.breathSpeed;
    lastExpressionClip = v.expressionClip;
    lastExpressionClipMO = v.expressionClipMO;
    lastExpressionIntensity = v.expressionIntensity;
    lastExpressionSpeed = v.expressionSpeed;
    lastEyeMoveIntensity = v.eyeMoveIntensity;
    lastEyeMoveSpeed = v.eyeMoveSpeed;
    // The combined weight is stored, not the clip's own value, so a change made by the manager
    // alone also counts as a difference and reaches the blink layer.
    lastBlinkIntensity = blinkWeight;
    lastBlinkSpeed = v.blinkSpeed;
    lastResetFaceValue = v.resetFace;
    if (dbg_log) Log::Info("save new last " + std::to_string(engine::Time::now()));
}

// Each call makes a separate mixer, which keeps the remembered clips and the override controller
// of one track apart from those of another.
std::unique_ptr<tl::TrackMixer> CharacterAnimationTrack::CreateTrackMixer(const tl::TrackAsset& track) {
    (void)track;
    return std::make_unique<CharacterAnimationMixerBehaviour>();
}

}  // namespace CharacterAnimation

// Repeated calls are harmless to the registry: the static flag lets only the first one register.
// The behaviour factory builds a temporary asset from the clip, and the playable takes its own
// copy before that asset is gone.
void RegisterCharacterAnimationTrack() {
    static bool done = false;
    if (done) return;
    done = true;
    tl::RegisterTrackType("CharacterAnimationTrack",
                          {.createBehaviour = [](const tl::TimelineClip& clip, const tl::ReferenceResolver&)
                               -> std::unique_ptr<tl::ClipBehaviour> {
                               return CharacterAnimation::CharacterAnimationAsset::FromClip(clip).CreatePlayable();
                           },
                           .createMixer = &CharacterAnimation::CharacterAnimationTrack::CreateTrackMixer});
}
