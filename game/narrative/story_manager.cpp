/*
 * Drives an ink script line by line: a line is either a command recognised by its icon or a
 * sentence shown with its voice, and timers, taps, thoughts and timeline pauses decide when the
 * next one is read. Choices and knot jumps are logged with the ink variables of that moment, so
 * that a time stamp can replay them on a fresh story and restore a position. Key flags and
 * persisted variables live outside the story and are written into it again after a reset. Pending
 * waits have to be stopped before the story is moved, or they would advance it from its new place.
 */
#include "game/narrative/story_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/ui_manager.hpp"
#include "engine/tween/tween.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/staging/timeline_manager.hpp"

void Story_Manager::DeclareFields(engine::FieldList<Story_Manager>& f) {
    f("startText", &Story_Manager::startText)("real_StartText", &Story_Manager::real_StartText);
    f("defaultPauseAfterVoiceline", &Story_Manager::defaultPauseAfterVoiceline);
    f("unskippablityTiming", &Story_Manager::unskippablityTiming)("currentVariable", &Story_Manager::currentVariable);
    f("debug_NextStepInkDebug", &Story_Manager::debug_NextStepInkDebug);
    f("debug_showGlobalClickChange", &Story_Manager::debug_showGlobalClickChange);
    f("debug_key", &Story_Manager::debug_key)("debug_door", &Story_Manager::debug_door);
}

using engine::Log;
using engine::text::Trim;

namespace {
// Splits the text of a locked choice from its lock number: "Stay🔒3" reads as the text "Stay" under
// lock 3.
const char* const kLock = "🔒";
}

UI_Manager* Story_Manager::ui() const {
    auto* hub = GameManager::instance.get();
    return hub ? hub->ui_manager.get() : nullptr;
}

Timeline_Manager* Story_Manager::timeline() const {
    auto* hub = GameManager::instance.get();
    return hub ? hub->timeline_manager.get() : nullptr;
}

std::string Story_Manager::ScriptName() const { return currentInk ? currentInk->name : std::string(); }

void Story_Manager::SetClickAuthorize(bool value) {
    if (debug_showGlobalClickChange && value != globalClickIsAuthorize)
        Log::Info("globalClickIsAuthorize = " + engine::ValueText(value));
    globalClickIsAuthorize = value;
}

// Start of the scene ---------------------------------------------------------------------------
void Story_Manager::Start() {
    // The icons must be in place before a line is treated, because TreatDepending searches this
    // list to tell a command from speech.
    IconLists::BuildMainStory(iconList);
    if (CursorEmulator::instance) CursorEmulator::instance->ChangeToBackFromMemories();
    if (auto* hub = GameManager::instance.get()) {
        hub->ChangeRenderer_Reflection();
        if (hub->debugAndTools_manager && hub->optionData)
            hub->debugAndTools_manager->debug_on = hub->optionData->debug_on;
    }

    GameData* data = GameData::instance.get();
    if (data && !data->empty) {
        // Carried state: the progression comes from the game state, with the key just won; the day
        // goes back to the lock door that key opens (or to the fail-safe) behind the white panel.
        LoadData(*data);
        if (Mirevand::UI::MenuOS::MenuOS::state == Mirevand::UI::MenuOS::MenuOS::State::closing && data->lastCheckpoint) {
            // A screenplay continued from the menu: its checkpoint puts the day back.
            keyMemories |= data->lastUnlockedMemories;
            if (Audio_Manager::instance && data->lastCheckpoint->_soundSave)
                Audio_Manager::instance->LoadSoundSave(*data->lastCheckpoint->_soundSave);
            StartSequence(ContinueAtCheckpoint(data->lastCheckpoint));
            return;
        }
        // The key just won is added before the search, since the rewind looks for a door whose key
        // is already held.
        UnlockKeyMemory(data->lastUnlockedMemories);
        RewindAutomaticlyToTheRightFlag(true);
        if (ui()) ui()->PanelWhiteHide(true);
        // With no position to go back to, the day starts over from its script's first line.
        if (currentStory) return;
    } else {
        // Without a carried state, holding no key at all is taken as arriving from the opening,
        // which also swaps in real_StartText when there is one.
        cameFromOpening = keyMemories == KeyThough::None;
        if (cameFromOpening) {
            if (ui()) ui()->CameFromOpening();
            if (real_StartText) startText = real_StartText;
        }
    }
    currentInk = startText;
    if (!currentInk) {
        Log::Error("No ink script to start the last day");
        return;
    }
    currentStory = LoadStory(*currentInk);
    if (!currentStory) return;
    // The reset and the flags come now, the first line a second later: StartAfter goes through the
    // UI's StartLastDay, or straight to StartDialog when there is no UI.
    StartTheStory();
    StartSequence(StartAfter(1.0f));
}

// A null door list or an empty variable list in the game state leaves the present one in place.
// The door functions dereference listDoorMet directly, so it must stay non-null.
void Story_Manager::LoadData(GameData& data) {
    reachableMemories = data.reachableMemories;
    keyMemories = data.keyMemories;
    if (data.listDoorMet) listDoorMet = data.listDoorMet;
    failSafe = data.failSafe;
    if (data.currentVariable && !data.currentVariable->empty()) currentVariable = data.currentVariable;
    if (auto* tl = timeline(); tl && data.jumpingBridges) tl->jumpingBridges = data.jumpingBridges;
}

engine::Sequence Story_Manager::StartAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (ui())
        ui()->StartLastDay();
    else
        StartDialog();
}

// The checkpoint is taken by value so that the suspended sequence holds its own share of it during
// the wait, whatever happens to the game state meanwhile.
engine::Sequence Story_Manager::ContinueAtCheckpoint(std::shared_ptr<TPData> checkpoint) {
    co_await engine::Wait::Seconds(0.033333335f);
    checkpoint->TeleportHere();
    Mirevand::UI::MenuOS::MenuOS::SceneLoadingComplete();
    engine::tween::KillAll({97});
}

// The pause handler captures this object, so it must be taken off the timeline before the object
// goes away.
void Story_Manager::OnDestroy() { StopTimelineWait(); }

// Writes every global of the script, not just the key flags: a name that matches no key gives None
// and is set to false. The persisted variables are written afterwards and so win over the first
// loop; swapping the two would lose them.
void Story_Manager::UpdateStoryFlag() {
    if (!currentStory) return;
    auto& vars = currentStory->variablesState();
    for (const auto& name : vars.globalNames()) {
        const KeyThough key = FlagUtils<KeyThough>::enumValueFromString(name);
        const bool held = key != KeyThough::None && (keyMemories & key) == key;
        vars.set(name, ink::Value::fromBool(held));
    }
    if (!currentVariable) return;
    // A persisted variable the script does not declare stays as it is in the game state.
    for (const auto& v : *currentVariable)
        if (vars.contains(v.id)) vars.set(v.id, ink::Value::fromBool(v.value));
}

