#pragma once
// Minimal forms of the classes that the story commands and the main story call but whose behaviour
// arrives with their own work (interface, timeline, cameras, character animation, segments, thought
// doors, scene directors). Each holds only the members called today, virtual so tests can observe
// them; the defaults do as little as keeps a story going.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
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
    static void DeclareFields(engine::FieldList<UI_Manager>& f) { f("dialogFadeDuration", &UI_Manager::dialogFadeDuration); }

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
    // The white panel: it fills over a second of game time and empties the same way; each one-shot
    // list runs once, in the order added, when a fade of its kind ends.
    using ActionList = std::vector<std::function<void()>>;
    virtual void PanelWhiteShow();
    // Adds the actions for a full panel and for an empty one (none adds nothing), then shows it.
    virtual void PanelWhiteShow(std::optional<ActionList> whenFull, std::optional<ActionList> whenEmpty);
    virtual bool PanelWhiteFull() const { return whiteFull_; }
    virtual bool PanelWhiteEmpty() const { return whiteEmpty_; }
    void PanelWhiteHide() { PanelWhiteHide(false); }
    virtual void PanelWhiteHide(bool fromWhite);
    virtual int GetChoiceCurrentSize() const { return 0; }
    virtual int GetThoughCurrentSize() const { return -1; }
    // Hides the texts of the dialogue box, the choices and the thoughts, and shows them again.
    virtual void DeactivateAllText() {}
    virtual void ReactivateText() {}
    virtual void ChooseOnThough(int index) { (void)index; }
    virtual void NextStepOnThough() {}

private:
    engine::Sequence PanelFade(bool show);
    engine::SequenceHandle panelChange_;
    ActionList onPanelFull_;
    ActionList onPanelEmpty_;
    float whiteOpacity_ = 0.0f;
    bool whiteFull_ = false;
    bool whiteEmpty_ = false;
};

// One camera shot of a segment: its place in the list, its start from the segment's start, its length.
class CameraInfo {
public:
    std::int32_t index = 0;
    float timing = 0.0f;
    float duration = 3.0f;
};

class Segment;

// The shot list of one segment.
class SegmentCamera : public engine::Component {
public:
    engine::Ref<Segment> mySegment;
    std::vector<std::shared_ptr<CameraInfo>> cameraInfoOfThisSequence;
    float offset = 0.0f;
    static void DeclareFields(engine::FieldList<SegmentCamera>& f);
};

class Camera_Manager : public engine::Component {
public:
    // The shot last applied; none before the first.
    std::shared_ptr<CameraInfo> currentCameraInfo;
    engine::Ref<SegmentCamera> currentCameraSegment;
    // The segment's shot list becomes the current one.
    virtual void ChangeSegment(Segment* segment);
    virtual void ChangeCameraTo(int shotIndex, int playFlag) { (void)shotIndex, (void)playFlag; }
    virtual void ChangeCameraTo(const std::shared_ptr<CameraInfo>& shot, int indexToPlay) {
        (void)shot, (void)indexToPlay;
    }
    virtual void ChangeShoulderShakeValue(float value) { (void)value; }
};

namespace CharacterAnimation {
// A story override of a character's animation, picked from a segment's presets.
class CharacterAnimation_Preset {};
}  // namespace CharacterAnimation

class CharacterAnimation_Manager : public engine::Component {
public:
    virtual void LaunchAnim(int character, int animation) { (void)character, (void)animation; }
    virtual void TurnOffAnimation() {}
    // The segment's characters become the current ones.
    virtual void ChangeSegment(Segment* segment) { (void)segment; }
};

// A thought door and the manager that runs the thought behind it.
class ThoughDoor : public engine::Component {
public:
    bool canSkipDialogByClicking = true;
    bool inactive = true;
    float activenessByTimeline = 1.0f;
    bool needKey = false;
    std::string corresponding_ID;
    KeyThough correspondingFlag = KeyThough::None;
    static void DeclareFields(engine::FieldList<ThoughDoor>& f) {
        f("activenessByTimeline", &ThoughDoor::activenessByTimeline)("needKey", &ThoughDoor::needKey);
        f("corresponding_ID", &ThoughDoor::corresponding_ID)("correspondingFlag", &ThoughDoor::correspondingFlag);
    }
    // Puts the door in play, or takes it out.
    virtual void ActivateDoor(bool lastDay, bool crashScene);
    virtual void DeactivateDoor(bool animated) { (void)animated, inactive = true; }
    // Relabels the door in the language now in force.
    virtual void EditText() {}
    virtual void WaitForTimelinePause() {}
    // The gamepad's side of a door: the refusal of a lock door without its key, the focus, the opening.
    virtual void ScatterChar() {}
    virtual void Focus_ByController(bool on) { (void)on; }
    // A tap on the door: a lock door whose key is not held refuses and goes out of play; any other
    // door in play opens.
    virtual void TestClickOnTD_OnClick();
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
