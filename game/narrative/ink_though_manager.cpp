/*
 * Runs one ink story at a time: each step pulls a line, gives it to the first matching command, or
 * shows it as a thought with an optional voice clip. What happens next depends on the line: a
 * command may ask for the next step, a shown line starts a timer or a click wait, and an offered
 * choice holds the story until one is picked. The same class counts opened thought doors so that a
 * script can pause on them, and it fires audio markers against the director's clock. ChangeStory
 * has to load a script before steps have any effect. Sequence handles are dropped before the step
 * they lead to, because that step may start or stop sequences itself.
 */
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/narrative/ink_though_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/stand_ins.hpp"

using engine::Log;
using engine::text::Trim;

namespace {

// Either singleton may be absent, so each use below tests the pointer first.
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }
GameManager* Hub() { return GameManager::instance.get(); }

// Makes door names comparable however they are written: "ALL_OR_NOTHING" and "AllOrNothing" both
// become "allornothing".
std::string Squeezed(std::string_view s) {
    std::string out = engine::text::ToLowerInvariant(s);
    out.erase(std::remove(out.begin(), out.end(), '_'), out.end());
    return out;
}

bool DeveloperWantsVoiceErrors() {
    auto* hub = Hub();
    return hub && hub->debugAndTools_manager && hub->debugAndTools_manager->displayErrorForVoiceLine;
}

}  // namespace

std::string InkThough_Manager::currentInkName() const { return currentInk ? currentInk->name : std::string(); }

// The old story is dropped before the new one is checked, so after a failure currentStory is null
// and further steps do nothing. treating_ is deliberately untouched here: when a command swaps the
// story, the outer loop is still running and its pending request continues with the new script.
bool InkThough_Manager::ChangeStory(std::shared_ptr<engine::TextAsset> textToTake) {
    // A wait or a timer begun by the previous story must not move the new one on.
    StopNextThough();
    StopTimedWait();
    currentInk = std::move(textToTake);
    currentStory.reset();
    ended_ = false;
    choiceLinePending_ = false;
    if (!currentInk) {
        Log::Error("No ink script given to " + (entity() ? entity()->name() : std::string("the ink runner")));
        return false;
    }
    // Held locally until it proves loaded, so currentStory is either null or a usable story.
    auto story = std::make_unique<ink::Story>(currentInk->text);
    if (!story->loaded()) {
        std::string why;
        for (const auto& e : story->currentErrors()) why += (why.empty() ? "" : "; ") + e;
        Log::Error("The ink script " + currentInk->name + " cannot be loaded: " + why);
        return false;
    }
    currentStory = std::move(story);
    return true;
}

// Commands continue by asking for the next line; the request is taken up by the loop here rather
// than by recursion, so a long run of commands costs no stack.
void InkThough_Manager::NextStepOnInk() {
    // A line is still being handled, so only a flag is raised. Several requests made during one
    // line therefore merge into a single step.
    if (treating_) {
        continueRequested_ = true;
        return;
    }
    StepOnce();
    while (continueRequested_ && !treating_) {
        // Cleared before the step, since the step may raise it again for the following line.
        continueRequested_ = false;
        StepOnce();
    }
}

// Takes one of three paths: read a line, hold on an open choice, or close the story. Only the
// first path sets treating_, so a step requested by the closing hooks runs at once instead of
// being queued.
void InkThough_Manager::StepOnce() {
    if (!currentStory) return;
    if (currentStory->canContinue()) {
        currentStory->Continue();
        Log::Info("Continue on NextStepOnInk() : |" + GetCurrentText() + "|");
        treating_ = true;
        TreatDepending();
        treating_ = false;
        return;
    }
    // Text is exhausted but choices are open. A late timer or click changes nothing here; Choose
    // has to pick first.
    if (!currentStory->currentChoices().empty()) return;
    if (ended_) return;
    // Set before the hooks below, so a hook that asks for another step on this story returns at
    // the test above instead of ending it twice. ChangeStory lowers it for the next script.
    ended_ = true;
    if (choiceLinePending_)
        Log::Error("The script " + currentInkName() + " ends in the middle of a choice: " + Trim(pendingChoiceLine_));
    choiceLinePending_ = false;
    StopNextThough();
    EmptyThough();
    EmptyDial();
    EndOfThisThough();
}

std::string InkThough_Manager::GetCurrentText() const {
    return currentStory ? Trim(currentStory->currentText()) : std::string();
}

