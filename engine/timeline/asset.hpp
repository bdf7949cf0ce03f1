#pragma once
// Timeline assets: a duration and tracks in order; each track has clips and markers.
//
// Assets come from scene data (JSON, see LoadTimeline). Track types, marker types and the mixers
// of custom track families are registered by name before loading:
//
//   timeline::RegisterMarkerType<MarkerPauseCamera>("MarkerPauseCamera");
//   timeline::RegisterTrackType("AudioParamTrack", {.createBehaviour = ..., .createMixer = ...});
//
// Markers keep their exact class: `marker.Is<MarkerTPTo>()` and `GetMarkersOfExactType<T>()`
// compare typeid, so a subclass of T does not match.

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

namespace engine::timeline {

class TrackAsset;
class TimelineAsset;
class TimelineClip;
class TrackMixer;

// A marker: a point in time on a track. Game marker classes derive from it.
class Marker {
public:
    virtual ~Marker() = default;
    double time = 0.0;

    const TrackAsset* parent() const { return parent_; }
    // The registered type name it was loaded as ("" when made in code).
    const std::string& typeName() const { return typeName_; }
    const nlohmann::json& payload() const { return payload_; }
    template <class T>
    bool Is() const {
        return typeid(*this) == typeid(T);
    }

private:
    friend class TrackAsset;
    friend struct Loader;
    const TrackAsset* parent_ = nullptr;
    std::string typeName_;
    nlohmann::json payload_;
};

// Per-clip data made when a director builds its graph (values copied from the clip's payload).
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
};

class TimelineClip {
public:
    double start = 0.0;
    double end = 0.0;
    double easeInDuration = 0.0;
    double easeOutDuration = 0.0;
    std::string displayName;
    // The clip asset's type name ("asset" in scene data) and its fields.
    std::string assetType;
    nlohmann::json payload;

    double duration() const { return end - start; }
    // 0 outside [start, end]; ramps linearly over the ease-in and ease-out blends.
    float WeightAt(double time) const;
    const TrackAsset* parent() const { return parent_; }

private:
    friend class TrackAsset;
    const TrackAsset* parent_ = nullptr;
};

class TrackAsset {
public:
    std::string name;
    std::string typeName;
    bool muted = false;
    // Name looked up in the director's reference table for the track's bound object.
    std::string bindingName;

    const std::vector<TimelineClip>& GetClips() const { return clips_; }
    // Markers in time order (equal times keep their data order).
    const std::vector<std::unique_ptr<Marker>>& GetMarkers() const { return markers_; }
    int GetMarkerCount() const { return static_cast<int>(markers_.size()); }
    const std::vector<std::unique_ptr<TrackAsset>>& GetChildTracks() const { return children_; }
    const TrackAsset* parent() const { return parent_; }
    const TimelineAsset* timelineAsset() const { return timeline_; }
    bool isGroup() const;

    template <class T>
    std::vector<const T*> GetMarkersOfExactType() const {
        std::vector<const T*> out;
        for (const auto& m : markers_)
            if (m->Is<T>()) out.push_back(static_cast<const T*>(m.get()));
        return out;
    }

    // Building in code (tests, tools); the loader uses the same calls.
    TimelineClip& AddClip(TimelineClip clip);
    Marker& AddMarker(std::unique_ptr<Marker> marker);
    TrackAsset& AddChildTrack(std::unique_ptr<TrackAsset> track);

private:
    friend class TimelineAsset;
    void Adopt(const TimelineAsset* timeline, const TrackAsset* parent);
    std::vector<TimelineClip> clips_;
    std::vector<std::unique_ptr<Marker>> markers_;
    std::vector<std::unique_ptr<TrackAsset>> children_;
    const TrackAsset* parent_ = nullptr;
    const TimelineAsset* timeline_ = nullptr;
};

class TimelineAsset {
public:
    std::string name;
    double duration = 0.0;

    const std::vector<std::unique_ptr<TrackAsset>>& GetRootTracks() const { return tracks_; }
    // Every track that is not a group, depth first in data order (tracks inside groups included).
    std::vector<const TrackAsset*> GetOutputTracks() const { return outputTracks(); }
    // The same list, kept until a track is added (directors read it every frame; a track's kind
    // is settled before it is added).
    const std::vector<const TrackAsset*>& outputTracks() const;
    int outputTrackCount() const { return static_cast<int>(outputTracks().size()); }

