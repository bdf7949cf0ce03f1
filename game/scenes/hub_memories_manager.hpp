#pragma once
// The base of the hub directors (the crash and the bedroom): how the hub's script shows through
// its thought display, the hub timeline's pauses and teleports, the tap that picks a memory item
// with two rays, and the white transition into the item's memory.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/material.hpp"
#include "engine/timeline/asset.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/ink_though_manager.hpp"
#include "game/staging/timeline_manager.hpp"

class Though_UI_Manager;
class Though_Utils;
class MemoryItem;

namespace engine {
class Animator;
namespace ui {
class Image;
}
namespace timeline {
class Marker;
}
}  // namespace engine

class HubMemories_manager : public InkThough_Manager {
public:
    // The hub timeline's time below which no crash item can be picked.
    static constexpr double kCrashItemsFrom = 36.0;
    // How far the two rays of the tap test reach.
    static constexpr float kRayLength = 5.0f;

    engine::Ref<Though_UI_Manager> ui_mng;
    float defaultTimerBetweenLine = 2.0f;
    double lastTimelinePos = -1.0;
    std::shared_ptr<const engine::timeline::TimelineAsset> timelineAsset;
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
    std::int32_t maskForRaycast = 0;
    bool mouseDefineDirection = false;
    bool debug_raycastInfo = false;
    engine::Ref<engine::Transform> camTransform;
    bool debugMode = false;
    engine::Curve unlitTresholdProgressionMain;
    engine::Curve unlitTresholdProgressionOutline;
    engine::Gradient particleColorProgression;
    engine::Curve particleSizeProgression;
    engine::SequenceHandle transition;
    float transitionDuration = 2.0f;
    engine::Ref<engine::ui::Image> screenWhite;
    engine::Curve transitionCurve;
    float amplitudeX = 45.0f;
    float amplitudeY = 25.0f;
    engine::Ref<engine::Entity> dbg_cube;

    // The fields every hub director shares with its scene file.
    template <class T>
    static void DeclareHubFields(engine::FieldList<T>& f);

    // The ink runner's side, in its slot order.
    void AddAllIconPossible() override;
    void EmptyThough() override;
    void EmptyDial() override;
    void UpdateText(const std::string& text) override;
    void UpdateTextWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) override;
    void UpdateDialWithVoiceline(const std::string& text, const std::string& voicelineID, float delay) override;
    void UpdateChoiceText(const std::string& text, int count) override;
    void HandleCrash() override;
    float VoicelineDefaultTiming(float currentVal) override;

    // Slots added by the hubs.
    virtual engine::Sequence ActivateScene(MemoryItem& memItem) = 0;
    virtual void DeactivateScene();
    virtual void ResumeTimeline_Virtual() {}
    virtual void TPToException(TimelineFlagEnum flag) = 0;
    virtual void ContinueTimeline() = 0;
    virtual void OtherMarkerSorting(const engine::timeline::Marker& marker) { (void)marker; }

    void SetUpCamera();
    void TestHit();
    void OverAMemory(MemoryItem& memItem, bool touchedTarget);
    engine::Sequence TransitionToMemory(MemoryItem& memItem);
    void GetAllMarker();
    void UpdateNextPauseToDo(float offset);
    void TryToPause();
    void PauseOnNextPause();
    void SetSpeedPlaying();
    virtual void TPTo(double defaultValue, TimelineFlagEnum flagToTPTo);
    Though_Utils* GetThoughUtils() const;
    virtual int GetThoughCurrentSize() const;
    virtual void Choose_ByController(int choiceNumber);

    // The aim ray's direction for the cursor at `cursor` on a screen of `screen` pixels: the camera's
    // forward turned about its up vector, then about its right vector (a cursor above the middle
    // aims up).
    engine::Vector3 AimDirection(engine::Vector2 cursor, engine::Vector2 screen) const;

    // The scene hub of the hub in use: its crash director, else its bedroom director.
    static HubMemories_manager* Current();

protected:
    double HubTime() const;
};

template <class T>
void HubMemories_manager::DeclareHubFields(engine::FieldList<T>& f) {
    f("ui_mng", &T::ui_mng)("defaultTimerBetweenLine", &T::defaultTimerBetweenLine)("timelineDirector", &T::timelineDirector);
    f("currentInk", &T::currentInk)("thoughDoorList", &T::thoughDoorList)("sceneElement", &T::sceneElement);
    f("skyboxHub", &T::skyboxHub)("on", &T::on)("memoryItemPool", &T::memoryItemPool);
    f("memoryItemAnimator", &T::memoryItemAnimator)("memoryItemLayerWeight", &T::memoryItemLayerWeight);
    f("maskForRaycast", &T::maskForRaycast)("mouseDefineDirection", &T::mouseDefineDirection);
    f("debug_raycastInfo", &T::debug_raycastInfo)("debugMode", &T::debugMode);
    f("unlitTresholdProgressionMain", &T::unlitTresholdProgressionMain);
    f("unlitTresholdProgressionOutline", &T::unlitTresholdProgressionOutline);
    f("particleColorProgression", &T::particleColorProgression)("particleSizeProgression", &T::particleSizeProgression);
    f("transitionDuration", &T::transitionDuration)("screenWhite", &T::screenWhite)("transitionCurve", &T::transitionCurve);
    f("amplitudeX", &T::amplitudeX)("amplitudeY", &T::amplitudeY)("dbg_cube", &T::dbg_cube);
}