// The order of tests matters: commands come first, since their lines would otherwise be shown as
// text; then blank lines are skipped, and the rest is split on the note sign.
void InkThough_Manager::TreatDepending() {
    const std::string line = GetCurrentText();
    // Each new line clears the mark, so it only survives when the choice line was the last one
    // read.
    choiceLinePending_ = false;
    Match match;
    if (Icon* icon = FindIcon(iconList, line, match)) {
        // Nothing here advances after a command. One that does not ask for the next step leaves
        // the story paused on its line.
        icon->IconActionMemories(*this, match);
        return;
    }
    if (line.empty()) {
        // treating_ is set at this point, so this only queues the next step for the loop.
        NextStepOnInk();
        return;
    }
    SpokenLine spoken = ReadSpokenLine(dialRegWithDelay, line);
    if (!spoken.hasNote) {
        ShowThough(line);
        return;
    }
    // The id is script name plus suffix: script "Intro" with suffix "_03" gives "Intro_03", used
    // for both the translation and the voice clip.
    const std::string id = currentInkName() + spoken.suffix;
    const std::string text = TranslationManager::GetTextFromIdWithError(spoken.text, id, "");
    float delay = defaultDelay;
    const std::string delayText = Trim(spoken.delayText);
    if (!delayText.empty()) {
        if (auto v = engine::text::ParseFloat(delayText)) {
            // Milliseconds to seconds: "1500" gives 1.5 and "-800" gives -0.8. No number keeps
            // defaultDelay, while an unreadable one falls to 0.
            delay = *v * 0.001f;
        } else {
            Log::Error("Cannot parse " + delayText + " in line " + line);
            delay = 0.0f;
        }
    }
    ShowThoughAndVoice(text, id, delay);
}

void InkThough_Manager::ShowThoughAndVoice(const std::string& text, const std::string& voiceLineId) {
    ShowThoughAndVoice(text, voiceLineId, defaultDelay);
}

// While choices are open the text goes to the choice display along with their count. Otherwise it
// is shown as a normal line, and one holding both brackets is remembered so that StepOnce can
// report a script ending there.
void InkThough_Manager::ShowThoughAndVoice(const std::string& text, const std::string& voiceLineId, float delay) {
    const auto choices = currentStory ? currentStory->currentChoices().size() : 0u;
    if (choices > 0) {
        UpdateChoiceText(text, static_cast<int>(choices));
    } else {
        choiceLinePending_ = text.find('[') != std::string::npos && text.find(']') != std::string::npos;
        pendingChoiceLine_ = text;
        UpdateText(text);
    }
    VoicelinePlayAndAutoSkip(voiceLineId, delay, false);
}

// Shows a line that has no id. The empty id means no clip is played, so its timing comes from
// VoicelineDefaultTiming.
void InkThough_Manager::ShowThough(const std::string& text) {
    if (DeveloperWantsVoiceErrors())
        Log::Error("No id for Though : " + Trim(text) + " | in file : " + currentInkName());
    TranslationManager::AddMissingId(currentInkName(), text);
    ShowThoughAndVoice(text, "", defaultDelay);
}

// Decides how the story leaves this line. A length of -1 stands for no known duration: the
// director may supply one through VoicelineDefaultTiming, and if it also answers -1 the line waits
// for a click. Any other length starts a timed advance.
void InkThough_Manager::VoicelinePlayAndAutoSkip(const std::string& voiceLineId, float delay, bool dial) {
    float length = -1.0f;
    const std::string id = Trim(voiceLineId);
    if (!id.empty() && Audio()) length = dial ? Audio()->PlayDialog(id) : Audio()->PlayThough(id);
    // The previous line's timer goes before the choice test, so it cannot fire while the player is
    // choosing.
    StopNextThough();
    if (currentStory && !currentStory->currentChoices().empty()) return;
    if (length <= 0.0f) {
        const float fallback = VoicelineDefaultTiming(length);
        if (fallback != -1.0f) length = fallback;
    }
    if (length == -1.0f) {
        if (clickWait_) StopSequence(clickWait_);
        clickWait_ = StartSequence(WaitForClick_Coroutine());
        return;
    }
    nextThoughCoroutine = StartSequence(AdvanceInStoryAfterVoiceLines(length, delay));
}

// Holds waitForClick down for unskippablityTiming seconds, then raises it. It never steps the
// story itself.
engine::Sequence InkThough_Manager::WaitForClick_Coroutine() {
    waitForClick = false;
    co_await engine::Wait::Seconds(unskippablityTiming);
    waitForClick = true;
}

