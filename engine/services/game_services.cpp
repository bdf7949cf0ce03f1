#include "engine/services/game_services.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json_fields.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/io.hpp"

namespace engine::services {

namespace {
using nlohmann::json;

constexpr const char* kSignInNames[] = {"Success", "Canceled", "InternalError", "NetworkError", "NotAuthenticated"};
constexpr const char* kRequestNames[] = {"Success", "AuthenticationError", "TimeoutError", "InternalError",
                                         "BadInputError"};

template <class E, std::size_t N>
std::optional<E> FromName(const std::string& s, const char* const (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (s == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

std::unique_ptr<GameServices>& InstanceSlot() {
  static std::unique_ptr<GameServices> slot;
  return slot;
}

// Every live service, pumped once per frame by the engine that is running. Never destroyed: the
// program's own service is a static too, and may be destroyed after this list at exit.
std::vector<GameServices*>& Live() {
  static auto* live = new std::vector<GameServices*>;
  return *live;
}

struct ServicesPump {
  engine::SystemHandle handle;
  ServicesPump() {
    // Before components update, so an answer is seen by Update in the frame it arrives.
    handle = engine::Engine::Current().AddSystem(engine::Phase::Update, engine::order::PlayerLoop - 50, [] {
      auto live = Live();
      for (auto* s : live)
        if (std::find(Live().begin(), Live().end(), s) != Live().end()) s->Pump();
    });
  }
};

// A saved game's name becomes a file name in the cloud folder; one that could leave the folder (or
// name none) is refused, as the real service refuses names it cannot store.
bool ValidName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::int64_t ToMillis(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
// The stored milliseconds a time point holds (some 292 years either side of 1970): beyond them the
// conversion overflows, so stored values are checked against this before FromMillis.
constexpr std::int64_t kMaxStoredMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
Clock::time_point FromMillis(std::int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

// The metadata fields of a stored copy; false (and *why naming the field) when one is damaged.
bool ReadMetadata(const json& j, SavedGameMetadata& meta, std::string* why) {
  auto fail = [&](const char* what) {
    *why = what;
    return false;
  };
  if (!j.is_object()) return fail("not a JSON object");
  if (j.contains("description")) {
    if (!j["description"].is_string()) return fail("\"description\" is not a string");
    meta.Description = j["description"].get<std::string>();
  }
  if (j.contains("modifiedMs")) {
    auto ms = json_fields::IntegerIn(j["modifiedMs"], -kMaxStoredMs, kMaxStoredMs);
    if (!ms) return fail("\"modifiedMs\" is not a time stamp in range");
    meta.LastModifiedTimestamp = FromMillis(*ms);
  }
  if (j.contains("playedMs")) {
    auto ms = json_fields::IntegerIn(j["playedMs"], 0, kMaxStoredMs);
    if (!ms) return fail("\"playedMs\" is not a play time in range");
    meta.TotalTimePlayed = std::chrono::milliseconds(*ms);
  }
  return true;
}

// A saved game is one file: its metadata as one line of JSON, then its data. One file is written by
// one atomic rename, so data and metadata are always of the same commit. Copies stored before as
// two files ("<name>.bin" and "<name>.meta.json") are still read, and replaced at their next commit.
constexpr const char* kCopyExtension = ".save";
}  // namespace

const char* ToString(SignInStatus s) { return kSignInNames[static_cast<int>(s)]; }
const char* ToString(SavedGameRequestStatus s) { return kRequestNames[static_cast<int>(s)]; }

// What "service.json" may say. Every field is optional; an unreadable file is reported and ignored,
// since it is the player's or the test's own file, never the game's data.
struct GameServices::Settings {
  SignInStatus signIn = SignInStatus::Success;
  std::optional<SignInStatus> manualSignIn;  // defaults to signIn
  std::string signInReason;
  std::string playerName = "Player";
  int delayFrames = 1;
  struct Failure {
    SavedGameRequestStatus status;
    int times;  // < 0: every time
  };
  std::map<std::string, Failure> failures;  // by operation: open, read, commit
  bool achievementsFail = false;
  struct Conflict {
    std::string name;
    std::vector<std::uint8_t> data;
    std::string description;
    std::int64_t modifiedMs = 0;
  };
  std::optional<Conflict> conflict;
  std::string problem;  // why the file was not taken, empty when it was
};

namespace {
void ReadSettings(const std::filesystem::path& dir, GameServices::Settings& out);
}

class GameServices::Resolver : public ConflictResolver {
 public:
  Resolver(GameServices* owner, std::string name, Copy base, Copy unmerged, OpenCallback done)
      : owner_(owner), alive_(owner->alive_), name_(std::move(name)), base_(std::move(base)), unmerged_(std::move(unmerged)),
        done_(std::move(done)) {}
  void ChooseMetadata(const SavedGameMetadata& chosen) override {
    if (used_ || alive_.expired()) return;  // a resolver settles one conflict, and only while its service lives
    used_ = true;
    Copy pick = chosen.copyId == unmerged_.meta.copyId ? unmerged_ : base_;
    pick.meta.copyId = "stored";
    const auto status =
        owner_->StoreCopy(name_, pick) ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
    auto done = done_;
    SavedGameMetadata meta = pick.meta;
    meta.IsOpen = status == SavedGameRequestStatus::Success;
    owner_->Post([done, status, meta] { if (done) done(status, meta); });
  }

 private:
  GameServices* owner_;
  std::weak_ptr<int> alive_;
  std::string name_;
  Copy base_, unmerged_;
  OpenCallback done_;
  bool used_ = false;
};

GameServices::GameServices(std::filesystem::path userDataDir)
    : dir_(std::move(userDataDir)), settings_(std::make_unique<Settings>()) {
  Live().push_back(this);
  // What a write cut short by the end of the process left; no write of this service is under way yet.
  if (int stale = engine::File::RemoveStaleTemporaries((dir_ / "cloud").string()))
    ServiceLog(false, "Removed " + std::to_string(stale) + " unfinished write(s) in " + (dir_ / "cloud").string());
  ReloadSettings();
  const auto file = engine::File::Read(CloudPath("achievements", ".json").string());
  if (!file.ok()) {
    if (!file.missing) ServiceLog(true, file.error + "; no achievement is unlocked");
    return;
  }
  json j = json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  if (!j.is_object() || !j.contains("unlocked") || !j["unlocked"].is_array()) {
    ServiceLog(true, CloudPath("achievements", ".json").string() + ": not a list of unlocked achievements; ignored");
    return;
  }
  for (auto& v : j["unlocked"])
    if (v.is_string()) unlocked_.push_back(v.get<std::string>());
}

GameServices::~GameServices() { std::erase(Live(), this); }

GameServices& GameServices::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<GameServices>(DefaultServiceFolder());
  return *slot;
}

void GameServices::SetInstance(std::unique_ptr<GameServices> services) { InstanceSlot() = std::move(services); }

void GameServices::ReloadSettings() {
  // A file is taken whole or not at all: half of a scenario would reach paths nobody asked for.
  Settings fresh;
  ReadSettings(dir_, fresh);
  if (!fresh.problem.empty()) {
    ServiceLog(true, fresh.problem);
    fresh = Settings{};
  }
  *settings_ = std::move(fresh);
  conflictPresented_ = false;
}

void GameServices::Post(std::function<void()> answer, int extraDelay) {
  std::uint64_t frame = kNoFrame;
  if (auto* e = engine::Engine::TryCurrent()) {
    e->Service<ServicesPump>();
    if (e->inFrame()) frame = e->frameCount();
  }
  const int delay = std::max(1, settings_->delayFrames) + std::max(0, extraDelay);
  std::uint64_t due = tick_ + static_cast<std::uint64_t>(delay);
  // Answers keep the order of their requests even when the settings shortened the delay in between.
  if (!queue_.empty()) due = std::max(due, queue_.back().dueTick);
  queue_.push_back({due, frame, std::move(answer)});
}

void GameServices::Pump() {
  ++tick_;
  const auto* e = engine::Engine::TryCurrent();
  const std::uint64_t thisFrame = e && e->inFrame() ? e->frameCount() : kNoFrame;
  // Only the answers queued before this pump: one posted by an answer waits for a later frame, as does
  // one asked for earlier in this same frame (the input phase runs before the pump).
  std::size_t n = queue_.size();
  std::weak_ptr<int> alive = alive_;
  while (n > 0 && !queue_.empty()) {
    auto& front = queue_.front();
    if (front.dueTick > tick_ || (thisFrame != kNoFrame && front.postedFrame == thisFrame)) break;
    auto fn = std::move(front.fn);
    queue_.pop_front();
    --n;
    if (fn) fn();
    if (alive.expired()) return;  // the answer's handler let go of this service
  }
}

void GameServices::Activate() { activated_ = true; }

void GameServices::Authenticate(SignInCallback cb) { SignIn(false, std::move(cb)); }
void GameServices::ManuallyAuthenticate(SignInCallback cb) { SignIn(true, std::move(cb)); }

void GameServices::SignIn(bool manual, SignInCallback cb) {
  SignInResult r;
  r.status = !activated_ ? SignInStatus::NotAuthenticated
                         : (manual && settings_->manualSignIn ? *settings_->manualSignIn : settings_->signIn);
  if (r.status == SignInStatus::Success) {
    r.playerName = settings_->playerName;
  } else {
    r.reason = !activated_ ? "the service client was not activated" : settings_->signInReason;
  }
  Post([this, r, cb = std::move(cb)] {
    authenticated_ = r.status == SignInStatus::Success;
    playerName_ = r.playerName;
    if (cb) cb(r);
  });
}

std::optional<SavedGameRequestStatus> GameServices::InjectedFailure(const std::string& op) {
  if (!authenticated_) return SavedGameRequestStatus::AuthenticationError;
  auto it = settings_->failures.find(op);
  if (it == settings_->failures.end() || it->second.times == 0) return std::nullopt;
  if (it->second.times > 0) --it->second.times;
  return it->second.status;
}

std::filesystem::path GameServices::CloudPath(const std::string& name, const char* ext) const {
  return dir_ / "cloud" / (name + ext);
}

std::optional<GameServices::Copy> GameServices::LoadCopy(const std::string& name) const {
  Copy c;
  c.meta.Filename = name;
  c.meta.copyId = "stored";
  // The service's own files, but damaged metadata must not take the data with it: the copy opens
  // with what can be read and the damage is reported.
  auto takeMetadata = [&c](const json& j, const std::string& file) {
    std::string why;
    SavedGameMetadata meta = c.meta;
    const bool ok = ReadMetadata(j, meta, &why);
    if (ok) c.meta = meta;
    else ServiceLog(true, file + ": unreadable metadata (" + why + "); the copy opens without it");
    return ok;
  };
  const auto path = CloudPath(name, kCopyExtension).string();
  auto unit = engine::File::Read(path);
  if (unit.ok()) {
    const auto end = std::find(unit.bytes.begin(), unit.bytes.end(), std::uint8_t{'\n'});
    if (end == unit.bytes.end()) {
      ServiceLog(true, path + ": no metadata line; the saved game cannot be read");
      return std::nullopt;
    }
    c.data.assign(end + 1, unit.bytes.end());
    const json j = json::parse(unit.bytes.begin(), end, nullptr, false);
    if (takeMetadata(j, path) && j.contains("dataBytes") && j["dataBytes"] != c.data.size())
      ServiceLog(true, path + ": holds " + std::to_string(c.data.size()) + " bytes of data where " +
                           j["dataBytes"].dump() + " were written");
    return c;
  }
  if (!unit.missing) {
    ServiceLog(true, unit.error + "; the saved game cannot be read");
    return std::nullopt;
  }
  auto data = ReadFileBytes(CloudPath(name, ".bin"));
  if (!data) return std::nullopt;
  c.data = std::move(*data);
  if (auto metaBytes = ReadFileBytes(CloudPath(name, ".meta.json")))
    takeMetadata(json::parse(metaBytes->begin(), metaBytes->end(), nullptr, false),
                 CloudPath(name, ".meta.json").string());
  return c;
}

bool GameServices::StoreCopy(const std::string& name, const Copy& copy) {
  std::error_code ec;
  std::filesystem::create_directories(dir_ / "cloud", ec);
  json j = {{"description", copy.meta.Description},
            {"modifiedMs", ToMillis(copy.meta.LastModifiedTimestamp)},
            {"playedMs", copy.meta.TotalTimePlayed.count()},
            {"dataBytes", copy.data.size()}};
  // One line: dump() without indentation escapes every line feed inside the texts.
  const std::string header = j.dump() + "\n";
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), copy.data.begin(), copy.data.end());
  const auto path = CloudPath(name, kCopyExtension);
  if (!WriteFileAtomic(path, bytes)) {
    ServiceLog(true, "Saved game " + path.string() + " could not be written");
    return false;
  }
  // The committed file now stands for the copy; the pair of an earlier version is only clutter.
  engine::File::Delete(CloudPath(name, ".bin").string());
  engine::File::Delete(CloudPath(name, ".meta.json").string());
  return true;
}

GameServices::Copy GameServices::ConflictCopy() const {
  const auto& conflict = *settings_->conflict;
  Copy c;
  c.data = conflict.data;
  c.meta.Filename = conflict.name;
  c.meta.Description = conflict.description;
  c.meta.LastModifiedTimestamp = FromMillis(conflict.modifiedMs);
  c.meta.copyId = "unmerged";
  return c;
}

// A bad name or an injected failure answers the open at once (on a later frame) with its status.
bool GameServices::RefuseOpen(const std::string& name, const OpenCallback& onCompleted) {
  std::optional<SavedGameRequestStatus> refusal;
  if (!ValidName(name))
    refusal = SavedGameRequestStatus::BadInputError;
  else
    refusal = InjectedFailure("open");
  if (!refusal) return false;
  SavedGameMetadata none;
  none.Filename = name;
  Post([onCompleted, status = *refusal, none] { if (onCompleted) onCompleted(status, none); });
  return true;
}

void GameServices::OpenWithManualConflictResolution(const std::string& name, DataSource, bool prefetchDataOnConflict,
                                                    ConflictCallback onConflict, OpenCallback onCompleted) {
  if (RefuseOpen(name, onCompleted)) return;
  auto& conflict = settings_->conflict;
  if (conflict && conflict->name == name && !conflictPresented_) {
    conflictPresented_ = true;
    Copy base = LoadCopy(name).value_or(Copy{});
    base.meta.Filename = name;
    base.meta.copyId = "base";
    Copy unmerged = ConflictCopy();
    auto resolver = std::make_shared<Resolver>(this, name, base, unmerged, onCompleted);
    const std::vector<std::uint8_t> baseData = prefetchDataOnConflict ? base.data : std::vector<std::uint8_t>{};
    const std::vector<std::uint8_t> unmergedData =
        prefetchDataOnConflict ? unmerged.data : std::vector<std::uint8_t>{};
    Post([onConflict, resolver, base, unmerged, baseData, unmergedData] {
      if (onConflict) onConflict(resolver, base.meta, baseData, unmerged.meta, unmergedData);
    });
    return;
  }
  SavedGameMetadata meta;
  if (auto c = LoadCopy(name)) meta = c->meta;
  meta.Filename = name;
  meta.IsOpen = true;
  Post([onCompleted, meta] { if (onCompleted) onCompleted(SavedGameRequestStatus::Success, meta); });
}

void GameServices::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                       ConflictResolutionStrategy strategy, OpenCallback onCompleted) {
  if (RefuseOpen(name, onCompleted)) return;
  auto stored = LoadCopy(name);
  auto& conflict = settings_->conflict;
  if (conflict && conflict->name == name && !conflictPresented_) {
    conflictPresented_ = true;
    Copy unmerged = ConflictCopy();
    bool takeUnmerged = !stored;
    if (stored) {
      switch (strategy) {
        case ConflictResolutionStrategy::UseMostRecentlySaved:
          takeUnmerged = unmerged.meta.LastModifiedTimestamp > stored->meta.LastModifiedTimestamp;
          break;
        case ConflictResolutionStrategy::UseLongestPlaytime:
          takeUnmerged = unmerged.meta.TotalTimePlayed > stored->meta.TotalTimePlayed;
          break;
        case ConflictResolutionStrategy::UseOriginal: takeUnmerged = false; break;
        case ConflictResolutionStrategy::UseUnmerged: takeUnmerged = true; break;
      }
    }
    if (takeUnmerged) {
      if (!StoreCopy(name, unmerged)) {
        SavedGameMetadata none;
        none.Filename = name;
        Post([onCompleted, none] { if (onCompleted) onCompleted(SavedGameRequestStatus::InternalError, none); });
        return;
      }
      stored = unmerged;
    }
  }
  SavedGameMetadata meta = stored ? stored->meta : SavedGameMetadata{};
  meta.Filename = name;
  meta.IsOpen = true;
  Post([onCompleted, meta] { if (onCompleted) onCompleted(SavedGameRequestStatus::Success, meta); });
}

void GameServices::ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback cb) {
  if (auto fail = InjectedFailure("read")) {
    Post([cb, fail] { if (cb) cb(*fail, {}); });
    return;
  }
  if (!metadata.IsOpen || !ValidName(metadata.Filename)) {
    Post([cb] { if (cb) cb(SavedGameRequestStatus::BadInputError, {}); });
    return;
  }
  auto copy = LoadCopy(metadata.Filename);
  std::vector<std::uint8_t> data = copy ? copy->data : std::vector<std::uint8_t>{};
  Post([cb, data] { if (cb) cb(SavedGameRequestStatus::Success, data); });
}

void GameServices::CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                                const std::vector<std::uint8_t>& data, OpenCallback cb) {
  if (auto fail = InjectedFailure("commit")) {
    Post([cb, fail, metadata] { if (cb) cb(*fail, metadata); });
    return;
  }
  if (!metadata.IsOpen || !ValidName(metadata.Filename)) {
    Post([cb, metadata] { if (cb) cb(SavedGameRequestStatus::BadInputError, metadata); });
    return;
  }
  Copy c;
  c.meta = metadata;
  if (update.description) c.meta.Description = *update.description;
  if (update.playedTime) c.meta.TotalTimePlayed = *update.playedTime;
  c.meta.LastModifiedTimestamp = Now();
  c.meta.IsOpen = false;
  c.data = data;
  // A commit that did not reach the folder is a failure: the caller keeps its data as unsaved.
  bool ok = StoreCopy(metadata.Filename, c);
  if (ok && update.coverImagePng) ok = WriteFileAtomic(CloudPath(metadata.Filename, ".png"), *update.coverImagePng);
  const auto status = ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
  SavedGameMetadata meta = ok ? c.meta : metadata;
  Post([cb, status, meta] { if (cb) cb(status, meta); });
}

