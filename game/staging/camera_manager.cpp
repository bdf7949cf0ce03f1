/*
 * Turns shot choices into moves of the timeline and keeps the camera effects around them. A
 * segment's shot list is shared, not copied, so edits made through the manager land in the segment
 * itself. A cut by index goes through a range check, keeps the discussion end the first time, and
 * hands a copy of the shot to the timeline manager; index -1 goes back to that kept end. Focus,
 * noise and rewind look each store their base values first and are computed from them afterwards,
 * so set-up has to come before use.
 */
#include "game/staging/camera_manager.hpp"

#include "game/narrative/segment.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/volume_profile.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Log;

namespace {
GameManager* Hub() { return GameManager::instance.get(); }

// Accepts a null camera, so callers can pass mainCamera without testing it first.
engine::CameraBrain* BrainOf(const engine::Camera* camera) {
    return camera ? camera->GetComponent<engine::CameraBrain>() : nullptr;
}
}  // namespace

// SegmentCamera -------------------------------------------------------------------------------------
void SegmentCamera::OnCreate() {
    // A segment set by hand wins; otherwise the nearest one above is taken, inactive ones
    // included.
    if (!mySegment) mySegment = GetComponentInParent<Segment>(true);
    // The other methods use the list without a null test, so an empty one has to exist from here
    // on.
    if (!cameraInfoOfThisSequence) cameraInfoOfThisSequence = std::make_shared<std::vector<CameraInfo>>();
}

float SegmentCamera::GetTimelineStartValue() const { return mySegment ? mySegment->timelineStartValue : 0.0f; }

// Numbers the shots by their place in the list, so that index equals position after an insertion.
// It does not sort by timing.
void SegmentCamera::ReCalibrateCameraInfo() {
    std::int32_t i = 0;
    for (auto& shot : *cameraInfoOfThisSequence) shot.index = i++;
}

void SegmentCamera::SetSegment(Segment* segmentParent) { mySegment = segmentParent; }

// The shift is added to the timings on each call and offset is not cleared: with 0.5, two calls
// move the shots by one second.
void SegmentCamera::OffsetAllCameraTiming() {
    for (auto& shot : *cameraInfoOfThisSequence) shot.timing += offset;
}

// Camera_Manager ------------------------------------------------------------------------------------
void SegmentCamera::DeclareFields(engine::FieldList<SegmentCamera>& f) {
    f("mySegment", &SegmentCamera::mySegment)("cameraInfoOfThisSequence", &SegmentCamera::cameraInfoOfThisSequence);
    f("offset", &SegmentCamera::offset);
}

// The timeline manager, the noise list and the effect intensities are left out because Start fills
// them in.
void Camera_Manager::DeclareFields(engine::FieldList<Camera_Manager>& f) {
    f("mainCamera", &Camera_Manager::mainCamera)("inMemories", &Camera_Manager::inMemories)(
        "cameraSwitch", &Camera_Manager::cameraSwitch)("focusPoint", &Camera_Manager::focusPoint)(
        "noiseIntensity", &Camera_Manager::noiseIntensity)("noiseSpeed", &Camera_Manager::noiseSpeed)(
        "currentCameraSegment", &Camera_Manager::currentCameraSegment)(
        "postProcessSettings", &Camera_Manager::postProcessSettings)("correspondance", &Camera_Manager::correspondance)(
        "blit", &Camera_Manager::blit);
}

void Camera_Manager::Start() {
    if (!mainCamera) {
        if (engine::Entity* named = engine::Entity::Find("Camera_Lastday"))
            mainCamera = named->GetComponent<engine::Camera>();
        // Reported even when the search by name found a camera, since the scene itself still lacks
        // the setting.
        Log::Error("Please, set up the mainCamera in the cameraManager to avoid any problem.", this);
    }
    if (mainCamera) cameraAnimator = mainCamera->GetComponent<engine::Animator>();
    SetUpPostProcess();
    if (Hub() && Hub()->memorie_manager && !CameraHasCineBrain()) Log::Error("No focus accessible here", this);
    // The memory scenes stop here with the rewind look set up, but with no shot list, timeline
    // manager or noise scaling taken from this method.
    if (inMemories) return;
    // Without a segment handed over yet, the shot list stays empty until one is.
    UploadCurrentSegmentCameraList();
    SetTimelineMng();
    SetUpNoiseIntensityCamera();
}

