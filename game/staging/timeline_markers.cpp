/*
 * Fills the story's timeline markers from JSON payloads, asks a timeline director to evaluate
 * again when an object moves, and registers the marker, audio, shot, rumble and annotation types
 * with the timeline engine. The Read methods change a field only when its key is present, so the
 * defaults set in the header survive a sparse payload. Registration runs once per process and ties
 * each marker class to its type name.
 */
#include "game/staging/timeline_markers.hpp"

#include "engine/camera/shot_track.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/platform/rumble.hpp"

#include <stdexcept>
#include <string>

#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/timeline_manager.hpp"

namespace {

// A flag in scene data: its declared name, or its number. Anything else is bad data, which the
// timeline loader reports (naming the file and the marker) and skips.
TimelineFlagEnum ReadFlag(const nlohmann::json& payload, const char* key, TimelineFlagEnum fallback) {
    auto it = payload.find(key);
    if (it == payload.end()) return fallback;
    // Only a number equal to a declared enumerator is accepted, so an undeclared value is never
    // cast into the enum. An unmatched number or name, and any other JSON type such as null or
    // 1.5, falls through to the throw.
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        for (const auto& e : EnumTable<TimelineFlagEnum>::values)
            if (static_cast<std::int64_t>(e.value) == v) return e.value;
    } else if (it->is_string()) {
        const std::string name = it->get<std::string>();
        for (const auto& e : EnumTable<TimelineFlagEnum>::values)
            if (e.name == name) return e.value;
    }
    throw std::invalid_argument(std::string(key) + " " + it->dump() + " is not a timeline flag");
}

}  // namespace

void MarkerTPPoint::Read(const nlohmann::json& payload) {
    correspondingFlag = ReadFlag(payload, "correspondingFlag", correspondingFlag);
}

void MarkerTPTo::Read(const nlohmann::json& payload) { whereToTP = ReadFlag(payload, "whereToTP", whereToTP); }

// value() keeps the current index when the key is missing, but throws nlohmann's type_error when
// the key holds a string or null.
void MarkerCrashSequence::Read(const nlohmann::json& payload) { index = payload.value("index", index); }

void MarkerDiscussionStart::Read(const nlohmann::json& payload) {
    discussionStart = payload.value("discussionStart", discussionStart);
    discussionEnd = payload.value("discussionEnd", discussionEnd);
}

// Evaluator --------------------------------------------------------------------------------------
void Evaluator::OnCreate() { cachedTransform = transform(); }

void Evaluator::Update() {
    // The search is repeated on each update until a director turns up; after that the flag stops
    // it.
    if (!hasPlayerDirector) {
        TLDirector = engine::Object::FindFirst<engine::timeline::Director>();
        hasPlayerDirector = static_cast<bool>(TLDirector);
    }
    engine::Transform* t = cachedTransform.get();
    if (!t) return;
    const engine::Vector3 p = t->position();
    const engine::Quaternion r = t->rotation();
    const engine::Vector3 s = t->localScale();
    // The comparison is exact, so the smallest change in position, rotation or scale asks for an
    // evaluation, while an unmoved object asks for none.
    const bool same = p.x == lastPosition.x && p.y == lastPosition.y && p.z == lastPosition.z &&
                      r.x == lastRotation.x && r.y == lastRotation.y && r.z == lastRotation.z &&
                      r.w == lastRotation.w && s.x == lastScale.x && s.y == lastScale.y && s.z == lastScale.z;
    if (same) return;
    // Without a director there is nothing to evaluate; the move is remembered all the same.
    if (TLDirector) TLDirector->DeferredEvaluate();
    lastPosition = p;
    lastRotation = r;
    lastScale = s;
}

// Timeline_Importer ------------------------------------------------------------------------------
void Timeline_Importer::SetTimelineManager() {
    // A manager that is already set is kept. Without an entity the reference stays empty, and a
    // later call can try again.
    if (tml_mng) return;
    if (entity()) tml_mng = entity()->GetComponent<Timeline_Manager>();
}

// Registration -----------------------------------------------------------------------------------
void RegisterStoryTimelineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call returns at once.
    done = true;
    namespace tl = engine::timeline;
    tl::RegisterMarkerType<MarkerPauseCamera>("MarkerPauseCamera");
    tl::RegisterMarkerType<MarkerTPPoint>("MarkerTPPoint");
    tl::RegisterMarkerType<MarkerTPTo>("MarkerTPTo");
    tl::RegisterMarkerType<MarkerCrashStart>("MarkerCrashStart");
    tl::RegisterMarkerType<MarkerCrashSequence>("MarkerCrashSequence");
    tl::RegisterMarkerType<MarkerDiscussionStart>("MarkerDiscussionStart");
    RegisterAudioTimelineTypes();
    tl::RegisterShotTrackType();
    Durvik::Porting::RegisterRumbleTimelineTypes();
    tl::RegisterTrackType(AnnotationTrack::kTypeName,
                          {.createBehaviour = [](const tl::TimelineClip&, const tl::ReferenceResolver&)
                               -> std::unique_ptr<tl::ClipBehaviour> { return std::make_unique<AnnotationClip>(); },
                           .createMixer = {}});
}
