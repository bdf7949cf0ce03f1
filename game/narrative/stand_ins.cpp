#include "game/narrative/stand_ins.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/timeline_manager.hpp"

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
    auto* hub = GameManager::instance.get();
    if (hub && hub->timeline_manager) hub->timeline_manager->StartLastDay();
    if (auto* story = Story()) story->StartDialog();
}

void UI_Manager::PanelWhiteShow() {
    if (panelChange_) StopSequence(panelChange_);
    panelChange_ = StartSequence(PanelFade(true));
}

void UI_Manager::PanelWhiteShow(std::optional<ActionList> whenFull, std::optional<ActionList> whenEmpty) {
    if (whenFull) onPanelFull_.insert(onPanelFull_.end(), whenFull->begin(), whenFull->end());
    if (whenEmpty) onPanelEmpty_.insert(onPanelEmpty_.end(), whenEmpty->begin(), whenEmpty->end());
    PanelWhiteShow();
}

void UI_Manager::PanelWhiteHide(bool fromWhite) {
    if (panelChange_) StopSequence(panelChange_);
    if (fromWhite) whiteOpacity_ = 1.0f;
    panelChange_ = StartSequence(PanelFade(false));
}

// A new fade goes on from the opacity the last one reached, so showing again while filling does
// not start the second over.
engine::Sequence UI_Manager::PanelFade(bool show) {
    whiteFull_ = false;
    whiteEmpty_ = false;
    constexpr float kStep = 1.0f / 60.0f;
    constexpr float kDuration = 1.0f;
    if (!show) co_await engine::Wait::Seconds(kStep);
    while (show ? whiteOpacity_ < 1.0f : whiteOpacity_ > 0.0f) {
        const float move = engine::Time::delta() / kDuration;
        whiteOpacity_ = show ? std::min(1.0f, whiteOpacity_ + move) : std::max(0.0f, whiteOpacity_ - move);
        co_await engine::Wait::Seconds(kStep);
    }
    ActionList actions;
    if (show) {
        whiteFull_ = true;
        actions.swap(onPanelFull_);
    } else {
        whiteEmpty_ = true;
        actions.swap(onPanelEmpty_);
    }
    for (auto& a : actions)
        if (a) a();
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

void Camera_Manager::ChangeSegment(Segment* segment) {
    currentCameraSegment = segment ? segment->mySegmentCamera : engine::Ref<SegmentCamera>();
}

// Counting the doors in play is the door's own work, and so is ending their thoughts: until doors
// run thoughts, a door neither counts as a thought running nor ends one.
void ThoughDoor::ActivateDoor(bool lastDay, bool crashScene) {
    (void)lastDay, (void)crashScene;
    inactive = false;
}

void SegmentCamera::DeclareFields(engine::FieldList<SegmentCamera>& f) {
    f("mySegment", &SegmentCamera::mySegment)("offset", &SegmentCamera::offset);
}

void ThoughDoor::TestClickOnTD_OnClick() {
    if (inactive || activenessByTimeline != 1.0f) return;
    Story_Manager* story = Story();
    inactive = true;
    if (needKey && (!story || !story->CurrentlyHaveKey(correspondingFlag))) return;
    // There is no thought presenter yet: the door's thought is over as soon as it opens.
    if (story) story->ThoughFinish(false);
}
