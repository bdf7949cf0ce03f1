/*
 * Runs sign-in, the cloud copy and the local save as a chain of service callbacks: OnAuthenticated
 * opens the cloud save, OnSavedGameOpened asks for its bytes, and OnSavedGameDataRead settles on
 * an image or asks the player. Until isCloudSynchronized is set, Save writes the local file only.
 * synchronizedData is the image that Load hands out and CommitToCloud uploads, while
 * noUserCachedData is this device's own copy. A failed sign-in or cloud read opens the error
 * dialog, whose buttons restart the chain or go offline.
 */
#include "game/platform/mobile_manager.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/services/device.hpp"
#include "engine/services/kv_store.hpp"
#include "game/platform/platform_dialogs.hpp"
#include "game/platform/platform_sync_manager.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace Durvik::Porting {

namespace svc = engine::services;
using svc::SavedGameRequestStatus;

namespace {
// Set to 1 by OnPlayOffline. While it is 1, a cloud read that brings data is treated as a conflict
// with the progress made on this device.
const char* const kPlayOffline = "PlayOffline";
const char* const kPlayOfflineDate = "PlayOfflineDate";

std::string LocalText(std::chrono::system_clock::time_point t) {
    return engine::DateTimeText(engine::DateTime::FromTimePoint(t, true), MobileManager::kDateFormat);
}

void SetLabel(engine::Ref<engine::ui::TextGraphic>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

std::string MobileManager::LocalSavePath() { return engine::Application::persistentDataPath() + "/LocalSave.sav"; }

std::string MobileManager::AchievementIdentifier(int achievementID) {
    // The identifiers of the local game service's project.
    static const char* const kIds[12] = {
        "achievement_01", "achievement_02", "achievement_03", "achievement_04", "achievement_05", "achievement_06",
        "achievement_07", "achievement_08", "achievement_09", "achievement_10", "achievement_11", "achievement_12"};
    return achievementID >= 1 && achievementID <= 12 ? kIds[achievementID - 1] : std::string();
}

std::set<std::string> MobileManager::SlotsIn(const std::optional<Bytes>& image) {
    std::set<std::string> slots;
    if (!image || image->empty()) return slots;
    // Read through the table's own reader, then the table put back as it was.
    auto keptFiles = VirtualFileSystem::files;
    // The version has to go back together with the files: LocalSaveFile::StoreIfChanged compares
    // it, and one left over from the inspected image could pass for a change or hide one.
    const std::int32_t keptVersion = VirtualFileSystem::Version;
    try {
        // A fault part way is swallowed, since the files read before it still count below, and so
        // that the lines that put the table back are reached.
        VirtualFileSystem::Deserialize(*image);
    } catch (const std::exception&) {
    }
    for (const char* path : kSaveSlotFiles)
        if (VirtualFileSystem::Exists(path)) slots.insert(path);
    VirtualFileSystem::files = std::move(keptFiles);
    VirtualFileSystem::Version = keptVersion;
    return slots;
}

void MobileManager::OnCreate() {
    Instance = this;
    SinglePlayerPlatformManager::SetInstance(this);
    engine::Object::KeepAcrossLoads(entity());
    // The sync loop rides on this object so that checkpoints are stored in every scene.
    if (!entity()->GetComponent<PlatformSyncManager>()) entity()->AddComponent<PlatformSyncManager>();
    engine::Application::SetTargetFrameRate(30);
    svc::Device::Instance().setNeverSleep(true);
    auto& services = svc::GameServices::Instance();
    services.Activate();
    // The callbacks hold a Ref and test it before calling in, so an answer from the service does
    // nothing once the Ref is no longer set.
    engine::Ref<MobileManager> self(this);
    services.Authenticate([self](const svc::SignInResult& r) {
        if (self) self->OnAuthenticated(r);
    });
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
}

void MobileManager::OnDestroy() {
    // Both registrations are cleared only if they still point here; a manager that has registered
    // since keeps its place.
    if (Instance.get() == this) Instance.reset();
    if (SinglePlayerPlatformManager::Instance() == this) SinglePlayerPlatformManager::SetInstance(nullptr);
}

void MobileManager::SetStatus(PlatformStatus value) {
    if (value == state) return;
    // Stored before the event fires, so a listener that asks Status() gets the new value. Setting
    // the same value again fires nothing.
    state = value;
    engine::Log::Info(std::string("New State: ") + ToString(value));
    onStateChanged.Invoke(value);
}

void MobileManager::SetActive(engine::Ref<engine::Entity>& dialog, bool on) {
    if (dialog) dialog->SetActive(on);
}

void MobileManager::ShowError() { SetActive(GSGErrorMessage, true); }

// Sign-in and the cloud copy ---------------------------------------------------------------------

void MobileManager::OnAuthenticated(const svc::SignInResult& result) {
    if (result.status != svc::SignInStatus::Success) {
        engine::Log::Info(std::string("Cannot authenticate: ") + svc::ToString(result.status));
        // This flag picks the path of OnRetry: false goes through sign-in again, true only reopens
        // the cloud save.
        isAuthCompleted = false;
        ShowError();
        return;
    }
    OpenCloudSave();
    isAuthCompleted = true;
    // Online alone does not allow an upload: the cloud copy may still be on its way, and Save also
    // waits for isCloudSynchronized.
    state = PlatformStatus::Online;
    engine::Log::Info(std::string("Authenticated: ") + svc::ToString(result.status));
}

void MobileManager::OpenCloudSave() {
    engine::Ref<MobileManager> self(this);
    // Answers through OnConflict when two versions need a choice, otherwise through
    // OnSavedGameOpened. The bytes passed with a conflict are ignored, because the choice is made
    // by metadata and dates alone.
    svc::GameServices::Instance().OpenWithManualConflictResolution(
        SAVEFILE_NAME, svc::DataSource::ReadCacheOrNetwork, false,
        [self](std::shared_ptr<svc::ConflictResolver> r, const svc::SavedGameMetadata& base, const Bytes&,
               const svc::SavedGameMetadata& unmerged, const Bytes&) {
            if (self) self->OnConflict(std::move(r), base, unmerged);
        },
        [self](SavedGameRequestStatus status, const svc::SavedGameMetadata& meta) {
            if (self) self->OnSavedGameOpened(status, meta);
        });
}

void MobileManager::OnSavedGameOpened(SavedGameRequestStatus status, const svc::SavedGameMetadata& meta) {
    if (status == SavedGameRequestStatus::AuthenticationError) {
        engine::Log::Error(std::string("OnSavedGameDataRead ") + svc::ToString(status));
        isAuthCompleted = false;
        ShowError();
        return;
    }
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Error(std::string("OnReadSavefiles ") + svc::ToString(status));
        // Sign-in still counts as done here, so OnRetry goes straight to opening the save again.
        isCloudSynchronized = false;
        ShowError();
        return;
    }
    engine::Log::Info("OnReadSavefiles Success");
    remoteConflictChoice = meta;
    // Filled in before the bytes arrive, so that the cloud date is already in place if
    // OnSavedGameDataRead has to open the conflict dialog.
    SetLabel(ConflictDateRemote, LocalText(meta.LastModifiedTimestamp));
    engine::Ref<MobileManager> self(this);
    svc::GameServices::Instance().ReadBinaryData(meta, [self](SavedGameRequestStatus s, const Bytes& data) {
        if (self) self->OnSavedGameDataRead(s, data);
    });
}

void MobileManager::OnSavedGameDataRead(SavedGameRequestStatus status, const Bytes& data) {
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Error(std::string("OnSavedGameDataRead ") + svc::ToString(status));
        if (status == SavedGameRequestStatus::AuthenticationError)
            isAuthCompleted = false;
        else
            isCloudSynchronized = false;
        ShowError();
        return;
    }
    auto& prefs = svc::KeyValueStore::Instance();
    // Taken only after the status check: a failed read leaves the mark set, and the next
    // successful read still knows that the player picked this image.
    const bool chosen = std::exchange(pickedByPlayer_, false);
    // Cloud data meets progress made offline. This branch returns without setting
    // isCloudSynchronized; the dialog's choice handlers do that. An empty cloud copy has nothing
    // to compare and takes the local path below.
    if (!data.empty() && prefs.GetInt(kPlayOffline) == 1) {
        engine::Log::Info("Local conflict");
        prefs.SetInt(kPlayOffline, 0);
        // The service has no conflict open in this case. An empty resolver sends the choice
        // handlers down their second path, where they settle the matter from synchronizedData.
        resolver.reset();
        synchronizedData = data;
        cloudSlots_ = SlotsIn(data);
        SetLabel(ConflictDateLocal, prefs.GetString(kPlayOfflineDate, ""));
        SetActive(GSGConflictMessage, true);
        return;
    }
    if (!data.empty()) {
        engine::Log::Info("Save read successfully: " + std::to_string(data.size()));
        synchronizedData = data;
        cloudSlots_ = SlotsIn(data);
        lateCloudImage_ = data;
        lateCloudChosen_ = chosen;
    } else {
        engine::Log::Info("Data is null -> Use local");
        // The local copy may not have been read yet. synchronizedData is then unset too, and Load
        // falls back to reading the file.
        synchronizedData = noUserCachedData;
        cloudSlots_.clear();
    }
    isCloudSynchronized = true;
    state = PlatformStatus::Online;
    prefs.SetInt(kPlayOffline, 0);
}

