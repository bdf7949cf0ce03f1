#pragma once
// The dialogue choice presenter: up to three text buttons with an arrow each. A choice's slot is
// its ink index, so a choice hidden behind a lock number keeps its slot empty until a thought
// unlocks that number. Hover and focus animate the slots; the pick goes to the main story, or to
// the bedroom's director in the bedroom.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ink/story.hpp"

class Choice_Manager : public engine::Component {
public:
    struct choiceValue {
        engine::Color colorTxt = engine::Color::white;
        engine::Color colorImg = engine::Color::white;
        float sizeTxt = 1.0f;
        float sizeImg = 1.0f;
        float movementArrow = 0.0f;
    };

    static constexpr int kSlots = 3;

    bool on = false;
    std::vector<engine::Ref<engine::text::RichText>> choiceTxt;
    std::vector<engine::Ref<engine::ui::Image>> choiceImg;
    std::map<int, ink::Choice> choiceLocked;
    std::string currentTextName;
    int numerChoice = 0;
    float choiceImgOffset = 0.5f;
    choiceValue idleValue;
    choiceValue overValue;
    choiceValue notCValue;
    std::vector<float> posForImg = std::vector<float>(kSlots, 0.0f);
    engine::Ref<engine::ui::VerticalLayoutGroup> v;
    std::vector<engine::SequenceHandle> cleanUI_Coroutine = std::vector<engine::SequenceHandle>(kSlots);
    float txtProportion = 0.25f;
    float buttonProportion = 0.2f;
    engine::Ref<engine::ui::RectTransform> choiceBox;
    int indexUse = -1;

    void Init();
    void Update() override;

    void ChangeChoiceTo(const std::vector<ink::Choice>& choicesToDisplay, const std::map<int, ink::Choice>& lockChoice,
                        const std::string& fileName);
    void UnlockChoice(int indexChoice);
    void CleanChoiceUI(bool direct);
    void OnChoiceMade(int indexChoice);
    // The slot buttons' pointer bindings.
    void ChoiceMade(int indexChoice);
    void StartOver(int index) { StartOver(index, true); }
    void EndOver(int index) { EndOver(index, true); }
    void StartOver(int index, bool fromUI);
    void EndOver(int index, bool fromUI);
    // The gamepad's index counts the shown slots only.
    virtual void StartOver_ByController(int index);
    virtual void EndOver_ByController(int index);
    virtual void ChoiceMade_ByController(int index);
    virtual void ReSizeButton();
    void RepositionIcon(engine::text::RichText* text, engine::ui::Image* image, int slot);
    float RecalculateIconPosition(engine::text::RichText* text, engine::ui::Image* image, int slot);
    void DeactivateAllText();
    void ReturnDefault(engine::text::RichText* text, engine::ui::Image* image, float x, const choiceValue& look);
    void TestChoice();

private:
    engine::text::RichText* Txt(int slot) const;
    engine::ui::Image* Img(int slot) const;
    // The slot's button: the parent object of its text.
    engine::Entity* ButtonOf(int slot) const;
    // Lock numbers whose choice this choice point already shows (unlocked before it or while it is
    // shown): a thought may give the same key again.
    bool AlreadyShown(int lockNumber) const;
    std::set<int> unlockedHere_;
    bool Shown(int slot) const;
    int ShownSlot(int index) const;
    void ChoiceProcess(const ink::Choice& choice, bool direct);
    engine::Sequence littleFrameOffset(int slot, bool direct);
    engine::Sequence FadeOut(int slot);
    void CleanChoiceUI_Direct(int slot);
    void SetSlotAlpha(int slot, float alpha, bool withText);
    // The fade-in running for each slot: a clear stops it, so a cleared slot never comes back.
    std::vector<engine::SequenceHandle> fadeIn_ = std::vector<engine::SequenceHandle>(kSlots);
};
