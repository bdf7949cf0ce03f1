#pragma once
// A video player with no pixels: it knows its clip's length, prepares on a later frame and plays on
// unscaled time, raising the notifications a splash screen waits for.
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"

namespace engine::video {

struct VideoClip {
  std::string name;
  double length = 0.0;  // seconds, from scene data

  static void DeclareFields(engine::FieldList<VideoClip>& f) { f("name", &VideoClip::name)("length", &VideoClip::length); }
};

class VideoPlayer : public engine::Component {
 public:
  VideoClip clip;
  bool playOnStart = false;
  bool isLooping = false;

  static void DeclareFields(engine::FieldList<VideoPlayer>& f) {
    f("clip", &VideoPlayer::clip)("playOnStart", &VideoPlayer::playOnStart)("isLooping", &VideoPlayer::isLooping);
  }

  // Raised with the player once Prepare has finished (on a later frame).
  engine::Event<VideoPlayer*> prepareCompleted;
  // Raised with the player when the clip reaches its end (each loop, when looping).
  engine::Event<VideoPlayer*> loopPointReached;
  engine::Event<VideoPlayer*> started;

  void Prepare();
  void Play();  // prepares first when needed; starts at the next frame after preparation
  void Pause();
  void Stop();  // back to the start, unprepared
  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return !playing_ && time_ > 0.0; }
  double time() const { return time_; }
  void SetTime(double t);
  double length() const { return clip.length; }

  void OnCreate() override;
  void Update() override;
  void OnDeactivate() override;

 private:
  enum class Prep { None, Pending, Done };
  Prep prep_ = Prep::None;
  bool prepared_ = false;
  bool playing_ = false;
  bool playWhenPrepared_ = false;
  double time_ = 0.0;
  int prepAskedFrame_ = 0;
};

}  // namespace engine::video
