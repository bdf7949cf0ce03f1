/*
 * Holds the state and entry points through which four callers steer one memory. The ink runner
 * reaches it through the overridden text, voice line, choice and door virtuals, the hub through
 * activation and deactivation, and the doors and the input facade through the hover, camera and
 * choice calls. They share one set of fields: the timeline speeds, the real time, the first-pass
 * and rewind flags and the borrowed audio markers. Work that spans frames is declared as
 * sequences, and the start and the finish each have a handle kept as a member.
 */
#pragma once
// The director of a memory scene: loaded on top of a hub, it shows the memory, makes its own scene
// hub the current one, runs the item's script through its thought display, plays its timeline
// once by itself and then lets the player scrub it back and forth while thought doors open; its
// end hands the player back to the hub.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/ink_though_manager.hpp"

// Forward declarations are enough here because the members hold these types through Ref and the
// methods pass them as pointers; a source file that calls into one of them needs its full header.
class GameManager;
class Though_UI_Manager;
class Though_Utils;
class MouseLook;
class SecondaryCameraManager;
class DebugAndToolsManager;

namespace engine {
class Animator;
class Entity;
class Transform;
class TrailRenderer;
class VirtualCamera;
}  // namespace engine

class Memorie_Manager : public InkThough_Manager {
public:
    engine::Ref<GameManager> localGameManager;
    // Names are kept in this list and boolean values in the map below, so a name can be listed
    // before it has a value. A lookup in the map has to allow for a missing key.
    std::vector<std::string> inkVariableForThisMemorie;
    std::map<std::string, bool> inkVariableValueForThisMemory;
    MemoryItemEnum itemWhoBroughtYouHere = MemoryItemEnum::book;
    engine::Ref<Though_UI_Manager> ui_mng;
    // Separate from localGameManager above: this one belongs to the hub and stays empty until it
    // is given, so code must not swap the two.
    engine::Ref<GameManager> hubGameManager;
    engine::Ref<MouseLook> mouseLook;
    engine::Ref<engine::VirtualCamera> currentCamToGo;
    KeyThough memoriesBound = KeyThough::None;
    std::shared_ptr<engine::TextAsset> multiMemoryConclusion;
    bool loop = true;
    bool earlyQuit = false;
    bool skipFirstPass = false;
    bool firstPass = false;
    bool rewindTime = false;
    double rewindTimeValue = 0.0;
    float firstPassDefaultTimingBetweenSkip = 3.0f;
    float lastLerpValue = -1.0f;
    // Borrowed pointers, never deleted here. They stay valid only while the events they point to
    // stay in place, so whatever rebuilds or reorders the marker storage must set both again.
    const MarkerAudioEvent* memorieEventLerpStart = nullptr;
    const MarkerAudioEvent* memorieEventLerpEnd = nullptr;
    bool musicDone = false;
    float firstPassSpeed = 1.0f;
    // The sign of a speed carries the direction: the defaults of -5 and -1 run time backwards,
    // while 1 and 2.2 run it forwards.
    float quickRewindSpeed = -5.0f;
    float baseSpeed = 1.0f;
    float thoughSpeed = 1.0f;
    float forwardSpeed = 2.2f;
    float backwardSpeed = -1.0f;
    float lastSpeed = 0.0f;
    float changeSpeedDelta = 1.0f;
    // The default is a straight line through (-1, -1) and (1, 1), so inputs in that range come out
    // unchanged until a scene supplies another shape.
    engine::Curve speedIntoParam = engine::Curve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    engine::Curve speedIntoTrailLenght = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Written as a fraction of 255 to match 8-bit colour values: 30 / 255 is about 0.118 on the 0
    // to 1 scale.
    float trailsAlpha = 30.0f / 255.0f;
    std::vector<engine::Ref<engine::Entity>> objectsComposingTheDream;
    bool holdByAnItemInHub = false;
    std::shared_ptr<engine::Material> skyboxMemories;
    std::vector<std::shared_ptr<engine::RenderTexture>> renderTextures;
    std::vector<engine::Ref<engine::Entity>> dynamicItem;
    float frameBySeconds = -1.0f;
    double realTime = 0.0;
    engine::Ref<engine::Animator> phoneAnimator;
    float startTime = 0.0f;
    bool dollHouse = false;
    bool canGoBack = false;
    float lastTimeClick = 0.0f;
    float holdForFrames = 0.5f;
    float maxBlitIntensity = 0.5f;
    float blitIntensityForFrame = 0.0f;
    float gainByFirstClick = 0.5f;
    float gainByClick = 0.2f;
    float loosePerSeconds = 1.0f;
    float lastImageForSnapShot = 21.666666f;
    bool showSpeedDebug = false;
    bool theTrueSkarn = false;
    engine::Curve slowDownDependingOnCurrentTDActiveness;
    engine::Ref<SecondaryCameraManager> secondaryManager;
    bool tutorialFinishL = true;
    bool tutorialFinishR = true;
    bool clickHold = false;
    engine::Ref<DebugAndToolsManager> debugTools;
    double timelineDuration = 1.0;
    std::vector<std::string> thoughHover;
    // x is the lower bound and y the upper one, so the default range lies evenly around a
    // standstill.
    engine::Vector2 minMaxSpeed{-2.0f, 2.0f};
    float ratioed = 2.0f;

