/*
 * Plays the car-crash timeline, slows it between two markers so that the player can enter memory
 * items, then runs it backwards and loads the last day. Start gathers markers, picks keys and puts
 * items in play, in that order, and a fade then opens the scene. From there Update samples or
 * moves the timeline while AfterUpdate switches on currentSpeed, the state nearly all the methods
 * share: playing, slowdown, paused, rewind. Entering a memory sets memoryRunning_, which stops
 * both until ReactivateCrashScene clears it; the flag on does the same during white screens.
 */
#include "game/scenes/crash_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/timeline/director.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/option_data.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/staging/camera_manager.hpp"
#include "game/staging/timeline_markers.hpp"

namespace {
using Speed = Timeline_Manager::SpeedState;
using engine::Log;
using MenuOS = Mirevand::UI::MenuOS::MenuOS;

std::string KeyName(KeyThough key) { return FlagUtils<KeyThough>::stringFromEnumValue(key); }
CursorEmulator* Cursor() { return CursorEmulator::instance.get(); }
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }
bool IsStoryScene(SceneName s) {
    return s == SceneName::Intro || s == SceneName::LastDay || s == SceneName::CrashScene || s == SceneName::Bedroom;
}
}  // namespace

void Crash_Manager::DeclareFields(engine::FieldList<Crash_Manager>& f) {
    DeclareHubFields(f);
    f("firstTransitionDuration", &Crash_Manager::firstTransitionDuration)("keyFlagToShow", &Crash_Manager::keyFlagToShow);
    f("slowDownCurve", &Crash_Manager::slowDownCurve)("WhatHappenned_TD", &Crash_Manager::WhatHappenned_TD);
    f("WhatHappened_Curve", &Crash_Manager::WhatHappened_Curve)("skybox_redLight", &Crash_Manager::skybox_redLight);
    f("rewindSpeed", &Crash_Manager::rewindSpeed)("rewindStartCurve", &Crash_Manager::rewindStartCurve);
    f("minMaxSpeed", &Crash_Manager::minMaxSpeed)("ratioed", &Crash_Manager::ratioed);
    f("whathappenSky", &Crash_Manager::whathappenSky)("whathappenEnv", &Crash_Manager::whathappenEnv);
    f("returnToLastDayTiming", &Crash_Manager::returnToLastDayTiming);
}

// Small helpers -----------------------------------------------------------------------------------
double Crash_Manager::TimelineTime() const { return timelineDirector ? timelineDirector->time() : 0.0; }

void Crash_Manager::SetRootSpeed(double v) {
    if (timelineDirector) timelineDirector->SetSpeed(v);
}

void Crash_Manager::SetWhite(float r, float g, float b, float a) {
    if (screenWhite) screenWhite->color = engine::Color(r, g, b, a);
}

// Limits the speed to minMaxSpeed before scaling it: with a range of -4 to 2 and ratioed at 4, a
// speed of -10 gives -1. The lower bound must not exceed the upper, as std::clamp is undefined
// otherwise, and ratioed must not be zero.
void Crash_Manager::FXChange(float value) {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->camera_manager) return;
    hub->camera_manager->RewindEffect(std::clamp(value, minMaxSpeed.x, minMaxSpeed.y) / ratioed);
}

// Decides whether EntryFade jumps straight into the slow-down or plays the crash from where it
// stands. An item to return to is enough by itself, since Start sets one solely when the menu was
// closing on a checkpoint.
bool Crash_Manager::LoadedFromMemoryCheckpoint() const {
    const GameData* data = GameData::instance.get();
    if (!data || !data->lastCheckpoint) return false;
    if (itemToReturnTo != MemoryItemEnum::None) return true;
    // The crash's own resave at the slow-down marks itself with -1; it counts only when the scene
    // was continued from that checkpoint, not when the day reached the crash again since.
    return menuClosing_ && data->lastCheckpoint->timeStamp.numberStepOnDialog == -1;
}

