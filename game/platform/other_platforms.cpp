/*
 * Keeps a save in the local file through MobileManager's static helpers, with a copy in memory,
 * and shows or hides browsing buttons each frame.
 */
#include "game/platform/other_platforms.hpp"

#include "game/platform/mobile_manager.hpp"

namespace Durvik::Porting {

void SinglePlayerXboxManager::Load(LoadCallback callback) {
    if (!read_) {
        if (!MobileManager::ReadLocalSave(cached_)) {
            if (callback) callback(SaveDataResult::DataCorrupted, nullptr);
            return;
        }
        // Kept apart from cached_ because a missing file also counts as read. After a failed read
        // it stays false, so the next Load tries again.
        read_ = true;
    }
    if (callback) callback(SaveDataResult::Success, cached_ ? &*cached_ : nullptr);
}

void SinglePlayerXboxManager::Save(const Bytes& data, SaveCallback callback) {
    if (!MobileManager::WriteLocalSave(data, callback)) return;
    cached_ = data;
    read_ = true;
    if (callback) callback(SaveDataResult::Success, 0);
}

void BrowsingEnabler::OnCreate() { buttons = entity()->GetComponentsInChildren<engine::ui::Button>(true); }

void BrowsingEnabler::Update() {
    auto* platform = SinglePlayerPlatformManager::Instance();
    const bool show = platform && platform->CanBrowse();
    // The enabler's own entity is skipped so that it never switches itself off.
    for (auto* button : buttons)
        if (button && button->entity() != entity()) button->entity()->SetActive(show);
}

}  // namespace Durvik::Porting