void Camera_Manager::Update() {
    // focusSpeed starts at 0, which holds the point until ChangeFocusTarget gives a speed. At
    // speed 5 and a frame of 0.02 s the point covers a tenth of the remaining distance, so it
    // slows down as it gets near.
    if (!focusPoint) return;
    // The one clamp of the step: a long frame or a fast speed lands on the target, a negative speed
    // holds the point where it is.
    const float t = engine::math::Clamp01(engine::Time::delta() * focusSpeed);
    focusPoint->SetPosition(engine::Vector3::LerpUnclamped(focusPoint->position(), targetFocusPosition, t));
}

// The rewind look writes into the profile and the blit material directly, so they are put back to
// their resting amounts before the manager goes.
void Camera_Manager::OnDestroy() { ResetPostProcess(); }

// In the memory scenes the first active camera of the list wins, so its order matters when several
// are active. If none is active, the choice falls through to the main camera and then to the
// engine's own.
engine::Camera* Camera_Manager::getCurrentCamera() const {
    if (inMemories)
        for (const auto& cam : cameraSwitch)
            if (cam && cam->entity()->activeSelf()) return cam.get();
    return mainCamera ? mainCamera.get() : engine::Camera::main();
}

bool Camera_Manager::CameraHasCineBrain() const { return BrainOf(mainCamera.get()) != nullptr; }

std::string Camera_Manager::SegmentName() const {
    return currentCameraSegment ? currentCameraSegment->entity()->name() : std::string("no segment");
}

float Camera_Manager::SegmentStart() const {
    return currentCameraSegment ? currentCameraSegment->GetTimelineStartValue() : 0.0f;
}

void Camera_Manager::ChangeCameraTo(int index, int indexToPlay) {
    const int count = cameraInfoOfThisSequence ? static_cast<int>(cameraInfoOfThisSequence->size()) : 0;
    // A bad index changes nothing, not even the kept discussion end.
    if (index < -1 || index >= count) {
        Log::Error("Index = " + std::to_string(index) + " but cameraInfoOfThisSequence.Count = " +
                       std::to_string(count) + " in " + SegmentName(),
                   this);
        return;
    }
    // The end is asked for only while none is kept, so a series of cuts within one discussion goes
    // back to the end found at the first. The exact comparison works because -1 is assigned as a
    // literal and not computed.
    if (engine::Application::isPlaying() && endDiscussion == -1.0f && timelineMng)
        endDiscussion = timelineMng->StartDiscussion();
    if (index == -1) {
        ChangeToDefaultCamera();
        return;
    }
    // A copy is handed on, so currentCameraInfo stays valid and unchanged when the list is edited
    // or replaced.
    ChangeCameraTo(std::make_shared<CameraInfo>((*cameraInfoOfThisSequence)[static_cast<std::size_t>(index)]),
                   indexToPlay);
}

// Takes a shot that need not be in the list, which the editing aids rely on. The shot becomes
// current even without a timeline manager; then no cut takes place.
void Camera_Manager::ChangeCameraTo(const std::shared_ptr<CameraInfo>& cameraInfoToApply, int indexToPlay) {
    if (!cameraInfoToApply) return;
    currentCameraInfo = cameraInfoToApply;
    // Shot timings count from the segment's start, so that start is passed along to place them on
    // the timeline.
    if (timelineMng) timelineMng->ApplyCameraInfo(*cameraInfoToApply, SegmentStart(), indexToPlay);
    if (engine::Application::isPlaying() && Hub() && Hub()->preset_manager) Hub()->preset_manager->ResetToDefault();
}

void Camera_Manager::ChangeSegment(Segment* segment) {
    if (!segment) return;
    // The search includes inactive objects, so a segment can be handed over before it is switched
    // on.
    ChangeSegment(segment->entity()->GetComponentInChildren<SegmentCamera>(true));
}

void Camera_Manager::ChangeSegment(SegmentCamera* segmentCamera) {
    currentCameraSegment = segmentCamera;
    UploadCurrentSegmentCameraList();
}

