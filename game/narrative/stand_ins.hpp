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
#include "game/narrative/ink_though_manager.hpp"
#include "game/staging/character_animation_manager.hpp"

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
    // The rendering camera: the main camera outside the memory scenes.
    virtual engine::Camera* getCurrentCamera() const;
    // The shot last applied; none before the first.
    std::shared_ptr<CameraInfo> currentCameraInfo;
    engine::Ref<SegmentCamera> currentCameraSegment;
    // The segment's shot list becomes the current one.
    virtual void ChangeSegment(Segment* segment);
    virtual void ChangeCameraTo(int shotIndex, int playFlag) { (void)shotIndex, (void)playFlag; }
    virtual void ChangeCameraTo(const std::shared_ptr<CameraInfo>& shot, int indexToPlay) {
        (void)indexToPlay;
        currentCameraInfo = shot;
    }
    virtual void ChangeShoulderShakeValue(float value) { (void)value; }
};

// A thought door and the manager that runs the thought behind it.
class ThoughDoor : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> textToPlay;
    bool canSkipDialogByClicking = true;
    bool inactive = true;
    float activenessByTimeline = 1.0f;
    float mirevand_hardTiming = -1.0f;
    bool needKey = false;
    std::string corresponding_ID;
    KeyThough correspondingFlag = KeyThough::None;
    // The line slots its thought uses (-1 while none), and where that thought stands.
    int thoughIndex = -1;
    int thoughIndexNext = -1;
    bool waitForClick = false;
    bool finishAppear = false;
    bool thoughAlreadyFInished = false;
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

// The director's side of the runner, as the later directors will have it: nothing shown yet.
template <class Base>
class InkDirectorStandIn : public Base {
public:
    engine::Ref<Though_Utils> though;
    void AddAllIconPossible() override {}
    void EmptyThough() override {}
    void EmptyDial() override {}
    void UpdateText(const std::string& text) override { (void)text; }
    void UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateChoiceText(const std::string& text, int count) override { (void)text, (void)count; }
    void HandleCrash() override {}
};

class HubMemories_manager : public InkDirectorStandIn<InkThough_Manager> {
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

class GameManager;
class Memorie_Manager : public InkDirectorStandIn<InkThough_Manager> {
public:
    // The hub the memory was entered from (none: the memory saves nothing), and its item.
    engine::Ref<GameManager> hubGameManager;
    MemoryItemEnum itemWhoBroughtYouHere = MemoryItemEnum::None;
    virtual void ChangeDynamicItem(int index) { (void)index; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};
