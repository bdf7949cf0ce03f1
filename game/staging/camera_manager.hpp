#pragma once
// The camera director of a story scene. The pictures come from the shot clips of the scene's
// timeline (blended on the main camera by its brain); this manager keeps the shot list of the
// segment now playing and cuts to a shot by moving the timeline there, eases the depth-of-field
// focus point, scales the shake of every virtual camera, weighs the main camera's shoulder-shake
// layer and drives the rewind look of the post-processing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class Camera;
class CameraNoise;
class Material;
class VirtualCameraPostProcessing;
}  // namespace engine

class Segment;
class Timeline_Manager;

// One camera shot of a segment: its place in the list, its start from the segment's start, its length.
class CameraInfo {
public:
    std::int32_t index = 0;
    float timing = 0.0f;
    float duration = 3.0f;
    static void DeclareFields(engine::FieldList<CameraInfo>& f) {
        f("index", &CameraInfo::index)("timing", &CameraInfo::timing)("duration", &CameraInfo::duration);
    }
};

// A segment's shot list, on the segment's object or below it.
class SegmentCamera : public engine::Component {
public:
    engine::Ref<Segment> mySegment;
    // Shared with the camera manager while this segment is current.
    std::shared_ptr<std::vector<CameraInfo>> cameraInfoOfThisSequence = std::make_shared<std::vector<CameraInfo>>();
    float offset = 0.0f;

    static void DeclareFields(engine::FieldList<SegmentCamera>& f);
    void OnCreate() override;
    // Where the owning segment begins on the timeline (0 without one).
    float GetTimelineStartValue() const;
    void ReCalibrateCameraInfo();
    void SetSegment(Segment* segmentParent);
    void OffsetAllCameraTiming();
};

class Camera_Manager : public engine::Component {
public:
    struct camNoiseInfo {
        engine::Ref<engine::CameraNoise> cam;
        float amplitude = 0.0f;
        float speed = 0.0f;
    };

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Animator> cameraAnimator;
    bool inMemories = false;
    std::vector<engine::Ref<engine::Camera>> cameraSwitch;
    engine::Ref<engine::Transform> focusPoint;
    engine::Vector3 originalFocusPosition;
    engine::Vector3 targetFocusPosition;
    float focusSpeed = 0.0f;
    engine::Ref<Timeline_Manager> timelineMng;
    float noiseIntensity = 0.1f;
    float noiseSpeed = 1.0f;
    std::vector<camNoiseInfo> noiseList;
    std::shared_ptr<std::vector<CameraInfo>> cameraInfoOfThisSequence = std::make_shared<std::vector<CameraInfo>>();
    engine::Ref<SegmentCamera> currentCameraSegment;
    std::shared_ptr<CameraInfo> currentCameraInfo;
    float endDiscussion = -1.0f;
    std::shared_ptr<engine::Material> blit;
    engine::Ref<engine::VirtualCameraPostProcessing> postProcessSettings;
    float postProcessIntensity = 1.0f;
    engine::Curve correspondance = engine::Curve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    float bloomIntens = -1.0f;
    float chromIntens = -1.0f;
    // Editing aids.
    int indexCameraToTestWIP = -1;
    engine::Vector2 minMaxTiming{0.0f, -1.0f};
    std::vector<CameraInfo> camToAddOrPass;

    static void DeclareFields(engine::FieldList<Camera_Manager>& f);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The rendering camera: the main camera outside the memory scenes.
    virtual engine::Camera* getCurrentCamera() const;
    bool CameraHasCineBrain() const;
    virtual void ChangeCameraTo(int index, int indexToPlay);
    virtual void ChangeCameraTo(const std::shared_ptr<CameraInfo>& cameraInfoToApply, int indexToPlay);
    void ChangeSegment(Segment* segment);
    void ChangeSegment(SegmentCamera* segmentCamera);
    void ChangeToDefaultCamera();
    void ResetCamera() { ChangeToDefaultCamera(); }
    virtual void ChangeShoulderShakeValue(float shakeValue);

    void ReloadFocusPoint();
    void FocusBackOnOriginal() { targetFocusPosition = originalFocusPosition; }
    void ChangeFocusTarget(engine::Vector3 target, float speed);

    void RewindEffect() { RewindEffect(postProcessIntensity); }
    void RewindEffect(float value);
    void ResetPostProcess();

    void SetUpNoiseIntensityCamera();
    void NoiseIntensityChanged();

    void SetUpPostProcess();
    void UploadCurrentSegmentCameraList();
    void SetTimelineMng();

    // Editing aids.
    void TestCameraIndex();
    void TestCameraIndexEnd();
    void IndexPlus();
    void IndexMinus();
    void ReAdjustCameraInfo();
    void StartCameraAdd();
    void AddCameraChoice();
    void PassCameraChoice();
    void FinishCameraChoice() { camToAddOrPass.clear(); }

private:
    std::string SegmentName() const;
    float SegmentStart() const;
    void ShowFirstCandidate();
};
