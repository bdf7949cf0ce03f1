/*
 * Moves three kinds of camera by writing their transforms. MouseLook works on a list of transforms
 * whose rotation at start is the rest pose: it eases them toward that pose after the updates, or
 * snaps them there in ResetCam. CopyCamMovement carries a reference camera's motion over to
 * cameras placed around another anchor. SecondaryCameraManager keeps one arrival flag per camera;
 * GoOn and GoBack switch the goal and clear the flags, and its Update then eases until a camera is
 * close enough to be pinned to the goal.
 */
#include "game/staging/camera_look.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/control_management.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/render_adapters.hpp"

using engine::Quaternion;
using engine::Vector3;

namespace {
// The speed factor falls back to 1 without a cursor emulator, so the look keeps its plain speed.
float SpeedBooster() {
    auto* cursor = CursorEmulator::instance.get();
    return cursor ? cursor->speedBooster : 1.0f;
}
bool ForceReCenter() {
    auto* cursor = CursorEmulator::instance.get();
    return cursor && cursor->forceToReCenter;
}
}  // namespace

// MouseLook -----------------------------------------------------------------------------------------
void MouseLook::Start() {
    for (auto& info : camList) {
        // An empty entry is reported once here and stays in the list, so the later loops have to
        // skip it themselves.
        if (!info.transformToRotate) {
            engine::Log::Error("An empty infoCam here ! this " + entity()->name(), this);
            continue;
        }
        // The rotation found now is the rest pose for the whole run and replaces whatever the
        // entry held. AfterUpdate and ResetCam build on it, so the transforms must not have been
        // turned before this.
        info.originalRotation = info.transformToRotate->localRotation();
    }
}

// Blending rotations can let some roll creep in, so the z angle is put back to the rest pose's
// after a rotation is written. The x and y angles just set are kept. It must run after the write
// and needs a non-empty transform.
void MouseLook::KeepRoll(InfoCamMove& info) const {
    if (!forceZValue) return;
    Vector3 e = info.transformToRotate->localEulerAngles();
    e.z = info.originalRotation.eulerAngles().z;
    info.transformToRotate->SetLocalEulerAngles(e);
}

void MouseLook::AfterUpdate() {
    const engine::Vector2 pointer = ControlManagement::GetMousePosition();
    // While switched off, the look waits for the pointer to come inside the screen, borders
    // included, and then stays on. A forced recentring passes this gate without switching the look
    // on, so the wait resumes once the force ends.
    if (!on && !ForceReCenter()) {
        const bool inside = pointer.x >= 0.0f && pointer.x <= static_cast<float>(engine::Screen::width()) &&
                            pointer.y >= 0.0f && pointer.y <= static_cast<float>(engine::Screen::height());
        if (!inside) return;
        on = true;
    }
    // The pointer never turns the cameras: every frame they ease back toward their authored rotation.
    currentXVal = currentYVal = 0.0f;
    nextLocalRotation = Quaternion::identity;
    // The share of the way covered this frame: speed 0.5, booster 1 and a frame of 0.02 s give
    // 0.01, one hundredth of what remains.
    const float t = speed * SpeedBooster() * engine::Time::delta();
    for (auto& info : camList) {
        if (!info.transformToRotate) continue;
        if (eulerRotation) {
            // The angles are blended axis by axis here, from the transform's present pose.
            // nextLocalRotation is the identity, so the target is the rest pose itself.
            const Vector3 target = (info.originalRotation * nextLocalRotation).eulerAngles();
            const Vector3 now = info.transformToRotate->localEulerAngles();
            info.transformToRotate->SetLocalEulerAngles(RotationalLerp(now, target, t));
            lastLocalRotation = info.transformToRotate->localRotation();
        } else {
            // This branch blends the offset from the rest pose and not the pose itself, so a
            // transform turned by other code is overwritten with the rest pose times the offset.
            const Quaternion blended = Quaternion::Lerp(lastLocalRotation, nextLocalRotation, t);
            info.transformToRotate->SetLocalRotation(info.originalRotation * blended);
            lastLocalRotation = blended;
        }
        KeepRoll(info);
    }
    // Both values are 0 at this point, so the leaks are sent to 0.5 on the two axes, the middle of
    // a range that maps -1 to 0 and 1 to 1.
    if (auto* leaks = LightLeaksOffset::instance.get())
        leaks->Reposition((currentXVal + 1.0f) * 0.5f, (currentYVal + 1.0f) * 0.5f, speed * SpeedBooster() * engine::Time::delta());
}

