/*
 * Central audio service of the game: it starts and stops middleware events, writes global
 * parameters, schedules voice lines and runs the pause and resume fades. Long-running events sit
 * in instanceDict under their path, so a later stop finds them by the same string, while short
 * cues are fired and forgotten. Most parameter changes pass through TryChangeParam, which records
 * them in listParamInMemories so they can be saved, reloaded or reset to their starting values.
 * Voice lines add a point to snapshotValues for as long as they last, and ApplySnapshot turns the
 * whole list into one mix level. OnCreate has to run first, since it fetches the studio, the
 * volume handles and the voice line player.
 */
#include "game/audio/audio_manager.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/audio/audio_studio.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"

namespace audio = engine::audio;
using engine::Log;
using engine::ValueText;

namespace {
// StopTwoEvent looks this path up in instanceDict, so it must match, character for character, the
// path the ambience was started with.
const char* const kLastDayAmbience = "event:/SD/DIEGETIC/LASTDAY/SD_D_H41";
}

// --- lifecycle -------------------------------------------------------------------------------

void Audio_Manager::pauseVoicelinesPair::DeclareFields(engine::FieldList<pauseVoicelinesPair>& f) {
    // alreadyPlayed is listed beside the two ids, though getNextFreeIndexOnPair and PlayFirstPair
    // also change it at run time.
    f("voicelineIDforPause", &pauseVoicelinesPair::voicelineIDforPause)("voicelineIDforResum", &pauseVoicelinesPair::voicelineIDforResum)(
        "alreadyPlayed", &pauseVoicelinesPair::alreadyPlayed);
}

void Audio_Manager::Memories_AudioParam::DeclareFields(engine::FieldList<Memories_AudioParam>& f) {
    f("memory", &Memories_AudioParam::memory)("param", &Memories_AudioParam::param);
}

void Audio_Manager::Memories_AudioMusic::DeclareFields(engine::FieldList<Memories_AudioMusic>& f) {
    f("memory", &Memories_AudioMusic::memory)("musicEvent", &Memories_AudioMusic::musicEvent);
}

// The quoted names are independent of the C++ members: renaming a member leaves its listed name as
// it was, and changing a quoted name changes the key by which the field is known.
void Audio_Manager::DeclareFields(engine::FieldList<Audio_Manager>& f) {
    f("OS_bootSound", &Audio_Manager::OS_bootSound);
    f("OS_keyboardSound", &Audio_Manager::OS_keyboardSound);
    f("OS_mouseClickSound", &Audio_Manager::OS_mouseClickSound);
    f("OS_binSound", &Audio_Manager::OS_binSound);
    f("OS_voicelineIDTest", &Audio_Manager::OS_voicelineIDTest);
    f("OS_UITest", &Audio_Manager::OS_UITest);
    f("OS_otherTest", &Audio_Manager::OS_otherTest);
    f("OS_finalChoice", &Audio_Manager::OS_finalChoice);
    f("OS_creditMusicAfterFade", &Audio_Manager::OS_creditMusicAfterFade);
    f("OS_stopWritingSnapshot", &Audio_Manager::OS_stopWritingSnapshot);
    f("ld_clickDialog", &Audio_Manager::ld_clickDialog);
    f("ld_clickThough", &Audio_Manager::ld_clickThough);
    f("ld_hoverChoice", &Audio_Manager::ld_hoverChoice);
    f("ld_clickChoice", &Audio_Manager::ld_clickChoice);
    f("ld_unlockChoice", &Audio_Manager::ld_unlockChoice);
    f("ld_hoverThoughChoice", &Audio_Manager::ld_hoverThoughChoice);
    f("ld_clickThoughChoice", &Audio_Manager::ld_clickThoughChoice);
    f("memory_clickThoughChoice", &Audio_Manager::memory_clickThoughChoice);
    f("ld_clickThoughDoor", &Audio_Manager::ld_clickThoughDoor);
    f("memory_clickThoughDoor", &Audio_Manager::memory_clickThoughDoor);
    f("ld_hoverDoorAttack", &Audio_Manager::ld_hoverDoorAttack);
    f("memory_hoverDoorAttack", &Audio_Manager::memory_hoverDoorAttack);
    f("ld_hoverDoorLoop", &Audio_Manager::ld_hoverDoorLoop);
    f("memory_hoverDoorLoop", &Audio_Manager::memory_hoverDoorLoop);
    f("hoverItem", &Audio_Manager::hoverItem);
    f("clickItem", &Audio_Manager::clickItem);
    f("memoriesLaunch", &Audio_Manager::memoriesLaunch);
    f("rewindCrashEvent", &Audio_Manager::rewindCrashEvent);
    f("startMemories", &Audio_Manager::startMemories);
    f("startMemories_param", &Audio_Manager::startMemories_param);
    f("musicParam", &Audio_Manager::musicParam);
    f("memory_clickInMemory", &Audio_Manager::memory_clickInMemory);
    f("memory_releaseInmemory", &Audio_Manager::memory_releaseInmemory);
    f("memory_transitionIntoMemory", &Audio_Manager::memory_transitionIntoMemory);
    f("memory_transitionInMemory", &Audio_Manager::memory_transitionInMemory);
    f("memory_finalTransition", &Audio_Manager::memory_finalTransition);
    f("memory_loopWoosh", &Audio_Manager::memory_loopWoosh);
    f("memory_rewindWoosh", &Audio_Manager::memory_rewindWoosh);
    f("memory_firstVisitParam", &Audio_Manager::memory_firstVisitParam);
    f("memory_expositionParam", &Audio_Manager::memory_expositionParam);
    f("theNineMemories", &Audio_Manager::theNineMemories);
    f("trueSkarn", &Audio_Manager::trueSkarn);
    f("memorieSpeed", &Audio_Manager::memorieSpeed);
    f("offsetLerpParam", &Audio_Manager::offsetLerpParam);
    f("goingSlowMo", &Audio_Manager::goingSlowMo);
    f("hurtbodySnapShot", &Audio_Manager::hurtbodySnapShot);
    f("hurtbodyEvent", &Audio_Manager::hurtbodyEvent);
    f("ui_clickOnStart", &Audio_Manager::ui_clickOnStart);
    f("ui_clickOnResume", &Audio_Manager::ui_clickOnResume);
    f("ui_clickOnElse", &Audio_Manager::ui_clickOnElse);
    f("startCar", &Audio_Manager::startCar);
    f("openingMusicParam", &Audio_Manager::openingMusicParam);
    f("menuOSParam", &Audio_Manager::menuOSParam);
    f("slowMo", &Audio_Manager::slowMo);
    f("freezeTime", &Audio_Manager::freezeTime);
    f("rewind", &Audio_Manager::rewind);
    f("slowMoSoundscape", &Audio_Manager::slowMoSoundscape);
    f("musicStateAt9", &Audio_Manager::musicStateAt9);
    f("tm_event", &Audio_Manager::tm_event);
    f("tm_param", &Audio_Manager::tm_param);
    f("eventWhoNeedToStop", &Audio_Manager::eventWhoNeedToStop);
    f("musicWhoNeedToStop", &Audio_Manager::musicWhoNeedToStop);
    f("paramPerMemories", &Audio_Manager::paramPerMemories);
    f("musicPerMemories", &Audio_Manager::musicPerMemories);
    f("voicelineFinalID1", &Audio_Manager::voicelineFinalID1);
    f("voicelineFinalID2", &Audio_Manager::voicelineFinalID2);
    f("voicelineFinalID3", &Audio_Manager::voicelineFinalID3);
    f("voicelineFinalID_Validate", &Audio_Manager::voicelineFinalID_Validate);
    f("chanceOfhavingALine", &Audio_Manager::chanceOfhavingALine);
    f("allPausePair", &Audio_Manager::allPausePair);
    f("dial", &Audio_Manager::dial);
    f("voicelinePlayer", &Audio_Manager::voicelinePlayer);
    f("pathStart", &Audio_Manager::pathStart);
}


