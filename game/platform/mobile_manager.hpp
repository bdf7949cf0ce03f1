#pragma once
// The phone's platform: sign-in to the online game service, the one save image kept as the local
// file "/LocalSave.sav" and as the cloud saved game "Savefiles", the player's pick when the two
// disagree, playing offline remembered in the key-value store, achievements and the on-screen
// pause button's fade. One object, made with the first scene and kept for the whole run.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/services/game_services.hpp"
#include "engine/ui/canvas.hpp"
#include "game/platform/platform_manager.hpp"

namespace Durvik::Porting {

class PlatformCorruptedUI;
class PlatformNoSpaceUI;

class MobileManager : public engine::Component, public ISinglePlayerPlatformManager {
public:
    static inline engine::Ref<MobileManager> Instance;
    static inline const std::string SAVEFILE_NAME = "Savefiles";
    static constexpr const char* kDateFormat = "dd MMMM yyyy HH:mm:ss";

    PlatformStatus state = PlatformStatus::Uninitialized;
    bool isAuthCompleted = false;
    bool isCloudSynchronized = false;
    std::optional<Bytes> synchronizedData;
    std::optional<Bytes> noUserCachedData;

    engine::Ref<engine::Entity> GSGErrorMessage;
    engine::Ref<engine::Entity> GSGConflictMessage;
    engine::Ref<engine::ui::TextGraphic> ConflictDateRemote;
    engine::Ref<engine::ui::TextGraphic> ConflictDateLocal;
    engine::Ref<engine::ui::Image> PauseButton;
    float pauseTimer = 0.0f;
    // The save-problem dialogs of the platform object.
    engine::Ref<PlatformCorruptedUI> CorruptedUI;
    engine::Ref<PlatformNoSpaceUI> NoSpaceUI;

    std::shared_ptr<engine::services::ConflictResolver> resolver;
    engine::services::SavedGameMetadata remoteConflictChoice;
    engine::services::SavedGameMetadata localConflictChoice;
    bool autoloadSavegame = false;
    bool InGameMode = false;
    std::string SCID;

    engine::Event<PlatformStatus> onStateChanged;

    // The local file: persistent data folder + "/LocalSave.sav".
    static std::string LocalSavePath();
    // The local file into `into` (left as it is when there is none); false when it is there but
    // cannot be read.
    static bool ReadLocalSave(std::optional<Bytes>& into);
    // Writes the local file whole, or answers NoEnoughSpace with the size needed and returns false.
    static bool WriteLocalSave(const Bytes& data, const SaveCallback& callback);
    // The save slots an image holds (those read before a fault, for an image that cannot be read).
    static std::set<std::string> SlotsIn(const std::optional<Bytes>& image);
    // The service's identifier of an achievement id 1 to 12; empty for any other id.
    static std::string AchievementIdentifier(int achievementID);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    // ISinglePlayerPlatformManager.
    PlatformStatus Status() const override { return state; }
    // Announces a change ("New State: <name>"); the sign-in flow writes `state` without it.
    void SetStatus(PlatformStatus value);
    bool IsInBackground() const override { return false; }
    bool AutoloadSavegame() const override { return autoloadSavegame; }
    void AutoloadSavegame(bool value) override { autoloadSavegame = value; }
    bool CanBrowse() const override { return false; }
    void UnlockAchievement(const std::string& achievementName, int achievementID) override;
    void StartActivity(const std::string&) override {}
    void EndActivity(const std::string&) override {}
    void ResumeActivity(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void ResetActivities() override {}
    void Load(LoadCallback callback) override;
    void Save(const Bytes& data, SaveCallback callback) override;
    void Delete(DeleteCallback callback) override;
    void ShowNoEnoughSave(std::function<void()> onRetry, std::function<void()> onCancel, int amountNeededInKB) override;
    void ShowDataCorrupted(std::function<void()> onRetry, std::function<void()> onDelete) override;
    void OpenAchievements() override;
    void ShowPauseButton(bool show) override;
    void PopPauseButton() override { pauseTimer = 0.0f; }

    // The menu's sign-in button: a manual sign-in, only while offline.
    void OnSignInRequest();
    // The two dialogs' buttons.
    void OnRetry();
    void OnPlayOffline();
    void OnConflictChoiceRemote();
    void OnConflictChoiceLocal();

    // A cloud image settled after the table was first loaded, for the sync loop; `chosen` when the
    // player picked it in the conflict dialog.
    bool TakeLateCloudImage(Bytes& image, bool& chosen);

private:
    void OnAuthenticated(const engine::services::SignInResult& result);
    void OpenCloudSave();
    void OnSavedGameOpened(engine::services::SavedGameRequestStatus status, const engine::services::SavedGameMetadata& meta);
    void OnSavedGameDataRead(engine::services::SavedGameRequestStatus status, const Bytes& data);
    void OnConflict(std::shared_ptr<engine::services::ConflictResolver> pending,
                    const engine::services::SavedGameMetadata& base, const engine::services::SavedGameMetadata& unmerged);
    void ShowError();
    void CommitToCloud();
    static void SetActive(engine::Ref<engine::Entity>& dialog, bool on);

    // The save slots of the cloud copy as last read or committed, less those the player deleted
    // since: a commit that would drop any other is refused, so no progress is lost to it.
    std::set<std::string> cloudSlots_;
    std::optional<Bytes> lateCloudImage_;
    bool lateCloudChosen_ = false;
    bool pickedByPlayer_ = false;
};

}  // namespace Durvik::Porting
