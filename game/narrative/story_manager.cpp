#include "game/narrative/story_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"
#include "game/core/game_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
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
}

using engine::Log;
using engine::text::Trim;

namespace {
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
    IconLists::BuildMainStory(iconList);
    if (CursorEmulator::instance) CursorEmulator::instance->ChangeToBackFromMemories();
    if (auto* hub = GameManager::instance.get()) {
        hub->ChangeRenderer_Reflection();
        if (hub->debugAndTools_manager && hub->optionData)
            hub->debugAndTools_manager->displayErrorForVoiceLine = hub->optionData->displayErrorForVoiceLine;
    }

    GameData* data = GameData::instance.get();
    if (data && !data->empty) {
        // Carried state: the progression comes from the game state, with the key just won.
        reachableMemories = data->reachableMemories;
        keyMemories = data->keyMemories | data->lastUnlockedMemories;
        if (data->listDoorMet) listDoorMet = data->listDoorMet;
        failSafe = data->failSafe;
        if (data->currentVariable && !data->currentVariable->empty()) currentVariable = data->currentVariable;
    } else {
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
    currentStory = std::make_unique<ink::Story>(currentInk->text);
    StartTheStory();
    StartSequence(StartAfter(1.0f));
}

engine::Sequence Story_Manager::StartAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (ui())
        ui()->StartLastDay();
    else
        StartDialog();
}

void Story_Manager::OnDestroy() { StopTimelineWait(); }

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
    choiceMade.clear();
    knotMade.clear();
    inkVariableAtEachChoice.clear();
    SetClickAuthorize(false);
    for (auto* handler : engine::Object::FindAll<InteractionHandler>(true)) handler->StartByGameManager();
}

void Story_Manager::NextStory(std::shared_ptr<engine::TextAsset> script) {
    currentInk = std::move(script);
    currentStory = std::make_unique<ink::Story>(currentInk->text);
    currentStory->ResetState();
    UpdateStoryFlag();
    choiceMade.clear();
    knotMade.clear();
    inkVariableAtEachChoice.clear();
    numberOfDialogIncrement = 1;
}

void Story_Manager::StartDialog() {
    if (auto* tl = timeline()) {
        const auto speed = tl->currentSpeed;
        if (speed == Timeline_Manager::SpeedState::fastForward || speed == Timeline_Manager::SpeedState::rewind) {
            Log::Info(std::string("Start dialog cancel on timeline because currentSpeed = ") +
                      (speed == Timeline_Manager::SpeedState::rewind ? "rewind" : "fastForward"));
            return;
        }
    }
    SetClickAuthorize(true);
    if (!currentStory || !currentStory->canContinue()) return;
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

void Story_Manager::DrainContinues() {
    while (continueRequested_ && !treating_) {
        continueRequested_ = false;
        StepOnce();
    }
}

void Story_Manager::TreatCurrentLine() {
    treating_ = true;
    TreatDepending();
    treating_ = false;
    DrainContinues();
}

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
    if (Icon* icon = FindIcon(iconList, line, match)) {
        // Only a ⌚ right after a line with a negative delay keeps that line on screen.
        if (!dynamic_cast<Icon_waitDelay*>(icon)) keepDialogWhenDelay = false;
        icon->IconActionDialog(*this, match);
        return;
    }
    keepDialogWhenDelay = false;
    if (line.empty()) {
        NextStepOnInk();
        return;
    }
    const std::string script = ScriptName();
    SpokenLine spoken = ReadSpokenLine(dialRegWithDelay, line);
    if (!spoken.hasNote) {
        Log::Error("No id for dialog : " + line + " | in file : " + script);
        TranslationManager::AddMissingId(script, line);
        if (ui()) ui()->ChangeDialogTo(line, "invalid");
        StartUnskippable();
        return;
    }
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
    ShowDialogAndVoice(spoken.text, script + spoken.suffix, delay);
}

