/*
 * Drives a VideoPlayer through fixed half-second frames and checks when it reports being prepared
 * and reaching its end. Handlers append a text with the current frame number to one shared list,
 * so comparing that list checks order, timing and the absence of extra events together. Preparing
 * takes until a later frame, and playback time advances from the frame after that.
 */
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

using engine::video::VideoPlayer;

namespace {

struct VideoTest : ::testing::Test {
  engine::Engine eng;
  VideoPlayer* MakePlayer(double length) {
    auto* go = engine::Entity::Create("logo");
    auto* p = go->AddComponent<VideoPlayer>();
    p->clip = {"logo", length};
    // `frame` is read when the event fires, not when the handler is added.
    p->prepareCompleted.Add([this](VideoPlayer*) { events.push_back("prepared@" + std::to_string(frame)); });
    p->loopPointReached.Add([this](VideoPlayer*) { events.push_back("finished@" + std::to_string(frame)); });
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the step, so a handler that runs inside the step records the number of that
      // same frame.
      ++frame;
      eng.Step(0.5f);
    }
  }
  std::vector<std::string> events;
  int frame = 0;
};

TEST_F(VideoTest, PreparesOnALaterFrameThenPlaysToItsEnd) {
  auto* p = MakePlayer(1.0);
  Frames(1);  // Start
  p->Prepare();
  EXPECT_FALSE(p->isPrepared());
  Frames(1);
  EXPECT_TRUE(p->isPrepared());
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  EXPECT_TRUE(p->isPlaying());
  // Frames 3 and 4 bring the time to 0.5 and 1.0, the clip's length. Frame 5 is one extra, which
  // must not add a second end event.
  Frames(3);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@2", "finished@4"}));
}

TEST_F(VideoTest, PlaysOnUnscaledTimeAndStopRewinds) {
  auto* p = MakePlayer(10.0);
  engine::Time::SetScale(0.0f);
  p->Play();  // prepares first
  Frames(3);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_GT(p->time(), 0.0) << "a paused game does not freeze a video";
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->time(), 0.0);
  // Stop drops the preparation as well as the position.
  EXPECT_FALSE(p->isPrepared());
}

TEST_F(VideoTest, DisablingStopsIt) {
  auto* p = MakePlayer(10.0);
  p->Play();
  Frames(3);
  p->SetEnabled(false);
  EXPECT_FALSE(p->isPlaying());
  // After three frames the clip stands at 1.0 of 10 seconds. Thirty more are 15 seconds, enough to
  // pass the end if it were still running.
  Frames(30);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1"}));
}

TEST_F(VideoTest, PreparingAgainAnnouncesItAndPlayingAgainStartsOver) {
  auto* p = MakePlayer(1.0);
  p->Play();
  Frames(3);  // prepared at 1, then 0.5 s, 1.0 s: the end
  ASSERT_FALSE(p->isPlaying());
  // The player gets a second prepared event, at frame 4, even though it was prepared for the first
  // run.
  p->Prepare();
  Frames(1);
  p->Play();
  EXPECT_EQ(p->time(), 0.0);
  Frames(1);
  EXPECT_TRUE(p->isPlaying()) << "a clip played again from its end ended at once";
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "finished@3", "prepared@4", "finished@6"}));
}

// The splash screen's chain: each clip is enabled and prepared from the previous one's end handler,
// played from its own prepared handler, and disabled when it ends. A clip of no length still ends.
TEST_F(VideoTest, ClipsChainedFromTheirHandlersEachPrepareOnALaterFrameAndFinish) {
  struct Logo {
    VideoPlayer* player;
    const char* name;
  };
  std::vector<Logo> logos;
  for (auto [name, length] : {std::pair{"a", 1.0}, std::pair{"b", 0.0}, std::pair{"c", 0.5}}) {
    auto* p = engine::Entity::Create(name)->AddComponent<VideoPlayer>();
    p->clip = {name, length};
    logos.push_back({p, name});
  }
  Frames(1);  // every player has started
  for (auto& l : logos) l.player->SetEnabled(false);
  std::size_t current = 0;
  // Held in a std::function because the end handler calls it again. The handlers capture it and
  // `current` by reference, so the frames must run before this test returns.
  std::function<void()> playNext = [&] {
    if (current == logos.size()) {
      events.push_back("done@" + std::to_string(frame));
      return;
    }
    auto* p = logos[current].player;
    p->SetEnabled(true);
    // A copy captured by value, so each handler reports its own clip even though `current` moves
    // on.
    const std::string name = logos[current].name;
    p->prepareCompleted.Add(this, [&, p, name](VideoPlayer*) {
      events.push_back("prepared " + name + "@" + std::to_string(frame));
      p->prepareCompleted.RemoveAll(this);
      p->loopPointReached.Add(this, [&, p, name](VideoPlayer*) {
        events.push_back("finished " + name + "@" + std::to_string(frame));
        p->SetEnabled(false);
        p->loopPointReached.RemoveAll(this);
        // Must come before playNext, which picks the clip by this index; the other way round would
        // start the same clip again.
        ++current;
        playNext();
      });
      p->Play();
    });
    p->Prepare();
  };
  playNext();
  Frames(12);
  // Clip b has no length yet still needs frame 6 to end, one after being prepared. "done" shares
  // frame 8 with c's end because playNext runs inside the end handler.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared a@2", "finished a@4", "prepared b@5", "finished b@6",
                                              "prepared c@7", "finished c@8", "done@8"}));
  for (auto& l : logos) EXPECT_FALSE(l.player->isPlaying());
}

}  // namespace
