/*
 * Feeds cameras, volumes, materials, lights and interface rectangles with values worked out from
 * transforms, time and the screen, and adds a few helpers for building scenes. Several components
 * record a starting value in Start and compute each later result from it, so repeated updates do
 * not pile up errors. Missing references are expected: the component skips the work that needs
 * them. The components do not call one another, and each keeps its own state.
 */
#include "game/staging/scene_components.hpp"

#include <cmath>
#include <numbers>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/volume_profile.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

using engine::Vector3;
using engine::Vector4;

namespace {
// The caller's fallback is returned while the screen has no height, which avoids a division by
// zero.
float ScreenAspect(float fallback) {
    return engine::Screen::height() > 0
               ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
               : fallback;
}
}  // namespace

// RenderTargetAspectFixer ---------------------------------------------------------------------------
void RenderTargetAspectFixer::Start() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        // Recorded before UpdateAspect runs, because that call overwrites both values on the
        // camera.
        initialAspect_ = camera->aspect();
        initialFieldOfView_ = camera->fieldOfView;
    }
    UpdateAspect();
}

void RenderTargetAspectFixer::UpdateAspect() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = ScreenAspect(initialAspect_);
    camera->SetAspect(aspect);
    // Scaled from the initial field of view, not the current one, so calling this again does not
    // compound. An initial aspect of 1.6 with a field of view of 50 becomes 50 * (2.0 / 1.6) =
    // 62.5 on a screen of aspect 2.0. Without a usable initial aspect the field of view stays as
    // it is.
    if (initialAspect_ > 0.0f) camera->fieldOfView = initialFieldOfView_ * (aspect / initialAspect_);
}

// CameraCopy ----------------------------------------------------------------------------------------
void CameraCopy::DeclareFields(engine::FieldList<CameraCopy>& f) {
    f("cameraToCopy", &CameraCopy::cameraToCopy)("always", &CameraCopy::always)("povOnly", &CameraCopy::povOnly);
}

void CameraCopy::Start() { camera_ = GetComponent<engine::Camera>(); }

void CameraCopy::Update() {
    // The flag is read on every update, so copying can be turned on and off while the scene runs.
    if (!always || !camera_ || !cameraToCopy) return;
    engine::Camera& own = *camera_;
    const engine::Camera& source = *cameraToCopy;
    if (own.fieldOfView != source.fieldOfView) own.fieldOfView = source.fieldOfView;
    if (own.orthographicSize != source.orthographicSize) own.orthographicSize = source.orthographicSize;
    // From here on the camera's placement is copied; with povOnly it keeps its own position,
    // rotation and near plane.
    if (povOnly) return;
    engine::Transform* to = own.transform();
    const engine::Transform* from = source.transform();
    // The limit is on the squared distance, so 1e-10 stands for moves of 0.00001 units; smaller
    // ones are left alone.
    if ((to->position() - from->position()).sqrMagnitude() >= 1e-10f) to->SetPosition(from->position());
    // A dot product of 0.999999 is a turn of about 0.16 degrees. Written as a negated test so that
    // a dot product that is not a number also leads to a copy.
    if (!(engine::Quaternion::Dot(to->rotation(), from->rotation()) > 0.999999f)) to->SetRotation(from->rotation());
    if (own.nearClipPlane != source.nearClipPlane) own.nearClipPlane = source.nearClipPlane;
}

// SetTarget -----------------------------------------------------------------------------------------
void SetTarget::DeclareFields(engine::FieldList<SetTarget>& f) {
    f("volume", &SetTarget::volume)("cam", &SetTarget::cam)("target", &SetTarget::target);
}

void SetTarget::OnCreate() {
    if (!volume || !volume->profile) return;
    profile_ = volume->profile;
    // Looked up once; if the profile yields no depth of field, Update does nothing.
    dof_ = profile_->Get<engine::DepthOfField>();
}

void SetTarget::Update() {
    if (!dof_ || !cam || !target) return;
    // The straight-line distance between the two points, taken anew on each update so the focus
    // follows when either of them moves.
    dof_->focusDistance.value = Vector3::Distance(cam->position(), target->position());
}

// ForceWeight ---------------------------------------------------------------------------------------
void ForceWeight::DeclareFields(engine::FieldList<ForceWeight>& f) {
    f("on", &ForceWeight::on)("volume", &ForceWeight::volume);
}

