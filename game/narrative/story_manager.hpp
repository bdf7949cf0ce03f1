#pragma once
// The main story of the last day: one ink script at a time, line by line, with voice-timed
// automatic advance, taps that cut a line short, choices, waits and script hand-overs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"
#include "game/narrative/icon.hpp"
#include "ink/story.hpp"
#include "nrbf/binding.hpp"

class Segment;
class ThoughDoor;
class Choice_Manager;
class Though_Utils;
class UI_Manager;
class Timeline_Manager;
class CameraInfo;
struct TPData;
struct FlagKeyTimeInfo;

class Story_Manager : public engine::Component {
public:
    using storyVariable = StoryVariable;

    // The story's global variables at one moment: name and value, in declaration order. The save
    // keeps each value boxed as the integer, boolean, float or text it is.
    using VariableTable = nrbf::Dictionary<ink::Value>;

    // A position in the main story. The ink state itself is never kept: the position is reached
    // again by loading its script, replaying its choices and knot jumps with their variables and
    // continuing its number of lines. The lists are the saved record's own collection types; a
    // record read from a file may lack any of them.
    struct TimeStamp {
        // The text form of the variable snapshots, for saving: one entry per step.
        struct Reconstructor {
            struct ReconstructData {
                std::shared_ptr<nrbf::List<std::string>> reconstructorKey;
                std::shared_ptr<nrbf::List<std::string>> reconstructorValue;
            };
            nrbf::List<ReconstructData> reconstructorList;
        };

        SceneName scene = SceneName::Menu;
        std::string checkpointID;
        MemoryItemEnum itemWhoBoughtYouHere = MemoryItemEnum::peppermintBox;
        std::shared_ptr<engine::TextAsset> textAsset;  // not saved: textAsset_name stands for it
        std::string textAsset_name;
        std::shared_ptr<nrbf::List<std::int32_t>> choiceTaken;
        std::shared_ptr<nrbf::List<std::string>> knotTaken;
        // Shared with the story that took them: a snapshot never changes once taken.
        std::shared_ptr<nrbf::List<std::shared_ptr<VariableTable>>> inkVariableAtEachChoice;
        std::int32_t numberStepOnDialog = 0;
        float timelineTiming = 0.0f;
        bool onPlay = false;
        std::shared_ptr<CameraInfo> camInfo;
        std::shared_ptr<Reconstructor> reconstructor;

        TimeStamp() = default;
        TimeStamp(SceneName scene, std::shared_ptr<engine::TextAsset> script, const std::vector<int>& choices,
                  const std::vector<std::string>& knots,
                  const std::vector<std::shared_ptr<VariableTable>>& snapshots, int linesToContinue,
                  float timing, bool playing, std::shared_ptr<CameraInfo> shot);

        // Copies the script's name into textAsset_name before saving.
        void SetName();
        // The script; a record read from a save finds it again by its name.
        std::shared_ptr<engine::TextAsset> GetTextAsset();
        // Replaces the snapshots by those rebuilt from their text form.
        void Reconstruct();
    };

    // Settings made with the scene.
    std::shared_ptr<engine::TextAsset> startText;
    std::shared_ptr<engine::TextAsset> real_StartText;
    float defaultPauseAfterVoiceline = 0.5f;
    float unskippablityTiming = 0.1f;
    std::shared_ptr<std::vector<storyVariable>> currentVariable = std::make_shared<std::vector<storyVariable>>();
    bool debug_NextStepInkDebug = false;
    bool debug_showGlobalClickChange = false;

    // Run state.
    std::shared_ptr<engine::TextAsset> currentInk;
    std::unique_ptr<ink::Story> currentStory;
    IconList iconList;
    Regex dialRegWithDelay{kSpokenLinePattern};
    bool globalClickIsAuthorize = true;
    bool canSkipDialogByClicking = true;
    int numberOfDialogIncrement = 0;
    std::vector<int> choiceMade;
    std::vector<std::string> knotMade;
    std::vector<std::shared_ptr<VariableTable>> inkVariableAtEachChoice;
    std::vector<int> choiceToUnlock;
    bool onChoice = false;
    bool onThoughPause = false;
    int thoughRunning = 0;
    bool keepDialogWhenDelay = false;
    bool cameFromOpening = false;
    // The story is on its ending: doors and thoughts no longer open or advance.
    bool onEnding = false;
    engine::Ref<Segment> currentSegment;

    // Progression.
    KeyThough keyMemories = KeyThough::None;
    KeyThough reachableMemories = KeyThough::None;
    std::shared_ptr<std::vector<std::shared_ptr<FlagKeyTimeInfo>>> listDoorMet =
        std::make_shared<std::vector<std::shared_ptr<FlagKeyTimeInfo>>>();
    std::shared_ptr<FlagKeyTimeInfo> failSafe;
    // Developer read-outs of the keys and of the doors met.
    engine::Ref<engine::ui::TextGraphic> debug_key;
    engine::Ref<engine::ui::TextGraphic> debug_door;

    // Replay state: the position chosen for a rewind until it is reached, and whether it is the
    // fail-safe.
    TimeStamp timeStampSaveForGoesBackInTime;
    bool onFailsafe = false;

    static void DeclareFields(engine::FieldList<Story_Manager>& f);
    void Start() override;
    void OnDestroy() override;

    // The name of the running script ("" without one).
    std::string ScriptName() const;

    void StartTheStory();
    void NextStory(std::shared_ptr<engine::TextAsset> script);
    void StartDialog();
    void NextStepOnInk();
    void OnClick_FromController();
    void Choose(int choice);
    void jumpTo(const std::string& knotName);
    void ThoughFinish(bool trueThough);
    void AddChoiceToUnlock(int choiceIndex);
    void Restart();
    void ForceContinue();

