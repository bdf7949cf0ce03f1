/*
 * Plays a door's ink script line by line in floating text slots, and also shows one-off temporary
 * thoughts in the same slots. StartInkThough binds a door to slots 0 and 1. OnClick then pulls the
 * next ink line, and TreatDepending either runs it as an icon command or shows it with its voice,
 * after which a tap, a timer or a choice leads back to OnClick until FinishThough tells the main
 * story. Temporary thoughts take a parallel path from TempThough to EndTempThoughAtEndOfFrame,
 * tracked by tempThoughIndex, waitForClick and tempEnding_. Both paths share each slot's taken
 * flag, which ChooseSlot reads to decide where new text goes.
 */
#include "game/narrative/though_manager.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/ui/event_system.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/glyph_helper.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/narrative/though_door.hpp"

using engine::Log;
using engine::text::Trim;

namespace {

// Null when there is no GameManager instance, so callers test the result before use.
Story_Manager* MainStory() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->story_manager.get() : nullptr;
}
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

// The demangled name is a malloc'd buffer that the caller owns, so it is copied into the string
// and then freed. If demangling fails, the mangled name is returned instead.
std::string ClassName(const Icon& icon) {
    const char* mangled = typeid(icon).name();
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : mangled;
    std::free(out);
    return s;
}

// Empty when the door has no script. The name is the prefix of voice line ids and tells the
// translation log where a line came from.
std::string ScriptNameOf(const ThoughDoor& door) { return door.textToPlay ? Trim(door.textToPlay->name) : std::string(); }

}  // namespace

// Line slots ------------------------------------------------------------------------------------
void Though_Manager::thoughLineBundle::SetText(const std::string& text) {
    // The slot counts as taken even without a text object, because the flag is what ChooseSlot
    // looks at.
    if (textGlyph) textGlyph->SetText(text);
    Log::Info("SetText " + text + " at " + engine::ValueText(engine::Time::now()));
    taken = true;
}

// Frees the slot for ChooseSlot but leaves currentThough as it is; callers that also want to drop
// the owner reset it themselves.
void Though_Manager::thoughLineBundle::Clear() {
    if (textGlyph) {
        textGlyph->SetText("");
        textGlyph->SetAlpha(0.0f);
    }
    taken = false;
}

void Though_Manager::DeclareFields(engine::FieldList<Though_Manager>& f) {
    f("defaultPauseAfterVoiceline", &Though_Manager::defaultPauseAfterVoiceline);
}

// Out-of-range indices give null, including the -1 that tempThoughIndex and a door's thoughIndex
// use for "none", so callers can pass those values straight in.
Though_Manager::thoughLineBundle* Though_Manager::Slot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= thoughGlyphLineList.size()) return nullptr;
    return thoughGlyphLineList[static_cast<std::size_t>(index)].get();
}

// Compares by address. Delayed sequences and taps use this to find out whether the thought ended
// while they were pending.
bool Though_Manager::IsOpen(const ThoughDoor& door) const {
    for (const auto& d : activeThoughList)
        if (d.get() == &door) return true;
    return false;
}

// Replaces each configured bundle with a new, cleared one that keeps just the text object. A null
// entry becomes an empty bundle, and an animator is built where there is text to animate.
void Though_Manager::Start() {
    for (auto& slot : thoughGlyphLineList) {
        auto fresh = std::make_shared<thoughLineBundle>();
        fresh->textGlyph = slot ? slot->textGlyph : engine::Ref<engine::text::RichText>();
        fresh->Clear();
        if (fresh->textGlyph) fresh->textGlyphAnimator = std::make_shared<engine::text::CharAnimator>(fresh->textGlyph.get());
        slot = std::move(fresh);
    }
    IconLists::BuildThought(iconList);
}

void Though_Manager::OnDestroy() { StopTempJitter(); }

