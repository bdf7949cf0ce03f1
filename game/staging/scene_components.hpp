#pragma once
// Small scene components: camera and screen helpers, material feeders, decorative motion and
// authoring aids. Each keeps no state beyond its object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
class DepthOfField;
class Material;
class Mesh;
class Volume;
class VolumeProfile;
namespace timeline {
class Director;
}
}  // namespace engine

// Camera and screen ---------------------------------------------------------------------------------

// Keeps the camera's picture undistorted when the screen's shape changes: the field of view grows
// with the aspect.
class RenderTargetAspectFixer : public engine::Component {
public:
    void Start() override;
    void UpdateAspect();

private:
    float initialAspect_ = 1.0f;
    float initialFieldOfView_ = 60.0f;
};

class CameraCopy : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraToCopy;
    bool always = false;
    bool povOnly = false;

    static void DeclareFields(engine::FieldList<CameraCopy>& f);
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> camera_;
};

// The depth-of-field focus follows the distance between a camera and its target.
class SetTarget : public engine::Component {
public:
    engine::Ref<engine::Volume> volume;
    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::Transform> target;

    static void DeclareFields(engine::FieldList<SetTarget>& f);
    void OnCreate() override;
    void Update() override;

private:
    std::shared_ptr<engine::VolumeProfile> profile_;  // holds the setting below
    engine::DepthOfField* dof_ = nullptr;
};

class ForceWeight : public engine::Component {
public:
    bool on = true;
    engine::Ref<engine::Volume> volume;

    static void DeclareFields(engine::FieldList<ForceWeight>& f);
    void Update() override;
};

// Material feeders ----------------------------------------------------------------------------------

class RimLightController : public engine::Component {
public:
    std::shared_ptr<engine::Material> rimMaterial;

    static void DeclareFields(engine::FieldList<RimLightController>& f);
    void AfterUpdate() override;
};

class DissolveWithTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float m_MaxDistance = 1.0f;
    float m_Intensity = 1.0f;
    float m_DissolveAmount = 1.0f;

    // Each value goes to the material as it is written.
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float value);
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float value);
    float DissolveAmount() const { return m_DissolveAmount; }
    void SetDissolveAmount(float value);
    const std::shared_ptr<engine::Material>& material() const { return material_; }

    static void DeclareFields(engine::FieldList<DissolveWithTransform>& f);
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material_;
};

class WorldMask : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> arrayTransform;
    std::shared_ptr<engine::Material> material;

    static void DeclareFields(engine::FieldList<WorldMask>& f);
    void OnCreate() override;
    void Update() override;

private:
    std::vector<engine::Vector4> positions_;
    std::vector<float> sizes_;
};

// A skinned object frozen in its pose: a plain mesh with the same look takes its place.
class BakeSkinnedMeshRenderer : public engine::Component {
public:
    void OnCreate() override;
};

class EnableRenderer : public engine::Component {
public:
    void OnActivate() override;
};

// Motion --------------------------------------------------------------------------------------------

class RotateTrail : public engine::Component {
public:
    engine::Vector3 rotationAmount;
    float rotationSpeed = 0.0f;
    engine::Vector3 currentEulerAngles;

    static void DeclareFields(engine::FieldList<RotateTrail>& f);
    void Update() override;
};

class SpinCube : public engine::Component {
public:
    float speed = 10.0f;

    static void DeclareFields(engine::FieldList<SpinCube>& f);
    void Update() override;
};

class LightFlicker : public engine::Component {
public:
    float FlickerIntensity = 0.2f;
    float FlickerPerSecond = 3.0f;
    float SpeedRandomness = 1.0f;
    float RangeIntensity = 1.0f;
    float time = 0.0f;
    float StartingIntensity = 0.0f;
    float StartingRange = 0.0f;

    static void DeclareFields(engine::FieldList<LightFlicker>& f);
    void Start() override;
    void Update() override;
};

class NoiseMovement : public engine::Component {
public:
    engine::Ref<engine::Transform> rect;  // an interface rectangle
    float amplitude = 1.0f;
    float speed = 1.0f;
    bool rotationOnly = false;
    engine::Vector2 rotAmpli{-25.0f, 25.0f};
    engine::Vector3 startPosition;
    float startingRandX = 0.0f;
    float startingRandY = 0.0f;

    static void DeclareFields(engine::FieldList<NoiseMovement>& f);
    void Start() override;
    void Update() override;
};

// Scene and authoring aids --------------------------------------------------------------------------

class ActivateList : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> children;

    static void DeclareFields(engine::FieldList<ActivateList>& f);
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SetChildren();
    void ClearChildren() { children.clear(); }
};

class AutoReplace : public engine::Component {
public:
    std::string toSeek = "|";
    std::string toReplace = "\u02E1";

    static void DeclareFields(engine::FieldList<AutoReplace>& f);
    void Replace();
};

// Pause and play of a timeline for scene bindings.
class SetSpeed : public engine::Component {
public:
    engine::Ref<engine::timeline::Director> timelineDirector;

    static void DeclareFields(engine::FieldList<SetSpeed>& f);
    void PauseTL();
    void PlayTL();
};

class CreateStepObject : public engine::Component {
public:
    engine::Ref<engine::Entity> stepObject;  // the template copied
    engine::Ref<engine::Transform> parent;
    engine::Vector3 startPoint;
    engine::Vector3 offset;
    int numberOfStep = 0;
    std::vector<engine::Ref<engine::Entity>> createdStep;

    static void DeclareFields(engine::FieldList<CreateStepObject>& f);
    void CreateStep();
    void ReajustCreatedStep();
};

// Drawn by the scene editor only; this engine has none, so they hold their settings and no more.
class DrawGizmoMesh : public engine::Component {
public:
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<engine::Mesh> arrowMesh;

    static void DeclareFields(engine::FieldList<DrawGizmoMesh>& f);
};

class DrawGizmoPosition : public engine::Component {
public:
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 1.0f};

    static void DeclareFields(engine::FieldList<DrawGizmoPosition>& f);
};
