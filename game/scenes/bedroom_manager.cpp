/*
 * Runs the bedroom scene: it steps the script, puts memory items in play, enters the memory behind
 * an item, takes the player back and leads to the final choice and the end menu. Start begins the
 * script or resumes a checkpoint, where a later stage is reached by restarting the script and
 * passing over a set number of lines. An item goes through LoadOneScene and FinishLoadScene into
 * its memory, and ReactivateBedroomScene with ReturnTransition brings the bedroom back. The flag
 * on allows hit tests and is off during these changes, while memoryItemUsed holds the items still
 * to be visited.
 */
#include "game/scenes/bedroom_manager.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/timeline/director.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/character_animation_manager.hpp"
#include "game/staging/timeline_manager.hpp"

namespace {
using engine::Log;
using Stage = Bedroom_Manager::BedroomDbgState;
using Speed = Timeline_Manager::SpeedState;
using MenuOS = Mirevand::UI::MenuOS::MenuOS;

// May return null, so callers test the result before use.
CursorEmulator* Cursor() { return CursorEmulator::instance.get(); }
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }
// LoadOneScene does not enter these scenes as memories, and ReactivateBedroomScene does not unload
// them.
bool IsStoryScene(SceneName s) {
    return s == SceneName::Intro || s == SceneName::LastDay || s == SceneName::CrashScene || s == SceneName::Bedroom;
}
std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so the characters are taken as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string SpeedName(Speed s) {
    switch (s) {
        case Speed::playing: return "playing";
        case Speed::fastForward: return "fastForward";
        case Speed::paused: return "paused";
        case Speed::rewind: return "rewind";
        case Speed::slowdown: return "slowdown";
    }
    return std::to_string(static_cast<int>(s));
}
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

void Bedroom_Manager::DeclareFields(engine::FieldList<Bedroom_Manager>& f) {
    DeclareHubFields(f);
    f("choiceMng", &Bedroom_Manager::choiceMng)("segmentBedroom", &Bedroom_Manager::segmentBedroom);
    // The tpStep fields are the line counts StageCount gives to the teleport. They depend on the
    // script: adding or removing a line before a stage means its count has to change as well.
    f("mouseLook", &Bedroom_Manager::mouseLook)("tpStep0", &Bedroom_Manager::tpStep0);
    f("tpStepCrucifix", &Bedroom_Manager::tpStepCrucifix)("tpStepAfterCrucifix", &Bedroom_Manager::tpStepAfterCrucifix);
    f("tpStepMarie003", &Bedroom_Manager::tpStepMarie003)("tpStepAllItem", &Bedroom_Manager::tpStepAllItem);
    f("tpStepKeyCar", &Bedroom_Manager::tpStepKeyCar)("tpStepAfterKeyCar", &Bedroom_Manager::tpStepAfterKeyCar);
    f("tpStepMarie006", &Bedroom_Manager::tpStepMarie006)("tpStepKeyTDChoice", &Bedroom_Manager::tpStepKeyTDChoice);
    f("tpStepKeyChoice", &Bedroom_Manager::tpStepKeyChoice)("tp_state", &Bedroom_Manager::tp_state);
}

void Bedroom_Manager::SetWhite(float a) {
    // Colour and alpha move together: 1 is opaque white and 0 is fully transparent.
    if (screenWhite) screenWhite->color = engine::Color(a, a, a, a);
}

void Bedroom_Manager::AddAllIconPossible() { IconLists::BuildBedroom(iconList); }

float Bedroom_Manager::VoicelineDefaultTiming(float currentVal) { return currentVal == -1.0f ? 2.0f : -1.0f; }