// The first manager becomes the shared instance and is kept across loads. A later one destroys its
// own entity and returns before main_ is set, so its OnDestroy leaves the shared instance alone.
void Audio_Manager::OnCreate() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(entity());
        return;
    }
    main_ = true;
    instance = this;
    engine::Object::KeepAcrossLoads(entity());
    studio_ = AudioStudio::Get();
    // Without a studio the volume handles and musicBus are left untouched, and the event and
    // parameter methods below test studio_ themselves before they use it.
    if (studio_) {
        studio_->getVCA(volumeBus_MusicName, &volumeBus_Music);
        studio_->getVCA(volumeBus_UIName, &volumeBus_UI);
        studio_->getVCA(volumeBus_VoicesName, &volumeBus_Voices);
        studio_->getVCA(volumeBus_OthersName, &volumeBus_Other);
        // Emptied before it is refilled so the handles follow musicBusName one for one. The result
        // of getBus is not checked, so a name that isn't found still takes its place in the list.
        musicBus.clear();
        for (const auto& name : musicBusName) {
            audio::Bus bus;
            studio_->getBus(name, &bus);
            musicBus.push_back(bus);
        }
    }
    // A player that is already set wins, then one found on this entity, then a newly added one.
    // The callback assignment below relies on this, as it uses the pointer without a test.
    if (!voicelinePlayer) voicelinePlayer = entity()->GetComponent<VoicelinePlayer>();
    if (!voicelinePlayer) voicelinePlayer = entity()->AddComponent<VoicelinePlayer>();
    voicelinePlayer->dialogueCallback = &VoicelinePlayer::DialogueEventCallback;
}

// The instance is given up only by the manager that holds it; a rejected duplicate has main_ unset
// and changes nothing here.
void Audio_Manager::OnDestroy() {
    if (main_ && instance.get() == this) instance.reset();
}

// --- events ----------------------------------------------------------------------------------

void Audio_Manager::RebuildCurrentEvent() {
    // currentEvent mirrors the keys of instanceDict. It isn't updated by the map itself, so code
    // that adds or removes an entry has to call this afterwards; StopTracked leaves that to its
    // callers.
    currentEvent.clear();
    for (const auto& [path, inst] : instanceDict) currentEvent.push_back({path});
}

// Starts an event and tracks it under its path. If the path is already tracked, stopInCaseOfError
// decides: true refuses and returns an empty instance, false plays an extra copy. An event that
// ends by itself keeps its entry, so its path counts as tracked until one of the stop methods
// removes it.
audio::EventInstance Audio_Manager::InstanceTryStart(const std::string& path, bool stopInCaseOfError) {
    if (path.empty()) return {};
    const bool tracked = instanceDict.count(path) != 0;
    if (tracked) {
        Log::Error("Already a " + path + " instance playing. " + (stopInCaseOfError ? " return." : "keep going."));
        if (stopInCaseOfError) return {};
    }
    audio::EventDescription description;
    audio::EventInstance inst;
    if (!studio_ || studio_->getEvent(path, &description) != audio::Result::Ok ||
        description.createInstance(&inst) != audio::Result::Ok) {
        Log::Error("Event " + path + " not found in Audio_Manager.InstanceTryStart()");
        return {};
    }
    // With an extra copy the map keeps the first instance, so a later InstanceTryStop on this path
    // ends that one and not the copy.
    if (!tracked) instanceDict[path] = inst;
    inst.start();
    // The keep-going copy is tracked by nobody: the middleware frees it when it ends.
    if (tracked) inst.release();
    RebuildCurrentEvent();
    return inst;
}

// Plays an event without tracking it. Releasing right after the start lets the middleware free the
// instance once it has ended, and since no handle is kept, neither InstanceTryStop nor
// StopAllEvent can reach it.
void Audio_Manager::InstanceTryStart_NoSave(const std::string& path) {
    if (path.empty()) return;
    audio::EventDescription description;
    audio::EventInstance inst;
    if (!studio_ || studio_->getEvent(path, &description) != audio::Result::Ok ||
        description.createInstance(&inst) != audio::Result::Ok) {
        Log::Error("nameInstance " + path + " event not found.");
        return;
    }
    inst.start();
    inst.release();
}

// Stops with the event's own fade-out. The release that follows does not cut the fade, because a
// released instance is freed only after it has stopped. The path is free for a new start at once,
// even while the old sound is still fading.
void Audio_Manager::StopTracked(const std::string& path) {
    auto it = instanceDict.find(path);
    if (it == instanceDict.end()) return;
    it->second.stop(audio::StopMode::AllowFadeout);
    it->second.release();
    instanceDict.erase(it);
}

