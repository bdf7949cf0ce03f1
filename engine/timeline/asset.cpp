/*
 * Builds timeline assets from JSON and keeps their clips and markers in time order. The load
 * functions lead to a Loader, which reads the duration first and then walks the tracks
 * recursively, looking up track and marker types in process-wide registries that must be filled
 * beforehand. Items it cannot accept are logged and skipped, while in strict mode the first one
 * throws. Children join their parent while it is still loose, and adding the root track to the
 * asset then passes the timeline pointer down the whole subtree. Adding a track also drops the
 * cached list of output tracks, which is rebuilt on the next read.
 */
#include "engine/timeline/asset.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine::timeline {

namespace {

// isGroup compares against this name. CollectOutputs leaves such a track out of the outputs but
// still descends into its children.
constexpr std::string_view kGroupTrack = "GroupTrack";
constexpr std::string_view kMarkerTrack = "MarkerTrack";

// A function-local static is built on first use, so a registration made from another source file's
// static initialiser finds the map ready. The two built-in types have empty families: they are
// known to the loader but make no mixer.
std::map<std::string, TrackFamily, std::less<>>& TrackTypes() {
    static std::map<std::string, TrackFamily, std::less<>> m{{std::string(kGroupTrack), {}},
                                                            {std::string(kMarkerTrack), {}}};
    return m;
}

std::map<std::string, MarkerFactory, std::less<>>& MarkerTypes() {
    static std::map<std::string, MarkerFactory, std::less<>> m;
    return m;
}

// Lists a parent before its children, in data order. Muted tracks are included, so whoever reads
// the list has to test muted.
void CollectOutputs(const TrackAsset& t, std::vector<const TrackAsset*>& out) {
    if (!t.isGroup()) out.push_back(&t);
    for (const auto& c : t.GetChildTracks()) CollectOutputs(*c, out);
}

}  // namespace