// Opening and advancing ---------------------------------------------------------------------------
int Though_Manager::ChooseSlot() {
    thoughLineBundle* zero = Slot(0);
    thoughLineBundle* one = Slot(1);
    if (zero && zero->taken) {
        if (ThoughDoor* door = zero->currentThough.get()) door->DeactivateDoor(true);
        return 1;
    }
    if (one && one->taken)
        if (ThoughDoor* door = one->currentThough.get()) door->DeactivateDoor(true);
    return 0;
}

// Binds the door to its slots and copies the animation settings to it, but pulls no ink line; that
// happens in OnClick, which needs the door to be in activeThoughList.
void Though_Manager::StartInkThough(ThoughDoor& door) {
    // One thought is open at a time: other open doors lose their text and stop accepting taps
    // before the list is emptied.
    if (!activeThoughList.empty()) {
        for (const auto& other : activeThoughList)
            if (other && other.get() != &door) {
                other->EmptyText();
                other->waitForClick = false;
            }
        activeThoughList.clear();
        CleanChoice();
    }
    ReactivateText();
    const int chosen = ChooseSlot();
    // The partner slot: 0 gives 1, and 1 gives 0.
    const int other = (chosen + 1) % 2;
    auto first = Slot(chosen) ? thoughGlyphLineList[static_cast<std::size_t>(chosen)] : nullptr;
    auto second = Slot(other) ? thoughGlyphLineList[static_cast<std::size_t>(other)] : nullptr;
    door.thoughGlyphText = {first, second};
    for (const auto& slot : door.thoughGlyphText)
        if (slot) {
            slot->currentThough = &door;
            // Text must not block pointer events to what lies behind it; taps on a line are found
            // by Update with ContainsScreenPoint instead.
            if (slot->textGlyph) slot->textGlyph->raycastTarget = false;
        }
    door.thoughIndex = chosen;
    door.thoughIndexNext = other;
    door.indexCurrentThough = 1;
    door.SetGlyphAnimator(first ? first->textGlyphAnimator : nullptr, second ? second->textGlyphAnimator : nullptr);
    activeThoughList.emplace_back(&door);
    // Jitter scales with screen height so that it looks alike at each resolution: at 1080 pixels
    // the factor is 1080 / 1920 = 0.5625.
    door.thoughJitteringIntensity = jitteringIntensity * (static_cast<float>(engine::Screen::height()) / 1920.0f);
    door.thoughJitteringRhythm = jitteringRhythm;
    door._though_entrance_displacement_factor = _though_entrance_displacement_factor;
    door._though_exit_displacement_factor = _though_exit_displacement_factor;
    door._though_entrance_duration = _though_entrance_duration;
    door._though_exit_duration = _though_exit_duration;
}

// Advances the thought by one step. The wait flag is dropped first, so the same line does not take
// a second tap. Then the script either continues, takes a choice, or is finished when it has
// neither text nor choices left.
void Though_Manager::OnClick(ThoughDoor& door, bool cutVoicelineBefore) {
    door.waitForClick = false;
    Story_Manager* story = MainStory();
    if (story && story->onEnding) {
        Log::Error("Though OnClick call while on end");
        return;
    }
    // A wait or a zone that outlived its thought finds nothing to advance.
    if (!IsOpen(door)) return;
    ink::Story* ink = door.currentThoughStory.get();
    if (!ink || (!ink->canContinue() && ink->currentChoices().empty())) {
        FinishThough(door);
        return;
    }
    // Only choices remain, so the first is taken. Choose then calls OnClick again to read the text
    // behind it.
    if (!ink->canContinue()) {
        Choose(&door, 0);
        return;
    }
    if (cutVoicelineBefore && Audio()) Audio()->CutAllCurrentVoiceline();
    ink->Continue();
    TreatDepending(door);
}