// Start -------------------------------------------------------------------------------------------
void Bedroom_Manager::Start() {
    SetUpCamera();
    if (!mouseLook) mouseLook = engine::Object::FindFirst<MouseLook>();
    AddAllIconPossible();
    // Remembers the bedroom's main script. ProcessTeleport goes back to it, and
    // EndOfThisThough_Virtual compares with it to tell the end of the main script from the end of
    // another one.
    tpInk = currentInk;
    GameManager* hub = GameManager::instance.get();
    GameData* data = GameData::instance.get();
    // The save's options replace the hub's only outside debug mode and when the save is not empty.
    if (data && !data->empty && !debugMode && hub && data->dataForTheOption) hub->optionData = data->dataForTheOption;
    // Has to come before StartInk, which does nothing without a loaded story.
    if (currentInk) ChangeStory(currentInk);
    if (choiceMng) choiceMng->Init();
    if (Cursor()) Cursor()->ChangeToBackFromMemories();
    if (hub) {
        hub->m_isLastDay = true;
        hub->RefreshRenderPipeline();
        if (hub->preset_manager && segmentBedroom) hub->preset_manager->ChangeSegment(segmentBedroom.get());
    }
    // Only a menu in its closing state leads on to the checkpoint; otherwise the script starts
    // from its beginning.
    const bool closing = MenuOS::state == MenuOS::State::closing;
    if (!closing) {
        StartInk();
        return;
    }
    if (Audio() && data && data->lastCheckpoint && data->lastCheckpoint->_soundSave)
        Audio()->LoadSoundSave(*data->lastCheckpoint->_soundSave);
    if (Cursor()) Cursor()->ChangeToGameCursor();
    std::string id = data && data->lastCheckpoint ? data->lastCheckpoint->timeStamp.checkpointID : std::string();
    // A slot whose checkpoint belongs to another scene (the last day's, the crash's) says nothing of
    // the bedroom's stages: the bedroom starts its script over rather than replaying a stage.
    if (data && data->lastCheckpoint && data->lastCheckpoint->timeStamp.scene != SceneName::Bedroom) {
        Log::Error("Bedroom resumed from the checkpoint " + id + " of another scene; the script starts over");
        id = "Marie_001";
    }
    StartSequence(ResumeCheckpoint(id));
}

void Bedroom_Manager::StartInk() {
    // While time is being rewound the script must not step forward.
    if (!currentStory || currentSpeed == Speed::rewind) return;
    Log::Info("Story is read :" + GetCurrentText());
    NextStepOnInk();
}

// Checkpoints 001 and 002 start the script from its beginning. Later ones pick a stage and
// teleport there: an id containing Marie_005, for example, sets afterKeyCar. The test is by
// substring, so text around the number does not matter.
engine::Sequence Bedroom_Manager::ResumeCheckpoint(std::string id) {
    co_await engine::Wait::Seconds(1.0f / 60.0f);
    if (Has(id, "Marie_001") || Has(id, "Marie_002")) {
        StartInk();
        co_await engine::Wait::Seconds(1.0f / 30.0f);
    } else {
        // An id that matches none of these tests leaves tp_state as it was, and the teleport goes
        // to that stage.
        if (Has(id, "Marie_003") || Has(id, "Marie_004"))
            tp_state = Stage::Marie003;
        else if (Has(id, "Marie_005"))
            tp_state = Stage::afterKeyCar;
        else if (Has(id, "Marie_006"))
            tp_state = Stage::Marie006;
        // The teleport stops every sequence of the director, this one too: the menu's hand-shake
        // that follows must still run, so it runs before the teleport's next wait.
        MenuOS::SceneLoadingComplete();
        // Done ahead of the teleport, so tweens started by its first step come after the kill and
        // are not hit by it.
        engine::tween::KillAll(false, {97});
        ProcessTeleport();
        // Leaves here because this branch has already done the hand-shake and the kill that follow
        // below.
        co_return;
    }
    MenuOS::SceneLoadingComplete();
    engine::tween::KillAll(false, {97});
}

// Gives how many script lines the teleport passes over for a stage. A state without a case gives
// 0, the very start of the script.
int Bedroom_Manager::StageCount(Stage state) const {
    switch (state) {
        case Stage::start: return tpStep0;
        case Stage::crucifix: return tpStepCrucifix;
        case Stage::afterCrucifix: return tpStepAfterCrucifix;
        case Stage::allItem: return tpStepAllItem;
        case Stage::keyCar: return tpStepKeyCar;
        case Stage::afterKeyCar: return tpStepAfterKeyCar;
        case Stage::tdchoice: return tpStepKeyTDChoice;
        case Stage::choice: return tpStepKeyChoice;
        case Stage::Marie003: return tpStepMarie003;
        case Stage::Marie006: return tpStepMarie006;
    }
    return 0;
}

