#include "game/narrative/stand_ins.hpp"

#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"

namespace {
Story_Manager* Story() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->story_manager.get() : nullptr;
}
}  // namespace

void UI_Manager::NextStepOnTempThough() {
    if (!tempThoughShown) return;
    tempThoughShown = false;
    tempThoughText.clear();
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