void Though_Manager::TreatDepending(ThoughDoor& door) {
    // A timer left from the previous line would otherwise advance the new one too early.
    if (door.nextDialogCoroutine.IsRunning()) StopSequence(door.nextDialogCoroutine);
    door.nextDialogCoroutine.reset();
    const std::string line = door.GetCurrentText();
    Match match;
    // Commands are matched before anything is shown. The icon's action takes over from here,
    // including whether and when the script moves on.
    if (Icon* icon = FindIcon(iconList, line, match)) {
        Log::Info(ClassName(*icon) + " succeed : " + line + ". Goes to action.");
        icon->IconActionThough(*this, door, match);
        return;
    }
    // Blank ink lines are skipped by advancing at once.
    if (line.empty()) {
        OnClick(door, false);
        return;
    }
    const std::string script = ScriptNameOf(door);
    SpokenLine spoken = ReadSpokenLine(dialRegWithDelay, line);
    // A line without an id is shown as written, with no voice. The timer of -1 makes it wait for a
    // tap, and the id is recorded as missing.
    if (!spoken.hasNote) {
        UpdateThoughText(door, line, -1.0f);
        Log::Error("No id for choice : " + line + " | in file : " + script);
        TranslationManager::AddMissingId(script, line);
        return;
    }
    float delay = defaultPauseAfterVoiceline;
    // The note's delay is in milliseconds: "500" becomes 0.5 seconds. If it does not parse, the
    // default pause stays.
    if (auto v = engine::text::ParseFloat(spoken.delayText)) delay = *v * 0.001f;
    const std::string text = TranslationManager::GetTextFromIdWithError(spoken.text, spoken.suffix, script);
    ShowDialogAndVoice(door, text, script + spoken.suffix, delay);
}

void Though_Manager::ShowDialogAndVoice(ThoughDoor& door, const std::string& text, const std::string& voiceLineId,
                                        float delay) {
    const float length = Audio() ? Audio()->PlayThough(Trim(voiceLineId)) : -1.0f;
    // A length of -1 means no voice was played, and it is passed on unchanged so that the line
    // waits for a tap. Otherwise a 2 second voice with a 0.5 second delay advances after 2.5
    // seconds.
    UpdateThoughText(door, text, length == -1.0f ? -1.0f : length + delay);
}

void Though_Manager::UpdateThoughText(ThoughDoor& door, const std::string& text, float timer) {
    door.NextText(text);
    // Fetched after NextText, so that it is the line now holding the new text.
    engine::text::RichText* line = door.GetCurrentGlyph_Text();
    if (line) ReplaceThoughRandomly(*line);
    const int choices = door.currentThoughStory ? static_cast<int>(door.currentThoughStory->currentChoices().size()) : 0;
    // Choices come before the timer: a line that offers them does not advance by itself, even when
    // its voice has ended.
    if (choices > 0 && line) {
        // Without its words the line waits for a tap, which takes the first choice.
        if (!DisplayThoughTextWithChoice(&door, *line, text, choices)) door.waitForClick = true;
        return;
    }
    if (timer > 0.0f) {
        Log::Info("Auto next in : " + engine::ValueText(timer));
        door.nextDialogCoroutine = StartSequence(AutoNext(&door, timer));
    }
    door.waitForClick = true;
}

engine::Sequence Though_Manager::AutoNext(engine::Ref<ThoughDoor> door, float timer) {
    co_await engine::Wait::Seconds(timer);
    // The door may have been destroyed during the wait.
    if (!door) co_return;
    // The handle is dropped before OnClick, because TreatDepending stops whatever it holds, which
    // would be this very sequence, and may store the next line's timer in it.
    door->nextDialogCoroutine.reset();
    if (IsOpen(*door)) OnClick(*door, false);
}

// Ignored until the line has fully appeared, or once the thought has closed. The index must lie
// within the current ink choices; with two choices, 0 and 1 are accepted and 2 is logged and
// refused.
void Though_Manager::Choose(ThoughDoor* though, int choice) {
    if (!though || !though->finishAppear || !IsOpen(*though)) return;
    ink::Story* ink = though->currentThoughStory.get();
    if (!ink) return;
    if (choice < 0 || choice >= static_cast<int>(ink->currentChoices().size())) {
        Log::Error("Choose " + std::to_string(choice) + " on a thought that offers " +
                   std::to_string(ink->currentChoices().size()) + " choices");
        return;
    }
    if (Audio()) {
        Audio()->Play_ClickThoughChoice(false);
        Audio()->CutAllCurrentVoiceline();
    }
    ink->ChooseChoiceIndex(choice);
    CleanChoice();
    // The voices were cut above, so OnClick is told not to cut them again.
    OnClick(*though, false);
}

