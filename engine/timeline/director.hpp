#pragma once
// The director: plays a timeline asset on a scene object.
//
// - Time is a double. While playing, the directors phase of each frame advances it by game time ×
//   root speed (Time::delta() × GetSpeed()), then evaluates every track mixer, then sends the
//   markers crossed, in time order, to the receivers bound to their track. Speed 0 still
//   evaluates each frame.
// - Markers are sent only while the time moves forward: a marker at m is sent when a frame moves
//   the time from before m to m or past it (from exactly m too on the first advance after Play
//   from a stopped director). Setting the time is a jump and sends nothing. A receiver that
//   stops or moves the director (or gives it another asset) stops the rest of that frame's
//   markers; one that only pauses it leaves them to be sent, since the time is already past them.
// - With a negative speed the time runs backwards and may go below 0 (clips there weigh 0); the
//   director keeps playing until told otherwise.
// - At the asset's end while playing forward: Hold stands on the end (evaluated) and leaves the
//   playing state (paused event); None stops (time 0, stopped event).
// - Mixers run on every evaluation: each frame while playing, on Evaluate() (at once), and at the
//   end of the frame after DeferredEvaluate(), also while paused. The graph (a mixer per track of a
//   family with one, and a behaviour per clip) is built on the first Play or Evaluate and released
//   by Stop; OnGraphStart comes when it is built, OnBehaviourPlay on Play, OnBehaviourPause on
//   Pause, Stop and the end of the asset. Changing the speed notifies nothing.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"

namespace engine {
template <class T>
class FieldList;
}

namespace engine::timeline {

class Director;

struct MixerInput {
    float weight = 0.0f;
    ClipBehaviour* behaviour = nullptr;
    const TimelineClip* clip = nullptr;
    double localTime = 0.0;  // time since the clip's start
};

struct FrameData {
    double time = 0.0;       // the director's time
    double deltaTime = 0.0;  // signed change since the last evaluation of this frame (0 for Evaluate)
    double speed = 1.0;      // root speed
    bool playing = false;
};

// A custom track family's mixer. It can be driven directly in tests with made-up inputs.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void OnGraphStart() {}
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
    virtual void ProcessFrame(const FrameData& frame, Object* boundObject, std::span<const MixerInput> inputs) = 0;
};

// A component that hears the markers of the tracks bound to its object (or to it).
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(Director& origin, const Marker& marker) = 0;
};

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, None };

class Director : public Component {
public:
    Director();
    Director(const Director& other);
    ~Director() override;

    // --- scene data ---
    std::shared_ptr<const TimelineAsset> playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    bool playOnStart = false;  // plays at Start when set
    static void DeclareFields(FieldList<Director>& f);

    // --- state ---
    double time() const { return time_; }
    // A jump: no marker is sent for the span skipped; the mixers see it at the next evaluation.
    void SetTime(double t);
    double duration() const;
    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }
    double GetSpeed() const { return speed_; }
    void SetSpeed(double speed);
    bool graphValid() const { return graph_ != nullptr; }

    void Play();
    // Switches to another asset (the graph is rebuilt), then plays.
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume() { Play(); }
    void Stop();
    void Evaluate();
    void DeferredEvaluate();
    // Drops the graph so that the next Play or Evaluate builds it again (after a change of asset).
    void RebuildGraph();

    // --- bindings ---
    void SetReferenceValue(const std::string& name, Object* value);
    Object* GetReferenceValue(const std::string& name) const;
    void ClearReferenceValue(const std::string& name);
    // The object bound to a track: set here, else the reference named by the track's binding.
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    // The mixer made for a track by the current graph (nullptr without one).
    TrackMixer* GetMixer(const TrackAsset* track) const;

    Event<Director&> played;
    Event<Director&> paused;
    Event<Director&> stopped;

    // Engine hooks.
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // The directors phase (called by the engine once per frame; tests may call it).
    void Advance(double gameDt);
    void EndOfFrame();

private:
    struct TrackGraph {
        const TrackAsset* track = nullptr;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::unique_ptr<ClipBehaviour>> behaviours;
        std::vector<MixerInput> inputs;
    };
    struct Graph {
        const TimelineAsset* asset = nullptr;
        std::vector<TrackGraph> tracks;
    };

    void EnsureGraph();
    void RunMixers(double dt);
    void SendMarkers(double from, double to, bool includeFrom);
    void LeavePlaying();

    double time_ = 0.0;
    double speed_ = 1.0;
    PlayState state_ = PlayState::Paused;
    bool includeStart_ = true;  // the next advance may send a marker exactly at its start time
    bool deferred_ = false;
    std::uint64_t version_ = 0;  // bumped by every jump or change of state
    std::uint64_t jumps_ = 0;    // bumped by every jump (SetTime, Stop)
    std::unique_ptr<Graph> graph_;
    std::map<std::string, Ref<Object>, std::less<>> references_;
    std::map<const TrackAsset*, Ref<Object>> bindings_;
};

}  // namespace engine::timeline
