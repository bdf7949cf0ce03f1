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
#include "engine/text/rich_text.hpp"
#include "game/core/enums.hpp"
#include "game/staging/camera_manager.hpp"

class Story_Manager;
class ThoughDoor;
class Choice_Manager;

namespace engine {
class Camera;
}

// The floating-line presenter of thoughts, as the interface facade and the input facade reach it:
// the five overridable steps in their order, and the hover of a choice word.
class Though_Utils : public engine::Component {
public:
    void Update() override {}
    virtual void AppearComplete(int indexReturn) { (void)indexReturn; }
    virtual void DisappearComplete(int indexReturn) { (void)indexReturn; }
    virtual void Choose(ThoughDoor* though, int choice) { (void)though, (void)choice; }
    virtual int GetThoughNumber() { return 0; }
    virtual void HoverEnterChoice(int index) { (void)index; }
    virtual void HoverExitChoice() {}
    virtual void CleanChoice() {}
};

class CharacterAnimation_Manager : public engine::Component {
public:
    virtual void LaunchAnim(int character, int animation) { (void)character, (void)animation; }
    virtual void TurnOffAnimation() {}
    virtual void ResetToDefault() {}
    virtual void ActivateLabial(bool on, int index) { (void)on, (void)index; }
};

// A segment of the last day's timeline with its thought doors.
class ThoughDoor;
class Segment : public engine::Component {
public:
    float timelineStartValue = 0.0f;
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
    // The line slots its thought uses (-1 while none), and where that thought stands.
    int thoughIndex = -1;
    int thoughIndexNext = -1;
    bool waitForClick = false;
    bool finishAppear = false;
    bool thoughAlreadyFInished = false;
    virtual void WaitForTimelinePause() {}
    // The gamepad's side of a door: the refusal of a lock door without its key, the focus, the opening.
    virtual void ScatterChar() {}
    virtual void Focus_ByController(bool on) { (void)on; }
    virtual void TestClickOnTD_OnClick() {}
};

// The last day's thought presenter. The door thoughts themselves come later; the temporary
// thought of the main story is shown in the first free line slot and ends on a tap.
class Though_Manager : public Though_Utils {
public:
    struct thoughLineBundle {
        engine::Ref<engine::text::RichText> textGlyph;
        std::shared_ptr<engine::text::CharAnimator> textGlyphAnimator;
        bool taken = false;
        engine::Ref<ThoughDoor> currentThough;
    };

    std::vector<thoughLineBundle> thoughGlyphLineList;
    std::vector<engine::Ref<ThoughDoor>> activeThoughList;
    bool lastPhrase = false;
    float defaultPauseAfterVoiceline = 500.0f;
    bool waitForClick = false;
    int tempThoughIndex = -1;

    virtual void StartInkThough(ThoughDoor& door);
    virtual void OnClick(ThoughDoor& door, bool cutVoicelineBefore) { (void)cutVoicelineBefore, door.waitForClick = false; }
    virtual void FinishThough(ThoughDoor& door);
    void Choose(ThoughDoor* though, int choice) override { (void)though, (void)choice; }
    // -1 while no thought is open; the stand-in shows no choice words.
    int GetThoughNumber() override { return activeThoughList.empty() ? -1 : 0; }
    virtual void WaitForTiming(ThoughDoor& door, const std::string& text) { (void)door, (void)text; }
    virtual void JumpMainStoryOn(ThoughDoor& door, const std::string& knot);
    virtual void PursutDialogFromTimelineEndOfWait(ThoughDoor& door) { OnClick(door, false); }
    virtual void TempThough(const std::string& sentenceToDisplay, const std::string& voiceline, float delayInLine);
    virtual bool OnClick_TempThough();
    virtual void DeactivateAllText();
    virtual void ReactivateText();

private:
    engine::Sequence EndTempThoughAtEndOfFrame();
    void ClearSlot(int slot);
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
    // The final choice, handed over by its choice presenter.
    virtual void Choose(int choice) { (void)choice; }
};

class Memorie_Manager : public InkThough_Manager {
public:
    virtual void ChangeDynamicItem(int index) { (void)index; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};