// Gives -1 with no open thought and 0 with an open thought that shows no choices; otherwise the
// answer comes from Though_Utils.
int Though_Manager::GetThoughNumber() {
    if (activeThoughList.empty()) return -1;
    return allCurrentChoice.empty() ? 0 : Though_Utils::GetThoughNumber();
}

// Waits, jumps and the end ------------------------------------------------------------------------
void Though_Manager::WaitForTiming(ThoughDoor& door, const std::string& delayInSeconds) {
    if (door.nextDialogCoroutine.IsRunning()) StopSequence(door.nextDialogCoroutine);
    door.EmptyText();
    door.waitForClick = false;
    auto ms = engine::text::ParseFloat(delayInSeconds);
    if (!ms) {
        OnClick(door, false);
        return;
    }
    // Kept as the door's pending advance, so a thought ended meanwhile is not advanced.
    door.nextDialogCoroutine = StartSequence(WaitThenNext(&door, *ms * 0.001f));
}

engine::Sequence Though_Manager::WaitThenNext(engine::Ref<ThoughDoor> door, float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (!door) co_return;
    door->nextDialogCoroutine.reset();
    if (IsOpen(*door)) OnClick(*door, false);
}

// Hands control back to the main story before the thought's own script has ended. An empty knot
// name reports a normal finish, while a named knot makes the story jump there.
void Though_Manager::JumpMainStoryOn(ThoughDoor& door, const std::string& knotName) {
    if (Story_Manager* story = MainStory()) {
        if (knotName.empty()) {
            story->ThoughFinish(true);
        } else {
            // The thought is over for the story too: it no longer counts among those the story
            // waits for, or a later ⌛ would wait for it for ever.
            --story->thoughRunning;
            story->jumpTo(knotName);
        }
    }
    lastPhrase = true;
    // Keeps FinishThough from reporting this thought to the story a second time.
    door.thoughAlreadyFInished = true;
}

// Closes the thought: reports it once, cancels its pending advance, removes its choices, fades out
// and releases its slots, then takes it off the open list. With thoughIndex back at -1, a repeated
// call leaves the slots alone.
void Though_Manager::FinishThough(ThoughDoor& door) {
    if (!door.thoughAlreadyFInished) {
        door.thoughAlreadyFInished = true;
        if (Story_Manager* story = MainStory()) story->ThoughFinish(true);
    }
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = false;
    if (door.nextDialogCoroutine.IsRunning()) StopSequence(door.nextDialogCoroutine);
    door.nextDialogCoroutine.reset();
    CleanChoice();
    // Read before ResetGlyph_Text, which may change the door's exit tween.
    const bool leaving = door._exit_tween && door._exit_tween.IsActive();
    door.ResetGlyph_Text();
    if (door.thoughIndex != -1) {
        for (int index : {door.thoughIndex, door.thoughIndexNext}) {
            thoughLineBundle* slot = Slot(index);
            if (!slot) continue;
            // A line the door is already taking away clears its slot itself.
            if (slot->taken && slot->currentThough.get() == &door && !leaving && !(door._exit_tween && door._exit_tween.IsActive()))
                TempThoughDisapear(index);
            slot->currentThough.reset();
        }
        door.thoughIndex = door.thoughIndexNext = -1;
    }
    // References to doors that no longer exist are swept out as well.
    std::erase_if(activeThoughList, [&door](const engine::Ref<ThoughDoor>& d) { return !d || d.get() == &door; });
}