void Bedroom_Manager::ProcessTeleport() {
    // Stops a running load or fade first, so that it cannot act on the script or the items after
    // the reset.
    StopAllSequences();
    currentInk = tpInk;
    if (!currentInk || !ChangeStory(currentInk)) {
        Log::Error("Bedroom teleport without a script");
        return;
    }
    // The replayed lines do not go through NextStepOnInk, so the key is put in play here by hand.
    if (tp_state == Stage::keyCar) ActivateKey();
    const int n = StageCount(tp_state);
    for (int i = 0; i < n; ++i) {
        // A count longer than the script ends the replay early; the step after the loop still runs
        // from the point reached.
        if (!currentStory->canContinue()) {
            Log::Error("Bedroom stage " + FlagUtils<Stage>::stringFromEnumValue(tp_state) + " replays " +
                       std::to_string(n) + " lines, past the end of the script at line " + std::to_string(i));
            break;
        }
        Log::Info("Step " + std::to_string(i) + " = " + GetCurrentText());
        currentStory->Continue();
    }
    NextStepOnInk();
    Log::Info("CurrentText = " + GetCurrentText());
    // Comes after the replay because the offered choices are read from the story's current
    // position.
    if (tp_state == Stage::choice) ChoiceInHubManagement();
}

// Each frame --------------------------------------------------------------------------------------
void Bedroom_Manager::Update() {
    GameManager* hub = GameManager::instance.get();
    // A paused game skips both the audio check and the hit tests.
    if (hub && hub->pause) return;
    // Without a director the time counts as 0, and each speed state other than playing is passed
    // on as 0.
    CheckIfAudioNeeded(timelineDirector ? timelineDirector->time() : 0.0, currentSpeed == Speed::playing ? 1.0 : 0.0);
    if (on) TestHit();
}

// Thought doors -----------------------------------------------------------------------------------
void Bedroom_Manager::DeactivateDoorAt(std::size_t position) {
    // Covers both a list that is too short and an empty slot; either is logged and nothing else
    // happens.
    if (position >= thoughDoorList.size() || !thoughDoorList[position]) {
        Log::Error("The bedroom has no final-choice door at position " + std::to_string(position));
        return;
    }
    thoughDoorList[position]->DeactivateDoor(false);
}

void Bedroom_Manager::SetUpFinalTDChoice() {
    if (Cursor()) Cursor()->SetFree();
}

// Matches the id in lower case by substring, in the order written, so an id with both "crucifix"
// and "fault" takes the crucifix branch. The result is true when a branch started its items or
// addressed its door. Final choices 1, 2 and 3 belong to door positions 0, 1 and 2: "Agree" with
// choice 2 unlocked deactivates the door at position 1.
bool Bedroom_Manager::ActivateThoughDoor_SpecialCase(const std::string& though_ID) {
    const std::string id = Lower(though_ID);
    const auto unlocked = [this](int n) {
        return std::find(choiceUnlocked.begin(), choiceUnlocked.end(), n) != choiceUnlocked.end();
    };
    if (Has(id, "crucifix")) {
        ActivatedCrucifixOnly();
        return true;
    }
    if (Has(id, "fault")) {
        ActivateAllItem();
        return true;
    }
    if (Has(id, "refuse")) {
        // Runs before the unlock test, so the cursor is set free even when choice 1 is still
        // locked and the result is false.
        SetUpFinalTDChoice();
        if (!unlocked(1)) return false;
        DeactivateDoorAt(0);
        return true;
    }
    if (Has(id, "agree") && unlocked(2)) {
        DeactivateDoorAt(1);
        return true;
    }
    if (Has(id, "hope") && unlocked(3)) {
        DeactivateDoorAt(2);
        return true;
    }
    return false;
}

// Items -------------------------------------------------------------------------------------------
void Bedroom_Manager::PutInPlay(MemoryItem& item, KeyThough key) {
    // The reset comes first, so activation and particles start from the scene's own progression
    // values rather than what an earlier use left.
    item.ResetItem(unlitTresholdProgressionMain, unlitTresholdProgressionOutline, particleColorProgression,
                   particleSizeProgression);
    item.Activate();
    // LoadOneScene, FinishLoadScene and the return to the bedroom all choose their path by this
    // key.
    item.keyMemories = key;
    item.LaunchParticle();
    memoryItemUsed.push_back(&item);
}

