/*
 * Drives real cameras from virtual ones and then works out which renderers are seen. Each frame
 * the brain step picks a shot, or takes the mix set by an override, evaluates the pose and lens,
 * blends where needed and writes the result to the camera on its object. The camera step renders
 * the enabled cameras by depth and culls renderers against their views. Both steps share the
 * camera system's lists of handles, which components join as they are created or enabled and which
 * are cleared of dead entries along the way.
 */
#include "engine/camera/virtual_camera.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_system.hpp"
#include "engine/camera/projection.hpp"
#include "engine/render/renderer.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {

// Unclamped interpolation suffices because the factors passed in are already within 0 to 1: they
// come from BlendDefinition::Weight or from the override weight, which is clamped when set.
LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
    LensSettings out;
    out.fieldOfView = math::LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
    out.nearClipPlane = math::LerpUnclamped(a.nearClipPlane, b.nearClipPlane, t);
    out.farClipPlane = math::LerpUnclamped(a.farClipPlane, b.farClipPlane, t);
    out.orthographicSize = math::LerpUnclamped(a.orthographicSize, b.orthographicSize, t);
    out.dutch = math::LerpUnclamped(a.dutch, b.dutch, t);
    return out;
}

CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Quaternion::SlerpUnclamped(a.rotation, b.rotation, t),
            Lerp(a.lens, b.lens, t)};
}

}  // namespace

// A quarter of the way in (t 0.5 of 2 seconds, x 0.25) Linear gives 0.25, EaseIn 0.0625, EaseOut
// 0.4375 and EaseInOut 0.15625. The early return for a zero or negative time also keeps the
// division below from dividing by zero.
float BlendDefinition::Weight(float t) const {
    if (style == BlendStyle::Cut || time <= 0.0F) return 1.0F;
    const float x = math::Clamp01(t / time);
    switch (style) {
    case BlendStyle::Linear: return x;
    case BlendStyle::EaseIn: return x * x;
    case BlendStyle::EaseOut: return 1.0F - (1.0F - x) * (1.0F - x);
    case BlendStyle::EaseInOut: return x * x * (3.0F - 2.0F * x);
    case BlendStyle::Cut: break;
    }
    return 1.0F;
}

// Follow is applied before look-at because the direction is measured from the position just set;
// the other way round the aim would lag behind a moving target.
CameraState VirtualCamera::State() {
    Transform* t = transform();
    if (Transform* target = follow.get()) t->SetPosition(target->position() + followOffset);
    if (Transform* target = lookAt.get()) {
        const Vector3 direction = target->position() - t->position();
        // A target closer than about a millionth of a unit gives no usable direction, so the
        // previous rotation stays.
        if (direction.sqrMagnitude() > 1e-12F) t->SetRotation(Quaternion::LookRotation(direction));
    }
    CameraState state{t->position(), t->rotation(), lens};
    if (auto* noise = GetComponent<CameraNoise>(); noise != nullptr && noise->enabled()) {
        // The offset is turned into world axes with the unshaken rotation, so this line must
        // precede the next. The shake goes into the returned state only; written to the transform
        // it would pile up frame after frame.
        state.position += state.rotation * noise->PositionOffset();
        state.rotation = state.rotation * Quaternion::Euler(noise->RotationOffset());
    }
    return state;
}

namespace {
// Each of the six channels reads its own row of the noise field; at time 0 every channel is at
// rest, so a shot starts where it was placed.
Vector3 NoiseChannels(float time, float row, Vector3 amplitude, float gain) {
    const auto channel = [&](int i) {
        const float y = row + 7.31F * static_cast<float>(i) + 0.5F;
        // Subtracting the row's value at time 0 makes each channel start at exactly zero. Rotation
        // passes row 40, so its samples lie at 40.5, 47.81 and 55.12, apart from the position's
        // 0.5, 7.81 and 15.12.
        return (math::PerlinNoise(time, y) - math::PerlinNoise(0.0F, y)) * 2.0F;
    };
    return {amplitude.x * gain * channel(0), amplitude.y * gain * channel(1), amplitude.z * gain * channel(2)};
}
}  // namespace

Vector3 CameraNoise::PositionOffset() const { return NoiseChannels(time_, 0.0F, positionAmplitude, amplitudeGain); }
Vector3 CameraNoise::RotationOffset() const { return NoiseChannels(time_, 40.0F, rotationAmplitude, amplitudeGain); }
void CameraNoise::Update() { Advance(Time::delta()); }