// Stopping a path that isn't tracked does nothing and logs nothing, so the cue methods can call
// this without checking first.
void Audio_Manager::InstanceTryStop(const std::string& path, bool noErrorOnInstance) {
    (void)noErrorOnInstance;
    if (path.empty()) return;
    StopTracked(path);
    RebuildCurrentEvent();
}

// Plays at the origin and keeps no handle. A cue that must be stopped later has to go through
// InstanceTryStart instead.
void Audio_Manager::TryAndPlayOneShot(const std::string& path) {
    if (path.empty() || !studio_) return;
    studio_->playOneShot(path, audio::Vector3{});
}

// Cuts the tracked events at once, without the fade that StopTracked allows. currentEvent is not
// touched here; UnloadAll empties it as well.
void Audio_Manager::StopAllEvent() {
    for (auto& [path, inst] : instanceDict) {
        inst.stop(audio::StopMode::Immediate);
        inst.release();
    }
    instanceDict.clear();
}

void Audio_Manager::UnloadAll() {
    StopAllEvent();
    currentEvent.clear();
}

void Audio_Manager::Stop_StopAmbient() {
    Log::Info("Stop all ambient !");
    // The loop walks the configured list and not instanceDict, because InstanceTryStop erases from
    // the map and would invalidate an iterator into it.
    for (const auto& path : eventWhoNeedToStop)
        if (instanceDict.count(path)) InstanceTryStop(path, true);
}

void Audio_Manager::Stop_StopMusic() {
    Log::Info("Stop all music !");
    for (const auto& path : musicWhoNeedToStop)
        if (instanceDict.count(path)) InstanceTryStop(path, true);
}

// Handles a marker's start or stop. Unlike InstanceTryStart, a start on a tracked path calls start
// again on the same instance, so there is no error and no second copy. The trimmed text serves
// only to reject blank paths; the lookup uses the path exactly as given.
void Audio_Manager::AudioMarkerEvent(bool play, const std::string& path) {
    if (engine::text::Trim(path).empty()) return;
    auto it = instanceDict.find(path);
    if (play) {
        if (it != instanceDict.end()) {
            it->second.start();
        } else {
            audio::EventDescription description;
            audio::EventInstance inst;
            if (!studio_ || studio_->getEvent(path, &description) != audio::Result::Ok ||
                description.createInstance(&inst) != audio::Result::Ok) {
                Log::Error("Event " + path + " not found in AudioMarkerEvent ");
            } else {
                instanceDict[path] = inst;
                inst.start();
            }
        }
    } else if (it != instanceDict.end()) {
        StopTracked(path);
    } else {
        Log::Error("Event " + path + " not currently played. But you ask to stop it. || For now : still doing it.");
    }
    RebuildCurrentEvent();
}

// Any action other than start is treated as a stop.
void Audio_Manager::PlayMarkerAudioEvent(const MarkerAudioEvent& marker) {
    AudioMarkerEvent(marker.action == MarkerAudioEvent::state::start, marker.Event);
}

// --- parameters ------------------------------------------------------------------------------

float Audio_Manager::GetParamValue(const std::string& name) const {
    // A missing studio or an unknown parameter reads as 0, so a caller can't tell that apart from
    // a parameter whose value really is 0.
    float v = 0.0f;
    if (!studio_ || studio_->getParameterByName(name, &v) != audio::Result::Ok) return 0.0f;
    return v;
}

// Writes to the studio without recording the change. A value set this way is neither saved by
// GetSoundSave nor put back by the loop in RestartAllParam.
void Audio_Manager::SetParamDirect(const std::string& name, float value) {
    if (studio_) studio_->setParameterByName(name, value);
}

// The first change of a parameter also stores the value the studio holds at that moment as its
// default, so this must run before the new value is written. With a parameter at 2, a change to 5
// records default 2 and current 5; a further change to 7 updates the current value and leaves the
// default at 2.
void Audio_Manager::Remember(const std::string& name, float value) {
    for (auto& entry : listParamInMemories) {
        if (entry.name != name) continue;
        entry.currentValue = value;
        return;
    }
    listParamInMemories.push_back({name, GetParamValue(name), value});
}

void Audio_Manager::TryChangeParam(const std::string& name, float value, bool saveParam) {
    (void)saveParam;
    if (debugEvent)
        Log::Info("Change " + name + " in global  to : " + ValueText(value) + "(" + ValueText(engine::Time::now()) + ")");
    // Setting killSS or killmusic to exactly 1 also stops the events on the matching list. The
    // parameter itself is still remembered and written afterwards. TryIncremParam doesn't come
    // through here, so reaching 1 by increments stops nothing.
    if (value == 1.0f) {
        const std::string trimmed = engine::text::Trim(name);
        if (trimmed == "killSS") Stop_StopAmbient();
        if (trimmed == "killmusic") Stop_StopMusic();
    }
    Remember(name, value);
    SetParamDirect(name, value);
}

void Audio_Manager::TryIncremParam(const std::string& name, float amount) {
    if (debugEvent)
        Log::Info("Increm " + name + " in global  to : " + ValueText(amount) + "(" + ValueText(engine::Time::now()) + ")");
    // The sum starts from the studio's value and not from the remembered one, so it includes
    // changes made through SetParamDirect. An unknown parameter counts from 0.
    const float value = GetParamValue(name) + amount;
    Remember(name, value);
    SetParamDirect(name, value);
    // The match is on exactly 9: in the bedroom a step from 8 by 1 starts the extra event, while a
    // step from 8 by 2 gives 10 and does not. If the event is still tracked, the start is refused.
    if (name.find("Music_state") != std::string::npos && value == 9.0f && GameManager::instance &&
        GameManager::instance->currentType == GameManager::sceneType::Bedroom)
        InstanceTryStart(musicStateAt9, true);
}

// The saved entries hold defaults as well as current values, so RestartAllParam can still return
// to the original defaults after a load. Running events are not part of the save.
Audio_Manager::SoundSave Audio_Manager::GetSoundSave() const { return SoundSave{listParamInMemories}; }

// The list is replaced before it is applied, so from here on the remembered parameters are those
// of the save. A parameter the save doesn't name keeps its value in the studio.
void Audio_Manager::LoadSoundSave(const SoundSave& save) {
    listParamInMemories = save.paramMemList;
    LoadAllParam();
}