// Start -------------------------------------------------------------------------------------------
void Crash_Manager::Start() {
    SetUpCamera();
    AddAllIconPossible();
    // Emptied first because OtherMarkerSorting appends to it; a second fill would double the times
    // and shift the indices PopulateItem uses.
    crashSequencePart.clear();
    GetAllMarker();
    // PopulateItem takes neighbouring entries as the start and end of the slow-down, so the times
    // must rise.
    std::sort(crashSequencePart.begin(), crashSequencePart.end());
    transition = {};
    FXChange(0.0f);
    if (timelineDirector) {
        timelineDirector->Play();
        timelineDirector->Pause();
    }

    GameData* data = GameData::instance.get();
    if (!data || data->empty) {
        if (timelineDirector) timelineDirector->SetTime(1.0 / 60.0);
        if (currentInk) ChangeStory(currentInk);
        if (!keyFlagToShow.empty() && getTextMemory(keyFlagToShow.front()).multiMemory) multiMemory = keyFlagToShow.front();
    } else {
        // Kept in a member because LoadedFromMemoryCheckpoint reads it again from EntryFade, half
        // a second later, and taken before SceneLoadingComplete is called.
        menuClosing_ = MenuOS::state == MenuOS::State::closing;
        LoadDataFromGameData();
        if (menuClosing_) {
            MenuOS::SceneLoadingComplete();
            if (Audio() && data->lastCheckpoint && data->lastCheckpoint->_soundSave)
                Audio()->LoadSoundSave(*data->lastCheckpoint->_soundSave);
            engine::tween::KillAll(false, {97});
            if (Cursor()) Cursor()->ChangeToGameCursor();
            // Has to be known before PopulateItem runs: WriteCrashCheckpoint writes nothing when
            // there is an item to return to.
            if (data->lastCheckpoint) itemToReturnTo = data->lastCheckpoint->timeStamp.itemWhoBoughtYouHere;
            if (itemToReturnTo != MemoryItemEnum::None && Cursor()) Cursor()->SetMiddle();
        }
    }
    // Needs the sorted markers and the final keyFlagToShow. It must also come before
    // LoadSceneAsynch, whose fade reads memoryItemUsed and the slow-down window.
    PopulateItem();
    LoadSceneAsynch();
    SeekWhatHappenedTD();
    if (GameManager* hub = GameManager::instance.get()) {
        hub->m_isLastDay = false;
        hub->RefreshRenderPipeline();
    }
}

// Restores the options, the story's place and the keys to show from the game data. It dereferences
// the instance unchecked, so the caller must have tested it, as Start does.
void Crash_Manager::LoadDataFromGameData() {
    GameData& data = *GameData::instance;
    GameManager* hub = GameManager::instance.get();
    if (hub && data.dataForTheOption) hub->optionData = data.dataForTheOption;
    debugMode = false;
    DebugAndToolsManager* tools = hub ? hub->debugAndTools_manager.get() : nullptr;
    std::shared_ptr<engine::TextAsset> outro = data.outro_ink.empty() || !hub ? nullptr : hub->SeekInkByName(data.outro_ink);
    if (outro) {
        currentInk = outro;
        // Debugging is off while the old lines are replayed; it is set again from the options once
        // the story is in place.
        if (tools) tools->debug_on = false;
        if (ChangeStory(currentInk)) {
            // The day's lines up to the crash were read in the day; a count from a save may be
            // longer than the script, and the story must not be pushed past its end.
            for (int i = 0; i < data.outro_currentIncrement; ++i) {
                if (!currentStory->canContinue()) {
                    Log::Error("Outro increment " + std::to_string(data.outro_currentIncrement) + " is past the end of " +
                               data.outro_ink);
                    break;
                }
                currentStory->Continue();
            }
        }
        TPTo(0, data.outro_flagToTpTo);
    } else {
        Log::Error("Load data : no ink");
    }
    if (tools && hub && hub->optionData) tools->debug_on = hub->optionData->debug_on;

    // The keys set on the object are replaced by those worked out from the doors met, so an empty
    // result leaves the crash with no window and no items.
    keyFlagToShow.clear();
    multiMemory = KeyThough::None;
    const std::int32_t reachable = static_cast<std::int32_t>(data.reachableMemories);
    const std::int32_t held = static_cast<std::int32_t>(data.keyMemories);
    if (data.listDoorMet)
        for (const auto& door : *data.listDoorMet) {
            if (!door) continue;
            const std::int32_t id = static_cast<std::int32_t>(door->id);
            // Keys are bit masks: a door counts when all its bits are reachable and at least one
            // is not yet held. With reachable 0110 and held 0010, door 0100 is shown, 0010 is
            // skipped as held and 1000 as out of reach. A key of zero is skipped too, since zero
            // masked by anything equals itself.
            if ((id & ~reachable) != 0 || (id & held) == id) continue;
            keyFlagToShow.push_back(door->id);
            // With several multi-memory doors the last one in the list wins, and PopulateItem then
            // puts that memory's items in play instead of one item per key.
            if (getTextMemory(door->id).multiMemory) multiMemory = door->id;
        }
    if (keyFlagToShow.empty())
        Log::Error("No key to show in the crash : " + std::to_string(data.listDoorMet ? data.listDoorMet->size() : 0) +
                   " doors met, reachable " + KeyName(data.reachableMemories));
}

void Crash_Manager::OtherMarkerSorting(const engine::timeline::Marker& marker) {
    if (const auto* point = dynamic_cast<const MarkerTPPoint*>(&marker)) {
        // The end is taken a sixtieth of a second early, so that the rewind starts ahead of the
        // marker. A marker at 30.0 gives about 29.983, and with frames of 0.0167 s
        // CheckIfRewindIsNeeded fires once the time passes about 29.967. The marker still enters
        // the position list with its own time.
        if (point->correspondingFlag == TimelineFlagEnum::EoF)
            timelinePositionOutFinish = static_cast<float>(point->time) - 0.016666668f;
        listTimelinePosition.push_back({point->correspondingFlag, static_cast<float>(point->time)});
    } else if (dynamic_cast<const MarkerCrashSequence*>(&marker)) {
        crashSequencePart.push_back(static_cast<float>(marker.time));
    }
}