void ForceWeight::Update() {
    if (!on) return;
    // Looked up on update while the field is empty, so a volume added to the object later is still
    // found.
    if (!volume) volume = GetComponent<engine::Volume>();
    if (volume && volume->weight != 1.0f) volume->weight = 1.0f;
}

// Material feeders ----------------------------------------------------------------------------------
void RimLightController::DeclareFields(engine::FieldList<RimLightController>& f) {
    f("rimMaterial", &RimLightController::rimMaterial);
}

void RimLightController::AfterUpdate() {
    if (!rimMaterial) return;
    // The object's own transform is the control: turning it aims the rim light, and its vertical
    // scale sets the power. The last component is 0 because this is a direction.
    rimMaterial->SetVector("_RimLightDirection", Vector4(transform()->forward(), 0.0f));
    rimMaterial->SetFloat("_RimPower", transform()->localScale().y);
}

void DissolveWithTransform::DeclareFields(engine::FieldList<DissolveWithTransform>& f) {
    // The stored names differ from the members here: m_MaxDistance is saved as MaxDistance, so
    // renaming a member must leave the string alone.
    f("target", &DissolveWithTransform::target)("MaxDistance", &DissolveWithTransform::m_MaxDistance)(
        "Intensity", &DissolveWithTransform::m_Intensity)("DissolveAmount", &DissolveWithTransform::m_DissolveAmount);
}

void DissolveWithTransform::SetMaxDistance(float value) {
    // Kept even while there is no material; Start sends the stored value on once it has one.
    m_MaxDistance = value;
    if (material_) material_->SetFloat("_MaxDistance", value);
}

void DissolveWithTransform::SetIntensity(float value) {
    m_Intensity = value;
    if (material_) material_->SetFloat("_Intensity", value);
}

void DissolveWithTransform::SetDissolveAmount(float value) {
    m_DissolveAmount = value;
    if (material_) material_->SetFloat("_DissolveAmount", value);
}

void DissolveWithTransform::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        // Without a renderer there is no material to feed, so the component switches itself off.
        SetEnabled(false);
        return;
    }
    material_ = renderer->material();
    // Going through the setters pushes the values loaded from the scene, or set before Start, into
    // the material.
    SetMaxDistance(m_MaxDistance);
    SetIntensity(m_Intensity);
    SetDissolveAmount(m_DissolveAmount);
}

void DissolveWithTransform::Update() {
    if (material_ && target) material_->SetVector("_DissolvePoint", Vector4(target->position(), 0.0f));
}

void WorldMask::DeclareFields(engine::FieldList<WorldMask>& f) {
    f("arrayTransform", &WorldMask::arrayTransform)("material", &WorldMask::material);
}

void WorldMask::OnCreate() {
    // Sized once from the list as it is at creation. Transforms appended later are not picked up,
    // because the loop in Update stops at the shorter of the two lists.
    positions_.assign(arrayTransform.size(), Vector4{});
    sizes_.assign(arrayTransform.size(), 0.0f);
}

void WorldMask::Update() {
    // A transform gone since keeps its last values rather than failing the frame.
    for (std::size_t i = 0; i < positions_.size() && i < arrayTransform.size(); ++i) {
        const engine::Transform* t = arrayTransform[i].get();
        if (!t) continue;
        positions_[i] = Vector4(t->position(), 0.0f);
        // Only the x scale counts, less one: a scale of 3 gives a size of 2, and a scale of 1
        // gives 0.
        sizes_[i] = t->localScale().x - 1.0f;
    }
    if (!material) return;
    // The whole arrays are sent, so the index of an entry in the material is its index in
    // arrayTransform.
    material->SetVectorArray("_arrayPosition", positions_);
    material->SetFloatArray("_arraySize", sizes_);
}

void BakeSkinnedMeshRenderer::OnCreate() {
    auto* skinned = GetComponent<engine::SkinnedMeshRenderer>();
    if (!skinned) return;
    auto mesh = std::make_shared<engine::Mesh>();
    // Freezes the pose the object has at creation; later animation no longer shows.
    skinned->BakeMesh(*mesh, true);
    auto* filter = entity()->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::move(mesh);
    auto* frozen = entity()->AddComponent<engine::MeshRenderer>();
    // Materials and shadow mode are carried over so the frozen mesh is drawn like the skinned one.
    frozen->SetSharedMaterials(skinned->sharedMaterials());
    frozen->shadowCastingMode = skinned->shadowCastingMode;
    // Switched off once its settings have been copied; left on, both meshes would be drawn in the
    // same place.
    skinned->SetEnabled(false);
}

