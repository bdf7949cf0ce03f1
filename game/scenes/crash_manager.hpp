#pragma once
// The crash hub: the crash played as a timeline up to a window where time almost stops and the
// chapter's memory items can be picked; a picked item's memory runs on top of the crash; once the
// chapter's memory is won the crash rewinds and hands the key over to the last day.

#include <memory>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/scenes/hub_memories_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/scenes/memory_text_data.hpp"

class ThoughDoor;

class Crash_Manager : public HubMemories_manager {
public:
    float firstTransitionDuration = 2.0f;
    std::vector<KeyThough> keyFlagToShow;
    KeyThough multiMemory = KeyThough::None;
    float timelinePositionOutFinish = -1.0f;
    std::vector<float> crashSequencePart;
    engine::Vector2 slowDownStartAndEnd{0.0f, 0.0f};
    engine::Curve slowDownCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float currentDuration = -1.0f;
    engine::Ref<ThoughDoor> WhatHappenned_TD;
    engine::Curve WhatHappened_Curve;
    float WhatHappenedTimer = 0.0f;
    bool readWhatHappened = false;
    std::shared_ptr<engine::Material> skybox_redLight;
    float skybox_red_mult = 0.0f;
    bool timeFreeze = false;
    float rewindSpeed = -2.0f;
    float rewindIncrementer = 0.0f;
    engine::Curve rewindStartCurve = engine::Curve::Constant(0.0f, 1.0f, 1.0f);
    MemoryItemEnum itemToReturnTo = MemoryItemEnum::None;
    float speed = 0.0f;
    bool blitOn = false;
    engine::Vector2 minMaxSpeed{-2.0f, 2.0f};
    float ratioed = 2.0f;
    float toSmoothTheEffect = 0.0f;
    engine::Color whathappenSky = engine::Color::red;
    engine::Color whathappenEnv = engine::Color::red;
    engine::SequenceHandle whiteScreenToLastDay;
    float returnToLastDayTiming = 0.0f;

    static void DeclareFields(engine::FieldList<Crash_Manager>& f);

    void Start() override;
    void Update() override;
    void AfterUpdate() override;

    void EndOfThisThough_Virtual() override;
    engine::Sequence ActivateScene(MemoryItem& item) override;
    void DeactivateScene() override;
    void TPToException(TimelineFlagEnum flag) override;
    void ContinueTimeline() override;
    void OtherMarkerSorting(const engine::timeline::Marker& marker) override;

    void LoadDataFromGameData();
    void PopulateItem();
    void LoadSceneAsynch();
    void SeekWhatHappenedTD();
    void LaunchSlowDown();
    void GoesToCrashStart();
    void AddMeAsActivate(MemoryItem& item);
    void PlayAfterAPause() { SetSpeedPlaying(); }
    void TimelinePause();
    void FXChange(float value);

    engine::Sequence StartASynchLoad(MemoryItem& item);
    // Virtual so that tests can stand in for the return.
    virtual void MemoriesVisited(KeyThough key);
    virtual void ReactivateCrashScene(MemoryItemEnum item);
    engine::Sequence Transition_ReturnFromMemory(bool allValidating);
    void GoesToCrashEnding();
    void RewindTime();
    void CheckIfRewindIsNeeded();
    void CheckIfLastDayIsNeeded();
    engine::Sequence TransitionToLastDay(float transitionDuration);
    void LoadLastDay();
    void GoToLastDay();

    // True between the entry into a memory and the crash taking the player back: the crash's own
    // per-frame work waits, so the memory alone drives the speed parameter, the freeze and the look.
    bool MemoryRunning() const { return memoryRunning_; }

private:
    void SlowDownCheck();
    void SlowDownStep();
    void PauseCheck();
    void WhatHappenedStep();
    void RedSky(const ThoughDoor& door);
    void WriteCrashCheckpoint(KeyThough key);
    MemoryItem* ItemForObject(MemoryItemEnum id) const;
    void SetRootSpeed(double v);
    double TimelineTime() const;
    void SetWhite(float r, float g, float b, float a);
    engine::Sequence EntryFade();
    bool LoadedFromMemoryCheckpoint() const;

    struct SkyValues {
        bool taken = false;
        float skyIntensity = 0.0f, cloudIntensity = 0.0f;
        engine::Color sky1, sky2, sky3, env, cloud;
    };
    // The sky as the scene made it: the red sky is a blend from it, so it can fade back.
    SkyValues skyOriginal_;
    bool memoryRunning_ = false;
    bool lastDayTransitionStarted_ = false;
    bool entryFailed_ = false;
    bool menuClosing_ = false;
};