void MobileManager::OnConflict(std::shared_ptr<svc::ConflictResolver> pending, const svc::SavedGameMetadata& base,
                               const svc::SavedGameMetadata& unmerged) {
    resolver = std::move(pending);
    remoteConflictChoice = unmerged;
    localConflictChoice = base;
    SetLabel(ConflictDateRemote, LocalText(unmerged.LastModifiedTimestamp));
    SetLabel(ConflictDateLocal, LocalText(base.LastModifiedTimestamp));
    // Cleared so that the read which follows the player's choice does not raise the offline
    // conflict and ask a second time.
    svc::KeyValueStore::Instance().SetInt(kPlayOffline, 0);
    SetActive(GSGConflictMessage, true);
}

// Hands each image over once: the bytes are moved out and the mark is cleared, so a second call
// returns false until another image arrives. On false, both arguments are left untouched.
bool MobileManager::TakeLateCloudImage(Bytes& image, bool& chosen) {
    if (!lateCloudImage_) return false;
    image = std::move(*lateCloudImage_);
    chosen = lateCloudChosen_;
    lateCloudImage_.reset();
    lateCloudChosen_ = false;
    return true;
}

// Dialog buttons ---------------------------------------------------------------------------------

void MobileManager::OnSignInRequest() {
    if (state != PlatformStatus::Offline) return;
    engine::Ref<MobileManager> self(this);
    svc::GameServices::Instance().ManuallyAuthenticate([self](const svc::SignInResult& r) {
        if (self) self->OnAuthenticated(r);
    });
}