// Reaches the rest pose at once, without easing. Clearing lastLocalRotation matters as well:
// otherwise the next AfterUpdate would go on from the old offset and turn the cameras away again.
void MouseLook::ResetCam() {
    currentXVal = currentYVal = 0.0f;
    nextLocalRotation = Quaternion::identity;
    for (auto& info : camList) {
        if (!info.transformToRotate) continue;
        info.transformToRotate->SetLocalRotation(info.originalRotation * nextLocalRotation);
        lastLocalRotation = nextLocalRotation;
        KeepRoll(info);
    }
}

// The rotation a camera has at the time of the call becomes its rest pose, unless Start runs later
// and takes it anew. Entries are appended without a search for duplicates, so a second call lists
// the same cameras twice.
void MouseLook::AddCamera() {
    if (!folderCamera) return;
    for (auto* cam : folderCamera->GetComponentsInChildren<engine::VirtualCamera>(true))
        camList.push_back({engine::Ref<engine::Transform>(cam->transform()), cam->transform()->localRotation()});
}

// Takes off or adds a single turn before clamping: 370 becomes 10, while 800 becomes 440 and is
// then cut to max. Angles within one turn either way go straight to the clamp, so -10 is not read
// as 350.
float MouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::math::Clamp(angle, min, max);
}

// Blends angles the short way round on each axis. From 350 to 10 the gap is 340, so 350 becomes
// -10, and half way gives 0 instead of 180. The result can be negative, and a factor of exactly 0
// or 1 returns the input angles unchanged.
Vector3 MouseLook::RotationalLerp(Vector3 a, Vector3 b, float lerpValue) {
    if (lerpValue == 0.0f) return a;
    if (lerpValue == 1.0f) return b;
    const float t = engine::math::Clamp01(lerpValue);
    auto axis = [t](float from, float to) {
        if (from < 0.0f) from += 360.0f;
        if (to < 0.0f) to += 360.0f;
        if (std::fabs(from - to) > 180.0f) {
            if (from > to)
                from -= 360.0f;
            else
                to -= 360.0f;
        }
        return from + t * (to - from);
    };
    return {axis(a.x, b.x), axis(a.y, b.y), axis(a.z, b.z)};
}

// CopyCamMovement -----------------------------------------------------------------------------------
void CopyCamMovement::Update() {
    if (!cameraRef) return;
    const engine::Transform* ref = cameraRef->transform();
    for (auto& d : camToMove) {
        if (!d.cameraSec || !d.targetRef || !d.targetSec) continue;
        engine::Transform* sec = d.cameraSec->transform();
        // Keeps the copy at the same offset from targetSec as the reference camera has from
        // targetRef. With the camera at x 2, targetRef at 5 and targetSec at 105, the copy lands
        // at 102.
        sec->SetPosition(d.targetSec->position() - (d.targetRef->position() - ref->position()));
        // The offset is multiplied on the right, so it turns the copy about its own axes after the
        // reference rotation.
        sec->SetRotation(ref->rotation() * Quaternion::Euler(d.rotationOffset));
        d.cameraSec->fieldOfView = cameraRef->fieldOfView;
    }
}

// SecondaryCameraManager ----------------------------------------------------------------------------
void SecondaryCameraManager::Start() { reachedOut.assign(secondaryCamera.size(), true); }