void Camera_Manager::UploadCurrentSegmentCameraList() {
    // Without a segment the list held so far stays in use.
    if (!currentCameraSegment) return;
    currentCameraSegment->ReCalibrateCameraInfo();
    // Both sides now point to the same list, so shots added to the segment show up here at once.
    // Renumbering comes first so that the indexes match the positions.
    cameraInfoOfThisSequence = currentCameraSegment->cameraInfoOfThisSequence;
}

void Camera_Manager::SetTimelineMng() {
    if (Hub() && Hub()->timeline_manager) timelineMng = Hub()->timeline_manager;
}

void Camera_Manager::ChangeToDefaultCamera() {
    if (!timelineMng) return;
    // While editing there is no discussion to leave, so the timeline simply goes to its beginning.
    if (!engine::Application::isPlaying()) {
        timelineMng->SetCurrentTimelineTime(0.0f);
        return;
    }
    // Going to a discussion end that was never kept would send the day to -1 s (or to its start).
    if (endDiscussion < 0.0f) {
        Log::Error("Error : no endDiscussion timing !", this);
        return;
    }
    timelineMng->GoToEndDiscussion(endDiscussion);
    // Forgetting the end lets the next cut by index ask for a new one.
    endDiscussion = -1.0f;
}

void Camera_Manager::ChangeShoulderShakeValue(float shakeValue) {
    // An animator without a second layer has no shoulder shake to weigh.
    if (cameraAnimator && cameraAnimator->layerCount() > 1) cameraAnimator->SetLayerWeight(1, shakeValue);
}

// Focus ---------------------------------------------------------------------------------------------
void Camera_Manager::ReloadFocusPoint() {
    auto* brain = BrainOf(mainCamera.get());
    engine::VirtualCamera* live = brain ? brain->activeVirtualCamera() : nullptr;
    auto* post = live ? live->GetComponent<engine::VirtualCameraPostProcessing>() : nullptr;
    // Stops when the live camera already uses this point. Otherwise a point in the middle of
    // easing would have its present position stored as the original, and FocusBackOnOriginal would
    // no longer lead back. The target is not touched here.
    if (!post || !post->focusTarget || post->focusTarget == focusPoint) return;
    focusPoint = post->focusTarget;
    originalFocusPosition = focusPoint->position();
}

// Only stores the goal; Update does the moving. The speed is a rate per second, not a duration,
// and 0 freezes the point where it is.
void Camera_Manager::ChangeFocusTarget(engine::Vector3 target, float speed) {
    targetFocusPosition = target;
    focusSpeed = speed;
}

// Rewind look ---------------------------------------------------------------------------------------
void Camera_Manager::SetUpPostProcess() {
    // These are the full strengths that RewindEffect scales. Leaving -1 is also what allows it to
    // write to the profile.
    if (postProcessSettings) {
        bloomIntens = 0.8f;
        chromIntens = 1.0f;
    }
    if (blit) blit->SetFloat("Amount", 0.0f);
}

void Camera_Manager::RewindEffect(float value) {
    const float a = correspondance.Evaluate(value);
    // Before start-up the intensities are unknown (-1): the profile is left as authored.
    if (postProcessSettings && postProcessSettings->profile && bloomIntens >= 0.0f) {
        if (auto* bloom = postProcessSettings->profile->Get<engine::Bloom>()) bloom->intensity.Override(a * bloomIntens);
        if (auto* chrom = postProcessSettings->profile->Get<engine::ChromaticAberration>())
            chrom->intensity.Override(a * chromIntens);
    }
    if (blit) blit->SetFloat("Amount", a);
    postProcessIntensity = a;
}

// The order matters: RewindEffect also sets the blit amount, so the blit is brought to 0 after it.
void Camera_Manager::ResetPostProcess() {
    RewindEffect(1.0f);
    if (blit) blit->SetFloat("Amount", 0.0f);
}

// Noise ---------------------------------------------------------------------------------------------
void Camera_Manager::SetUpNoiseIntensityCamera() {
    // Takes the gains found on the cameras as the base and scales them straight away. It therefore
    // has to run while they hold their authored gains: an amplitude of 2 scaled by 0.1 is 0.2, and
    // collecting again would take 0.2 as the base.
    noiseList.clear();
    for (engine::VirtualCamera* cam : engine::VirtualCamera::All())
        if (auto* noise = cam->GetComponent<engine::CameraNoise>())
            noiseList.push_back({engine::Ref<engine::CameraNoise>(noise), noise->amplitudeGain, noise->frequencyGain});
    NoiseIntensityChanged();
}