void MobileManager::OnRetry() {
    SetActive(GSGErrorMessage, false);
    if (isAuthCompleted) {
        OpenCloudSave();
        return;
    }
    engine::Ref<MobileManager> self(this);
    svc::GameServices::Instance().ManuallyAuthenticate([self](const svc::SignInResult& r) {
        if (self) self->OnAuthenticated(r);
    });
}

void MobileManager::OnPlayOffline() {
    SetActive(GSGErrorMessage, false);
    auto& prefs = svc::KeyValueStore::Instance();
    prefs.SetInt(kPlayOffline, 1);
    // This date becomes the local label if the offline conflict comes up later, since that case
    // has no local metadata to take one from.
    prefs.SetString(kPlayOfflineDate, LocalText(engine::Clock::Now()));
    state = PlatformStatus::Offline;
}

void MobileManager::OnConflictChoiceRemote() {
    SetActive(GSGConflictMessage, false);
    if (resolver) {
        // Set before the resolver is called, so the mark is already there when OnSavedGameDataRead
        // looks for it, however soon the answer comes.
        pickedByPlayer_ = true;
        resolver->ChooseMetadata(remoteConflictChoice);
        resolver.reset();
        return;
    }
    // Without a resolver the cloud bytes are already in synchronizedData, so the choice is final
    // here. They are passed on as a late image marked as chosen.
    isCloudSynchronized = true;
    state = PlatformStatus::Online;
    svc::KeyValueStore::Instance().SetInt(kPlayOffline, 0);
    if (synchronizedData) {
        lateCloudImage_ = synchronizedData;
        lateCloudChosen_ = true;
    }
}

