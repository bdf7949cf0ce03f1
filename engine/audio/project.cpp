/*
 * Turns the JSON text of an audio project into a Project of buses, VCAs, parameters, events and
 * snapshots, and throws ProjectError at the first thing wrong. Sections are read in the order
 * their references need: VCAs, events and snapshots name buses, and events name parameters, so
 * each name is looked up in a set filled earlier. Sound files are read and checked while parsing
 * but kept encoded. The first call of EventSound::decoded turns them into samples, so damage that
 * the check cannot see is logged then and doesn't fail the load.
 */
#include "engine/audio/project.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "engine/core/files.hpp"
#include "engine/core/json_fields.hpp"
#include "engine/core/log.hpp"

namespace engine::audio {
namespace {

using nlohmann::json;

// Typed access to one JSON object's fields, with the file name put before each error. The caller
// passes both the key and the full field path, since the reader doesn't know where the object
// sits. Call object() on a value before the other methods, as they look up keys in it.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Being noreturn, it lets callers go on without an else: the code after a failed test may rely
  // on that test having held.
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    throw ProjectError(file_ + ": " + field + ": " + what);
  }

  // Returns a reference into `obj`, so the parsed document must outlive it. An absent optional
  // array yields a shared static empty one, which lets callers loop without a special case.
  const json& array(const json& obj, const char* key, const std::string& field, bool required) const {
    static const json empty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (required) fail(field, "missing");
      return empty;
    }
    if (!it->is_array()) fail(field, "must be an array");
    return *it;
  }

  // A null `fallback` makes the field required. The fallback stands in only for an absent key: a
  // field present as "" stays empty, which is why callers test for emptiness themselves.
  std::string string(const json& obj, const char* key, const std::string& field, const std::string* fallback) const {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (fallback == nullptr) fail(field, "missing");
      return *fallback;
    }
    if (!it->is_string()) fail(field, "must be a string");
    return it->get<std::string>();
  }

  float number(const json& obj, const char* key, const std::string& field, float fallback) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) fail(field, "must be a number");
    // Tested before the conversion, because a JSON number may be a double too large for a float.
    if (!json_fields::FitsFloat(*it)) fail(field, "is out of range");
    return it->get<float>();
  }

  bool boolean(const json& obj, const char* key, const std::string& field, bool fallback) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) fail(field, "must be true or false");
    return it->get<bool>();
  }

  void object(const json& v, const std::string& field) const {
    if (!v.is_object()) fail(field, "must be an object");
  }

  // Refuses misspelt optional fields, which would otherwise silently take their defaults.
  void onlyKeys(const json& obj, std::initializer_list<const char*> keys, const std::string& field) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) fail(field + "." + it.key(), "unknown field");
    }
  }

 private:
  std::string file_;
};