    void ShowDialogAndVoice(const std::string& text, const std::string& voiceLineId, float delay);
    void WaitForThoughEnd();
    void WaitForTimelinePause();
    void WaitForTiming(const std::string& text);
    void LoadNewInk(const std::string& name);
    void SpawnThoughDoor(const std::string& name, bool on);
    void SetSegmentDynamicIndex(int value);
    void BeforeTPFromInk();
    void GetBackFromTPFromInk();

    // Progression: keys, lock doors, the fail-safe, story variables.
    void AddKeyFlag(KeyThough keyFlagToAdd) { keyMemories |= keyFlagToAdd; }
    void UnlockKeyMemory(KeyThough keyFlag);
    void AddReachableMemory(KeyThough memFlag);
    // True when every bit of the key is held (None always is).
    bool CurrentlyHaveKey(KeyThough keyFlag) const;
    void TakeCareOfLockDoor(const std::string& flagName, int offset);
    bool ProtoDoorAlreadyMet(KeyThough flag) const;
    std::shared_ptr<FlagKeyTimeInfo> VisiteDoorFromFlag(KeyThough flag);
    void UnlockDoorProto(KeyThough keyFlag);
    void UpdateLastSegmentMet();
    void UpdateStoryFlag();

    int GetChoiceCurrentSize() const;
    int GetThoughCurrentSize() const;
    int GetTDCurrentSize() const;
    void FocusOnTD(int index, bool on);
    void ChooseTD_ByController(int index);
    void ChangeThoughFocus(bool on) { thoughFocus = on ? 1.0f : 0.25f; }
    void ChooseOnThough(int index);
    void NextStepOnThough();
    Choice_Manager* GetChoiceMng() const;
    Though_Utils* GetThoughUtils() const;
    void ChangeDialogSkipability(bool value) { canSkipDialogByClicking = value; }
    std::string GetCurrentText() const;
    void UpdateText(const std::string& customText, const std::string& id);
    void EmptyDialog();
    void PursutDialog();
    void LaunchCrashSequence() { NextStepOnInk(); }
    // The current segment's doors off (before the crash or bedroom scene loads).
    void DeactivateAllThoughDoor();
    void ChangeSegment(Segment* newSegment);
    // With a segment whose id names Diane: shows its item for the number of her keys held.
    void SetSegmentDynamicIndex_Diane();

    // Positions and replay.
    TimeStamp GetCurrentTimeStamp(int dialogNumberOffset);
    void RewindAutomaticlyToTheRightFlag(bool startWhite);
    void RewindMenuDisplay(bool changeTimeline, bool startWhite);
    void GoesBackInTime();
    void GoesBackInTime(const TimeStamp& stamp, RewindData::typeOfRewind typeOfRewind);
    // Called by the timeline once it has reached a story position: rebuilds the story there.
    void GoesBackInTimeFinish(const TimeStamp& stamp);
    void ResetToCorrectText(TimeStamp& stamp);
    static std::shared_ptr<VariableTable> FlagValueFromVariableState(const ink::VariablesState& variables);
    void ApplyDictionaryToVariableState(const VariableTable& table, bool showDebug);
    const std::vector<std::shared_ptr<VariableTable>>& GetCurrentFlagForInk() const { return inkVariableAtEachChoice; }
    std::shared_ptr<std::vector<std::shared_ptr<FlagKeyTimeInfo>>> GetAllDoorsMet() const { return listDoorMet; }

    // The opacity of the thought lines under gamepad focus.
    float thoughFocus = 1.0f;

private:
    // The story of a script, or none (an error line naming its file) when it cannot be loaded.
    static std::unique_ptr<ink::Story> LoadStory(const engine::TextAsset& script);
    // The doors of the current segment a gamepad can select, in the segment's order.
    std::vector<ThoughDoor*> SelectableDoors() const;
    ThoughDoor* SelectableDoor(int index) const;
    bool KeyMissing(const ThoughDoor& door) const;
    void StepOnce();
    void TreatCurrentLine();
    void TreatDepending();
    void DrainContinues();
    void DisplayChoice();
    void SetClickAuthorize(bool value);
    void StopLineTimer();
    void StartUnskippable();
    void StopTimelineWait();
    std::shared_ptr<VariableTable> SnapshotVariables() const;
    // Rebuilds the story at the position; false (with the reason) when the position cannot be
    // replayed in the script it names.
    bool Rebuild(TimeStamp& stamp, std::string& problem);
    // Starts the script over from its first line: the way out of a position that cannot be replayed.
    void FallBackTo(const std::shared_ptr<engine::TextAsset>& script);
    void StopPendingAdvances();
    void WriteDebugKey();
    void WriteDebugDoor(bool afterVisit);
    void LoadData(GameData& data);
    UI_Manager* ui() const;
    Timeline_Manager* timeline() const;
    engine::Sequence UnskippableWait();
    engine::Sequence AutoAdvance(float length, float delay);
    engine::Sequence TimedWait(float seconds);
    engine::Sequence StartAfter(float seconds);
    engine::Sequence ContinueAtCheckpoint(std::shared_ptr<TPData> checkpoint);

    engine::SequenceHandle lineTimer_;
    engine::SequenceHandle waitTimer_;
    unsigned lineTimerGeneration_ = 0;
    bool treating_ = false;
    bool continueRequested_ = false;
    engine::EventId timelinePauseSub_ = 0;
    engine::Ref<Timeline_Manager> subscribedTimeline_;
};
