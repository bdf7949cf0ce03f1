#pragma once
// Minimal forms of the classes that the story commands and the main story call but whose behaviour
// arrives with their own work (interface, timeline, cameras, character animation, segments, thought
// doors, scene directors). Each holds only the members called today, virtual so tests can observe
// them; the defaults do as little as keeps a story going.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/enums.hpp"

class Story_Manager;

// The dialogue choice presenter, as the input facade reaches it.
class Choice_Manager : public engine::Component {
public:
    virtual void ChoiceMade_ByController(int index) { (void)index; }
    virtual void StartOver_ByController(int index) { (void)index; }
    virtual void EndOver_ByController(int index) { (void)index; }
    virtual void ReSizeButton() {}
};

// The dialogue box, as the audio service writes its pause remarks and final lines into it.
class Dialog_Manager : public engine::Component {
public:
    bool unscaledTime = false;
    std::string text;
    std::string id;
    virtual void ChangeDialogTo(const std::string& dialogToSet, const std::string& lineId) {
        text = dialogToSet;
        id = lineId;
    }
};

// A thought presenter, as the input facade reaches it.
class Though_Utils : public engine::Component {
public:
    virtual void HoverEnterChoice(int index) { (void)index; }
    virtual void HoverExitChoice() {}
};

// The in-game interface facade: dialogue box, temporary thoughts, choices.
class UI_Manager : public engine::Component {
public:
    std::string dialogText;
    std::string dialogID;
    // Raised with (text, id) each time the dialogue box changes.
    engine::Event<const std::string&, const std::string&> onDialogChanged;
    // Raised with (text, id) when a temporary thought appears, and with an empty text when it ends.
    engine::Event<const std::string&, const std::string&> onTempThoughChanged;
    engine::Ref<Choice_Manager> choice_Manager;
    engine::Ref<Though_Utils> though_Manager;
    bool tempThoughShown = false;
    std::string tempThoughText;
    float dialogFadeDuration = 0.2f;

    virtual void ChangeDialogTo(const std::string& text, const std::string& id) {
        dialogText = text;
        dialogID = id;
        onDialogChanged.Invoke(dialogText, dialogID);
    }
    virtual float GetDialogFadeDuration() const { return dialogFadeDuration; }
    // Shows a floating thought; the story goes on when it ends (on a tap, until thoughts exist).
    virtual void TempThough(const std::string& text, const std::string& suffix, float delay);
    virtual void NextStepOnTempThough();
    virtual void CheckIfThoughNeedFinish() {}
    // The shown choices in ink order, the hidden ones by lock number (their ink index), the script.
    virtual void ChangeChoiceTo(const std::vector<std::string>& choices, const std::map<int, int>& hidden,
                                const std::string& scriptName) {
        (void)choices, (void)hidden, (void)scriptName;
    }
    virtual void CleanChoice(bool animated) { (void)animated; }
    virtual void ChoiceMade(int index);
    virtual void UnlockChoice(int number);
    // Starts the last day: the timeline's start, then the story's first line.
    virtual void StartLastDay();
    virtual void CameFromOpening() {}
    virtual void PanelWhiteHide(bool fromWhite) { (void)fromWhite; }
    virtual int GetChoiceCurrentSize() const { return 0; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void ChooseOnThough(int index) { (void)index; }
    virtual void NextStepOnThough() {}
};

// The story timeline.
class Timeline_Manager : public engine::Component {
public:
    enum class SpeedState { playing = 0, fastForward = 1, paused = 2, rewind = 3, slowdown = 4 };
    SpeedState currentSpeed = SpeedState::playing;
    // No timeline plays yet, so it stands still.
    bool paused = true;
    bool continuePending = false;
    std::shared_ptr<std::vector<engine::Vector2>> jumpingBridges = std::make_shared<std::vector<engine::Vector2>>();
    engine::Event<> OnTimelinePause;