void Story_Manager::StartTheStory() {
    if (!currentStory) return;
    // Reset first: resetting restores the declared values, which would wipe the flags just applied.
    currentStory->ResetState();
    UpdateStoryFlag();
    // These three logs grow together, one entry for each choice or jump, and a time stamp copies
    // them as a set. Clearing one without the others would break the pairing by position that the
    // replay relies on.
    choiceMade.clear();
    knotMade.clear();
    inkVariableAtEachChoice.clear();
    SetClickAuthorize(false);
    for (auto* handler : engine::Object::FindAll<InteractionHandler>(true)) handler->StartByGameManager();
}

// Gives null instead of a story that failed to load, with all the load errors joined by "; " in
// the log.
std::unique_ptr<ink::Story> Story_Manager::LoadStory(const engine::TextAsset& script) {
    auto story = std::make_unique<ink::Story>(script.text);
    if (story->loaded()) return story;
    // Said out loud: a story that does not load would otherwise look like the end of the game.
    std::string why;
    for (const auto& e : story->currentErrors()) why += (why.empty() ? "" : "; ") + e;
    Log::Error("The ink script " + (script.file.empty() ? script.name : script.file) + " cannot be loaded: " + why);
    return nullptr;
}

// Replaces the running story and empties its logs, but reads no line: the story stands before its
// first one and the caller has to continue it. Unlike StartTheStory, it leaves the click state and
// the interaction handlers alone.
void Story_Manager::NextStory(std::shared_ptr<engine::TextAsset> script) {
    currentInk = std::move(script);
    currentStory = LoadStory(*currentInk);
    if (!currentStory) return;
    currentStory->ResetState();
    UpdateStoryFlag();
    choiceMade.clear();
    knotMade.clear();
    inkVariableAtEachChoice.clear();
    numberOfDialogIncrement = 1;
}

void Story_Manager::StartDialog() {
    if (auto* tl = timeline()) {
        // Dialogue does not start while the timeline is being wound in either direction; the click
        // state and the story are left untouched in that case.
        const auto speed = tl->currentSpeed;
        if (speed == Timeline_Manager::SpeedState::fastForward || speed == Timeline_Manager::SpeedState::rewind) {
            Log::Info(std::string("Start dialog cancel on timeline because currentSpeed = ") +
                      (speed == Timeline_Manager::SpeedState::rewind ? "rewind" : "fastForward"));
            return;
        }
    }
    SetClickAuthorize(true);
    if (!currentStory || !currentStory->canContinue()) return;
    // Read here and not through NextStepOnInk, which would add one to the count. The first line
    // has to count as 1, because a time stamp finds a line again by the number of reads needed to
    // reach it.
    currentStory->Continue();
    numberOfDialogIncrement = 1;
    TreatCurrentLine();
}

// Lines ---------------------------------------------------------------------------------------
// Commands continue by asking for the next line; the request is taken up by the loop here rather
// than by recursion, so a long run of commands costs no stack and a command finishes its own work
// before the next line is shown.
void Story_Manager::NextStepOnInk() {
    if (treating_) {
        continueRequested_ = true;
        return;
    }
    StepOnce();
    DrainContinues();
}

// The flag is lowered before the step, as the step may raise it again. With commands A and B ahead
// of a sentence, A runs in the caller's own step, then the loop runs B and the sentence; the
// sentence raises no request, which ends the loop.
void Story_Manager::DrainContinues() {
    while (continueRequested_ && !treating_) {
        continueRequested_ = false;
        StepOnce();
    }
}

// For a line that Continue has already read, as after a choice, a jump or a rebuild: it treats
// that line without reading another, then serves the requests its command left behind.
void Story_Manager::TreatCurrentLine() {
    treating_ = true;
    TreatDepending();
    treating_ = false;
    DrainContinues();
}

// A step ends in one of three ways: the next line is treated, or the waiting choices are shown,
// or, at the end of the script, the dialogue is emptied and the voice cut. The last two lock the
// tap, since there is no line for it to ask for.
void Story_Manager::StepOnce() {
    if (!currentStory) return;
    if (currentStory->canContinue()) {
        currentStory->Continue();
        ++numberOfDialogIncrement;
        treating_ = true;
        TreatDepending();
        treating_ = false;
    } else if (!currentStory->currentChoices().empty()) {
        DisplayChoice();
        SetClickAuthorize(false);
    } else {
        EmptyDialog();
        StopLineTimer();
        if (Audio_Manager::instance) Audio_Manager::instance->CutAllCurrentVoiceline();
        SetClickAuthorize(false);
    }
}

std::string Story_Manager::GetCurrentText() const {
    return currentStory ? Trim(currentStory->currentText()) : std::string();
}

void Story_Manager::TreatDepending() {
    if (ui()) ui()->CheckIfThoughNeedFinish();
    const std::string line = GetCurrentText();
    if (debug_NextStepInkDebug) Log::Info("Hello ? " + line);
    Match match;
    // Commands are looked for before the spoken form, so a command line is neither shown as
    // dialogue nor reported for lacking an id.
    if (Icon* icon = FindIcon(iconList, line, match)) {
        // Only a ⌚ right after a line with a negative delay keeps that line on screen.
        if (!dynamic_cast<Icon_waitDelay*>(icon)) keepDialogWhenDelay = false;
        icon->IconActionDialog(*this, match);
        return;
    }
    keepDialogWhenDelay = false;
    if (line.empty()) {
        // Both callers have treating_ raised at this point, so this just records a request and the
        // blank line is passed over once this function has returned.
        NextStepOnInk();
        return;
    }
    const std::string script = ScriptName();
    SpokenLine spoken = ReadSpokenLine(dialRegWithDelay, line);
    // A sentence without its note is still shown under the id "invalid", so the story does not get
    // stuck. It has no voice to time it, so it stays until a tap once the short lock is over.
    if (!spoken.hasNote) {
        Log::Error("No id for dialog : " + line + " | in file : " + script);
        TranslationManager::AddMissingId(script, line);
        if (ui()) ui()->ChangeDialogTo(line, "invalid");
        StartUnskippable();
        return;
    }
    // The note gives the delay in milliseconds: "1500" becomes 1.5 seconds and "-500" becomes
    // -0.5, which AutoAdvance treats as a line to be kept on screen. A note without a delay uses
    // the default pause, and an unreadable one uses zero.
    float delay = defaultPauseAfterVoiceline;
    if (!spoken.delayText.empty()) {
        auto v = engine::text::ParseFloat(spoken.delayText);
        if (v) {
            delay = *v * 0.001f;
        } else {
            Log::Error("Cannot parse " + spoken.delayText + " in line " + line);
            delay = 0.0f;
        }
    }
    // The id is the script's name followed by the note's suffix, and it serves both the
    // translation and the voice, so renaming a script changes the ids of all its lines.
    ShowDialogAndVoice(spoken.text, script + spoken.suffix, delay);
}