engine::Sequence InkThough_Manager::AdvanceInStoryAfterVoiceLines(float clipDuration, float delay) {
    waitForClick = false;
    co_await engine::Wait::Seconds(unskippablityTiming);
    co_await engine::Wait::EndOfFrame();
    waitForClick = true;
    const float rest = std::max(0.0f, clipDuration + delay - unskippablityTiming);
    if (rest > 0.0f) co_await engine::Wait::Seconds(rest);
    // Dropped before the step: showing the next line calls StopNextThough, which would otherwise
    // stop this very sequence while it is running.
    nextThoughCoroutine.reset();
    NextStepOnInk();
    if (delay >= 0.0f) co_return;
    co_await engine::Wait::Seconds(-delay);
    // Reached only for a negative delay, once the overlap has passed. The thought display is
    // emptied unless another advance timer has been started meanwhile.
    if (!nextThoughCoroutine.IsRunning()) EmptyThough();
}

void InkThough_Manager::StopNextThough() {
    if (nextThoughCoroutine) StopSequence(nextThoughCoroutine);
    nextThoughCoroutine.reset();
}

void InkThough_Manager::StopTimedWait() {
    if (timedWait_) StopSequence(timedWait_);
    timedWait_.reset();
}

// Accepts a zero-based index: with three choices, 0 to 2. Anything else is logged and leaves the
// choice open. The voice and the timer are stopped before the step so that nothing from the old
// line runs into the new branch.
void InkThough_Manager::Choose(int choiceNumber) {
    if (!currentStory) return;
    const int count = static_cast<int>(currentStory->currentChoices().size());
    if (choiceNumber < 0 || choiceNumber >= count) {
        Log::Error("No choice " + std::to_string(choiceNumber) + " in " + currentInkName() + " (" +
                   std::to_string(count) + " offered)");
        return;
    }
    if (Audio()) Audio()->CutAllCurrentVoiceline();
    StopNextThough();
    currentStory->ChooseChoiceIndex(choiceNumber);
    NextStepOnInk();
}

// Clears the displays and pending timers, then waits: "2000" gives 2 s. Text that is not a number
// moves on at once, so the story does not stall.
void InkThough_Manager::WaitForTiming(const std::string& delayInMilliseconds) {
    EmptyThough();
    EmptyDial();
    StopNextThough();
    StopTimedWait();
    if (auto ms = engine::text::ParseFloat(Trim(delayInMilliseconds))) {
        // Stays down for the whole wait; TimedWait does not raise it again.
        waitForClick = false;
        timedWait_ = StartSequence(TimedWait(*ms * 0.001f));
        return;
    }
    NextStepOnInk();
}

engine::Sequence InkThough_Manager::TimedWait(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // Released first, because the next line may be another wait, whose StopTimedWait would
    // otherwise stop this sequence.
    timedWait_.reset();
    NextStepOnInk();
}

// Pauses the script while doors opened by ActivateThoughDoor still have thoughts to end. No step
// is requested in that case; EndOfThisThough lowers the flag but does not step either, so resuming
// is left to its virtual hook or another caller.
void InkThough_Manager::WaitForThoughEnd() {
    // Below zero would mean more thoughts ended than were opened; nothing is left to wait for.
    if (tdActive <= 0) {
        tdActive = 0;
        NextStepOnInk();
        return;
    }
    onThoughPause = true;
    EmptyThough();
}

void InkThough_Manager::EndOfThisThough() {
    onThoughPause = false;
    thoughFinish = true;
    if (Hub()) Hub()->cantClickOnTD = false;
    // Clamped because every finished script passes here, including one no door was counted for: 2
    // becomes 1, and 0 stays 0. It is done before the hook, which therefore sees the new count.
    tdActive = std::max(0, tdActive - 1);
    EndOfThisThough_Virtual();
}

// Starts the script behind a door. A WhatHappened door takes its text from the crash manager when
// there is one; otherwise the door's own textToPlay is used.
void InkThough_Manager::LaunchThough(ThoughDoor& thoughToLaunch) {
    Crash_Manager* crash = Hub() ? Hub()->crash_manager.get() : nullptr;
    if (thoughToLaunch.WhatHappened && crash) {
        ChangeStory(thoughToLaunch.WhatHappenedScript(*crash));
        crash->readWhatHappened = true;
        crash->skybox_red_mult = 1.0f;
    } else {
        ChangeStory(thoughToLaunch.textToPlay);
    }
    // Has to precede the first step, since a script without any line ends within it and sets
    // thoughFinish back to true.
    thoughFinish = false;
    NextStepOnInk();
    if (CursorEmulator::instance) CursorEmulator::instance->SetFree();
    if (Hub()) Hub()->cantClickOnTD = false;
    for (auto& door : thoughDoorList) {
        if (!door) continue;
        // Marks every door, the launched one included, so SelectableDoors offers none of them.
        door->inactive = true;
        door->DeactivateDoor(false);
    }
}

