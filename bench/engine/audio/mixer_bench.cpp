// 64 decoded voices mixed through buses, VCAs and a snapshot. The reference is the audio time
// itself: the mixer's CPU time per second of output, which must stay under 5 % of one core.
// Also the opening of the game's audio project, part of a start of the program (the reference:
// the 50 ms start), and what its sounds then cost when each event is first used.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/studio.hpp"

namespace {

using namespace engine::audio;

constexpr int kVoices = 64;

const char* kProject = R"({
  "buses": [{"path": "bus:/MUSIC"}, {"path": "PauseGroup1", "parent": "bus:/MUSIC"},
            {"path": "bus:/SD_OTHERS"}, {"path": "bus:/VOICES"}],
  "vcas": [{"path": "vca:/MUSIC", "buses": ["bus:/MUSIC"]}, {"path": "vca:/SD_OTHERS", "buses": ["bus:/SD_OTHERS"]}],
  "events": [
    {"path": "music", "loop": true, "file": "sounds/music_loop.ogg", "bus": "PauseGroup1"},
    {"path": "ambience", "loop": true, "file": "sounds/ambience_loop.ogg", "bus": "bus:/SD_OTHERS"},
    {"path": "click", "loop": true, "file": "sounds/ui_click.ogg", "bus": "bus:/VOICES"}
  ],
  "snapshots": [{"path": "PauseFades", "buses": {"bus:/MUSIC": 0.3}}]
})";

std::unique_ptr<System> makeSystem() {
  auto sys = std::make_unique<System>(parseProject(kProject, "bench.json", AUDIO_CONTENT),
                                      Settings{Mode::Manual, std::make_shared<NullSink>(), 480});
  const char* paths[] = {"music", "ambience", "click"};
  for (int i = 0; i < kVoices; ++i) {
    EventDescription d;
    sys->getEvent(paths[i % 3], &d);
    EventInstance inst;
    d.createInstance(&inst);
    inst.start();
  }
  EventDescription snap;
  sys->getEvent("PauseFades", &snap);
  EventInstance s;
  snap.createInstance(&s);
  s.start();
  Vca vca;
  sys->getVCA("vca:/MUSIC", &vca);
  vca.setVolume(0.7f);
  sys->pump();
  return sys;
}

void BM_Mix64Voices(benchmark::State& state) {
  auto sys = makeSystem();
  for (auto _ : state) sys->pump();
  state.SetItemsProcessed(state.iterations() * sys->blockFrames());
  state.counters["audio_s_per_iter"] = static_cast<double>(sys->blockFrames()) / kSampleRate;
}
BENCHMARK(BM_Mix64Voices);

// As the program opens it before its first scene.
void BM_OpenGameProject(benchmark::State& state) {
  for (auto _ : state) {
    Project p = loadProjectFile(AUDIO_CONTENT "/project.json");
    benchmark::DoNotOptimize(p.events.data());
  }
}
BENCHMARK(BM_OpenGameProject)->Unit(benchmark::kMillisecond);

// The opening, then one instance of every event: every sound of the project decoded.
void BM_OpenGameProjectAndUseEveryEvent(benchmark::State& state) {
  for (auto _ : state) {
    Project p = loadProjectFile(AUDIO_CONTENT "/project.json");
    std::vector<std::string> paths;
    for (const EventDef& e : p.events) paths.push_back(e.path);
    System sys(std::move(p), Settings{Mode::Manual, std::make_shared<NullSink>(), 480});
    for (const std::string& path : paths) {
      EventDescription d;
      EventInstance inst;
      if (sys.getEvent(path, &d) == Result::Ok) d.createInstance(&inst);
    }
  }
}
BENCHMARK(BM_OpenGameProjectAndUseEveryEvent)->Unit(benchmark::kMillisecond);

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  auto sys = makeSystem();
  constexpr double kAudioSeconds = 20.0;
  double t0 = cpuSeconds();
  sys->pumpSeconds(kAudioSeconds);
  double cpu = cpuSeconds() - t0;
  double ratio = cpu / kAudioSeconds;
  std::printf("mixer: %d voices, %.1f s of 48 kHz stereo audio in %.3f s of CPU\n", kVoices, kAudioSeconds, cpu);
  std::printf("ratio mixer CPU time / audio time: %.4f (%.2f %% of one core; target < 5 %%)\n", ratio, ratio * 100.0);
  return ratio < 0.05 ? 0 : 1;
}
