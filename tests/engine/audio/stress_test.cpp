// Threaded mode under load: the main thread starts, cuts, pauses and releases hundreds of voice
// lines while the middleware thread calls back, the way the game's voice player uses it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_support.hpp"
#include "engine/audio/studio.hpp"

namespace {

using namespace engine::audio;

// The user data of one instance. It is allocated by the main loop and deleted in the Destroyed
// callback, so counting those deletions shows whether an instance was lost.
struct Line {
  int key;
};

// State shared by the test thread and the middleware thread. `sys` and `bytes` are set before the
// first instance exists and only read afterwards, the counters are atomic, and `live` needs the
// lock. The object has to outlive the System, whose callbacks reach it by reference, so the test
// declares it first.
struct Voices {
  System* sys = nullptr;
  std::vector<std::uint8_t> bytes;
  std::mutex lock;  // the voice lock: guards `live`
  std::vector<EventInstance> live;
  std::atomic<int> soundsCreated{0}, soundsReleased{0}, linesFreed{0}, releases{0}, wrongThread{0};
  // Taken when the object is constructed, so it must be constructed on the thread that runs the
  // test.
  std::thread::id mainThread = std::this_thread::get_id();

  Result callback(CallbackType type, EventInstance inst, void* params) {
    if (std::this_thread::get_id() == mainThread) ++wrongThread;
    // The pointer is used only in the two programmer-sound cases; the others leave it alone.
    auto* props = static_cast<ProgrammerSoundProperties*>(params);
    switch (type) {
      case CallbackType::CreateProgrammerSound: {
        CreateSoundExInfo ex;
        ex.length = bytes.size();
        Sound s;
        // With OpenMemory the first argument is the data itself, and its size travels in
        // ex.length. If the call fails, nothing is counted and props->sound stays as it was.
        if (sys->createSound(reinterpret_cast<const char*>(bytes.data()),
                             SoundMode::NonBlocking | SoundMode::OpenMemory | SoundMode::CreateStream, &ex,
                             &s) == Result::Ok) {
          ++soundsCreated;
          props->sound = s;
        }
        break;
      }
      case CallbackType::DestroyProgrammerSound:
        // The sound handed over in CreateProgrammerSound comes back here, and releasing it is the
        // client's job. The test later compares the two counts.
        if (props->sound.release() == Result::Ok) ++soundsReleased;
        break;
      case CallbackType::SoundStopped: {
        {
          // The inner scope gives up the lock before the release below calls into the middleware.
          // The handle may already be gone from `live`, cleared by the main loop, and then the
          // erase does nothing.
          std::lock_guard lk(lock);
          std::erase(live, inst);
        }
        if (inst.release() == Result::Ok) ++releases;
        break;
      }
      case CallbackType::Destroyed: {
        void* ud = nullptr;
        inst.getUserData(&ud);
        delete static_cast<Line*>(ud);
        // Counted after the delete, so once the main thread sees the full number, the user data of
        // those lines has been freed.
        ++linesFreed;
        break;
      }
      default:
        break;
    }
    return Result::Ok;
  }
};

TEST(AudioStress, HundredsOfLinesStartedCutPausedAndReleased) {
  Voices v;
  v.bytes = audio_test::fixtureBytes("blip_22k_mono.ogg");
  ASSERT_FALSE(v.bytes.empty());
  System sys(audio_test::testProject(), Settings{Mode::Threaded, nullptr, 48});
  v.sys = &sys;
  EventDescription desc;
  ASSERT_EQ(sys.getEvent("event:/VOICE/lines", &desc), Result::Ok);

  // A fixed seed repeats the same sequence of actions on each run; only the timing between the
  // threads varies.
  std::mt19937 rng(12345);
  constexpr int kLines = 600;
  for (int n = 0; n < kLines; ++n) {
    EventInstance inst;
    ASSERT_EQ(desc.createInstance(&inst), Result::Ok);
    // User data and callback are both in place before the start, because the middleware thread may
    // call back at once.
    inst.setUserData(new Line{n});
    inst.setCallback([&v](CallbackType t, EventInstance i, void* p) { return v.callback(t, i, p); });
    {
      // Appended before the start, so a fast "sound stopped" cannot be missed.
      std::lock_guard lk(v.lock);
      v.live.push_back(inst);
    }
    inst.start();
    // Applies to n = 0, 3, 6 and so on up to 597, which is 200 of the 600 lines.
    if (n % 3 == 0) inst.release();  // also released early: the release is deferred
    // Values 4 and 5 both fall to the default, so about a third of the lines are left to play
    // undisturbed.
    switch (rng() % 6) {
      case 0: {
        std::lock_guard lk(v.lock);
        // The voice lock is held across these calls, and the callback takes the same non-recursive
        // mutex. This works because callbacks arrive on the middleware thread; one made from
        // inside stop() on this thread would deadlock.
        for (auto& i : v.live) i.stop(StopMode::AllowFadeout);
        v.live.clear();
        break;
      }
      case 1: {
        std::lock_guard lk(v.lock);
        for (auto& i : v.live) i.setPaused(true);
        break;
      }
      case 2: {
        std::lock_guard lk(v.lock);
        for (auto& i : v.live) i.setPaused(false);
        break;
      }
      case 3:
        // Cuts this line alone and leaves it in `live`, where its "sound stopped" callback removes
        // it.
        inst.stop(StopMode::Immediate);
        break;
      default:
        break;
    }
    PlaybackState st;
    inst.getPlaybackState(&st);  // may be invalid by now: that is an answer, not a crash
    sys.update();
    // Thirty short sleeps over the run let the middleware thread get in between the bursts of
    // calls.
    if (n % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  {
    std::lock_guard lk(v.lock);
    for (auto& i : v.live) {
      // Lines still paused by case 1 are resumed first, so they do not go into the final drain
      // paused.
      i.setPaused(false);
      i.stop(StopMode::Immediate);
    }
    v.live.clear();
  }
  // Everything drains: stopped lines report "sound stopped", are released there and destroyed.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The deadline turns a lost callback into a failed count below instead of a test that hangs.
  while (v.linesFreed < kLines && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(v.linesFreed.load(), kLines);
  // Compared with each other and not with kLines, since a line cut early need not have got a
  // sound.
  EXPECT_EQ(v.soundsCreated.load(), v.soundsReleased.load());
  EXPECT_EQ(sys.liveSoundCount(), 0u);
  EXPECT_TRUE(sys.liveInstances().empty());
  EXPECT_EQ(v.wrongThread.load(), 0);
}

// The same order as in manual mode, with every call made on the middleware's own thread.
TEST(AudioStress, ThreadedModeKeepsTheCallbackOrder) {
  auto bytes = audio_test::fixtureBytes("blip_22k_mono.ogg");
  System sys(audio_test::testProject(), Settings{Mode::Threaded, nullptr, 480});
  // Stepping by hand is refused in threaded mode, where the middleware's own thread does the
  // mixing.
  EXPECT_EQ(sys.pump(), Result::ErrInvalidParam);
  std::mutex m;
  std::vector<std::string> log;
  std::atomic<bool> done{false};
  std::atomic<int> onMain{0};
  const auto mainId = std::this_thread::get_id();
  EventDescription d;
  ASSERT_EQ(sys.getEvent("event:/VOICE/lines", &d), Result::Ok);
  EventInstance inst;
  d.createInstance(&inst);
  inst.setCallback([&](CallbackType t, EventInstance i, void* params) {
    if (std::this_thread::get_id() == mainId) ++onMain;
    auto* props = static_cast<ProgrammerSoundProperties*>(params);
    if (t == CallbackType::CreateProgrammerSound) {
      CreateSoundExInfo ex;
      ex.length = bytes.size();
      sys.createSound(reinterpret_cast<const char*>(bytes.data()), SoundMode::NonBlocking | SoundMode::OpenMemory, &ex,
                      &props->sound);
    } else if (t == CallbackType::DestroyProgrammerSound) {
      props->sound.release();
    } else if (t == CallbackType::SoundStopped) {
      // Without this release the instance would stay alive after it stops, DESTROYED would not
      // come and the wait below would run to its deadline.
      i.release();
    }
    {
      std::lock_guard lk(m);
      log.push_back(callbackTypeName(t));
    }
    // Set after the entry has been logged, so a main thread that sees `done` also finds
    // "DESTROYED" in the log.
    if (t == CallbackType::Destroyed) done = true;
    return Result::Ok;
  });
  inst.start();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    sys.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(done);
  std::lock_guard lk(m);
  EXPECT_EQ(log, (std::vector<std::string>{"STARTED", "CREATE_PROGRAMMER_SOUND", "DESTROY_PROGRAMMER_SOUND",
                                           "SOUND_STOPPED", "STOPPED", "DESTROYED"}));
  EXPECT_EQ(onMain.load(), 0);
  EXPECT_FALSE(inst.isValid());
}

}  // namespace

namespace {

// An event's file is decoded on its first use by whichever thread gets there first; threads that
// meet it meanwhile (the game's and the middleware's, in a callback) wait for that one decode and
// mix the same samples, while the middleware keeps mixing what already plays.
TEST(AudioStress, FirstUsesOfOneFileFromSeveralThreadsDecodeItOnce) {
  Project p = audio_test::testProject();
  // Copied out before the project is moved into the System, so the threads can look at the shared
  // sound directly.
  std::shared_ptr<const EventSound> tone;
  for (const EventDef& e : p.events)
    if (e.path == "event:/MUSIC/tone") tone = e.sound;
  ASSERT_TRUE(tone);
  System sys(std::move(p), Settings{Mode::Threaded, nullptr, 48});
  EventDescription timed;
  ASSERT_EQ(sys.getEvent("event:/SFX/timed", &timed), Result::Ok);
  EventInstance playing;
  ASSERT_EQ(timed.createInstance(&playing), Result::Ok);
  playing.start();
  // Released straight after the start: it plays on and frees itself at its end, which the final
  // wait for an empty list depends on.
  playing.release();

  // The threads spin on this flag until all four have been created, so that their first uses fall
  // as close together as possible.
  std::atomic<bool> go{false};
  // Sized in advance with one slot per thread, so the writes need no lock. The slots are read
  // after the joins.
  std::vector<const PcmBuffer*> seen(4, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    // The index is captured by value because the loop goes on changing its own copy.
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      EventDescription d;
      EventInstance i;
      // Threads 1 and 3 take the music event, 0 and 2 the voice event; both play the same file. A
      // thread that gives up here leaves its slot null, which the checks after the joins notice.
      if (sys.getEvent(t % 2 ? "event:/MUSIC/tone" : "event:/VOICE/tone", &d) != Result::Ok) return;
      if (d.createInstance(&i) != Result::Ok) return;
      // createInstance returns with the file decoded, so the pointer is already set here,
      // whichever thread did the work.
      seen[t] = tone->ifDecoded();
      i.start();
      i.stop(StopMode::Immediate);
      i.release();
    });
  }
  go = true;
  for (auto& th : threads) th.join();
  for (const PcmBuffer* s : seen) EXPECT_EQ(s, seen[0]);
  ASSERT_NE(seen[0], nullptr);
  EXPECT_GT(seen[0]->frames(), 0u);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!sys.liveInstances().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(sys.liveInstances().empty());
}

}  // namespace
