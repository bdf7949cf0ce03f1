#pragma once
// The thought overlay of the hubs and memories: thought lines float through a ring of line
// elements with the last day's placement, glyph animations, jitter and clickable choice words, a
// spoken line fades in and out in one text coloured by its speaker, a white panel fades the
// memories in and out, and two tap hints teach the memory scrub.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_utils.hpp"

class OptionData;

class Though_UI_Manager : public Though_Utils {
public:
    engine::Ref<engine::ui::Text> debug_Text;
    std::vector<engine::Ref<engine::text::RichText>> thoughText;
    std::vector<std::shared_ptr<engine::text::CharAnimator>> thoughText_animator;
    int currentThoughIndex = -1;
    engine::Ref<engine::text::RichText> dialText;
    float dialSpeedEffect = 5.0f;
    engine::tween::Sequence enterTween;
    engine::tween::Sequence exitTween;
    engine::SequenceHandle enterDial;
    engine::SequenceHandle exitDial;
    OptionData* Option = nullptr;
    engine::Ref<engine::ui::Image> whitePanel;
    float appearDuration = 1.0f;
    engine::SequenceHandle whitePanelCoroutine;
    engine::Ref<engine::ui::Image> tutorialLeftArrow;
    engine::Ref<engine::text::RichText> tutorialLeftText;
    engine::Ref<engine::ui::Image> tutorialRightArrow;
    engine::Ref<engine::text::RichText> tutorialRightText;
    engine::tween::Sequence _temp_though_jitter_tween;

    void Start() override;
    void Update() override;
    void AppearComplete(int indexReturn) override;
    void DisappearComplete(int indexReturn) override;
    void Choose(ThoughDoor* though, int choice) override;
    int GetThoughNumber() override;

    void UpdateText(const std::string& text);
    void UpdateChoiceText(const std::string& text, int numberChoice);
    void EmptyThough();
    void UpdateDial(const std::string& text, const std::string& id);
    void EmptyDial();
    void WhitePanelDisappear();
    void WhitePanelAppear();
    void DisplayTutorial();
    void FinishLeftTutorial();
    void FinishRightTutorial();
    void StartJitter(int index);
    void StopJitter();
    void ChangeDebugText(const std::string& text);

private:
    void StartAppear(int index);
    void StartDisappear(int index);
    engine::text::CharAnimator* AnimatorOf(int index) const;
    OptionData& Options() const;
    void invertArrows();
    engine::Sequence TutorialIn();
    engine::Sequence TutorialOut(engine::ui::Graphic* arrow, engine::ui::Graphic* text);
    engine::Sequence AppearAtEndOfFrame(int index);
    engine::Sequence FadeDialIn(std::string text, std::string id);
    engine::Sequence FadeDialOut();
    engine::Sequence PanelFadeOut();
    engine::Sequence PanelFadeIn();

    engine::SequenceHandle pendingAppear_;
};