// The condition is negated so that a NaN time gives 0. Both ramps are computed and the lower one
// wins, which matters when the eases overlap inside a short clip. For a clip from 0 to 2 with
// eases of 0.5, time 0.25 gives 0.5, time 1 gives 1 and time 1.75 gives 0.5. An ease of 0 skips
// its ramp and so never divides by zero.
float TimelineClip::WeightAt(double t) const {
    if (!(t >= start && t <= end)) return 0.0f;
    double w = 1.0;
    if (easeInDuration > 0.0 && t < start + easeInDuration) w = (t - start) / easeInDuration;
    if (easeOutDuration > 0.0 && t > end - easeOutDuration) w = std::min(w, (end - t) / easeOutDuration);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

bool TrackAsset::isGroup() const { return typeName == kGroupTrack; }

// Keeps clips sorted by start; a clip with an equal start goes after those already there.
// AutoBlend relies on this order to find neighbours. The returned reference points into a vector,
// so the next AddClip may invalidate it.
TimelineClip& TrackAsset::AddClip(TimelineClip clip) {
    clip.parent_ = this;
    auto pos = std::upper_bound(clips_.begin(), clips_.end(), clip.start,
                                [](double s, const TimelineClip& c) { return s < c.start; });
    auto it = clips_.insert(pos, std::move(clip));
    for (auto& c : clips_) c.parent_ = this;
    return *it;
}

// The marker's time must be set before this call, because it decides the position. Directors
// search the list by bisection, so changing a time afterwards would break the order they need. The
// track takes ownership.
Marker& TrackAsset::AddMarker(std::unique_ptr<Marker> marker) {
    marker->parent_ = this;
    double t = marker->time;
    auto pos = std::upper_bound(markers_.begin(), markers_.end(), t,
                                [](double s, const std::unique_ptr<Marker>& m) { return s < m->time; });
    return **markers_.insert(pos, std::move(marker));
}

// Works for a parent that is not in a timeline yet: there is no cache to drop, and the child gets
// its timeline later, when the parent is adopted. The returned reference survives later additions,
// since the vector holds pointers.
TrackAsset& TrackAsset::AddChildTrack(std::unique_ptr<TrackAsset> track) {
    // a group's new child is a new output of its timeline
    if (timeline_) const_cast<TimelineAsset*>(timeline_)->outputsKnown_ = false;
    track->Adopt(timeline_, this);
    children_.push_back(std::move(track));
    return *children_.back();
}

// Recurses because a subtree may be built before its root joins a timeline; each descendant then
// learns the timeline, while its parent link is set again to the same track.
void TrackAsset::Adopt(const TimelineAsset* timeline, const TrackAsset* parent) {
    timeline_ = timeline;
    parent_ = parent;
    for (auto& c : children_) c->Adopt(timeline, this);
}

// Logically const: only the mutable cache changes. The returned reference is to that cache, so its
// contents are replaced by the first call after a track was added.
const std::vector<const TrackAsset*>& TimelineAsset::outputTracks() const {
    if (!outputsKnown_) {
        outputs_.clear();
        for (const auto& t : tracks_) CollectOutputs(*t, outputs_);
        outputsKnown_ = true;
    }
    return outputs_;
}

TrackAsset& TimelineAsset::AddTrack(std::unique_ptr<TrackAsset> track) {
    outputsKnown_ = false;
    track->Adopt(this, nullptr);
    tracks_.push_back(std::move(track));
    return *tracks_.back();
}

// Registering a name again replaces its family in place.
void RegisterTrackType(std::string typeName, TrackFamily family) { TrackTypes()[std::move(typeName)] = std::move(family); }

// The pointer stays valid while other types are registered, because map nodes do not move. The
// map's transparent comparison allows the lookup without building a string.
const TrackFamily* FindTrackType(std::string_view typeName) {
    auto& m = TrackTypes();
    auto it = m.find(typeName);
    return it == m.end() ? nullptr : &it->second;
}

void RegisterMarkerType(std::string typeName, MarkerFactory factory) {
    MarkerTypes()[std::move(typeName)] = std::move(factory);
}

bool IsMarkerTypeRegistered(std::string_view typeName) { return MarkerTypes().count(typeName) != 0; }

// ---------------------------------------------------------------------------------------------

struct Loader {
    std::string file;
    // Set before the tracks are read, as it decides whether a late marker is out of range or
    // extends the timeline.
    bool explicitDuration = false;
    double duration = 0.0;
    // Latest clip end or marker time accepted so far; it becomes the duration when the document
    // gives none. Skipped items do not count.
    double latest = 0.0;

    bool strict = false;

    // In strict mode this does not return, so the code after a call, such as the skip or the
    // ignored field, only runs in lenient mode.
    void Report(const std::string& what) const {
        if (strict) throw TimelineDataError("Timeline " + file + ": " + what);
        Log::Error("Timeline " + file + ": " + what);
    }

    // Gives text such as: track 0 "Pauses". Indexes count from 0 and include skipped items, so
    // they match positions in the document. The callers join these texts into a path from the root
    // track to the item.
    static std::string Describe(const nlohmann::json& j, const std::string& kind, std::size_t index) {
        std::string s = kind + " " + std::to_string(index);
        if (j.is_object()) {
            auto n = j.find("name");
            if (n != j.end() && n->is_string()) s += " \"" + n->get<std::string>() + "\"";
        }
        return s;
    }

    // False for a missing key, a value that is not a number, or one that is not finite. In the
    // last case out has already been written, which is why Optional reads into a local first.
    static bool Number(const nlohmann::json& j, const char* key, double& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return false;
        out = it->get<double>();
        return std::isfinite(out);
    }

    // A field that may be left out; a present field of the wrong kind is reported and ignored.
    void Optional(const nlohmann::json& j, const char* key, double& out, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return;
        double v = 0.0;
        if (!Number(j, key, v) || v < 0.0) {
            Report(where + ": " + key + " must be a number of seconds, 0 or more; ignored");
            return;
        }
        out = v;
    }
    void OptionalText(const nlohmann::json& j, const char* key, std::string& out, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_string()) {
            Report(where + ": " + key + " must be a text; ignored");
            return;
        }
        out = it->get<std::string>();
    }

    // A missing or wrongly typed value gives an empty string without a report. For a type this
    // still surfaces, as the registry lookup fails on a name nobody registered.
    static std::string Text(const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
    }

    // Returns null for a track that is skipped, and the caller then leaves it out. An unknown type
    // is rejected before clips, markers and child tracks are read, so the whole subtree goes and
    // none of it affects the duration.
    std::unique_ptr<TrackAsset> Track(const nlohmann::json& j, const std::string& where) {
        if (!j.is_object()) {
            Report(where + ": not an object; skipped");
            return nullptr;
        }
        auto track = std::make_unique<TrackAsset>();
        track->typeName = Text(j, "type");
        track->name = Text(j, "name");
        OptionalText(j, "binding", track->bindingName, where);
        if (auto m = j.find("muted"); m != j.end()) {
            if (m->is_boolean())
                track->muted = m->get<bool>();
            else
                Report(where + ": muted must be true or false; ignored");
        }
        const TrackFamily* family = FindTrackType(track->typeName);
        if (!family) {
            Report(where + ": unknown track type \"" + track->typeName + "\"; skipped");
            return nullptr;
        }
        if (auto clips = j.find("clips"); clips != j.end() && clips->is_array()) {
            std::size_t i = 0;
            for (const auto& c : *clips) Clip(*track, c, where + ", " + Describe(c, "clip", i++));
        }
        // Needs the full, sorted clip list, so it cannot run clip by clip: a later entry in the
        // data may start earlier.
        AutoBlend(*track);
        if (auto markers = j.find("markers"); markers != j.end() && markers->is_array()) {
            std::size_t i = 0;
            for (const auto& m : *markers) MarkerItem(*track, m, where + ", marker " + std::to_string(i++));
        }
        if (auto children = j.find("tracks"); children != j.end() && children->is_array()) {
            std::size_t i = 0;
            for (const auto& c : *children) {
                auto child = Track(c, where + ", " + Describe(c, "track", i++));
                if (child) track->AddChildTrack(std::move(child));
            }
        }
        return track;
    }

    // Nothing is added until all checks have passed. Bad optional fields keep their defaults,
    // whereas a missing start or end drops the clip.
    void Clip(TrackAsset& track, const nlohmann::json& j, const std::string& where) {
        TimelineClip clip;
        if (!j.is_object() || !Number(j, "start", clip.start) || !Number(j, "end", clip.end)) {
            Report(where + ": needs a numeric start and end; skipped");
            return;
        }
        // Also guards the clamps below, whose upper bound, the duration, must not be negative. A
        // clip of zero length is accepted.
        if (clip.end < clip.start) {
            Report(where + ": ends before it starts; skipped");
            return;
        }
        Optional(j, "easeIn", clip.easeInDuration, where);
        Optional(j, "easeOut", clip.easeOutDuration, where);
        // An ease of 3 seconds on a clip of 2 becomes 2. Each ease is limited separately, so the
        // two may still overlap; WeightAt copes by taking the lower ramp.
        clip.easeInDuration = std::clamp(clip.easeInDuration, 0.0, clip.duration());
        clip.easeOutDuration = std::clamp(clip.easeOutDuration, 0.0, clip.duration());
        OptionalText(j, "name", clip.displayName, where);
        OptionalText(j, "asset", clip.assetType, where);
        if (auto p = j.find("payload"); p != j.end()) clip.payload = *p;
        latest = std::max(latest, clip.end);
        track.AddClip(std::move(clip));
    }

    // Overlapping clips without blends of their own cross-fade over the overlap, so the two
    // weights sum to 1 there.
    static void AutoBlend(TrackAsset& track) {
        // The cast gets past the read-only accessor. Only ease durations are changed here, never
        // start, so the sort order holds.
        auto& clips = const_cast<std::vector<TimelineClip>&>(track.GetClips());
        for (std::size_t i = 0; i + 1 < clips.size(); ++i) {
            TimelineClip& a = clips[i];
            TimelineClip& b = clips[i + 1];
            // With a from 0 to 3 and b from 2 to 5 the overlap is 1, and at time 2.5 both weights
            // are 0.5.
            double overlap = std::min(a.end, b.end) - b.start;
            // A clip that ends no later than its predecessor is left alone: the ease-out counts
            // back from the end of a, which would not line up with the ease-in of b.
            if (overlap <= 0.0 || b.end <= a.end) continue;
            if (a.easeOutDuration == 0.0 && b.easeInDuration == 0.0) {
                a.easeOutDuration = overlap;
                b.easeInDuration = overlap;
            }
        }
    }

    // Creates the marker through its registered factory, then fills in the fields the factory does
    // not know.
    void MarkerItem(TrackAsset& track, const nlohmann::json& j, const std::string& where) {
        double t = 0.0;
        if (!j.is_object() || !Number(j, "time", t)) {
            Report(where + ": needs a numeric time; skipped");
            return;
        }
        std::string type = Text(j, "type");
        auto& types = MarkerTypes();
        auto it = types.find(type);
        if (it == types.end()) {
            Report(where + ": unknown marker type \"" + type + "\"; skipped");
            return;
        }
        // Both ends are allowed: with a given duration of 10, a marker at 10 stays and one at 10.5
        // is skipped. Without a given duration only negative times fail, and a late marker
        // lengthens the timeline.
        if (t < 0.0 || (explicitDuration && t > duration)) {
            std::ostringstream ts;
            ts << t;
            Report(where + " (" + type + "): time " + ts.str() + " is outside the timeline; skipped");
            return;
        }
        nlohmann::json payload = nlohmann::json::object();
        if (auto p = j.find("payload"); p != j.end()) payload = *p;
        std::unique_ptr<Marker> m;
        // A factory rejects a payload by throwing, which costs this one marker in lenient mode.
        // When the document has no payload the factory receives an empty object, not null.
        try {
            m = it->second(payload);
        } catch (const std::exception& e) {
            Report(where + " (" + type + "): bad payload (" + e.what() + "); skipped");
            return;
        }
        if (!m) return;
        // Must come before AddMarker, which sorts by this time.
        m->time = t;
        // These members are private; Marker names Loader as a friend, so Loader has to stay in
        // this namespace rather than the unnamed one.
        m->typeName_ = type;
        m->payload_ = std::move(payload);
        latest = std::max(latest, t);
        track.AddMarker(std::move(m));
    }

    // Problems with the document itself, its duration or its track list give null, unlike problems
    // with single items. A missing track list is fine and gives a timeline without tracks.
    std::shared_ptr<TimelineAsset> Load(const nlohmann::json& doc) {
        if (!doc.is_object()) {
            Report("not a timeline (an object is expected)");
            return nullptr;
        }
        auto asset = std::make_shared<TimelineAsset>();
        asset->name = Text(doc, "name");
        if (doc.contains("duration")) {
            if (!Number(doc, "duration", duration) || duration < 0.0) {
                Report("duration must be a number of seconds, 0 or more");
                return nullptr;
            }
            explicitDuration = true;
        }
        if (auto tracks = doc.find("tracks"); tracks != doc.end()) {
            if (!tracks->is_array()) {
                Report("tracks must be a list");
                return nullptr;
            }
            std::size_t i = 0;
            for (const auto& t : *tracks) {
                auto track = Track(t, Describe(t, "track", i++));
                if (track) asset->AddTrack(std::move(track));
            }
        }
        asset->duration = explicitDuration ? duration : latest;
        return asset;
    }
};

