/*
 * Drives the audio system step by step in manual mode, where time passes only when a test pumps,
 * so states, positions and callback order can be checked exactly. Most tests build a System from
 * the shared test project, create an instance through the helpers, pump a chosen time and compare
 * results. VoiceClient plays the game's part for programmer sounds: it supplies the sound,
 * releases it and logs the calls it gets. Its callback holds a pointer to the client, so a test
 * has to pump until the line is destroyed before the client goes out of scope.
 */
#include "engine/audio/studio.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio_test_support.hpp"

namespace {

using namespace engine::audio;

// Logs are kept because some tests read back sys.callbacks() and sys.oneShots().
System makeManual(std::shared_ptr<Sink> sink = nullptr) {
  Settings s;
  s.mode = Mode::Manual;
  s.sink = std::move(sink);
  s.keepLogs = true;
  return System(audio_test::testProject(), s);
}

// gtest's ASSERT macros return void and cannot be used in a function with a result, so failures
// are recorded with EXPECT. The caller then gets an invalid handle, and its later calls answer
// errors.
EventInstance create(System& sys, const char* path) {
  EventDescription d;
  EXPECT_EQ(sys.getEvent(path, &d), Result::Ok) << path;
  EventInstance i;
  EXPECT_EQ(d.createInstance(&i), Result::Ok);
  return i;
}

PlaybackState stateOf(const EventInstance& i) {
  PlaybackState s = PlaybackState::Stopped;
  EXPECT_EQ(i.getPlaybackState(&s), Result::Ok);
  return s;
}

// Answers the middleware the way the game's voice player does, and writes down every call.
struct VoiceClient {
  // The System is borrowed, not owned. The bytes are the client's own copy, handed to createSound
  // whenever a sound is asked for.
  VoiceClient(System* s, std::vector<std::uint8_t> b) : sys(s), bytes(std::move(b)) {}
  System* sys;
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> log;
  // Outcome of the latest createSound call, so a test can see why a line stayed silent.
  Result createResult = Result::Ok;
  int userDataFreed = 0;
  // Turned off by a test that needs the handle to stay valid after the sound has ended, for
  // instance to read the Stopped state.
  bool releaseOnSoundStopped = true;

  EventCallback callback() {
    return [this](CallbackType type, EventInstance inst, void* params) {
      std::string entry = callbackTypeName(type);
      auto* props = static_cast<ProgrammerSoundProperties*>(params);
      if (type == CallbackType::CreateProgrammerSound) {
        // Adds the sound name the middleware asks for, which is how the log gets
        // "CREATE_PROGRAMMER_SOUND line".
        entry += std::string(" ") + props->name;
        CreateSoundExInfo ex;
        ex.length = bytes.size();
        Sound s;
        createResult = sys->createSound(reinterpret_cast<const char*>(bytes.data()),
                                        SoundMode::NonBlocking | SoundMode::OpenMemory | SoundMode::CreateStream |
                                            SoundMode::LoopNormal,
                                        &ex, &s);
        // Handed over even when creation failed. The sound is then invalid, and neither
        // DESTROY_PROGRAMMER_SOUND nor SOUND_STOPPED follows.
        props->sound = s;
        props->subsoundIndex = -1;
      } else if (type == CallbackType::DestroyProgrammerSound) {
        EXPECT_EQ(props->sound.release(), Result::Ok);
      } else if (type == CallbackType::SoundStopped) {
        if (releaseOnSoundStopped) {
          EXPECT_EQ(inst.release(), Result::Ok);
        }
      } else if (type == CallbackType::Destroyed) {
        void* ud = nullptr;
        EXPECT_EQ(inst.getUserData(&ud), Result::Ok);
        // Destroyed is the last callback, and the user data can still be read in it, so this is
        // the place to free what startLine allocated.
        delete static_cast<int*>(ud);
        ++userDataFreed;
      }
      log.push_back(entry);
      return Result::Ok;
    };
  }

