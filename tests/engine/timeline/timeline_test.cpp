/*
 * Checks timeline loading, marker delivery, clip blending and director playback with small JSON
 * documents and an engine stepped by hand. RegisterTypes runs once for the suite, so that
 * documents can name the markers and tracks defined here. A typical test loads a document, gives
 * it to MakeDirector, plays and steps, and then reads what arrived in Recorder::heard, in g_events
 * or in a mixer's own fields. The registered factories reach the tests through the globals
 * g_events and g_lastMixer; the fixture empties the first before each test and leaves the second
 * as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"

namespace tl = engine::timeline;
using nlohmann::json;

namespace {

// --- game-like marker classes ------------------------------------------------------------------
struct CueMarker : tl::Marker {
    std::string cue;
    // A payload without "cue" gives an empty string. The payload has to be a JSON object, because
    // json::value throws on any other kind.
    void Read(const json& p) { cue = p.value("cue", ""); }
};
struct PauseMarker : tl::Marker {};
struct SpecialPause : PauseMarker {};  // a subclass never counts as its base

// A mixer that records what it was given.
struct RecordingMixer : tl::TrackMixer {
    // Not owned. The three graph callbacks use it without a check, so the factory has to set it
    // before the mixer is handed over.
    std::vector<std::string>* events = nullptr;
    // One row for each ProcessFrame call, with one weight per input. Row n belongs to times[n],
    // since both lists grow together.
    std::vector<std::vector<float>> weights;
    std::vector<double> times;
    engine::Object* lastBound = nullptr;
    void OnGraphStart() override { events->push_back("graph"); }
    void OnBehaviourPlay() override { events->push_back("play"); }
    void OnBehaviourPause() override { events->push_back("pause"); }
    void ProcessFrame(const tl::FrameData& f, engine::Object* bound, std::span<const tl::MixerInput> in) override {
        std::vector<float> w;
        // Weights are kept in the order of the inputs, which the weight test compares with the
        // order of the clips.
        for (const auto& i : in) w.push_back(i.weight);
        weights.push_back(w);
        times.push_back(f.time);
        lastBound = bound;
    }
};

struct ValueBehaviour : tl::ClipBehaviour {
    float value = 0;
};

// The value track: blends its clips' values by weight into one number, like a parameter track.
struct BlendMixer : tl::TrackMixer {
    // Starts at a value that the tests never expect, so a mixer that was never run can't pass for
    // one that blended to 0.
    float result = -1.0f;
    void ProcessFrame(const tl::FrameData&, engine::Object*, std::span<const tl::MixerInput> in) override {
        float v = 0;
        // The cast is unchecked: each input must carry a ValueBehaviour, which holds for tracks
        // whose clips go through the "ValueTrack" factory. The sum is not divided by the total
        // weight, so a lone clip of value 10 at weight 0.5 gives 5.
        for (const auto& i : in) v += i.weight * static_cast<const ValueBehaviour*>(i.behaviour)->value;
        result = v;
    }
};

std::vector<std::string> g_events;
// Points at the mixer that the "RecordTrack" factory made last, without owning it. It is only good
// while the holder of the returned unique_ptr keeps that mixer, so read it again after anything
// that may rebuild the graph.
RecordingMixer* g_lastMixer = nullptr;

void RegisterTypes() {
    tl::RegisterMarkerType<CueMarker>("CueMarker");
    tl::RegisterMarkerType<PauseMarker>("PauseMarker");
    tl::RegisterMarkerType<SpecialPause>("SpecialPause");
    // No behaviour factory is given. RecordingMixer reads only the weights of its inputs, so it
    // needs nothing from the clips' behaviours.
    tl::RegisterTrackType("RecordTrack", {.createBehaviour = {},
                                          .createMixer = [](const tl::TrackAsset&) -> std::unique_ptr<tl::TrackMixer> {
                                              auto m = std::make_unique<RecordingMixer>();
                                              m->events = &g_events;
                                              // The raw pointer is taken before ownership leaves
                                              // with the return; the object stays at the same
                                              // address when the unique_ptr moves.
                                              g_lastMixer = m.get();
                                              return m;
                                          }});
    tl::RegisterTrackType("ValueTrack",
                          {.createBehaviour = [](const tl::TimelineClip& c, const tl::ReferenceResolver&)
                               -> std::unique_ptr<tl::ClipBehaviour> {
                               auto b = std::make_unique<ValueBehaviour>();
                               // A clip without "value" counts as 0 in the blend.
                               b->value = c.payload.value("value", 0.0f);
                               return b;
                           },
                           .createMixer = [](const tl::TrackAsset&) -> std::unique_ptr<tl::TrackMixer> {
                               return std::make_unique<BlendMixer>();
                           }});
}

// A receiver component that records the markers it hears, and may act on one.
struct Recorder : engine::Component, tl::INotificationReceiver {
    std::vector<std::string> heard;
    // May be empty. It may also stop the director, move it or give it another asset while the
    // markers of a frame are being sent.
    std::function<void(tl::Director&, const tl::Marker&)> onMarker;
    void OnNotify(tl::Director& d, const tl::Marker& m) override {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s@%g", m.typeName().c_str(), m.time);
        // Recorded before the callback runs, so the marker is on the list whatever the callback
        // does. After the callback nothing here touches m, which may be gone by then.
        heard.push_back(buf);
        if (onMarker) onMarker(d, m);
    }
};

class TimelineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTypes(); }
    void SetUp() override { g_events.clear(); }

    // The second argument is the name that load errors carry, so the expected messages repeat it
    // word for word.
    std::shared_ptr<tl::TimelineAsset> Load(const json& doc) { return tl::LoadTimeline(doc, "scenes/test.timeline.json"); }

    // A director on its own object, with a receiver bound to the marker track "Cues".
    tl::Director* MakeDirector(std::shared_ptr<const tl::TimelineAsset> asset) {
        // Each call makes a new pair of objects and points recorder at the new receiver. A test
        // that calls this in a loop therefore starts each round with an empty record, while the
        // earlier directors stay in the engine.
        auto* go = engine::Entity::Create("director");
        auto* d = go->AddComponent<tl::Director>();
        d->playableAsset = std::move(asset);
        auto* target = engine::Entity::Create("receiver");
        recorder = target->AddComponent<Recorder>();
        // The key must equal the "binding" of a track in the document; with another name the
        // receiver would not be found.
        d->SetReferenceValue("Receiver", target);
        return d;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own engine.
    // Members are destroyed in reverse order, so the log capture goes before the engine.
    engine::Engine eng;
    engine::LogCapture capture;
    Recorder* recorder = nullptr;
};

json MarkerDoc(std::vector<double> times, double duration) {
    // Starts as an array rather than a null value, so an empty list of times still writes
    // "markers": [].
    json markers = json::array();
    for (double t : times) markers.push_back({{"time", t}, {"type", "CueMarker"}, {"payload", {{"cue", "c"}}}});
    return {{"name", "cues"},
            {"duration", duration},
            {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "Cues"}, {"binding", "Receiver"}, {"markers", markers}}})}};
}

// ---------------------------------------------------------------------------------------------

TEST_F(TimelineTest, LoadsTracksClipsAndMarkersInOrder) {
    // Markers and clips are listed out of order on purpose, so the checks on order below can't
    // pass by merely keeping the order of the file. The value track sits inside a group to test
    // nesting.
    json doc = {
        {"name", "LastDay"},
        {"tracks",
         json::array({
             {{"type", "MarkerTrack"},
              {"name", "Pauses"},
              {"markers", json::array({{{"time", 4.0}, {"type", "PauseMarker"}},
                                       {{"time", 1.0}, {"type", "SpecialPause"}},
                                       {{"time", 2.0}, {"type", "PauseMarker"}},
                                       {{"time", 3.0}, {"type", "CueMarker"}, {"payload", {{"cue", "door"}}}}})}},
             {{"type", "GroupTrack"},
              {"name", "Lights"},
              {"tracks", json::array({{{"type", "ValueTrack"},
                                       {"name", "Sky"},
                                       {"muted", true},
                                       {"binding", "Sky"},
                                       {"clips", json::array({{{"name", "B"}, {"start", 2.0}, {"end", 6.0}, {"asset", "SkyClip"}},
                                                              {{"name", "A"}, {"start", 0.0}, {"end", 3.0}, {"payload", {{"value", 2}}}}})}}})}},
         })},
    };
    auto a = Load(doc);
    ASSERT_TRUE(a);
    EXPECT_TRUE(capture.texts(engine::LogLevel::Error).empty());
    // The clips end at 3 and 6 and the last marker is at 4, so the length is 6.
    EXPECT_DOUBLE_EQ(a->duration, 6.0) << "without a duration: the latest clip end or marker";
    auto outputs = a->GetOutputTracks();
    ASSERT_EQ(outputs.size(), 2u) << "groups are not output tracks, their children are";
    EXPECT_EQ(outputs[1]->name, "Sky");
    EXPECT_TRUE(outputs[1]->muted);
    EXPECT_EQ(outputs[1]->parent()->name, "Lights");

    std::vector<double> times;
    for (const auto& m : outputs[0]->GetMarkers()) times.push_back(m->time);
    EXPECT_EQ(times, (std::vector<double>{1, 2, 3, 4}));
    auto pauses = a->GetMarkersOfExactType<PauseMarker>();
    ASSERT_EQ(pauses.size(), 2u) << "exact type: the subclass at 1 s is not a pause";
    // The sorted markers are at 1, 2, 3 and 4. Leaving out the SpecialPause at 1 and the cue at 3
    // leaves 2 and 4.
    EXPECT_EQ(pauses[0]->time, 2.0);
    EXPECT_EQ(pauses[0]->parent(), outputs[0]);
    auto cues = outputs[0]->GetMarkersOfExactType<CueMarker>();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0]->cue, "door");

    const auto& clips = outputs[1]->GetClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].displayName, "A") << "clips in start order";
    EXPECT_EQ(clips[1].assetType, "SkyClip");
    // A covers [0, 3] and B covers [2, 6]. They share 3 - 2 = 1 second, which becomes the ease-out
    // of A and the ease-in of B, though neither clip names an ease.
    EXPECT_DOUBLE_EQ(clips[0].easeOutDuration, 1.0) << "overlap becomes a cross-fade";
    EXPECT_DOUBLE_EQ(clips[1].easeInDuration, 1.0);
}

TEST_F(TimelineTest, BadItemsAreReportedWithFileAndItemAndSkipped) {
    // The last two numbers are the markers and clips that survive over the whole asset. They show
    // that only the bad item is dropped and its neighbours stay.
    struct Case {
        const char* name;
        json track;
        std::string error;
        int markers;
        int clips;
    };
    // The messages say "track 1" because the loop puts a good track at index 0. Clip and marker
    // numbers are positions in the file. The limits count as inside: with a duration of 10 the
    // marker at 10 stays and the one at 11 goes. A bad easeIn costs only that field, so its clip
    // is still counted.
    const Case cases[] = {
        {"unknown track type", {{"type", "LaserTrack"}, {"name", "Lasers"}},
         "Timeline scenes/test.timeline.json: track 1 \"Lasers\": unknown track type \"LaserTrack\"; skipped", 0, 0},
        {"clip ends before it starts",
         {{"type", "ValueTrack"}, {"name", "V"}, {"clips", json::array({{{"name", "late"}, {"start", 3}, {"end", 1}}, {{"start", 0}, {"end", 1}}})}},
         "Timeline scenes/test.timeline.json: track 1 \"V\", clip 0 \"late\": ends before it starts; skipped", 0, 1},
        {"marker outside the asset",
         {{"type", "MarkerTrack"}, {"name", "M"}, {"markers", json::array({{{"time", 11}, {"type", "PauseMarker"}}, {{"time", 10}, {"type", "PauseMarker"}}})}},
         "Timeline scenes/test.timeline.json: track 1 \"M\", marker 0 (PauseMarker): time 11 is outside the timeline; "
         "skipped",
         1, 0},
        {"field of the wrong kind",
         {{"type", "ValueTrack"}, {"name", "V"}, {"clips", json::array({{{"start", 0}, {"end", 1}, {"easeIn", "slow"}}})}},
         "Timeline scenes/test.timeline.json: track 1 \"V\", clip 0: easeIn must be a number of seconds, 0 or more; "
         "ignored",
         0, 1},
        {"unknown marker type",
         {{"type", "MarkerTrack"}, {"name", "M"}, {"markers", json::array({{{"time", 1}, {"type", "Nope"}}})}},
         "Timeline scenes/test.timeline.json: track 1 \"M\", marker 0: unknown marker type \"Nope\"; skipped", 0, 0},
    };
    for (const auto& c : cases) {
        capture.Clear();
        json doc = {{"duration", 10.0},
                    {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "first"}}, c.track})}};
        auto a = Load(doc);
        ASSERT_TRUE(a) << c.name;
        // The whole list is compared, so a second error for the same fault fails too.
        EXPECT_EQ(capture.texts(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.name;
        auto tracks = a->GetOutputTracks();
        int markers = 0, clips = 0;
        for (auto* t : tracks) {
            markers += t->GetMarkerCount();
            clips += static_cast<int>(t->GetClips().size());
        }
        EXPECT_EQ(markers, c.markers) << c.name;
        EXPECT_EQ(clips, c.clips) << c.name;
    }
    // Faults of the document itself, unlike those of a single item, give no timeline at all. Each
    // one still reports one error.
    capture.Clear();
    EXPECT_FALSE(tl::LoadTimelineText("[1, 2]", "x.json"));
    EXPECT_FALSE(tl::LoadTimelineText("{ nope", "y.json"));
    EXPECT_FALSE(Load({{"duration", "long"}}));
    EXPECT_EQ(capture.texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Timeline x.json: not a timeline (an object is expected)",
                                        "Timeline y.json: not valid JSON",
                                        "Timeline scenes/test.timeline.json: duration must be a number of seconds, 0 or more"}));
}

TEST_F(TimelineTest, MarkersCrossedForwardAtAnyFrameSizeArriveOnceInOrder) {
    // Markers at 0, on likely frame edges, close together, and at the very end.
    const std::vector<double> times = {0.0, 0.25, 0.5, 0.5, 1.0 / 3.0, 1.0, 1.0001, 1.9, 2.0};
    // The sizes run from about 120 frames for the two seconds to a single frame that passes the
    // whole timeline and its end at once.
    const float frameSizes[] = {1.0f / 60, 1.0f / 30, 0.1f, 0.25f, 0.7f, 5.0f};
    auto asset = Load(MarkerDoc(times, 2.0));
    std::vector<std::string> expected;
    std::vector<double> sorted = times;
    // The list above is not in order, as 1/3 comes after the two markers at 0.5. Both of those are
    // expected, so markers at equal times must not be merged.
    std::sort(sorted.begin(), sorted.end());
    for (double t : sorted) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "CueMarker@%g", t);
        expected.push_back(buf);
    }
    for (float dt : frameSizes) {
        // All rounds share one asset but have their own director and recorder, so delivery must
        // not leave marks on the asset.
        auto* d = MakeDirector(asset);
        d->Play();
        // The cap keeps a director that never stops from hanging the test. At the smallest step
        // 400 frames cover more than 6 seconds, well over the 2 that are needed.
        for (int i = 0; i < 400 && d->isPlaying(); ++i) eng.Step(dt);
        EXPECT_EQ(recorder->heard, expected) << "dt " << dt;
        EXPECT_FALSE(d->isPlaying()) << "dt " << dt;
    }
}

TEST_F(TimelineTest, NegativeSpeedRunsBackBelowZeroAndSendsNothing) {
    auto* d = MakeDirector(Load(MarkerDoc({0.5, 1.0}, 2.0)));
    d->SetTime(1.5);
    d->SetSpeed(-2.0);
    d->Play();
    // Four frames of 0.25 at speed -2 move the time by -2, from 1.5 to -0.5. On the way it passes
    // both markers and the start of the timeline, and neither stops it nor sends anything.
    eng.StepFrames(4, 0.25f);
    EXPECT_DOUBLE_EQ(d->time(), -0.5);
    EXPECT_TRUE(d->isPlaying());
    EXPECT_TRUE(recorder->heard.empty());
}

// A marker exactly at the target of a jump counts as passed. This differs from the start of
// playback, where the test above expects the marker at 0 to be sent.
TEST_F(TimelineTest, JumpsSendNothingAndPlayResumesFromTheTarget) {
    auto* d = MakeDirector(Load(MarkerDoc({0.2, 0.6, 1.0, 1.4}, 2.0)));
    d->Play();
    eng.Step(0.25f);  // 0.2 sent
    d->SetTime(1.0);  // skips 0.6 and lands on 1.0
    eng.Step(0.25f);  // 1.0 < m <= 1.25: nothing
    eng.Step(0.25f);  // 1.4
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"CueMarker@0.2", "CueMarker@1.4"}));
}

TEST_F(TimelineTest, WrapAtTheEnd) {
    struct Case {
        tl::DirectorWrapMode mode;
        double time;
        std::string event;
    };
    const Case cases[] = {{tl::DirectorWrapMode::Hold, 1.0, "paused"}, {tl::DirectorWrapMode::None, 0.0, "stopped"}};
    for (const auto& c : cases) {
        auto* d = MakeDirector(Load(MarkerDoc({1.0}, 1.0)));
        d->extrapolationMode = c.mode;
        std::vector<std::string> events;
        d->played.Add([&](tl::Director&) { events.push_back("played"); });
        d->paused.Add([&](tl::Director&) { events.push_back("paused"); });
        d->stopped.Add([&](tl::Director&) { events.push_back("stopped"); });
        d->Play();
        // The frames reach 0.4, 0.8 and 1.2, so the third one passes the end at 1.0. Hold then
        // stands at 1.0, while None goes back to 0.
        eng.StepFrames(3, 0.4f);
        EXPECT_EQ(events, (std::vector<std::string>{"played", c.event}));
        EXPECT_DOUBLE_EQ(d->time(), c.time);
        // Both modes end in the same state, so only the event and the time tell a held director
        // from a stopped one.
        EXPECT_EQ(d->state(), tl::PlayState::Paused);
        EXPECT_EQ(recorder->heard, std::vector<std::string>{"CueMarker@1"}) << "the end marker is reached";
    }
}

TEST_F(TimelineTest, AReceiverThatStopsOrMovesTheDirectorEndsTheFrameOnePausingDoesNot) {
    // A receiver acts on the marker at 0.2 of a frame that crosses 0.1, 0.2 and 0.3; then the
    // director plays on for one more frame.
    using Act = std::function<void(tl::Director&)>;
    // firstFrame is the record after one step of 0.5. afterResume is the whole record after the
    // second step, the first frame included.
    struct Case {
        const char* name;
        Act act;
        std::vector<std::string> firstFrame;
        std::vector<std::string> afterResume;
    };
    // Stopping at 0.2 holds back 0.3 in that frame. If the time then goes back to 0, the next step
    // crosses all three markers again, which gives the five entries of twice.
    const std::vector<std::string> upTo2{"CueMarker@0.1", "CueMarker@0.2"};
    const std::vector<std::string> all{"CueMarker@0.1", "CueMarker@0.2", "CueMarker@0.3"};
    const std::vector<std::string> twice{"CueMarker@0.1", "CueMarker@0.2", "CueMarker@0.1", "CueMarker@0.2",
                                         "CueMarker@0.3"};
    const Case cases[] = {
        {"pause standing on the marker",
         [](tl::Director& d) {
             // The pause alone would let the frame finish. Setting the time to 0.2 ends it, and
             // 0.3 then lies ahead of the director and arrives after the resume.
             d.Pause();
             d.SetTime(0.2);
         },
         upTo2, all},
        // The time is already past 0.3 and resumes from there: holding 0.3 back would lose it.
        {"pause only", [](tl::Director& d) { d.Pause(); }, all, all},
        {"stop", [](tl::Director& d) { d.Stop(); }, upTo2, twice},
        {"jump back", [](tl::Director& d) { d.SetTime(0.0); }, upTo2, twice},
        // The first asset is freed here, while its markers are being sent.
        {"another asset", [this](tl::Director& d) { d.Play(Load(MarkerDoc({0.4}, 1.0))); }, upTo2,
         {"CueMarker@0.1", "CueMarker@0.2", "CueMarker@0.4"}},
    };
    for (const auto& c : cases) {
        // The test keeps no reference of its own to the asset, so the director's can be the last
        // one. That is what lets the "another asset" case free it in the middle of a frame.
        auto* d = MakeDirector(Load(MarkerDoc({0.1, 0.2, 0.3}, 1.0)));
        bool acted = false;
        recorder->onMarker = [&](tl::Director& dir, const tl::Marker& m) {
            // The flag limits the act to the first time 0.2 is heard. After a stop or a jump back
            // the marker comes round again, and acting once more would cut the second frame short
            // as well.
            if (m.time == 0.2 && !acted) {
                acted = true;
                c.act(dir);
            }
        };
        d->Play();
        eng.Step(0.5f);
        EXPECT_EQ(recorder->heard, c.firstFrame) << c.name;
        // Resumes the cases that were paused or stopped; the others are still playing at this
        // point.
        d->Play();
        eng.Step(0.5f);
        EXPECT_EQ(recorder->heard, c.afterResume) << c.name;
    }
}

TEST_F(TimelineTest, MixerWeightsFollowTheClipBlends) {
    json doc = {{"duration", 6.0},
                {"tracks",
                 json::array({{{"type", "RecordTrack"},
                               {"name", "R"},
                               {"binding", "Receiver"},
                               {"clips", json::array({{{"start", 0}, {"end", 3}, {"easeIn", 1}},
                                                      {{"start", 2}, {"end", 5}},  // cross-fades over [2, 3]
                                                      {{"start", 5}, {"end", 6}, {"easeOut", 0.5}}})}}})}};
    auto* d = MakeDirector(Load(doc));
    auto* mixer = static_cast<RecordingMixer*>(nullptr);
    struct Case {
        double time;
        std::vector<float> w;
    };
    // Clip 0 eases in over 1 second, so at 0.5 its weight is 0.5. At 2.25 clip 1 is a quarter into
    // the shared second, which gives 0.25 against 0.75. Clip 2 only touches clip 1 at 5, so there
    // is no cross-fade; at 5.75 half of its 0.5 second ease-out is left. Before the start all
    // weights are 0.
    const Case cases[] = {
        {0.0, {0, 0, 0}},      {0.5, {0.5f, 0, 0}},   {1.5, {1, 0, 0}},    {2.25, {0.75f, 0.25f, 0}},
        {2.5, {0.5f, 0.5f, 0}}, {4.0, {0, 1, 0}},     {5.75, {0, 0, 0.5f}}, {-1.0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        d->SetTime(c.time);
        d->Evaluate();  // paused: explicit evaluation still runs the mixer
        // Read after Evaluate, because the pointer is set only when the director has its mixer
        // made.
        mixer = g_lastMixer;
        ASSERT_TRUE(mixer);
        const auto& w = mixer->weights.back();
        ASSERT_EQ(w.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.w[i], 1e-6f) << "t=" << c.time << " clip " << i;
    }
    EXPECT_EQ(mixer->lastBound, d->GetReferenceValue("Receiver"));
    // At speed 0 while playing the mixer runs every frame, at the same time.
    d->SetSpeed(0.0);
    d->Play();
    std::size_t before = mixer->times.size();
    // The time is still -1 from the last case, and speed 0 keeps it there. The count must grow by
    // one per frame all the same.
    eng.StepFrames(3, 0.1f);
    EXPECT_EQ(mixer->times.size(), before + 3);
    EXPECT_EQ(mixer->times.back(), -1.0);
    // A deferred evaluation runs at the end of the frame, after the frame's own.
    d->Pause();
    d->SetTime(4.0);
    // Unlike Evaluate, this doesn't run the mixer at once: the next line still finds the old time.
    // The director is paused, so nothing but this request brings 4.0 to the mixer.
    d->DeferredEvaluate();
    EXPECT_EQ(mixer->times.back(), -1.0);
    eng.Step(0.1f);
    EXPECT_EQ(mixer->times.back(), 4.0);
}

TEST_F(TimelineTest, BlendMixerDrivenDirectlyAndThroughADirector) {
    // Directly, with made-up weights: no director, no asset.
    ValueBehaviour a, b;
    a.value = 2;
    b.value = 10;
    BlendMixer direct;
    // The inputs point at a and b, which must live until ProcessFrame returns. The result is 0.75
    // * 2 + 0.25 * 10 = 4.
    tl::MixerInput inputs[] = {{0.75f, &a, nullptr, 0.0}, {0.25f, &b, nullptr, 0.0}};
    direct.ProcessFrame({}, nullptr, inputs);
    EXPECT_FLOAT_EQ(direct.result, 4.0f);

    json doc = {{"tracks",
                 json::array({{{"type", "ValueTrack"},
                               {"name", "V"},
                               {"clips", json::array({{{"start", 0}, {"end", 2}, {"payload", {{"value", 2}}}},
                                                      {{"start", 1}, {"end", 3}, {"payload", {{"value", 10}}}}})}}})}};
    auto* d = MakeDirector(Load(doc));
    // The clips overlap over [1, 2], so at 1.25 the weights are 0.75 and 0.25, the same as those
    // made up above, and the result must be 4 again.
    d->SetTime(1.25);
    d->Evaluate();
    // The cast relies on the track being a "ValueTrack", whose factory makes nothing but
    // BlendMixer.
    auto* mixer = static_cast<BlendMixer*>(d->GetMixer(d->playableAsset->GetOutputTracks()[0]));
    ASSERT_TRUE(mixer);
    EXPECT_FLOAT_EQ(mixer->result, 4.0f);
}

TEST_F(TimelineTest, GraphNotificationsFollowTheDirector) {
    json doc = {{"duration", 10.0}, {"tracks", json::array({{{"type", "RecordTrack"}, {"name", "R"}}})}};
    auto* d = MakeDirector(Load(doc));
    d->Play();
    d->SetSpeed(0.0);
    d->SetSpeed(-1.0);
    d->Pause();
    d->Pause();
    d->Play();
    d->Stop();
    d->Evaluate();
    // The first Play gives "graph" and "play". Changing the speed, even to 0 or below, gives
    // nothing, nor does the second Pause. Play after a pause keeps the graph. Stop gives "pause"
    // and drops the graph, so Evaluate has to start a new one, without a "play". No frame is
    // stepped, so all of these arrive during the calls.
    EXPECT_EQ(g_events, (std::vector<std::string>{"graph", "play", "pause", "play", "pause", "graph"}));
    EXPECT_EQ(d->time(), 0.0);
    EXPECT_TRUE(d->graphValid());
}

TEST_F(TimelineTest, DirectorsAdvanceOnGameTime) {
    auto* d = MakeDirector(Load(MarkerDoc({}, 10.0)));
    d->SetSpeed(2.0);
    d->Play();
    engine::Time::SetScale(0.5f);
    // Two frames of 0.5 at time scale 0.5 and speed 2 make 2 * 0.5 * 0.5 * 2 = 1 second.
    eng.StepFrames(2, 0.5f);
    EXPECT_DOUBLE_EQ(d->time(), 1.0);
    engine::Time::SetScale(0.0f);
    eng.StepFrames(2, 0.5f);
    EXPECT_DOUBLE_EQ(d->time(), 1.0);
    // The scale goes back to 1 first, so that only the inactive object can explain why the time
    // stands still.
    engine::Time::SetScale(1.0f);
    d->entity()->SetActive(false);
    eng.StepFrames(2, 0.5f);
    EXPECT_DOUBLE_EQ(d->time(), 1.0) << "an inactive director stands";
}

// The directors keep an asset's list of output tracks from frame to frame; tracks added in code
// afterwards join it, markers and all.
TEST_F(TimelineTest, TracksAddedAfterTheListWasReadJoinIt) {
    auto asset = Load(MarkerDoc({0.5}, 3.0));
    auto* d = MakeDirector(asset);
    d->Play();
    eng.Step(1.0f);
    // Reading the count here makes sure the list has been built before any track is added.
    ASSERT_EQ(asset->outputTrackCount(), 1);
    auto track = [](const char* name, const char* type) {
        auto t = std::make_unique<tl::TrackAsset>();
        t->name = name;
        t->typeName = type;
        // The same binding as the "Cues" track, so the recorder hears the markers of tracks made
        // here.
        t->bindingName = "Receiver";
        return t;
    };
    tl::TrackAsset& group = asset->AddTrack(track("Group", "GroupTrack"));
    EXPECT_EQ(asset->outputTrackCount(), 1) << "a group is no output";
    tl::TrackAsset& late = group.AddChildTrack(track("Late", "MarkerTrack"));
    auto m = std::make_unique<PauseMarker>();
    // The first step ended at 1.0 and the next one ends at 2.0, so this marker lies in the frame
    // about to run.
    m->time = 1.5;
    late.AddMarker(std::move(m));
    eng.Step(1.0f);
    ASSERT_EQ(recorder->heard.size(), 2u);
    // Only the part from the '@' on is compared; the type name before it is left open.
    EXPECT_EQ(recorder->heard[1].substr(recorder->heard[1].find('@')), "@1.5") << "the marker of the late track";
    asset->AddTrack(track("Last", "MarkerTrack"));
    std::vector<std::string> names;
    for (const tl::TrackAsset* t : asset->outputTracks()) names.push_back(t->name);
    // "Group" is missing from the list, while its child "Late" stands between the two root tracks.
    EXPECT_EQ(names, (std::vector<std::string>{"Cues", "Late", "Last"}));
    EXPECT_EQ(asset->GetOutputTracks().size(), 3u);
}

}  // namespace