void MobileManager::OnConflictChoiceLocal() {
    SetActive(GSGConflictMessage, false);
    if (resolver) {
        pickedByPlayer_ = true;
        resolver->ChooseMetadata(localConflictChoice);
        resolver.reset();
        return;
    }
    isCloudSynchronized = true;
    state = PlatformStatus::Online;
    svc::KeyValueStore::Instance().SetInt(kPlayOffline, 0);
    // Replaces the cloud bytes that OnSavedGameDataRead put here. No late image is set, because
    // the player keeps what this device already has.
    synchronizedData = noUserCachedData;
    // The player gave the cloud copy up for this device's.
    cloudSlots_.clear();
}

// The stored image -------------------------------------------------------------------------------

void MobileManager::Load(LoadCallback callback) {
    // The cloud image is used only when it is settled and not empty; every other case falls back
    // to this device's copy.
    if (!isCloudSynchronized || !synchronizedData || synchronizedData->empty()) {
        engine::Log::Info("Try to load locally");
        // The file is read only while no copy is cached. A missing file is no error: the cache
        // stays unset and the callback gets Success with a null image, whereas an unreadable file
        // gives DataCorrupted.
        if (!noUserCachedData && !ReadLocalSave(noUserCachedData)) {
            if (callback) callback(SaveDataResult::DataCorrupted, nullptr);
            return;
        }
        synchronizedData = noUserCachedData;
    }
    if (callback) callback(SaveDataResult::Success, synchronizedData ? &*synchronizedData : nullptr);
}

bool MobileManager::ReadLocalSave(std::optional<Bytes>& into) {
    auto file = engine::File::Read(LocalSavePath());
    if (!file.ok() && !file.missing) {
        // A file that is there but cannot be read is not an empty save: it must not be stored over.
        engine::Log::Error(file.error);
        return false;
    }
    if (file.ok()) into = std::move(file.bytes);
    return true;
}

bool MobileManager::WriteLocalSave(const Bytes& data, const SaveCallback& callback) {
    if (engine::File::WriteAllBytes(LocalSavePath(), data)) return true;
    engine::Log::Error("Cannot write " + LocalSavePath());
    // Rounded up to whole units of 1000 bytes: 1000 bytes give 1, 1001 give 2.
    if (callback) callback(SaveDataResult::NoEnoughSpace, static_cast<int>((data.size() + 999) / 1000));
    return false;
}

void MobileManager::Save(const Bytes& data, SaveCallback callback) {
    // WriteLocalSave has already answered the callback on failure, so calling it again here would
    // report twice. The cached images stay as they were.
    if (!WriteLocalSave(data, callback)) return;
    // A slot the last image held and this one lacks was deleted by the player: the cloud may lose it.
    if (!cloudSlots_.empty()) {
        // Compares with the previous image, so this must run before noUserCachedData is replaced.
        // If the old image held slots A and B and the new one only A, B leaves cloudSlots_; a
        // cloud slot C that neither image held stays and still blocks the upload.
        const auto kept = SlotsIn(data);
        for (const auto& slot : SlotsIn(noUserCachedData))
            if (!kept.count(slot)) cloudSlots_.erase(slot);
    }
    noUserCachedData = synchronizedData = data;
    // Until the cloud copy has been read (or the player chose between the copies), committing would
    // replace progress this device has not seen.
    if (state == PlatformStatus::Online && isCloudSynchronized) CommitToCloud();
    // Success stands for the local write. The upload reports its outcome to the log only.
    if (callback) callback(SaveDataResult::Success, 0);
}

