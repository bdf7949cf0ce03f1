/*
 * Keeps the animation overrides of two characters and their blinking. LaunchAnim picks a preset
 * from the current segment's list and starts that character's timer, Update advances it, and
 * TurnOffAnimation clears it; a timer of -1 means none is running. Beside this, the two Blink
 * sequences begun in Start write the eye values and have the timeline evaluated after their steps.
 * ChangeSegment supplies the animator list that the index lookup and the lip layer depend on.
 */
#include "game/staging/character_animation_manager.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/game_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Log;

// blinkingSpeed is not listed: it is the running value, taken from defaultBlinkingSpeed by Start
// and ResetToDefault.
void CharacterAnimation_Manager::DeclareFields(engine::FieldList<CharacterAnimation_Manager>& f) {
    f("minMaxTiming", &CharacterAnimation_Manager::minMaxTiming)(
        "defaultBlinkingSpeed", &CharacterAnimation_Manager::defaultBlinkingSpeed)(
        "blinkingStep", &CharacterAnimation_Manager::blinkingStep)(
        "blinkingCloseDuration", &CharacterAnimation_Manager::blinkingCloseDuration);
}

void CharacterAnimation_Manager::Start() {
    currentPreset.reset();
    currentPreset2.reset();
    timer = timer2 = -1.0f;
    blinkingSpeed = defaultBlinkingSpeed;
    // The values must have their size before the sequences start, because Blink writes to its slot
    // by index without a range check.
    blinkingOverrideValue.assign(3, 0.0f);
    StartSequence(Blink(0));
    StartSequence(Blink(1));
}

void CharacterAnimation_Manager::Update() {
    const float dt = engine::Time::delta();
    // The timer moves only when the override is on and has been started. The test for exactly -1
    // holds because that value is assigned and never reached by counting up from 0.
    if (on && timer != -1.0f) timer += dt;
    if (on2 && timer2 != -1.0f) timer2 += dt;
}

// The story manager's segment comes first; the one kept by ChangeSegment serves only when the
// story has none.
Segment* CharacterAnimation_Manager::CurrentSegment() const {
    auto* hub = GameManager::instance.get();
    if (hub && hub->story_manager && hub->story_manager->currentSegment) return hub->story_manager->currentSegment.get();
    return segment_.get();
}

Timeline_Manager* CharacterAnimation_Manager::Timeline() {
    // Looked up on first use and kept. As long as the hub has no timeline manager, the next call
    // tries again.
    if (!tml && GameManager::instance) tml = GameManager::instance->timeline_manager;
    return tml.get();
}

void CharacterAnimation_Manager::LaunchAnim(int indexCharacter, int indexAnimation) {
    // Below -1 names no preset either: taken as the end of the override, so the story goes on.
    if (indexAnimation < 0) {
        TurnOffAnimation(indexCharacter);
        return;
    }
    Segment* seg = CurrentSegment();
    const std::string segName = seg && seg->entity() ? seg->entity()->name() : std::string();
    // Character 0 uses the first list and any other index the second, as in TurnOffAnimation. The
    // failures below return before any state changes, so a running override goes on.
    const auto& list = !seg ? nullptr : indexCharacter == 0 ? seg->animPresetForThis : seg->animPresetForThis2;
    if (!list) {
        Log::Error("No animation preset on the segment " + segName);
        return;
    }
    if (list->empty()) {
        Log::Error("Empty animation list on the segment " + segName);
        return;
    }
    if (indexAnimation >= static_cast<int>(list->size())) {
        Log::Error("No animation " + std::to_string(indexAnimation) + " on segment " + segName);
        return;
    }
    auto preset = (*list)[static_cast<std::size_t>(indexAnimation)];
    if (indexCharacter == 0) {
        currentPreset = preset;
        // Starting at 0 takes the timer off -1, which lets Update count. Launching again during an
        // override restarts it.
        timer = 0.0f;
        on = true;
    } else {
        currentPreset2 = preset;
        timer2 = 0.0f;
        on2 = true;
    }
    EditTextToShowIsOn();
}

void CharacterAnimation_Manager::TurnOffAnimation(int index) {
    if (index == 0) {
        currentPreset.reset();
        on = false;
        timer = -1.0f;
    } else {
        currentPreset2.reset();
        on2 = false;
        timer2 = -1.0f;
    }
}

void CharacterAnimation_Manager::TurnOffAnimation() {
    TurnOffAnimation(0);
    TurnOffAnimation(1);
}

void CharacterAnimation_Manager::ResetToDefault() {
    currentPreset.reset();
    currentPreset2.reset();
    // With the timers at -1, Update counts nothing even if on or on2 is still true.
    timer = timer2 = -1.0f;
    blinkingSpeed = defaultBlinkingSpeed;
}

void CharacterAnimation_Manager::ChangeSegment(Segment* seg) {
    segment_ = seg;
    // A segment without animators is remembered all the same, while the animator list of the
    // earlier one stays in use.
    if (!seg || !seg->animatorToIndex) {
        Log::Error("No animator listed in currentSegment");
        return;
    }
    currentAnimator = seg->animatorToIndex;
}