void EnableRenderer::OnActivate() {
    // Happens on each activation, so a renderer switched off in the meantime comes back with the
    // object.
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
}

// Motion --------------------------------------------------------------------------------------------
void RotateTrail::DeclareFields(engine::FieldList<RotateTrail>& f) {
    f("rotationAmount", &RotateTrail::rotationAmount)("rotationSpeed", &RotateTrail::rotationSpeed);
}

void RotateTrail::Update() {
    // The angles add up in the field and are written whole, which overrides any local rotation set
    // elsewhere. An amount of 90 at speed 2 adds 3.6 in a frame of 0.02 seconds.
    currentEulerAngles += rotationAmount * (engine::Time::delta() * rotationSpeed);
    transform()->SetLocalEulerAngles(currentEulerAngles);
}

void SpinCube::DeclareFields(engine::FieldList<SpinCube>& f) { f("speed", &SpinCube::speed); }

// Turns about the world's up axis, so a tilted object still spins upright.
void SpinCube::Update() { transform()->Rotate(Vector3::up, speed * engine::Time::delta(), engine::Space::World); }

void LightFlicker::DeclareFields(engine::FieldList<LightFlicker>& f) {
    f("FlickerIntensity", &LightFlicker::FlickerIntensity)("FlickerPerSecond", &LightFlicker::FlickerPerSecond)(
        "SpeedRandomness", &LightFlicker::SpeedRandomness)("RangeIntensity", &LightFlicker::RangeIntensity);
}

void LightFlicker::Start() {
    if (auto* light = GetComponent<engine::Light>()) {
        // Kept as the centre of the flicker; Update adds to these values and never to the light's
        // current ones.
        StartingIntensity = light->intensity;
        StartingRange = light->range;
    }
}

void LightFlicker::Update() {
    auto* light = GetComponent<engine::Light>();
    if (!light) return;
    const float r = engine::Random::Range(-SpeedRandomness, SpeedRandomness);
    // The randomness changes how fast the phase advances, not the phase itself, so the wave has no
    // jumps: 0.2 lets a frame count for 0.8 to 1.2 of its time. With the factor of pi, a
    // FlickerPerSecond of 2 makes one full wave a second when there is no randomness.
    time += engine::Time::delta() * (1.0f - r) * std::numbers::pi_v<float>;
    const float wave = std::sin(time * FlickerPerSecond);
    light->intensity = StartingIntensity + FlickerIntensity * wave;
    // Shares the wave with the intensity, so brightness and reach change in step.
    light->range = StartingRange + RangeIntensity * wave;
}

void NoiseMovement::DeclareFields(engine::FieldList<NoiseMovement>& f) {
    f("rect", &NoiseMovement::rect)("amplitude", &NoiseMovement::amplitude)("speed", &NoiseMovement::speed)(
        "rotationOnly", &NoiseMovement::rotationOnly)("rotAmpli", &NoiseMovement::rotAmpli);
}

void NoiseMovement::Start() {
    if (!rect) {
        // An object of the interface uses its own rectangle when none is set; for one in the world
        // the field stays empty and Update moves nothing.
        if (auto* own = dynamic_cast<engine::ui::RectTransform*>(transform())) rect = own;
    }
    if (auto* area = dynamic_cast<engine::ui::RectTransform*>(rect.get())) {
        const engine::Vector2 at = area->anchoredPosition();
        startPosition = {at.x, at.y, 0.0f};
    } else {
        startPosition = transform()->position();
    }
    // Random offsets into the noise keep objects with the same settings from moving in unison.
    startingRandX = engine::Random::Range(1.7f, 108.3f);
    startingRandY = engine::Random::Range(56.9f, 175.4f);
}

void NoiseMovement::Update() {
    const float t = engine::Time::now();
    const float p = engine::math::PerlinNoise((t + startingRandX) * speed, (t + startingRandY) * speed);
    if (rotationOnly) {
        // The noise value blends between two angles about z, rotAmpli.x at 0 and rotAmpli.y at 1.
        // With -10 and 10, a noise of 0.5 leaves the object upright.
        transform()->SetRotation(engine::Quaternion::Lerp(engine::Quaternion::Euler(0.0f, 0.0f, rotAmpli.x),
                                                          engine::Quaternion::Euler(0.0f, 0.0f, rotAmpli.y), p));
        return;
    }
    // Only interface rectangles wander; an object in the world keeps its place.
    auto* area = dynamic_cast<engine::ui::RectTransform*>(rect.get());
    if (!area) return;
    // Swapping the two offsets samples another part of the noise, so x and y do not follow the
    // same curve.
    const float q = engine::math::PerlinNoise((t + startingRandY) * speed, (t + startingRandX) * speed);
    // The offset is a share of the screen added to the starting place, so the rectangle never
    // drifts away for good. An amplitude of 0.1 on a width of 1920 with a noise of 0.25 gives 0.25
    // * 0.1 * 1920 = 48 to the right.
    area->SetAnchoredPosition({(0.5f - p) * amplitude * static_cast<float>(engine::Screen::width()) + startPosition.x,
                               (0.5f - q) * amplitude * static_cast<float>(engine::Screen::height()) + startPosition.y});
}

