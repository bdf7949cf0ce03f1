#include "game/narrative/stand_ins.hpp"

#include "game/core/game_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/story_manager.hpp"

namespace {
Story_Manager* Story() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->story_manager.get() : nullptr;
}
}  // namespace

void UI_Manager::TempThough(const std::string& text, const std::string& suffix, float delay) {
    (void)delay;
    // The main story's script name goes before the suffix for the text and the voice.
    const std::string id = suffix.empty() ? std::string() : (Story() ? Story()->ScriptName() : std::string()) + suffix;
    tempThoughShown = true;
    tempThoughText = id.empty() ? text : TranslationManager::GetTextFromIdWithError(text, id, "");
    onTempThoughChanged.Invoke(tempThoughText, id);
}

void UI_Manager::NextStepOnTempThough() {
    if (!tempThoughShown) return;
    tempThoughShown = false;
    tempThoughText.clear();
    onTempThoughChanged.Invoke(tempThoughText, std::string());
    if (Audio_Manager::instance) Audio_Manager::instance->CutAllCurrentVoiceline();
    if (auto* story = Story()) story->NextStepOnInk();
}

void UI_Manager::ChoiceMade(int index) {
    if (auto* story = Story()) story->Choose(index);
}

void UI_Manager::UnlockChoice(int number) {
    if (auto* story = Story()) story->AddChoiceToUnlock(number);
}

void UI_Manager::StartLastDay() {
    if (auto* story = Story()) story->StartDialog();
}

void Though_Manager::JumpMainStoryOn(ThoughDoor& door, const std::string& knot) {
    (void)door;
    auto* story = Story();
    if (!story) return;
    if (knot.empty())
        story->ThoughFinish(true);
    else
        story->jumpTo(knot);
}
