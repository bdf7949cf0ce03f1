#pragma once
// The bridge between the in-memory file table and the platform's storage: it loads the stored image
// once, as soon as the platform allows, and stores the whole image again whenever the table's
// version moved since the last store. It lives on the persistent platform object, so checkpoints
// reach storage from every scene.

#include <cstdint>
#include <optional>

#include "engine/core/object.hpp"
#include "game/platform/platform_manager.hpp"

namespace Durvik::Porting {

class PlatformSyncManager : public engine::Component {
public:
    enum class Status : int { Idle = 0, Saving = 1, Loading = 2 };

    bool IsSync = false;
    Status State = Status::Idle;
    std::int32_t lastVersionSaved = 0;

    void Update() override;

private:
    void RequestLoad(ISinglePlayerPlatformManager& platform);
    void OnLoad(SaveDataResult result, const Bytes* data);
    void OnDelete(SaveDataResult result);
    void RequestSave(ISinglePlayerPlatformManager& platform);
    void OnSave(SaveDataResult result, int amount);
    // A cloud copy that arrived after the first load: taken into the table when it holds no save
    // slot yet or the player picked it, so no progress is lost to the next store.
    void TakeLateCloudImage();
    // The version of the image being stored, not the one current when the answer arrives.
    std::int32_t versionTaken_ = 0;
};

}  // namespace Durvik::Porting