bool VirtualCamera::isLive() const {
    for (const auto& brain : CameraSystem::Get().brains)
        if (brain && brain->IsLive(this)) return true;
    return false;
}

std::vector<VirtualCamera*> VirtualCamera::All() { return Object::FindAll<VirtualCamera>(true); }

void VirtualCamera::OnActivate() {
    CameraSystem& system = CameraSystem::Get();
    // The counter only grows, so a camera that is disabled and enabled again wins ties of priority
    // against those enabled before it.
    enableOrder_ = ++system.enableCounter;
    system.enabledVirtualCameras.emplace_back(this);
}

void VirtualCamera::OnDeactivate() {
    std::erase_if(CameraSystem::Get().enabledVirtualCameras,
                  [this](const Ref<VirtualCamera>& c) { return !c || c.get() == this; });
}

void CameraBrain::OnCreate() { CameraSystem::Get().brains.emplace_back(this); }

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

std::optional<CameraBlendInfo> CameraBrain::ActiveBlend() const {
    // An override counts as a blend only while both sides exist and both contribute. It has no
    // clock, so its elapsed time and duration are reported as 0.
    if (override_ && override_->from && override_->to && override_->weight > 0.0F && override_->weight < 1.0F)
        return CameraBlendInfo{override_->from, override_->to, 0.0F, 0.0F, override_->weight};
    if (!blend_) return std::nullopt;
    return CameraBlendInfo{blend_->fromCamera, blend_->to, blend_->elapsed, blend_->definition.time,
                           blend_->definition.Weight(blend_->elapsed)};
}

bool CameraBrain::IsLive(const VirtualCamera* camera) const {
    if (camera == nullptr) return false;
    if (live_.get() == camera) return true;
    const auto blend = ActiveBlend();
    return blend && (blend->from.get() == camera || blend->to.get() == camera);
}

void CameraBrain::SetShotOverride(VirtualCamera* from, VirtualCamera* to, float weight) {
    override_ = Override{Ref<VirtualCamera>(from), Ref<VirtualCamera>(to), math::Clamp01(weight)};
}

void CameraBrain::ReleaseShotOverride() { override_.reset(); }

// With priorities 10, 20, 20 and enable orders 7, 3, 5 the third camera wins: priority decides
// first, enable order only between equals.
VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (const auto& ref : CameraSystem::Get().enabledVirtualCameras) {
        VirtualCamera* c = ref.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (best == nullptr || c->priority > best->priority ||
            (c->priority == best->priority && c->enableOrder() > best->enableOrder()))
            best = c;
    }
    return best;
}

void CameraBrain::ManualUpdate(float dt) {
    // Either side may have been destroyed since the override was set. Dropping it when both are
    // gone guarantees that one side is non-null in the branches below.
    if (override_ && !override_->from && !override_->to) override_.reset();
    if (override_) {
        // The shot clips set the mix themselves: no timed blend runs meanwhile.
        blend_.reset();
        VirtualCamera* from = override_->from.get();
        VirtualCamera* to = override_->to.get();
        const float w = override_->weight;
        CameraState state;
        if (from == nullptr || (to != nullptr && w >= 1.0F)) {
            live_ = to;
            state = to->State();
        } else if (to == nullptr || w <= 0.0F) {
            live_ = from;
            state = from->State();
        } else {
            live_ = w >= 0.5F ? to : from;
            state = Lerp(from->State(), to->State(), w);
        }
        Apply(state, live_.get());
        return;
    }

    VirtualCamera* target = Choose();
    if (target != live_.get()) {
        // A blend needs a start: a pose already given out, and either a live shot or a blend under
        // way. The first shot ever, or one that follows a spell with no shot, therefore cuts.
        const bool blendable = target != nullptr && hasOutput_ && (live_ || blend_) &&
                               defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0.0F;
        if (blendable) {
            // From a blend under way its frozen mix is the start; from a steady shot, the shot itself.
            Ref<VirtualCamera> fromCamera = blend_ ? Ref<VirtualCamera>() : live_;
            // The last output is stored even when a source camera is known, as the fallback should
            // that camera be destroyed mid-blend. The definition is copied, so later changes to
            // defaultBlend leave this blend alone.
            blend_ = Blend{output_, fromCamera, Ref<VirtualCamera>(target), defaultBlend, 0.0F};
        } else {
            blend_.reset();
        }
        // The incoming shot is live from the first frame of its blend. Elapsed time starts at 0
        // and grows from the next update, so this frame still shows the old picture.
        live_ = target;
    } else if (blend_) {
        blend_->elapsed += dt;
    }
    if (target == nullptr) return;  // nothing to show: the camera keeps its last pose

    CameraState state = target->State();
    if (blend_) {
        if (blend_->elapsed >= blend_->definition.time) {
            blend_.reset();
        } else {
            VirtualCamera* fromCamera = blend_->fromCamera.get();
            // A source camera that still exists is evaluated anew, so the outgoing shot keeps
            // following its target during the blend.
            const CameraState from = fromCamera != nullptr ? fromCamera->State() : blend_->from;
            state = Lerp(from, state, blend_->definition.Weight(blend_->elapsed));
        }
    }
    Apply(state, target);
}