void GameServices::ReportProgress(const std::string& achievementId, double progress, BoolCallback cb) {
  const bool ok = authenticated_ && !settings_->achievementsFail && !achievementId.empty();
  if (ok && progress >= 100.0 && !IsAchievementUnlocked(achievementId)) {
    unlocked_.push_back(achievementId);
    SaveAchievements();
  }
  Post([cb, ok] { if (cb) cb(ok); });
}

bool GameServices::IsAchievementUnlocked(const std::string& id) const {
  return std::find(unlocked_.begin(), unlocked_.end(), id) != unlocked_.end();
}

void GameServices::SaveAchievements() const {
  std::error_code ec;
  std::filesystem::create_directories(dir_ / "cloud", ec);
  const std::string text = json{{"unlocked", unlocked_}}.dump(2);
  WriteFileAtomic(CloudPath("achievements", ".json"), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void GameServices::ShowAchievementsUI() {
  ++achievementsShown_;
  onShowAchievements.Invoke();
}

namespace {
// Beyond these a setting is a slip of the keyboard, not a scenario.
constexpr std::int64_t kMaxDelayFrames = 100000;
constexpr std::int64_t kMaxFailureTimes = 1000000;

void ReadSettings(const std::filesystem::path& dir, GameServices::Settings& s) {
  const auto path = dir / "service.json";
  auto bad = [&](const std::string& what) { s.problem = path.string() + ": " + what + "; the file is ignored"; };
  const auto file = engine::File::Read(path.string());
  if (file.missing) return;  // no file: a service that answers every request with success
  if (!file.ok()) {
    s.problem = file.error + "; the file is ignored";
    return;
  }
  json j = json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  if (!j.is_object()) return bad("not a JSON object");
  auto signInName = [&](const char* field, std::optional<SignInStatus>& out) -> bool {
    if (!j.contains(field)) return true;
    if (!j[field].is_string()) return false;
    out = FromName<SignInStatus>(j[field].get<std::string>(), kSignInNames);
    return out.has_value();
  };
  std::optional<SignInStatus> signIn;
  if (!signInName("signIn", signIn)) return bad("\"signIn\" is not a sign-in status name");
  if (signIn) s.signIn = *signIn;
  if (!signInName("manualSignIn", s.manualSignIn)) return bad("\"manualSignIn\" is not a sign-in status name");
  if (j.contains("signInReason")) {
    if (!j["signInReason"].is_string()) return bad("\"signInReason\" is not a string");
    s.signInReason = j["signInReason"].get<std::string>();
  }
  if (j.contains("playerName")) {
    if (!j["playerName"].is_string()) return bad("\"playerName\" is not a string");
    s.playerName = j["playerName"].get<std::string>();
  }
  if (j.contains("delayFrames")) {
    auto frames = json_fields::IntegerIn(j["delayFrames"], 1, kMaxDelayFrames);
    if (!frames) return bad("\"delayFrames\" is not an integer from 1 to " + std::to_string(kMaxDelayFrames));
    s.delayFrames = static_cast<int>(*frames);
  }
  if (j.contains("achievementsFail")) {
    if (!j["achievementsFail"].is_boolean()) return bad("\"achievementsFail\" is not a boolean");
    s.achievementsFail = j["achievementsFail"].get<bool>();
  }
  if (j.contains("failures")) {
    if (!j["failures"].is_object()) return bad("\"failures\" is not an object");
    for (auto& [op, v] : j["failures"].items()) {
      if (op != "open" && op != "read" && op != "commit")
        return bad("\"failures." + op + "\" is not an operation (open, read, commit)");
      GameServices::Settings::Failure f{SavedGameRequestStatus::InternalError, -1};
      const json* statusField = &v;
      if (v.is_object()) {
        if (!v.contains("status")) return bad("\"failures." + op + ".status\" is missing");
        statusField = &v["status"];
        if (v.contains("times")) {
          auto times = json_fields::IntegerIn(v["times"], -1, kMaxFailureTimes);
          if (!times)
            return bad("\"failures." + op + ".times\" is not an integer from -1 (every time) to " +
                       std::to_string(kMaxFailureTimes));
          f.times = static_cast<int>(*times);
        }
      }
      if (!statusField->is_string()) return bad("\"failures." + op + "\" is not a request status name");
      auto st = FromName<SavedGameRequestStatus>(statusField->get<std::string>(), kRequestNames);
      if (!st) return bad("\"failures." + op + "\" is not a request status name");
      f.status = *st;
      s.failures[op] = f;
    }
  }
  if (j.contains("conflict")) {
    auto& c = j["conflict"];
    if (!c.is_object()) return bad("\"conflict\" is not an object");
    GameServices::Settings::Conflict k;
    if (!c.contains("name") || !c["name"].is_string()) return bad("\"conflict.name\" is missing or not a string");
    k.name = c["name"].get<std::string>();
    if (c.contains("file")) {
      if (!c["file"].is_string()) return bad("\"conflict.file\" is not a string");
      // The settings may only hand over a file of the service's own folder.
      const std::filesystem::path name = c["file"].get<std::string>();
      const bool leaves = name.empty() || name.is_absolute() || name.has_root_name() ||
                          std::any_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
      if (leaves) return bad("\"conflict.file\" must name a file inside " + dir.string());
      const auto data = engine::File::Read((dir / name).string());
      if (!data.ok()) return bad("\"conflict.file\" cannot be read (" + data.error + ")");
      k.data = data.bytes;
    } else if (c.contains("text")) {
      if (!c["text"].is_string()) return bad("\"conflict.text\" is not a string");
      const auto t = c["text"].get<std::string>();
      k.data.assign(t.begin(), t.end());
    }
    if (c.contains("description")) {
      if (!c["description"].is_string()) return bad("\"conflict.description\" is not a string");
      k.description = c["description"].get<std::string>();
    }
    if (c.contains("modifiedMs")) {
      auto ms = json_fields::IntegerIn(c["modifiedMs"], -kMaxStoredMs, kMaxStoredMs);
      if (!ms) return bad("\"conflict.modifiedMs\" is not a time stamp in range");
      k.modifiedMs = *ms;
    }
    s.conflict = std::move(k);
  }
}
}  // namespace

}  // namespace engine::services