  // User data and callback are set before the start, so the log begins with STARTED and the
  // Destroyed callback finds something to free.
  EventInstance startLine(const char* path = "event:/VOICE/lines") {
    EventInstance i = create(*sys, path);
    EXPECT_EQ(i.setUserData(new int(7)), Result::Ok);
    EXPECT_EQ(i.setCallback(callback()), Result::Ok);
    EXPECT_EQ(i.start(), Result::Ok);
    return i;
  }
};

using Strings = std::vector<std::string>;

// One way for a line to end, with the full log it must produce. The script acts on a line that has
// been started but not yet pumped.
struct OrderCase {
  const char* name;
  std::function<void(System&, EventInstance&)> script;  // runs after the start, before pumping
  Strings expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ProgrammerSoundOrder : public ::testing::TestWithParam<OrderCase> {};

// Compares two independent logs with the same expectation: the client's own and the one the System
// keeps. The client must also have freed its user data exactly once, and no instance or sound may
// be left over.
TEST_P(ProgrammerSoundOrder, CallbacksComeInOrderAndDestroyedLast) {
  System sys = makeManual();
  VoiceClient client(&sys, audio_test::fixtureBytes("speech_hello.ogg"));
  EventInstance line = client.startLine();
  GetParam().script(sys, line);
  // Long enough for the line to finish in all of the cases, including the one that starts over.
  sys.pumpSeconds(3.0);
  EXPECT_EQ(client.log, GetParam().expected);
  Strings recorded;
  for (const CallbackRecord& c : sys.callbacks()) {
    EXPECT_EQ(c.path, "event:/VOICE/lines");
    recorded.push_back(callbackTypeName(c.type));
    // The System's record is compared here by type alone, so the sound name is added by hand to
    // match the client's entry.
    if (c.type == CallbackType::CreateProgrammerSound) recorded.back() += " line";
  }
  EXPECT_EQ(recorded, GetParam().expected);
  EXPECT_EQ(client.userDataFreed, 1);
  EXPECT_FALSE(line.isValid());
  EXPECT_EQ(sys.liveSoundCount(), 0u);
  EXPECT_TRUE(sys.liveInstances().empty());
}

// Shared by lines that play out, fade or are cut: the client gets the same calls in the same order
// however the line ends.
const Strings kWholeLine{"STARTED", "CREATE_PROGRAMMER_SOUND line", "DESTROY_PROGRAMMER_SOUND", "SOUND_STOPPED",
                         "STOPPED", "DESTROYED"};

// The case names become part of the test names, so they must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Audio, ProgrammerSoundOrder,
    ::testing::Values(
        OrderCase{"PlaysToItsEnd", [](System&, EventInstance&) {}, kWholeLine},
        OrderCase{"FadedOutMidway",
                  [](System& s, EventInstance& i) {
                    // Lets the sound get under way, so the stop below has something to fade.
                    s.pumpSeconds(0.1);
                    i.stop(StopMode::AllowFadeout);
                  },
                  kWholeLine},
        OrderCase{"CutBeforeTheThreadRan", [](System&, EventInstance& i) { i.stop(StopMode::Immediate); }, kWholeLine},
        OrderCase{"RestartedWhilePlaying",
                  [](System& s, EventInstance& i) {
                    s.pumpSeconds(0.1);
                    // Starting a playing line first ends its current sound, then reports
                    // RESTARTED, with no STOPPED in between. The client releases the line at the
                    // first SOUND_STOPPED, yet the second sound still plays to its end, because a
                    // release waits for the instance to stop.
                    i.start();
                  },
                  {"STARTED", "CREATE_PROGRAMMER_SOUND line", "DESTROY_PROGRAMMER_SOUND", "SOUND_STOPPED", "RESTARTED",
                   "CREATE_PROGRAMMER_SOUND line", "DESTROY_PROGRAMMER_SOUND", "SOUND_STOPPED", "STOPPED",
                   "DESTROYED"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tone lasts half a second. It is still playing after 0.45 s and has stopped by 0.55 s,
// although the client asked for a looping sound.
TEST(AudioStudio, ProgrammerSoundLastsItsDecodedLength) {
  System sys = makeManual();
  VoiceClient client(&sys, audio_test::fixtureBytes("tone_440.ogg"));
  client.releaseOnSoundStopped = false;
  EventInstance line = client.startLine();
  sys.pumpSeconds(0.45);
  EXPECT_EQ(stateOf(line), PlaybackState::Playing);
  sys.pumpSeconds(0.1);
  EXPECT_EQ(stateOf(line), PlaybackState::Stopped);
  // The instance has already stopped, so one more pump is enough to destroy it.
  EXPECT_EQ(line.release(), Result::Ok);
  sys.pump();
  EXPECT_EQ(client.log.back(), "DESTROYED");
}

TEST(AudioStudio, FailedProgrammerSoundEndsTheInstanceQuietly) {
  System sys = makeManual();
  VoiceClient client(&sys, audio_test::fixtureBytes("tone_truncated.ogg"));
  EventInstance line = client.startLine();
  EXPECT_EQ(line.release(), Result::Ok);  // a failed sound never reports "sound stopped"
  sys.pump();
  // The sound is created with NonBlocking, yet damaged data is reported by the call itself and not
  // later through the open state.
  EXPECT_EQ(client.createResult, Result::ErrFileEof);
  EXPECT_EQ(client.log, (Strings{"STARTED", "CREATE_PROGRAMMER_SOUND line", "STOPPED", "DESTROYED"}));
}

TEST(AudioStudio, CallbackMaskSelectsTypes) {
  System sys = makeManual();
  Strings seen;
  EventInstance i = create(sys, "event:/SFX/timed");
  // The event also goes through STARTED and SOUND_STOPPED; the mask given as the second argument
  // keeps those from being delivered.
  i.setCallback(
      [&](CallbackType t, EventInstance, void*) {
        seen.push_back(callbackTypeName(t));
        return Result::Ok;
      },
      CallbackType::Stopped | CallbackType::Destroyed);
  i.start();
  i.release();
  sys.pumpSeconds(0.5);
  EXPECT_EQ(seen, (Strings{"STOPPED", "DESTROYED"}));
}

TEST(AudioStudio, ReleaseIsDeferredUntilTheInstanceStops) {
  System sys = makeManual();
  EventInstance music = create(sys, "event:/MUSIC/tone");
  bool destroyed = false;
  // Combining two types with | gives a mask, but a single type has to be cast to one.
  music.setCallback([&](CallbackType, EventInstance, void*) { destroyed = true; return Result::Ok; },
                    static_cast<CallbackMask>(CallbackType::Destroyed));
  music.start();
  sys.pump();
  ASSERT_EQ(music.release(), Result::Ok);
  sys.pumpSeconds(1.0);  // a loop: it would play for ever
  EXPECT_TRUE(music.isValid());
  EXPECT_EQ(stateOf(music), PlaybackState::Playing);
  EXPECT_FALSE(destroyed);

  music.stop(StopMode::AllowFadeout);
  // One pump makes the fade visible as Stopping. The 0.2 s after it outlast the fade, and the
  // release asked for earlier then takes effect.
  sys.pump();
  EXPECT_EQ(stateOf(music), PlaybackState::Stopping);
  sys.pumpSeconds(0.2);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(music.isValid());
  PlaybackState st;
  // A handle that outlives its instance answers an error on use, so callers may keep one without
  // tracking the instance's end.
  EXPECT_EQ(music.getPlaybackState(&st), Result::ErrInvalidHandle);
  EXPECT_EQ(music.start(), Result::ErrInvalidHandle);
}

TEST(AudioStudio, NeverStartedInstanceIsDestroyedAtTheNextStep) {
  System sys = makeManual();
  EventInstance i = create(sys, "event:/MUSIC/tone");
  EXPECT_EQ(stateOf(i), PlaybackState::Stopped);
  i.release();
  // Even with nothing to stop, release only marks the instance; the handle stays valid until the
  // next pump.
  EXPECT_TRUE(i.isValid());
  sys.pump();
  EXPECT_FALSE(i.isValid());
}

TEST(AudioStudio, PlaybackStatesAndStartRestarting) {
  System sys = makeManual();
  EventInstance i = create(sys, "event:/MUSIC/tone");
  i.start();
  // Before the first pump the instance is only Starting, as nothing has been mixed yet.
  EXPECT_EQ(stateOf(i), PlaybackState::Starting);
  sys.pumpSeconds(0.3);
  int pos = 0;
  i.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 300);
  i.start();
  sys.pump();
  i.getTimelinePosition(&pos);
  // The restart puts the position back to zero and one pump moves it on by 10 ms, so 300 becomes
  // 10 and not 310.
  EXPECT_EQ(pos, 10);
  EXPECT_EQ(stateOf(i), PlaybackState::Playing);
  i.stop(StopMode::Immediate);
  // Even an immediate stop is carried out by the next pump; until then the state reads Stopping.
  EXPECT_EQ(stateOf(i), PlaybackState::Stopping);
  sys.pump();
  EXPECT_EQ(stateOf(i), PlaybackState::Stopped);
}

TEST(AudioStudio, PumpingByFramesCarriesTheRemainder) {
  System sys = makeManual();
  // A 30th of a second is 1600 frames, which is three steps of 480 with 160 left over. Dropping
  // the rest each time would give 30 x 1440 = 43200 frames; carrying it gives 100 full steps, or
  // 48000.
  for (int frame = 0; frame < 30; ++frame) sys.pumpSeconds(1.0 / 30.0);  // one second at 30 frames a second
  EXPECT_EQ(sys.framesMixed(), 48000u);
  // 0.004 s is 192 frames, less than a step, so nothing is mixed yet. The 288 frames of the next
  // call complete the 480.
  sys.pumpSeconds(0.004);
  EXPECT_EQ(sys.framesMixed(), 48000u);
  sys.pumpSeconds(0.006);
  EXPECT_EQ(sys.framesMixed(), 48480u);
  EXPECT_EQ(sys.pumpSeconds(-1), Result::ErrInvalidParam);
}

TEST(AudioStudio, OneShotsPlayOnceAndFreeThemselves) {
  System sys = makeManual();
  // The braces give the position as x, y and z; z is read back from the log below.
  EXPECT_EQ(sys.playOneShot("event:/SFX/timed", {1, 2, 3}), Result::Ok);
  EXPECT_EQ(sys.playOneShot("event:/nope"), Result::ErrEventNotFound);
  // The failed call for the unknown event leaves no entry, so just one is logged.
  ASSERT_EQ(sys.oneShots().size(), 1u);
  EXPECT_EQ(sys.oneShots()[0].path, "event:/SFX/timed");
  EXPECT_EQ(sys.oneShots()[0].position.z, 3.0f);
  sys.pumpSeconds(0.2);
  ASSERT_EQ(sys.liveInstances().size(), 1u);
  EXPECT_EQ(sys.liveInstances()[0].state, PlaybackState::Playing);
  // Now 0.3 s in, past the end of the event. The caller never had a handle, so the System has to
  // free the instance by itself.
  sys.pumpSeconds(0.1);
  EXPECT_TRUE(sys.liveInstances().empty());
}

TEST(AudioStudio, UnknownNamesAnswerErrors) {
  System sys = makeManual();
  EventDescription d;
  Bus b;
  Vca v;
  float value = 0;
  EXPECT_EQ(sys.getEvent("event:/MUSIC/none", &d), Result::ErrEventNotFound);
  EXPECT_EQ(sys.getEvent("", &d), Result::ErrEventNotFound);
  EXPECT_EQ(sys.getBus("PauseGroup9", &b), Result::ErrBusNotFound);
  EXPECT_EQ(sys.getVCA("vca:/NONE", &v), Result::ErrVcaNotFound);
  EXPECT_EQ(sys.setParameterByName("nope", 1), Result::ErrParameterNotFound);
  EXPECT_EQ(sys.getParameterByName("nope", &value), Result::ErrParameterNotFound);
  // A failed lookup leaves the output handle invalid, so using it later gives an error result too.
  EXPECT_FALSE(d.isValid());
  EXPECT_FALSE(b.isValid());
  EventInstance none;
  EXPECT_EQ(none.start(), Result::ErrInvalidHandle);
  EXPECT_EQ(Bus().setPaused(true), Result::ErrInvalidHandle);
  EXPECT_STREQ(resultName(Result::ErrEventNotFound), "ERR_EVENT_NOTFOUND");
  EXPECT_STREQ(resultName(Result::ErrFileNotFound), "ERR_FILE_NOTFOUND");
}

TEST(AudioStudio, BareNamesAreEventPathsAndSnapshotsStartLikeEvents) {
  System sys = makeManual();
  EventInstance snap = create(sys, "PauseFades");
  EventDescription d;
  snap.getDescription(&d);
  bool isSnapshot = false;
  d.isSnapshot(&isSnapshot);
  EXPECT_TRUE(isSnapshot);
  snap.start();
  // A snapshot does not end on its own: it is still playing after a second and goes on until it is
  // stopped.
  sys.pumpSeconds(1.0);
  EXPECT_EQ(stateOf(snap), PlaybackState::Playing);
  snap.stop(StopMode::AllowFadeout);
  sys.pumpSeconds(0.06);
  // The snapshot was never released, so its handle can still be asked for its state after the
  // stop.
  EXPECT_EQ(stateOf(snap), PlaybackState::Stopped);
}

TEST(AudioStudio, GlobalParametersClampAndReadBack) {
  System sys = makeManual();
  struct Case {
    float set;
    float read;
  };
  float value = -1;
  ASSERT_EQ(sys.getParameterByName("Music_state", &value), Result::Ok);
  EXPECT_EQ(value, 8.0f);  // the project's default
  // Out-of-range values are clamped to 0..20 and still answer Ok: 25 reads back as 20 and -3 as 0.
  // Values inside the range, fractions included, come back unchanged.
  for (Case c : {Case{9, 9}, Case{25, 20}, Case{-3, 0}, Case{0.5f, 0.5f}}) {
    ASSERT_EQ(sys.setParameterByName("Music_state", c.set), Result::Ok);
    float v = -1, finalV = -1;
    ASSERT_EQ(sys.getParameterByName("Music_state", &v, &finalV), Result::Ok);
    EXPECT_EQ(v, c.read) << c.set;
    EXPECT_EQ(finalV, c.read) << c.set;
  }
  // A parameter that is not global lives on instances only.
  EXPECT_EQ(sys.setParameterByName("Intensity", 1), Result::ErrParameterNotFound);
}

TEST(AudioStudio, InstanceParameters) {
  System sys = makeManual();
  EventInstance i = create(sys, "event:/MUSIC/tone");
  EventInstance other = create(sys, "event:/MUSIC/tone");
  float v = -1;
  ASSERT_EQ(i.getParameterByName("Intensity", &v), Result::Ok);
  EXPECT_EQ(v, 0.5f);
  EXPECT_EQ(i.setParameterByName("Intensity", 2.0f), Result::Ok);
  i.getParameterByName("Intensity", &v);
  // Clamped to the parameter's maximum, so 2 reads back as 1. The second instance keeps the
  // default of 0.5, as the value belongs to the instance and not to the event.
  EXPECT_EQ(v, 1.0f);
  other.getParameterByName("Intensity", &v);
  EXPECT_EQ(v, 0.5f);
  // A global parameter the event reads is seen, but is set on the system.
  EXPECT_EQ(i.setParameterByName("Music_state", 3), Result::ErrInvalidParam);
  // Set on the System, the value is seen at once through the instance, with no pump in between.
  sys.setParameterByName("Music_state", 3);
  i.getParameterByName("Music_state", &v);
  EXPECT_EQ(v, 3.0f);
  EXPECT_EQ(i.setParameterByName("OpeningMusic", 1), Result::ErrParameterNotFound);  // not read by this event
}

// `fromMemory` chooses the route: the fixture's bytes with OpenMemory, or its path on disk.
struct SoundCase {
  const char* name;
  bool fromMemory;
  const char* file;
  Result expected;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class CreateSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(CreateSound, DamagedOrMissingDataIsAnErrorResult) {
  System sys = makeManual();
  const SoundCase& c = GetParam();
  Sound s;
  Result r;
  if (c.fromMemory) {
    auto bytes = audio_test::fixtureBytes(c.file);
    CreateSoundExInfo ex;
    ex.length = bytes.size();
    // The bytes live only in this branch and are gone before the pump at the end, so the sound
    // must not depend on them by then.
    r = sys.createSound(reinterpret_cast<const char*>(bytes.data()),
                        SoundMode::NonBlocking | SoundMode::OpenMemory | SoundMode::CreateStream, &ex, &s);
  } else {
    r = sys.createSound(audio_test::fixture(c.file).c_str(),
                        SoundMode::NonBlocking | SoundMode::CreateCompressedSample, nullptr, &s);
  }
  EXPECT_EQ(r, c.expected) << resultName(r);
  // The handle has to agree with the result: valid on success, and left invalid on an error.
  EXPECT_EQ(s.isValid(), c.expected == Result::Ok);
  sys.pump();
}

// Truncated, corrupt and foreign data each give their own error, and the first two give the same
// one from memory as from a file.
INSTANTIATE_TEST_SUITE_P(Audio, CreateSound,
                         ::testing::Values(SoundCase{"MemoryGood", true, "speech_hello.ogg", Result::Ok},
                                           SoundCase{"MemoryTruncated", true, "tone_truncated.ogg", Result::ErrFileEof},
                                           SoundCase{"MemoryCorrupt", true, "tone_corrupt.ogg", Result::ErrFileBad},
                                           SoundCase{"MemoryNotOgg", true, "not_ogg.ogg", Result::ErrFormat},
                                           SoundCase{"FileGood", false, "tone_440.ogg", Result::Ok},
                                           SoundCase{"FileTruncated", false, "tone_truncated.ogg", Result::ErrFileEof},
                                           SoundCase{"FileCorrupt", false, "tone_corrupt.ogg", Result::ErrFileBad},
                                           SoundCase{"FileMissing", false, "Voicelines/none.ogg", Result::ErrFileNotFound},
                                           // A folder where the file should be: an error result, not an exception.
                                           SoundCase{"FileIsAFolder", false, ".", Result::ErrFileNotFound}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioStudio, CreateSoundArgumentChecks) {
  System sys = makeManual();
  Sound s;
  CreateSoundExInfo ex;
  const char data[4] = {1, 2, 3, 4};
  // The four bytes are no sound file, yet the answer is a parameter error and not a format error:
  // the arguments are checked before the data. OpenMemory needs the extra info because a bare
  // pointer carries no length.
  EXPECT_EQ(sys.createSound(data, SoundMode::OpenMemory, nullptr, &s), Result::ErrInvalidParam);
  ex.length = 0;
  EXPECT_EQ(sys.createSound(data, SoundMode::OpenMemory, &ex, &s), Result::ErrInvalidParam);
  ex.length = 4;
  // The length is acceptable now, so it is the wrong struct size that gets the call refused.
  ex.cbsize = 3;
  EXPECT_EQ(sys.createSound(data, SoundMode::OpenMemory, &ex, &s), Result::ErrInvalidParam);
  EXPECT_EQ(sys.createSound(nullptr, SoundMode::Default, nullptr, &s), Result::ErrInvalidParam);
}

TEST(AudioStudio, NonBlockingSoundIsDecodedByTheThreadAndKeepsNoCopyOfTheCaller) {
  System sys = makeManual();
  auto bytes = audio_test::fixtureBytes("tone_440.ogg");
  CreateSoundExInfo ex;
  ex.length = bytes.size();
  Sound stream, sample;
  ASSERT_EQ(sys.createSound(reinterpret_cast<const char*>(bytes.data()),
                            SoundMode::NonBlocking | SoundMode::OpenMemory | SoundMode::CreateStream, &ex, &stream),
            Result::Ok);
  // Overwritten before any pump has run. The length of 500 ms read later can come out right only
  // if the call took what it needed from the block.
  bytes.assign(bytes.size(), 0);  // the caller's block may go away at once
  ASSERT_EQ(sys.createSound(audio_test::fixture("blip_22k_mono.ogg").c_str(), SoundMode::CreateCompressedSample,
                            nullptr, &sample),
            Result::Ok);
  unsigned ms = 0;
  OpenState st;
  stream.getOpenState(&st);
  EXPECT_EQ(st, OpenState::Loading);
  // Nothing has been pumped, so the stream is still loading. Its length answers ErrNotReady, which
  // a caller can tell apart from a bad handle.
  EXPECT_EQ(stream.getLength(&ms), Result::ErrNotReady);
  EXPECT_EQ(sample.getLength(&ms), Result::Ok);  // blocking: decoded in the call
  EXPECT_NEAR(ms, 250u, 1u);
  sys.pump();
  EXPECT_EQ(stream.getLength(&ms), Result::Ok);
  EXPECT_EQ(ms, 500u);
  EXPECT_EQ(stream.release(), Result::Ok);
  // The first release ended the handle, so a second one is reported as an error and does no harm.
  EXPECT_EQ(stream.release(), Result::ErrInvalidHandle);
  EXPECT_EQ(stream.getLength(&ms), Result::ErrInvalidHandle);
}

TEST(AudioStudio, PausedInstanceHoldsItsPosition) {
  System sys = makeManual();
  EventInstance i = create(sys, "event:/SFX/timed");
  i.start();
  sys.pumpSeconds(0.1);
  i.setPaused(true);
  sys.pumpSeconds(1.0);
  // Pausing is a flag of its own, not a playback state, so a paused instance still reads as
  // Playing.
  EXPECT_EQ(stateOf(i), PlaybackState::Playing);
  bool paused = false;
  i.getPaused(&paused);
  EXPECT_TRUE(paused);
  i.setPaused(false);
  // Played time is now 0.1 + 0.1 = 0.2 s, as the second spent paused does not count. The last 0.05
  // s brings it to the event's 0.25 s, where it stops.
  sys.pumpSeconds(0.1);
  EXPECT_EQ(stateOf(i), PlaybackState::Playing);
  sys.pumpSeconds(0.05);
  EXPECT_EQ(stateOf(i), PlaybackState::Stopped);
}

TEST(AudioStudio, ShutdownDestroysWhatIsLeft) {
  // Declared outside the inner block because the System's destructor still calls back and appends
  // to it.
  Strings seen;
  {
    System sys = makeManual();
    EventInstance i = create(sys, "event:/MUSIC/tone");
    i.setCallback([&](CallbackType t, EventInstance, void*) {
      seen.push_back(callbackTypeName(t));
      return Result::Ok;
    });
    // The event loops and is neither stopped nor released, so the three callbacks after STARTED
    // can come only from the shutdown.
    i.start();
    sys.pump();
  }
  EXPECT_EQ(seen, (Strings{"STARTED", "SOUND_STOPPED", "STOPPED", "DESTROYED"}));
}

}  // namespace