    // Markers of one exact type over all output tracks: track order, then time order.
    template <class T>
    std::vector<const T*> GetMarkersOfExactType() const {
        std::vector<const T*> out;
        for (const TrackAsset* t : GetOutputTracks())
            for (const T* m : t->GetMarkersOfExactType<T>()) out.push_back(m);
        return out;
    }

    TrackAsset& AddTrack(std::unique_ptr<TrackAsset> track);

private:
    friend class TrackAsset;
    std::vector<std::unique_ptr<TrackAsset>> tracks_;
    mutable std::vector<const TrackAsset*> outputs_;
    mutable bool outputsKnown_ = false;
};

// ---------------------------------------------------------------------------------------------
// Registries (process-wide, filled at start-up).

// Resolves a name through the director's reference table (nullptr when unknown).
using ReferenceResolver = std::function<Object*(std::string_view name)>;

struct TrackFamily {
    // Makes a clip's behaviour when a graph is built (may be empty: the input has no behaviour).
    std::function<std::unique_ptr<ClipBehaviour>(const TimelineClip& clip, const ReferenceResolver& refs)>
        createBehaviour;
    // Makes the track's mixer when a graph is built (empty for a track of markers only).
    std::function<std::unique_ptr<TrackMixer>(const TrackAsset& track)> createMixer;
};

// "GroupTrack" and "MarkerTrack" are built in.
void RegisterTrackType(std::string typeName, TrackFamily family);
const TrackFamily* FindTrackType(std::string_view typeName);

using MarkerFactory = std::function<std::unique_ptr<Marker>(const nlohmann::json& payload)>;
void RegisterMarkerType(std::string typeName, MarkerFactory factory);
bool IsMarkerTypeRegistered(std::string_view typeName);

// A marker class with a default constructor, and optionally `void Read(const nlohmann::json&)`.
template <class T>
void RegisterMarkerType(std::string typeName) {
    RegisterMarkerType(std::move(typeName), [](const nlohmann::json& payload) -> std::unique_ptr<Marker> {
        auto m = std::make_unique<T>();
        if constexpr (requires(T& t) { t.Read(payload); }) m->Read(payload);
        return m;
    });
}

// ---------------------------------------------------------------------------------------------
// Loading.
//
//   { "name": "LastDay", "duration": 120,
//     "tracks": [ { "type": "MarkerTrack", "name": "Pauses", "muted": false, "binding": "Receiver",
//                   "markers": [ { "time": 1.5, "type": "MarkerPauseCamera", "payload": { } } ],
//                   "clips": [ { "name": "Shot A", "start": 0, "end": 2, "easeIn": 0.5,
//                                "easeOut": 0.5, "asset": "ShotClip", "payload": { } } ],
//                   "tracks": [ ] } ] }
//
// "duration" may be left out: it is then the latest clip end or marker time. Two overlapping
// clips of one track without blends of their own cross-fade over the overlap. An unknown track
// or marker type, a clip ending before it starts and a marker outside the asset are reported
// as errors naming the file and the item, and skipped. A document that is not a timeline is
// reported and gives none.

std::shared_ptr<TimelineAsset> LoadTimeline(const nlohmann::json& doc, std::string_view fileName);
std::shared_ptr<TimelineAsset> LoadTimelineText(std::string_view text, std::string_view fileName);
std::shared_ptr<TimelineAsset> LoadTimelineFile(const std::string& path);

class TimelineDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// As LoadTimeline, for a timeline a scene file names: what LoadTimeline would report and skip
// throws TimelineDataError with the same text, and nothing is made.
std::shared_ptr<TimelineAsset> LoadTimelineChecked(const nlohmann::json& doc, const std::string& fileName);

}  // namespace engine::timeline

namespace engine {
template <class A>
struct AssetKind;
// A timeline field of a scene file names the JSON resource of the timeline ("Timelines/LastDay").
template <>
struct AssetKind<timeline::TimelineAsset> {
    static std::shared_ptr<timeline::TimelineAsset> Load(const std::string& path);
};
}  // namespace engine
