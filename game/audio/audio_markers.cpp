/*
 * Turns timeline data into calls on the audio manager. The Read methods and FromClip fill markers
 * and clips from JSON, keeping defaults for fields that are absent or of the wrong type. During
 * playback, event markers pass through the receiver to AudioMarkerEvent, while the mixer sums clip
 * values by weight and sends changes to TryChangeParam. RegisterAudioTimelineTypes ties these
 * types to the names used in timeline data, so it has to run before such timelines are loaded.
 */
#include "game/audio/audio_markers.hpp"

#include "engine/core/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_manager.hpp"

namespace tl = engine::timeline;

// Serves the log and also Read, which matches payload text against these names. Changing a
// spelling here changes which payloads are understood.
std::string MarkerAudioEventStateName(MarkerAudioEvent::state s) {
    switch (s) {
        case MarkerAudioEvent::state::start: return "start";
        case MarkerAudioEvent::state::end: return "end";
        case MarkerAudioEvent::state::start_offset: return "start_offset";
        case MarkerAudioEvent::state::end_offset: return "end_offset";
    }
    // Reached when an integer payload gave a value without a name: 7 becomes "7".
    return std::to_string(static_cast<int>(s));
}

void MarkerAudioEvent::Read(const nlohmann::json& payload) {
    if (!payload.is_object()) return;
    if (auto it = payload.find("action"); it != payload.end()) {
        if (it->is_number_integer()) {
            action = static_cast<state>(it->get<int>());
        } else if (it->is_string()) {
            // The bound 3 is end_offset, the last state, so a new state must raise it. Text that
            // matches no name leaves action unchanged.
            for (int v = 0; v <= 3; ++v)
                if (MarkerAudioEventStateName(static_cast<state>(v)) == it->get<std::string>()) action = static_cast<state>(v);
        }
    }
    if (auto it = payload.find("Event"); it != payload.end() && it->is_string()) Event = it->get<std::string>();
    if (auto it = payload.find("music"); it != payload.end() && it->is_boolean()) music = it->get<bool>();
}

void MarkerAudioParam::Read(const nlohmann::json& payload) {
    if (!payload.is_object()) return;
    if (auto it = payload.find("Param"); it != payload.end() && it->is_string()) Param = it->get<std::string>();
    // Accepts whole numbers only: 2 is stored, 2.0 is ignored. Clip values take either form.
    if (auto it = payload.find("value"); it != payload.end() && it->is_number_integer()) value = it->get<std::int32_t>();
}

void ReceiverAudioEvent::OnNotify(tl::Director& origin, const tl::Marker& marker) {
    (void)origin;
    // Guards the static_cast below, since a director can notify with other marker kinds.
    if (!marker.Is<MarkerAudioEvent>()) return;
    const auto& m = static_cast<const MarkerAudioEvent&>(marker);
    engine::Log::Info(MarkerAudioEventStateName(m.action) + " event by Timeline : " + m.Event);
    PlayEvent(m);
}

void ReceiverAudioEvent::SetAudioManager() {
    if (audioManager) return;
    // The shared instance is used only when a game manager exists too. Otherwise the objects are
    // searched, and if that finds nothing the reference stays empty and the next event tries
    // again.
    if (Audio_Manager::instance && GameManager::instance) audioManager = Audio_Manager::instance.get();
    else if (auto* found = engine::Object::FindFirst<Audio_Manager>()) audioManager = found;
}

void ReceiverAudioEvent::PlayEvent(const MarkerAudioEvent& marker) {
    SetAudioManager();
    if (audioManager) audioManager->AudioMarkerEvent(marker.action == MarkerAudioEvent::state::start, marker.Event);
}

namespace AudioParamSpace {

AudioParamAsset AudioParamAsset::FromClip(const tl::TimelineClip& clip) {
    AudioParamAsset asset;
    const auto& p = clip.payload;
    if (p.is_object()) {
        if (auto it = p.find("Param"); it != p.end() && it->is_string()) asset.Param = it->get<std::string>();
        if (auto it = p.find("value"); it != p.end() && it->is_number()) asset.value = it->get<float>();
    }
    return asset;
}

std::unique_ptr<AudioParamBehaviour> AudioParamAsset::CreatePlayable() const {
    auto behaviour = std::make_unique<AudioParamBehaviour>();
    behaviour->Param = Param;
    behaviour->value = value;
    return behaviour;
}

// Weights are used as given, without normalising: values 0 and 4 at weights 0.25 and 0.75 give 3,
// but a lone 4 at weight 0.5 gives 2. The last clip names the parameter for the whole sum, so
// clips on one track should share a name.
void AudioParamMixerBehaviour::ProcessFrame(const tl::FrameData& frame, engine::Object* boundObject,
                                            std::span<const tl::MixerInput> inputs) {
    (void)frame, (void)boundObject;
    float v = 0.0f;
    const AudioParamBehaviour* last = nullptr;
    for (const auto& input : inputs) {
        const auto* b = dynamic_cast<const AudioParamBehaviour*>(input.behaviour);
        if (!b) continue;
        v += input.weight * b->value;
        last = b;
    }
    // A track without clips names no parameter.
    if (!last || v == lastValue) return;
    // A steady blend never gets here, which spares the manager a call per frame. Since lastValue
    // starts at -1, a first blend of 0 is still sent.
    if (Audio_Manager::instance) Audio_Manager::instance->TryChangeParam(last->Param, v, true);
    lastValue = v;
}

std::unique_ptr<tl::TrackMixer> AudioParamTrack::CreateTrackMixer(const tl::TrackAsset& track) {
    (void)track;
    // Each track needs its own mixer because lastValue belongs to one track's blend.
    return std::make_unique<AudioParamMixerBehaviour>();
}

}  // namespace AudioParamSpace

void RegisterAudioTimelineTypes() {
    tl::RegisterMarkerType<MarkerAudioEvent>("MarkerAudioEvent");
    tl::RegisterMarkerType<MarkerAudioParam>("MarkerAudioParam");
    tl::RegisterTrackType("AudioParamTrack",
                          {.createBehaviour = [](const tl::TimelineClip& clip, const tl::ReferenceResolver&)
                               -> std::unique_ptr<tl::ClipBehaviour> {
                               // The asset is a temporary, so CreatePlayable copies its fields
                               // into the behaviour.
                               return AudioParamSpace::AudioParamAsset::FromClip(clip).CreatePlayable();
                           },
                           .createMixer = &AudioParamSpace::AudioParamTrack::CreateTrackMixer});
}
