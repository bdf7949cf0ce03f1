#pragma once
// The floating-line machinery shared by the presenters of thoughts: a line's random place on the
// screen, its per-character appearance and disappearance, and the bracketed choice words of a line
// turned into clickable zones with their hover colours.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

class ThoughDoor;

// The clickable zone over one text line of a choice word.
class Though_Choice : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    // Drawn at the start and at the end of the word.
    engine::Ref<engine::text::RichText> openPart;
    engine::Ref<engine::text::RichText> closePart;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::EventTrigger> eventTrigger;
    int indexChoice = -1;
    float hoverIntensity = 0.0f;

    // Covers the characters from openCharInfo to closeCharInfo of the text it lies under.
    void Initialisation(const engine::text::CharacterInfo& openCharInfo, const engine::text::CharacterInfo& closeCharInfo,
                        float fontSize);
    void Deactivate();
};

class Though_Utils : public engine::Component {
public:
    // The zone made when the scene gives no template (scene files cannot make UI rectangles).
    engine::TemplateRef templateThoughChoice;
    std::vector<engine::Ref<Though_Choice>> allCurrentChoice;
    std::vector<engine::Ref<Though_Choice>> activeThoughPool;
    engine::Vector2 minMaxX{0.2f, 0.8f};
    engine::Vector2 minMaxY{0.55f, 0.85f};
    float pastRot = 0.0f;
    engine::Color defaultColor{1.0f, 0.42f, 0.42f, 1.0f};
    engine::Color hoverColor{0.53f, 0.0f, 0.0f, 1.0f};
    int currentIndexChoiceInThough = -1;
    engine::Ref<engine::text::RichText> thoughChoice;
    engine::Ref<ThoughDoor> tdChoice;
    engine::tween::Sequence choiceEnterSequence;
    float jitteringIntensity = 1.3f;
    float jitteringRhythm = 0.042f;
    float _though_entrance_displacement_factor = 1.0f;
    float _though_exit_displacement_factor = 5.0f;
    engine::Vector2 _though_entrance_duration{0.2f, 0.5f};
    float _though_exit_duration = 0.3f;

    static void DeclareFields(engine::FieldList<Though_Utils>& f);

    float rangeMax() const { return _though_entrance_duration.y; }

    // The five overridable steps, in this order.
    void Update() override;
    virtual void AppearComplete(int indexReturn) = 0;
    virtual void DisappearComplete(int indexReturn) = 0;
    virtual void Choose(ThoughDoor* though, int choice) = 0;
    virtual int GetThoughNumber();

    void ReplaceThoughRandomly(engine::text::RichText& text);
    engine::tween::Sequence Appear(engine::tween::Sequence& holder, engine::text::RichText& text,
                                   engine::text::CharAnimator* animator, int indexReturn);
    engine::tween::Sequence Disappear(engine::tween::Sequence& holder, engine::text::RichText& text,
                                      engine::text::CharAnimator* animator, int indexReturn);
    // Turns the bracketed words of `text` into `numberChoice` zones on `tmp`; false (the text shown
    // without brackets) when the line has fewer bracket pairs than choices.
    bool DisplayThoughTextWithChoice(ThoughDoor* though, engine::text::RichText& tmp, const std::string& text,
                                     int numberChoice);
    void UpdateTextColor(engine::text::RichText& tmp, int hovered);
    virtual void CleanChoice();
    virtual void HoverEnterChoice(int index);
    virtual void HoverExitChoice();
    void HoverEnterChoice(Though_Choice& zone) { HoverEnterChoice(zone.indexChoice); }

    // The choice colour the bracket opening "[" turns into.
    static constexpr const char* kChoiceColorTag = "<color=#FF7C6BFF>";

protected:
    // Plays the hover cue of a choice word for this presenter.
    virtual void HoverCue() {}
    // An endless shake of a line's characters by up to jitteringIntensity (for a 1920-high screen,
    // scaled when the loop starts) every jitteringRhythm seconds; its id is the presenter.
    engine::tween::Sequence JitterLoop(std::shared_ptr<engine::text::CharAnimator> animator) const;

private:
    Though_Choice* TakeZone(engine::text::RichText& parent);
};

// A zone under `parent`: its rectangle, a hit image, a button, pointer entries and its two ends.
Though_Choice* MakeThoughChoiceZone(engine::Transform* parent);