// The last item with the id wins. Without a match the first item in the pool stands in, so two
// keys can land on the same item; null comes back just when the pool holds no item.
MemoryItem* Crash_Manager::ItemForObject(MemoryItemEnum id) const {
    MemoryItem* found = nullptr;
    for (const auto& item : memoryItemPool)
        if (item && item->id == id) found = item.get();
    if (found) return found;
    for (const auto& item : memoryItemPool)
        if (item) return item.get();
    return nullptr;
}

void Crash_Manager::WriteCrashCheckpoint(KeyThough key) {
    GameData* data = GameData::instance.get();
    GameManager* hub = GameManager::instance.get();
    if (!data || data->empty || !data->lastCheckpoint || !hub) return;
    // A crash continued from a checkpoint must not write over it while its items are being set up.
    // A step count of -1 marks the checkpoint as one the crash itself wrote.
    if (itemToReturnTo != MemoryItemEnum::None || data->lastCheckpoint->timeStamp.numberStepOnDialog == -1) return;
    hub->Checkpoint("Crash " + KeyName(key), false);
}

// Chooses the slow-down window, then resets the items and puts in play those the keys call for.
// The window runs from marker k-1 to marker k, k being the highest index among the keys: with
// markers at 4, 9 and 15, k = 2 gives 9 to 15, while k = 3 is past the list and gives none.
void Crash_Manager::PopulateItem() {
    int k = 0;
    for (KeyThough key : keyFlagToShow) k = std::max(k, static_cast<int>(getTextMemory(key).crashSquenceIndex));
    Log::Info("Index is = " + std::to_string(k) + "crashSequencePart " + std::to_string(crashSequencePart.size()));
    const auto part = [this](int i) { return crashSequencePart[static_cast<std::size_t>(i)]; };
    const int count = static_cast<int>(crashSequencePart.size());
    if (keyFlagToShow.empty()) {
        // Both ends at zero stand for no window; SlowDownCheck tests for exactly this pair.
        slowDownStartAndEnd = {0.0f, 0.0f};
    } else if (k > 0 && k < count) {
        slowDownStartAndEnd = {part(k - 1), part(k)};
    } else if (k == 0 && count >= 2) {
        Log::Error("Problem");
        slowDownStartAndEnd = {part(0), part(1)};
    } else {
        // Too few crash-sequence markers for the key's window: without a window the crash plays
        // through to its end and rewinds, rather than reading past the list.
        Log::Error("Crash sequence index " + std::to_string(k) + " past the " + std::to_string(count) +
                   " crash sequence markers");
        slowDownStartAndEnd = {0.0f, 0.0f};
    }

    memoryItemUsed.clear();
    if (debugMode) {
        for (const auto& item : memoryItemPool) {
            // In debug mode the items already active in the scene are used as they are set up,
            // with no ink or key given to them.
            if (!item || !item->active) continue;
            item->ResetItem(unlitTresholdProgressionMain, unlitTresholdProgressionOutline, particleColorProgression,
                            particleSizeProgression);
            item->Activate();
            memoryItemUsed.push_back(item);
        }
        return;
    }
    // The whole pool is reset first, so items that no key calls for stay out of play.
    for (const auto& item : memoryItemPool)
        if (item)
            item->ResetItem(unlitTresholdProgressionMain, unlitTresholdProgressionOutline, particleColorProgression,
                            particleSizeProgression);
    // Gives an item its ink and key and lists it once. If two keys resolve to the same item, the
    // later ink and key replace the earlier ones.
    const auto putInPlay = [this](MemoryItem* item, std::shared_ptr<engine::TextAsset> ink, KeyThough key) {
        if (!item) {
            Log::Error("No memory item in the crash to put in play");
            return;
        }
        item->inkToLoad = std::move(ink);
        item->keyMemories = key;
        item->Activate();
        if (std::find(memoryItemUsed.begin(), memoryItemUsed.end(), engine::Ref<MemoryItem>(item)) == memoryItemUsed.end())
            memoryItemUsed.push_back(item);
    };
    if (multiMemory == KeyThough::None) {
        for (KeyThough key : keyFlagToShow) {
            const auto record = getTextMemory(key);
            putInPlay(ItemForObject(record.objectText), record.inkToLoad, key);
            WriteCrashCheckpoint(key);
        }
        return;
    }
    const auto multi = getTextMemory(multiMemory);
    const std::size_t records = memoryText_data ? memoryText_data->memoryTexts.size() : 0;
    for (std::size_t i = 0; i < multi.whomObjectIndex.size(); ++i) {
        // The two lists run in parallel: entry i gives a position in memoryTexts, whose record
        // names the object, and the ink for that object. Either one out of range skips the entry
        // and the rest still go in play.
        const std::int32_t at = multi.whomObjectIndex[i];
        if (at < 0 || static_cast<std::size_t>(at) >= records || i >= multi.whoInkToLoad.size()) {
            Log::Error("Multi memory " + KeyName(multiMemory) + " entry " + std::to_string(i) + " points nowhere");
            continue;
        }
        // These items get no key yet. ActivateScene gives the multi-memory key to the one being
        // entered, which is how MemoriesVisited later tells it from the others.
        putInPlay(ItemForObject(memoryText_data->memoryTexts[static_cast<std::size_t>(at)].objectText),
                  multi.whoInkToLoad[i], KeyThough::None);
    }
    WriteCrashCheckpoint(multiMemory);
}