void Story_Manager::ShowDialogAndVoice(const std::string& text, const std::string& voiceLineId, float delay) {
    if (ui()) ui()->ChangeDialogTo(TranslationManager::GetTextFromIdWithError(text, voiceLineId, ""), voiceLineId);
    const float length = Audio_Manager::instance ? Audio_Manager::instance->PlayDialog(Trim(voiceLineId)) : -1.0f;
    // A length of -1 means there is no voice to time the line by, which includes having no audio
    // manager. Such a line does not advance by itself; it waits for a tap after the unskippable
    // time.
    if (length == -1.0f) {
        StartUnskippable();
        return;
    }
    // Two timers would each ask for a next line, so a line arriving while one still runs is shown
    // but gets no timer of its own.
    if (lineTimer_.IsRunning()) {
        Log::Error("Already a coroutine to launch next dialogue line");
        return;
    }
    // The count tells an older AutoAdvance, still waiting to blank its line, that another line has
    // been timed since.
    ++lineTimerGeneration_;
    lineTimer_ = StartSequence(AutoAdvance(length, delay));
}

void Story_Manager::StopLineTimer() {
    if (lineTimer_) StopSequence(lineTimer_);
    lineTimer_.reset();
}

void Story_Manager::StartUnskippable() {
    StopLineTimer();
    ++lineTimerGeneration_;
    lineTimer_ = StartSequence(UnskippableWait());
}

static float FadeOf(UI_Manager* ui) { return ui ? ui->GetDialogFadeDuration() : 0.0f; }

engine::Sequence Story_Manager::UnskippableWait() {
    SetClickAuthorize(false);
    co_await engine::Wait::Seconds(unskippablityTiming + 2.0f * FadeOf(ui()));
    SetClickAuthorize(true);
}

// Times a voiced line in two parts: first with the tap locked, then with the tap open. With a
// voice of 3 s, a delay of 0.5 s, an unskippable time of 1 s and a fade of 0.25 s, the tap is
// locked for 1.5 s and the rest lasts 0.5 + 3 - 1 = 2.5 s, so the next line comes after 4 s. A tap
// during the second part stops this sequence and steps at once.
engine::Sequence Story_Manager::AutoAdvance(float length, float delay) {
    SetClickAuthorize(false);
    co_await engine::Wait::Seconds(unskippablityTiming + 2.0f * FadeOf(ui()));
    SetClickAuthorize(true);
    const float rest = std::max(0.0f, delay + length - unskippablityTiming);
    if (rest > 0.0f) co_await engine::Wait::Seconds(rest);
    // The handle is let go before the step, while this sequence is still running. Otherwise the
    // next line would find a timer already running, or a command calling StopLineTimer would stop
    // the very sequence it is being called from.
    lineTimer_.reset();
    if (delay >= 0.0f) {
        NextStepOnInk();
        co_return;
    }
    keepDialogWhenDelay = true;
    // Remembered before the step, because the next line may start a timer and move the count on.
    // With a delay of -0.5 the step comes half a second sooner and the old text is emptied half a
    // second after it, unless the count has changed by then.
    const unsigned generation = lineTimerGeneration_;
    NextStepOnInk();
    co_await engine::Wait::Seconds(-delay);
    if (generation == lineTimerGeneration_) EmptyDialog();
}

// Taps and choices ----------------------------------------------------------------------------
void Story_Manager::OnClick_FromController() {
    // A temporary thought on display gets the tap before the lock is tested, so it can be
    // dismissed while the story's own clicks are locked.
    if (auto* u = ui(); u && u->TempThoughDisplay()) {
        u->NextStepOnTempThough();
        return;
    }
    if (!globalClickIsAuthorize || !canSkipDialogByClicking) return;
    // The timer is stopped before the step; left running, it would advance the story a second
    // time, past the line this tap brings up.
    StopLineTimer();
    if (Audio_Manager::instance) {
        Audio_Manager::instance->CutAllCurrentVoiceline();
        Audio_Manager::instance->Play_ClickDialog();
    }
    NextStepOnInk();
}

void Story_Manager::DisplayChoice() {
    onChoice = true;
    std::vector<ink::Choice> shown;
    std::map<int, ink::Choice> hidden;  // by lock number
    for (const auto& choice : currentStory->currentChoices()) {
        // The copy keeps ink's own index, which is what Choose compares with, so taking hidden
        // choices out of the list does not shift the numbers of the others.
        ink::Choice entry = choice;
        if (choice.text.find(kLock) != std::string::npos) {
            // "Tell her🔒2" gives the parts "Tell her" and "2". If 2 has been unlocked, the choice
            // is shown without its marker, otherwise it goes to the hidden ones under 2. A missing
            // or unreadable number leaves the lock at -1.
            auto parts = engine::text::SplitString(choice.text, kLock, engine::text::SplitOptions::RemoveEmptyEntries);
            int lock = -1;
            if (parts.size() >= 2) {
                if (auto n = engine::text::ParseInt(parts[1]))
                    lock = *n;
                else
                    Log::Error("Try to index choice " + parts[0] + " but '" + parts[1] + "' is not an int.");
            }
            entry.text = parts.empty() ? std::string() : parts[0];
            if (std::find(choiceToUnlock.begin(), choiceToUnlock.end(), lock) == choiceToUnlock.end()) {
                // Two hidden choices under one number: the first keeps it.
                hidden.emplace(lock, std::move(entry));
                continue;
            }
        }
        shown.push_back(std::move(entry));
    }
    if (ui()) ui()->ChangeChoiceTo(shown, hidden, ScriptName());
    EmptyDialog();
    SetClickAuthorize(false);
}

std::shared_ptr<Story_Manager::VariableTable> Story_Manager::SnapshotVariables() const {
    if (!currentStory) return std::make_shared<VariableTable>();
    return FlagValueFromVariableState(currentStory->variablesState());
}

void Story_Manager::Choose(int choice) {
    if (Audio_Manager::instance) {
        Audio_Manager::instance->Play_ClickChoice();
        Audio_Manager::instance->CutAllCurrentVoiceline();
    }
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = false;
    onChoice = false;
    // An unlock lasts for a single set of choices: the next set starts with all its locks closed
    // unless commands open them again.
    choiceToUnlock.clear();
    const auto* choices = currentStory ? &currentStory->currentChoices() : nullptr;
    // The value is looked up among the indexes ink gave, not used as a position, so an outdated
    // one is refused before the logs or the story are touched.
    const bool known = choices && std::any_of(choices->begin(), choices->end(),
                                              [choice](const ink::Choice& c) { return c.index == choice; });
    if (!known) {
        Log::Error("Choose " + std::to_string(choice) + " but their is currently no choice." + GetCurrentText());
        return;
    }
    if (currentSegment) currentSegment->DeactivateAllDoor();
    thoughRunning = 0;
    currentStory->ChooseChoiceIndex(choice);
    choiceMade.push_back(choice);
    // An empty knot name keeps this log as long as choiceMade; the replay reads both at the same
    // position.
    knotMade.emplace_back();
    // Taken after the choice is made but before its content runs, so the table holds the values at
    // the moment of choosing. The replay sets them again just before it takes the same step.
    inkVariableAtEachChoice.push_back(SnapshotVariables());
    if (currentStory->canContinue()) {
        currentStory->Continue();
        numberOfDialogIncrement = 1;
        TreatCurrentLine();
    }
    SetClickAuthorize(false);
}

void Story_Manager::AddChoiceToUnlock(int choiceIndex) { choiceToUnlock.push_back(choiceIndex); }