// Works from the stored gains and not from the current ones, so repeated calls do not add up and a
// new intensity can be applied at any time. Cameras destroyed since the collection are skipped.
void Camera_Manager::NoiseIntensityChanged() {
    for (auto& n : noiseList) {
        if (!n.cam) continue;
        n.cam->amplitudeGain = noiseIntensity * n.amplitude;
        n.cam->frequencyGain = noiseSpeed * n.speed;
    }
}

// Editing aids --------------------------------------------------------------------------------------
void Camera_Manager::TestCameraIndex() {
    const int count = cameraInfoOfThisSequence ? static_cast<int>(cameraInfoOfThisSequence->size()) : 0;
    if (indexCameraToTestWIP == -1)
        ChangeToDefaultCamera();
    else if (indexCameraToTestWIP >= 0 && indexCameraToTestWIP < count)
        ChangeCameraTo(indexCameraToTestWIP, 0);
}

void Camera_Manager::TestCameraIndexEnd() {
    const int count = cameraInfoOfThisSequence ? static_cast<int>(cameraInfoOfThisSequence->size()) : 0;
    if (indexCameraToTestWIP < 0 || indexCameraToTestWIP >= count) return;
    // The shot is copied before its timing moves to its end, so the list keeps the real start. A
    // shot at 4 s lasting 3 s is shown at 7 s.
    auto shot = std::make_shared<CameraInfo>((*cameraInfoOfThisSequence)[static_cast<std::size_t>(indexCameraToTestWIP)]);
    shot->timing += shot->duration;
    ChangeCameraTo(shot, 0);
}

void Camera_Manager::IndexPlus() {
    const int count = cameraInfoOfThisSequence ? static_cast<int>(cameraInfoOfThisSequence->size()) : 0;
    // The index runs from -1, the default view, to the last shot. With an empty list both bounds
    // are -1, which keeps the clamp valid. At the last shot a further step shows that shot again.
    indexCameraToTestWIP = std::clamp(indexCameraToTestWIP + 1, -1, count - 1);
    TestCameraIndex();
}

void Camera_Manager::IndexMinus() {
    const int count = cameraInfoOfThisSequence ? static_cast<int>(cameraInfoOfThisSequence->size()) : 0;
    indexCameraToTestWIP = std::clamp(indexCameraToTestWIP - 1, -1, std::max(-1, count - 1));
    TestCameraIndex();
}

// Turns times counted on the whole timeline into times from the segment's start: 12 with a start
// of 10 becomes 2. It changes the shared list, and a second call would subtract the start again.
void Camera_Manager::ReAdjustCameraInfo() {
    const float start = SegmentStart();
    if (cameraInfoOfThisSequence)
        for (auto& shot : *cameraInfoOfThisSequence) shot.timing -= start;
}

// Replaces any candidates left from an earlier search. The front one is on view, and
// AddCameraChoice or PassCameraChoice then takes it off the queue.
void Camera_Manager::StartCameraAdd() {
    if (!timelineMng) return;
    camToAddOrPass = timelineMng->GetAllCameraClip(minMaxTiming.x, minMaxTiming.y, SegmentStart(), 1.0f / 60.0f);
    ShowFirstCandidate();
}

void Camera_Manager::ShowFirstCandidate() {
    if (!camToAddOrPass.empty()) ChangeCameraTo(std::make_shared<CameraInfo>(camToAddOrPass.front()), 0);
}

void Camera_Manager::AddCameraChoice() {
    if (camToAddOrPass.empty() || !currentCameraSegment) return;
    currentCameraSegment->cameraInfoOfThisSequence->push_back(camToAddOrPass.front());
    // A candidate brings its own index along, so the list is renumbered after the insertion.
    currentCameraSegment->ReCalibrateCameraInfo();
    camToAddOrPass.erase(camToAddOrPass.begin());
    ShowFirstCandidate();
}

void Camera_Manager::PassCameraChoice() {
    if (camToAddOrPass.empty()) return;
    // The candidate is dropped without touching the segment's list. After the last one the view
    // stays where it is.
    camToAddOrPass.erase(camToAddOrPass.begin());
    ShowFirstCandidate();
}
