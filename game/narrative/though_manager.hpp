#pragma once
// The thoughts of the last day: each opened door's ink script run line by line beside the main
// story, its lines floating in two alternating line slots, its bracketed words taken as choices, its
// voice timing the next line; and the temporary thoughts the main story floats over a dialogue.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "game/narrative/icon.hpp"
#include "game/narrative/though_utils.hpp"

class ThoughDoor;

class Though_Manager : public Though_Utils {
public:
    // One line slot: shared with the door its thought is lent to.
    class thoughLineBundle {
    public:
        engine::Ref<engine::text::RichText> textGlyph;
        std::shared_ptr<engine::text::CharAnimator> textGlyphAnimator;
        bool taken = false;
        engine::Ref<ThoughDoor> currentThough;

        // Shows `text` (logged with the time) and marks the slot taken, or clears it.
        void SetText(const std::string& text);
        void Clear();
    };

    std::vector<std::shared_ptr<thoughLineBundle>> thoughGlyphLineList;
    std::vector<engine::Ref<ThoughDoor>> activeThoughList;
    IconList iconList;
    bool lastPhrase = false;
    // Seconds (scene data; the demo gives 0.5).
    float defaultPauseAfterVoiceline = 500.0f;
    bool waitForClick = false;
    int tempThoughIndex = -1;
    engine::SequenceHandle autoSkipTempThough;
    engine::tween::Sequence tempThoughEntrance, tempThoughExit;
    Regex dialRegWithDelay{kSpokenLinePattern};
    engine::tween::Tween _temp_though_jitter_tween;

    static void DeclareFields(engine::FieldList<Though_Manager>& f);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void StartInkThough(ThoughDoor& door);
    virtual void OnClick(ThoughDoor& door, bool cutVoicelineBefore);
    virtual void FinishThough(ThoughDoor& door);
    void Choose(ThoughDoor* though, int choice) override;
    int GetThoughNumber() override;
    // The ⌚ command: milliseconds, read as a number.
    virtual void WaitForTiming(ThoughDoor& door, const std::string& delayInSeconds);
    virtual void JumpMainStoryOn(ThoughDoor& door, const std::string& knotName);
    virtual void PursutDialogFromTimelineEndOfWait(ThoughDoor& door) { OnClick(door, false); }
    virtual void TempThough(const std::string& sentenceToDisplay, const std::string& voiceline, float delayInLine);
    virtual bool OnClick_TempThough();
    virtual void DeactivateAllText();
    virtual void ReactivateText();
    void AppearComplete(int indexReturn) override;
    void DisappearComplete(int indexReturn) override;
    void HoverEnterChoice(int index) override;

    void ShowDialogAndVoice(ThoughDoor& door, const std::string& text, const std::string& voiceLineId, float delay);
    void UpdateThoughText(ThoughDoor& door, const std::string& text, float timer);
    void TempThoughDisapear(int slot);
    // A door's thought is open (in the open list).
    bool IsOpen(const ThoughDoor& door) const;

protected:
    void HoverCue() override;

private:
    void TreatDepending(ThoughDoor& door);
    int ChooseSlot();
    thoughLineBundle* Slot(int index) const;
    void StartTempJitter(int slot);
    void StopTempJitter();
    engine::Sequence AutoNext(engine::Ref<ThoughDoor> door, float timer);
    engine::Sequence WaitThenNext(engine::Ref<ThoughDoor> door, float seconds);
    engine::Sequence FinishTempThoug(float delay);
    engine::Sequence EndTempThoughAtEndOfFrame();
    bool tempEnding_ = false;
};
