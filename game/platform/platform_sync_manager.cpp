/*
 * Drives loading and storing of the file table as a small state machine run from Update. A new
 * request starts in the Idle state; Update moves to Loading or Saving, and the callbacks or a
 * dialog's answer lead back. A negative table version means that nothing has been loaded yet;
 * after that, a version different from lastVersionSaved triggers a store of the whole image. A
 * store that fails without touching lastVersionSaved is thereby tried again on a later pass.
 */
#include "game/platform/platform_sync_manager.hpp"

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace Durvik::Porting {

namespace {
bool TableHoldsASlot() {
    for (const char* path : kSaveSlotFiles)
        if (VirtualFileSystem::Exists(path)) return true;
    return false;
}

std::string BadImagePath() { return engine::Application::persistentDataPath() + "/LocalSave.sav.bad"; }
}  // namespace

void PlatformSyncManager::Update() {
    auto* platform = SinglePlayerPlatformManager::Instance();
    if (!platform || platform->Status() == PlatformStatus::Uninitialized || State != Status::Idle) return;
    if (VirtualFileSystem::Version < 0) {
        engine::Log::Info("Reloading State...");
        // Set before the request: if the platform answers inside the call, OnLoad's return to Idle
        // would otherwise be overwritten and the loop would stay stuck. The store below keeps the
        // same order.
        State = Status::Loading;
        RequestLoad(*platform);
        return;
    }
    TakeLateCloudImage();
    if (lastVersionSaved == VirtualFileSystem::Version) return;
    State = Status::Saving;
    RequestSave(*platform);
}

void PlatformSyncManager::RequestLoad(ISinglePlayerPlatformManager& platform) {
    engine::Ref<PlatformSyncManager> self(this);
    platform.Load([self](SaveDataResult result, const Bytes* data) {
        if (self) self->OnLoad(result, data);
    });
}

void PlatformSyncManager::OnLoad(SaveDataResult result, const Bytes* data) {
    auto* platform = SinglePlayerPlatformManager::Instance();
    engine::Ref<PlatformSyncManager> self(this);
    // State stays Loading while the dialog is open, so Update can't store over the damaged data
    // before the player has chosen.
    auto showCorrupted = [self, platform] {
        if (!platform) return;
        platform->ShowDataCorrupted(
            [self, platform] {
                if (self) self->RequestLoad(*platform);
            },
            [self, platform] {
                if (self) platform->Delete([self](SaveDataResult r) {
                    if (self) self->OnDelete(r);
                });
            });
    };
    switch (result) {
        case SaveDataResult::Success: {
            engine::Log::Info("Load Success");
            try {
                // No bytes means that nothing is stored, which is read as an empty image rather
                // than as an error.
                VirtualFileSystem::Deserialize(data ? std::span<const std::uint8_t>(*data) : std::span<const std::uint8_t>());
            } catch (const std::exception& e) {
                engine::Log::Error(e.what());
                // The stored image is kept whole beside the local file before anything can be
                // stored over it, and the player is asked.
                if (data && !engine::File::WriteAllBytes(BadImagePath(), *data))
                    engine::Log::Error("Cannot keep the unreadable save image as " + BadImagePath());
                engine::Log::Error("Load Failed: " + std::string(ToString(SaveDataResult::DataCorrupted)));
                showCorrupted();
                return;
            }
            IsSync = true;
            State = Status::Idle;
            // The table now equals the stored image, so it isn't written back until something
            // changes.
            lastVersionSaved = VirtualFileSystem::Version;
            return;
        }
        case SaveDataResult::Offline:
            engine::Log::Info("Offline... retrying");
            State = Status::Idle;
            return;
        case SaveDataResult::DataCorrupted:
            showCorrupted();
            engine::Log::Info(std::string("Load Failed: ") + ToString(result));
            return;
        default:
            // No other answer is given by a load; one that came anyway must not hold the loop.
            engine::Log::Error(std::string("Load Failed: ") + ToString(result));
            State = Status::Idle;
            return;
    }
}

// A failed delete is handled like a successful one apart from the log line: the table starts empty
// and play goes on.
void PlatformSyncManager::OnDelete(SaveDataResult result) {
    engine::Log::Info(result == SaveDataResult::DeleteError ? "Delete Error... ignoring remote" : "Delete Success");
    VirtualFileSystem::Deserialize({});
    IsSync = true;
    State = Status::Idle;
    lastVersionSaved = 0;
}

void PlatformSyncManager::RequestSave(ISinglePlayerPlatformManager& platform) {
    const Bytes image = VirtualFileSystem::Serialize();
    // If the image is taken at version 7 and the table reaches 8 during the store, OnSave records
    // 7, and Update then finds 8 and stores again.
    versionTaken_ = VirtualFileSystem::Version;
    engine::Ref<PlatformSyncManager> self(this);
    platform.Save(image, [self](SaveDataResult result, int amount) {
        if (self) self->OnSave(result, amount);
    });
}

void PlatformSyncManager::OnSave(SaveDataResult result, int amount) {
    engine::Log::Info(std::string("OnSaveEnd ") + ToString(result) + " (" + std::to_string(amount) + ")");
    auto* platform = SinglePlayerPlatformManager::Instance();
    engine::Ref<PlatformSyncManager> self(this);
    switch (result) {
        case SaveDataResult::Success:
            State = Status::Idle;
            lastVersionSaved = versionTaken_;
            engine::Log::Info("Saved successfully");
            return;
        case SaveDataResult::Offline:
            engine::Log::Info("Offline... retrying");
            State = Status::Idle;
            return;
        case SaveDataResult::NoEnoughSpace:
            if (!platform) break;
            // State stays Saving while the player decides. Retry serializes the table afresh, so
            // changes made meanwhile are included; cancel marks the current version as saved, so
            // no further store is tried until the table changes again.
            platform->ShowNoEnoughSave(
                [self, platform] {
                    if (self) self->RequestSave(*platform);
                },
                [self] {
                    if (!self) return;
                    self->State = Status::Idle;
                    self->lastVersionSaved = VirtualFileSystem::Version;
                },
                amount);
            return;
        default:
            break;
    }
    State = Status::Idle;
}

// Does nothing unless the active platform is a MobileManager with an image waiting. An image the
// player chose replaces the table even when slots exist; one not chosen is dropped if a slot is
// there. Setting lastVersionSaved one below the version, say 11 for 12, makes the caller's check
// find a difference, so the store starts in the same pass.
void PlatformSyncManager::TakeLateCloudImage() {
    auto* mobile = dynamic_cast<MobileManager*>(SinglePlayerPlatformManager::Instance());
    Bytes image;
    bool chosen = false;
    if (!mobile || !mobile->TakeLateCloudImage(image, chosen)) return;
    if (!chosen && TableHoldsASlot()) return;  // the table's own progress stands and is stored
    const Bytes before = VirtualFileSystem::Serialize();
    if (before == image) return;
    engine::Log::Info("Taking the cloud save image into the file table");
    try {
        VirtualFileSystem::Deserialize(image);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The cloud save image cannot be read: ") + e.what());
        // Puts the earlier table back, as a failed read may have left it partly changed.
        VirtualFileSystem::Deserialize(before);
    }
    // Stored at once, so the local file cannot bring the older image back at the next start.
    lastVersionSaved = VirtualFileSystem::Version - 1;
}

}  // namespace Durvik::Porting
