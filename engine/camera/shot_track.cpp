/*
 * Turns the shot clips under a timeline's playhead into a two-camera mix for a camera brain. A
 * clip's payload reference is resolved to a virtual camera when its behaviour is created; on each
 * evaluation the mixer ranks the weighted clips, puts the two heaviest in start order and hands
 * them to the brain with one share. The brain does the interpolation itself, on its next update.
 */
#include "engine/camera/shot_track.hpp"

#include <algorithm>

#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine::timeline {

namespace {

// A reference may lead to the camera, its entity or another component beside it. The direct cast
// comes first, so a reference to a camera yields that very camera and not whichever one
// GetComponent finds.
VirtualCamera* CameraOf(Object* object) {
    if (object == nullptr) return nullptr;
    if (auto* camera = dynamic_cast<VirtualCamera*>(object)) return camera;
    if (auto* entity = dynamic_cast<Entity*>(object)) return entity->GetComponent<VirtualCamera>();
    if (auto* component = dynamic_cast<Component*>(object)) return component->GetComponent<VirtualCamera>();
    return nullptr;
}

}  // namespace

CameraBrain* ShotBrainOf(Object* bound) {
    if (bound == nullptr) return nullptr;
    if (auto* brain = dynamic_cast<CameraBrain*>(bound)) return brain;
    if (auto* entity = dynamic_cast<Entity*>(bound)) return entity->GetComponent<CameraBrain>();
    if (auto* component = dynamic_cast<Component*>(bound)) return component->GetComponent<CameraBrain>();
    return nullptr;
}

void ShotMixer::ProcessFrame(const FrameData& frame, Object* boundObject, std::span<const MixerInput> inputs) {
    (void)frame;
    CameraBrain* brain = ShotBrainOf(boundObject);
    if (brain == nullptr) return;
    // The two heaviest shots with a camera; on equal weights the later clip counts as the heavier.
    const MixerInput* first = nullptr;
    const MixerInput* second = nullptr;
    bool unbound = false;
    for (const MixerInput& in : inputs) {
        if (in.weight <= 0.0F) continue;
        auto* shot = dynamic_cast<ShotClipBehaviour*>(in.behaviour);
        if (shot == nullptr || !shot->camera) {
            unbound = true;
            // The same clip comes by on every evaluation, so its address is remembered to keep the
            // log to one line per clip and mixer.
            if (in.clip && std::find(reported_.begin(), reported_.end(), in.clip) == reported_.end()) {
                reported_.push_back(in.clip);
                Log::Error("Shot clip \"" + in.clip->displayName + "\" is bound to no virtual camera" +
                           (shot && !shot->cameraName.empty() ? " (\"" + shot->cameraName + "\")" : std::string()));
            }
            continue;
        }
        // Weights 0.2, 0.5, 0.3 in turn: 0.2 leads, 0.5 pushes it down to second, then 0.3
        // replaces it there.
        if (first == nullptr || in.weight >= first->weight) {
            second = first;
            first = &in;
        } else if (second == nullptr || in.weight >= second->weight) {
            second = &in;
        }
    }
    if (first == nullptr) {
        if (!unbound) brain->ReleaseShotOverride();
        return;
    }
    // The unchecked cast holds because only inputs that passed the dynamic_cast in the loop become
    // first or second.
    auto* to = static_cast<ShotClipBehaviour*>(first->behaviour)->camera.get();
    if (second == nullptr) {
        // A lone shot is shown in full even while its clip is still fading in, say at weight 0.3.
        brain->SetShotOverride(nullptr, to, 1.0F);
        return;
    }
    // Blend in clip order: the earlier clip is the outgoing shot.
    const MixerInput* out = second;
    const MixerInput* in = first;
    if (out->clip && in->clip && out->clip->start > in->clip->start) std::swap(out, in);
    // Cross-fading clips weigh 1 together; where two clips both weigh fully (one ends where the
    // next begins) the incoming one is the picture, a cut rather than a half-way mix.
    const float sum = in->weight + out->weight;
    // Outgoing 0.2 and incoming 0.3 sum to 0.5 and are scaled to a share of 0.6; 1 and 1 give
    // share 1, the incoming shot alone.
    const float share = sum > 1.0F ? in->weight : in->weight / sum;
    brain->SetShotOverride(static_cast<ShotClipBehaviour*>(out->behaviour)->camera.get(),
                           static_cast<ShotClipBehaviour*>(in->behaviour)->camera.get(), share);
}

void RegisterShotTrackType() {
    if (FindTrackType(kShotTrackType) != nullptr) return;
    TrackFamily family;
    family.createBehaviour = [](const TimelineClip& clip, const ReferenceResolver& refs) -> std::unique_ptr<ClipBehaviour> {
        auto behaviour = std::make_unique<ShotClipBehaviour>();
        auto it = clip.payload.find("camera");
        if (it != clip.payload.end() && it->is_string()) {
            behaviour->cameraName = it->get<std::string>();
            if (refs) behaviour->camera = CameraOf(refs(behaviour->cameraName));
        }
        return behaviour;
    };
    family.createMixer = [](const TrackAsset&) -> std::unique_ptr<TrackMixer> { return std::make_unique<ShotMixer>(); };
    RegisterTrackType(kShotTrackType, std::move(family));
}

}  // namespace engine::timeline