// Scene and authoring aids --------------------------------------------------------------------------
void ActivateList::DeclareFields(engine::FieldList<ActivateList>& f) { f("children", &ActivateList::children); }

void ActivateList::OnCreate() { SetChildren(); }

void ActivateList::SetChildren() {
    // Copies the object's own switch at creation; after that OnActivate and OnDeactivate keep the
    // listed objects in step.
    const bool active = entity()->activeSelf();
    for (const auto& child : children)
        if (child) child->SetActive(active);
}

void ActivateList::OnActivate() {
    for (const auto& child : children)
        if (child) child->SetActive(true);
}

void ActivateList::OnDeactivate() {
    for (const auto& child : children)
        if (child) child->SetActive(false);
}

void AutoReplace::DeclareFields(engine::FieldList<AutoReplace>& f) {
    f("toSeek", &AutoReplace::toSeek)("toReplace", &AutoReplace::toReplace);
}

void AutoReplace::Replace() {
    auto* text = GetComponent<engine::ui::TextGraphic>();
    // An empty search text would match at every position and the loop below would never end.
    if (!text || toSeek.empty()) return;
    std::string value = text->text();
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: with a to aa, aba becomes aabaa.
    for (std::size_t at = value.find(toSeek); at != std::string::npos; at = value.find(toSeek, at + toReplace.size()))
        value.replace(at, toSeek.size(), toReplace);
    text->SetText(std::move(value));
}

void SetSpeed::DeclareFields(engine::FieldList<SetSpeed>& f) { f("timelineDirector", &SetSpeed::timelineDirector); }

void SetSpeed::PauseTL() {
    // A speed of zero holds the timeline at its current time, from where PlayTL lets it run on.
    if (timelineDirector) timelineDirector->SetSpeed(0.0);
}

void SetSpeed::PlayTL() {
    // Sets normal speed, not the speed the timeline had before the pause.
    if (timelineDirector) timelineDirector->SetSpeed(1.0);
}

void CreateStepObject::DeclareFields(engine::FieldList<CreateStepObject>& f) {
    f("stepObject", &CreateStepObject::stepObject)("parent", &CreateStepObject::parent)(
        "startPoint", &CreateStepObject::startPoint)("offset", &CreateStepObject::offset)(
        "numberOfStep", &CreateStepObject::numberOfStep)("createdStep", &CreateStepObject::createdStep);
}

void CreateStepObject::CreateStep() {
    createdStep.clear();
    if (!stepObject) return;
    // Step i stands at startPoint + offset * i, so the first is at the start point itself; with an
    // offset of (0, 0.5, 1), step 3 is (0, 1.5, 3) away from it. A count of zero or less creates
    // none.
    for (int i = 0; i < numberOfStep; ++i)
        createdStep.emplace_back(engine::Object::Clone(stepObject.get(), startPoint + offset * static_cast<float>(i),
                                                       engine::Quaternion::identity, parent.get()));
}

void CreateStepObject::ReajustCreatedStep() {
    // Applies a changed start point or offset to the existing steps without cloning again. The
    // index sets the place, so a step that is gone leaves a gap.
    for (std::size_t i = 0; i < createdStep.size(); ++i)
        if (createdStep[i]) createdStep[i]->transform()->SetPosition(startPoint + offset * static_cast<float>(i));
}

void DrawGizmoMesh::DeclareFields(engine::FieldList<DrawGizmoMesh>& f) {
    f("gizmoColor", &DrawGizmoMesh::gizmoColor)("arrowMesh", &DrawGizmoMesh::arrowMesh);
}

void DrawGizmoPosition::DeclareFields(engine::FieldList<DrawGizmoPosition>& f) {
    f("gizmoColor", &DrawGizmoPosition::gizmoColor);
}
