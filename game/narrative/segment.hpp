#pragma once
// The last day's timeline cut into segments: each begins at a timeline time and runs until the
// next one begins, and groups what the story needs while it plays (its thought doors, its camera
// shots, its characters and their animation presets, its dynamic items). The segment manager
// follows the timeline's time each frame and makes the segment it is in the current one.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/narrative/stand_ins.hpp"

class Timeline_Manager;

class Segment : public engine::Component {
public:
    // Filled in from the object's name when empty.
    std::string id;
    float timelineStartValue = 0.0f;
    engine::Ref<SegmentCamera> mySegmentCamera;
    std::vector<engine::Ref<ThoughDoor>> allThoughDoor;
    std::vector<engine::Ref<engine::Animator>> animatorToIndex = std::vector<engine::Ref<engine::Animator>>(2);
    std::vector<std::shared_ptr<CharacterAnimation::CharacterAnimation_Preset>> animPresetForThis;
    std::vector<std::shared_ptr<CharacterAnimation::CharacterAnimation_Preset>> animPresetForThis2;
    // The alternatives, of which the one at currentItemIndex is shown.
    std::vector<engine::Ref<engine::Entity>> dynamicItem;
    int currentItemIndex = 0;

    static void DeclareFields(engine::FieldList<Segment>& f);

    void ActivateThoughDoor(const std::string& though_ID);
    void DeactivateAllDoor();
    void ActivateDynamicItem();
    // Editing aids: the doors found under the segment's object, each once; this segment as the
    // owner of its shot list.
    void FillThough();
    void SetMySegment();
};

// Switches off the thought doors under its object when a story starts.
class InteractionHandler : public engine::Component {
public:
    bool ready = false;
    static void DeclareFields(engine::FieldList<InteractionHandler>& f) { f("ready", &InteractionHandler::ready); }
    void StartByGameManager();
};

// Marks an object of a memory that is not one; it has no data and no behaviour.
class FalseMemory : public engine::Component {};

class Segment_Manager : public engine::Component {
public:
    // Kept sorted by start time; equal starts keep their order of addition.
    std::vector<engine::Ref<Segment>> allSegment;
    engine::Ref<Timeline_Manager> tmlMng;
    int currentIndex = 0;
    bool forceUpdate = false;

    static void DeclareFields(engine::FieldList<Segment_Manager>& f);
    void Start() override;
    void Update() override;

    void ChangeCurrentSegmentByTimelineTiming(float timing);
    // The same for the timeline's present time.
    void ChangeCurrentSegmentByTimelineTiming();
    // None while no segment is current.
    Segment* GetCurrentSegment() const;
    void AddAllSegment();
    void AddSegment(Segment* segmentToAdd);
    void SetTimelineManager();
    void VerificationIfFixNeeded(bool secondPass);
    void ChangeTextLanguage();

private:
    bool HoldsDestroyedSegment() const;
};
