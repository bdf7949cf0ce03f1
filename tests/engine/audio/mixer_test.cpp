/*
 * Plays events through the audio system, captures what it renders and judges the result by its
 * level in chosen time windows. Audio time moves on only as a test pumps it, so the seconds pumped
 * so far give the position in the recording, and a change made between two pumps takes effect at a
 * known moment. Windows often leave a margin around such a moment, which keeps ramps and fades out
 * of the measurement. The last tests repeat the idea through a WAV file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "audio_test_support.hpp"
#include "engine/audio/studio.hpp"

namespace {

using namespace engine::audio;
using audio_test::rms;

// A sine's RMS is its amplitude over the square root of 2: 0.5 / 1.414 = 0.354.
constexpr double kToneRms = 0.354;  // the tone fixture's level

// The sink is declared before the system because members are initialised in that order and the
// system's settings take the sink.
struct Rig {
  std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
  System sys;
  Rig() : sys(audio_test::testProject(), Settings{Mode::Manual, sink, 480}) {}

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers may drop
  // the returned handle and still expect the sound to play on.
  EventInstance start(const char* path) {
    EventDescription d;
    EXPECT_EQ(sys.getEvent(path, &d), Result::Ok);
    EventInstance i;
    d.createInstance(&i);
    i.start();
    return i;
  }
  std::vector<float> out() const { return sink->samples(); }
};

TEST(AudioMixer, StopWithFadeReachesSilenceAfterTheFadeTime) {
  Rig r;
  EventInstance music = r.start("event:/MUSIC/tone");
  r.sys.pumpSeconds(0.2);
  music.stop(StopMode::AllowFadeout);  // this event fades over 0.1 s
  r.sys.pumpSeconds(0.3);
  auto s = r.out();
  EXPECT_NEAR(rms(s, 0.05, 0.2), kToneRms, 0.02);
  // The fade runs from 0.2 to 0.3 s. Comparing its two halves shows the level falling gradually,
  // and the 0.01 floor shows that it has not been cut short.
  double firstHalf = rms(s, 0.2, 0.25);
  double secondHalf = rms(s, 0.25, 0.3);
  EXPECT_LT(firstHalf, kToneRms * 0.9);
  EXPECT_GT(firstHalf, secondHalf);
  EXPECT_GT(secondHalf, 0.01);
  EXPECT_EQ(rms(s, 0.3, 0.5), 0.0);
}

TEST(AudioMixer, ImmediateStopIsSilentFromTheNextBlock) {
  Rig r;
  EventInstance music = r.start("event:/MUSIC/tone");
  r.sys.pumpSeconds(0.2);
  music.stop(StopMode::Immediate);
  r.sys.pumpSeconds(0.2);
  EXPECT_EQ(rms(r.out(), 0.2, 0.4), 0.0);
}

struct PauseCase {
  const char* name;
  const char* bus;  // nullptr: pause the instance itself
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class Pausing : public ::testing::TestWithParam<PauseCase> {};

// The tone plays on PauseGroup1, a child of bus:/MUSIC.
TEST_P(Pausing, SilencesAndHoldsThePositionUntilResumed) {
  Rig r;
  EventInstance music = r.start("event:/MUSIC/tone");
  r.start("event:/VOICE/tone");
  r.sys.pumpSeconds(0.1);
  Bus bus;
  // An ASSERT in here returns only from the lambda, so the test body goes on after a failure.
  auto setPaused = [&](bool p) {
    if (GetParam().bus == nullptr) {
      ASSERT_EQ(music.setPaused(p), Result::Ok);
    } else {
      ASSERT_EQ(r.sys.getBus(GetParam().bus, &bus), Result::Ok);
      ASSERT_EQ(bus.setPaused(p), Result::Ok);
    }
  };
  setPaused(true);
  r.sys.pumpSeconds(0.2);
  int pos = 0;
  music.getTimelinePosition(&pos);
  // Positions are in milliseconds: 100 after 0.1 s of playing, unchanged by 0.2 s of pause, then
  // 200 after another 0.1 s.
  EXPECT_EQ(pos, 100);
  setPaused(false);
  r.sys.pumpSeconds(0.1);
  auto s = r.out();
  // Two tones in phase while both play; only the voice while the music is held.
  EXPECT_NEAR(rms(s, 0.02, 0.1), 2 * kToneRms, 0.04);
  EXPECT_NEAR(rms(s, 0.1, 0.3), kToneRms, 0.02);
  music.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 200);
  // The music resumes 0.2 s behind the voice, which is 440 * 0.2 = 88 whole periods, so the two
  // tones add up again.
  EXPECT_GT(rms(s, 0.3, 0.4), 1.5 * kToneRms);
}

INSTANTIATE_TEST_SUITE_P(Audio, Pausing,
                         ::testing::Values(PauseCase{"OwnBus", "PauseGroup1"}, PauseCase{"ParentBus", "bus:/MUSIC"},
                                           PauseCase{"Instance", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixer, StopOfAPausedInstanceIsAtOnce) {
  Rig r;
  EventInstance music = r.start("event:/MUSIC/tone");
  r.sys.pump();
  Bus bus;
  r.sys.getBus("PauseGroup1", &bus);
  bus.setPaused(true);
  // This event normally fades over 0.1 s, but on a paused bus the stop must not wait for the fade:
  // the next pump has to end it.
  music.stop(StopMode::AllowFadeout);
  r.sys.pump();
  PlaybackState st;
  music.getPlaybackState(&st);
  EXPECT_EQ(st, PlaybackState::Stopped);
}

TEST(AudioMixer, VcaVolumeScalesItsBusesOnly) {
  for (float vol : {1.0f, 0.5f, 0.25f, 0.0f}) {
    // A new rig for each volume, with the volume set before the start, so no ramp from an earlier
    // level enters the window.
    Rig r;
    Vca vca;
    ASSERT_EQ(r.sys.getVCA("vca:/MUSIC", &vca), Result::Ok);
    ASSERT_EQ(vca.setVolume(vol), Result::Ok);
    float back = -1;
    vca.getVolume(&back);
    EXPECT_EQ(back, vol);
    r.start("event:/MUSIC/tone");
    r.sys.pumpSeconds(0.2);
    EXPECT_NEAR(rms(r.out(), 0.02, 0.2), kToneRms * vol, 0.02) << vol;
  }
  Rig r;
  Vca vca;
  r.sys.getVCA("vca:/MUSIC", &vca);
  vca.setVolume(0.0f);
  // The negative volume is refused while the music VCA stands at 0; the voice must still come out
  // at full level.
  EXPECT_EQ(vca.setVolume(-1.0f), Result::ErrInvalidParam);
  r.start("event:/VOICE/tone");  // on bus:/VOICES: untouched by the music VCA
  r.sys.pumpSeconds(0.2);
  EXPECT_NEAR(rms(r.out(), 0.02, 0.2), kToneRms, 0.02);
}

// The largest change between neighbouring samples of one channel.
float largestStep(const std::vector<float>& s) {
  float worst = 0.0f;
  // Samples are interleaved stereo, so the previous sample of the same channel is two places back.
  for (std::size_t k = 2; k < s.size(); ++k) worst = std::max(worst, std::abs(s[k] - s[k - 2]));
  return worst;
}

struct VolumeChangeCase {
  const char* name;
  void (*change)(System&);
  double after;  // the tone's level once the change has taken effect, as a fraction
};

void PrintTo(const VolumeChangeCase& c, std::ostream* os) { *os << c.name; }

class VolumeChange : public ::testing::TestWithParam<VolumeChangeCase> {};

// A volume that jumps between two blocks clicks; spread over a block, no step between samples
// is larger than the tone's own (0.5 * 2 pi * 440 / 48000 = 0.029).
TEST_P(VolumeChange, RampsOverOneBlockWithoutAClick) {
  Rig r;
  r.start("event:/MUSIC/tone");
  r.sys.pumpSeconds(0.11);  // 48.4 periods: the change comes far from a zero crossing
  GetParam().change(r.sys);
  r.sys.pumpSeconds(0.1);
  auto s = r.out();
  // After 48.4 periods the sine stands at about 0.5 * sin(0.4 * 2 pi) = 0.29, so an abrupt cut to
  // silence would step by that much, far over the limit.
  EXPECT_LT(largestStep(s), 0.04f);
  EXPECT_NEAR(rms(s, 0.02, 0.11), kToneRms, 0.02);
  EXPECT_NEAR(rms(s, 0.12, 0.21), kToneRms * GetParam().after, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, VolumeChange,
    ::testing::Values(VolumeChangeCase{"VcaToSilence",
                                       [](System& s) {
                                         Vca v;
                                         s.getVCA("vca:/MUSIC", &v);
                                         v.setVolume(0.0f);
                                       },
                                       0.0},
                      VolumeChangeCase{"BusToAQuarter",
                                       [](System& s) {
                                         Bus b;
                                         s.getBus("PauseGroup1", &b);
                                         b.setVolume(0.25f);
                                       },
                                       0.25},
                      VolumeChangeCase{"SnapshotDucking",
                                       [](System& s) {
                                         EventDescription d;
                                         s.getEvent("PauseFades", &d);
                                         EventInstance i;
                                         d.createInstance(&i);
                                         i.start();
                                         // The instance is released right after its start and the
                                         // handle goes out of scope, yet the ducking must still
                                         // take hold.
                                         i.release();
                                       },
                                       0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixer, SnapshotDucksItsBusWhilePlayingAndFadesBack) {
  Rig r;
  r.start("event:/MUSIC/tone");
  r.sys.pumpSeconds(0.1);
  EventInstance pause = r.start("PauseFades");  // bus:/MUSIC to 0
  r.sys.pumpSeconds(0.2);
  pause.stop(StopMode::AllowFadeout);
  r.sys.pumpSeconds(0.2);
  auto s = r.out();
  EXPECT_NEAR(rms(s, 0.02, 0.1), kToneRms, 0.02);
  // The window opens 0.01 s after the snapshot starts, to leave out the ramp down. The later one
  // opens at 0.36 because the way back from 0.3 takes time too.
  EXPECT_EQ(rms(s, 0.11, 0.3), 0.0);
  EXPECT_NEAR(rms(s, 0.36, 0.5), kToneRms, 0.02);
}

TEST(AudioMixer, ResampledMonoSoundPlaysForItsLength) {
  Rig r;
  r.start("event:/SFX/blip");
  r.sys.pumpSeconds(0.4);
  auto s = r.out();
  EXPECT_NEAR(rms(s, 0.02, 0.23), kToneRms, 0.03);
  // The sound lasts 0.25 s, so its end lies between the two windows. A wrong resampling ratio
  // would move it into one of them.
  EXPECT_EQ(rms(s, 0.26, 0.4), 0.0);
  EXPECT_TRUE(r.sys.liveInstances().size() == 1u);  // stopped, never released
}

// A scripted sequence recorded to a WAV file and measured afterwards.
TEST(AudioMixer, WavRecordingHasSoundWherePlayedAndSilenceWhereStopped) {
  std::string path = (std::filesystem::temp_directory_path() / "engine_audio_recording.wav").string();
  {
    std::shared_ptr<WavFileSink> wav;
    ASSERT_EQ(WavFileSink::create(path, &wav), Result::Ok);
    System sys(audio_test::testProject(), Settings{Mode::Manual, wav, 480});
    EventDescription d;
    sys.getEvent("event:/MUSIC/tone", &d);
    EventInstance music;
    d.createInstance(&music);
    music.start();
    sys.pumpSeconds(0.3);       // 0.0-0.3 tone
    music.stop(StopMode::Immediate);
    sys.pumpSeconds(0.3);       // 0.3-0.6 silence
    sys.playOneShot("event:/SFX/blip");
    sys.pumpSeconds(0.4);       // 0.6-0.85 blip, then silence
  }
  std::vector<float> s;
  unsigned rate = 0, channels = 0;
  ASSERT_TRUE(readWavFile(path, &s, &rate, &channels));
  std::filesystem::remove(path);
  EXPECT_EQ(rate, 48000u);
  EXPECT_EQ(channels, 2u);
  // The three pumps add up to 1.0 s, which is 48000 frames of two samples each.
  EXPECT_EQ(s.size(), 48000u * 2);
  EXPECT_NEAR(rms(s, 0.02, 0.3), kToneRms, 0.02);
  EXPECT_LT(rms(s, 0.3, 0.6), 1e-4);
  EXPECT_NEAR(rms(s, 0.62, 0.83), kToneRms, 0.03);
  EXPECT_LT(rms(s, 0.86, 1.0), 1e-4);
}

TEST(AudioMixer, WavSinkThatCannotOpenIsAnError) {
  std::shared_ptr<WavFileSink> wav;
  EXPECT_EQ(WavFileSink::create("/nonexistent-dir/x.wav", &wav), Result::ErrOutputInit);
  // On failure the output pointer must stay empty, so a caller cannot mistake it for a usable
  // sink.
  EXPECT_FALSE(wav);
}

}  // namespace
