/*
 * Plays one memory as a timeline the player can scrub while an ink script shows its lines on the
 * thought display. ActivateMemory chooses the mode; from then on Update runs
 * TimelineSpeedManagement, which reads the input axis and picks one of three steps: eased speed,
 * whole images, or a director that plays by itself. The step sets the director's time or speed,
 * then CheckIfAudioNeeded fires the markers that GetAllMarker collected. firstPass, thoughFinish
 * and waitForClick are shared by the script side and the time side, and decide whether a scrub or
 * a click counts. StartFinish ends the visit behind a white panel and returns to the hub.
 */
#include "game/scenes/memorie_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/camera/screen.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/option_data.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/camera_manager.hpp"
#include "game/staging/mirror.hpp"

using engine::Log;

namespace {
// These accessors give null when their singleton does not exist, so callers test the result before
// using it. Cameras also gives null when there is no GameManager.
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }
GameManager* Hub() { return GameManager::instance.get(); }
CursorEmulator* Cursor() { return CursorEmulator::instance.get(); }
Camera_Manager* Cameras() { return Hub() ? Hub()->camera_manager.get() : nullptr; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Falls back on the shared options when there is no hub or the hub has none of its own, so callers
// get a reference and need no null test.
OptionData& Options() {
    GameManager* hub = Hub();
    return hub && hub->optionData ? *hub->optionData : GameManager::SharedOptions();
}
// The scrub tutorial belongs to the thought display; a display without one shows none.
template <class UI>
void DisplayTutorialOn(UI& ui) {
    // The test is made at compile time, and the call is dropped for a UI type that has no such
    // method. This works only because the function is a template: in a plain function the missing
    // method would be a compile error.
    if constexpr (requires { ui.DisplayTutorial(); }) ui.DisplayTutorial();
}
template <class UI>
void FinishLeftTutorialOn(UI& ui) {
    if constexpr (requires { ui.FinishLeftTutorial(); }) ui.FinishLeftTutorial();
}
template <class UI>
void FinishRightTutorialOn(UI& ui) {
    if constexpr (requires { ui.FinishRightTutorial(); }) ui.FinishRightTutorial();
}
// Sets the flag that TimelineSpeedManagement reads through the same Hub() call; while it is true,
// the scrub axis is ignored. Without a hub, nothing is stored.
void SetCantClick(bool value) {
    if (Hub()) Hub()->cantClickOnTD = value;
}
}  // namespace

// Ties quoted field names to members. The strings are the outside names of the fields, so renaming
// a member does not require changing its string, while changing a string breaks the match with
// data stored under the old one.
void Memorie_Manager::DeclareFields(engine::FieldList<Memorie_Manager>& f) {
    f("timelineDirector", &Memorie_Manager::timelineDirector)("currentInk", &Memorie_Manager::currentInk);
    f("thoughDoorList", &Memorie_Manager::thoughDoorList)("localGameManager", &Memorie_Manager::localGameManager);
    f("inkVariableForThisMemorie", &Memorie_Manager::inkVariableForThisMemorie);
    f("itemWhoBroughtYouHere", &Memorie_Manager::itemWhoBroughtYouHere)("ui_mng", &Memorie_Manager::ui_mng);
    f("mouseLook", &Memorie_Manager::mouseLook)("memoriesBound", &Memorie_Manager::memoriesBound);
    f("loop", &Memorie_Manager::loop)("earlyQuit", &Memorie_Manager::earlyQuit)("skipFirstPass", &Memorie_Manager::skipFirstPass);
    f("firstPassDefaultTimingBetweenSkip", &Memorie_Manager::firstPassDefaultTimingBetweenSkip);
    f("firstPassSpeed", &Memorie_Manager::firstPassSpeed)("quickRewindSpeed", &Memorie_Manager::quickRewindSpeed);
    f("baseSpeed", &Memorie_Manager::baseSpeed)("thoughSpeed", &Memorie_Manager::thoughSpeed);
    f("forwardSpeed", &Memorie_Manager::forwardSpeed)("backwardSpeed", &Memorie_Manager::backwardSpeed);
    f("changeSpeedDelta", &Memorie_Manager::changeSpeedDelta)("speedIntoParam", &Memorie_Manager::speedIntoParam);
    f("trails", &Memorie_Manager::trails)("speedIntoTrailLenght", &Memorie_Manager::speedIntoTrailLenght);
    f("trailsAlpha", &Memorie_Manager::trailsAlpha)("objectsComposingTheDream", &Memorie_Manager::objectsComposingTheDream);
    f("dynamicItem", &Memorie_Manager::dynamicItem)("frameBySeconds", &Memorie_Manager::frameBySeconds);
    f("phoneAnimator", &Memorie_Manager::phoneAnimator)("startTime", &Memorie_Manager::startTime);
    f("dollHouse", &Memorie_Manager::dollHouse)("canGoBack", &Memorie_Manager::canGoBack);
    f("holdForFrames", &Memorie_Manager::holdForFrames)("maxBlitIntensity", &Memorie_Manager::maxBlitIntensity);
    f("gainByFirstClick", &Memorie_Manager::gainByFirstClick)("gainByClick", &Memorie_Manager::gainByClick);
    f("loosePerSeconds", &Memorie_Manager::loosePerSeconds)("lastImageForSnapShot", &Memorie_Manager::lastImageForSnapShot);
    f("showSpeedDebug", &Memorie_Manager::showSpeedDebug)("theTrueSkarn", &Memorie_Manager::theTrueSkarn);
    f("slowDownDependingOnCurrentTDActiveness", &Memorie_Manager::slowDownDependingOnCurrentTDActiveness);
    f("secondaryManager", &Memorie_Manager::secondaryManager)("tutorialFinishL", &Memorie_Manager::tutorialFinishL);
    f("tutorialFinishR", &Memorie_Manager::tutorialFinishR)("minMaxSpeed", &Memorie_Manager::minMaxSpeed);
    f("ratioed", &Memorie_Manager::ratioed);
}