void Audio_Manager::LoadAllParam() {
    for (const auto& entry : listParamInMemories) SetParamDirect(entry.name, entry.currentValue);
}

// Puts the defaults back before clearing the list, since they are stored nowhere else. Once it is
// empty, the next change of a parameter captures a new default. slowMo and rewind are zeroed by
// hand because the time states write them with SetParamDirect, which leaves no entry.
void Audio_Manager::RestartAllParam() {
    for (const auto& entry : listParamInMemories) SetParamDirect(entry.name, entry.defaultValue);
    listParamInMemories.clear();
    SetParamDirect(slowMo, 0.0f);
    SetParamDirect(rewind, 0.0f);
}

// An unknown name gives a default-constructed entry, so check its name to tell a miss from a hit.
Audio_Manager::ParamMemory Audio_Manager::GetExistingParamInMemories(const std::string& name) const {
    for (const auto& entry : listParamInMemories)
        if (entry.name == name) return entry;
    return {};
}

// Voice lines are cut before the parameters are reset: the cut ends in ApplySnapshot, which
// records the voice level through TryChangeParam, and RestartAllParam must clear that entry too.
// The two handles are reset last, after StopAllSequences has ended what they point to.
void Audio_Manager::Restart() {
    CutAllCurrentVoiceline();
    UnloadAll();
    RestartAllParam();
    StopAllEvent();
    StopAllSequences();
    snapshotCoroutine.reset();
    cutVoiceline.reset();
}

// --- time states -----------------------------------------------------------------------------

void Audio_Manager::Time_GoNormalSpeed() {
    using S = Timeline_Manager::SpeedState;
    // The time states are told apart by slowMo, freezeTime and rewind: normal sets 0, 0, 0, slow
    // motion 1, 0, 0 and freeze 1, 1, 0. slowMo and rewind are written directly, so only
    // freezeTime enters the saved parameters. A call for the state already in force returns here
    // without touching them.
    if (currentSpeed == S::playing) return;
    currentSpeed = S::playing;
    SetParamDirect(slowMo, 0.0f);
    TryChangeParam(freezeTime, 0.0f, true);
    InstanceTryStop(slowMoSoundscape, true);
    SetParamDirect(rewind, 0.0f);
    if (debug_TimeSpeed) Log::Info("Go normal speed");
}

void Audio_Manager::Time_GoSlowMoSpeed() {
    using S = Timeline_Manager::SpeedState;
    // Checked before the early return so that the soundscape comes back if it was stopped while
    // the speed stayed the same. The count test avoids the error that InstanceTryStart logs for a
    // path already tracked.
    if (!instanceDict.count(slowMoSoundscape)) InstanceTryStart(slowMoSoundscape, true);
    if (currentSpeed == S::slowdown) return;
    currentSpeed = S::slowdown;
    SetParamDirect(slowMo, 1.0f);
    TryChangeParam(freezeTime, 0.0f, true);
    SetParamDirect(rewind, 0.0f);
    if (debug_TimeSpeed) Log::Info("Go slowMo speed");
}

void Audio_Manager::Time_GoFreeze() {
    using S = Timeline_Manager::SpeedState;
    // Slow motion and freeze share this soundscape, so moving from one to the other leaves it
    // running without a restart.
    if (!instanceDict.count(slowMoSoundscape)) InstanceTryStart(slowMoSoundscape, true);
    if (currentSpeed == S::paused) return;
    currentSpeed = S::paused;
    SetParamDirect(slowMo, 1.0f);
    TryChangeParam(freezeTime, 1.0f, true);
    SetParamDirect(rewind, 0.0f);
    if (debug_TimeSpeed) Log::Info("Go freeze speed");
}

void Audio_Manager::Time_GoRewind() {
    using S = Timeline_Manager::SpeedState;
    if (currentSpeed == S::rewind) return;
    currentSpeed = S::rewind;
    SetParamDirect(slowMo, 0.0f);
    if (instanceDict.count(goingSlowMo)) TryChangeParam(freezeTime, 0.0f, true);
    InstanceTryStop(slowMoSoundscape, true);
    SetParamDirect(rewind, 1.0f);
    if (debug_TimeSpeed) Log::Info("Go rewind speed");
}

void Audio_Manager::ChangeSpeed(float speed) { (void)speed; }

// --- test operations -------------------------------------------------------------------------

void Audio_Manager::StartEvent() { InstanceTryStart(eventToStartEnd, true); }
void Audio_Manager::StopEvent() { InstanceTryStop(eventToStartEnd, true); }
void Audio_Manager::TestParam() { TryChangeParam(paramToChange, valueForParam, true); }
void Audio_Manager::TestVoiceLine() { PlayVoiceline_generic(voicelineID, true, 1.0f); }
// Same line as TestVoiceLine but non-diegetic, so it isn't added to the screenplay.
void Audio_Manager::TestVoiceLine_OS() { PlayVoiceline_generic(voicelineID, false, 1.0f); }

// --- cues ------------------------------------------------------------------------------------