std::string at(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The text after the last '/' or ':', so "a:/b/c" gives "c". A path with neither is returned
// whole, and one ending in a separator gives an empty string.
std::string lastSegment(const std::string& path) {
  auto p = path.find_last_of("/:");
  return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace

EventSound::EventSound(std::string file, std::vector<std::uint8_t> encoded)
    : file_(std::move(file)), encoded_(std::move(encoded)) {}

// Decodes on the first call; other threads calling meanwhile wait on the mutex and then share the
// result. The returned buffer doesn't change once `done_` is set, so it can be read without the
// lock.
const PcmBuffer& EventSound::decoded() const {
  if (done_.load(std::memory_order_acquire)) return pcm_;
  std::lock_guard lk(m_);
  // Asked again under the lock: another thread may have finished decoding while this one waited.
  if (!done_.load(std::memory_order_relaxed)) {
    Result r = decodeOgg(encoded_, pcm_);
    if (r != Result::Ok) Log::Error("cannot decode \"" + file_ + "\": " + resultName(r) + "; its events play silent");
    // Swapping with a temporary frees the encoded bytes, where clear() would keep the capacity.
    // This happens after a failure too, so a bad sound is logged once and stays empty.
    std::vector<std::uint8_t>().swap(encoded_);
    // The release store comes last and pairs with the acquire loads, so a thread that sees true
    // also sees the finished samples.
    done_.store(true, std::memory_order_release);
  }
  return pcm_;
}

// Never waits or decodes: null until decoded() has finished somewhere. After a failed decode it
// points to an empty buffer, not null.
const PcmBuffer* EventSound::ifDecoded() const { return done_.load(std::memory_order_acquire) ? &pcm_ : nullptr; }

Project parseProject(std::string_view jsonText, const std::string& fileName, const std::filesystem::path& baseDir) {
  Reader rd(fileName);
  json root;
  try {
    root = json::parse(jsonText.begin(), jsonText.end());
  } catch (const json::parse_error& e) {
    throw ProjectError(fileName + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) rd.fail("(root)", "must be an object");
  rd.onlyKeys(root, {"buses", "vcas", "parameters", "events", "snapshots"}, "(root)");

  Project p;
  p.fileName = fileName;
  // Seeded with the master bus, so it can be named as a parent without being declared, and
  // declaring it again is refused as a duplicate.
  std::set<std::string> buses{std::string(kMasterBus)};
  const std::string master(kMasterBus);

  const json& jb = rd.array(root, "buses", "buses", false);
  for (std::size_t i = 0; i < jb.size(); ++i) {
    std::string f = at("buses", i);
    rd.object(jb[i], f);
    rd.onlyKeys(jb[i], {"path", "parent"}, f);
    BusDef b;
    b.path = rd.string(jb[i], "path", f + ".path", nullptr);
    b.parent = rd.string(jb[i], "parent", f + ".parent", &master);
    if (b.path.empty()) rd.fail(f + ".path", "must not be empty");
    if (buses.count(b.path)) rd.fail(f + ".path", "\"" + b.path + "\" is already a bus");
    // Checked before this bus is inserted, so a bus can't be its own parent. Parents thus precede
    // children in `p.buses`, and no cycle can form.
    if (!buses.count(b.parent)) rd.fail(f + ".parent", "\"" + b.parent + "\" is not a bus declared before it");
    buses.insert(b.path);
    p.buses.push_back(std::move(b));
  }

  const json& jv = rd.array(root, "vcas", "vcas", false);
  std::set<std::string> vcas;
  for (std::size_t i = 0; i < jv.size(); ++i) {
    std::string f = at("vcas", i);
    rd.object(jv[i], f);
    rd.onlyKeys(jv[i], {"path", "buses"}, f);
    VcaDef v;
    v.path = rd.string(jv[i], "path", f + ".path", nullptr);
    if (v.path.empty()) rd.fail(f + ".path", "must not be empty");
    if (!vcas.insert(v.path).second) rd.fail(f + ".path", "\"" + v.path + "\" is already a VCA");
    const json& vb = rd.array(jv[i], "buses", f + ".buses", true);
    for (std::size_t k = 0; k < vb.size(); ++k) {
      std::string fk = f + ".buses[" + std::to_string(k) + "]";
      if (!vb[k].is_string()) rd.fail(fk, "must be a string");
      std::string bus = vb[k].get<std::string>();
      if (!buses.count(bus)) rd.fail(fk, "\"" + bus + "\" is not a bus");
      v.buses.push_back(bus);
    }
    p.vcas.push_back(std::move(v));
  }

  const json& jp = rd.array(root, "parameters", "parameters", false);
  std::set<std::string> params;
  for (std::size_t i = 0; i < jp.size(); ++i) {
    std::string f = at("parameters", i);
    rd.object(jp[i], f);
    rd.onlyKeys(jp[i], {"name", "min", "max", "default", "global"}, f);
    ParameterDef d;
    d.name = rd.string(jp[i], "name", f + ".name", nullptr);
    if (d.name.empty()) rd.fail(f + ".name", "must not be empty");
    if (!params.insert(d.name).second) rd.fail(f + ".name", "\"" + d.name + "\" is already a parameter");
    d.min = rd.number(jp[i], "min", f + ".min", 0.0f);
    d.max = rd.number(jp[i], "max", f + ".max", 1.0f);
    if (d.min > d.max) rd.fail(f + ".max", "must not be below min");
    // The default falls back to min, so min 0.25 alone gives 0.25 with max 1. A min of 2 without a
    // max fails above, as max is then 1.
    d.defaultValue = rd.number(jp[i], "default", f + ".default", d.min);
    if (d.defaultValue < d.min || d.defaultValue > d.max) rd.fail(f + ".default", "must lie between min and max");
    d.global = rd.boolean(jp[i], "global", f + ".global", true);
    p.parameters.push_back(std::move(d));
  }

  // Shared by events and snapshots, since both end up in `p.events` and must not have the same
  // path.
  std::set<std::string> paths;
  // Events that play one file share its sound: read and checked once, decoded once.
  std::map<std::string, std::shared_ptr<const EventSound>> sounds;
  const json& je = rd.array(root, "events", "events", true);
  for (std::size_t i = 0; i < je.size(); ++i) {
    std::string f = at("events", i);
    rd.object(je[i], f);
    rd.onlyKeys(je[i], {"path", "loop", "length", "programmerSound", "soundName", "file", "parameters", "bus", "fadeOut"}, f);
    EventDef e;
    e.path = rd.string(je[i], "path", f + ".path", nullptr);
    if (e.path.empty()) rd.fail(f + ".path", "must not be empty");
    if (!paths.insert(e.path).second) rd.fail(f + ".path", "\"" + e.path + "\" is already an event or snapshot");
    e.loop = rd.boolean(je[i], "loop", f + ".loop", false);
    e.length = rd.number(je[i], "length", f + ".length", 0.0f);
    // Written as a negated test so that NaN, for which every comparison is false, is refused too.
    if (!(e.length >= 0.0f)) rd.fail(f + ".length", "must be a number >= 0");
    e.programmerSound = rd.boolean(je[i], "programmerSound", f + ".programmerSound", false);
    std::string seg = lastSegment(e.path);
    e.soundName = rd.string(je[i], "soundName", f + ".soundName", &seg);
    std::string none;
    e.file = rd.string(je[i], "file", f + ".file", &none);
    if (e.programmerSound && !e.file.empty()) rd.fail(f + ".file", "an event whose sound the program supplies has no file of its own");
    e.bus = rd.string(je[i], "bus", f + ".bus", &master);
    if (!buses.count(e.bus)) rd.fail(f + ".bus", "\"" + e.bus + "\" is not a bus");
    e.fadeOut = rd.number(je[i], "fadeOut", f + ".fadeOut", e.fadeOut);
    if (!(e.fadeOut >= 0.0f)) rd.fail(f + ".fadeOut", "must be a number >= 0");
    const json& ep = rd.array(je[i], "parameters", f + ".parameters", false);
    for (std::size_t k = 0; k < ep.size(); ++k) {
      std::string fk = f + ".parameters[" + std::to_string(k) + "]";
      if (!ep[k].is_string()) rd.fail(fk, "must be a string");
      std::string name = ep[k].get<std::string>();
      if (!params.count(name)) rd.fail(fk, "\"" + name + "\" is not a parameter");
      e.parameters.push_back(name);
    }
    if (!e.file.empty()) {
      // The joined path is the sharing key as spelled, not normalised: "a.ogg" and "./a.ogg" are
      // loaded as two sounds. An absolute `file` replaces `baseDir`.
      const std::string fp = (baseDir / e.file).string();
      auto known = sounds.find(fp);
      if (known == sounds.end()) {
        FileContents sound = File::Read(fp);
        if (!sound.ok()) rd.fail(f + ".file", "cannot be read: " + sound.error);
        // Checks pages and headers without decoding, so a cut file or an unusable rate stops the
        // load here. The bytes are moved into the EventSound only afterwards.
        Result r = checkOggForDecode(sound.bytes);
        if (r != Result::Ok) rd.fail(f + ".file", "cannot decode \"" + fp + "\": " + resultName(r));
        known = sounds.emplace(fp, std::make_shared<const EventSound>(fp, std::move(sound.bytes))).first;
      }
      e.sound = known->second;
    }
    p.events.push_back(std::move(e));
  }

  const json& js = rd.array(root, "snapshots", "snapshots", false);
  for (std::size_t i = 0; i < js.size(); ++i) {
    std::string f = at("snapshots", i);
    rd.object(js[i], f);
    rd.onlyKeys(js[i], {"path", "buses", "fadeOut"}, f);
    // A snapshot is stored as a looping event with bus volumes and no sound, after all the
    // ordinary events.
    EventDef e;
    e.snapshot = true;
    e.loop = true;
    e.path = rd.string(js[i], "path", f + ".path", nullptr);
    if (e.path.empty()) rd.fail(f + ".path", "must not be empty");
    if (!paths.insert(e.path).second) rd.fail(f + ".path", "\"" + e.path + "\" is already an event or snapshot");
    e.fadeOut = rd.number(js[i], "fadeOut", f + ".fadeOut", e.fadeOut);
    if (!(e.fadeOut >= 0.0f)) rd.fail(f + ".fadeOut", "must be a number >= 0");
    auto it = js[i].find("buses");
    if (it != js[i].end()) {
      if (!it->is_object()) rd.fail(f + ".buses", "must be an object of bus path to volume");
      for (auto b = it->begin(); b != it->end(); ++b) {
        std::string fb = f + ".buses." + b.key();
        if (!buses.count(b.key())) rd.fail(fb, "\"" + b.key() + "\" is not a bus");
        // The type test must come first, as get<double>() throws on a value that isn't a number.
        if (!b->is_number() || b->get<double>() < 0.0) rd.fail(fb, "must be a number >= 0");
        if (!json_fields::FitsFloat(*b)) rd.fail(fb, "is out of range");
        e.busVolumes.emplace_back(b.key(), b->get<float>());
      }
    }
    p.events.push_back(std::move(e));
  }
  return p;
}

// Sound files are resolved against the project file's own folder, or the working directory when
// `path` has no folder part.
Project loadProjectFile(const std::filesystem::path& path) {
  FileContents file = File::Read(path.string());
  if (!file.ok()) throw ProjectError(file.error);
  return parseProject(file.text(), path.string(), path.parent_path());
}

}  // namespace engine::audio
