/*
 * Keeps the on-screen thoughts in step with the main story: it fills and frees the text slots,
 * ends the thoughts that doors have started and tells the story when it may go on. A temporary
 * thought locks the story's click as it appears, and the tap that dismisses it clears its slot at
 * the end of the frame, then asks the story for the next step. The slots, the list of active doors
 * and the index of the temporary slot are shared state, and ClearSlot keeps that index right. The
 * story is looked up through the game manager on each use and may be absent.
 */
#include "game/narrative/stand_ins.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "game/core/game_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/story_manager.hpp"

namespace {
Story_Manager* Story() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->story_manager.get() : nullptr;
}
}  // namespace

void Though_Manager::StartInkThough(ThoughDoor& door) {
    engine::Ref<ThoughDoor> ref(&door);
    if (std::find(activeThoughList.begin(), activeThoughList.end(), ref) == activeThoughList.end())
        activeThoughList.push_back(ref);
}

void Though_Manager::FinishThough(ThoughDoor& door) {
    // A door that has already moved the main story on carries this flag, so the story is not told
    // twice about one thought and its count of running thoughts is not lowered again.
    if (!door.thoughAlreadyFInished)
        if (auto* story = Story()) story->ThoughFinish(true);
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = false;
    door.thoughIndex = door.thoughIndexNext = -1;
    // References whose door has gone are swept out together with this one.
    std::erase_if(activeThoughList, [&door](const engine::Ref<ThoughDoor>& d) { return !d || d.get() == &door; });
}

void Though_Manager::JumpMainStoryOn(ThoughDoor& door, const std::string& knot) {
    auto* story = Story();
    if (story) {
        if (knot.empty())
            story->ThoughFinish(true);
        else
            story->jumpTo(knot);
    }
    lastPhrase = true;
    door.thoughAlreadyFInished = true;
}

void Though_Manager::ClearSlot(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= thoughGlyphLineList.size()) return;
    auto& bundle = thoughGlyphLineList[static_cast<std::size_t>(slot)];
    if (bundle.textGlyph) {
        bundle.textGlyph->SetText("");
        bundle.textGlyph->SetAlpha(0.0f);
    }
    bundle.taken = false;
    bundle.currentThough.reset();
    // Freeing the temporary slot also forgets its index, so the end-of-frame step does not clear a
    // slot that has been given away since.
    if (tempThoughIndex == slot) tempThoughIndex = -1;
}

void Though_Manager::TempThough(const std::string& sentenceToDisplay, const std::string& voiceline,
                                float delayInLine) {
    (void)voiceline, (void)delayInLine;
    // Slot 1 when slot 0 is taken; a door thought in the slot taken gives way.
    int slot = 0;
    if (!thoughGlyphLineList.empty() && thoughGlyphLineList[0].taken && thoughGlyphLineList.size() > 1) slot = 1;
    if (static_cast<std::size_t>(slot) < thoughGlyphLineList.size()) {
        auto& bundle = thoughGlyphLineList[static_cast<std::size_t>(slot)];
        if (auto door = bundle.currentThough) FinishThough(*door);
        if (bundle.textGlyph) {
            bundle.textGlyph->SetText(sentenceToDisplay);
            bundle.textGlyph->SetAlpha(1.0f);
        }
        bundle.taken = true;
    }
    // Shown at once: the thought waits for its tap from now on.
    waitForClick = true;
    tempThoughIndex = slot;
    if (auto* story = Story()) story->globalClickIsAuthorize = false;
}

bool Though_Manager::OnClick_TempThough() {
    if (!waitForClick) return false;
    // A second tap in the same frame finds the thought already ending.
    waitForClick = false;
    StartSequence(EndTempThoughAtEndOfFrame());
    return true;
}

engine::Sequence Though_Manager::EndTempThoughAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    // The index is -1 here if the slot was already cleared between the tap and the end of the
    // frame.
    if (tempThoughIndex != -1) ClearSlot(tempThoughIndex);
    tempThoughIndex = -1;
    waitForClick = false;
    if (auto* story = Story()) story->NextStepOnInk();
}

void Though_Manager::DeactivateAllText() {
    for (std::size_t i = 0; i < thoughGlyphLineList.size(); ++i)
        if (thoughGlyphLineList[i].taken) ClearSlot(static_cast<int>(i));
    for (auto& door : activeThoughList)
        if (door) door->waitForClick = false;
    activeThoughList.clear();
    CleanChoice();
}

void Though_Manager::ReactivateText() {
    for (auto& bundle : thoughGlyphLineList)
        if (bundle.textGlyph) bundle.textGlyph->entity()->SetActive(true);
}