void MobileManager::CommitToCloud() {
    engine::Log::Info("Trying to open remote save file");
    engine::Ref<MobileManager> self(this);
    svc::GameServices::Instance().OpenWithAutomaticConflictResolution(
        SAVEFILE_NAME, svc::DataSource::ReadCacheOrNetwork, svc::ConflictResolutionStrategy::UseMostRecentlySaved,
        [self](SavedGameRequestStatus status, const svc::SavedGameMetadata& meta) {
            if (!self) return;
            if (status != SavedGameRequestStatus::Success) {
                engine::Log::Error("Cannot update remote save");
                return;
            }
            // Taken when the cloud save has opened, not when Save was called, so saves made in
            // between are included.
            Bytes image = self->synchronizedData.value_or(Bytes{});
            auto slots = SlotsIn(image);
            // One missing slot is enough to stop the upload. With A and C in cloudSlots_ and only
            // A in the image, nothing is committed, and each later Save comes back to this check.
            for (const auto& slot : self->cloudSlots_)
                if (!slots.count(slot)) {
                    engine::Log::Warning("Cannot update remote save: it holds " + slot +
                                         ", which this image lacks; the cloud copy is kept");
                    return;
                }
            engine::Log::Info("Opened, committing save file");
            svc::SavedGameMetadataUpdate update;
            update.description =
                "Saved game at " + engine::DateTimeText(engine::DateTime::Now(), "MM/dd/yyyy HH:mm:ss");
            svc::GameServices::Instance().CommitUpdate(
                meta, update, image,
                [self, slots = std::move(slots)](SavedGameRequestStatus s, const svc::SavedGameMetadata&) {
                    if (s != SavedGameRequestStatus::Success) {
                        engine::Log::Error("Cannot update remote save");
                        return;
                    }
                    engine::Log::Info("Savefile written.");
                    // Updated only after the commit succeeded, and from the slots of the committed
                    // image, since synchronizedData may have moved on by then.
                    if (self) self->cloudSlots_ = slots;
                });
        });
}

void MobileManager::Delete(DeleteCallback callback) {
    if (callback) callback(SaveDataResult::Success);
}

void MobileManager::ShowNoEnoughSave(std::function<void()> onRetry, std::function<void()> onCancel,
                                     int amountNeededInKB) {
    if (NoSpaceUI) {
        NoSpaceUI->Show(std::move(onRetry), amountNeededInKB, std::move(onCancel));
        return;
    }
    // No dialog to ask the player: give this version up, the next change tries again.
    engine::Log::Error("No room to store the save image (" + std::to_string(amountNeededInKB) + " KB)");
    // Standing in for the dialog's cancel button lets the caller that waits for an answer go on.
    if (onCancel) onCancel();
}

void MobileManager::ShowDataCorrupted(std::function<void()> onRetry, std::function<void()> onDelete) {
    if (CorruptedUI) {
        CorruptedUI->Show(std::move(onRetry), std::move(onDelete));
        return;
    }
    (void)onRetry;
    engine::Log::Error("The stored save image cannot be read; starting from an empty one");
    // Takes the delete path as if the button had been pressed. Retrying unasked could bring the
    // same failure straight back.
    if (onDelete) onDelete();
}

// Achievements and the pause button --------------------------------------------------------------

void MobileManager::UnlockAchievement(const std::string& achievementName, int achievementID) {
    (void)achievementName;
    // Needs only the Online state, not a settled cloud copy. The numeric id selects the
    // achievement; the name is not used.
    if (state != PlatformStatus::Online) return;
    svc::GameServices::Instance().ReportProgress(AchievementIdentifier(achievementID), 100.0, [](bool ok) {
        engine::Log::Info(std::string("Achievement Report: ") + (ok ? "True" : "False"));
    });
}

void MobileManager::OpenAchievements() {
    engine::Log::Info("Show Achievements");
    svc::GameServices::Instance().ShowAchievementsUI();
}

void MobileManager::ShowPauseButton(bool show) {
    // Asking for the state the button already has returns early, so repeated calls do not restart
    // the fade.
    if (!PauseButton || PauseButton->entity()->activeSelf() == show) return;
    PauseButton->entity()->SetActive(show);
    pauseTimer = 0.0f;
}

void MobileManager::Update() {
    // The timer stands still while the button or one of its parents is inactive.
    if (!PauseButton || !PauseButton->entity()->activeInHierarchy()) return;
    pauseTimer += engine::Time::delta();
    // Fully opaque for the first 3 seconds, then fading over one more: 3.5 gives 0.5, and from 4
    // on it is 0. The button stays active even when invisible, and PopPauseButton brings it back
    // by zeroing the timer.
    PauseButton->color.a = std::clamp(4.0f - pauseTimer, 0.0f, 1.0f);
}

}  // namespace Durvik::Porting
