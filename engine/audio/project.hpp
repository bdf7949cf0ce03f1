#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/decoder.hpp"

namespace engine::audio {

// The master bus every other bus ends in; it exists in every project without being listed.
inline constexpr std::string_view kMasterBus = "bus:/";

struct ParameterDef {
  std::string name;
  float min = 0.0f;
  float max = 1.0f;
  float defaultValue = 0.0f;
  // Global parameters are set on the system; the others live on each instance of an event that
  // reads them.
  bool global = true;
};

struct BusDef {
  std::string path;
  std::string parent;  // declared earlier in the list, or the master bus
};

struct VcaDef {
  std::string path;
  std::vector<std::string> buses;  // the buses whose volume it scales
};

// An event's own sound. Opening the project reads its file and checks it (checkOggForDecode), so a
// bad file is still an error of the project; the decode waits for the first use of an event that
// plays it (an instance made, a one-shot played, its length asked), on that caller's thread, so the
// mixer never decodes. Events naming the same file share one sound, decoded once.
class EventSound {
 public:
  EventSound(std::string file, std::vector<std::uint8_t> encoded);
  EventSound(const EventSound&) = delete;
  EventSound& operator=(const EventSound&) = delete;

  const std::string& file() const { return file_; }
  // Decodes on the first call; every call, from any thread, answers the same buffer. Should the
  // audio packets themselves be damaged, the error is logged naming the file and the buffer stays
  // empty: its events are silent, as a sound that cannot be made.
  const PcmBuffer& decoded() const;
  // The buffer once decoded, else none. Never decodes, so any thread may ask.
  const PcmBuffer* ifDecoded() const;

 private:
  std::string file_;
  mutable std::mutex m_;
  mutable std::vector<std::uint8_t> encoded_;  // freed once decoded
  mutable PcmBuffer pcm_;
  mutable std::atomic<bool> done_{false};
};

// An event or a snapshot. Paths are any non-empty string: "event:/..." or a bare name.
struct EventDef {
  std::string path;
  bool loop = false;    // plays (and loops its sound) until stopped; `length` is then ignored
  float length = 0.0f;  // seconds; 0 = as long as its sound lasts, which for no sound is no time
  bool programmerSound = false;
  std::string soundName;  // the name handed to the program when it is asked for the sound
  std::string file;       // the event's own Ogg file, resolved against the project's folder
  std::vector<std::string> parameters;
  std::string bus{kMasterBus};
  float fadeOut = 0.2f;  // seconds a stop with fade-out takes to reach silence
  bool snapshot = false;
  // Snapshots only: a volume factor per bus, applied in proportion to the snapshot's intensity.
  std::vector<std::pair<std::string, float>> busVolumes;
  std::shared_ptr<const EventSound> sound;  // `file`, when there is one
};

struct Project {
  std::string fileName;
  std::vector<EventDef> events;  // events and snapshots share one namespace
  std::vector<ParameterDef> parameters;
  std::vector<BusDef> buses;  // without the master bus, parents before children
  std::vector<VcaDef> vcas;
};

// A project file that cannot be used; the message names the file and the offending field, as in
// "content/audio/project.json: events[2].length: must be a number >= 0".
class ProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and checks a project file and the event files it names; their decoding waits for first use.
Project loadProjectFile(const std::filesystem::path& path);
// The same from text; `fileName` is used in messages and `baseDir` resolves event files.
Project parseProject(std::string_view jsonText, const std::string& fileName, const std::filesystem::path& baseDir);

}  // namespace engine::audio
