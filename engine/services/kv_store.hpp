#pragma once
// The engine's key-value store: small typed values that outlive the run, kept in one JSON file of the
// persistent data folder. Every change is written at once, atomically, so a crash never leaves half a
// file. Entries that cannot be read are reported and dropped, the others kept; a damaged file is
// first kept aside as "<file>.bad".
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine::services {

class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);

  // The store of the running program, in the persistent data folder; tests may put their own.
  static KeyValueStore& Instance();
  static void SetInstance(std::unique_ptr<KeyValueStore> store);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes are immediate; Save exists for callers that flush explicitly.
  bool Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  template <class T>
  T Get(const std::string& key, T def) const;
  void Set(const std::string& key, Value v);
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace engine::services