// Loads no memory scene: it raises the white, holds the per-frame work and starts the fade. A
// memory's scene is loaded when its item is activated, by StartASynchLoad.
void Crash_Manager::LoadSceneAsynch() {
    SetWhite(1.0f, 1.0f, 1.0f, 1.0f);
    on = false;
    for (const auto& item : memoryItemUsed)
        if (item && IsStoryScene(item->sceneToLoad))
            Log::Info("Try to load " + FlagUtils<SceneName>::stringFromEnumValue(item->sceneToLoad) + " in item " +
                      item->entity()->name());
    StartSequence(EntryFade());
}

engine::Sequence Crash_Manager::EntryFade() {
    co_await engine::Wait::Seconds(0.5f);
    SetSpeedPlaying();
    on = true;
    // Decided once and kept, so that the jump before the fade and the branch after it agree.
    const bool resume = LoadedFromMemoryCheckpoint();
    if (resume) GoesToCrashStart();
    float t = 0.0f;
    while (t < firstTransitionDuration) {
        t += engine::Time::delta() * firstTransitionDuration;
        const float c = std::max(0.0f, 1.0f - t);
        SetWhite(c, c, c, c);
        co_await engine::Wait::NextFrame();
    }
    SetWhite(0.0f, 0.0f, 0.0f, 0.0f);
    if (resume) {
        for (const auto& item : memoryItemUsed)
            if (item && item->active && !item->visited) item->LaunchParticle();
    } else if (currentStory && currentSpeed != Speed::rewind) {
        // The story's first step waits for the white to clear. It is dropped if a rewind began
        // meanwhile, as the scene is then on its way out.
        Log::Info("Story is read :" + GetCurrentText());
        NextStepOnInk();
    }
}

// The last flagged door wins. WhatHappenedStep calls this again for as long as no door is held.
void Crash_Manager::SeekWhatHappenedTD() {
    for (const auto& door : thoughDoorList)
        if (door && door->WhatHappened) WhatHappenned_TD = door;
}

void Crash_Manager::AddMeAsActivate(MemoryItem& item) { memoryItemUsed.push_back(&item); }

// Stops by a speed of zero rather than by pausing the director, then evaluates it at the time
// where it stands.
void Crash_Manager::TimelinePause() {
    SetRootSpeed(0.0);
    currentSpeed = Speed::paused;
    if (timelineDirector) timelineDirector->Evaluate();
}

// Each frame --------------------------------------------------------------------------------------
void Crash_Manager::Update() {
    GameManager* hub = GameManager::instance.get();
    if ((hub && hub->pause) || !on || memoryRunning_) return;
    // Kept in a member because AfterUpdate passes the same reading to CheckIfAudioNeeded.
    speed = timelineDirector ? static_cast<float>(timelineDirector->GetSpeed()) : 0.0f;
    if (blitOn) FXChange(speed);
    const float dt = engine::Time::delta();
    if (currentSpeed == Speed::rewind) {
        // RewindTime has set the director's speed to zero, so the time is moved by hand here. The
        // curve is read at the seconds since the rewind began and scales rewindSpeed, which is
        // negative: at a curve value of 1, a speed of -4 and a frame of 0.02 s, time 10 becomes
        // 9.92.
        const float b = rewindStartCurve.Evaluate(rewindIncrementer);
        // The hand-over's white can outlast the rest of the rewind: the crash stops at its start.
        if (timelineDirector) timelineDirector->SetTime(std::max(0.0, TimelineTime() + b * rewindSpeed * dt));
        rewindIncrementer += dt;
        if (Audio()) Audio()->SetParamDirect(Audio()->memorieSpeed, b * rewindSpeed);
    } else if (currentSpeed == Speed::slowdown) {
        TestHit();
    }
}

void Crash_Manager::AfterUpdate() {
    if (!on || memoryRunning_) return;
    switch (currentSpeed) {
        case Speed::playing:
            CheckIfAudioNeeded(TimelineTime(), speed);
            // The checks run in order of priority, and each may change currentSpeed. Hence the
            // repeated tests: a slow-down that has just begun must not be turned into a rewind or
            // a pause in the same frame.
            SlowDownCheck();
            if (currentSpeed == Speed::playing) CheckIfRewindIsNeeded();
            if (currentSpeed == Speed::playing) PauseCheck();
            WhatHappenedStep();
            break;
        // WhatHappenedStep itself switches the state to paused while its door is fully active, so
        // it must go on running here or the door's slow stop would never advance.
        case Speed::paused: WhatHappenedStep(); break;
        case Speed::rewind: CheckIfLastDayIsNeeded(); break;
        case Speed::slowdown: SlowDownStep(); break;
        case Speed::fastForward: break;
    }
}