// With keepGoing false the story stays on the current line after the door opens.
void InkThough_Manager::SpawnThoughDoor(const std::string& flagName, bool keepGoing) {
    ActivateThoughDoor(flagName);
    if (keepGoing) NextStepOnInk();
}

std::string InkThough_Manager::DoorName(const ThoughDoor& door) {
    if (door.needKey) return Squeezed(FlagUtils<KeyThough>::stringFromEnumValue(door.correspondingFlag));
    return Squeezed(Trim(door.corresponding_ID));
}

// Opens the first door in list order whose squeezed name matches; later doors of the same name are
// ignored. A director's special case bypasses the count, and an unknown name only logs, so
// WaitForThoughEnd never waits for a door that was not found.
void InkThough_Manager::ActivateThoughDoor(const std::string& though_ID) {
    if (ActivateThoughDoor_SpecialCase(though_ID)) return;
    const std::string wanted = Squeezed(though_ID);
    for (auto& door : thoughDoorList) {
        if (!door || DoorName(*door) != wanted) continue;
        ++tdActive;
        door->ActivateDoor(false, false);
        return;
    }
    Log::Error("No door with flag ." + though_ID + ".");
}

// The list is rebuilt on each call, and gamepad indices are positions in it, not in
// thoughDoorList. With doors A, B and C where B is inactive, index 1 means C. An index is thus
// good only until some door changes state.
std::vector<ThoughDoor*> InkThough_Manager::SelectableDoors() const {
    std::vector<ThoughDoor*> out;
    for (const auto& door : thoughDoorList)
        if (door && door->activenessByTimeline >= 1.0f && !door->inactive && door->entity() &&
            door->entity()->activeInHierarchy())
            out.push_back(door.get());
    return out;
}

int InkThough_Manager::GetTDCurrentSize() const { return static_cast<int>(SelectableDoors().size()); }

// An index outside the current selection is ignored without a log.
void InkThough_Manager::FocusOnTD(int index, bool on) {
    auto doors = SelectableDoors();
    if (index >= 0 && index < static_cast<int>(doors.size())) doors[static_cast<std::size_t>(index)]->Focus_ByController(on);
}

void InkThough_Manager::ChooseTD_ByController(int index) {
    auto doors = SelectableDoors();
    if (index >= 0 && index < static_cast<int>(doors.size())) doors[static_cast<std::size_t>(index)]->TestClickOnTD_OnClick();
}

// Unlike ActivateThoughDoor, this leaves tdActive alone, so doors opened here do not hold up
// WaitForThoughEnd.
void InkThough_Manager::ActivateAllDoorThough() {
    for (auto& door : thoughDoorList)
        if (door) door->ActivateDoor(false, false);
}

void InkThough_Manager::DeactivateAllDoor() {
    for (auto& door : thoughDoorList)
        if (door) door->DeactivateDoor(false);
}

// Replaces the whole list. Its order then decides which of two equal names is opened and how
// gamepad indices run.
void InkThough_Manager::AutoFillTD() {
    thoughDoorList.clear();
    for (auto* door : engine::Object::FindAll<ThoughDoor>(true)) thoughDoorList.emplace_back(door);
}

void InkThough_Manager::ChangeTextLanguage() {
    for (auto& door : thoughDoorList)
        if (door) door->EditText();
}

void InkThough_Manager::ChangeThoughFocus(bool on) {
    if (!thoughCanvasGroup) {
        Log::Error("please, set up a Canvas Group on the \"Though Holder (1)\".");
        return;
    }
    // Out of focus, the thoughts are dimmed to a quarter opacity rather than hidden.
    thoughCanvasGroup->alpha = on ? 1.0f : 0.25f;
}

double InkThough_Manager::PlayableTime() const { return timelineDirector ? timelineDirector->time() : 0.0; }

namespace {
// Finds the earliest marker strictly later than the given time, or null. The list need not be
// sorted: for times 4, 2 and 7 after 2, the answer is 4.
template <class M>
const M* NextAfter(const std::vector<const M*>& list, double after) {
    const M* best = nullptr;
    for (const M* m : list)
        if (m && m->time > after && (!best || m->time < best->time)) best = m;
    return best;
}
}  // namespace

