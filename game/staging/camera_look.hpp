#pragma once
// Camera helpers of the story scenes: the free look that eases virtual cameras back to their
// authored rotation after the frame's updates, copies of a reference camera's movement, and the
// secondary cameras moved between their default objects and a target pose.

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
}

class MouseLook : public engine::Component {
public:
    struct InfoCamMove {
        engine::Ref<engine::Transform> transformToRotate;
        engine::Quaternion originalRotation = engine::Quaternion::identity;
        static void DeclareFields(engine::FieldList<InfoCamMove>& f);
    };

    std::vector<InfoCamMove> camList;
    engine::Ref<engine::Entity> folderCamera;
    bool on = true;
    bool trackMouse = true;
    bool forceZValue = true;
    bool eulerRotation = false;
    float speed = 0.5f;
    float currentXVal = 0.0f;
    float currentYVal = 0.0f;
    engine::Quaternion lastLocalRotation = engine::Quaternion::identity;
    engine::Quaternion nextLocalRotation = engine::Quaternion::identity;
    // The free look's ranges on the two axes (min, max), as the timeline's free-look track sets them.
    engine::Vector2 minMaxX{};
    engine::Vector2 minMaxY{};

    static void DeclareFields(engine::FieldList<MouseLook>& f);

    void Start() override;
    void AfterUpdate() override;
    void ResetCam();
    void StopTracking() { trackMouse = false; }
    void ResumeTracking() { trackMouse = true; }
    void AddCamera();
    static float ClampAngle(float angle, float min, float max);
    static engine::Vector3 RotationalLerp(engine::Vector3 a, engine::Vector3 b, float lerpValue);

private:
    void KeepRoll(InfoCamMove& info) const;
};

class CopyCamMovement : public engine::Component {
public:
    struct CamData {
        engine::Ref<engine::Transform> targetRef;
        engine::Ref<engine::Camera> cameraSec;
        engine::Ref<engine::Transform> targetSec;
        engine::Vector3 rotationOffset;
        static void DeclareFields(engine::FieldList<CamData>& f);
    };
    engine::Ref<engine::Camera> cameraRef;
    std::vector<CamData> camToMove;

    static void DeclareFields(engine::FieldList<CopyCamMovement>& f);

    void Update() override;
};

class SecondaryCameraManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> secondaryCamera;
    std::vector<engine::Ref<engine::Entity>> toFollowDefault;
    bool cameraRenderTexture_on = false;
    engine::Vector3 secondaryTarget_Pos;
    engine::Quaternion secondaryTarget_Rot = engine::Quaternion::identity;
    float cameraRenderTexture_speed = 2.0f;
    float lerpSpeed = 1.0f;
    std::vector<bool> reachedOut;
    float reachedOutDist = 0.01f;
    float reachedOutRot = 0.5f;

    static void DeclareFields(engine::FieldList<SecondaryCameraManager>& f);

    void Start() override;
    void Update() override;
    void GoOn(const engine::Transform& target);
    void GoBack();
};