void Story_Manager::jumpTo(const std::string& knotName) {
    // Whatever was timing the old line must not advance the new knot as well.
    StopLineTimer();
    if (waitTimer_) StopSequence(waitTimer_);
    waitTimer_.reset();
    StopTimelineWait();
    onThoughPause = false;
    SetClickAuthorize(true);
    if (onChoice) {
        if (ui()) ui()->CleanChoice(false);
        onChoice = false;
    }
    // A choice of -1 marks a jump, with the knot's name at the same position in the other log.
    // Choosing 2 and then jumping to "car" leaves {2, -1} and {"", "car"}.
    choiceMade.push_back(-1);
    knotMade.push_back(knotName);
    // Recorded before the jump, so these are the values with which the knot was entered.
    inkVariableAtEachChoice.push_back(SnapshotVariables());
    numberOfDialogIncrement = 1;
    if (!currentStory) return;
    std::string error;
    if (!currentStory->ChoosePathString(knotName, true, {}, &error)) {
        Log::Error("Cannot jump to " + knotName + " : " + error);
        return;
    }
    if (!currentStory->canContinue()) return;
    currentStory->Continue();
    TreatCurrentLine();
}

// Waits ---------------------------------------------------------------------------------------
void Story_Manager::ThoughFinish(bool trueThough) {
    // False is for a thought that never really ran, such as a door that could not be opened: it
    // can release a waiting story without lowering the count.
    if (trueThough) --thoughRunning;
    // The first call that arrives during a pause releases it, whatever count remains. Without a
    // pause the call has no effect beyond the count, so a thought ending in the middle of a
    // dialogue does not skip a line.
    if (!onThoughPause) return;
    onThoughPause = false;
    SetClickAuthorize(true);
    NextStepOnInk();
}

void Story_Manager::WaitForThoughEnd() {
    // With no thought running there would be no ThoughFinish to end the pause, so the story goes
    // straight on.
    if (thoughRunning <= 0) {
        NextStepOnInk();
        return;
    }
    onThoughPause = true;
    SetClickAuthorize(false);
    EmptyDialog();
}

// May be called with no wait in progress. Clearing the id and the timeline afterwards makes a
// second call do nothing.
void Story_Manager::StopTimelineWait() {
    if (timelinePauseSub_ && subscribedTimeline_) subscribedTimeline_->OnTimelinePause.Remove(timelinePauseSub_);
    timelinePauseSub_ = 0;
    subscribedTimeline_.reset();
}

void Story_Manager::WaitForTimelinePause() {
    Timeline_Manager* tl = timeline();
    // A timeline that is already paused would not announce a new pause, so waiting for one could
    // hold the story for good.
    if (!tl || tl->currentSpeed == Timeline_Manager::SpeedState::paused) {
        SetClickAuthorize(true);
        NextStepOnInk();
        return;
    }
    // Drops an earlier subscription first; two handlers would step the story twice at one pause.
    StopTimelineWait();
    subscribedTimeline_ = tl;
    timelinePauseSub_ = tl->OnTimelinePause.Add([this] {
        // A pause with a continuation pending is not the stop being waited for, so the
        // subscription is kept for the next one.
        if (subscribedTimeline_ && subscribedTimeline_->HasContinueTimelinePending()) {
            Log::Info("next turn !");
            return;
        }
        // Unsubscribed before the step, because the next line may be another timeline wait, and
        // its fresh subscription must not be removed here.
        StopTimelineWait();
        SetClickAuthorize(true);
        NextStepOnInk();
    });
    SetClickAuthorize(false);
    EmptyDialog();
}

engine::Sequence Story_Manager::TimedWait(float seconds) {
    SetClickAuthorize(false);
    co_await engine::Wait::Seconds(seconds);
    SetClickAuthorize(true);
    // Let go before the step: if the next line is another timed wait, WaitForTiming would
    // otherwise stop the sequence it is being called from.
    waitTimer_.reset();
    NextStepOnInk();
}

// The text is in milliseconds, so "500" waits half a second. The line timer is stopped first, as
// it would cut the wait short with a step of its own. An unreadable text means no wait at all.
void Story_Manager::WaitForTiming(const std::string& text) {
    StopLineTimer();
    auto ms = engine::text::ParseFloat(text);
    if (!ms) {
        Log::Info("Failed to parse");
        NextStepOnInk();
        return;
    }
    if (waitTimer_) StopSequence(waitTimer_);
    waitTimer_ = StartSequence(TimedWait(*ms * 0.001f));
}

void Story_Manager::LoadNewInk(const std::string& name) {
    std::shared_ptr<engine::TextAsset> script;
    if (auto* hub = GameManager::instance.get()) script = hub->SeekInkByName(name);
    // The persisted variables are read out of the old story while it still exists; NextStory then
    // replaces it and UpdateStoryFlag writes them into the new one.
    if (currentStory && currentVariable) {
        const auto& vars = currentStory->variablesState();
        for (auto& v : *currentVariable) {
            ink::Value value = vars.get(v.id);
            // A variable the running script does not declare keeps its persisted value.
            if (value.isNone()) continue;
            v.value = value.type() == ink::ValueType::Bool ? value.asBool() : true;
        }
    }
    if (!script) {
        Log::Error("Didn't find ." + name + ". in the inkList");
        // Nothing to hand over to: the old script stays, and a tap may still move it on.
        SetClickAuthorize(true);
        return;
    }
    NextStory(script);
    StartDialog();
}

// Doors, segments, jumps from ink ------------------------------------------------------------
void Story_Manager::SpawnThoughDoor(const std::string& name, bool on) {
    (void)on;
    if (currentSegment) {
        currentSegment->ActivateThoughDoor(name);
        return;
    }
    // No segment, no door: a story waiting on the thoughts must not wait for this one.
    ThoughFinish(false);
}

void Story_Manager::SetSegmentDynamicIndex(int value) {
    if (!currentSegment) return;
    currentSegment->currentItemIndex = value;
    currentSegment->ActivateDynamicItem();
}

// The number of these three keys held picks the item, from 0 to 3: holding TRUST_ME and CARE gives
// 2. Segments whose id does not contain "Dia" are left as they are.
void Story_Manager::SetSegmentDynamicIndex_Diane() {
    if (!currentSegment || currentSegment->id.find("Dia") == std::string::npos) return;
    int held = 0;
    for (KeyThough key : {KeyThough::TRUST_ME, KeyThough::I_FEEL_NOTHING, KeyThough::CARE})
        if (CurrentlyHaveKey(key)) ++held;
    SetSegmentDynamicIndex(held);
}

void Story_Manager::DeactivateAllThoughDoor() {
    if (currentSegment) currentSegment->DeactivateAllDoor();
}

void Story_Manager::ChangeSegment(Segment* newSegment) {
    currentSegment = newSegment;
    auto* hub = GameManager::instance.get();
    if (!hub) return;
    if (hub->camera_manager) hub->camera_manager->ChangeSegment(newSegment);
    if (hub->preset_manager) hub->preset_manager->ChangeSegment(newSegment);
}

void Story_Manager::BeforeTPFromInk() { SetClickAuthorize(false); }
void Story_Manager::GetBackFromTPFromInk() { SetClickAuthorize(true); }