void Audio_Manager::Play_OS_Boot() { TryAndPlayOneShot(OS_bootSound); }
void Audio_Manager::Play_OS_Keyboard() { TryAndPlayOneShot(OS_keyboardSound); }
void Audio_Manager::Play_OS_MouseClick() { TryAndPlayOneShot(OS_mouseClickSound); }
void Audio_Manager::Play_OS_BinSound() { TryAndPlayOneShot(OS_binSound); }
void Audio_Manager::Play_OS_VoicelineForTest() { TryAndPlayOneShot(OS_voicelineIDTest); }
void Audio_Manager::Play_OS_UIForTest() { TryAndPlayOneShot(OS_UITest); }
void Audio_Manager::Play_OS_OtherForTest() { TryAndPlayOneShot(OS_otherTest); }
// Tracked and not a one-shot, because StopTwoEvent has to be able to end it later.
void Audio_Manager::Play_OS_CreditMusic() { InstanceTryStart(OS_finalChoice, true); }
void Audio_Manager::Play_OS_CreditMusicAfterFade() {
    InstanceTryStart(OS_creditMusicAfterFade, true);
    if (CursorEmulator::instance) CursorEmulator::instance->EndMoveCursor();
}
void Audio_Manager::Stop_OS_CreditMusicAfterFade() { InstanceTryStop(OS_creditMusicAfterFade, true); }
// Besides the matching stop below, Resume also ends this snapshot, so it doesn't outlast a pause.
void Audio_Manager::Play_QuitWritingSnapshot_Start() { InstanceTryStart(OS_stopWritingSnapshot, true); }
void Audio_Manager::Play_QuitWritingSnapshot_Stop() { InstanceTryStop(OS_stopWritingSnapshot, true); }
void Audio_Manager::Play_ClickDialog() { TryAndPlayOneShot(ld_clickDialog); }
void Audio_Manager::Play_ClickThough() { TryAndPlayOneShot(ld_clickThough); }
void Audio_Manager::Play_HoverChoice() { TryAndPlayOneShot(ld_hoverChoice); }
void Audio_Manager::Play_ClickChoice() { TryAndPlayOneShot(ld_clickChoice); }
void Audio_Manager::Play_UnlockChoice() { TryAndPlayOneShot(ld_unlockChoice); }
void Audio_Manager::Play_HoverThoughChoice(bool memory) {
    (void)memory;
    TryAndPlayOneShot(ld_hoverThoughChoice);
}
// Stops both door loops, so the caller needn't know which of them a hover started.
void Audio_Manager::Play_StopAllHover() {
    InstanceTryStop(ld_hoverDoorLoop, true);
    InstanceTryStop(memory_hoverDoorLoop, true);
}
// A click ends the hover: the cursor state is reset and the loops are stopped here, without
// waiting for a separate hover-stop call.
void Audio_Manager::Play_ClickThoughChoice(bool memory) {
    TryAndPlayOneShot(memory ? memory_clickThoughChoice : ld_clickThoughChoice);
    if (CursorEmulator::instance) CursorEmulator::instance->HoveringReset();
    Play_StopAllHover();
}
void Audio_Manager::Play_ClickThoughDoor(bool memory) {
    TryAndPlayOneShot(memory ? memory_clickThoughDoor : ld_clickThoughDoor);
    if (CursorEmulator::instance) CursorEmulator::instance->HoveringReset();
    Play_StopAllHover();
}
// The attack is a one-shot and the loop is tracked, so the stop must be given the same memory flag
// to find the right loop. A repeated start plays the attack again, but the loop is refused while
// it is tracked.
void Audio_Manager::Play_HoverThoughDoor_Start(bool memory) {
    TryAndPlayOneShot(memory ? memory_hoverDoorAttack : ld_hoverDoorAttack);
    InstanceTryStart(memory ? memory_hoverDoorLoop : ld_hoverDoorLoop, true);
}
void Audio_Manager::Play_HoverThoughDoor_Stop(bool memory) {
    InstanceTryStop(memory ? memory_hoverDoorLoop : ld_hoverDoorLoop, true);
}
void Audio_Manager::Play_CarCrash_ItemHover_Start() { InstanceTryStart(hoverItem, true); }
void Audio_Manager::Play_CarCrash_ItemHover_Stop() { InstanceTryStop(hoverItem, true); }
void Audio_Manager::Play_CarCrash_ItemClick() { TryAndPlayOneShot(clickItem); }
void Audio_Manager::Play_CarCrash_MemoriesLaunch() { InstanceTryStart(memoriesLaunch, true); }
void Audio_Manager::Play_CarCrash_Rewind_Start() { InstanceTryStart(rewindCrashEvent, true); }
void Audio_Manager::Play_CarCrash_Rewind_Stop() { InstanceTryStop(rewindCrashEvent, true); }
void Audio_Manager::Play_MemoriesScoundscape_Start() { InstanceTryStart(startMemories, true); }
void Audio_Manager::Play_MemoriesScoundscape_Stop() { InstanceTryStop(startMemories, true); }
void Audio_Manager::Change_MemoriesScoundscape(MemoryItemEnum memory) {
    const Memories_AudioParam* row = nullptr;
    // There is no break, so if a memory is listed twice the last row counts.
    // Play_MemoriesMusic_Start and its stop take the first match instead.
    for (const auto& r : paramPerMemories)
        if (r.memory == memory) row = &r;
    if (!row) {
        Log::Error("No param for " + FlagUtils<MemoryItemEnum>::stringFromEnumValue(memory));
        return;
    }
    TryChangeParam(startMemories_param, static_cast<float>(row->param), true);
}
// Writes the same parameter as the overload above but takes the value as it is, without the table
// lookup.
void Audio_Manager::Change_MemoriesScoundscape(int value) {
    TryChangeParam(startMemories_param, static_cast<float>(value), true);
}
void Audio_Manager::Play_MemoriesMusic_Start(KeyThough memory) {
    for (const auto& r : musicPerMemories)
        if (r.memory == memory) {
            InstanceTryStart(r.musicEvent, true);
            return;
        }
    Log::Error("No event for " + FlagUtils<KeyThough>::stringFromEnumValue(memory));
}
// Searches in the same order as the start, so with duplicate rows both settle on the same event.
void Audio_Manager::Play_MemoriesMusic_Stop(KeyThough memory) {
    for (const auto& r : musicPerMemories)
        if (r.memory == memory) {
            InstanceTryStop(r.musicEvent, true);
            return;
        }
    Log::Error("No event for " + FlagUtils<KeyThough>::stringFromEnumValue(memory));
}
void Audio_Manager::Change_MemoriesMusicParam(int value) { TryChangeParam(musicParam, static_cast<float>(value), true); }
void Audio_Manager::Play_ClickInMemory() { TryAndPlayOneShot(memory_clickInMemory); }
void Audio_Manager::Play_ReleaseInMemory() { TryAndPlayOneShot(memory_releaseInmemory); }
void Audio_Manager::Play_MemoryTransitionIntoMemory() { TryAndPlayOneShot(memory_transitionIntoMemory); }
void Audio_Manager::Play_MemoryTransitionInMemory() { TryAndPlayOneShot(memory_transitionInMemory); }
void Audio_Manager::Play_MemoryFinalTransition() { TryAndPlayOneShot(memory_finalTransition); }
void Audio_Manager::Play_MemoryLoopWoosh() { TryAndPlayOneShot(memory_loopWoosh); }
void Audio_Manager::Play_MemoryRewindWoosh_Start() { InstanceTryStart(memory_rewindWoosh, true); }
void Audio_Manager::Play_MemoryRewindWoosh_Stop() { InstanceTryStop(memory_rewindWoosh, true); }
// The sense is inverted here: a first visit gives 0 and a later one 1, whereas
// Change_MemoryExposition gives 1 for the first pass.
void Audio_Manager::Change_MemoryFirstVisit(bool firstVisit) {
    TryChangeParam(memory_firstVisitParam, firstVisit ? 0.0f : 1.0f, true);
}
void Audio_Manager::Change_MemoryExposition(bool firstPass) {
    TryChangeParam(memory_expositionParam, firstPass ? 1.0f : 0.0f, true);
}
void Audio_Manager::SetNineMemories(bool flag) { TryChangeParam(theNineMemories, flag ? 1.0f : 0.0f, true); }
void Audio_Manager::SetTrueSkarn(bool flag) { TryChangeParam(trueSkarn, flag ? 1.0f : 0.0f, true); }
void Audio_Manager::SetMemorieSpeedParam(float speed) { TryChangeParam(memorieSpeed, speed, true); }
void Audio_Manager::Time_OffsetForLerp(float value) { TryChangeParam(offsetLerpParam, value, true); }
void Audio_Manager::Play_GoingSlowMo() {
    TryAndPlayOneShot(goingSlowMo);
    if (debug_TimeSpeed) Log::Info("Play Going Slow mo");
}
void Audio_Manager::Play_HurtbodySwap(bool lastImage) {
    (void)lastImage;
    // The stop frees the path so the start isn't refused; the old snapshot may still fade while
    // the new one begins. hurtbodyEvent is untracked, so swaps in quick succession can overlap.
    InstanceTryStop(hurtbodySnapShot, true);
    InstanceTryStart(hurtbodySnapShot, true);
    InstanceTryStart_NoSave(hurtbodyEvent);
}
void Audio_Manager::Stop_HurtBodySwap() { InstanceTryStop(hurtbodySnapShot, true); }
void Audio_Manager::Play_ClickOnStart() { TryAndPlayOneShot(ui_clickOnStart); }
void Audio_Manager::Play_ClickOnResume() { TryAndPlayOneShot(ui_clickOnResume); }
void Audio_Manager::Play_ClickOnElse() { TryAndPlayOneShot(ui_clickOnElse); }
void Audio_Manager::Play_StartCar() { TryAndPlayOneShot(startCar); }
void Audio_Manager::SwitchOpeningMusicParam(bool streamer) {
    TryChangeParam(openingMusicParam, streamer ? 1.0f : 0.0f, true);
}
void Audio_Manager::SetMenuOSParameter(bool on) { TryChangeParam(menuOSParam, on ? 1.0f : 0.0f, true); }
// The parameter is set to 0 before the event starts, so the event doesn't begin on a value left
// from an earlier run.
void Audio_Manager::PlayTM_Start() {
    tm_value = 0;
    TryChangeParam(tm_param, 0.0f, true);
    InstanceTryStart(tm_event, true);
    tm_on = true;
}
void Audio_Manager::PlayTM_Stop() {
    tm_value = 0;
    TryChangeParam(tm_param, 0.0f, true);
    InstanceTryStop(tm_event, true);
    tm_on = false;
}
void Audio_Manager::TM_Value_OnChange() { TryChangeParam(tm_param, static_cast<float>(tm_value), true); }
// A value of -1 means off. If it is off with tm_value at -1, a call with 3 starts the event, which
// resets the parameter to 0, and then stores and writes 3. A following -1 stops the event and then
// stores and writes -1. The new value goes in last because both PlayTM_Start and PlayTM_Stop set
// tm_value to 0.
void Audio_Manager::TM_Value_OnChange(int newValue) {
    if (newValue == tm_value) return;
    if (newValue != -1 && !tm_on) PlayTM_Start();
    else if (newValue == -1 && tm_on) PlayTM_Stop();
    tm_value = newValue;
    TryChangeParam(tm_param, static_cast<float>(newValue), true);
}