void Crash_Manager::PauseCheck() {
    // Looks one frame ahead so the timeline halts before it passes the mark: with a pause at 12.0,
    // time 11.99 and a frame of 0.016 s, it pauses now. A value of -1 means no pause is due.
    if (nextPauseIs != -1.0 && nextPauseIs < TimelineTime() + engine::Time::delta()) TryToPause();
}

// Starts the slow-down when the next frame would pass the window's start. LaunchSlowDown leaves
// the playing state, so this is not called again the next frame and the checkpoint is written once
// per entry.
void Crash_Manager::SlowDownCheck() {
    if (slowDownStartAndEnd.x == 0.0f && slowDownStartAndEnd.y == 0.0f) return;
    if (TimelineTime() + engine::Time::delta() <= slowDownStartAndEnd.x) return;
    LaunchSlowDown();
    if (GameManager* hub = GameManager::instance.get()) hub->Checkpoint("", false);
}

// Switches state and effects but leaves the timeline's speed alone; SlowDownStep sets it from the
// curve in AfterUpdate.
void Crash_Manager::LaunchSlowDown() {
    if (Cursor()) Cursor()->SetMiddle();
    if (Audio()) {
        Audio()->Play_GoingSlowMo();
        Audio()->Time_GoSlowMoSpeed();
    }
    GameManager* hub = GameManager::instance.get();
    if (hub && hub->optionData && hub->optionData->motionSickness && Cursor()) Cursor()->ChangeToMemories_MotionSickness();
    currentSpeed = Speed::slowdown;
    currentDuration = slowDownStartAndEnd.y - slowDownStartAndEnd.x;
    for (const auto& item : memoryItemUsed)
        if (item && item->active && !item->visited) item->LaunchParticle();
}

// Despite its name it jumps to the end of the window, where the progress is 1 and the curve gives
// its final speed, so a continued game opens in the slowed crash with its items ready.
void Crash_Manager::GoesToCrashStart() {
    LaunchSlowDown();
    if (timelineDirector) timelineDirector->SetTime(slowDownStartAndEnd.y);
    UpdateNextAudioEventToDo(0.0);
}

// Ties the speed to the place in the window: from 9 to 15, time 12 gives a progress of 0.5, and
// the curve's value there becomes the speed. That speed moves the time on, which sets the next
// progress, so a curve that reaches zero holds the crash where it is.
void Crash_Manager::SlowDownStep() {
    // A window of no length (no key shown) is already over: no division by its zero length.
    const float p = currentDuration > 0.0f
                        ? engine::math::Clamp01(static_cast<float>((TimelineTime() - slowDownStartAndEnd.x) / currentDuration))
                        : 1.0f;
    const float v = slowDownCurve.Evaluate(p);
    SetRootSpeed(v);
    // The freeze sound starts once per stop; timeFreeze stays set until ReactivateCrashScene
    // clears it after a memory.
    if (v < 0.001f && !timeFreeze && !transition.IsRunning()) {
        timeFreeze = true;
        if (Audio()) Audio()->Time_GoFreeze();
    }
    for (const auto& animator : memoryItemAnimator)
        if (animator) animator->SetLayerWeight(1, p * memoryItemLayerWeight);
    if (Audio()) Audio()->SetParamDirect(Audio()->memorieSpeed, v);
}

// The what-happened door --------------------------------------------------------------------------
void Crash_Manager::WhatHappenedStep() {
    if (!WhatHappenned_TD) SeekWhatHappenedTD();
    ThoughDoor* door = WhatHappenned_TD.get();
    if (!door || door->activenessByTimeline == 0.0f) return;
    RedSky(*door);
    // An inactive door still lets RedSky ease the sky back, but no longer bends the speed unless
    // its text is being read.
    if (door->inactive && !readWhatHappened) return;
    float v = door->activenessByTimeline;
    if (v == 1.0f) {
        // Below full activeness the timer simply equals the activeness. At 1 it carries on from
        // there by itself, scaled by the director's speed: from 1.0, at speed 0.5 and a frame of
        // 0.02 s, it becomes 1.01. Once it reaches the curve's length the timeline is held at
        // zero.
        WhatHappenedTimer = std::max(WhatHappenedTimer, 1.0f);
        if (WhatHappenedTimer >= static_cast<float>(WhatHappened_Curve.length())) {
            SetRootSpeed(0.0);
            if (timelineDirector) timelineDirector->Evaluate();
            return;
        }
        // Leaving the playing state keeps the slow-down, rewind and pause checks from acting
        // during the door; ContinueTimeline sees this state and resumes play.
        currentSpeed = Speed::paused;
        v = WhatHappenedTimer + engine::Time::delta() * static_cast<float>(timelineDirector ? timelineDirector->GetSpeed() : 0.0);
    }
    WhatHappenedTimer = v;
    SetRootSpeed(WhatHappened_Curve.Evaluate(v));
}

