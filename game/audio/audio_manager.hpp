/*
 * Gathers the game's sound behind one component, so callers name an event path, a parameter or a
 * cue while event instances, remembered parameter values, volume handles and sequence handles stay
 * here as shared state. Timelines reach it by two routes: event markers come in through
 * AudioMarkerEvent, and blended parameter clips through TryChangeParam with saving on. Parameter
 * memory leaves and returns as a SoundSave, which is a plain value. Work that lasts longer than
 * one call, such as pausing, resuming or speaking a list of lines, is declared as private
 * sequences.
 */
#pragma once
// The audio service: sound events by path, global parameters and their memory, the time states,
// one operation per sound cue, voice lines and their snapshot, pause and volumes, the pause remarks
// and the final lines. One per run; it survives scene loads.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/studio.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/core/enums.hpp"

// Names are enough here because these types appear just as Ref targets or reference parameters.
// audio_markers.hpp forward-declares Audio_Manager in the same way, so neither header has to
// include the other.
class VoicelinePlayer;
class Dialog_Manager;
class MarkerAudioEvent;
namespace engine {
template <class T>
class FieldList;
}

class Audio_Manager : public engine::Component {
public:
    struct infoStruct {
        std::string name;
    };
    // Holds the starting value beside the present one, so overwriting currentValue does not lose
    // the value a restart would go back to.
    struct ParamMemory {
        std::string name;
        float defaultValue = 0.0f;
        float currentValue = 0.0f;
        // Compares the name and both floats exactly. Two entries for the same parameter with
        // different current values are therefore unequal, so finding an entry by parameter has to
        // compare name alone.
        bool operator==(const ParamMemory&) const = default;
    };
    // The audio part of a checkpoint.
    struct SoundSave {
        // Nothing but parameter memory has a place in the checkpoint. Event instances, volumes and
        // the alreadyPlayed flags of the pause remarks are not part of it.
        std::vector<ParamMemory> paramMemList;
    };
    struct Memories_AudioParam {
        // An entry whose memory is never filled in counts as peppermintBox, since this default is
        // a real item and not an empty marker.
        MemoryItemEnum memory = MemoryItemEnum::peppermintBox;
        int param = 0;
        static void DeclareFields(engine::FieldList<Memories_AudioParam>& f);
    };
    struct Memories_AudioMusic {
        KeyThough memory = KeyThough::None;
        std::string musicEvent;
        static void DeclareFields(engine::FieldList<Memories_AudioMusic>& f);
    };
    enum class bankName : std::int32_t {
        Encounter_1 = 0, Encounter_2, Encounter_3, Encounter_4, Encounter_5,
        // Key_01 restarts the count at 5, right after Encounter_5, which is 4, and Key_13 lands on
        // 17, just below Reaction. The ranges touch, so a sixth encounter added without
        // renumbering would share the value 5 with Key_01, and the compiler would accept it.
        Key_01 = 5, Key_02, Key_03, Key_04, Key_05, Key_06, Key_07, Key_08, Key_09, Key_10, Key_11, Key_12, Key_13,
        Reaction = 18, Endgame = 19, None = 20,
    };
    // The last four have a Vca handle each among the fields below. main has none, just the number
    // mainVolume, so it cannot be treated as one more handle.
    enum class SoundBus : std::int32_t { main = 0, music = 1, ui = 2, voices = 3, other = 4 };
    // One flag covers both lines, so a pair is marked as a whole and cannot record that just its
    // pause half was heard.
    struct pauseVoicelinesPair {
        std::string voicelineIDforPause;
        std::string voicelineIDforResum;
        bool alreadyPlayed = false;
        static void DeclareFields(engine::FieldList<pauseVoicelinesPair>& f);
    };

    // Being inline, the static is defined here once for the whole program. It starts empty, so
    // callers such as the timeline mixer test it before each use.
    static inline engine::Ref<Audio_Manager> instance;