// --- voice lines -----------------------------------------------------------------------------

float Audio_Manager::GetDuration(const std::string& id) const {
    // Lengths are stored in milliseconds and returned in seconds, so 1500 gives 1.5. An id that
    // isn't listed gives -1, which callers treat as an unknown length; for an id listed twice the
    // first entry counts.
    const std::string trimmed = engine::text::Trim(id);
    const std::size_t n = std::min(idForDuration.size(), durationForId.size());
    for (std::size_t i = 0; i < n; ++i)
        if (idForDuration[i] == trimmed) return durationForId[i] / 1000.0f;
    return -1.0f;
}

// The result becomes the y of a snapshot point. ApplySnapshot matches 0 and 1 to the two labial
// slots, and -1 drives neither.
int Audio_Manager::GetIndexWhoTalkFromId(const std::string& id) const {
    using A = GameData::lineInfo::lineActor;
    switch (GameManager::GetActorFromID(id)) {
        case A::Junon: return 0;
        case A::Doctor:
        case A::Diane:
        case A::Alex:
        case A::Astrid: return 1;
        default: return -1;
    }
}

// PlayDialog and PlayThough differ only in the snapshot value, 1 against 2. A point at 2 raises
// the mix level but drives no labial, since ApplySnapshot looks for exactly 1 there.
float Audio_Manager::PlayDialog(const std::string& id) { return PlayVoiceline_generic(id, true, 1.0f); }
float Audio_Manager::PlayThough(const std::string& id) { return PlayVoiceline_generic(id, true, 2.0f); }
float Audio_Manager::PlayUIVoiceline(const std::string& id) { return PlayVoiceline_generic(id, true, 1.0f); }

// Common path for spoken lines: it hands the line to the player, adds its point to the mix and
// starts a timer that takes the point out again. It returns the length in seconds, or -1 when
// unknown, and the sequences that wait for a line have to handle that case.
float Audio_Manager::PlayVoiceline_generic(const std::string& id, bool diegeticLine, float snapshotValue) {
    const float duration = GetDuration(id);
    if (voicelinePlayer) voicelinePlayer->PlayDialogue(id, diegeticLine, duration);
    if (diegeticLine && GameManager::instance) GameManager::instance->AddVoiceLineToSccreenplayFromId(id);
    // An id containing _pz is given level 2 whatever the caller asked for.
    const engine::Vector2 point{id.find("_pz") != std::string::npos ? 2.0f : snapshotValue,
                                static_cast<float>(GetIndexWhoTalkFromId(id))};
    snapshotValues.push_back(point);
    ApplySnapshot();
    // Handles of finished timers are dropped at each new line; otherwise the list would grow until
    // the next CutAllCurrentVoiceline.
    std::erase_if(killCoroutines, [](const engine::SequenceHandle& h) { return !h.IsRunning(); });
    killCoroutines.push_back(StartSequence(SnapshotTimer(point, duration)));
    return duration;
}