void Crash_Manager::RedSky(const ThoughDoor& door) {
    engine::Material* sky = skybox_redLight.get();
    if (!sky) return;
    // The scene's own values are read once, before the first change. Read later, they would
    // already hold some red and the sky could not return to them.
    if (!skyOriginal_.taken) {
        skyOriginal_ = {true,
                        sky->GetFloat("SkyIntensity"),
                        sky->GetFloat("CloudIntensity"),
                        sky->GetColor("SkyColor1"),
                        sky->GetColor("SkyColor2"),
                        sky->GetColor("SkyColor3"),
                        sky->GetColor("EnvColor"),
                        sky->GetColor("CloudColor")};
    }
    const float a = door.inactive && !readWhatHappened ? 0.0f : engine::math::Clamp01(skybox_red_mult);
    // Closes part of the gap each frame, 4 % for a frame of 0.02 s. The clamp keeps a frame longer
    // than half a second from overshooting the target.
    toSmoothTheEffect += (a - toSmoothTheEffect) * engine::math::Clamp01(2.0f * engine::Time::delta());
    const float e = engine::math::Clamp01(toSmoothTheEffect);
    // A blend from the scene's own sky: as e falls back the sky returns to it, and the material
    // (a shared asset) is not left red for the next visit.
    const SkyValues& o = skyOriginal_;
    sky->SetFloat("SkyIntensity", engine::math::Lerp(o.skyIntensity, 200.0f, e));
    sky->SetFloat("CloudIntensity", engine::math::Lerp(o.cloudIntensity, 0.0f, e));
    sky->SetColor("SkyColor1", engine::Color::Lerp(o.sky1, whathappenSky, e));
    sky->SetColor("SkyColor2", engine::Color::Lerp(o.sky2, whathappenSky, e));
    sky->SetColor("SkyColor3", engine::Color::Lerp(o.sky3, whathappenSky, e));
    sky->SetColor("EnvColor", engine::Color::Lerp(o.env, whathappenEnv, e));
    sky->SetColor("CloudColor", engine::Color::Lerp(o.cloud, engine::Color::white, e));
}

void Crash_Manager::EndOfThisThough_Virtual() {
    if (readWhatHappened) {
        readWhatHappened = false;
        if (Cursor()) Cursor()->SetMiddle();
        // RedSky clamps this to 0, so the red target drops and the sky eases back rather than
        // jumping.
        skybox_red_mult = -1.0f;
    }
    for (const auto& item : memoryItemPool)
        if (item) item->StopParticle();
}

// Resumes play when paused. In any other state the speed is left alone and the request is counted
// in timelineContinueToken.
void Crash_Manager::ContinueTimeline() {
    if (readWhatHappened) {
        readWhatHappened = false;
        if (Cursor()) Cursor()->SetMiddle();
    }
    if (currentSpeed == Speed::paused)
        SetSpeedPlaying();
    else
        ++timelineContinueToken;
}

void Crash_Manager::TPToException(TimelineFlagEnum flag) {
    if (flag != TimelineFlagEnum::Mirevand) return;
    if (Cursor()) {
        Cursor()->SetMiddle();
        Cursor()->ResetLookDirection();
    }
    // From here on Update passes the timeline's speed to the camera's rewind effect each frame.
    blitOn = true;
}

// Memories ----------------------------------------------------------------------------------------
engine::Sequence Crash_Manager::StartASynchLoad(MemoryItem& item) {
    GameManager* hub = GameManager::instance.get();
    // The item may be destroyed while the scene loads. This reference is tested after the wait,
    // before the item is touched again.
    engine::Ref<MemoryItem> held = &item;
    if (!hub || item.sceneToLoad == SceneName::None) {
        Log::Error("No memory scene in item " + item.entity()->name());
        co_return;
    }
    engine::AsyncOperation op = hub->LoadSceneASync(item.sceneToLoad, engine::LoadSceneMode::Additive);
    Log::Info("Scene " + std::to_string(SceneIndex::IntFromSceneName(item.sceneToLoad)) + " start loading. In " +
              item.entity()->name());
    co_await op;
    if (!held) co_return;
    Log::Info("searching");
    Memorie_Manager* found = nullptr;
    for (Memorie_Manager* memory : engine::Object::FindAll<Memorie_Manager>(true)) {
        Log::Info("searching en cours");
        // The new scene's manager is recognised as the one no item holds yet, which is why
        // holdByAnItemInHub is set below: without it a later load could pick up this memory again.
        if (!memory->holdByAnItemInHub) {
            found = memory;
            break;
        }
    }
    if (!found) co_return;
    item.loadedScene = found;
    item.active = true;
    item.sceneLoad = op;
    // The memory stays off until ActivateScene has given it its key, hub and conclusion. If no
    // manager was found, ActivateScene takes its failure path.
    found->DeactivateMemory();
    found->currentInk = item.inkToLoad;
    found->holdByAnItemInHub = true;
    found->skipFirstPass = false;
    found->itemWhoBroughtYouHere = item.id;
    Log::Info("find it !");
}

