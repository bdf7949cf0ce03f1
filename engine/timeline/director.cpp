/*
 * Plays timelines: a per-engine service advances each enabled director once a frame and later
 * serves evaluations put off to the end of the frame. Advance moves the time, has the mixers of
 * the graph apply their clip weights, then sends the markers it crossed to receivers on the bound
 * entity. The graph is built on demand for the current asset and dropped on a stop or an asset
 * change. Mixers, receivers and event listeners can call back into the director, so version_
 * records changes of state or time and jumps_ only seeks and stops, and running code compares them
 * to see whether its work still applies.
 */
#include "engine/timeline/director.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/time.hpp"

namespace engine::timeline {

void Director::DeclareFields(FieldList<Director>& f) {
    f("playableAsset", &Director::playableAsset)("playOnStart", &Director::playOnStart);
}

namespace {
// Scene files name the director by its class name.
const bool directorDeclared = (RegisterComponentType<Director>("Director"), true);
}  // namespace

namespace {

// Every director of an engine, advanced in the directors phase in the order they awoke.
struct DirectorService {
    // Filled from OnCreate, which is what gives the advance order.
    std::vector<Ref<Director>> directors;
    // Directors may be made and destroyed while the others advance: each pass walks a copy, kept
    // from frame to frame so that a steady frame allocates nothing.
    std::vector<Ref<Director>> snapshot;
    SystemHandle advance;
    SystemHandle endOfFrame;

    // Both callbacks capture this, so the service must keep its address while they are registered.
    // Advancing requires an active, enabled director; the end-of-frame pass only requires that it
    // still exists, so a deferred evaluation also reaches a disabled one.
    DirectorService() {
        Engine& e = Engine::Current();
        advance = e.AddSystem(Phase::Directors, order::Timeline, [this] {
            snapshot.assign(directors.begin(), directors.end());
            const double dt = Time::delta();
            for (auto& d : snapshot)
                if (d && d->isActiveAndEnabled()) d->Advance(dt);
            snapshot.clear();
        });
        endOfFrame = e.AddSystem(Phase::EndOfFrame, order::EndOfFrameSequences, [this] {
            snapshot.assign(directors.begin(), directors.end());
            for (auto& d : snapshot)
                if (d) d->EndOfFrame();
            snapshot.clear();
        });
    }

    // Drops references that have gone empty along with the one asked for.
    void Remove(const Director* d) {
        std::erase_if(directors, [d](const Ref<Director>& r) { return !r || r.get() == d; });
    }
};

// Null when there is no current engine, so creating or destroying a director then simply skips the
// registration.
DirectorService* Service() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->Service<DirectorService>() : nullptr;
}

// A bound component stands for its whole entity: all receivers on that entity are collected, not
// just the bound component. They are gathered before any is called, so a receiver that adds or
// removes components does not disturb the loop in SendMarkers.
void Receivers(Object* bound, std::vector<Ref<Component>>& out) {
    out.clear();
    if (!bound) return;
    Entity* go = dynamic_cast<Entity*>(bound);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(bound)) go = c->entity();
    }
    if (!go) return;
    for (const auto& c : go->components())
        if (dynamic_cast<INotificationReceiver*>(c.get())) out.emplace_back(c.get());
}

}  // namespace

Director::Director() = default;

// Copies the setup only. Time, play state, graph and event listeners are left out, so a clone does
// not share mixers with its source or continue its playback.
Director::Director(const Director& other)
    : Component(other),
      playableAsset(other.playableAsset),
      extrapolationMode(other.extrapolationMode),
      playOnStart(other.playOnStart),
      speed_(other.speed_),
      references_(other.references_),
      bindings_(other.bindings_) {}

Director::~Director() = default;

void Director::OnCreate() {
    if (auto* s = Service()) s->directors.emplace_back(this);
}

void Director::Start() {
    if (playOnStart) Play();
}

void Director::OnDestroy() {
    if (auto* s = Service()) s->Remove(this);
    graph_.reset();
}

double Director::duration() const { return playableAsset ? playableAsset->duration : 0.0; }

// Only moves the time; mixers see it on the next Advance or Evaluate. Clearing includeStart_ means
// a marker exactly at the new time is not sent when playback goes on from there.
void Director::SetTime(double t) {
    if (!std::isfinite(t)) return;
    time_ = t;
    includeStart_ = false;
    ++version_;
    ++jumps_;
}

