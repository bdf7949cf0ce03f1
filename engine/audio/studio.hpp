#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/project.hpp"
#include "engine/audio/result.hpp"
#include "engine/audio/sink.hpp"

namespace engine::audio {

class System;
struct SystemImpl;

enum class PlaybackState : std::uint8_t { Playing, Starting, Stopping, Stopped };
const char* playbackStateName(PlaybackState s);

enum class StopMode : std::uint8_t { AllowFadeout, Immediate };

// Callback types, one bit each so that a mask selects several.
enum class CallbackType : std::uint32_t {
  Started = 1u << 0,
  Restarted = 1u << 1,
  Stopped = 1u << 2,
  CreateProgrammerSound = 1u << 3,   // parameters: ProgrammerSoundProperties*
  DestroyProgrammerSound = 1u << 4,  // parameters: ProgrammerSoundProperties*
  SoundStopped = 1u << 5,
  Destroyed = 1u << 6,               // always the last call for an instance
};
using CallbackMask = std::uint32_t;
inline constexpr CallbackMask kCallbackAll = 0xFFFFFFFFu;
constexpr CallbackMask operator|(CallbackType a, CallbackType b) {
  return static_cast<CallbackMask>(a) | static_cast<CallbackMask>(b);
}
const char* callbackTypeName(CallbackType t);

// Flags for System::createSound.
enum class SoundMode : std::uint32_t {
  Default = 0,
  LoopOff = 1u << 0,
  LoopNormal = 1u << 1,
  CreateStream = 1u << 2,
  CreateCompressedSample = 1u << 3,
  OpenMemory = 1u << 4,  // the name argument is a block of bytes; exinfo->length gives its size
  NonBlocking = 1u << 5,  // decoding happens later, on the middleware's thread
};
constexpr SoundMode operator|(SoundMode a, SoundMode b) {
  return static_cast<SoundMode>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasFlag(SoundMode m, SoundMode f) {
  return (static_cast<std::uint32_t>(m) & static_cast<std::uint32_t>(f)) != 0;
}

struct CreateSoundExInfo {
  std::size_t cbsize = sizeof(CreateSoundExInfo);  // must be set; guards against mismatched layouts
  std::size_t length = 0;                          // byte count of an OpenMemory block
};

enum class OpenState : std::uint8_t { Ready, Loading, Error };

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Handles are small values checked on every call: a released or destroyed object answers
// ErrInvalidHandle instead of being touched. They must not outlive their System.
class Sound {
 public:
  Sound() = default;
  bool isValid() const;
  Result release();
  Result getLength(unsigned* milliseconds) const;  // the decoded length; ErrNotReady while loading
  Result getOpenState(OpenState* state, Result* error = nullptr) const;
  std::uint64_t id() const { return id_; }
  bool operator==(const Sound&) const = default;

 private:
  friend struct SystemImpl;
  friend class System;
  friend class EventInstance;
  friend class EventDescription;
  Sound(SystemImpl* s, std::uint64_t id) : sys_(s), id_(id) {}
  SystemImpl* sys_ = nullptr;
  std::uint64_t id_ = 0;
};

// What the program writes when it is asked for an instance's sound.
struct ProgrammerSoundProperties {
  const char* name = "";
  Sound sound;
  int subsoundIndex = -1;
};

class EventInstance;
using EventCallback = std::function<Result(CallbackType type, EventInstance instance, void* parameters)>;

class EventDescription {
 public:
  EventDescription() = default;
  bool isValid() const { return sys_ != nullptr; }
  // The first instance of an event whose file is not yet decoded decodes it, on this thread.
  Result createInstance(EventInstance* out) const;
  Result getPath(std::string* out) const;
  Result isOneshot(bool* out) const;
  Result isSnapshot(bool* out) const;
  Result hasProgrammerSound(bool* out) const;
  Result getLength(int* milliseconds) const;  // -1 for a looping event, 0 when its sound decides
  Result getInstanceCount(int* out) const;

 private:
  friend struct SystemImpl;
  friend class System;
  friend class EventInstance;
  EventDescription(SystemImpl* s, std::size_t index) : sys_(s), index_(index) {}
  SystemImpl* sys_ = nullptr;
  std::size_t index_ = 0;
};

class EventInstance {
 public:
  EventInstance() = default;
  bool isValid() const;
  Result start();  // starts again from the beginning when already playing
  Result stop(StopMode mode);
  Result setPaused(bool paused);
  Result getPaused(bool* out) const;
  // Destruction waits until the instance has stopped; "destroyed" then reaches the callback.
  Result release();
  Result getPlaybackState(PlaybackState* out) const;
  Result setUserData(void* data);
  Result getUserData(void** out) const;
  Result setCallback(EventCallback callback, CallbackMask mask = kCallbackAll);
  Result setParameterByName(std::string_view name, float value);
  Result getParameterByName(std::string_view name, float* value) const;
  Result getDescription(EventDescription* out) const;
  Result getTimelinePosition(int* milliseconds) const;
  std::uint64_t id() const { return id_; }
  bool operator==(const EventInstance&) const = default;

 private:
  friend struct SystemImpl;
  friend class System;
  friend class EventDescription;
  EventInstance(SystemImpl* s, std::uint64_t id) : sys_(s), id_(id) {}
  SystemImpl* sys_ = nullptr;
  std::uint64_t id_ = 0;
};

class Bus {
 public:
  Bus() = default;
  bool isValid() const { return sys_ != nullptr; }
  Result setPaused(bool paused);
  Result getPaused(bool* out) const;
  Result setVolume(float volume);
  Result getVolume(float* out) const;
  Result getPath(std::string* out) const;

 private:
  friend struct SystemImpl;
  friend class System;
  friend class EventInstance;
  friend class EventDescription;
  Bus(SystemImpl* s, std::size_t index) : sys_(s), index_(index) {}
  SystemImpl* sys_ = nullptr;
  std::size_t index_ = 0;
};

class Vca {
 public:
  Vca() = default;
  bool isValid() const { return sys_ != nullptr; }
  Result setVolume(float volume);
  Result getVolume(float* out) const;
  Result getPath(std::string* out) const;

 private:
  friend struct SystemImpl;
  friend class System;
  friend class EventInstance;
  friend class EventDescription;
  Vca(SystemImpl* s, std::size_t index) : sys_(s), index_(index) {}
  SystemImpl* sys_ = nullptr;
  std::size_t index_ = 0;
};

// What tests and debug views can read about the live instances.
struct InstanceInfo {
  std::uint64_t id = 0;
  std::string path;
  PlaybackState state = PlaybackState::Stopped;
  bool paused = false;
  bool released = false;
};

struct OneShotRecord {
  std::string path;
  Vector3 position;
};

struct CallbackRecord {
  std::uint64_t instance = 0;
  std::string path;
  CallbackType type = CallbackType::Started;
};

enum class Mode : std::uint8_t {
  Threaded,  // the middleware's own thread mixes in real time and makes every callback
  Manual,    // nothing runs until pump(); callbacks come on the pumping thread, in a fixed order
};

struct Settings {
  Mode mode = Mode::Threaded;
  std::shared_ptr<Sink> sink;  // none: a NullSink
  unsigned blockFrames = 480;  // one step of the middleware's work: 10 ms at 48 kHz
  bool keepLogs = false;       // record one-shots and callbacks for oneShots() and callbacks()
};

// The studio system: events, parameters, buses, VCAs and snapshots from a project, the sounds of
// the core level, and the mixer.
class System {
 public:
  System(Project project, Settings settings = {});
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  Result getEvent(std::string_view path, EventDescription* out);
  Result getBus(std::string_view path, Bus* out);
  Result getVCA(std::string_view path, Vca* out);
  Result setParameterByName(std::string_view name, float value);
  Result getParameterByName(std::string_view name, float* value, float* finalValue = nullptr) const;
  Result playOneShot(std::string_view path, Vector3 position = {});
  // The game's per-frame call on the main thread.
  Result update();

  // Core level. With OpenMemory `nameOrData` points at exinfo->length bytes, which are copied;
  // otherwise it is a file path. The call reads and checks the data; with NonBlocking the decode
  // is left to the middleware's thread.
  Result createSound(const char* nameOrData, SoundMode mode, const CreateSoundExInfo* exinfo, Sound* out);

  // Manual mode: runs one step of the middleware thread's work (one block mixed).
  Result pump();
  // Manual mode: as many steps as `seconds` of audio hold; a remainder carries over to the next call.
  Result pumpSeconds(double seconds);

  Mode mode() const;
  unsigned blockFrames() const;
  std::uint64_t framesMixed() const;
  std::vector<InstanceInfo> liveInstances() const;
  std::vector<OneShotRecord> oneShots() const;
  std::vector<CallbackRecord> callbacks() const;  // every callback made, in order
  std::size_t liveSoundCount() const;

 private:
  std::unique_ptr<SystemImpl> impl_;
};

}  // namespace engine::audio