void Story_Manager::ShowDialogAndVoice(const std::string& text, const std::string& voiceLineId, float delay) {
    if (ui()) ui()->ChangeDialogTo(TranslationManager::GetTextFromIdWithError(text, voiceLineId, ""), voiceLineId);
    const float length = Audio_Manager::instance ? Audio_Manager::instance->PlayDialog(Trim(voiceLineId)) : -1.0f;
    if (length == -1.0f) {
        StartUnskippable();
        return;
    }
    if (lineTimer_.IsRunning()) {
        Log::Error("Already a coroutine to launch next dialogue line");
        return;
    }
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

engine::Sequence Story_Manager::AutoAdvance(float length, float delay) {
    SetClickAuthorize(false);
    co_await engine::Wait::Seconds(unskippablityTiming + 2.0f * FadeOf(ui()));
    SetClickAuthorize(true);
    const float rest = std::max(0.0f, delay + length - unskippablityTiming);
    if (rest > 0.0f) co_await engine::Wait::Seconds(rest);
    lineTimer_.reset();
    if (delay >= 0.0f) {
        NextStepOnInk();
        co_return;
    }
    keepDialogWhenDelay = true;
    const unsigned generation = lineTimerGeneration_;
    NextStepOnInk();
    co_await engine::Wait::Seconds(-delay);
    if (generation == lineTimerGeneration_) EmptyDialog();
}

// Taps and choices ----------------------------------------------------------------------------
void Story_Manager::OnClick_FromController() {
    if (auto* u = ui(); u && u->TempThoughDisplay()) {
        u->NextStepOnTempThough();
        return;
    }
    if (!globalClickIsAuthorize || !canSkipDialogByClicking) return;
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
        ink::Choice entry = choice;
        if (choice.text.find(kLock) != std::string::npos) {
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

std::map<std::string, std::string> Story_Manager::SnapshotVariables() const {
    std::map<std::string, std::string> out;
    if (!currentStory) return out;
    const auto& vars = currentStory->variablesState();
    for (const auto& name : vars.globalNames()) out[name] = vars.get(name).toString();
    return out;
}

void Story_Manager::Choose(int choice) {
    if (Audio_Manager::instance) {
        Audio_Manager::instance->Play_ClickChoice();
        Audio_Manager::instance->CutAllCurrentVoiceline();
    }
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = false;
    onChoice = false;
    choiceToUnlock.clear();
    const auto* choices = currentStory ? &currentStory->currentChoices() : nullptr;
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
    knotMade.emplace_back();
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
    choiceMade.push_back(-1);
    knotMade.push_back(knotName);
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
    if (trueThough) --thoughRunning;
    if (!onThoughPause) return;
    onThoughPause = false;
    SetClickAuthorize(true);
    NextStepOnInk();
}

void Story_Manager::WaitForThoughEnd() {
    if (thoughRunning <= 0) {
        NextStepOnInk();
        return;
    }
    onThoughPause = true;
    SetClickAuthorize(false);
    EmptyDialog();
}

void Story_Manager::StopTimelineWait() {
    if (timelinePauseSub_ && subscribedTimeline_) subscribedTimeline_->OnTimelinePause.Remove(timelinePauseSub_);
    timelinePauseSub_ = 0;
    subscribedTimeline_.reset();
}

void Story_Manager::WaitForTimelinePause() {
    Timeline_Manager* tl = timeline();
    if (!tl || tl->currentSpeed == Timeline_Manager::SpeedState::paused) {
        SetClickAuthorize(true);
        NextStepOnInk();
        return;
    }
    StopTimelineWait();
    subscribedTimeline_ = tl;
    timelinePauseSub_ = tl->OnTimelinePause.Add([this] {
        if (subscribedTimeline_ && subscribedTimeline_->HasContinueTimelinePending()) {
            Log::Info("next turn !");
            return;
        }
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
    waitTimer_.reset();
    NextStepOnInk();
}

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
    if (currentSegment) currentSegment->SetDynamicIndex(value);
}

void Story_Manager::DeactivateAllThoughDoor() {
    if (currentSegment) currentSegment->DeactivateAllDoor();
}

void Story_Manager::GoesBackInTimeFinish(const TimeStamp& stamp) {
    (void)stamp;
    Log::Info("GoesBackInTimeFinish : Ok, time to load ");
}

void Story_Manager::BeforeTPFromInk() { SetClickAuthorize(false); }
void Story_Manager::GetBackFromTPFromInk() { SetClickAuthorize(true); }

void Story_Manager::TakeCareOfLockDoor(const std::string& name, int offset) {
    const KeyThough key = FlagUtils<KeyThough>::enumValueFromString(name);
    for (const auto& door : *listDoorMet)
        if (door->key == key) return;
    auto door = std::make_shared<FlagKeyTimeInfo>();
    door->key = key;
    door->lineOffset = offset;
    listDoorMet->push_back(std::move(door));
}

void Story_Manager::UpdateLastSegmentMet() {
    if (!failSafe) failSafe = std::make_shared<FlagKeyTimeInfo>();
}

// Queries and small operations ------------------------------------------------------------------
int Story_Manager::GetChoiceCurrentSize() const {
    const Choice_Manager* choices = GetChoiceMng();
    return choices ? choices->numerChoice : 0;
}

int Story_Manager::GetThoughCurrentSize() const {
    if (thoughRunning == 0) return -1;
    return ui() ? std::max(0, ui()->GetThoughNumber()) : 0;
}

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

void Story_Manager::ForceContinue() {
    StopTimelineWait();
    if (currentStory && currentStory->canContinue())
        NextStepOnInk();
    else if (ui())
        ui()->ChoiceMade(0);
}

void Story_Manager::Restart() {
    if (lineTimer_.IsRunning()) {
        if (Audio_Manager::instance) Audio_Manager::instance->CutAllCurrentVoiceline();
        StopLineTimer();
    }
    if (!startText) return;
    NextStory(startText);
    StartTheStory();
}