    // --- events and parameters ---
    std::map<std::string, engine::audio::EventInstance> instanceDict;
    std::vector<infoStruct> currentEvent;
    // A vector does not keep names unique, so code that adds an entry must first look for one with
    // the same name. Otherwise a save would carry two values for one parameter.
    std::vector<ParamMemory> listParamInMemories;
    Timeline_Manager::SpeedState currentSpeed = Timeline_Manager::SpeedState::playing;
    std::vector<std::string> eventWhoNeedToStop;
    std::vector<std::string> musicWhoNeedToStop;
    std::vector<Memories_AudioParam> paramPerMemories;
    std::vector<Memories_AudioMusic> musicPerMemories;
    std::string musicStateAt9 = "event:/SD/JuiceSFX/MEMORIES/SD_J_FB02";
    std::string tm_event;
    std::string tm_param;
    std::int32_t tm_value = 0;
    bool tm_on = false;
    bool debugEvent = false;
    bool debug_TimeSpeed = false;
    std::string eventToStartEnd;
    std::string paramToChange;
    float valueForParam = 0.0f;
    std::string voicelineID;

    // --- the cues: event paths, or parameter names where noted ---
    std::string OS_bootSound, OS_keyboardSound, OS_mouseClickSound, OS_binSound;
    std::string OS_voicelineIDTest, OS_UITest, OS_otherTest;
    std::string OS_finalChoice, OS_creditMusicAfterFade, OS_stopWritingSnapshot;
    std::string ld_clickDialog, ld_clickThough, ld_hoverChoice, ld_clickChoice, ld_unlockChoice;
    // The click, door and door hover cues come as an ld_ and a memory_ string.
    // ld_hoverThoughChoice has no such partner, although Play_HoverThoughChoice takes the memory
    // flag too.
    std::string ld_hoverThoughChoice, ld_clickThoughChoice, memory_clickThoughChoice;
    std::string ld_clickThoughDoor, memory_clickThoughDoor;
    std::string ld_hoverDoorAttack, memory_hoverDoorAttack, ld_hoverDoorLoop, memory_hoverDoorLoop;
    std::string hoverItem, clickItem, memoriesLaunch, rewindCrashEvent;
    std::string startMemories;
    std::string startMemories_param;  // parameter
    std::string musicParam;           // parameter
    std::string memory_clickInMemory, memory_releaseInmemory;
    std::string memory_transitionIntoMemory, memory_transitionInMemory, memory_finalTransition, memory_loopWoosh;
    std::string memory_rewindWoosh;
    std::string memory_firstVisitParam, memory_expositionParam, theNineMemories, trueSkarn;  // parameters
    std::string memorieSpeed, offsetLerpParam;                                             // parameters
    std::string goingSlowMo, hurtbodySnapShot, hurtbodyEvent;
    std::string ui_clickOnStart, ui_clickOnResume, ui_clickOnElse;
    std::string startCar;
    std::string openingMusicParam = "OpeningMusic";  // parameter
    std::string menuOSParam;                          // parameter
    std::string slowMo, freezeTime, rewind;           // parameters
    std::string slowMoSoundscape;

    // --- voice lines ---
    engine::Ref<VoicelinePlayer> voicelinePlayer;
    std::vector<std::string> idForDuration;
    std::vector<float> durationForId;  // milliseconds
    std::string pathStart = "./TEST/";
    std::vector<engine::Vector2> snapshotValues;
    std::vector<engine::SequenceHandle> killCoroutines;
    int currentVoicelineVal = -1;

    // --- volumes and pause ---
    float mainVolume = 1.0f;
    std::string volumeBus_MusicName = "vca:/MUSIC";
    std::string volumeBus_UIName = "vca:/SD_UI";
    std::string volumeBus_VoicesName = "vca:/VOICES";
    std::string volumeBus_OthersName = "vca:/SD_OTHERS";
    engine::audio::Vca volumeBus_Music, volumeBus_UI, volumeBus_Voices, volumeBus_Other;
    std::vector<std::string> musicBusName{"PauseGroup1", "PauseGroup2", "PauseGroup3", "PauseGroup4"};
    // Starts empty while musicBusName already holds four names, so an index valid for the names is
    // not valid here until the buses have been filled in.
    std::vector<engine::audio::Bus> musicBus;
    std::string snapshotForPauseFade = "PauseFades";
    std::string snapshotForPauseFilter = "PauseFilter";
    engine::Vector2 fadeInFadeOut{0.05f, 0.05f};
    engine::SequenceHandle snapshotCoroutine;

