// Cost per frame of the tween and timeline facilities against the 16.7 ms frame budget at 60 fps:
// 5,000 live tweens (plain tweens and sequences) and a director with 200 markers on 20 tracks
// (marker tracks with receivers and blended tracks with mixers). Target: under 1 % of the budget.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/timeline/director.hpp"
#include "engine/tween/tween.hpp"

namespace tw = engine::tween;
namespace tl = engine::timeline;

namespace {

// Builds a scene of live tweens and a playing timeline, then times it whole and in parts. The
// Scene constructor registers the timeline types, starts tweens that write into one shared float
// buffer, and gives the director an asset assembled in memory. The benchmarks drive the tween
// update, the director or the engine's step, each with the same fixed time step. Once they are
// done, main builds one more Scene and prints its mean frame time as a share of the budget.
constexpr float kDt = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 1.0 / 60.0;

struct Cue : tl::Marker {};

struct Counter : engine::Component, tl::INotificationReceiver {
    long heard = 0;
    void OnNotify(tl::Director&, const tl::Marker&) override { ++heard; }
};

// Adds up the input weights and keeps the sum in a member. The bound object is left untouched, so
// the cost is that of blending and not of applying a result.
struct SumMixer : tl::TrackMixer {
    float value = 0;
    void ProcessFrame(const tl::FrameData&, engine::Object*, std::span<const tl::MixerInput> in) override {
        float v = 0;
        for (const auto& i : in) v += i.weight;
        value = v;
    }
};

// Every Scene calls this, and several are built in one process, so the static flag keeps each type
// from being registered twice.
void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    tl::RegisterMarkerType<Cue>("Cue");
    tl::RegisterTrackType("SumTrack", {.createBehaviour = {}, .createMixer = [](const tl::TrackAsset&) {
                                           return std::unique_ptr<tl::TrackMixer>(std::make_unique<SumMixer>());
                                       }});
}

// 10 marker tracks of 20 markers and 10 blended tracks of 8 overlapping clips, over 20 s.
std::shared_ptr<tl::TimelineAsset> MakeAsset() {
    nlohmann::json tracks = nlohmann::json::array();
    for (int t = 0; t < 20; ++t) {
        nlohmann::json track = {{"name", "t" + std::to_string(t)}, {"binding", "Receiver"}};
        if (t % 2 == 0) {
            track["type"] = "MarkerTrack";
            nlohmann::json markers = nlohmann::json::array();
            // The offset grows with the track: track 18 places its markers at 0.9, 1.9 up to 19.9
            // s, inside the 20 s duration, and no two marker tracks fire at the same moment.
            for (int m = 0; m < 20; ++m) markers.push_back({{"time", m + 0.05 * t}, {"type", "Cue"}});
            track["markers"] = markers;
        } else {
            track["type"] = "SumTrack";
            nlohmann::json clips = nlohmann::json::array();
            // Clips start every 2.5 s and last 3 s, so neighbours overlap by 0.5 s: clip 0 covers
            // 0 to 3 and clip 1 covers 2.5 to 5.5.
            for (int c = 0; c < 8; ++c) clips.push_back({{"start", c * 2.5}, {"end", c * 2.5 + 3.0}});
            track["clips"] = clips;
        }
        tracks.push_back(track);
    }
    return tl::LoadTimeline({{"name", "bench"}, {"duration", 20.0}, {"tracks", tracks}}, "bench");
}

struct Scene {
    engine::Engine eng;
    // The tweens hold raw pointers to these elements, so the vector must not be resized while they
    // run.
    std::vector<float> values = std::vector<float>(5000, 0.0f);
    tl::Director* director = nullptr;

    Scene() {
        Register();
        // 4,000 plain tweens with endless yoyo loops, so they stay live.
        for (int i = 0; i < 4000; ++i) {
            float* v = &values[i];
            // Durations run from 0.5 s to about 4.5 s, which spreads the loop turns over different
            // frames.
            tw::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
                .SetLoops(-1, tw::LoopType::Yoyo);
        }
        // 200 endless sequences of five tweens each.
        for (int s = 0; s < 200; ++s) {
            auto seq = tw::NewSequence();
            for (int k = 0; k < 5; ++k) {
                float* v = &values[4000 + s * 5 + k];
                auto t = tw::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.3f);
                // Even tweens are appended and odd ones joined, giving the groups 0+1, 2+3 and 4
                // in each sequence.
                if (k % 2 == 0)
                    seq.Append(t);
                else
                    seq.Join(t);
            }
            seq.AppendCallback([] {}).SetLoops(-1, tw::LoopType::Restart);
        }
        auto* go = engine::Entity::Create("director");
        director = go->AddComponent<tl::Director>();
        director->playableAsset = MakeAsset();
        auto* target = engine::Entity::Create("receiver");
        target->AddComponent<Counter>();
        director->SetReferenceValue("Receiver", target);
        director->extrapolationMode = tl::DirectorWrapMode::Hold;
        director->Play();
    }

    // Restarts the timeline from zero if the director has stopped, so long runs keep measuring a
    // playing director.
    void Frame() {
        eng.Step(kDt);
        if (!director->isPlaying()) {
            director->SetTime(0.0);
            director->Play();
        }
    }
};

void BM_TweensOnly(benchmark::State& state) {
    Scene s;
    s.director->Stop();
    for (auto _ : state) tw::Update(kDt, kDt);
    state.counters["live_tweens"] = tw::TotalActiveTweens();
}
BENCHMARK(BM_TweensOnly)->Unit(benchmark::kMicrosecond);

void BM_DirectorOnly(benchmark::State& state) {
    Scene s;
    // Drops the tweens the Scene constructor started, leaving only the director's work.
    tw::Clear();
    for (auto _ : state) {
        s.director->Advance(kDt);
        if (!s.director->isPlaying()) {
            s.director->SetTime(0.0);
            s.director->Play();
        }
    }
}
BENCHMARK(BM_DirectorOnly)->Unit(benchmark::kMicrosecond);

void BM_WholeFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

// The frame of an engine with nothing in it, to take out of the whole frame's cost.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine eng;
    for (auto _ : state) eng.Step(kDt);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// Returns mean seconds per frame of wall time; frames must be above zero because it is the
// divisor.
double MeasureFrames(Scene& s, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) s.Frame();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t1 - t0).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Scene s;
    MeasureFrames(s, 120);  // warm up
    // 1,200 frames at 1/60 s advance 20 s, the full length of the timeline, so the mean takes in
    // quiet and busy stretches alike.
    double perFrame = MeasureFrames(s, 1200);
    std::printf("tweens (5000 live) + director (200 markers, 20 tracks): %.1f us per frame = %.3f %% of the "
                "16.7 ms budget (target < 1 %%)\n",
                perFrame * 1e6, 100.0 * perFrame / kBudgetSeconds);
    return 0;
}