void CameraBrain::Apply(const CameraState& state, VirtualCamera* focusSource) {
    output_ = state;
    hasOutput_ = true;
    if (Camera* camera = OutputCamera()) {
        Quaternion rotation = state.rotation;
        // The roll goes to the real camera only, while output_ keeps it apart in the lens. Were it
        // part of the stored rotation, a blend starting from output_ would roll twice.
        if (state.lens.dutch != 0.0F) rotation = rotation * Quaternion::AngleAxis(state.lens.dutch, Vector3::forward);
        camera->transform()->SetPositionAndRotation(state.position, rotation);
        camera->fieldOfView = state.lens.fieldOfView;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
        camera->orthographicSize = state.lens.orthographicSize;
    }
    if (focusSource == nullptr) return;
    auto* post = focusSource->GetComponent<VirtualCameraPostProcessing>();
    if (post == nullptr || !post->profile || !post->focusTarget) return;
    // The distance is taken from the blended position, and is written into the profile object
    // itself, so every holder of that profile sees it.
    if (auto* dof = post->profile->Get<DepthOfField>())
        dof->focusDistance.Override(Vector3::Distance(state.position, post->focusTarget->position()) + post->focusOffset);
}

// ---------------------------------------------------------------------------------------------
CameraSystem::CameraSystem() {
    Engine& engine = Engine::Current();
    brainStep = engine.AddSystem(Phase::Render, order::CameraBrains, [this] { StepBrains(); });
    cameraStep = engine.AddSystem(Phase::Render, order::Cameras, [this] { RenderCameras(); });
}

std::vector<Camera*> CameraSystem::Enabled() {
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    std::vector<Camera*> out;
    for (const auto& c : cameras)
        if (c->isActiveAndEnabled()) out.push_back(c.get());
    // Lower depth renders first; the stable sort keeps list order between equal depths.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void CameraSystem::StepBrains() {
    std::erase_if(brains, [](const Ref<CameraBrain>& b) { return !b; });
    // Indexing with a fresh size check tolerates brains being added to the list during an update,
    // where growth would invalidate iterators.
    for (std::size_t i = 0; i < brains.size(); ++i) {
        CameraBrain* brain = brains[i].get();
        if (brain == nullptr || !brain->isActiveAndEnabled()) continue;
        brain->ManualUpdate(brain->ignoreTimeScale ? Time::unscaledDelta() : Time::delta());
    }
}

void CameraSystem::RenderCameras() {
    // Handlers of the before-rendering event may destroy or disable cameras: hold them by handle.
    const std::vector<Camera*> order = Enabled();
    const std::vector<Ref<Camera>> refs(order.begin(), order.end());
    std::vector<std::pair<Matrix4x4, int>> views;  // view-projection and culling mask of each render
    for (const auto& camera : refs) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        camera->RenderInternal(false);
        // The handle is tested again because rendering may have destroyed the camera.
        if (camera) views.emplace_back(camera->projectionMatrix() * camera->worldToCameraMatrix(), camera->cullingMask);
    }
    Cull(views);
}

void CameraSystem::Cull(const std::vector<std::pair<Matrix4x4, int>>& views) {
    // Handlers of became-visible or -invisible may destroy renderers: hold them by handle.
    const std::vector<Renderer*> found = Object::FindAll<Renderer>(true);
    const std::vector<Ref<Renderer>> renderers(found.begin(), found.end());
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        bool seen = false;
        if (renderer->isActiveAndEnabled()) {
            // Layer 5 gives bit 32; the mask keeps the shift within the 32 bits of an int.
            const int bit = 1 << (renderer->entity()->layer() & 31);
            const Bounds box = renderer->bounds();
            for (const auto& [viewProjection, mask] : views) {
                if ((mask & bit) != 0 && camera_math::BoxInFrustum(viewProjection, box.center, box.extents)) {
                    seen = true;
                    break;
                }
            }
        }
        renderer->SetVisible(seen);
    }
}

}  // namespace engine
