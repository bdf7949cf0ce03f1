#pragma once
// The thought overlay of the hubs and memories: thought lines float through a ring of line
// elements, a spoken line fades in and out in one text coloured by its speaker, and a white
// panel fades the memories in and out.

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
    void StartJitter(int index);
    void StopJitter();
    void ChangeDebugText(const std::string& text);

private:
    // The entrance and exit of a line element, with the timings of the last day's thoughts.
    void StartAppear(int index);
    void StartDisappear(int index);
    OptionData& Options() const;
    engine::Sequence AppearAtEndOfFrame(int index);
    engine::Sequence FadeDialIn(std::string text, std::string id);
    engine::Sequence FadeDialOut();
    engine::Sequence PanelFadeOut();
    engine::Sequence PanelFadeIn();
    engine::Sequence Jitter(int index, float amplitude);

    engine::SequenceHandle pendingAppear_;
    int choiceCount_ = 0;
    engine::SequenceHandle jitterLoop_;
};
