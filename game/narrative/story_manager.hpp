#pragma once
// The main story of the last day: one ink script at a time, line by line, with voice-timed
// automatic advance, taps that cut a line short, choices, waits and script hand-overs.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"
#include "game/narrative/icon.hpp"
#include "ink/story.hpp"

class Segment;
class ThoughDoor;
class Choice_Manager;
class Though_Utils;
class UI_Manager;
class Timeline_Manager;
class CameraInfo;

class Story_Manager : public engine::Component {
public:
    using storyVariable = StoryVariable;

    // A story position, as far as the timeline reads it: its time, whether the timeline played,
    // and the camera shot that was current.
    struct TimeStamp {
        float timelineTiming = 0.0f;
        bool onPlay = false;
        std::shared_ptr<CameraInfo> camInfo;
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
    std::vector<std::map<std::string, std::string>> inkVariableAtEachChoice;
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

    // Progression hooks of the commands.
    void TakeCareOfLockDoor(const std::string& name, int offset);
    void UpdateLastSegmentMet();
    void AddReachableMemory(KeyThough flag) { reachableMemories |= flag; }
    // Held when no bit of the flag is missing from the held keys.
    bool CurrentlyHaveKey(KeyThough keyFlag) const { return (keyFlag & keyMemories) == keyFlag; }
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
    // Called by the timeline once it has reached a story position.
    void GoesBackInTimeFinish(const TimeStamp& stamp);

    // The opacity of the thought lines under gamepad focus.
    float thoughFocus = 1.0f;

private:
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
    std::map<std::string, std::string> SnapshotVariables() const;
    UI_Manager* ui() const;
    Timeline_Manager* timeline() const;
    engine::Sequence UnskippableWait();
    engine::Sequence AutoAdvance(float length, float delay);
    engine::Sequence TimedWait(float seconds);
    engine::Sequence StartAfter(float seconds);

    engine::SequenceHandle lineTimer_;
    engine::SequenceHandle waitTimer_;
    unsigned lineTimerGeneration_ = 0;
    bool treating_ = false;
    bool continueRequested_ = false;
    engine::EventId timelinePauseSub_ = 0;
    engine::Ref<Timeline_Manager> subscribedTimeline_;
};
