/*
 * Gives the rest of the game one entry point to the dialogue box, the choices, the thoughts and
 * the white panel, and passes each call on to the part that does the work. A part that is not set
 * is tolerated: queries return a neutral value and most requests are dropped, but the actions
 * handed to the white panel still run. Thought doors share the hub's cantClickOnTD flag, raised by
 * LaunchThought and lowered by FinishThough. Init runs from Start and reports a lacking choice or
 * dialogue part once, since the later calls are silent about it.
 */
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/interface/ui_manager.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/blur_for_ui.hpp"
#include "game/interface/overall_ui.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Log;

namespace {
// Null both without a hub and with a hub that has no story manager, so callers need a single
// check.
Story_Manager* Story() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->story_manager.get() : nullptr;
}
}  // namespace

void UI_Manager::Init() {
    // Hidden until ActivateRestartButton is called.
    if (restartButton) restartButton->entity()->SetActive(false);
    if (choice_Manager)
        choice_Manager->Init();
    else
        Log::Error("UI_Manager has no choice_Manager: choices are not shown");
    if (dialog_Manager)
        dialog_Manager->Init();
    else
        Log::Error("UI_Manager has no dialog_Manager: dialogue lines are not shown");
}

// Dialogue and choices ---------------------------------------------------------------------------
void UI_Manager::ChangeDialogTo(const std::string& text, const std::string& id) {
    if (dialog_Manager) dialog_Manager->ChangeDialogTo(text, id);
}

float UI_Manager::GetDialogFadeDuration() const {
    // With no dialogue box, a temporary Dialog_Manager supplies the class's default duration, so
    // callers that time themselves on the fade still get a usable number.
    return dialog_Manager ? dialog_Manager->fadeDuration : Dialog_Manager{}.fadeDuration;
}

void UI_Manager::ChangeChoiceTo(const std::vector<ink::Choice>& choices, const std::map<int, ink::Choice>& lockChoice,
                                const std::string& scriptName) {
    if (choice_Manager) choice_Manager->ChangeChoiceTo(choices, lockChoice, scriptName);
}

void UI_Manager::UnlockChoice(int index) {
    if (choice_Manager) choice_Manager->UnlockChoice(index);
}

void UI_Manager::CleanChoice(bool direct) {
    if (choice_Manager) choice_Manager->CleanChoiceUI(direct);
}

void UI_Manager::ChoiceMade(int index) {
    if (choice_Manager) choice_Manager->OnChoiceMade(index);
}

// Thoughts --------------------------------------------------------------------------------------
bool UI_Manager::TDalreadyActive() const { return though_Manager && !though_Manager->activeThoughList.empty(); }

void UI_Manager::LaunchThought(ThoughDoor& door) {
    // No other door takes a tap while this thought runs.
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = true;
    if (!though_Manager) return;
    // The thought is started before its first step is asked for. The false matches the step made
    // at the end of a timeline wait; a step made by NextStepOnThough passes true.
    though_Manager->StartInkThough(door);
    though_Manager->OnClick(door, false);
}

void UI_Manager::PursutDialogFromTimelineEndOfWait(ThoughDoor& door) {
    if (though_Manager) though_Manager->OnClick(door, false);
}

void UI_Manager::FinishThough(ThoughDoor& door) {
    // Lowered before the check on though_Manager, so the doors take taps again even when there is
    // no thought part.
    if (auto* hub = GameManager::instance.get()) hub->cantClickOnTD = false;
    if (though_Manager) though_Manager->FinishThough(door);
}

void UI_Manager::StopAllThough() {
    if (though_Manager) though_Manager->DeactivateAllText();
}

// An index of -1 means that no temporary thought is on screen.
bool UI_Manager::TempThoughDisplay() const { return though_Manager && though_Manager->tempThoughIndex != -1; }

void UI_Manager::TempThough(const std::string& sentence, const std::string& voiceLineId, float delay) {
    Story_Manager* story = Story();
    const std::string script = story ? story->ScriptName() : std::string();
    if (script.empty()) Log::Error("Temporary thought without a main-story script: its id has no script prefix");
    // Script Day1 and line _12 give the id Day1_12. The same id goes to the text lookup and on to
    // the thought, so both parts must match the translation key exactly.
    const std::string id = script + voiceLineId;
    const std::string text = TranslationManager::GetTextFromIdWithError(sentence, id, "");
    if (though_Manager) though_Manager->TempThough(text, id, delay);
}

void UI_Manager::NextStepOnTempThough() {
    // The voice is cut only when OnClick_TempThough returns true; a click it does not take leaves
    // the audio playing.
    if (though_Manager && though_Manager->OnClick_TempThough() && Audio_Manager::instance)
        Audio_Manager::instance->CutAllCurrentVoiceline();
}

void UI_Manager::NextStepOnThough() {
    if (!though_Manager) return;
    // The loop runs to the end without a break, so the last matching door in the list wins: with A
    // and B both ready, B advances. A door counts when it has a running thought, waits for a
    // click, allows skipping and has finished appearing.
    ThoughDoor* last = nullptr;
    for (const auto& door : though_Manager->activeThoughList)
        if (door && door->thoughIndex != -1 && door->waitForClick && door->canSkipDialogByClicking && door->finishAppear)
            last = door.get();
    if (last) though_Manager->OnClick(*last, true);
}

