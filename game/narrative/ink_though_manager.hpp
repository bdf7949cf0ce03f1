#pragma once
// The ink runner of the hub and memory directors: one story at a time, read line by line through
// the director's own command list; the director decides how thought, spoken and choice lines show.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/icon.hpp"
#include "game/narrative/regex.hpp"
#include "game/scenes/memory_text_data.hpp"
#include "ink/story.hpp"

class ThoughDoor;
class MarkerAudioEvent;
class MarkerAudioParam;

namespace engine {
namespace ui {
class CanvasGroup;
}
namespace timeline {
class Director;
}
}  // namespace engine

class InkThough_Manager : public engine::Component {
public:
    std::unique_ptr<ink::Story> currentStory;
    std::shared_ptr<MemoryText_data> memoryText_data;
    engine::Ref<engine::timeline::Director> timelineDirector;
    std::shared_ptr<engine::TextAsset> currentInk;
    bool thoughFinish = true;
    engine::Ref<engine::ui::CanvasGroup> thoughCanvasGroup;
    engine::SequenceHandle nextThoughCoroutine;
    float unskippablityTiming = 0.4f;
    bool waitForClick = true;
    float defaultDelay = 2.5f;
    int tdActive = 0;
    bool onThoughPause = false;
    IconList iconList;
    std::vector<engine::Ref<ThoughDoor>> thoughDoorList;
    const MarkerAudioEvent* nextAudioEventIs = nullptr;
    const MarkerAudioParam* nextAudioParamIs = nullptr;
    std::vector<const MarkerAudioEvent*> listAudioEvent;
    std::vector<const MarkerAudioParam*> listAudioParam;
    Regex dialRegWithDelay{kSpokenLinePattern};

    // The running script's name ("" without one); it prefixes every line id.
    std::string currentInkName() const;

    // The director's side, in slot order.
    virtual void AddAllIconPossible() = 0;
    virtual void ChoiceInHubManagement() {}
    virtual void EmptyThough() = 0;
    virtual void EmptyDial() = 0;
    virtual void UpdateText(const std::string& text) = 0;
    virtual void UpdateTextWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) = 0;
    virtual void UpdateDialWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) = 0;
    virtual void UpdateChoiceText(const std::string& text, int count) = 0;
    virtual void HandleCrash() = 0;
    virtual float VoicelineDefaultTiming(float currentVal) { (void)currentVal; return -1.0f; }
    virtual void EndOfThisThough_Virtual() {}
    virtual engine::Sequence WaitForClick_Coroutine();
    virtual void Choose(int choiceNumber);
    virtual void LaunchThough(ThoughDoor& thoughToLaunch);
    virtual void SpawnThoughDoor(const std::string& flagName, bool keepGoing);
    virtual bool ActivateThoughDoor_SpecialCase(const std::string& though_ID) { (void)though_ID; return false; }
    virtual void CheckIfAudioNeeded(double time, double speed);

    // False (with an error naming the script) when the script cannot be read as a story.
    bool ChangeStory(std::shared_ptr<engine::TextAsset> textToTake);
    virtual void NextStepOnInk();
    std::string GetCurrentText() const;
    void ShowThoughAndVoice(const std::string& text, const std::string& voiceLineId);
    void ShowThoughAndVoice(const std::string& text, const std::string& voiceLineId, float delay);
    void ShowThough(const std::string& text);
    void VoicelinePlayAndAutoSkip(const std::string& voiceLineId, float delay, bool dial);
    virtual void WaitForTiming(const std::string& delayInMilliseconds);
    virtual void WaitForThoughEnd();
    void EndOfThisThough();
    void ActivateThoughDoor(const std::string& though_ID);
    virtual int GetTDCurrentSize() const;
    virtual void FocusOnTD(int index, bool on);
    virtual void ChooseTD_ByController(int index);
    void ActivateAllDoorThough();
    void DeactivateAllDoor();
    void AutoFillTD();
    virtual void ChangeTextLanguage();
    virtual void ChangeThoughFocus(bool on);
    void UpdateNextAudioEventToDo(double offset);
    void UpdateNextAudioParamToDo(double offset);
    // The first record of the key; an empty record (and an error line) when there is none.
    MemoryText_data::textMemory getTextMemory(KeyThough id) const;
    static std::string BankNameFromKeyThough(KeyThough key);
    static std::string BankNameFromKeyThough_Outro(KeyThough key);

    // The name a door answers to in ☁️: its key's for a lock door, else its own id; lower case, no "_".
    static std::string DoorName(const ThoughDoor& door);
    // The doors a gamepad can reach now, in list order.
    std::vector<ThoughDoor*> SelectableDoors() const;

protected:
    engine::Sequence AdvanceInStoryAfterVoiceLines(float clipDuration, float delay);

private:
    void StepOnce();
    void TreatDepending();
    void StopNextThough();
    void StopTimedWait();
    engine::Sequence TimedWait(float seconds);
    double PlayableTime() const;

    engine::SequenceHandle clickWait_;
    engine::SequenceHandle timedWait_;
    bool treating_ = false;
    bool continueRequested_ = false;
    // The end of a script is handled once, however often the ended story is asked to go on.
    bool ended_ = false;
    // The last line shown held choice words: a story that ends there never offered its choice.
    bool choiceLinePending_ = false;
    std::string pendingChoiceLine_;
};