void Bedroom_Manager::ActivatedCrucifixOnly() {
    // The list is rebuilt for each phase; items left from an earlier one would count as still to
    // be visited.
    memoryItemUsed.clear();
    for (const auto& item : memoryItemPool) {
        if (!item || item->id != MemoryItemEnum::crucifix) continue;
        Log::Info("Launch crucifix particles");
        PutInPlay(*item, KeyThough::UNFAIR);
        item->inkToLoad = getTextMemory(KeyThough::UNFAIR).inkToLoad;
    }
    // Set once the items are ready, since from the next unpaused Update on they can be hit.
    on = true;
}

// Finds an item's script through two parallel lists: entry i of whomObjectIndex points into
// memoryTexts, and if the text there belongs to the item, entry i of whoInkToLoad is its script.
// With indices 4 and 7 and a match at memoryTexts[7], the second script is returned.
std::shared_ptr<engine::TextAsset> Bedroom_Manager::GetInkFromItemId(const MemoryText_data::textMemory& record,
                                                                      MemoryItemEnum id) const {
    const std::size_t records = memoryText_data ? memoryText_data->memoryTexts.size() : 0;
    // The lists may differ in length, so the search stops at the end of the shorter one.
    for (std::size_t i = 0; i < record.whomObjectIndex.size() && i < record.whoInkToLoad.size(); ++i) {
        const std::int32_t at = record.whomObjectIndex[i];
        if (at >= 0 && static_cast<std::size_t>(at) < records &&
            memoryText_data->memoryTexts[static_cast<std::size_t>(at)].objectText == id)
            return record.whoInkToLoad[i];
    }
    Log::Error("No ink found !");
    // Without a match the first script stands in, and null is returned if the record has none.
    return record.whoInkToLoad.empty() ? nullptr : record.whoInkToLoad.front();
}

void Bedroom_Manager::ActivateAllItem() {
    memoryItemUsed.clear();
    const auto record = getTextMemory(KeyThough::YOUR_FAULT);
    for (const auto& item : memoryItemPool) {
        // The key is left out here; it comes into play after the other items have been visited.
        if (!item || item->id == MemoryItemEnum::key) continue;
        PutInPlay(*item, KeyThough::YOUR_FAULT);
        // These items share one key, so each takes its script from the record by its own id.
        item->inkToLoad = GetInkFromItemId(record, item->id);
    }
    on = true;
    timelineContinueToken = 0;
    if (Cursor()) Cursor()->SetMiddle();
}

// Reached in two ways: from ReactivateBedroomScene when no item is left in memoryItemUsed, and
// from ProcessTeleport at the keyCar stage.
void Bedroom_Manager::ActivateKey() {
    Log::Info("Key activation");
    memoryItemUsed.clear();
    for (const auto& item : memoryItemPool) {
        if (!item || item->id != MemoryItemEnum::key) continue;
        Log::Info("Launch key car particles");
        PutInPlay(*item, KeyThough::YOUR_FAULT);
    }
    on = true;
    if (Cursor()) Cursor()->SetMiddle();
}

// Memories ----------------------------------------------------------------------------------------
engine::Sequence Bedroom_Manager::ActivateScene(MemoryItem& item) {
    // The load runs as a sequence of its own, so this one ends after a frame instead of lasting as
    // long as the load.
    StartSequence(LoadOneScene(&item));
    co_await engine::Wait::NextFrame();
}