// Queries and small operations ------------------------------------------------------------------
int Story_Manager::GetChoiceCurrentSize() const {
    const Choice_Manager* choices = GetChoiceMng();
    return choices ? choices->numerChoice : 0;
}

// Returns -1 when no thought is running, so callers can tell that from a running thought with a
// size of 0. A negative number from the UI is raised to 0.
int Story_Manager::GetThoughCurrentSize() const {
    if (thoughRunning == 0) return -1;
    return ui() ? std::max(0, ui()->GetThoughNumber()) : 0;
}

// The index taken by SelectableDoor, FocusOnTD and ChooseTD_ByController is a position in this
// filtered list, not in the segment's own. With doors A, B and C and B inactive, index 1 is C. The
// list is built anew on each call, so an index may mean another door once a door changes state.
std::vector<ThoughDoor*> Story_Manager::SelectableDoors() const {
    std::vector<ThoughDoor*> doors;
    if (!currentSegment) return doors;
    for (const auto& door : currentSegment->allThoughDoor) {
        ThoughDoor* d = door.get();
        if (d && d->activenessByTimeline >= 1.0f && !d->inactive && d->entity()->activeInHierarchy())
            doors.push_back(d);
    }
    return doors;
}

ThoughDoor* Story_Manager::SelectableDoor(int index) const {
    auto doors = SelectableDoors();
    if (index < 0 || static_cast<std::size_t>(index) >= doors.size()) return nullptr;
    return doors[static_cast<std::size_t>(index)];
}

// Doors that need no key are never missing one, whatever flag they carry.
bool Story_Manager::KeyMissing(const ThoughDoor& door) const {
    return door.needKey && !CurrentlyHaveKey(door.correspondingFlag);
}

int Story_Manager::GetTDCurrentSize() const { return static_cast<int>(SelectableDoors().size()); }

void Story_Manager::FocusOnTD(int index, bool on) {
    ThoughDoor* door = SelectableDoor(index);
    if (!door) return;
    // A lock door without its key refuses: its letters scatter instead of taking the focus.
    if (KeyMissing(*door)) {
        if (on) door->ScatterChar();
        return;
    }
    door->Focus_ByController(on);
}

void Story_Manager::ChooseTD_ByController(int index) {
    ThoughDoor* door = SelectableDoor(index);
    if (!door || KeyMissing(*door)) return;
    door->TestClickOnTD_OnClick();
}

Choice_Manager* Story_Manager::GetChoiceMng() const { return ui() ? ui()->GetChoiceMng() : nullptr; }
Though_Utils* Story_Manager::GetThoughUtils() const { return ui() ? ui()->GetThoughUtils() : nullptr; }

void Story_Manager::ChooseOnThough(int index) {
    if (ui()) ui()->ChooseOnThough(index);
}

void Story_Manager::NextStepOnThough() {
    if (ui()) ui()->NextStepOnThough();
}

void Story_Manager::UpdateText(const std::string& customText, const std::string& id) {
    if (ui()) ui()->ChangeDialogTo(customText, id);
}

void Story_Manager::EmptyDialog() {
    if (ui()) ui()->ChangeDialogTo("", "");
}

void Story_Manager::PursutDialog() {
    SetClickAuthorize(true);
    NextStepOnInk();
}

// The subscription goes first, so that a later timeline pause does not step the story again. With
// no line left to read, the UI is told that choice 0 was made.
void Story_Manager::ForceContinue() {
    StopTimelineWait();
    if (currentStory && currentStory->canContinue())
        NextStepOnInk();
    else if (ui())
        ui()->ChoiceMade(0);
}

// Stops the running line, loads the first script again and resets it. The tap ends up locked and
// no line is shown until the dialogue is started.
void Story_Manager::Restart() {
    if (lineTimer_.IsRunning()) {
        if (Audio_Manager::instance) Audio_Manager::instance->CutAllCurrentVoiceline();
        StopLineTimer();
    }
    if (!startText) return;
    NextStory(startText);
    StartTheStory();
}

// Progression ------------------------------------------------------------------------------------
namespace {
std::string KeyName(KeyThough key) { return FlagUtils<KeyThough>::stringFromEnumValue(key); }
}  // namespace

// All bits of the flag must be held: with 0b101 held, 0b100 is found but 0b110 is not. None has no
// bits and so counts as held, which is why callers that care test for it separately.
bool Story_Manager::CurrentlyHaveKey(KeyThough keyFlag) const { return (keyFlag & keyMemories) == keyFlag; }

void Story_Manager::UnlockKeyMemory(KeyThough keyFlag) {
    if (keyFlag != KeyThough::None && CurrentlyHaveKey(keyFlag))
        Log::Error("Wait, you already unlock " + KeyName(keyFlag) + " as you have : " + KeyName(keyMemories));
    keyMemories |= keyFlag;
    WriteDebugKey();
}

void Story_Manager::AddReachableMemory(KeyThough memFlag) {
    reachableMemories |= memFlag;
    WriteDebugKey();
}

void Story_Manager::WriteDebugKey() {
    if (!debug_key) return;
    std::string text = "Key : \n";
    for (KeyThough memory : FlagUtils<KeyThough>::divideEnumIntoList(reachableMemories)) {
        if (memory == KeyThough::None) continue;
        text += KeyName(memory) + (CurrentlyHaveKey(memory) ? " : reach." : " : on hold.") + "\n";
    }
    debug_key->SetText(text);
}

void Story_Manager::WriteDebugDoor(bool afterVisit) {
    if (!debug_door) return;
    std::string text = "Door \n";
    for (const auto& door : *listDoorMet) {
        if (afterVisit)
            text += KeyName(door->id) + (door->visited ? " visited. " : " in wait. ") + "\n";
        else
            text += std::string(door->visited ? "visited = " : "in wait = ") + KeyName(door->id) + "\n";
    }
    debug_door->SetText(text);
}

bool Story_Manager::ProtoDoorAlreadyMet(KeyThough flag) const {
    return std::any_of(listDoorMet->begin(), listDoorMet->end(), [flag](const auto& d) { return d->id == flag; });
}

// Marks the first door with this flag and returns it, or null if it was not met. The mark is what
// makes later rewinds pass over this door.
std::shared_ptr<FlagKeyTimeInfo> Story_Manager::VisiteDoorFromFlag(KeyThough flag) {
    for (const auto& door : *listDoorMet) {
        if (door->id != flag) continue;
        door->visited = true;
        return door;
    }
    return nullptr;
}

void Story_Manager::TakeCareOfLockDoor(const std::string& flagName, int offset) {
    const KeyThough key = FlagUtils<KeyThough>::enumValueFromString(flagName);
    if (key == KeyThough::None) {
        Log::Warning("Flag (lockDoor) name didn't work : ." + flagName + ".");
        if (auto* hub = GameManager::instance.get(); hub && hub->debugAndTools_manager && hub->debugAndTools_manager->debugSave)
            hub->debugAndTools_manager->debugSave->AddFlagName(flagName);
        return;
    }
    // One entry for each key: the position of the first meeting stands, and coming by the door
    // again does not move it.
    if (ProtoDoorAlreadyMet(key)) {
        Log::Warning("Flag already in it :" + KeyName(key));
        return;
    }
    // Done before the stamp is taken, because the stamp copies the timeline's current time.
    if (auto* tl = timeline()) tl->RecalibrateTiming();
    TimeStamp stamp = GetCurrentTimeStamp(offset + 1);
    stamp.SetName();
    listDoorMet->push_back(std::make_shared<FlagKeyTimeInfo>(key, std::move(stamp)));
    if (Audio_Manager::instance) Audio_Manager::instance->ReloadLastLine(offset + 1);
    WriteDebugDoor(false);
}