// A negative speed runs the time backwards, and Advance sends no markers on such a step.
void Director::SetSpeed(double speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

// Continues from the current time. The graph is built before the state changes: EnsureGraph calls
// OnBehaviourPlay itself when already playing, so the other order would notify new mixers twice.
void Director::Play() {
    if (!playableAsset) return;
    EnsureGraph();
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    ++version_;
    if (graph_)
        for (auto& t : graph_->tracks)
            if (t.mixer) t.mixer->OnBehaviourPlay();
    played.Invoke(*this);
}

// The old asset is stopped while it is still current, so listeners of stopped see it. Passing the
// same asset just resumes. The graph points into its asset, so it cannot outlast the switch.
void Director::Play(std::shared_ptr<const TimelineAsset> asset) {
    if (asset != playableAsset) {
        if (state_ == PlayState::Playing) Stop();
        playableAsset = std::move(asset);
        graph_.reset();
    }
    Play();
}

// Shared by Pause, Stop and the end of a held timeline. It raises no event, since each caller
// raises its own.
void Director::LeavePlaying() {
    state_ = PlayState::Paused;
    ++version_;
    if (graph_)
        for (auto& t : graph_->tracks)
            if (t.mixer) t.mixer->OnBehaviourPause();
}

void Director::Pause() {
    if (state_ != PlayState::Playing) return;
    LeavePlaying();
    paused.Invoke(*this);
}

// Mixers get their pause call before the graph goes. The event is also raised for a director that
// was not playing but had a graph, for instance after Evaluate. It comes last, so a listener sees
// the reset state and may play again.
void Director::Stop() {
    const bool wasPlaying = state_ == PlayState::Playing;
    const bool hadGraph = graph_ != nullptr;
    if (wasPlaying) LeavePlaying();
    time_ = 0.0;
    // The next run starts at 0 and should include markers placed exactly there.
    includeStart_ = true;
    ++version_;
    ++jumps_;
    graph_.reset();
    if (wasPlaying || hadGraph) stopped.Invoke(*this);
}

// Applies the current time with a step of 0, whether playing or not, and sends no markers.
void Director::Evaluate() {
    EnsureGraph();
    RunMixers(0.0);
}

// Several requests in one frame lead to a single evaluation.
void Director::DeferredEvaluate() { deferred_ = true; }

void Director::EndOfFrame() {
    if (!deferred_) return;
    // Cleared first, so a request made during the evaluation is kept for the next pass.
    deferred_ = false;
    Evaluate();
}

// Only drops the graph; the next Play, Advance or Evaluate builds a new one.
void Director::RebuildGraph() { graph_.reset(); }

void Director::SetReferenceValue(const std::string& name, Object* value) { references_[name] = Ref<Object>(value); }

Object* Director::GetReferenceValue(const std::string& name) const {
    auto it = references_.find(name);
    return it == references_.end() ? nullptr : it->second.get();
}

void Director::ClearReferenceValue(const std::string& name) { references_.erase(name); }

void Director::SetGenericBinding(const TrackAsset* track, Object* value) { bindings_[track] = Ref<Object>(value); }

// An explicit binding wins even if its object is null, so it can hide the track's binding name.
// RunMixers asks again on each run, so a changed binding takes effect without a rebuild.
Object* Director::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    if (auto it = bindings_.find(track); it != bindings_.end()) return it->second.get();
    return track->bindingName.empty() ? nullptr : GetReferenceValue(track->bindingName);
}

// Null before the graph is built, and for tracks that are muted or have no mixer.
TrackMixer* Director::GetMixer(const TrackAsset* track) const {
    if (!graph_) return nullptr;
    for (auto& t : graph_->tracks)
        if (t.track == track) return t.mixer.get();
    return nullptr;
}

// Does nothing while the graph matches the asset. Muted state is read here, so unmuting a track
// needs RebuildGraph before its mixer appears.
void Director::EnsureGraph() {
    if (!playableAsset) return;
    if (graph_ && graph_->asset == playableAsset.get()) return;
    graph_ = std::make_unique<Graph>();
    graph_->asset = playableAsset.get();
    ReferenceResolver refs = [this](std::string_view name) { return GetReferenceValue(std::string(name)); };
    for (const TrackAsset* track : playableAsset->outputTracks()) {
        if (track->muted) continue;
        const TrackFamily* family = FindTrackType(track->typeName);
        if (!family || !family->createMixer) continue;
        TrackGraph tg;
        tg.track = track;
        for (const TimelineClip& clip : track->GetClips()) {
            tg.behaviours.push_back(family->createBehaviour ? family->createBehaviour(clip, refs) : nullptr);
            // The raw behaviour pointer stays good when the vectors grow or tg is moved, because
            // the object is owned through a unique_ptr. The weight stays 0 until RunMixers sets
            // it.
            tg.inputs.push_back(MixerInput{0.0f, tg.behaviours.back().get(), &clip, 0.0});
        }
        tg.mixer = family->createMixer(*track);
        if (tg.mixer) graph_->tracks.push_back(std::move(tg));
    }
    // Runs only after all tracks are in place, so a mixer can find the others through GetMixer.
    for (auto& t : graph_->tracks) t.mixer->OnGraphStart();
    if (state_ == PlayState::Playing)
        for (auto& t : graph_->tracks) t.mixer->OnBehaviourPlay();
}