    // --- pause remarks and final lines ---
    std::vector<pauseVoicelinesPair> allPausePair;
    float chanceOfhavingALine = 0.2f;
    // -1 lies outside allPausePair, so it has to be ruled out before this is used as an index.
    std::int32_t currentPairIndex = -1;
    engine::SequenceHandle cutVoiceline;
    engine::Ref<Dialog_Manager> dial;
    std::vector<std::string> voicelineFinalID1, voicelineFinalID2, voicelineFinalID3, voicelineFinalID_Validate;
    std::int32_t currentIndex = -1;
    bool voicelineFinalFinish = false;
    std::int32_t indexToStopEvent = 6;

    static void DeclareFields(engine::FieldList<Audio_Manager>& f);
    void OnCreate() override;
    void OnDestroy() override;

    // --- generic operations ---
    virtual engine::audio::EventInstance InstanceTryStart(const std::string& path, bool stopInCaseOfError);
    // Returns no handle, so unlike with InstanceTryStart the caller is left with nothing to steer
    // or stop the sound by. That suits sounds which end by themselves.
    void InstanceTryStart_NoSave(const std::string& path);
    virtual void InstanceTryStop(const std::string& path, bool noErrorOnInstance);
    virtual void TryAndPlayOneShot(const std::string& path);
    // The parameter track calls this with saveParam true whenever its blend changes, which can be
    // on every frame of a fade. Anything added here must be cheap enough for that.
    virtual void TryChangeParam(const std::string& name, float value, bool saveParam);
    virtual void TryIncremParam(const std::string& name, float amount);
    // Returned by value, so a checkpoint already taken does not change when parameters move on
    // afterwards.
    SoundSave GetSoundSave() const;
    void LoadSoundSave(const SoundSave& save);
    void LoadAllParam();
    void RestartAllParam();
    void Restart();
    void StopAllEvent();
    void UnloadAll();
    void Stop_StopAmbient();
    void Stop_StopMusic();
    // Hands back a copy. Changing the result leaves listParamInMemories as it was.
    ParamMemory GetExistingParamInMemories(const std::string& name) const;
    // Timeline markers pass play as true for the start state alone. The end, start_offset and
    // end_offset states all arrive as false.
    void AudioMarkerEvent(bool play, const std::string& path);
    virtual void PlayMarkerAudioEvent(const MarkerAudioEvent& marker);
    void Time_GoNormalSpeed();
    void Time_GoSlowMoSpeed();
    void Time_GoFreeze();
    void Time_GoRewind();
    void ChangeSpeed(float speed);
    // Sets a global parameter without remembering it.
    void SetParamDirect(const std::string& name, float value);
    // The middleware's present value of a global parameter; 0 when it does not know the name.
    float GetParamValue(const std::string& name) const;

    // --- test operations ---
    void StartEvent();
    void StopEvent();
    void TestParam();
    void TestVoiceLine();
    void TestVoiceLine_OS();