    virtual SpeedState SpeedStateNow() const { return currentSpeed; }
    virtual bool IsPaused() const { return paused; }
    virtual bool HasContinueTimelinePending() const { return continuePending; }
    virtual void ContinueTimeline() {}
    virtual void ResetTimeline() {}
    // Jumps to a flag behind the white panel, then runs the actions when the panel hides again.
    virtual void TPtoThatFlagFromInk(const std::string& name, std::function<void()> onWhite,
                                     std::vector<std::function<void()>> actions) {
        (void)name;
        if (onWhite) onWhite();
        for (auto& a : actions) a();
    }
};

class Camera_Manager : public engine::Component {
public:
    virtual void ChangeCameraTo(int shotIndex, int playFlag) { (void)shotIndex, (void)playFlag; }
    virtual void ChangeShoulderShakeValue(float value) { (void)value; }
};

class CharacterAnimation_Manager : public engine::Component {
public:
    virtual void LaunchAnim(int character, int animation) { (void)character, (void)animation; }
    virtual void ActivateLabial(bool on, int index) { (void)on, (void)index; }
};

// A segment of the last day's timeline with its thought doors.
class ThoughDoor;
class Segment : public engine::Component {
public:
    int dynamicItemIndex = -1;
    std::vector<engine::Ref<ThoughDoor>> allThoughDoor;
    // False when the segment has no door of that name.
    virtual bool ActivateThoughDoor(const std::string& name) { (void)name; return false; }
    virtual void DeactivateAllThoughDoor() {}
    virtual void SetDynamicIndex(int index) { dynamicItemIndex = index; }
};

// Switches off the thought doors under its object when a story starts.
class InteractionHandler : public engine::Component {
public:
    bool ready = false;
    virtual void StartByGameManager() { ready = true; }
};

class Segment_Manager : public engine::Component {
public:
    virtual void ChangeTextLanguage() {}
};

// A thought door and the manager that runs the thought behind it.
class ThoughDoor : public engine::Component {
public:
    std::string doorName;
    bool canSkipDialogByClicking = true;
    bool inactive = true;
    float activenessByTimeline = 1.0f;
    bool needKey = false;
    KeyThough correspondingFlag = KeyThough::None;
    virtual void WaitForTimelinePause() {}
    // The gamepad's side of a door: the refusal of a lock door without its key, the focus, the opening.
    virtual void ScatterChar() {}
    virtual void Focus_ByController(bool on) { (void)on; }
    virtual void TestClickOnTD_OnClick() {}
};

class Though_Manager : public engine::Component {
public:
    virtual void OnClick(ThoughDoor& door, bool cutVoice) { (void)door, (void)cutVoice; }
    virtual void WaitForTiming(ThoughDoor& door, const std::string& text) { (void)door, (void)text; }
    virtual void JumpMainStoryOn(ThoughDoor& door, const std::string& knot);
};

// The ink runner of the scene directors.
class InkThough_Manager : public engine::Component {
public:
    // Re-shows the director's texts in the language now in force.
    virtual void ChangeTextLanguage() {}
    std::string currentInkName;
    float defaultDelay = 0.5f;
    virtual void NextStepOnInk() {}
    virtual void UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) {
        (void)text, (void)id, (void)delay;
    }
    virtual void UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) {
        (void)text, (void)id, (void)delay;
    }
    virtual void SpawnThoughDoor(const std::string& name, bool on) { (void)name, (void)on; }
    virtual void EmptyDial() {}
    virtual void WaitForTiming(const std::string& text) { (void)text; }
    virtual void WaitForThoughEnd() {}
    virtual void HandleCrash() {}
    virtual int GetTDCurrentSize() const { return 0; }
    virtual void ChooseTD_ByController(int index) { (void)index; }
    virtual void FocusOnTD(int index, bool on) { (void)index, (void)on; }
    virtual void ChangeThoughFocus(bool on) { (void)on; }
    engine::Ref<Though_Utils> though;
};

class HubMemories_manager : public InkThough_Manager {
public:
    bool on = true;
    virtual void ContinueTimeline() {}
    virtual void TPTo(int index, TimelineFlagEnum flag) { (void)index, (void)flag; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};

class Crash_Manager : public HubMemories_manager {};

class Bedroom_Manager : public HubMemories_manager {
public:
    engine::Ref<Choice_Manager> choiceMng;
    virtual void WaitForTimelinePause() {}
    virtual void UnlockChoice(int number) { (void)number; }
    virtual int GetChoiceCurrentSize() const { return 0; }
};

class Memorie_Manager : public InkThough_Manager {
public:
    virtual void ChangeDynamicItem(int index) { (void)index; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};