void UI_Manager::ChooseOnThough(int index) {
    if (!though_Manager) return;
    // Picks the last door with a running thought, as NextStepOnThough does, but without its
    // conditions on clicking and appearing.
    ThoughDoor* last = nullptr;
    for (const auto& door : though_Manager->activeThoughList)
        if (door && door->thoughIndex != -1) last = door.get();
    if (last) though_Manager->Choose(last, index);
}

// Returns -1 when there is no thought part.
int UI_Manager::GetThoughNumber() const { return though_Manager ? though_Manager->GetThoughNumber() : -1; }

Though_Utils* UI_Manager::GetThoughUtils() const { return though_Manager.get(); }

void UI_Manager::CheckIfThoughNeedFinish() {
    // lastPhrase works as a one-time request: it is lowered below once the texts are cleared, so
    // further calls do nothing until it is raised again.
    if (!though_Manager || !though_Manager->lastPhrase) return;
    though_Manager->DeactivateAllText();
    though_Manager->lastPhrase = false;
}

void UI_Manager::DeactivateAllText() {
    if (dialog_Manager) dialog_Manager->DeactivateAllText();
    if (choice_Manager) choice_Manager->DeactivateAllText();
    if (though_Manager) though_Manager->DeactivateAllText();
}

// Restores the dialogue and the thoughts. The choice buttons hidden by DeactivateAllText are left
// as they are.
void UI_Manager::ReactivateText() {
    if (dialog_Manager) dialog_Manager->ReactivateText();
    if (though_Manager) though_Manager->ReactivateText();
}

// The white panel and the blur -----------------------------------------------------------------
void UI_Manager::ActivateRestartButton() {
    if (restartButton) restartButton->entity()->SetActive(true);
}

void UI_Manager::SetBlurImmediattly(float intensity) {
    if (overallUI && overallUI->blurEffect) overallUI->blurEffect->SetBlurImmediattly(intensity);
}

void UI_Manager::SetBlurSmoothly(float intensity, float seconds) {
    if (overallUI && overallUI->blurEffect) overallUI->blurEffect->SetBlurSmoothly(intensity, seconds);
}

void UI_Manager::PanelWhiteShow() {
    if (overallUI) overallUI->PanelWhiteShow();
}

void UI_Manager::PanelWhiteShow(const ActionList& whenFull, const ActionList& whenEmpty) {
    if (!overallUI) {
        // Nothing to cover the passage with: it happens at once.
        Log::Error("UI_Manager has no overallUI: the white panel's actions run at once");
        // The order of the covered passage is kept: all the actions for the full panel run before
        // those for the empty one.
        for (const auto& a : whenFull) if (a) a();
        for (const auto& a : whenEmpty) if (a) a();
        return;
    }
    // Both lists are registered before the panel starts, so an event raised during the call below
    // still reaches them. Empty functions are skipped, as calling one would throw.
    for (const auto& a : whenFull)
        if (a) overallUI->onPanelFull.Add(a);
    for (const auto& a : whenEmpty)
        if (a) overallUI->onPanelEmpty.Add(a);
    overallUI->PanelWhiteShow();
}

// Without an overallUI neither this nor PanelWhiteEmpty reports true.
bool UI_Manager::PanelWhiteFull() const { return overallUI && overallUI->whiteFull; }
bool UI_Manager::PanelWhiteEmpty() const { return overallUI && overallUI->whiteEmpty; }

void UI_Manager::CameFromOpening() {
    if (overallUI) overallUI->CameFromOpening();
}

void UI_Manager::PanelWhiteHide(bool startWhite) {
    if (overallUI) overallUI->PanelWhiteHide(startWhite);
}

void UI_Manager::PanelWhiteHide(Action whenEmpty, bool startWhite) {
    if (!overallUI) {
        // With no panel to wait for, the action runs at once, so whatever the caller chained to it
        // still happens.
        if (whenEmpty) whenEmpty();
        return;
    }
    // Added before the hide begins, for the same reason as in PanelWhiteShow.
    if (whenEmpty) overallUI->onPanelEmpty.Add(std::move(whenEmpty));
    overallUI->PanelWhiteHide(startWhite);
}

// The day --------------------------------------------------------------------------------------
void UI_Manager::StartLastDay() {
    Log::Info("StartLastDay() :" + engine::ValueText(engine::Time::now()));
    // The timeline is started before the dialogue. Each is optional: a scene without a timeline
    // manager still starts its dialogue.
    if (auto* hub = GameManager::instance.get(); hub && hub->timeline_manager) hub->timeline_manager->StartLastDay();
    if (auto* story = Story()) story->StartDialog();
}

void UI_Manager::Quit() { engine::Application::Quit(0); }

void UI_Manager::Restart() {
    if (auto* hub = GameManager::instance.get()) hub->Restart();
}