// Takes a Ref rather than a plain reference because the item may be destroyed while the scene
// loads, which is why it is tested again after the wait.
engine::Sequence Bedroom_Manager::LoadOneScene(engine::Ref<MemoryItem> item) {
    SetWhite(1.0f);
    // Stops the hit tests, so a second item cannot be entered while this one loads.
    on = false;
    if (!item) co_return;
    GameManager* hub = GameManager::instance.get();
    if (IsStoryScene(item->sceneToLoad) || item->sceneToLoad == SceneName::None || !hub) {
        Log::Info("Try to load " + FlagUtils<SceneName>::stringFromEnumValue(item->sceneToLoad) + " in item " +
                  item->entity()->name());
        // No memory to enter: the bedroom takes the player back as after a memory.
        ReactivateBedroomScene(item->keyMemories, item->id);
        co_return;
    }
    // An additive load keeps the bedroom in place, so coming back means reactivating it and not
    // loading it again.
    engine::AsyncOperation op = hub->LoadSceneASync(item->sceneToLoad, engine::LoadSceneMode::Additive);
    Log::Info("Scene " + std::to_string(SceneIndex::IntFromSceneName(item->sceneToLoad)) + " loading. In " +
              item->entity()->name());
    co_await op;
    if (!item) co_return;
    Log::Info("searching mem now");
    Memorie_Manager* found = nullptr;
    for (Memorie_Manager* memory : engine::Object::FindAll<Memorie_Manager>(true)) {
        Log::Info("searching en cours");
        // Memories already claimed by an item carry this flag; the first one without it is taken
        // as the memory of the scene just loaded.
        if (!memory->holdByAnItemInHub) {
            found = memory;
            break;
        }
    }
    if (!found) {
        Log::Error("No memory found in " + FlagUtils<SceneName>::stringFromEnumValue(item->sceneToLoad));
        // The player goes back as after a visit, so the item is marked visited and leaves the list
        // even though no memory was entered.
        ReactivateBedroomScene(item->keyMemories, item->id);
        co_return;
    }
    item->loadedScene = found;
    // Kept inactive while its script and owner are set; FinishLoadScene activates it at the end.
    found->DeactivateMemory();
    found->currentInk = item->inkToLoad;
    // Claims the memory, so the search for a later item passes over it.
    found->holdByAnItemInHub = true;
    found->itemWhoBroughtYouHere = item->id;
    if (item->keyMemories == KeyThough::YOUR_FAULT) found->skipFirstPass = true;
    Log::Info("find it !");
    FinishLoadScene(*item);
}

void Bedroom_Manager::FinishLoadScene(MemoryItem& item) {
    Memorie_Manager* memory = item.loadedScene.get();
    if (!memory) return;
    // The key and the hub are handed over before ActivateMemory, so the memory has them when it
    // starts.
    memory->memoriesBound = item.keyMemories;
    memory->SethubGameManager(GameManager::instance.get());
    if (GameManager* hub = GameManager::instance.get()) {
        hub->m_isLastDay = false;
        hub->RefreshRenderPipeline();
    }
    bool all = true;
    // The item being entered is left out, as it is marked visited only on return. The result goes
    // to the log alone; whether the key appears is decided in ReactivateBedroomScene.
    for (const auto& other : memoryItemUsed)
        if (other && other.get() != &item && !other->visited) all = false;
    if (all) Log::Error("Here : all validate !!!");
    // The bedroom is switched off before the memory is switched on, so the two scenes are not
    // active together.
    HubMemories_manager::DeactivateScene();
    item.ResetItemAfterTransition();
    memory->ActivateMemory(false);
}

// Brings back the bedroom's elements, skybox and item layers, starts the fade, then retires the
// item the player came from and unloads its scene. itemId says which item that was, and key says
// which phase it belonged to.
void Bedroom_Manager::ReactivateBedroomScene(KeyThough key, MemoryItemEnum itemId) {
    on = false;
    for (const auto& e : sceneElement)
        if (e) e->SetActive(true);
    if (GameManager* hub = GameManager::instance.get()) {
        hub->m_isLastDay = false;
        hub->RefreshRenderPipeline();
    }
    engine::RenderSettings::skybox = skyboxHub;
    for (const auto& item : memoryItemPool)
        if (item) item->GoToNormalLayer();
    Log::Info("Ending reactivation ");
    // True for an item of the YOUR_FAULT phase other than the key: the script then waits while
    // more items are to be visited. Otherwise the return itself moves the script on.
    StartSequence(ReturnTransition(itemId != MemoryItemEnum::key && key == KeyThough::YOUR_FAULT));
    for (const auto& item : memoryItemPool) {
        if (!item || item->id != itemId) continue;
        item->Visited();
        item->ResetItemAfterTransition();
        // Taken off the list, so what remains is what the player still has to visit.
        std::erase(memoryItemUsed, item);
        // Unloads only if a memory was really linked to the item, so the link has to be cleared
        // after this test and not before.
        if (item->loadedScene && !IsStoryScene(item->sceneToLoad))
            if (GameManager* hub = GameManager::instance.get()) hub->UnloadScene(item->sceneToLoad);
        item->loadedScene = nullptr;
        break;
    }
    // With three items in play, the first two returns find others left; the third finds none and
    // brings in the key.
    if (key == KeyThough::YOUR_FAULT) {
        bool left = false;
        for (const auto& item : memoryItemUsed)
            if (item) left = true;
        if (!left) ActivateKey();
    }
}