// Inputs of weight 0 are passed too, letting a mixer see clips that are inactive. For a clip
// starting at 2, time 2.5 gives a local time of 0.5, and times before the start give negative
// values.
void Director::RunMixers(double dt) {
    if (!graph_) return;
    FrameData frame{time_, dt, speed_, state_ == PlayState::Playing};
    for (auto& t : graph_->tracks) {
        for (auto& in : t.inputs) {
            in.weight = in.clip->WeightAt(time_);
            in.localTime = time_ - in.clip->start;
        }
        t.mixer->ProcessFrame(frame, GetGenericBinding(t.track), t.inputs);
    }
}

// Covers times after from up to and including to, plus from itself when includeFrom is set. Steps
// from 1 to 1.5 and from 1.5 to 2 thus send a marker at 1.5 once, in the first step.
void Director::SendMarkers(double from, double to, bool includeFrom) {
    // Held so that a receiver switching the asset cannot free the markers still to be sent.
    const std::shared_ptr<const TimelineAsset> asset = playableAsset;
    if (!asset) return;
    struct Due {
        double time;
        const Marker* marker;
    };
    std::vector<Due> due;
    for (const TrackAsset* track : asset->outputTracks()) {
        if (track->muted) continue;
        const auto& markers = track->GetMarkers();
        auto first = includeFrom ? std::lower_bound(markers.begin(), markers.end(), from,
                                                    [](const std::unique_ptr<Marker>& m, double t) { return m->time < t; })
                                 : std::upper_bound(markers.begin(), markers.end(), from,
                                                    [](double t, const std::unique_ptr<Marker>& m) { return t < m->time; });
        for (auto it = first; it != markers.end() && (*it)->time <= to; ++it) due.push_back({(*it)->time, it->get()});
    }
    if (due.empty()) return;
    // Merges the tracks into one time order; the stable sort keeps track order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    Ref<Director> self(this);
    // Compares jumps_ rather than version_, because a pause raises only the latter and must not
    // cut off the remaining markers.
    const std::uint64_t j = jumps_;
    std::vector<Ref<Component>> receivers;
    for (const Due& d : due) {
        Receivers(GetGenericBinding(d.marker->parent()), receivers);
        for (auto& r : receivers) {
            // The markers left were crossed by this frame's move; a jump or a stop undoes that
            // move, a pause does not.
            if (!self || jumps_ != j || playableAsset != asset) return;
            // The reference is empty if an earlier receiver destroyed this component.
            if (auto* c = r.get()) dynamic_cast<INotificationReceiver*>(c)->OnNotify(*this, *d.marker);
        }
    }
}

// Mixers run before markers are sent, so receivers see the new pose. After each callback the saved
// version is compared, and a changed one means the director was played, paused, stopped or moved
// meanwhile, so that decision stands.
void Director::Advance(double gameDt) {
    if (state_ != PlayState::Playing || !playableAsset) return;
    EnsureGraph();
    const double old = time_;
    const double dt = gameDt * speed_;
    const double end = duration();
    const std::uint64_t v = version_;
    Ref<Director> self(this);
    if (dt > 0.0 && old + dt >= end) {
        time_ = end;
        // The step is cut at the end: from 9.9 with a step of 0.2 and a duration of 10, mixers get
        // 0.1. Other modes skip this last run because Stop follows.
        if (extrapolationMode == DirectorWrapMode::Hold) RunMixers(end - old);
        if (!self || version_ != v) return;
        SendMarkers(old, end, includeStart_);
        if (!self) return;
        includeStart_ = false;
        if (version_ != v) return;
        if (extrapolationMode == DirectorWrapMode::Hold) {
            LeavePlaying();
            paused.Invoke(*this);
        } else {
            Stop();
        }
        return;
    }
    time_ = old + dt;
    RunMixers(dt);
    // A step of 0 leaves includeStart_ set, so markers at the start wait for the first forward
    // step.
    if (dt > 0.0) {
        if (!self || version_ != v) return;
        const bool inclusive = includeStart_;
        // Cleared before sending, so that a Stop from a receiver can set it again for the next
        // run.
        includeStart_ = false;
        SendMarkers(old, time_, inclusive);
    }
}

}  // namespace engine::timeline
