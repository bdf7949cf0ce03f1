#pragma once
// What the timeline cannot know of a story scene's characters: the story's animation overrides
// (a preset of the current segment for one character until the timeline moves on), procedural
// blinking of the first two characters, and the mouth layer while a character is heard.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/staging/character_animation_preset.hpp"

class Segment;
class Timeline_Manager;

class CharacterAnimation_Manager : public engine::Component {
public:
    enum class dbg_LipSyncValue : std::int32_t { full = 0, sameAsFace = 1, samePlusHalf = 2 };
    using Preset = CharacterAnimation::CharacterAnimation_Preset;
    using AnimatorList = std::vector<engine::Ref<engine::Animator>>;

    bool on = false;
    float timer = -1.0f;
    std::shared_ptr<Preset> currentPreset;
    bool on2 = false;
    float timer2 = -1.0f;
    std::shared_ptr<Preset> currentPreset2;
    std::shared_ptr<AnimatorList> currentAnimator;
    engine::Ref<Timeline_Manager> tml;
    engine::Vector2 minMaxTiming{3.0f, 5.0f};
    float defaultBlinkingSpeed = 8.0f;
    float blinkingSpeed = 8.0f;
    float blinkingStep = 1.0f / 60.0f;
    float blinkingCloseDuration = 0.015f;
    std::vector<float> blinkingOverrideValue;
    engine::Ref<engine::Animator> forPresetVisualizer;
    dbg_LipSyncValue faceMOweight = dbg_LipSyncValue::full;
    std::int32_t indexAnimationToTest = -1;
    std::int32_t indexChara = 0;

    // The blink waits draw from this; a scene or a test seeds it for a repeatable run.
    engine::Rng blinkRandom;

    static void DeclareFields(engine::FieldList<CharacterAnimation_Manager>& f);
    void Start() override;
    void Update() override;

    virtual void LaunchAnim(int indexCharacter, int indexAnimation);
    virtual void TurnOffAnimation(int index);
    virtual void TurnOffAnimation();
    virtual void ResetToDefault();
    virtual void ChangeSegment(Segment* seg);
    int GetIndex(const engine::Animator* animator) const;
    virtual void ActivateLabial(bool on, int index);
    virtual void LaunchDianeException();
    void OnActiveChange();
    // The override state, as the interface's debug text shows it.
    std::string EditTextToShowIsOn();

private:
    Segment* CurrentSegment() const;
    Timeline_Manager* Timeline();
    engine::Sequence Blink(int index);

    engine::Ref<Segment> segment_;
};