engine::Sequence Audio_Manager::SnapshotTimer(engine::Vector2 point, float duration) {
    // A line without a length (-1) or of none ends at the next frame.
    co_await engine::Wait::Seconds(duration > 0.0f ? duration : 0.0f);
    // Removes one matching point, not all of them. Two lines with the same level and speaker add
    // equal points, and as each timer takes out one, the other line still counts.
    auto it = std::find_if(snapshotValues.begin(), snapshotValues.end(),
                           [&](const engine::Vector2& p) { return p.x == point.x && p.y == point.y; });
    if (it != snapshotValues.end()) snapshotValues.erase(it);
    // The list is applied again at the end of the frame, so a line that starts in the same frame
    // is already in it and the level doesn't dip between the two.
    co_await engine::Wait::EndOfFrame();
    ApplySnapshot();
}

// Works out the mix from the points still active, so lines may overlap and end in any order. The
// highest x gives the level, and a labial is on when a point has x of 1 and its own y. For
// example, points (1, 0) and (2, 1) give level 2, labial 0 on and labial 1 off. An empty list
// gives level 0 and both off.
void Audio_Manager::ApplySnapshot() {
    float top = 0.0f;
    bool s0 = false, s1 = false;
    for (const auto& p : snapshotValues) {
        top = std::max(top, p.x);
        if (p.x == 1.0f && p.y == 0.0f) s0 = true;
        if (p.x == 1.0f && p.y == 1.0f) s1 = true;
    }
    const int level = snapshotValues.empty() ? 0 : static_cast<int>(top);
    if (GameManager* hub = GameManager::instance.get()) {
        const auto type = hub->currentType;
        if ((type == GameManager::sceneType::LastDay || type == GameManager::sceneType::Bedroom) && hub->preset_manager) {
            hub->preset_manager->ActivateLabial(s0, 0);
            hub->preset_manager->ActivateLabial(s1, 1);
        }
    }
    currentVoicelineVal = level;
    TryChangeParam(voicelinePlayer ? voicelinePlayer->voiceSnapshot : std::string(), static_cast<float>(level), true);
}

// The timers are stopped before the points are cleared; one left running could later remove an
// equal point that belongs to a new line. The final ApplySnapshot works on the empty list and so
// brings the level back to 0.
void Audio_Manager::CutAllCurrentVoiceline() {
    if (voicelinePlayer) voicelinePlayer->CutAllCurrentVoiceline();
    for (auto& timer : killCoroutines) StopSequence(timer);
    killCoroutines.clear();
    snapshotValues.clear();
    ApplySnapshot();
}

void Audio_Manager::PauseAllCurrentVoiceline() {
    if (voicelinePlayer) voicelinePlayer->PauseAllCurrentVoiceline();
}

void Audio_Manager::ResumeAllCurrentVoiceline() {
    if (voicelinePlayer) voicelinePlayer->ResumeAllCurrentVoiceline();
}

void Audio_Manager::ReloadLastLine(int quantity) {
    if (voicelinePlayer) voicelinePlayer->ReloadLastLine(quantity);
}

// Reads text assets with an id and a length in milliseconds per line, separated by a tab. The two
// lists are filled together so an index means the same line in both. Blank lines and lines without
// a second field are skipped. A length that can't be parsed is stored as 0, which differs from the
// -1 of an unlisted id.
void Audio_Manager::LoadAllDuration() {
    idForDuration.clear();
    durationForId.clear();
    for (const auto& asset : engine::Resources::LoadAll<engine::TextAsset>(pathStart)) {
        if (!asset) continue;
        for (const auto& line : engine::text::Split(asset->text, '\n')) {
            if (line.empty()) continue;
            const auto fields = engine::text::Split(line, '\t');
            if (fields.size() < 2) continue;
            idForDuration.push_back(engine::text::Trim(fields[0]));
            durationForId.push_back(static_cast<float>(engine::text::ParseInt(fields[1]).value_or(0)));
        }
    }
}

// --- volumes and pause -----------------------------------------------------------------------

void Audio_Manager::SetVolume(SoundBus bus, float value) {
    // The main volume enters squared: with main at 0.5, a music value of 0.8 gives 0.25 * 0.8 =
    // 0.2.
    const float scaled = mainVolume * mainVolume * value;
    switch (bus) {
        // Storing the main volume touches no handle. The others take it in at their next SetVolume
        // call, so set main first and then the rest.
        case SoundBus::main: mainVolume = value; break;
        case SoundBus::music: volumeBus_Music.setVolume(scaled); break;
        case SoundBus::ui: volumeBus_UI.setVolume(scaled); break;
        case SoundBus::voices: volumeBus_Voices.setVolume(scaled); break;
        case SoundBus::other: volumeBus_Other.setVolume(scaled); break;
        default: break;
    }
}

void Audio_Manager::Pause() {
    // A fade still in progress is abandoned and both snapshots are stopped, which frees their
    // paths; otherwise the starts in PauseSequence would be refused as already tracked.
    if (snapshotCoroutine.IsRunning()) {
        StopSequence(snapshotCoroutine);
        InstanceTryStop(snapshotForPauseFade, true);
        InstanceTryStop(snapshotForPauseFilter, true);
    }
    snapshotCoroutine = StartSequence(PauseSequence());
}

engine::Sequence Audio_Manager::PauseSequence() {
    InstanceTryStart(snapshotForPauseFade, true);
    InstanceTryStart(snapshotForPauseFilter, true);
    // The buses and voices are paused only after the fade-in time, as pausing them sooner would
    // silence the fade itself. The wait is in real seconds, so it doesn't depend on the speed of
    // game time.
    co_await engine::Wait::RealSeconds(fadeInFadeOut.x);
    Pause_FinishPause();
}

void Audio_Manager::Resume(bool immediate) {
    // If a fade is still running, its pause is completed at once, so ResumeSequence starts from
    // buses and voices that are paused.
    if (snapshotCoroutine.IsRunning()) {
        StopSequence(snapshotCoroutine);
        Pause_FinishPause();
    }
    InstanceTryStop(OS_stopWritingSnapshot, true);
    snapshotCoroutine = StartSequence(ResumeSequence(immediate));
}