    static void DeclareFields(engine::FieldList<Memorie_Manager>& f);

    // The ink runner's side.
    void AddAllIconPossible() override;
    void EmptyThough() override;
    void EmptyDial() override;
    void UpdateText(const std::string& text) override;
    void UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) override;
    void UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) override;
    void UpdateChoiceText(const std::string& text, int count) override;
    void HandleCrash() override;
    float VoicelineDefaultTiming(float currentVal) override;
    void EndOfThisThough_Virtual() override;
    engine::Sequence WaitForClick_Coroutine() override;
    void LaunchThough(ThoughDoor& door) override;
    void SpawnThoughDoor(const std::string& flagName, bool keepGoing) override;
    void CheckIfAudioNeeded(double time, double speed) override;

    // The hub's side.
    void SethubGameManager(GameManager* hub);
    // Returns a plain pointer that does not own the hub's manager and is null while no hub is set,
    // so a caller must test it.
    GameManager* GethubGameManager() const { return hubGameManager.get(); }
    void DeactivateMemory();
    void ActivateMemory(bool forceFirstPass);

    // The doors' side.
    virtual void HoverTD(ThoughDoor& door, bool value);
    virtual void SecondaryCam_GoOn(engine::Transform* target);
    void SecondaryCam_GoBack();

    // The input facade's side.
    virtual int GetThoughCurrentSize() const;
    virtual void Choose_ByController(int choiceNumber);
    Though_Utils* GetThoughUtils() const;

    // The 🍉 command.
    virtual void ChangeDynamicItem(int step);

    void Quit();
    void FinishMemoryAndGoesBack();
    void Debug_TestMemorieMusic_Start();
    void Debug_TestMemorieMusic_Stop();
    void LoadInkVariable();
    void ResetInkVariable();
    void SetMouseLook();
    float GetSpeedReducer() const;
    void SaveVariableFromCurrentStory();
    void UpdateVariableInCurrentStory();

    // The per-frame timeline step and its three modes.
    void TimelineSpeedManagement();
    void ComputeNewTime(float yAxis);
    void ComputeFramedTime(float yAxis);
    void ComputeNewTime_TrueSkarn();
    // Const and separate from the stored time: it returns a converted value and leaves the caller
    // to decide whether to apply it.
    double framedTime(double time) const;
    void FXChange(float speed);
    void GetAllMarker();
    void UpdateNextAudioParamToDo(bool forward, float offset);
    void UpdateNextAudioEventToDo(bool forward, float offset);

    // The running finish (none until the memory ends); a second end is ignored.
    const engine::SequenceHandle& finishing() const { return finish_; }

    void Start() override;
    void Update() override;

private:
    engine::Sequence SelfStart();
    // The name is taken by value because the sequence goes on after the call returns; a reference
    // could then point to a string the caller has already dropped.
    engine::Sequence SpawnDoorAfterFirstPass(std::string flagName);
    engine::Sequence CantClickOrMoveWhenNotOnRail();
    engine::Sequence FinishMemoryAndGoestBack_Coroutine();
    void StartFinish();
    void EndFirstPass();
    void ShowDreamObjects(bool show);
    double Time() const;
    void SetTimelineTime(double t);
    void SetRootSpeed(double s);
    void EvaluateIfStill();

    engine::SequenceHandle finish_;
    // Mutable so that a const query can still record what it logged last. The start value of -2
    // cannot equal a real count, so the first one compares as a change.
    mutable int lastLoggedCount_ = -2;
    engine::SequenceHandle selfStart_;
};