// Clears text immediately, without exit animations, for doors and temporary thoughts alike.
void Though_Manager::DeactivateAllText() {
    for (std::size_t i = 0; i < thoughGlyphLineList.size(); ++i)
        if (auto* slot = thoughGlyphLineList[i].get(); slot && slot->taken) {
            slot->Clear();
            slot->currentThough.reset();
            // Forget the temporary thought along with its slot, or a later tap would still look
            // for it there.
            if (tempThoughIndex == static_cast<int>(i)) tempThoughIndex = -1;
        }
    for (const auto& door : activeThoughList)
        if (door) {
            door->EmptyText();
            door->waitForClick = false;
        }
    activeThoughList.clear();
    CleanChoice();
}

void Though_Manager::ReactivateText() {
    for (const auto& slot : thoughGlyphLineList)
        if (slot && slot->textGlyph) slot->textGlyph->entity()->SetActive(true);
}

// Temporary thoughts ------------------------------------------------------------------------------
void Though_Manager::TempThough(const std::string& sentenceToDisplay, const std::string& voiceline, float delayInLine) {
    const int slotIndex = ChooseSlot();
    thoughLineBundle* slot = Slot(slotIndex);
    if (!slot || !slot->textGlyph) {
        Log::Error("No line slot for the temporary thought: " + sentenceToDisplay);
        return;
    }
    // Hidden before the text is set, so the new words do not flash up ahead of the entrance.
    slot->textGlyph->SetAlpha(0.0f);
    slot->SetText(sentenceToDisplay);
    // With no owner, ChooseSlot has no door to deactivate when it finds this slot taken.
    slot->currentThough.reset();
    if (tempThoughEntrance && tempThoughEntrance.IsActive()) tempThoughEntrance.Kill();
    tempThoughEntrance = Appear(tempThoughEntrance, *slot->textGlyph, slot->textGlyphAnimator.get(), slotIndex);
    StartTempJitter(slotIndex);
    if (!voiceline.empty()) {
        const float length = Audio() ? Audio()->PlayThough(voiceline) : -1.0f;
        if (length != -1.0f) {
            if (autoSkipTempThough.IsRunning()) StopSequence(autoSkipTempThough);
            // A 2 second voice, a 0.5 second default pause and 0.25 seconds for this line make
            // 2.75 seconds.
            autoSkipTempThough = StartSequence(FinishTempThoug(length + defaultPauseAfterVoiceline + delayInLine));
        }
    } else if (auto* hub = GameManager::instance.get();
               hub && hub->debugAndTools_manager && hub->debugAndTools_manager->displayErrorForVoiceLine) {
        Log::Error("No id voiceline for : " + sentenceToDisplay);
    }
    tempThoughIndex = slotIndex;
    tempEnding_ = false;
    if (Story_Manager* story = MainStory()) story->globalClickIsAuthorize = false;
}

void Though_Manager::StartTempJitter(int slot) {
    // A loop already running is kept, so repeated calls do not stack jitter.
    if (_temp_though_jitter_tween && _temp_though_jitter_tween.IsActive()) return;
    _temp_though_jitter_tween = JitterLoop(Slot(slot) ? Slot(slot)->textGlyphAnimator : nullptr);
}

void Though_Manager::StopTempJitter() {
    if (_temp_though_jitter_tween && _temp_though_jitter_tween.IsActive()) _temp_though_jitter_tween.Kill();
    _temp_though_jitter_tween.reset();
}

engine::Sequence Though_Manager::FinishTempThoug(float delay) {
    float elapsed = 0.0f;
    while (elapsed < delay) {
        elapsed += engine::Time::delta();
        co_await engine::Wait::Seconds(0.01f);
    }
    // Dropped first, so that OnClick_TempThough does not stop the sequence it is being called
    // from.
    autoSkipTempThough.reset();
    // If the entrance has not completed yet, waitForClick is still false and the thought stays
    // until it is tapped.
    if (waitForClick) OnClick_TempThough();
}

