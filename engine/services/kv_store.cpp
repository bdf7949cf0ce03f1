/*
 * Holds typed entries in an in-memory map and mirrors them to one JSON file. The constructor loads
 * the file, the getters look only at the map, and each change rewrites the whole file through
 * Save. Load checks entries one by one with ReadValue, and Save writes the same one-member form
 * that ReadValue accepts, so the two must change together. The program-wide store sits in a slot
 * that Instance fills on first use unless SetInstance has put one there.
 */
#include "engine/services/kv_store.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/files.hpp"
#include "engine/core/json_fields.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/io.hpp"

namespace engine::services {

namespace {
using nlohmann::json;
std::unique_ptr<KeyValueStore>& Slot() {
  static std::unique_ptr<KeyValueStore> slot;
  return slot;
}
// These spellings must match what Save writes for non-finite floats; any other string under
// "float" makes ReadValue refuse the entry.
std::optional<float> NonFinite(const std::string& s) {
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (s == "Infinity") return std::numeric_limits<float>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}
// One entry's value, or none (and *why) when its type is unknown or the value does not fit it.
std::optional<std::variant<int, float, std::string>> ReadValue(const json& entry, std::string* why) {
  // The size test comes first because begin() is read below without a further check, and an empty
  // object has no first member.
  if (!entry.is_object() || entry.size() != 1) {
    *why = "not one typed value";
    return std::nullopt;
  }
  const std::string& type = entry.begin().key();
  const json& val = entry.begin().value();
  // The range is checked before get<int>, which would otherwise convert silently: 3000000000 is
  // refused, not wrapped to a negative number.
  if (type == "int" && json_fields::IntegerIn(val, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
    return val.get<int>();
  if (type == "float" && json_fields::FitsFloat(val)) return val.get<float>();
  if (type == "float" && val.is_string()) {
    if (auto f = NonFinite(val.get<std::string>())) return *f;
  }
  if (type == "string" && val.is_string()) return val.get<std::string>();
  *why = type == "int" || type == "float" || type == "string" ? "the value is no " + type : "unknown type \"" + type + "\"";
  return std::nullopt;
}
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore& KeyValueStore::Instance() {
  auto& s = Slot();
  if (!s) s = std::make_unique<KeyValueStore>(DefaultKeyValueFile());
  return *s;
}

// The previous store is destroyed here, so references obtained from Instance earlier dangle.
// Passing null makes the next Instance call open the default file again.
void KeyValueStore::SetInstance(std::unique_ptr<KeyValueStore> store) { Slot() = std::move(store); }

// File form: {"key": {"int": 1}, "other": {"string": "x"}} so a float that happens to be whole
// reads back as a float.
void KeyValueStore::Load() {
  values_.clear();
  engine::File::RemoveStaleTemporaries(file_.parent_path().string(), file_.filename().string());
  const auto file = engine::File::Read(file_.string());
  // A missing file is the normal first run, so the store starts empty without a log line.
  if (file.missing) return;
  const std::string name = "Key-value store " + file_.string();
  if (!file.ok()) {
    ServiceLog(true, name + ": " + file.error + "; starting with an empty store");
    return;
  }
  // The final false turns parse exceptions off: broken text yields a discarded value, which fails
  // is_object below just as a top-level array does.
  json j = json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  std::map<std::string, Value> read;
  std::string dropped;
  if (!j.is_object()) {
    dropped = "is not a JSON object of entries; every entry is dropped";
  } else {
    for (auto& [k, v] : j.items()) {
      std::string why;
      if (auto value = ReadValue(v, &why)) {
        read[k] = std::move(*value);
        continue;
      }
      // Builds one list for the log, such as: dropped "lives" (the value is no int), "hp" (unknown
      // type "bool"). Dumping the key as JSON quotes and escapes it.
      dropped += (dropped.empty() ? ": dropped " : ", ") + json(k).dump() + " (" + why + ")";
    }
  }
  values_ = std::move(read);
  if (dropped.empty()) return;
  // One bad entry costs that entry alone; the damaged file is kept as it was, for whoever wants to
  // look, and only then replaced by the entries that could be read.
  const std::string aside = file_.string() + ".bad";
  // The copy must succeed before Save replaces the original, or the unreadable entries would be
  // lost for good.
  if (!engine::File::WriteAllBytes(aside, file.bytes)) {
    ServiceLog(true, name + dropped + "; the damaged file could not be kept aside and stays as it is");
    return;
  }
  ServiceLog(true, name + dropped + "; the damaged file is kept as " + aside);
  Save();
}

bool KeyValueStore::Save() {
  json j = json::object();
  for (auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) j[k] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&v)) {
      // JSON has no NaN or infinity (they would be written as null and lose the whole store on reading).
      if (std::isfinite(*f)) j[k] = {{"float", *f}};
      else j[k] = {{"float", std::isnan(*f) ? "NaN" : (*f > 0 ? "Infinity" : "-Infinity")}};
    }
    else j[k] = {{"string", std::get<std::string>(v)}};
  }
  const std::string text = j.dump(1);
  if (!WriteFileAtomic(file_, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    ServiceLog(true, "Key-value store " + file_.string() + " could not be written");
    return false;
  }
  return true;
}

template <class T>
T KeyValueStore::Get(const std::string& key, T def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // A key stored under another type counts as absent, with no conversion: after SetInt("a", 3),
  // GetFloat("a", 1.0f) returns 1.0.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

int KeyValueStore::GetInt(const std::string& key, int d) const { return Get<int>(key, d); }
float KeyValueStore::GetFloat(const std::string& key, float d) const { return Get<float>(key, d); }
std::string KeyValueStore::GetString(const std::string& key, const std::string& d) const {
  return Get<std::string>(key, d);
}

void KeyValueStore::Set(const std::string& key, Value v) {
  // Replaces the type along with the value. A failed write is logged by Save, and the new value
  // stays in memory.
  values_[key] = std::move(v);
  Save();
}
void KeyValueStore::SetInt(const std::string& key, int v) { Set(key, v); }
void KeyValueStore::SetFloat(const std::string& key, float v) { Set(key, v); }
void KeyValueStore::SetString(const std::string& key, const std::string& v) { Set(key, v); }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void KeyValueStore::DeleteKey(const std::string& key) {
  // Erasing an unknown key changes nothing, so the file is not rewritten.
  if (values_.erase(key)) Save();
}
void KeyValueStore::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace engine::services