// ---------------------------------------------------------------------------------------------
// The ink runner's side

void Memorie_Manager::AddAllIconPossible() { IconLists::BuildMemory(iconList); }

void Memorie_Manager::EmptyThough() {
    if (ui_mng) ui_mng->EmptyThough();
}

void Memorie_Manager::EmptyDial() {
    if (ui_mng) ui_mng->EmptyDial();
}

// A line without a voice has nothing to move it on, so it starts the wait that lets a click do so.
// The dialogue is emptied so that a thought and a dialogue line are not shown together.
void Memorie_Manager::UpdateText(const std::string& text) {
    if (ui_mng) {
        ui_mng->UpdateText(text);
        ui_mng->EmptyDial();
    }
    StartSequence(WaitForClick_Coroutine());
}

// The voiced form starts no click wait here; VoicelinePlayAndAutoSkip takes charge of moving on.
// It gets false for a thought, while UpdateDialWithVoiceline passes true.
void Memorie_Manager::UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) {
    if (ui_mng) {
        ui_mng->UpdateText(text);
        ui_mng->EmptyDial();
    }
    VoicelinePlayAndAutoSkip(id, delay, false);
}

// The mirror of the thought version: the dialogue is filled and the thought emptied.
void Memorie_Manager::UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) {
    if (ui_mng) {
        ui_mng->UpdateDial(text, id);
        ui_mng->EmptyThough();
    }
    VoicelinePlayAndAutoSkip(id, delay, true);
}

void Memorie_Manager::UpdateChoiceText(const std::string& text, int count) {
    if (ui_mng) ui_mng->UpdateChoiceText(text, count);
    // With choices on screen a plain click must not advance the script, so Update's click branch
    // is closed until a later line opens it again.
    waitForClick = false;
}

float Memorie_Manager::VoicelineDefaultTiming(float currentVal) {
    // A value of -1 during the first pass is answered with the first pass's own timing, so its
    // lines follow one another at that pace; in the other cases the answer is -1.
    return firstPass && currentVal == -1.0f ? firstPassDefaultTimingBetweenSkip : -1.0f;
}

engine::Sequence Memorie_Manager::WaitForClick_Coroutine() {
    // When the story offers choices, the wait ends here and waitForClick stays as it was: picking
    // a choice moves the script, not a click on the line.
    if (currentStory && !currentStory->currentChoices().empty()) co_return;
    waitForClick = false;
    // Clicks during the first unskippablityTiming seconds do not count, so the release of the
    // click that brought up this line cannot skip it at once.
    co_await engine::Wait::Seconds(unskippablityTiming);
    co_await engine::Wait::While([this] {
        return ui_mng && ui_mng->enterTween.IsActive() && ui_mng->exitTween.IsActive() && ui_mng->enterDial.IsRunning() &&
               ui_mng->exitDial.IsRunning();
    });
    waitForClick = true;
}

void Memorie_Manager::HandleCrash() {
    if (ui_mng) ui_mng->EmptyThough();
    if (!hubGameManager) {
        Log::Error("No crash GM in memory. Testing memories only.");
    } else if (multiMemoryConclusion) {
        // The conclusion's lines carry its own name (ChangeStory takes the script as the current one).
        auto conclusion = std::move(multiMemoryConclusion);
        // Clearing the member makes the conclusion play once: when the script next runs out,
        // HandleCrash finds no conclusion and goes to StartFinish. A conclusion that cannot be
        // opened also goes straight to the finish.
        multiMemoryConclusion.reset();
        if (ChangeStory(conclusion)) NextStepOnInk();
        else StartFinish();
    } else {
        StartFinish();
    }
    // The cursor is let go on every path, including the one without a hub, because LaunchThough
    // may have forced it to the centre.
    if (Cursor()) Cursor()->StopForceToCenter();
}