// Returns true just for the call that starts the ending. waitForClick stays set until the end of
// the frame, so tempEnding_ is what turns away further calls meanwhile.
bool Though_Manager::OnClick_TempThough() {
    // The thought ends once: a second tap in the frame finds it already ending.
    if (!waitForClick || tempEnding_) return false;
    tempEnding_ = true;
    if (autoSkipTempThough.IsRunning()) StopSequence(autoSkipTempThough);
    autoSkipTempThough.reset();
    StartSequence(EndTempThoughAtEndOfFrame());
    return true;
}

engine::Sequence Though_Manager::EndTempThoughAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    if (tempThoughIndex != -1) {
        TempThoughDisapear(tempThoughIndex);
        tempThoughIndex = -1;
    }
    waitForClick = false;
    tempEnding_ = false;
    // The story moves on last: it may show another temporary thought straight away, and the resets
    // above would wipe that thought's state if they ran afterwards.
    if (Story_Manager* story = MainStory()) story->NextStepOnInk();
}

void Though_Manager::TempThoughDisapear(int slotIndex) {
    thoughLineBundle* slot = Slot(slotIndex);
    if (!slot || !slot->textGlyph) return;
    if (tempThoughExit && tempThoughExit.IsActive()) tempThoughExit.Kill();
    tempThoughExit = Disappear(tempThoughExit, *slot->textGlyph, slot->textGlyphAnimator.get(), slotIndex);
    StopTempJitter();
}

// A temporary thought becomes tappable here, once its entrance is over; an entrance ending in
// another slot leaves waitForClick untouched.
void Though_Manager::AppearComplete(int indexReturn) {
    if (thoughLineBundle* slot = Slot(indexReturn); slot && slot->textGlyph) slot->textGlyph->SetAlpha(1.0f);
    if (indexReturn == tempThoughIndex) waitForClick = true;
}

void Though_Manager::DisappearComplete(int indexReturn) {
    if (thoughLineBundle* slot = Slot(indexReturn); slot && slot->textGlyph) {
        // Back to white and transparent, so a tint from the old line does not carry over to the
        // next user of the slot.
        slot->textGlyph->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        slot->Clear();
    }
    if (tempThoughIndex == indexReturn) tempThoughIndex = -1;
}

// Taps and hover ---------------------------------------------------------------------------------
void Though_Manager::Update() {
    Though_Utils::Update();
    if (!ControlManagement::GetMouseClickUp(0) || ControlManagement::IsClickUsed) return;
    // The virtual cursor's point, or the pointer's where the scene has no cursor.
    const engine::Vector2 pointer = CursorEmulator::instance ? ControlManagement::GetMousePosition()
                                                             : engine::ui::UISystem::Get().pointerData().position;
    ThoughDoor* hit = nullptr;
    for (const auto& door : activeThoughList) {
        // A line takes a tap when it is waiting for one, has finished appearing and may be skipped
        // by clicking.
        if (!door || !door->waitForClick || !door->canSkipDialogByClicking || !door->finishAppear) continue;
        engine::text::RichText* line = door->GetCurrentGlyph_Text();
        if (line && line->ContainsScreenPoint(pointer)) {
            ControlManagement::FocusThough_General(true);
            hit = door.get();
        }
    }
    if (hit) {
        // Marked as used before advancing, so that code reached from OnClick sees the click as
        // spent.
        ControlManagement::IsClickUsed = true;
        ControlManagement::FocusThough_General(true);
        if (Audio()) Audio()->CutAllCurrentVoiceline();
        // Called after the loop, because advancing can finish the thought and erase it from the
        // list being walked.
        OnClick(*hit, false);
        return;
    }
    thoughLineBundle* temp = Slot(tempThoughIndex);
    if (waitForClick && temp && temp->textGlyph && temp->textGlyph->ContainsScreenPoint(pointer)) {
        ControlManagement::IsClickUsed = true;
        ControlManagement::FocusThough_General(true);
        if (Audio()) Audio()->CutAllCurrentVoiceline();
        OnClick_TempThough();
    }
}

void Though_Manager::HoverEnterChoice(int index) { Though_Utils::HoverEnterChoice(index); }

void Though_Manager::HoverCue() {
    if (Audio()) Audio()->Play_HoverThoughChoice(false);
}