engine::Sequence Crash_Manager::ActivateScene(MemoryItem& item) {
    engine::Ref<MemoryItem> held = &item;
    co_await StartSequence(StartASynchLoad(item));
    Memorie_Manager* memory = held ? held->loadedScene.get() : nullptr;
    if (!memory) {
        // No memory director to enter: the crash comes back as it was, behind a clearing panel.
        Log::Error("No memory found for " + (held ? held->entity()->name() : std::string("a destroyed item")));
        // Tells DeactivateScene to leave the crash visible, one time. The return below is run as
        // not validated, so it goes back to the slow-down instead of rewinding.
        entryFailed_ = true;
        if (held) held->ResetItemAfterTransition();
        for (const auto& i : memoryItemPool)
            if (i) i->GoToNormalLayer();
        StartSequence(Transition_ReturnFromMemory(false));
        co_return;
    }
    // Marks this item as the one being visited; MemoriesVisited looks for the key and clears it
    // again.
    if (multiMemory != KeyThough::None) item.keyMemories = multiMemory;
    memory->memoriesBound = item.keyMemories;
    memory->SethubGameManager(GameManager::instance.get());
    if (multiMemory != KeyThough::None) {
        memory->skipFirstPass = true;
        bool all = true;
        // The conclusion goes to the last memory left: with three items it is given when the other
        // two have been visited or are no longer in the list.
        for (const auto& other : memoryItemUsed)
            if (other && other.get() != &item && !other->visited) all = false;
        Log::Error(std::string("Here : ") + (all ? "all validate !!!" : " don't validate... "));
        if (all) memory->multiMemoryConclusion = getTextMemory(multiMemory).conclusionInk;
    }
    memoryRunning_ = true;
    memory->ActivateMemory(false);
    item.ResetItemAfterTransition();
}

void Crash_Manager::DeactivateScene() {
    // With no memory entered the crash stays on screen: hiding it would leave the player nothing.
    if (entryFailed_) {
        entryFailed_ = false;
        return;
    }
    HubMemories_manager::DeactivateScene();
}

// For a multi-memory the key passed in is ignored: the item entered is the one carrying a key, and
// clearing it leaves the next visit a single match. Otherwise all items with that key are marked.
void Crash_Manager::MemoriesVisited(KeyThough key) {
    if (multiMemory != KeyThough::None) {
        for (const auto& item : memoryItemUsed)
            if (item && item->keyMemories != KeyThough::None) {
                item->Visited();
                item->ResetItemAfterTransition();
                item->keyMemories = KeyThough::None;
                return;
            }
        return;
    }
    for (const auto& item : memoryItemUsed)
        if (item && item->keyMemories == key) {
            item->Visited();
            item->ResetItemAfterTransition();
        }
}

// Brings the crash back after a memory. A plain memory leads straight to the rewind; a
// multi-memory does so once no unvisited item is left in play, and until then returns to the
// slow-down.
void Crash_Manager::ReactivateCrashScene(MemoryItemEnum itemId) {
    memoryRunning_ = false;
    for (const auto& e : sceneElement)
        if (e) e->SetActive(true);
    engine::RenderSettings::skybox = skyboxHub;
    timeFreeze = false;
    for (const auto& item : memoryItemPool)
        if (item) item->GoToNormalLayer();
    GameData* data = GameData::instance.get();
    if (multiMemory != KeyThough::None) {
        bool allValidating = true;
        // Relies on MemoriesVisited having marked the item first. Each visited item leaves the
        // list further down, so of three items the list holds three, two and then one, and the
        // last return finds it fully visited.
        for (const auto& item : memoryItemUsed)
            if (item && item->visited) item->GoDefault();
            else if (item) allValidating = false;
        if (allValidating) {
            if (data) data->lastUnlockedMemories = multiMemory;
            GoesToCrashEnding();
        }
        StartSequence(Transition_ReturnFromMemory(allValidating));
        // Walks the pool and not memoryItemUsed, because the item is erased from the latter inside
        // the loop.
        for (const auto& item : memoryItemPool) {
            if (!item || item->id != itemId) continue;
            item->Visited();
            item->ResetItemAfterTransition();
            std::erase(memoryItemUsed, item);
            if (GameManager* hub = GameManager::instance.get()) hub->UnloadScene(item->sceneToLoad);
            break;
        }
        return;
    }
    for (const auto& item : memoryItemUsed)
        if (item && item->visited && data) data->lastUnlockedMemories = item->keyMemories;
    GoesToCrashEnding();
    Log::Info("Ending reactivation + ");
    StartSequence(Transition_ReturnFromMemory(true));
}

// Leaves the crash standing at the window's end, with the per-frame work off until the return
// transition starts the rewind.
void Crash_Manager::GoesToCrashEnding() {
    if (timelineDirector) timelineDirector->SetTime(slowDownStartAndEnd.y);
    UpdateNextAudioEventToDo(0.0);
    if (Audio()) Audio()->Time_GoFreeze();
    currentSpeed = Speed::paused;
    on = false;
    // Cleared last, as the end time is read above; without a window SlowDownCheck cannot start the
    // slow-down a second time.
    slowDownStartAndEnd = {0.0f, 0.0f};
}