// Arms the next event. With offset 0, a marker exactly at the current time is passed over; a
// negative offset lets it be picked.
void InkThough_Manager::UpdateNextAudioEventToDo(double offset) {
    nextAudioEventIs = NextAfter(listAudioEvent, PlayableTime() + offset);
}

void InkThough_Manager::UpdateNextAudioParamToDo(double offset) {
    nextAudioParamIs = NextAfter(listAudioParam, PlayableTime() + offset);
}

// Fires markers from the director's own time, not the argument. At time 10 with a 0.02 s frame,
// forward play fires an armed parameter before 10.02; in reverse the sign flips the test, so one
// later than 9.98 fires.
void InkThough_Manager::CheckIfAudioNeeded(double time, double speed) {
    (void)time;
    const double now = PlayableTime();
    const double dt = engine::Time::delta();
    const double s = speed >= 0.0 ? 1.0 : -1.0;
    // Every marker due in this frame fires, in time order: arming after the one just fired (not
    // after the frame's end) keeps two markers of one frame from skipping the second.
    while (nextAudioParamIs && s * nextAudioParamIs->time < s * now + s * dt) {
        const MarkerAudioParam* fired = nextAudioParamIs;
        if (Audio()) Audio()->TryChangeParam(fired->Param, static_cast<float>(fired->value), true);
        // Backwards, the next marker is still the first after the current time; it is left for
        // the director to arm, as the marker just fired would otherwise fire again every frame.
        if (s < 0.0) {
            nextAudioParamIs = nullptr;
            break;
        }
        nextAudioParamIs = NextAfter(listAudioParam, fired->time);
    }
    while (nextAudioEventIs && nextAudioEventIs->time < now + dt) {
        const MarkerAudioEvent* fired = nextAudioEventIs;
        if (Audio()) Audio()->PlayMarkerAudioEvent(*fired);
        // The search is strictly later than the fired marker, so each pass moves on and the loop
        // ends once nothing is due.
        nextAudioEventIs = NextAfter(listAudioEvent, fired->time);
    }
}

// A missing text asset and a missing key end the same way, with an error and an empty record, so
// callers need no null test.
MemoryText_data::textMemory InkThough_Manager::getTextMemory(KeyThough id) const {
    if (const auto* record = memoryText_data ? memoryText_data->Find(id) : nullptr) return *record;
    Log::Error("No " + FlagUtils<KeyThough>::stringFromEnumValue(id) + " value in " +
               (memoryText_data ? memoryText_data->name : std::string("no memory texts")));
    return {};
}

std::string InkThough_Manager::BankNameFromKeyThough(KeyThough key) {
    switch (key) {
        case KeyThough::ALL_OR_NOTHING: return "Key_01";
        case KeyThough::TRUST_ME: return "Key_02";
        case KeyThough::I_FEEL_NOTHING: return "Key_03";
        case KeyThough::CARE: return "Key_04";
        case KeyThough::NOT_THIS_TIME: return "Key_05";
        case KeyThough::FROM_THE_GROUND_UP: return "Key_06";
        case KeyThough::YOURE_HURT_TOO: return "Key_07";
        case KeyThough::UNBROKEN_PIECES: return "Key_08";
        case KeyThough::NOT_ENOUGH: return "Key_09";
        case KeyThough::STILL_WITH_ME: return "Key_10";
        case KeyThough::LIGHT_IN_THE_DARK: return "Key_11";
        case KeyThough::UNFAIR: return "Key_12";
        case KeyThough::YOUR_FAULT: return "Key_13";
        // Shares NOT_ENOUGH's bank, so a key without its own case still yields a name and no
        // error.
        default: return "Key_09";
    }
}

// Several keys share one encounter. NOT_ENOUGH, STILL_WITH_ME and LIGHT_IN_THE_DARK have no case
// of their own and take the default, Encounter_4, as does any other value.
std::string InkThough_Manager::BankNameFromKeyThough_Outro(KeyThough key) {
    switch (key) {
        case KeyThough::ALL_OR_NOTHING: return "Encounter_1";
        case KeyThough::TRUST_ME:
        case KeyThough::I_FEEL_NOTHING:
        case KeyThough::CARE: return "Encounter_2";
        case KeyThough::NOT_THIS_TIME:
        case KeyThough::FROM_THE_GROUND_UP:
        case KeyThough::YOURE_HURT_TOO:
        case KeyThough::UNBROKEN_PIECES: return "Encounter_3";
        case KeyThough::UNFAIR:
        case KeyThough::YOUR_FAULT: return "Encounter_5";
        default: return "Encounter_4";
    }
}