void SecondaryCameraManager::Update() {
    // The list may have changed size since the last frame. New cameras count as arrived, so they
    // snap to their goal instead of travelling to it.
    reachedOut.resize(secondaryCamera.size(), true);
    const float dt = engine::Time::delta();
    for (std::size_t i = 0; i < secondaryCamera.size(); ++i) {
        engine::Entity* cam = secondaryCamera[i].get();
        engine::Entity* follow = i < toFollowDefault.size() ? toFollowDefault[i].get() : nullptr;
        if (!cam || !follow) continue;
        // The camera is switched only when its state differs from that of the object it follows,
        // even while it is sent to the other target.
        if (cam->activeSelf() != follow->activeSelf()) cam->SetActive(follow->activeSelf());
        const Vector3 goalPos = cameraRenderTexture_on ? secondaryTarget_Pos : follow->transform()->position();
        const Quaternion goalRot = cameraRenderTexture_on ? secondaryTarget_Rot : follow->transform()->rotation();
        engine::Transform* t = cam->transform();
        // An arrived camera is pinned to its goal each frame, so it follows a moving default
        // object without lag.
        if (reachedOut[i]) {
            t->SetPositionAndRotation(goalPos, goalRot);
            continue;
        }
        // With a frame of 0.02 s, the default speed of 2 and lerpSpeed at 1, the first step covers
        // 0.04 of the way. lerpSpeed grows during the travel, so later steps take a larger share
        // and the camera can catch a moving goal.
        const float f = dt * cameraRenderTexture_speed * lerpSpeed;
        t->SetPositionAndRotation(Vector3::Lerp(t->position(), goalPos, f), Quaternion::Lerp(t->rotation(), goalRot, f));
        lerpSpeed += dt;
        // The arrival angle in degrees, as the threshold is.
        if (Vector3::Distance(t->position(), goalPos) < reachedOutDist &&
            Quaternion::Angle(t->rotation(), goalRot) < reachedOutRot)
            reachedOut[i] = true;
    }
}

// The pose is copied, so the cameras do not follow the target if it moves later; another call is
// needed for that. Clearing the flags starts the travel, and lerpSpeed returns to 1 so that it
// begins gently.
void SecondaryCameraManager::GoOn(const engine::Transform& target) {
    secondaryTarget_Pos = target.position();
    secondaryTarget_Rot = target.rotation();
    cameraRenderTexture_on = true;
    reachedOut.assign(secondaryCamera.size(), false);
    lerpSpeed = 1.0f;
}

// The goal becomes the live pose of the default objects again, and the cameras ease back from
// wherever they are, even in the middle of the way out.
void SecondaryCameraManager::GoBack() {
    cameraRenderTexture_on = false;
    reachedOut.assign(secondaryCamera.size(), false);
    lerpSpeed = 1.0f;
}

// Scene-file fields ---------------------------------------------------------------------------------
void MouseLook::InfoCamMove::DeclareFields(engine::FieldList<MouseLook::InfoCamMove>& f) {
    f("transformToRotate", &MouseLook::InfoCamMove::transformToRotate)(
        "originalRotation", &MouseLook::InfoCamMove::originalRotation);
}

void MouseLook::DeclareFields(engine::FieldList<MouseLook>& f) {
    f("camList", &MouseLook::camList)("folderCamera", &MouseLook::folderCamera)("on", &MouseLook::on)(
        "trackMouse", &MouseLook::trackMouse)("forceZValue", &MouseLook::forceZValue)(
        "eulerRotation", &MouseLook::eulerRotation)("speed", &MouseLook::speed);
}

void CopyCamMovement::CamData::DeclareFields(engine::FieldList<CopyCamMovement::CamData>& f) {
    f("targetRef", &CopyCamMovement::CamData::targetRef)("cameraSec", &CopyCamMovement::CamData::cameraSec)(
        "targetSec", &CopyCamMovement::CamData::targetSec)("rotationOffset", &CopyCamMovement::CamData::rotationOffset);
}

void CopyCamMovement::DeclareFields(engine::FieldList<CopyCamMovement>& f) {
    f("cameraRef", &CopyCamMovement::cameraRef)("camToMove", &CopyCamMovement::camToMove);
}

// The stored target pose, the switch, lerpSpeed and the arrival flags are not listed: they belong
// to the run and are set by Start, GoOn and GoBack.
void SecondaryCameraManager::DeclareFields(engine::FieldList<SecondaryCameraManager>& f) {
    f("secondaryCamera", &SecondaryCameraManager::secondaryCamera)(
        "toFollowDefault", &SecondaryCameraManager::toFollowDefault)(
        "cameraRenderTexture_speed", &SecondaryCameraManager::cameraRenderTexture_speed)(
        "reachedOutDist", &SecondaryCameraManager::reachedOutDist)(
        "reachedOutRot", &SecondaryCameraManager::reachedOutRot);
}
