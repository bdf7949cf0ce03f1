#pragma once
// The in-game interface of a scene, as the story, the thought doors, the timeline and the
// developer tools reach it: the dialogue box, the dialogue choices, the thoughts, and the top
// layer with the white panel and the blur.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "ink/story.hpp"

class Dialog_Manager;
class Choice_Manager;
class Though_Manager;
class Though_Utils;
class ThoughDoor;
class OverallUI;

class UI_Manager : public engine::Component {
public:
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;

    engine::Ref<Dialog_Manager> dialog_Manager;
    engine::Ref<Choice_Manager> choice_Manager;
    engine::Ref<Though_Manager> though_Manager;
    engine::Ref<OverallUI> overallUI;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::TextGraphic> debug_text;

    void Start() override { Init(); }
    void Init();

    virtual void ChangeDialogTo(const std::string& text, const std::string& id);
    virtual float GetDialogFadeDuration() const;
    virtual void ChangeChoiceTo(const std::vector<ink::Choice>& choices, const std::map<int, ink::Choice>& lockChoice,
                                const std::string& scriptName);
    virtual void UnlockChoice(int index);
    virtual void CleanChoice(bool direct);
    virtual void ChoiceMade(int index);
    Choice_Manager* GetChoiceMng() const { return choice_Manager.get(); }

    bool TDalreadyActive() const;
    void LaunchThought(ThoughDoor& door);
    void PursutDialogFromTimelineEndOfWait(ThoughDoor& door);
    void FinishThough(ThoughDoor& door);
    void StopAllThough();
    bool TempThoughDisplay() const;
    virtual void TempThough(const std::string& sentence, const std::string& voiceLineId, float delay);
    virtual void NextStepOnTempThough();
    virtual void NextStepOnThough();
    virtual void ChooseOnThough(int index);
    virtual int GetThoughNumber() const;
    Though_Utils* GetThoughUtils() const;

    void ActivateRestartButton();
    void SetBlurImmediattly(float intensity);
    void SetBlurSmoothly(float intensity, float seconds);
    void PanelWhiteShow();
    // The actions run once each, when the panel is full and when it is empty again.
    void PanelWhiteShow(const ActionList& whenFull, const ActionList& whenEmpty);
    bool PanelWhiteFull() const;
    void CameFromOpening();
    void PanelWhiteHide() { PanelWhiteHide(false); }
    void PanelWhiteHide(bool startWhite);
    void PanelWhiteHide(Action whenEmpty, bool startWhite);
    bool PanelWhiteEmpty() const;

    virtual void CheckIfThoughNeedFinish();
    void DeactivateAllText();
    void ReactivateText();
    virtual void StartLastDay();
    void Quit();
    void Restart();
};
