#pragma once

#include <filesystem>
#include <memory>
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
  std::shared_ptr<const PcmBuffer> sound;  // decoded `file`, when there is one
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

// Reads and checks a project file; event files are decoded here, at content-load time.
Project loadProjectFile(const std::filesystem::path& path);
// The same from text; `fileName` is used in messages and `baseDir` resolves event files.
Project parseProject(std::string_view jsonText, const std::string& fileName, const std::filesystem::path& baseDir);

}  // namespace engine::audio