engine::Sequence Bedroom_Manager::ReturnTransition(bool multiMem) {
    SetWhite(1.0f);
    on = false;
    GameManager* hub = GameManager::instance.get();
    Timeline_Manager* story = hub ? hub->timeline_manager.get() : nullptr;
    // Holds the story timeline from before the wait, and again after it, so it does not run on
    // under the white screen.
    if (story) story->currentSpeed = Speed::paused;
    co_await engine::Wait::Seconds(0.1f);
    on = true;
    if (timelineDirector) {
        timelineDirector->Play();
        // Play comes first, then the remembered time and speed 0, so the timeline stands still at
        // the place where the player left. A negative position means there is none to go back to.
        if (lastTimelinePos >= 0.0) timelineDirector->SetTime(lastTimelinePos);
        timelineDirector->SetSpeed(0.0);
    }
    // Fetched again, because the manager found before the wait may be gone by now.
    if (story = hub ? hub->timeline_manager.get() : nullptr; story) {
        story->UpdateNextAudioEventToDo(0.0f);
        story->currentSpeed = Speed::paused;
    }
    // With more items to visit, the cursor goes to the middle and the remaining items show their
    // particles again; otherwise the cursor is set free.
    if (multiMem) {
        if (Cursor()) Cursor()->SetMiddle();
        for (const auto& item : memoryItemUsed)
            if (item) item->LaunchParticle();
    } else if (Cursor()) {
        Cursor()->SetFree();
    }
    if (mouseLook) mouseLook->ResumeTracking();
    if (Cursor()) Cursor()->StopForceToCenter();
    if (currentStory && !multiMem) {
        // The script waited on ⏸️ for the memory: going on here ends that wait, so a later
        // timeline resume must not step the script a second time.
        continueInkIfContinuePause = false;
        NextStepOnInk();
    }
    Log::Info("White screen start ");
    float p = 0.0f;
    // With a duration of 2 seconds, half a second in leaves the white at 1 - 0.5 / 2 = 0.75. A
    // duration of 0 skips the loop and with it the division.
    while (p < transitionDuration) {
        p += engine::Time::delta();
        SetWhite(1.0f - p / transitionDuration);
        co_await engine::Wait::NextFrame();
    }
    // The last frame can overshoot the duration and give a value below 0, so the end value is set
    // exactly.
    SetWhite(0.0f);
}