// Sound is set running again before the wait, so it can be heard while the pause snapshots still
// apply; they are removed afterwards. With immediate set they go without the wait.
engine::Sequence Audio_Manager::ResumeSequence(bool immediate) {
    for (auto& bus : musicBus) bus.setPaused(false);
    ResumeAllCurrentVoiceline();
    if (!immediate) co_await engine::Wait::RealSeconds(fadeInFadeOut.y);
    Pause_ResumeFinish();
}

void Audio_Manager::Pause_FinishPause() {
    for (auto& bus : musicBus) bus.setPaused(true);
    PauseAllCurrentVoiceline();
}

void Audio_Manager::Pause_ResumeFinish() {
    InstanceTryStop(snapshotForPauseFade, true);
    InstanceTryStop(snapshotForPauseFilter, true);
}

// --- pause remarks and final lines -----------------------------------------------------------

int Audio_Manager::getNextFreeIndexOnPair() {
    // A roll above chanceOfhavingALine means no remark this time: with a chance of 0.3, a roll of
    // 0.7 gives -1 and a roll of 0.2 goes on to choose a pair.
    if (engine::Random::value() > chanceOfhavingALine) return -1;
    if (allPausePair.empty()) return -1;
    const int count = static_cast<int>(allPausePair.size());
    const int start = engine::Random::Range(0, count);
    // Scans once round from a random place and takes the first unplayed pair. With four pairs and
    // a start of 2 the order is 2, 3, 0, 1.
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        if (!allPausePair[index].alreadyPlayed) return index;
    }
    // When every pair has been played the flags are cleared and a new round begins with the pair
    // at start. PlayFirstPair then marks that one as played again.
    for (auto& pair : allPausePair) pair.alreadyPlayed = false;
    return start;
}

// A blank translation falls back to the id itself, so the remark still shows something.
void Audio_Manager::ShowRemark(const std::string& id) {
    std::string text = TranslationManager::GetTextFromIdWithError("", id, "");
    if (engine::text::Trim(text).empty()) text = id;
    if (dial) dial->ChangeDialogTo(text, id);
}

// Speaks the pause half of a pair and leaves its index in currentPairIndex, so PlaySecondPair
// answers with the same pair. An index of -1 means nothing was said, and the second half then
// stays silent too.
void Audio_Manager::PlayFirstPair() {
    currentPairIndex = getNextFreeIndexOnPair();
    if (currentPairIndex == -1) return;
    auto& pair = allPausePair[currentPairIndex];
    pair.alreadyPlayed = true;
    PlayVoiceline_generic(pair.voicelineIDforPause, false, 1.0f);
    ShowRemark(pair.voicelineIDforPause);
    cutVoiceline = StartSequence(EndOfLineWait(pair.voicelineIDforPause));
}

void Audio_Manager::PlaySecondPair() {
    if (currentPairIndex < 0 || currentPairIndex >= static_cast<int>(allPausePair.size())) return;
    // If the first line's wait is still running, its voice is cut and the wait is stopped;
    // otherwise that wait would end during the answer and blank its text.
    if (cutVoiceline.IsRunning()) {
        if (voicelinePlayer) voicelinePlayer->CutAllCurrentVoiceline_nonDiegetic();
        StopSequence(cutVoiceline);
    }
    const std::string id = allPausePair[currentPairIndex].voicelineIDforResum;
    PlayVoiceline_generic(id, false, 1.0f);
    ShowRemark(id);
    // Cleared so that a second call without a new first half does nothing.
    currentPairIndex = -1;
    StartSequence(EndOfLineWait(id));
}

// The id is taken by value because the sequence runs on after its caller has returned. A line of
// unknown length keeps its text up for 2 seconds, and the wait is in real seconds.
engine::Sequence Audio_Manager::EndOfLineWait(std::string id) {
    const float length = GetDuration(id);
    co_await engine::Wait::RealSeconds(length == -1.0f ? 2.0f : length);
    if (dial) dial->ChangeDialogTo("", "");
    cutVoiceline.reset();
}

void Audio_Manager::PlayFinalVoiceline() {
    voicelineFinalFinish = false;
    // The list is chosen by the value before the increment: counting from -1, successive calls
    // speak lists 1, 2 and 3. After that there is nothing left to speak, and voicelineFinalFinish
    // is set at once so a caller waiting on it isn't held up.
    const int taken = currentIndex++;
    const std::vector<std::string>* list = nullptr;
    if (taken == -1) list = &voicelineFinalID1;
    else if (taken == 0) list = &voicelineFinalID2;
    else if (taken == 1) list = &voicelineFinalID3;
    if (!list) {
        voicelineFinalFinish = true;
        return;
    }
    StartSequence(SpeakList(*list, false));
}

void Audio_Manager::PlayFinalVoiceline_Validate() {
    voicelineFinalFinish = false;
    StartSequence(SpeakList(voicelineFinalID_Validate, true));
}

// Speaks the lines one after another and sets voicelineFinalFinish after the last. The list is
// taken by value, so it stays valid across the waits even if the member it came from changes. An
// empty list finishes without speaking.
engine::Sequence Audio_Manager::SpeakList(std::vector<std::string> ids, bool validate) {
    int counter = 0;
    for (const auto& id : ids) {
        const float length = PlayVoiceline_generic(id, false, 1.0f);
        ShowRemark(id);
        // indexToStopEvent counts from 0, and the two events are stopped as that line begins, not
        // after it. Lists from PlayFinalVoiceline pass validate as false and leave the events
        // running.
        if (validate && counter == indexToStopEvent) StopTwoEvent();
        ++counter;
        // A line of unknown length moves on at the next frame, since waiting for -1 seconds has no
        // meaning.
        if (length == -1.0f) co_await engine::Wait::NextFrame();
        else co_await engine::Wait::RealSeconds(length);
    }
    if (dial) dial->ChangeDialogTo("", "");
    voicelineFinalFinish = true;
}

// Both events fade out through the tracked stop, and one that isn't tracked is passed over.
void Audio_Manager::StopTwoEvent() {
    InstanceTryStop(OS_finalChoice, true);
    InstanceTryStop(kLastDayAmbience, true);
}