engine::Sequence Crash_Manager::Transition_ReturnFromMemory(bool allValidating) {
    SetWhite(1.0f, 1.0f, 1.0f, 1.0f);
    on = false;
    co_await engine::Wait::Seconds(0.1f);
    on = true;
    if (allValidating) {
        RewindTime();
    } else {
        Log::Info("Not validate !!!");
        if (timelineDirector) {
            timelineDirector->Play();
            // A negative position means none was stored, and the time is then left as it is.
            if (lastTimelinePos >= 0.0) timelineDirector->SetTime(lastTimelinePos);
        }
        SetRootSpeed(0.0);
        // The speed is zero just for now: SlowDownStep sets it from the curve again once this
        // state is handled.
        currentSpeed = Speed::slowdown;
        for (const auto& item : memoryItemUsed)
            if (item && item->active && !item->visited) item->LaunchParticle();
        if (Cursor()) Cursor()->SetMiddle();
    }
    if (Cursor()) Cursor()->StopForceToCenter();
    Log::Info("White screen start ");
    float p = 0.0f;
    while (p < transitionDuration) {
        p += engine::Time::delta();
        const float c = 1.0f - p / transitionDuration;
        SetWhite(c, c, c, c);
        co_await engine::Wait::NextFrame();
    }
    // The loop's last step can overshoot: with a duration of 1, p = 1.01 gives -0.01, so the clear
    // panel is set exactly here. A duration of zero skips the loop and its division.
    SetWhite(0.0f, 0.0f, 0.0f, 0.0f);
    Log::Info("White screen finish" + engine::ValueText(p));
}

// Rewind and the hand-over --------------------------------------------------------------------------
void Crash_Manager::CheckIfRewindIsNeeded() {
    // A negative end means there is none to test; otherwise the test looks one frame ahead, like
    // the slow-down and pause checks.
    if (timelinePositionOutFinish < 0.0f || TimelineTime() + engine::Time::delta() <= timelinePositionOutFinish) return;
    if (slowDownStartAndEnd.x != 0.0f) Log::Error("Wait... You should have seen the crash before no ?");
    RewindTime();
}

void Crash_Manager::RewindTime() {
    Log::Info("Rewind Time()");
    if (timelineDirector) timelineDirector->Play();
    // Update moves the time backwards itself, so the director must not move it as well.
    SetRootSpeed(0.0);
    currentSpeed = Speed::rewind;
    // Starts the rewind curve from its beginning.
    rewindIncrementer = 0.0f;
    if (Cursor()) {
        Cursor()->SetMiddle();
        Cursor()->ChangeToBackFromMemories();
    }
    if (Audio()) {
        Audio()->InstanceTryStart(Audio()->rewindCrashEvent, true);
        Audio()->Time_GoRewind();
    }
}

void Crash_Manager::CheckIfLastDayIsNeeded() {
    if (lastDayTransitionStarted_) return;
    // The white must start before the rewind runs out. At a rewindSpeed of -4 and a timing of 1
    // the limit is 11, and the 10 units above that timing last 2.5 s at full speed, against 2 s of
    // white.
    if (TimelineTime() + rewindSpeed * engine::Time::delta() >= std::fabs(rewindSpeed) * 2.5f + returnToLastDayTiming) return;
    // Once per visit: in developer mode the white stays up, it does not start over.
    lastDayTransitionStarted_ = true;
    whiteScreenToLastDay = StartSequence(TransitionToLastDay(2.0f));
}

engine::Sequence Crash_Manager::TransitionToLastDay(float transitionDuration_) {
    float p = 0.0f;
    while (p < transitionDuration_) {
        p += engine::Time::delta();
        const float c = p / transitionDuration_;
        SetWhite(c, c, c, c);
        co_await engine::Wait::NextFrame();
    }
    // The last step can exceed 1, so full white is set exactly before the scene changes.
    SetWhite(1.0f, 1.0f, 1.0f, 1.0f);
    if (debugMode) co_return;
    LoadLastDay();
    GoToLastDay();
}

// Runs behind the full white screen, so a stall from the clean-up shows no frozen picture. Single
// mode replaces the loaded scenes; without a hub the engine is asked directly.
void Crash_Manager::LoadLastDay() {
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    if (GameManager* hub = GameManager::instance.get())
        hub->LoadScene(SceneIndex::StringFromSceneName(SceneName::LastDay), engine::LoadSceneMode::Single);
    else
        engine::Scenes::LoadScene(SceneIndex::StringFromSceneName(SceneName::LastDay), engine::LoadSceneMode::Single);
}

void Crash_Manager::GoToLastDay() {
    if (Cursor()) Cursor()->SetFree();
    engine::tween::KillAll(false, {97});
    // The effect belongs to the hub's camera manager and not to this object, so it is put back to
    // zero here instead of keeping the rewind's last value.
    FXChange(0.0f);
}