// The final choice --------------------------------------------------------------------------------
std::vector<int> Bedroom_Manager::OfferableChoices() const {
    std::vector<int> numbers;
    const int count = currentStory ? static_cast<int>(currentStory->currentChoices().size()) : 0;
    for (int n : choiceUnlocked) {
        if (n < 1 || n > count) {
            Log::Error("Final choice " + std::to_string(n) + " is not one of the " + std::to_string(count) +
                       " choices of the script");
            continue;
        }
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    return numbers;
}

void Bedroom_Manager::ChoiceInHubManagement() {
    if (!currentStory) return;
    std::vector<ink::Choice> shown;
    // The numbers count from 1 and the script's list from 0. OfferableChoices has already checked
    // the range, so the index is valid.
    for (int n : OfferableChoices()) shown.push_back(currentStory->currentChoices()[static_cast<std::size_t>(n - 1)]);
    if (choiceMng) choiceMng->ChangeChoiceTo(shown, {}, currentInkName());
}

// Takes the script's own index, counted from 0, unlike the unlocked numbers.
void Bedroom_Manager::Choose(int choiceNumber) {
    // Kept for OpenMenu, which needs it once the script has run out.
    choice = choiceNumber;
    if (Audio()) {
        Audio()->CutAllCurrentVoiceline();
        Audio()->InstanceTryStart(Audio()->OS_finalChoice, true);
    }
    if (currentStory) {
        std::string error;
        if (!currentStory->ChooseChoiceIndex(choiceNumber, &error)) Log::Error("Final choice refused : " + error);
    }
    // The doors are closed before the script moves on, so they cannot be used on the lines after
    // the choice.
    DeactivateAllDoor();
    NextStepOnInk();
}

// The main script with no choices and no lines left means the story is over, and the end menu
// opens. In other cases, such as the end of another script, the player is taken back to the final
// choice.
void Bedroom_Manager::EndOfThisThough_Virtual() {
    if (currentInk == tpInk && currentStory && currentStory->currentChoices().empty() && !currentStory->canContinue()) {
        if (Audio()) Audio()->ReloadLastLine(18);
        OpenMenu(choice);
        return;
    }
    tp_state = Stage::choice;
    // The teleport offers the unlocked choices itself at this stage; offering them again would
    // restart the presenter.
    ProcessTeleport();
}

void Bedroom_Manager::OpenMenu(int i) {
    Log::Info("End of this though _ virtual");
    // Choices still on offer mean the story has not ended, so no menu opens.
    if (currentStory && !currentStory->currentChoices().empty()) return;
    // -1 stands for no final choice made, and no ending text could be chosen from it.
    if (i == -1) {
        Log::Error("Didn't came from the final choice on td !");
        return;
    }
    // The index counts from 0 and the text ids from 1, so choice 0 reads Checkpoint_Marie_End_001.
    const std::string id = "Checkpoint_Marie_End_00" + std::to_string(i + 1);
    std::string text = TranslationManager::GetTextFromIdWithError("", id, "");
    if (text.empty()) {
        Log::Info(id + " return nothing." + std::to_string(i));
        text = "Screenplay text return nothing, so, here's nothing as a remplacement : \n\n\n\n\n\t\t\tNothing. " +
               std::to_string(i);
    }
    if (GameManager* hub = GameManager::instance.get()) {
        // Stays set while the end menu is up; ReturnFromMenu clears it.
        hub->onFinalMenuChoice = true;
        // The first ending is stored as a positive number and a later one as a negative: choice 1
        // first gives 2, and choice 0 after it gives -1.
        hub->endingChoose = hub->endingChoose == 0 ? i + 1 : -(i + 1);
    }
    // The menu may call back after this scene is gone. The Ref then tests as empty and the call
    // does nothing, where a captured this would dangle.
    engine::Ref<Bedroom_Manager> self = this;
    if (MenuOS::I) {
        MenuOS::I->OpenTheEnd(text, [self] {
            if (self) self->ReturnFromMenu();
        });
    } else {
        Log::Error("Bedroom_Manager.OpenMenu \u25ba no menu to show the end of the game");
    }
    if (Cursor()) Cursor()->ChangeToMenuCursor();
}

void Bedroom_Manager::ReturnFromMenu() {
    if (GameManager* hub = GameManager::instance.get()) hub->onFinalMenuChoice = false;
    // The menu is closed and the game cursor restored before the teleport offers the choices
    // again.
    if (MenuOS::I) MenuOS::I->Close();
    if (Cursor()) Cursor()->ChangeToGameCursor();
    tp_state = Stage::choice;
    ProcessTeleport();
}

void Bedroom_Manager::ReturnToChoice() {
    tp_state = Stage::choice;
    ProcessTeleport();
}

// Holds the script until the timeline pauses: the flag is set, the texts on screen are emptied,
// and ResumeTimeline_Virtual takes the step later. If the timeline is already paused, the script
// steps at once.
void Bedroom_Manager::WaitForTimelinePause() {
    if (currentSpeed != Speed::paused) {
        continueInkIfContinuePause = true;
        EmptyDial();
        EmptyThough();
        return;
    }
    Log::Error("Oh, currentSpeed ? " + SpeedName(currentSpeed));
    NextStepOnInk();
}

void Bedroom_Manager::ResumeTimeline_Virtual() {
    if (!continueInkIfContinuePause) return;
    // Cleared before the step, so that a new wait set during the step is kept; clearing it
    // afterwards would lose that wait and leave the script standing.
    continueInkIfContinuePause = false;
    NextStepOnInk();
}