// Marks the door of this key as visited. The fail-safe path passes None, which TakeCareOfLockDoor
// refuses to record, so no door recorded there is marked and the warning is logged.
void Story_Manager::UnlockDoorProto(KeyThough keyFlag) {
    Log::Info("Deblock keyDoor: " + KeyName(keyFlag));
    if (!VisiteDoorFromFlag(keyFlag))
        Log::Warning("Normally, you encounter this only one time : first meeting with Astrid. If not, please report "
                     "to competent authority.");
    WriteDebugDoor(true);
}

void Story_Manager::UpdateLastSegmentMet() {
    if (auto* tl = timeline()) tl->RecalibrateTiming();
    // A later 🏴 replaces the one before: the fail-safe is the last one met.
    failSafe = std::make_shared<FlagKeyTimeInfo>(KeyThough::None, GetCurrentTimeStamp(1));
}

// Positions --------------------------------------------------------------------------------------
namespace {

// The text a value reads as in a log line: "True"/"False" for a boolean.
std::string ValueAsText(const ink::Value& v) {
    if (v.type() == ink::ValueType::Bool) return engine::ValueText(v.asBool());
    return v.toString();
}

// Integers and booleans have no name of their own here because TextFormOf handles them before it
// asks for one.
const char* TypeName(const ink::Value& v) {
    switch (v.type()) {
        case ink::ValueType::Float: return "float";
        case ink::ValueType::String: return "string";
        case ink::ValueType::List: return "list";
        case ink::ValueType::DivertTarget: return "divert";
        default: return "none";
    }
}

// Writes the variable tables as parallel lists of names and texts, the form from which Reconstruct
// builds them again. An integer 3 becomes "3" and a true boolean becomes "True".
std::shared_ptr<Story_Manager::TimeStamp::Reconstructor> TextFormOf(
    const std::vector<std::shared_ptr<Story_Manager::VariableTable>>& snapshots, const std::string& script) {
    auto r = std::make_shared<Story_Manager::TimeStamp::Reconstructor>();
    r->reconstructorList.reserve(snapshots.size());
    for (const auto& table : snapshots) {
        // The entry is added before the null test, so a missing table leaves an empty record and
        // the later ones stay at the position of their own step.
        auto& data = r->reconstructorList.emplace_back();
        data.reconstructorKey = std::make_shared<nrbf::List<std::string>>();
        data.reconstructorValue = std::make_shared<nrbf::List<std::string>>();
        if (!table) continue;
        auto& keys = *data.reconstructorKey;
        auto& values = *data.reconstructorValue;
        keys.reserve(table->size());
        values.reserve(table->size());
        for (const auto& [name, value] : *table) {
            keys.push_back(name);
            if (value.type() == ink::ValueType::Int) {
                values.push_back(std::to_string(value.asInt()));
            } else if (value.type() == ink::ValueType::Bool) {
                values.push_back(engine::ValueText(value.asBool()));
            } else {
                Log::Error(std::string("Cast to int didn't work ") + TypeName(value) + " name : ." + value.toString() +
                           "." + script);
                // A filler text keeps names and values the same length. Reconstruct can read it
                // neither as a number nor as a boolean, so it logs the entry and leaves that
                // variable out.
                values.emplace_back("intCast didn't work");
            }
        }
    }
    return r;
}

}  // namespace

// The logs are copied, so choices made later do not alter a stored position. The tables inside are
// still shared with the running logs, so a recorded table must not be changed afterwards.
Story_Manager::TimeStamp::TimeStamp(SceneName scene_, std::shared_ptr<engine::TextAsset> script,
                                    const std::vector<int>& choices, const std::vector<std::string>& knots,
                                    const std::vector<std::shared_ptr<VariableTable>>& snapshots,
                                    int linesToContinue, float timing, bool playing, std::shared_ptr<CameraInfo> shot)
    : scene(scene_),
      itemWhoBoughtYouHere(MemoryItemEnum::None),
      textAsset(std::move(script)),
      choiceTaken(std::make_shared<nrbf::List<std::int32_t>>(choices.begin(), choices.end())),
      knotTaken(std::make_shared<nrbf::List<std::string>>(knots.begin(), knots.end())),
      inkVariableAtEachChoice(
          std::make_shared<nrbf::List<std::shared_ptr<VariableTable>>>(snapshots.begin(), snapshots.end())),
      numberStepOnDialog(linesToContinue),
      timelineTiming(timing),
      onPlay(playing),
      camInfo(std::move(shot)) {
    textAsset_name = textAsset ? textAsset->name : std::string();
    reconstructor = TextFormOf(snapshots, textAsset_name);
}

void Story_Manager::TimeStamp::SetName() {
    if (textAsset)
        textAsset_name = textAsset->name;
    else if (textAsset_name.empty())
        Log::Error("No text asset here");
}

// A stamp may hold just the name of its script; the script is then looked up at first use and
// kept. The result is null when the name is empty or not found.
std::shared_ptr<engine::TextAsset> Story_Manager::TimeStamp::GetTextAsset() {
    if (!textAsset && !textAsset_name.empty())
        if (auto* hub = GameManager::instance.get()) textAsset = hub->SeekInkByName(textAsset_name);
    return textAsset;
}

// Replaces the tables by those read from the text form, one for each recorded step, even when a
// record is empty. Without a text form the present tables stay.
void Story_Manager::TimeStamp::Reconstruct() {
    if (!reconstructor) return;
    auto rebuilt = std::make_shared<nrbf::List<std::shared_ptr<VariableTable>>>();
    rebuilt->reserve(reconstructor->reconstructorList.size());
    for (const auto& data : reconstructor->reconstructorList) {
        auto table = std::make_shared<VariableTable>();
        // A damaged record may hold lists of unequal lengths, or none: only whole pairs count.
        static const nrbf::List<std::string> kNone;
        const auto& keys = data.reconstructorKey ? *data.reconstructorKey : kNone;
        const auto& values = data.reconstructorValue ? *data.reconstructorValue : kNone;
        const std::size_t n = std::min(keys.size(), values.size());
        table->reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& text = values[i];
            // The texts this record writes itself, read without the general parsers.
            if (text == "True" || text == "False") {
                table->emplace_back(keys[i], ink::Value::fromBool(text[0] == 'T'));
                continue;
            }
            // Numbers are tried before booleans, so "1" comes back as the integer it was written
            // from and not as true.
            if (auto v = engine::text::ParseInt(text))
                table->emplace_back(keys[i], ink::Value::fromInt(*v));
            else if (auto b = engine::text::ParseBool(text))
                table->emplace_back(keys[i], ink::Value::fromBool(*b));
            else
                Log::Error("Didn't cast to int nor bool correctly : ." + text + ".");
        }
        rebuilt->push_back(std::move(table));
    }
    inkVariableAtEachChoice = std::move(rebuilt);
}

