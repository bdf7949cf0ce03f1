#include "engine/video/video_player.hpp"

#include "engine/core/time.hpp"

namespace engine::video {

void VideoPlayer::OnCreate() {
  if (playOnStart) Play();
}

void VideoPlayer::Prepare() {
  // A prepared player announces it again, so a caller that waits for the notification is never left
  // waiting because someone else prepared the clip first.
  if (prep_ != Prep::Pending) {
    prep_ = Prep::Pending;
    prepAskedFrame_ = engine::Time::frame();
  }
}

void VideoPlayer::Play() {
  if (prepared_) {
    if (!playing_) {
      if (!isLooping && time_ >= clip.length) time_ = 0.0;  // played to its end: again from the start
      playing_ = true;
      started.Invoke(this);
    }
    return;
  }
  playWhenPrepared_ = true;
  Prepare();
}

void VideoPlayer::Pause() {
  playing_ = false;
  playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  playWhenPrepared_ = false;
  prepared_ = false;
  prep_ = Prep::None;
  time_ = 0.0;
}

void VideoPlayer::SetTime(double t) { time_ = t < 0 ? 0 : (t > clip.length ? clip.length : t); }

void VideoPlayer::OnDeactivate() {
  // A disabled player stops decoding, as a real one does.
  Stop();
}

void VideoPlayer::Update() {
  if (prep_ == Prep::Pending) {
    // Preparation finishes on a frame after the one it was asked in, never inside the call nor later in
    // the same frame (a splash screen that prepares the next clip from the previous one's end would
    // otherwise see it prepared before its own handler had returned to the frame).
    if (engine::Time::frame() <= prepAskedFrame_) return;
    const bool wasPlaying = playing_;
    prep_ = Prep::Done;
    prepared_ = true;
    prepareCompleted.Invoke(this);
    if (playWhenPrepared_ && prepared_) {
      playWhenPrepared_ = false;
      Play();
    }
    if (!wasPlaying) return;  // a clip started by its preparation runs from the next frame
  }
  if (!playing_) return;
  time_ += engine::Time::unscaledDelta();
  if (time_ >= clip.length) {
    if (isLooping) {
      time_ = clip.length > 0 ? time_ - clip.length * static_cast<long>(time_ / clip.length) : 0.0;
    } else {
      time_ = clip.length;
      playing_ = false;
    }
    loopPointReached.Invoke(this);
  }
}

}  // namespace engine::video
