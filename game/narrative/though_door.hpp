#pragma once
// A thought door: a short phrase placed in the scene with an ink script of its own. It lights up
// under the pointer or the pad's highlight, is tapped to open its thought, refuses (its letters
// scatter) when it is a lock door whose key memory is missing, and lends the thought of the last
// day its two floating line slots.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/events.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/though_manager.hpp"
#include "ink/story.hpp"

namespace engine {
class Camera;
class VirtualCamera;
}

class Crash_Manager;

class ThoughDoor : public engine::Component,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler,
                   public engine::ui::IPointerClickHandler {
public:
    bool inactive = true;
    float activenessByTimeline = 1.0f;
    bool needKey = false;
    std::string corresponding_ID;
    KeyThough correspondingFlag = KeyThough::None;
    std::string textTD = "Though name here";
    std::shared_ptr<engine::TextAsset> textToPlay;
    std::array<std::shared_ptr<engine::TextAsset>, 4> textByStep{};
    engine::Ref<engine::VirtualCamera> camToGo, secondaryCamToGo;
    std::string ID_textToPlay;
    bool WhatHappened = false;
    bool autoFocus = true;
    bool focusOn = false;
    bool focusOn_byController = false;
    float focusSpeed = 1.5f;
    engine::Ref<engine::Transform> overridePositionForFocusOnTD;
    engine::Color hiddenColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color idleColor{0.25f, 0.25f, 0.25f, 0.25f};
    engine::Color overColor{0.75f, 0.75f, 0.75f, 0.75f};
    engine::Color grayColor{0.25f, 0.25f, 0.25f, 0.25f};
    engine::Gradient clickGradient, skipGradient;
    bool skip = false;
    float colorGradientValue = -1.0f;
    float colorSpeed = 2.0f;
    float colorQuitSpeed = 0.5f;
    engine::Color colorValue{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color colorValueTarget{0.0f, 0.0f, 0.0f, 0.0f};
    float mirevand_skyIntensity = 200.0f;
    float mirevand_hardTiming = -1.0f;
    float thoughJitteringIntensity = 0.1f;
    float thoughJitteringRhythm = 0.7f;
    engine::tween::Sequence _entrance_tween, _exit_tween;
    float _though_entrance_displacement_factor = 1.0f;
    float _though_exit_displacement_factor = 20.0f;
    engine::Vector2 _though_entrance_duration{0.2f, 0.5f};
    float _though_exit_duration = 0.2f;
    // Raised once when a line's exit ends, with the slot number; then cleared.
    engine::Event<int> disappearEnd;
    std::vector<engine::Ref<engine::text::RichText>> textsDoor;
    engine::Ref<engine::text::RichText> textsDoorBG;
    engine::Ref<engine::ui::RectTransform> _tf_rect;
    engine::Ref<engine::Camera> pickingCamera;
    std::unique_ptr<ink::Story> currentThoughStory;
    std::array<std::shared_ptr<Though_Manager::thoughLineBundle>, 2> thoughGlyphText{};
    int indexCurrentThough = 0;
    std::array<std::shared_ptr<engine::text::CharAnimator>, 2> _thoughAnim{};
    engine::tween::Tween _though_jitter_tween;
    int thoughIndex = -1;
    int thoughIndexNext = -1;
    bool waitForClick = false;
    bool finishAppear = false;
    bool canSkipDialogByClicking = true;
    bool thoughAlreadyFInished = false;
    engine::SequenceHandle nextDialogCoroutine;
    std::vector<engine::Ref<engine::ui::Graphic>> textsDoorRenderer;

    static void DeclareFields(engine::FieldList<ThoughDoor>& f);

    // The label id: the key's name for a lock door, else the door's name.
    std::string LabelId() const;
    // A door name as the story's commands compare it: lower case, without "_".
    static std::string DoorNameKey(const std::string& name);
    std::string DoorNameKey() const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void ActivateDoor(bool lastDay, bool crash);
    void Activate();
    virtual void DeactivateDoor(bool lastDay);
    void Vanish();
    virtual void ScatterChar();
    void Focus(bool on);
    virtual void Focus_ByController(bool on);
    virtual void TestClickOnTD_OnClick();
    bool TestClickOnTD_otherCam(engine::Camera* cam);
    virtual void EditText();
    virtual void WaitForTimelinePause();
    void NextText(const std::string& text);
    void EmptyText();
    engine::text::RichText* GetCurrentGlyph_Text() const;
    void ResetGlyph_Text();
    std::string GetCurrentText() const;
    void ChangeThoughSkipability(bool value) { canSkipDialogByClicking = value; }
    void SetGlyphAnimator(std::shared_ptr<engine::text::CharAnimator> one, std::shared_ptr<engine::text::CharAnimator> two);
    void StartJitter(float intensity, float rhythm);
    void StopJitter();
    // The what-happened door's script for the crash hub's progress: step 0 while the hub shows no
    // lock door, else one more for each of NOT_ENOUGH and STILL_WITH_ME held.
    std::shared_ptr<engine::TextAsset> WhatHappenedScript(const Crash_Manager& crash) const;

    // The pointer over the door's collider (hover) and a click released on it.
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

private:
    void SetColorStart();
    void TestClickOnTD(engine::Camera* cam);
    void TestClickOnTDValidate(bool tapped);
    void StartGradient(bool skipping);
    void Appear(const std::string& text);
    void Disappear(int slot, bool forceExit);
    void StopTimelineWait();
    // The door's own label objects, when the scene gives none.
    void MakeLabels();
    void FitCollider();
    // The thought of this door has run or will never run: the story stops waiting for it.
    void ReleaseStoryCount();

    bool pointerOver_ = false;
    std::uint64_t pointerClickFrame_ = 0;
    engine::Vector2 pointerClickAt_;
    // The main story counts this door among those whose thought it waits for.
    bool countedByStory_ = false;
    engine::EventId timelinePauseSub_ = 0;
    engine::Ref<engine::Component> subscribedTimeline_;
    engine::SequenceHandle pendingEntrance_;
    engine::Sequence EntranceAtEndOfFrame(engine::Ref<engine::text::RichText> glyph, int index);
};