// The dialogue count is the number of lines read since the last choice or jump, plus the offset.
// Without a timeline the stamp holds time 0 and is not playing.
Story_Manager::TimeStamp Story_Manager::GetCurrentTimeStamp(int dialogNumberOffset) {
    Timeline_Manager* tl = timeline();
    auto* hub = GameManager::instance.get();
    std::shared_ptr<CameraInfo> shot = hub && hub->camera_manager ? hub->camera_manager->currentCameraInfo : nullptr;
    return TimeStamp(SceneName::LastDay, currentInk, choiceMade, knotMade, inkVariableAtEachChoice,
                     numberOfDialogIncrement + dialogNumberOffset, tl ? tl->GetTime() : 0.0f,
                     tl ? tl->CurrentlyOnPlay() : false, std::move(shot));
}

std::shared_ptr<Story_Manager::VariableTable> Story_Manager::FlagValueFromVariableState(
    const ink::VariablesState& variables) {
    auto table = std::make_shared<VariableTable>();
    const auto names = variables.globalNames();
    table->reserve(names.size());
    for (const auto& name : names) {
        ink::Value v = variables.get(name);
        // A string may point into its story's tables, and a snapshot outlives its story.
        if (v.type() == ink::ValueType::String) v = ink::Value::fromString(std::string(v.asString()));
        table->emplace_back(name, std::move(v));
    }
    return table;
}

void Story_Manager::ApplyDictionaryToVariableState(const VariableTable& table, bool showDebug) {
    if (!currentStory) return;
    auto& vars = currentStory->variablesState();
    for (const auto& [name, value] : table) {
        if (vars.contains(name)) {
            vars.set(name, value);
        } else if (showDebug) {
            Log::Info("No global variable with name " + name + " (meant to take value : " + ValueAsText(value) + ")");
        }
    }
}

// Rewinds ----------------------------------------------------------------------------------------
void Story_Manager::RewindMenuDisplay(bool changeTimeline, bool startWhite) {
    (void)changeTimeline;
    RewindAutomaticlyToTheRightFlag(startWhite);
}

void Story_Manager::RewindAutomaticlyToTheRightFlag(bool startWhite) {
    std::shared_ptr<FlagKeyTimeInfo> chosen;
    // Doors are listed in the order they were met, so the earliest one that is unvisited and has
    // its key wins. With A visited, B lacking its key, and C and D both open, C is chosen.
    for (const auto& door : *listDoorMet) {
        if (!door->visited && CurrentlyHaveKey(door->id)) {
            chosen = door;
            break;
        }
    }
    TimeStamp stamp;
    if (chosen) {
        Log::Info("We found res ! " + chosen->timeStamp.checkpointID);
        stamp = chosen->timeStamp;
    } else {
        Log::Warning("Didn't meet any door while you have key :" + KeyName(keyMemories) + " for " +
                     std::to_string(listDoorMet->size()));
        for (const auto& door : *listDoorMet) Log::Warning("List : " + KeyName(door->id));
        if (failSafe) {
            // Remembered until GoesBackInTime runs, possibly after the white panel, where it
            // forces a teleport.
            onFailsafe = true;
            stamp = failSafe->timeStamp;
            stamp.Reconstruct();
        } else {
            Log::Error("No failsafe. Will take the last door met. If you can, please, report this error to the "
                       "programmer.");
            // With no door met either there is no position to go back to.
            if (listDoorMet->empty()) return;
            chosen = listDoorMet->back();
            stamp = chosen->timeStamp;
        }
    }
    // Coming straight from a carried state there is no story yet, so the stamp's own script
    // provides one. Start also relies on this: a story present afterwards tells it that a position
    // was found.
    if (!currentInk || !currentStory) {
        if (auto script = stamp.GetTextAsset()) {
            currentInk = script;
            currentStory = std::make_unique<ink::Story>(currentInk->text);
        }
    }
    UpdateStoryFlag();
    // The door is marked before the jump, so the next search goes on to another door instead of
    // returning here.
    UnlockDoorProto(chosen ? chosen->id : KeyThough::None);
    // Kept in a member because the jump may have to wait for the panel to turn white, long after
    // this function has returned.
    timeStampSaveForGoesBackInTime = std::move(stamp);
    if (startWhite) {
        GoesBackInTime();
        if (ui()) ui()->PanelWhiteHide();
        return;
    }
    if (!ui()) {
        GoesBackInTime();
        return;
    }
    // The panel runs these actions later, when this manager may be gone; the reference can be
    // tested then, where a plain pointer could not.
    engine::Ref<Story_Manager> self(this);
    ui()->PanelWhiteShow(UI_Manager::ActionList{[self] {
                                                    if (self) self->GoesBackInTime();
                                                },
                                                [] {
                                                    auto* hub = GameManager::instance.get();
                                                    if (hub && hub->ui_manager) hub->ui_manager->PanelWhiteHide();
                                                }},
                         UI_Manager::ActionList{});
}

void Story_Manager::GoesBackInTime() {
    // The fail-safe teleports whatever rewind type is configured, and so does a missing game
    // manager.
    const auto kind = onFailsafe ? RewindData::typeOfRewind::tp
                                 : (GameManager::instance ? GameManager::instance->rewindDefinition.rewindType
                                                          : RewindData::typeOfRewind::tp);
    GoesBackInTime(timeStampSaveForGoesBackInTime, kind);
    // Cleared after use, so that the next rewind follows the configured type again.
    onFailsafe = false;
}

// Silences the old position and leaves the movement to the timeline. The story itself is rebuilt
// in GoesBackInTimeFinish, which is called directly here when there is no timeline to move.
void Story_Manager::GoesBackInTime(const TimeStamp& stamp, RewindData::typeOfRewind typeOfRewind) {
    StopPendingAdvances();
    SetClickAuthorize(false);
    if (ui()) ui()->DeactivateAllText();
    Timeline_Manager* tl = timeline();
    if (!tl) {
        // Nothing to move: the story is rebuilt where it stands.
        GoesBackInTimeFinish(stamp);
        return;
    }
    switch (typeOfRewind) {
        case RewindData::typeOfRewind::fastfroward: tl->FastForwardUntil(stamp); break;
        case RewindData::typeOfRewind::rewind: tl->RewindToThePastTime(stamp); break;
        case RewindData::typeOfRewind::tp: tl->TPtoThatTimeStamp(stamp); break;
    }
}

void Story_Manager::ResetToCorrectText(TimeStamp& stamp) {
    if (auto script = stamp.GetTextAsset()) NextStory(script);
}

// A line timer, a ⌚ wait or a ⏸️ subscription left from before would advance the rebuilt story.
void Story_Manager::StopPendingAdvances() {
    StopLineTimer();
    if (waitTimer_) StopSequence(waitTimer_);
    waitTimer_.reset();
    StopTimelineWait();
    onThoughPause = false;
}

