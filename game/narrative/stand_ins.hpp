#pragma once
// Minimal forms of the classes that the story commands and the main story call but whose behaviour
// arrives with their own work (cameras, character animation, segments, scene directors). Each holds only the members called today, virtual so tests can observe
// them; the defaults do as little as keeps a story going.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/ink_though_manager.hpp"
#include "game/staging/character_animation_manager.hpp"
#include "game/staging/camera_manager.hpp"
#include "game/staging/timeline_manager.hpp"
#include "engine/core/curves.hpp"
#include "engine/core/log.hpp"
#include "game/scenes/stand_ins.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"

class Story_Manager;
class ThoughDoor;
class Though_Utils;
class Choice_Manager;

namespace engine {
class Camera;
class VirtualCamera;
}

// The director's side of the runner, as the later directors will have it: nothing shown yet.
class InkDirectorStandIn : public InkThough_Manager {
public:
    engine::Ref<Though_Utils> though;
    void AddAllIconPossible() override {}
    void EmptyThough() override {}
    void EmptyDial() override {}
    void UpdateText(const std::string& text) override { (void)text; }
    void UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateChoiceText(const std::string& text, int count) override { (void)text, (void)count; }
    void HandleCrash() override {}
};

namespace engine {
class Material;
class Animator;
namespace ui {
class Image;
}
}  // namespace engine

class HubMemories_manager : public InkDirectorStandIn {
public:
    float defaultTimerBetweenLine = 2.0f;
    double lastTimelinePos = -1.0;
    Timeline_Manager::SpeedState currentSpeed = Timeline_Manager::SpeedState::playing;
    std::map<double, TimelineFlagEnum> listTPToData;
    std::vector<Timeline_Manager::TimelineNewStart> listTimelinePosition;
    std::vector<double> listPauseToDo;
    double nextPauseIs = -1.0;
    std::int32_t timelineContinueToken = 0;
    std::vector<engine::Ref<engine::Entity>> sceneElement;
    std::shared_ptr<engine::Material> skyboxHub;
    bool on = true;
    std::vector<engine::Ref<MemoryItem>> memoryItemPool;
    std::vector<engine::Ref<MemoryItem>> memoryItemUsed;
    std::vector<engine::Ref<engine::Animator>> memoryItemAnimator;
    float memoryItemLayerWeight = 0.4f;
    bool debugMode = false;
    engine::Curve unlitTresholdProgressionMain, unlitTresholdProgressionOutline;
    engine::Gradient particleColorProgression;
    engine::Curve particleSizeProgression;
    // The running transition into a memory.
    engine::SequenceHandle transition;
    float transitionDuration = 2.0f;
    engine::Ref<engine::ui::Image> screenWhite;
    // The key memories' records (the runner's, once it has them).
    std::shared_ptr<MemoryText_data> memoryText_data;

    virtual engine::Sequence ActivateScene(MemoryItem& item) = 0;
    virtual void DeactivateScene() {}
    virtual void ResumeTimeline_Virtual() {}
    virtual void TPToException(TimelineFlagEnum flag) { (void)flag; }
    virtual void ContinueTimeline() {}
    virtual void OtherMarkerSorting(const engine::timeline::Marker& marker) { (void)marker; }
    void SetUpCamera() {}
    void TestHit() {}
    // Every marker of the timeline, offered to the director's own hook.
    void GetAllMarker() {
        const auto* asset = timelineDirector ? timelineDirector->playableAsset.get() : nullptr;
        if (!asset) return;
        for (const auto* track : asset->GetOutputTracks())
            for (const auto& marker : track->GetMarkers()) OtherMarkerSorting(*marker);
    }
    void UpdateNextPauseToDo(float offset) { (void)offset; }
    void TryToPause() {}
    void SetSpeedPlaying() {
        currentSpeed = Timeline_Manager::SpeedState::playing;
        if (timelineDirector) {
            timelineDirector->Play();
            timelineDirector->SetSpeed(1.0);
        }
    }
    // The last destination listed for the flag, else where the caller says.
    virtual void TPTo(double defaultValue, TimelineFlagEnum flagToTPTo) {
        double destination = defaultValue;
        for (const auto& p : listTimelinePosition)
            if (p.id == flagToTPTo) destination = p.time;
        TPToException(flagToTPTo);
        if (timelineDirector) {
            timelineDirector->SetTime(destination);
            timelineDirector->Evaluate();
        }
    }
    template <class T>
    static void DeclareHubFields(engine::FieldList<T>& f) {
        f("defaultTimerBetweenLine", &T::defaultTimerBetweenLine)("timelineDirector", &T::timelineDirector);
        f("currentInk", &T::currentInk)("thoughDoorList", &T::thoughDoorList)("sceneElement", &T::sceneElement);
        f("skyboxHub", &T::skyboxHub)("on", &T::on)("memoryItemPool", &T::memoryItemPool);
        f("memoryItemAnimator", &T::memoryItemAnimator)("memoryItemLayerWeight", &T::memoryItemLayerWeight);
        f("debugMode", &T::debugMode)("transitionDuration", &T::transitionDuration)("screenWhite", &T::screenWhite);
    }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
    // The first record of the key; none: an error line and an empty record.
    MemoryText_data::textMemory getTextMemory(KeyThough key) const {
        if (memoryText_data)
            for (const auto& r : memoryText_data->memoryTexts)
                if (r.mem == key) return r;
        engine::Log::Error("No " + FlagUtils<KeyThough>::stringFromEnumValue(key) + " value in memoryText_data");
        return {};
    }
};

class GameManager;
class Memorie_Manager : public InkDirectorStandIn {
public:
    // The hub the memory was entered from (none: the memory saves nothing), and its item.
    engine::Ref<GameManager> hubGameManager;
    MemoryItemEnum itemWhoBroughtYouHere = MemoryItemEnum::None;
    engine::Ref<engine::VirtualCamera> currentCamToGo;
    virtual void HoverTD(ThoughDoor& door, bool on) { (void)door, (void)on; }
    virtual void SecondaryCam_GoOn(engine::Transform* target) { (void)target; }
    virtual void ChangeDynamicItem(int index) { (void)index; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
    KeyThough memoriesBound = KeyThough::None;
    std::shared_ptr<engine::TextAsset> multiMemoryConclusion;
    bool holdByAnItemInHub = false;
    bool skipFirstPass = false;
    // A template only because the scene hub is not complete here.
    template <class Hub>
    void SethubGameManager(Hub* hub) {
        if (!hubGameManager) hubGameManager = hub;
    }
    void DeactivateMemory() {}
    void ActivateMemory(bool forceFirstPass) {
        if (forceFirstPass) skipFirstPass = false;
    }
};