std::shared_ptr<TimelineAsset> LoadTimeline(const nlohmann::json& doc, std::string_view fileName) {
    Loader l;
    l.file = std::string(fileName);
    return l.Load(doc);
}

// The first problem throws, and the partly built asset is released as the exception unwinds.
std::shared_ptr<TimelineAsset> LoadTimelineChecked(const nlohmann::json& doc, const std::string& fileName) {
    Loader l;
    l.file = fileName;
    l.strict = true;
    return l.Load(doc);
}

std::shared_ptr<TimelineAsset> LoadTimelineText(std::string_view text, std::string_view fileName) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Timeline " + std::string(fileName) + ": not valid JSON");
        return nullptr;
    }
    return LoadTimeline(doc, fileName);
}

std::shared_ptr<TimelineAsset> LoadTimelineFile(const std::string& path) {
    FileContents file = File::Read(path);
    if (!file.ok()) {
        Log::Error("Timeline " + file.error);
        return nullptr;
    }
    return LoadTimelineText(file.text(), path);
}

}  // namespace engine::timeline

namespace engine {
// Uses the strict loader, so a faulty item in a timeline named by a scene raises an error rather
// than being dropped.
std::shared_ptr<timeline::TimelineAsset> AssetKind<timeline::TimelineAsset>::Load(const std::string& path) {
    return Resources::LoadFromJson<timeline::TimelineAsset>(path, timeline::LoadTimelineChecked);
}
}  // namespace engine