// Replays a recorded position on a fresh story: each logged choice or jump is taken again with its
// variables, then lines are read up to the recorded count. On failure it returns false with the
// reason in problem and may leave the story partly replayed, so the caller has to rebuild from
// another stamp or start a script over.
bool Story_Manager::Rebuild(TimeStamp& stamp, std::string& problem) {
    std::shared_ptr<engine::TextAsset> script = stamp.GetTextAsset();
    if (!script) {
        problem = "no script named ." + stamp.textAsset_name + ".";
        return false;
    }
    NextStory(script);
    if (!currentStory->loaded()) {
        problem = "the script " + script->name + " cannot be read";
        return false;
    }
    thoughRunning = 0;
    SetSegmentDynamicIndex_Diane();
    UpdateStoryFlag();
    // Key flags and persisted variables as they stand today, kept aside because the recorded
    // tables are about to overwrite them.
    const auto start = FlagValueFromVariableState(currentStory->variablesState());

    // When a text form exists, the tables are read from it again and replace those the stamp
    // already holds.
    if (stamp.reconstructor) stamp.Reconstruct();
    static const nrbf::List<std::int32_t> kNoChoices;
    static const nrbf::List<std::string> kNoKnots;
    static const nrbf::List<std::shared_ptr<VariableTable>> kNoTables;
    const auto& choices = stamp.choiceTaken ? *stamp.choiceTaken : kNoChoices;
    const auto& knots = stamp.knotTaken ? *stamp.knotTaken : kNoKnots;
    const auto& tables = stamp.inkVariableAtEachChoice ? *stamp.inkVariableAtEachChoice : kNoTables;
    const std::size_t steps = choices.size();
    // The loop reads both logs at the same index, so unequal lengths cannot be replayed. The list
    // of tables may be shorter, as that is handled step by step.
    if (knots.size() != steps) {
        problem = std::to_string(steps) + " choices but " + std::to_string(knots.size()) + " knots";
        return false;
    }
    auto& vars = currentStory->variablesState();
    for (std::size_t i = 0; i < steps; ++i) {
        // The content before the step runs with the values it had when it ran live; the step's own
        // values are set just before it is taken.
        currentStory->ContinueMaximally();
        // A step without a table is still taken, with the values the replay has reached so far,
        // and those are recorded in its place.
        if (i < tables.size() && tables[i]) {
            const VariableTable& table = *tables[i];
            for (const auto& [name, value] : table) {
                if (vars.contains(name))
                    vars.set(name, value);
                else
                    Log::Info("No global variable with name " + name + " (meant to take value : " + ValueAsText(value) +
                              ")");
            }
            inkVariableAtEachChoice.push_back(tables[i]);
        } else {
            inkVariableAtEachChoice.push_back(SnapshotVariables());
        }
        const int choice = choices[i];
        std::string error;
        // A jump is logged as -1 with its knot's name at the same index; any other value is an
        // index to choose among the choices the story offers at this point.
        if (choice == -1) {
            if (!currentStory->ChoosePathString(knots[i], true, {}, &error)) {
                problem = "step " + std::to_string(i) + ": no knot ." + knots[i] + ".";
                return false;
            }
        } else if (!currentStory->ChooseChoiceIndex(choice, &error)) {
            problem = "step " + std::to_string(i) + ": no choice " + std::to_string(choice) + " among " +
                      std::to_string(currentStory->currentChoices().size());
            return false;
        }
        // NextStory emptied the logs, so they are filled again as steps succeed. A stamp taken
        // after the rewind then holds the whole path from the start of the script.
        choiceMade.push_back(choice);
        knotMade.push_back(knots[i]);
    }
    // The key flags and the persisted variables win over the recorded values; what the script itself
    // set on the way keeps its replayed value.
    for (const auto& [name, value] : *start) {
        const bool keyFlag = FlagUtils<KeyThough>::enumValueFromString(name) != KeyThough::None;
        const bool persisted = currentVariable && std::any_of(currentVariable->begin(), currentVariable->end(),
                                                              [&name](const storyVariable& v) { return v.id == name; });
        if (keyFlag || persisted) vars.set(name, value);
    }
    // Counted exactly, so that a position taken later in this script resumes on its own line.
    numberOfDialogIncrement = 0;
    // With a recorded count of 3, three lines are read and the third is left as the current one,
    // untreated. Reading stops sooner if the story reaches a choice or its end.
    while (numberOfDialogIncrement < stamp.numberStepOnDialog && currentStory->canContinue()) {
        currentStory->Continue();
        ++numberOfDialogIncrement;
    }
    // An error raised while the last lines were read would leave the story short of its position,
    // so it counts as a failed rebuild.
    if (currentStory->hasError()) {
        problem = "the script stopped: " + currentStory->currentErrors().front();
        return false;
    }
    return true;
}

// Starts a script over without replaying anything and leaves its first line current, counted as 1,
// or as 0 if there is no line to read.
void Story_Manager::FallBackTo(const std::shared_ptr<engine::TextAsset>& script) {
    if (!script) return;
    NextStory(script);
    thoughRunning = 0;
    numberOfDialogIncrement = 0;
    if (currentStory->canContinue()) {
        currentStory->Continue();
        numberOfDialogIncrement = 1;
    }
}

void Story_Manager::GoesBackInTimeFinish(const TimeStamp& stampIn) {
    Log::Info("GoesBackInTimeFinish : Ok, time to load ");
    StopPendingAdvances();
    // Rebuild fills in the script and the tables of the stamp it is given, so it works on a copy
    // and the caller's stamp stays as it was recorded.
    TimeStamp stamp = stampIn;
    std::string problem;
    if (!Rebuild(stamp, problem)) {
        // Replay data may come from an older save against newer content: the fail-safe position
        // takes over, else the script's first line, so that the day always goes on.
        Log::Error("Cannot go back to the position in ." + stamp.textAsset_name + ". (" + problem + ")");
        bool rebuilt = false;
        if (failSafe) {
            TimeStamp fallback = failSafe->timeStamp;
            std::string again;
            rebuilt = Rebuild(fallback, again);
            if (!rebuilt) Log::Error("Cannot go back to the fail-safe either (" + again + ")");
        }
        if (!rebuilt) {
            // The script of the wanted position comes first, then the one in use, then the day's
            // starting script.
            std::shared_ptr<engine::TextAsset> script = stamp.GetTextAsset();
            if (!script && currentInk) script = currentInk;
            if (!script) script = startText;
            FallBackTo(script);
        }
    }
    // Unlocked before the line is treated, because a line with a timer locks the tap again for its
    // unskippable time.
    SetClickAuthorize(true);
    if (ui()) ui()->ReactivateText();
    if (Audio_Manager::instance) Audio_Manager::instance->Play_CarCrash_Rewind_Stop();
    Log::Info("Goes back in time : " + GetCurrentText() + " : " + std::to_string(stamp.choiceTaken ? stamp.choiceTaken->size() : 0) + " dial : " +
              std::to_string(stamp.numberStepOnDialog));
    if (auto* hub = GameManager::instance.get(); hub && hub->segment_manager)
        hub->segment_manager->ChangeCurrentSegmentByTimelineTiming();
    // The rebuild read the target line without acting on it; it is shown, or its command run, only
    // now that the click state and texts are back.
    if (currentStory) TreatCurrentLine();
}