    // --- cues ---
    void Play_OS_Boot();
    void Play_OS_Keyboard();
    void Play_OS_MouseClick();
    void Play_OS_BinSound();
    void Play_OS_VoicelineForTest();
    void Play_OS_UIForTest();
    void Play_OS_OtherForTest();
    void Play_OS_CreditMusic();
    void Play_OS_CreditMusicAfterFade();
    void Stop_OS_CreditMusicAfterFade();
    void Play_QuitWritingSnapshot_Start();
    void Play_QuitWritingSnapshot_Stop();
    // Just the cues marked virtual can be replaced in a derived class. Redeclaring one of the
    // others would merely hide it, and calls through instance, whose type is Audio_Manager, would
    // still run the version declared here.
    virtual void Play_ClickDialog();
    void Play_ClickThough();
    virtual void Play_HoverChoice();
    virtual void Play_ClickChoice();
    virtual void Play_UnlockChoice();
    void Play_HoverThoughChoice(bool memory);
    void Play_ClickThoughChoice(bool memory);
    void Play_ClickThoughDoor(bool memory);
    void Play_HoverThoughDoor_Start(bool memory);
    void Play_HoverThoughDoor_Stop(bool memory);
    void Play_StopAllHover();
    void Play_CarCrash_ItemHover_Start();
    void Play_CarCrash_ItemHover_Stop();
    void Play_CarCrash_ItemClick();
    void Play_CarCrash_MemoriesLaunch();
    void Play_CarCrash_Rewind_Start();
    virtual void Play_CarCrash_Rewind_Stop();
    void Play_MemoriesScoundscape_Start();
    void Play_MemoriesScoundscape_Stop();
    void Change_MemoriesScoundscape(MemoryItemEnum memory);
    // The argument type picks the overload: a MemoryItemEnum goes to the one above, a plain
    // integer comes here. Casting an enum to int at the call therefore changes which one runs.
    void Change_MemoriesScoundscape(int value);
    void Play_MemoriesMusic_Start(KeyThough memory);
    void Play_MemoriesMusic_Stop(KeyThough memory);
    void Change_MemoriesMusicParam(int value);
    void Play_ClickInMemory();
    void Play_ReleaseInMemory();
    void Play_MemoryTransitionIntoMemory();
    void Play_MemoryTransitionInMemory();
    void Play_MemoryFinalTransition();
    void Play_MemoryLoopWoosh();
    void Play_MemoryRewindWoosh_Start();
    void Play_MemoryRewindWoosh_Stop();
    void Change_MemoryFirstVisit(bool firstVisit);
    void Change_MemoryExposition(bool firstPass);
    void SetNineMemories(bool flag);
    void SetTrueSkarn(bool flag);
    void SetMemorieSpeedParam(float speed);
    void Time_OffsetForLerp(float value);
    void Play_GoingSlowMo();
    void Play_HurtbodySwap(bool lastImage);
    void Stop_HurtBodySwap();
    void Play_ClickOnStart();
    void Play_ClickOnResume();
    void Play_ClickOnElse();
    void Play_StartCar();
    void SwitchOpeningMusicParam(bool streamer);
    void SetMenuOSParameter(bool on);
    void PlayTM_Start();
    void PlayTM_Stop();
    void TM_Value_OnChange();
    // A derived class that overrides this overload hides the one without arguments for calls made
    // through the derived type, unless it also adds a using declaration.
    virtual void TM_Value_OnChange(int newValue);

    // --- voice lines ---
    virtual float PlayDialog(const std::string& id);
    virtual float PlayThough(const std::string& id);
    float PlayUIVoiceline(const std::string& id);
    float PlayVoiceline_generic(const std::string& id, bool diegeticLine, float snapshotValue);
    float GetDuration(const std::string& id) const;
    virtual void CutAllCurrentVoiceline();
    int GetIndexWhoTalkFromId(const std::string& id) const;
    void PauseAllCurrentVoiceline();
    void ResumeAllCurrentVoiceline();
    virtual void ReloadLastLine(int quantity);
    void LoadAllDuration();

    // --- volumes, pause, remarks, final lines ---
    virtual void SetVolume(SoundBus bus, float value);
    virtual void Pause();
    virtual void Resume(bool immediate);
    void Pause_FinishPause();
    void Pause_ResumeFinish();
    void PlayFirstPair();
    virtual void PlaySecondPair();
    int getNextFreeIndexOnPair();
    void PlayFinalVoiceline();
    void PlayFinalVoiceline_Validate();
    void StopTwoEvent();

    // Can be null, because studio_ starts that way, so callers have to check the result before
    // using it.
    engine::audio::System* studio() const { return studio_; }

private:
    void Remember(const std::string& name, float value);
    void RebuildCurrentEvent();
    void StopTracked(const std::string& path);
    void ApplySnapshot();
    void ShowRemark(const std::string& id);
    engine::Sequence SnapshotTimer(engine::Vector2 point, float duration);
    engine::Sequence PauseSequence();
    engine::Sequence ResumeSequence(bool immediate);
    // The id is taken by value, as is the list in SpeakList, because a sequence can outlive the
    // call that began it. A reference could point at a string that is gone by the time the
    // sequence resumes.
    engine::Sequence EndOfLineWait(std::string id);
    engine::Sequence SpeakList(std::vector<std::string> ids, bool validate);

    engine::audio::System* studio_ = nullptr;
    bool main_ = false;
};