// During the first pass the door is held back until the pass is over, because the player cannot
// scrub or click then. The script itself does not wait: with keepGoing it goes on at once, even
// though the door may appear much later.
void Memorie_Manager::SpawnThoughDoor(const std::string& flagName, bool keepGoing) {
    if (firstPass) StartSequence(SpawnDoorAfterFirstPass(flagName));
    else ActivateThoughDoor(flagName);
    if (keepGoing) NextStepOnInk();
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could point to a destroyed string once the wait resumes.
engine::Sequence Memorie_Manager::SpawnDoorAfterFirstPass(std::string flagName) {
    co_await engine::Wait::While([this] { return firstPass; });
    ActivateThoughDoor(flagName);
}

void Memorie_Manager::LaunchThough(ThoughDoor& door) {
    if (!ChangeStory(door.textToPlay)) {
        // A door without a readable script opens no thought: the memory goes on as before.
        return;
    }
    // The carried values are written after ChangeStory, so they land in the door's script, and
    // before NextStepOnInk, so that its first lines and conditions already see them.
    UpdateVariableInCurrentStory();
    SetCantClick(true);
    // From here ComputeNewTime aims for thoughSpeed, scrubbing is off, and a click can advance the
    // script once waitForClick allows it.
    thoughFinish = false;
    NextStepOnInk();
    SetMouseLook();
    if (!theTrueSkarn) {
        // The view stops following the mouse while the thought is open; EndOfThisThough_Virtual
        // turns it back on. The cursor is pulled to the centre only when a camera move goes with
        // the thought.
        if (mouseLook) mouseLook->trackMouse = false;
        if (currentCamToGo && Cursor()) Cursor()->StartForceToCenter();
    }
}

void Memorie_Manager::EndOfThisThough_Virtual() {
    // The values are read first, while currentStory is still the script of the thought that ended,
    // so the next LaunchThough can pass them on.
    SaveVariableFromCurrentStory();
    SetMouseLook();
    if (mouseLook) {
        mouseLook->trackMouse = true;
        if (Cursor()) Cursor()->StopForceToCenter();
    }
    if (currentCamToGo) {
        // Priority 0 lets another virtual camera take the view back. Input stays blocked for a
        // moment during that return, and the reference is dropped last, so a later thought without
        // a camera does not repeat the move.
        currentCamToGo->priority = 0;
        StartSequence(CantClickOrMoveWhenNotOnRail());
        SecondaryCam_GoBack();
        currentCamToGo.reset();
    }
    if (frameBySeconds <= 0.0f && Cursor()) Cursor()->SetMiddle();
}

// Blocks scrubbing for 1.5 seconds, then clears the flag whatever its value was before.
engine::Sequence Memorie_Manager::CantClickOrMoveWhenNotOnRail() {
    SetCantClick(true);
    co_await engine::Wait::Seconds(1.5f);
    SetCantClick(false);
}

// ---------------------------------------------------------------------------------------------
// Carried booleans

void Memorie_Manager::SaveVariableFromCurrentStory() {
    // Starts from an empty map, so names no longer in the list do not linger from an earlier
    // thought.
    inkVariableValueForThisMemory.clear();
    for (const auto& name : inkVariableForThisMemorie) {
        bool value = false;
        const ink::Value v = currentStory ? currentStory->variablesState().get(name) : ink::Value{};
        // An int counts as true only when it is exactly 1, so both 0 and 2 are saved as false. A
        // value that is neither int nor bool is logged and also saved as false.
        if (v.type() == ink::ValueType::Int) value = v.asInt() == 1;
        else if (v.type() == ink::ValueType::Bool) value = v.asBool();
        else Log::Error("cast to int AND bool didn't work for " + name);
        inkVariableValueForThisMemory[name] = value;
    }
}

void Memorie_Manager::UpdateVariableInCurrentStory() {
    if (!currentStory) return;
    auto& vars = currentStory->variablesState();
    for (const auto& [name, value] : inkVariableValueForThisMemory) {
        // A script that does not declare the name is left alone rather than made to fail.
        if (!vars.contains(name)) {
            Log::Warning("The thought " + currentInkName() + " does not declare " + name + "; it is not carried into it.");
            continue;
        }
        // The value is written as a bool, even when it was read from an int in the script that set
        // it.
        vars.set(name, ink::Value::fromBool(value));
    }
}

// Loads the script into a temporary story just to list its global names. They are added to the
// list without clearing it, so ResetInkVariable has to come first if the names should not be there
// twice.
void Memorie_Manager::LoadInkVariable() {
    if (!currentInk) return;
    ink::Story story(currentInk->text);
    if (!story.loaded()) return;
    for (const auto& name : story.variablesState().globalNames()) inkVariableForThisMemorie.push_back(name);
}

void Memorie_Manager::ResetInkVariable() { inkVariableForThisMemorie.clear(); }

// ---------------------------------------------------------------------------------------------
// Start, claim, activation

void Memorie_Manager::Start() {
    // The search goes from the field to this entity's own component, then to the first director in
    // the same scene. The scene test matters because another scene's director could be found too,
    // and this class would then drive the wrong timeline.
    if (!timelineDirector) timelineDirector = GetComponent<engine::timeline::Director>();
    if (!timelineDirector && entity()) {
        for (auto* d : engine::Object::FindAll<engine::timeline::Director>(true))
            if (d->entity()->scene() == entity()->scene()) {
                timelineDirector = d;
                break;
            }
    }
    if (timelineDirector) {
        if (timelineDirector->graphValid()) timelineDirector->SetSpeed(0.0);
        // The memory moves its time by hand each frame; a director playing as well would move it twice.
        timelineDirector->SetSpeed(0.0);
        timelineDirector->Pause();
        // The length is read once here, and the per-frame steps use this copy, so a timeline
        // swapped in later would need it refreshed.
        timelineDuration = timelineDirector->duration();
    }
    SetMouseLook();
    AddAllIconPossible();
    musicDone = false;
    // Runs after the director is found, since the markers come from its asset and the first ones
    // are armed from its current time.
    GetAllMarker();
    selfStart_ = StartSequence(SelfStart());
    for (auto& rt : renderTextures)
        if (rt) rt->SetSize(engine::Screen::width(), engine::Screen::height());
    for (auto& trail : trails) {
        if (!trail) continue;
        for (auto& m : trail->materials())
            if (m) m->SetColor(engine::Color{1.0f, 1.0f, 1.0f, Clamp01(trailsAlpha)});
    }
}

// Lets a memory scene run on its own. A hub item that sets holdByAnItemInHub within the half
// second prevents this, and the memory then waits for an outside call to ActivateMemory.
engine::Sequence Memorie_Manager::SelfStart() {
    co_await engine::Wait::Seconds(0.5f);
    if (!holdByAnItemInHub) ActivateMemory(false);
}

// The first hub given is kept; later calls change nothing while it exists.
void Memorie_Manager::SethubGameManager(GameManager* hub) {
    if (!hubGameManager) hubGameManager = hub;
}

void Memorie_Manager::ShowDreamObjects(bool show) {
    for (std::size_t i = 0; i < objectsComposingTheDream.size(); ++i) {
        auto& o = objectsComposingTheDream[i];
        if (!o) {
            Log::Error("objectsComposingTheDream has an empty entry at " + std::to_string(i) + " in " +
                       (entity() ? entity()->name() : std::string()));
            continue;
        }
        o->SetActive(show);
    }
}

void Memorie_Manager::DeactivateMemory() {
    Log::Info("Deactivation " + engine::ValueText(engine::Time::unscaledNowAsDouble()));
    DeactivateAllDoor();
    ShowDreamObjects(false);
    if (Audio()) {
        Audio()->SetTrueSkarn(false);
        Audio()->SetNineMemories(false);
    }
}

void Memorie_Manager::ActivateMemory(bool forceFirstPass) {
    // The change is made to the field itself, so the memory stays on its first-pass setting for
    // later activations too.
    if (forceFirstPass) skipFirstPass = false;
    ShowDreamObjects(true);
    if (skyboxMemories) engine::RenderSettings::skybox = skyboxMemories;
    if (!localGameManager) {
        for (auto* gm : engine::Object::FindAll<GameManager>(false)) {
            localGameManager = gm;
            break;
        }
    }
    if (localGameManager) {
        localGameManager->Switch();
        localGameManager->ChangeRenderer_PostProcess();
    }
    if (Options().motionSickness && Cursor()) Cursor()->ChangeToMemories_MotionSickness();

    if (ui_mng) ui_mng->WhitePanelDisappear();
    ChangeStory(currentInk);
    SetTimelineTime(startTime);
    // The framed mode sets the timeline from its own time each frame: left where a scrub before the
    // activation put it (the memory's step runs from its loading), the first pass would begin at the
    // end and be over at once, leaving the script's later lines waiting for a click no one can give.
    realTime = startTime;
    if (Audio()) {
        Audio()->SetTrueSkarn(theTrueSkarn);
        Audio()->SetNineMemories(!theTrueSkarn);
    }
    // theTrueSkarn takes this branch even when skipFirstPass is set. It leaves firstPass alone and
    // starts the director, because ComputeNewTime_TrueSkarn steers the director's speed, while the
    // other modes move a paused director by hand.
    if (!skipFirstPass || theTrueSkarn) {
        Log::Info("Goes for first pass");
        if (theTrueSkarn) {
            if (timelineDirector) timelineDirector->Play();
        } else {
            firstPass = true;
        }
        if (Audio()) {
            Audio()->Change_MemoryExposition(true);
            Audio()->Change_MemoryFirstVisit(true);
        }
        SetRootSpeed(firstPassSpeed);
    } else {
        Log::Info("Skip first pass");
        firstPass = false;
        if (Audio()) {
            Audio()->Change_MemoryFirstVisit(false);
            Audio()->Change_MemoryExposition(false);
        }
        SetRootSpeed(baseSpeed * GetSpeedReducer());
        // With no first pass the player may scrub at once, which needs both no open thought and no
        // click block.
        thoughFinish = true;
        SetCantClick(false);
    }
    // The script starts only after firstPass is settled, because its first step may reach
    // SpawnThoughDoor or VoicelineDefaultTiming, and both branch on that flag.
    NextStepOnInk();
    if (frameBySeconds > 0.0f && Cursor()) Cursor()->SetFree();
    // A first visit shows object 0, a later one object 1. Without a phoneAnimator, step 1 also
    // sets canGoBack, which lets the time go below startTime.
    if (dollHouse) ChangeDynamicItem(skipFirstPass ? 1 : 0);
    if (Audio()) {
        Audio()->Play_CarCrash_MemoriesLaunch();
        Audio()->Change_MemoriesScoundscape(itemWhoBroughtYouHere);
        Audio()->Play_MemoriesScoundscape_Start();
    }
}

// ---------------------------------------------------------------------------------------------
// Doors, cameras, input facade

void Memorie_Manager::HoverTD(ThoughDoor& door, bool value) {
    const std::string name = door.needKey ? FlagUtils<KeyThough>::stringFromEnumValue(door.correspondingFlag) : door.corresponding_ID;
    auto it = std::find(thoughHover.begin(), thoughHover.end(), name);
    if (value && it == thoughHover.end()) thoughHover.push_back(name);
    if (!value && it != thoughHover.end()) thoughHover.erase(it);
}

void Memorie_Manager::SecondaryCam_GoOn(engine::Transform* target) {
    if (secondaryManager && target) secondaryManager->GoOn(*target);
}

void Memorie_Manager::SecondaryCam_GoBack() {
    if (secondaryManager) secondaryManager->GoBack();
}

// Gives -1 when there is no display or no current thought, which is different from a thought with
// 0 entries.
int Memorie_Manager::GetThoughCurrentSize() const {
    if (!ui_mng || ui_mng->currentThoughIndex == -1) return -1;
    const int count = ui_mng->GetThoughNumber();
    // The input facade polls this every frame: the line is written when the count changes.
    if (count != lastLoggedCount_) Log::Info("Return !!" + std::to_string(count));
    lastLoggedCount_ = count;
    return count;
}

void Memorie_Manager::Choose_ByController(int choiceNumber) {
    // A choice made while the thought is still coming in is dropped, not kept for later.
    if (!ui_mng || ui_mng->enterTween.IsActive()) return;
    if (Audio()) Audio()->Play_ClickThoughChoice(true);
    // The old choices are cleared before Choose runs, so whatever the script puts up next is not
    // wiped with them.
    ui_mng->CleanChoice();
    Choose(choiceNumber);
}

Though_Utils* Memorie_Manager::GetThoughUtils() const { return ui_mng.get(); }

void Memorie_Manager::ChangeDynamicItem(int step) {
    // An animator takes the step as its Face number and replaces the object list completely; no
    // range is checked on this path and canGoBack is not touched.
    if (phoneAnimator) {
        phoneAnimator->SetInteger("Face", step);
        return;
    }
    if (dynamicItem.empty()) {
        Log::Error("Called dynamic Item via INK in " + FlagUtils<MemoryItemEnum>::stringFromEnumValue(itemWhoBroughtYouHere) +
                   " but no dynamic item set.");
        return;
    }
    // All objects are switched off before the step is checked, so an out-of-range step leaves none
    // shown. With 3 objects, steps 0 to 2 are valid and step 3 logs the error.
    for (auto& o : dynamicItem)
        if (o) o->SetActive(false);
    // A negative step (an unreadable 🍉 value) names no object either.
    if (step >= 0 && step < static_cast<int>(dynamicItem.size())) {
        if (auto& o = dynamicItem[static_cast<std::size_t>(step)]) o->SetActive(true);
        if (dollHouse && step > 0) canGoBack = true;
    } else {
        Log::Error("Dynamic item have only " + std::to_string(dynamicItem.size()) + " step, and you ask for step : " +
                   std::to_string(step));
    }
}

// Keeps a MouseLook that is active and otherwise takes the first one found. If none is found the
// old reference stays, so callers still test it for null.
void Memorie_Manager::SetMouseLook() {
    if (!mouseLook || !mouseLook->isActiveAndEnabled()) {
        if (auto* found = engine::Object::FindFirst<MouseLook>(false)) mouseLook = found;
    }
}

// A factor for the target speeds: the option's reducer when motion sickness is on, else 1.
// First-pass speed in ComputeNewTime is not scaled by it.
float Memorie_Manager::GetSpeedReducer() const {
    const OptionData& o = Options();
    return o.motionSickness ? o.motionSickness_speedReducer : 1.0f;
}

void Memorie_Manager::Quit() { StartFinish(); }
void Memorie_Manager::FinishMemoryAndGoesBack() { StartFinish(); }

void Memorie_Manager::Debug_TestMemorieMusic_Start() {
    if (Audio()) Audio()->Play_MemoriesMusic_Start(memoriesBound);
}
void Memorie_Manager::Debug_TestMemorieMusic_Stop() {
    if (Audio()) Audio()->Play_MemoriesMusic_Stop(memoriesBound);
}

// ---------------------------------------------------------------------------------------------
// The end

void Memorie_Manager::StartFinish() {
    // ⛐, the end of a first pass with an early quit and the bindings may all end the memory; the
    // hub takes the player back once.
    if (finish_.IsRunning()) return;
    finish_ = StartSequence(FinishMemoryAndGoestBack_Coroutine());
}

engine::Sequence Memorie_Manager::FinishMemoryAndGoestBack_Coroutine() {
    if (ui_mng) ui_mng->WhitePanelAppear();
    if (Audio()) {
        if (frameBySeconds > 0.0f) Audio()->Stop_HurtBodySwap();
        Audio()->Play_MemoryFinalTransition();
        Audio()->Play_MemoriesScoundscape_Stop();
    }
    // Without a white panel there is nothing to wait for.
    co_await engine::Wait::While([this] { return ui_mng && ui_mng->whitePanel && ui_mng->whitePanel->color.a < 1.0f; });
    // The memory is taken down only once the panel is fully opaque, so the objects do not vanish
    // in view. Without a hub the coroutine ends after this, with the memory off.
    DeactivateMemory();
    GameManager* hub = hubGameManager.get();
    if (!hub) co_return;
    hub->Switch();
    // The crash director is asked first; the bedroom director is used only when the hub has no
    // crash director.
    if (Crash_Manager* crash = hub->crash_manager.get()) {
        crash->MemoriesVisited(memoriesBound);
        crash->ReactivateCrashScene(itemWhoBroughtYouHere);
    } else if (Bedroom_Manager* bedroom = hub->bedroom_manager.get()) {
        bedroom->ReactivateBedroomScene(memoriesBound, itemWhoBroughtYouHere);
    } else {
        Log::Error("The hub " + hub->entity()->name() + " has no crash or bedroom director to go back to.");
    }
}

// ---------------------------------------------------------------------------------------------
// The per-frame step

double Memorie_Manager::Time() const { return timelineDirector ? timelineDirector->time() : 0.0; }

void Memorie_Manager::SetTimelineTime(double t) {
    if (timelineDirector) timelineDirector->SetTime(t);
}

void Memorie_Manager::SetRootSpeed(double s) {
    if (timelineDirector) timelineDirector->SetSpeed(s);
}

// Start pauses the director, and a paused director does not apply a newly set time to the scene by
// itself. Evaluate does that, so the steps that move time by hand call this last.
void Memorie_Manager::EvaluateIfStill() {
    if (timelineDirector && !timelineDirector->isPlaying()) timelineDirector->Evaluate();
}

void Memorie_Manager::Update() {
    GameManager* hub = Hub();
    if (hub && hub->pause) {
        // The framed mode keeps its image during a pause by setting the director's time again from
        // realTime, which does not move here.
        if (frameBySeconds > 0.0f) SetTimelineTime(framedTime(realTime));
        return;
    }
    TimelineSpeedManagement();
    // A click advances the script when the first pass is over, a thought is open and its line
    // accepts clicks. It reacts to the release of the button.
    if (!firstPass && ControlManagement::GetMouseClickUp(0) && !thoughFinish && waitForClick) {
        // Voices are cut before the next step, since that step may start a new voice line that
        // would otherwise be cut as well.
        if (Audio()) Audio()->CutAllCurrentVoiceline();
        NextStepOnInk();
    }
}

void Memorie_Manager::TimelineSpeedManagement() {
    float y = 0.0f;
    GameManager* hub = Hub();
    // The axis is read only with no thought open and no click block; otherwise y stays 0 and the
    // steps treat it as no input.
    if (thoughFinish && !(hub && hub->cantClickOnTD)) {
        const float axis = ControlManagement::GetMemoriesForwardAxis();
        if (!(debugTools && debugTools->isActiveAndEnabled())) y = axis;
        if (axis > 0.0f && thoughHover.empty()) {
            y = axis;
            // The flag makes each tutorial half finish once, and it is set even when there is no
            // display to tell.
            if (!tutorialFinishL) {
                if (ui_mng) FinishLeftTutorialOn(*ui_mng);
                tutorialFinishL = true;
            }
        } else if (axis < 0.0f) {
            y = axis;
            if (!tutorialFinishR) {
                if (ui_mng) FinishRightTutorialOn(*ui_mng);
                tutorialFinishR = true;
            }
        }
    }
    // theTrueSkarn wins over the framed mode, and it takes no input axis at all.
    if (theTrueSkarn) ComputeNewTime_TrueSkarn();
    else if (frameBySeconds > 0.0f) ComputeFramedTime(y);
    else ComputeNewTime(y);
    if (!thoughHover.empty() && Cursor()) Cursor()->Overing();
}

// Shared by the looping and the framed steps when the first pass reaches the end. The non-looping
// end in ComputeNewTime does this work itself, because it goes on to a rewind.
void Memorie_Manager::EndFirstPass() {
    firstPass = false;
    if (Audio()) Audio()->Change_MemoryExposition(false);
    if (earlyQuit) StartFinish();
}

void Memorie_Manager::ComputeNewTime(float yAxis) {
    const float r = GetSpeedReducer();
    const float dt = engine::Time::delta();
    float target;
    // clickHold marks a scrub in progress, so the click and release sounds play once per press and
    // not on each frame.
    auto release = [this] {
        if (!clickHold) return;
        clickHold = false;
        if (Audio()) Audio()->Play_ReleaseInMemory();
    };
    // The order sets the priority: the first pass keeps its speed even with a thought open, then
    // the rewind, then an open thought, and the player's input comes after these.
    if (firstPass) {
        target = firstPassSpeed;
    } else if (rewindTime) {
        target = quickRewindSpeed * r;
    } else if (!thoughFinish) {
        target = thoughSpeed * r;
        release();
    } else if (yAxis != 0.0f) {
        target = (yAxis > 0.0f ? forwardSpeed : backwardSpeed) * r;
        if (!clickHold) {
            clickHold = true;
            if (Audio()) Audio()->Play_ClickInMemory();
        }
    } else {
        target = baseSpeed * r;
        release();
    }
    // Moves the speed part of the way to its target. With lastSpeed 0, target 2, dt 0.02 and
    // changeSpeedDelta 5, the share is 0.1 and s becomes 0.2. The clamp keeps a long frame from
    // overshooting the target.
    const float s = lastSpeed + (target - lastSpeed) * Clamp01(dt * changeSpeedDelta);
    // A negative product means the speed changed sign, for example from 0.1 to -0.05. The armed
    // markers lie on the old side, so both are searched again in the new direction.
    if (lastSpeed * s < 0.0f) {
        UpdateNextAudioParamToDo(s >= 0.0f, dt);
        UpdateNextAudioEventToDo(s >= 0.0f, dt);
    }
    lastSpeed = s;
    double t;
    // The rewind counts in its own value, starting at the end. The eased speed may still be
    // positive for the first frames and carry this value past the end; the last branch below then
    // holds the timeline at its end.
    if (rewindTime) {
        rewindTimeValue += static_cast<double>(s) * dt;
        SetTimelineTime(rewindTimeValue);
        t = rewindTimeValue;
    } else {
        t = Time() + static_cast<double>(s) * dt;
    }
    FXChange(s);

    const double D = timelineDuration;
    // The lower limit is startTime until canGoBack opens the part before it.
    const double L = canGoBack ? 0.0 : startTime;
    if (t >= L && t <= D) {
        SetTimelineTime(t);
    } else if (t < L && loop) {
        // With a limit of 0 and a length of 60, t = -0.2 becomes 59.8, so the overshoot is kept.
        // The markers are then searched again from the new time, because the armed ones belong to
        // the other end.
        SetTimelineTime(t + D);
        if (Audio()) Audio()->Play_MemoryLoopWoosh();
        UpdateNextAudioParamToDo(false, 0.0f);
        UpdateNextAudioEventToDo(false, 0.0f);
    } else if (t < L) {
        // Reaching the lower limit is what ends the quick rewind: its sound stops and the player's
        // input comes back.
        if (rewindTime) {
            if (Audio()) Audio()->Play_MemoryRewindWoosh_Stop();
            rewindTime = false;
            SetCantClick(false);
        }
        SetTimelineTime(L);
    } else if (loop) {
        // A window no longer than a frame's step would wrap every frame; it wraps to its start.
        SetTimelineTime(D > 0.0 ? t - D : L);
        if (Audio()) Audio()->Play_MemoryLoopWoosh();
        if (firstPass) {
            EndFirstPass();
            if (memoriesBound == KeyThough::ALL_OR_NOTHING && ui_mng) DisplayTutorialOn(*ui_mng);
        }
        UpdateNextAudioParamToDo(true, 0.0f);
        UpdateNextAudioEventToDo(true, 0.0f);
    } else {
        SetTimelineTime(D);
        // Without a loop, the end of the first pass begins a rewind to the lower limit with input
        // blocked. firstPass is cleared here, so holding at the end on later frames does not begin
        // it again.
        if (firstPass) {
            firstPass = false;
            if (Audio()) {
                Audio()->Change_MemoryExposition(false);
                Audio()->Play_MemoryRewindWoosh_Start();
            }
            rewindTime = true;
            rewindTimeValue = D;
            SetCantClick(true);
            if (earlyQuit) StartFinish();
        }
    }
    const float param = speedIntoParam.Evaluate(s);
    if (Audio()) Audio()->SetMemorieSpeedParam(param);
    for (auto& trail : trails)
        if (trail) trail->time = speedIntoTrailLenght.Evaluate(s);
    if (showSpeedDebug) Log::Info("speed = " + engine::ValueText(param) + " (" + engine::ValueText(s) + ")");
    // Uses the time after this frame's move, including any wrap, not the t computed above.
    CheckIfAudioNeeded(Time(), s);
    EvaluateIfStill();
}

// The speed is limited before it is divided: with limits -2 and 3 and ratioed 10, a speed of 5
// gives 0.3. ratioed has to be nonzero. With motion sickness on, the effects are reset instead.
void Memorie_Manager::FXChange(float speed) {
    Camera_Manager* cams = Cameras();
    if (!cams) return;
    if (Options().motionSickness) cams->ResetPostProcess();
    else cams->RewindEffect(std::clamp(speed, minMaxSpeed.x, minMaxSpeed.y) / ratioed);
}

double Memorie_Manager::framedTime(double time) const {
    if (frameBySeconds <= 0.0f) return time;
    // Rounds down to the start of the current image: at 12 images a second, 1.30 gives 15.6, cut
    // to 15, so 1.25. A rate of 0 or less returns the time unchanged.
    return std::trunc(time * frameBySeconds) / frameBySeconds;
}

void Memorie_Manager::ComputeFramedTime(float yAxis) {
    const float dt = engine::Time::delta();
    const double n = frameBySeconds;
    int d = 0;
    if (yAxis != 0.0f) {
        clickHold = true;
        d = yAxis >= 0.0f ? 1 : -1;
    } else {
        clickHold = false;
    }
    // realTime keeps the unrounded time between frames. If the rounded time were carried on
    // instead, steps smaller than one image would be cut off each frame and the first pass would
    // never move.
    double x = realTime;
    auto frameShown = [this](double newX) {
        if (Audio()) Audio()->Play_HurtbodySwap(lastImageForSnapShot <= newX);
        // The mirrors are drawn again only when a new image is shown, as nothing moves between two
        // images.
        ManualMirrorRender::RenderAll();
    };
    // Acts only when the step crosses into another image: at 12 a second, 1.30 to 1.32 stays on
    // image 15, while 1.30 to 1.34 reaches image 16 and adds to the flash.
    auto moveTo = [&](double newX) {
        if (framedTime(newX) != framedTime(x)) {
            blitIntensityForFrame += gainByClick;
            frameShown(newX);
        }
        x = newX;
    };
    if (firstPass) {
        moveTo(x + static_cast<double>(firstPassSpeed) * dt);
    } else if (d != 0 && lastTimeClick == 0.0f) {
        blitIntensityForFrame += gainByFirstClick;
        x += d / n;
        frameShown(x);
        lastTimeClick += dt;
    } else if (d != 0 && lastTimeClick > holdForFrames) {
        moveTo(x + (d * dt > 0.0f ? forwardSpeed : backwardSpeed));
        lastTimeClick += dt;
    } else if (d != 0) {
        lastTimeClick += dt;
    } else {
        lastTimeClick = 0.0f;
    }
    const double D = timelineDuration;
    // Passing either end jumps to the other one exactly; the overshoot is not carried over.
    // Wrapping at the end is also what finishes the first pass.
    if (x < 0.0) {
        x = D;
    } else if (x > D) {
        x = 0.0;
        if (firstPass) EndFirstPass();
    }
    realTime = x;
    SetTimelineTime(framedTime(x));
    // The flash fades over time and is capped at 1. It is squared when used, so 0.5 gives a
    // quarter of maxBlitIntensity and weak values fade out softly.
    if (blitIntensityForFrame > 0.0f) blitIntensityForFrame = Clamp01(blitIntensityForFrame - dt * loosePerSeconds);
    if (Camera_Manager* cams = Cameras()) cams->RewindEffect(blitIntensityForFrame * blitIntensityForFrame * maxBlitIntensity);
    if (Audio()) Audio()->SetMemorieSpeedParam(static_cast<float>(d));
    CheckIfAudioNeeded(Time(), d);
    EvaluateIfStill();
}

void Memorie_Manager::ComputeNewTime_TrueSkarn() {
    if (!timelineDirector || !timelineDirector->graphValid()) return;
    const float dt = engine::Time::delta();
    float a = 0.0f;
    float h = -1.0f;
    const ThoughDoor* best = nullptr;
    for (const auto& door : thoughDoorList) {
        // Picks the active door with the highest activeness; on a tie the one earlier in the list
        // stays. With no such door, a stays 0 and h stays -1, which turns off the hold below.
        if (!door || door->inactive || door->activenessByTimeline <= 0.0f) continue;
        if (!best || door->activenessByTimeline > best->activenessByTimeline) best = door.get();
    }
    if (best) {
        a = best->activenessByTimeline;
        h = best->mirevand_hardTiming;
    }
    const float target = thoughFinish ? slowDownDependingOnCurrentTDActiveness.Evaluate(a) : thoughSpeed;
    float s = lastSpeed + (target * GetSpeedReducer() - lastSpeed) * Clamp01(dt * changeSpeedDelta);
    // The eased speed is stored before the hold can set s to 0, so easing goes on from it when the
    // hold ends.
    lastSpeed = s;
    FXChange(s);
    // This is a forecast of where the playing director will be, used to test the limits. It is not
    // written as the time; the director gets there through the speed set below.
    const double p = Time() + static_cast<double>(s) * dt;
    // A fully active door with a positive hard timing stops the timeline at that moment: at h =
    // 12, a forecast of 12.01 sets the time back to 12 with speed 0.
    if (h > 0.0f && a >= 1.0f && h <= p) {
        SetTimelineTime(h);
        s = 0.0f;
    }
    if (p > timelineDuration) {
        SetTimelineTime(timelineDuration);
        SetRootSpeed(0.0);
    } else {
        SetRootSpeed(s);
    }
    if (Audio()) Audio()->SetMemorieSpeedParam(speedIntoParam.Evaluate(s));
    CheckIfAudioNeeded(Time(), s);
}

// ---------------------------------------------------------------------------------------------
// Audio markers, in both directions

void Memorie_Manager::GetAllMarker() {
    listAudioEvent.clear();
    listAudioParam.clear();
    memorieEventLerpStart = nullptr;
    memorieEventLerpEnd = nullptr;
    const auto asset = timelineDirector ? timelineDirector->playableAsset : nullptr;
    if (asset) {
        for (const engine::timeline::TrackAsset* track : asset->GetOutputTracks()) {
            for (const auto& m : track->GetMarkers()) {
                const engine::timeline::Marker* marker = m.get();
                // typeid matches the exact class, so markers of a derived class are not collected.
                // The stored pointers do not own the markers, which belong to the asset and must
                // outlive these lists.
                if (typeid(*marker) == typeid(MarkerAudioEvent)) {
                    const auto* e = static_cast<const MarkerAudioEvent*>(marker);
                    // The two offset markers bound a stretch of time and are kept out of the list,
                    // so they are not armed as single events. If there are several of one kind,
                    // the last one read is used.
                    if (e->action == MarkerAudioEvent::state::start_offset) memorieEventLerpStart = e;
                    else if (e->action == MarkerAudioEvent::state::end_offset) memorieEventLerpEnd = e;
                    else listAudioEvent.push_back(e);
                } else if (typeid(*marker) == typeid(MarkerAudioParam)) {
                    listAudioParam.push_back(static_cast<const MarkerAudioParam*>(marker));
                }
            }
        }
    }
    UpdateNextAudioParamToDo(true, 0.0f);
    UpdateNextAudioEventToDo(true, 0.0f);
}

namespace {
// Finds the nearest marker strictly beyond the offset in the direction of travel, or null if none
// is left. With markers at 2, 5 and 9, now 5 and offset 0, forward gives 9 and backward gives 2.
// The list need not be sorted.
template <class M>
const M* Armed(const std::vector<const M*>& list, double now, bool forward, double offset) {
    const M* best = nullptr;
    for (const M* m : list) {
        if (!m) continue;
        if (forward ? m->time > now + offset && (!best || m->time < best->time)
                    : m->time < now - offset && (!best || m->time > best->time))
            best = m;
    }
    return best;
}
}  // namespace

void Memorie_Manager::UpdateNextAudioParamToDo(bool forward, float offset) {
    nextAudioParamIs = Armed(listAudioParam, Time(), forward, offset);
}

void Memorie_Manager::UpdateNextAudioEventToDo(bool forward, float offset) {
    nextAudioEventIs = Armed(listAudioEvent, Time(), forward, offset);
}

void Memorie_Manager::CheckIfAudioNeeded(double time, double speed) {
    const double now = Time();
    const double dt = engine::Time::delta();
    const double sigma = speed >= 0.0 ? 1.0 : -1.0;
    const bool forward = sigma > 0.0;
    // Multiplying by sigma lets one comparison serve both directions, with now + dt as the
    // boundary in each. With dt 0.02, a marker at 5 fires forward once now is above 4.98, and
    // backward once now is below 4.98.
    if (nextAudioParamIs && sigma * nextAudioParamIs->time < sigma * now + sigma * dt) {
        if (Audio()) Audio()->TryChangeParam(nextAudioParamIs->Param, static_cast<float>(nextAudioParamIs->value), true);
        // The offset carries the sign because Armed subtracts it when going backward: now - (-dt)
        // is again now + dt. The search therefore starts at the boundary just tested, and the
        // marker that fired is not found again.
        UpdateNextAudioParamToDo(forward, static_cast<float>(sigma * dt));
    }
    if (nextAudioEventIs && sigma * nextAudioEventIs->time < sigma * now + sigma * dt) {
        if (nextAudioEventIs->music) {
            // The music plays once per visit; met again it is neither played nor passed.
            if (!musicDone) {
                musicDone = true;
                if (Audio()) Audio()->PlayMarkerAudioEvent(*nextAudioEventIs);
                UpdateNextAudioEventToDo(forward, static_cast<float>(sigma * dt));
            }
        } else {
            if (Audio()) Audio()->PlayMarkerAudioEvent(*nextAudioEventIs);
            UpdateNextAudioEventToDo(forward, static_cast<float>(sigma * dt));
        }
    }
    if (memorieEventLerpStart && memorieEventLerpEnd) {
        const double a = memorieEventLerpStart->time;
        const double b = memorieEventLerpEnd->time;
        // Both ends are excluded, and a speed below 0.25 either way counts as outside, so the
        // sound stops when time nearly stands still.
        const bool inside = time > a && time < b && std::abs(speed) >= 0.25 && b > a;
        if (inside) {
            // -1 means the sound is not running. On entry, the position is given as a share of the
            // stretch before the sound starts: between 10 and 14, time 11 gives 0.25. It is not
            // updated while the time stays inside.
            if (lastLerpValue == -1.0f) {
                const float v = static_cast<float>((time - a) / (b - a));
                if (Audio()) {
                    Audio()->Time_OffsetForLerp(v);
                    Audio()->InstanceTryStart(memorieEventLerpStart->Event, true);
                }
                lastLerpValue = v;
            }
        } else if (lastLerpValue != -1.0f) {
            if (Audio()) Audio()->InstanceTryStop(memorieEventLerpStart->Event, false);
            lastLerpValue = -1.0f;
        }
    }
}
