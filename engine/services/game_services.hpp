#pragma once
// A local stand-in for the phone's online game service: sign-in, cloud saved games and achievements.
// Everything it would keep on a server lives in a folder of the user's data directory, and what the
// service does (sign-in outcome, conflicts, delays, failures) is read from "service.json" there, so
// every path a caller handles can be reached without code changes. Answers are queued and delivered
// on a later frame, on the main thread, as a real service's callbacks are.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace engine::services {

enum class SignInStatus { Success, Canceled, InternalError, NetworkError, NotAuthenticated };
enum class SavedGameRequestStatus { Success, AuthenticationError, TimeoutError, InternalError, BadInputError };
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseMostRecentlySaved, UseLongestPlaytime, UseOriginal, UseUnmerged };

const char* ToString(SignInStatus s);
const char* ToString(SavedGameRequestStatus s);

using Clock = std::chrono::system_clock;

struct SavedGameMetadata {
  std::string Filename;
  std::string Description;
  Clock::time_point LastModifiedTimestamp{};
  std::chrono::milliseconds TotalTimePlayed{0};
  bool IsOpen = false;
  // Which stored copy this metadata stands for, so a resolver's choice can be told apart.
  std::string copyId;
};

struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
  std::optional<std::vector<std::uint8_t>> coverImagePng;
  std::optional<std::chrono::milliseconds> playedTime;
};

class ConflictResolver {
 public:
  virtual ~ConflictResolver() = default;
  // Keeps the chosen copy; the open then completes through its completion callback.
  virtual void ChooseMetadata(const SavedGameMetadata& chosen) = 0;
};

struct SignInResult {
  SignInStatus status = SignInStatus::Success;
  std::string reason;      // why a sign-in failed; empty on success
  std::string playerName;  // the signed-in player's display name
};

class GameServices {
 public:
  using SignInCallback = std::function<void(const SignInResult&)>;
  using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ConflictCallback = std::function<void(std::shared_ptr<ConflictResolver>, const SavedGameMetadata& base,
                                              const std::vector<std::uint8_t>& baseData,
                                              const SavedGameMetadata& unmerged,
                                              const std::vector<std::uint8_t>& unmergedData)>;
  using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<std::uint8_t>&)>;
  using BoolCallback = std::function<void(bool)>;

  // userDataDir holds "service.json" (the behaviour settings) and "cloud/" (the stored games).
  explicit GameServices(std::filesystem::path userDataDir);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // The service of the running program (made on first use in the persistent data folder), or a test's.
  static GameServices& Instance();
  static void SetInstance(std::unique_ptr<GameServices> services);

  void Activate();
  bool IsActivated() const { return activated_; }
  void Authenticate(SignInCallback cb);          // silent sign-in
  void ManuallyAuthenticate(SignInCallback cb);  // on the player's request
  bool IsAuthenticated() const { return authenticated_; }
  const std::string& PlayerName() const { return playerName_; }

  void OpenWithManualConflictResolution(const std::string& name, DataSource source, bool prefetchDataOnConflict,
                                        ConflictCallback onConflict, OpenCallback onCompleted);
  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenCallback onCompleted);
  void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback cb);
  void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                    const std::vector<std::uint8_t>& data, OpenCallback cb);

  void ReportProgress(const std::string& achievementId, double progress, BoolCallback cb);
  bool IsAchievementUnlocked(const std::string& achievementId) const;
  // The achievements screen has no pixels here: front ends listen to this to show it.
  void ShowAchievementsUI();
  engine::Event<> onShowAchievements;
  int achievementsShownCount() const { return achievementsShown_; }

  // Delivers the answers whose frame has come. Called once per frame by the engine.
  void Pump();
  std::size_t PendingAnswers() const { return queue_.size(); }
  // Re-reads "service.json" (tests change it between steps).
  void ReloadSettings();

  const std::filesystem::path& folder() const { return dir_; }

 // What "service.json" says; defined in the source.
  struct Settings;

 private:
  struct Copy {
    SavedGameMetadata meta;
    std::vector<std::uint8_t> data;
  };
  class Resolver;

  void Post(std::function<void()> answer, int extraDelay = 0);
  void SignIn(bool manual, SignInCallback cb);
  std::optional<SavedGameRequestStatus> InjectedFailure(const std::string& op);
  Copy ConflictCopy() const;
  bool RefuseOpen(const std::string& name, const OpenCallback& onCompleted);
  std::optional<Copy> LoadCopy(const std::string& name) const;
  bool StoreCopy(const std::string& name, const Copy& copy);
  std::filesystem::path CloudPath(const std::string& name, const char* ext) const;
  void SaveAchievements() const;

  std::filesystem::path dir_;
  std::unique_ptr<Settings> settings_;
  struct Pending {
    std::uint64_t dueTick;
    std::uint64_t postedFrame;  // the engine frame of the request (kNoFrame outside a frame)
    std::function<void()> fn;
  };
  static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};
  std::deque<Pending> queue_;
  std::uint64_t tick_ = 0;
  bool activated_ = false;
  bool authenticated_ = false;
  std::string playerName_;
  std::vector<std::string> unlocked_;
  int achievementsShown_ = 0;
  bool conflictPresented_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::services