// Returns -1 for an animator that is null or not listed, and also before a segment has supplied a
// list.
int CharacterAnimation_Manager::GetIndex(const engine::Animator* animator) const {
    if (!currentAnimator || !animator) return -1;
    for (std::size_t i = 0; i < currentAnimator->size(); ++i)
        if ((*currentAnimator)[i].get() == animator) return static_cast<int>(i);
    return -1;
}

void CharacterAnimation_Manager::ActivateLabial(bool speaking, int index) {
    if (!currentAnimator) return;
    // Destroyed animators are removed before the index is used, so it counts the living ones only;
    // entries behind a removed one move forward.
    std::erase_if(*currentAnimator, [](const engine::Ref<engine::Animator>& a) { return !a; });
    const int count = static_cast<int>(currentAnimator->size());
    if (index < 0 || index >= count || (index == 1 && count == 1)) return;
    engine::Animator* animator = (*currentAnimator)[static_cast<std::size_t>(index)].get();
    // Silence, or a mode not named below, leaves the lip layer at 0. With a face layer weight of
    // 0.4, sameAsFace gives 0.4 and samePlusHalf gives 0.7, half way from there to full.
    float weight = 0.0f;
    if (speaking) {
        switch (faceMOweight) {
            case dbg_LipSyncValue::full: weight = 1.0f; break;
            case dbg_LipSyncValue::sameAsFace: weight = animator->GetLayerWeight(2); break;
            case dbg_LipSyncValue::samePlusHalf: weight = (animator->GetLayerWeight(2) + 1.0f) / 2.0f; break;
        }
    }
    if (animator->layerCount() > 5) animator->SetLayerWeight(5, weight);
}

// Exchanges the second and third animators, so index 1 then reaches the former third in
// ActivateLabial and GetIndex. A second call undoes it.
void CharacterAnimation_Manager::LaunchDianeException() {
    if (!currentAnimator || currentAnimator->size() < 3) return;
    std::swap((*currentAnimator)[1], (*currentAnimator)[2]);
}

void CharacterAnimation_Manager::OnActiveChange() {
    auto* t = Timeline();
    // Evaluating at once makes the timeline run with the value just changed, without waiting for
    // its own next step.
    if (t && t->timelineDirector) t->timelineDirector->Evaluate();
}

// Builds the text whether or not a debug display exists, and returns it. An override can be on
// without a preset, hence the replacement names.
std::string CharacterAnimation_Manager::EditTextToShowIsOn() {
    std::string text = on ? "Jen animation override : on " + (currentPreset ? currentPreset->name : std::string(" no preset "))
                          : "No override for Jen.";
    text += "\n";
    text += on2 ? "Character animation override : on2 " +
                      (currentPreset2 ? currentPreset2->name : std::string(" no preset2 "))
                : "No character animation override.";
    if (auto* hub = GameManager::instance.get(); hub && hub->ui_manager && hub->ui_manager->debug_text)
        hub->ui_manager->debug_text->SetText(text);
    return text;
}

engine::Sequence CharacterAnimation_Manager::Blink(int index) {
    const auto i = static_cast<std::size_t>(index);
    blinkingOverrideValue[i] = 0.0f;
    // A random first wait, from none up to the longest pause, keeps the two characters from
    // blinking in step.
    co_await engine::Wait::Seconds(blinkRandom.Range(0.0f, minMaxTiming.y));
    for (;;) {
        co_await engine::Wait::Seconds(blinkRandom.Range(minMaxTiming.x, minMaxTiming.y));
        co_await engine::Wait::EndOfFrame();
        while (blinkingOverrideValue[i] < 1.0f) {
            // blinkingStep sets a lower bound on the step, so the eyes close in few passes even at
            // short frames. With speed 5, a frame of 0.02 s and a blinkingStep of 0.05, a pass
            // adds 0.25 and four passes close them. The speed has to be above 0, or the loop never
            // reaches 1. It is read on each pass, so a change takes effect during a blink.
            const float step = blinkingSpeed * std::max(engine::Time::delta(), blinkingStep);
            blinkingOverrideValue[i] = std::clamp(blinkingOverrideValue[i] + step, 0.0f, 1.0f);
            OnActiveChange();
            co_await engine::Wait::Seconds(1.0f / 60.0f);
        }
        blinkingOverrideValue[i] = 1.0f;
        OnActiveChange();
        // The eyes stay shut for this time before the same steps run backward to 0.
        co_await engine::Wait::Seconds(blinkingCloseDuration);
        while (blinkingOverrideValue[i] > 0.0f) {
            const float step = blinkingSpeed * std::max(engine::Time::delta(), blinkingStep);
            blinkingOverrideValue[i] = std::clamp(blinkingOverrideValue[i] - step, 0.0f, 1.0f);
            OnActiveChange();
            co_await engine::Wait::Seconds(1.0f / 60.0f);
        }
        blinkingOverrideValue[i] = 0.0f;
        OnActiveChange();
    }
}
