#pragma once
// The one door from the game to the phone's platform: sign-in, the stored save image, achievements,
// activities, the save-problem dialogs and the on-screen pause button. Callers reach the active
// implementation through SinglePlayerPlatformManager::Instance() and test it for none first.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Durvik::Porting {

enum class PlatformStatus : int {
    Closing = -1,
    Uninitialized = 0,
    Offline = 1,
    Online = 2,
    LockedUntilSignInAgain = 3,
    LockedUntilEnoughSpace = 4,
    LockedUntilLoadRecreated = 5,
};
const char* ToString(PlatformStatus s);

enum class SaveDataResult : int { Success = 0, NoEnoughSpace = 1, DeleteError = 2, DataCorrupted = 3, Offline = 4 };
const char* ToString(SaveDataResult r);

using Bytes = std::vector<std::uint8_t>;

// The save slots' files in the file table.
inline constexpr const char* kSaveSlotFiles[] = {"/SaveFiles0.tph", "/SaveFiles1.tph", "/SaveFiles2.tph"};

class ISinglePlayerPlatformManager {
public:
    using LoadCallback = std::function<void(SaveDataResult, const Bytes*)>;
    using SaveCallback = std::function<void(SaveDataResult, int)>;
    using DeleteCallback = std::function<void(SaveDataResult)>;

    virtual ~ISinglePlayerPlatformManager() = default;
    virtual PlatformStatus Status() const = 0;
    virtual bool IsInBackground() const = 0;
    virtual bool AutoloadSavegame() const = 0;
    virtual void AutoloadSavegame(bool value) = 0;
    virtual bool CanBrowse() const = 0;
    virtual void UnlockAchievement(const std::string& achievementName, int achievementID) = 0;
    virtual void StartActivity(const std::string& activityId) = 0;
    virtual void EndActivity(const std::string& activityId) = 0;
    virtual void ResumeActivity(const std::string& activityId, const std::vector<std::string>& completed,
                                const std::vector<std::string>& inProgress) = 0;
    virtual void ResetActivities() = 0;
    // The bytes are none when nothing is stored.
    virtual void Load(LoadCallback callback) = 0;
    virtual void Save(const Bytes& data, SaveCallback callback) = 0;
    virtual void Delete(DeleteCallback callback) = 0;
    virtual void ShowNoEnoughSave(std::function<void()> onRetry, std::function<void()> onCancel,
                                  int amountNeededInKB) = 0;
    virtual void ShowDataCorrupted(std::function<void()> onRetry, std::function<void()> onDelete) = 0;
    virtual void OpenAchievements() = 0;
    virtual void ShowPauseButton(bool show) = 0;
    virtual void PopPauseButton() = 0;
};

// The active implementation and the platform's hold on game time.
class SinglePlayerPlatformManager {
public:
    // None until the platform object exists.
    static ISinglePlayerPlatformManager* Instance();
    static void SetInstance(ISinglePlayerPlatformManager* platform);

    static inline int platformTimescaleHolders = 0;
    // 0 while a holder exists or the platform runs in the background, else 1.
    static float PlatformTimescale();
    static bool IsPaused() { return platformTimescaleHolders > 0; }
    static void PauseTime();
    // A release without a matching hold is refused, so the next hold still stops time.
    static void ResumeTime();
};

}  // namespace Durvik::Porting
