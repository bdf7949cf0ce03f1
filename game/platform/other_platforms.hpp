#pragma once
// The platform pieces the phone build carries but does not use: the local-file-only implementation
// of a platform without an online service, and the switch that shows browsing buttons only where
// the platform allows browsing.

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/platform/platform_manager.hpp"

namespace Durvik::Porting {

class SinglePlayerXboxManager : public ISinglePlayerPlatformManager {
public:
    PlatformStatus status = PlatformStatus::Uninitialized;
    bool autoloadSavegame = false;

    PlatformStatus Status() const override { return status; }
    bool IsInBackground() const override { return false; }
    bool AutoloadSavegame() const override { return autoloadSavegame; }
    void AutoloadSavegame(bool value) override { autoloadSavegame = value; }
    bool CanBrowse() const override { return false; }
    void UnlockAchievement(const std::string&, int) override {}
    void StartActivity(const std::string&) override {}
    void EndActivity(const std::string&) override {}
    void ResumeActivity(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void ResetActivities() override {}
    // The local file "/LocalSave.sav", read once and kept.
    void Load(LoadCallback callback) override;
    void Save(const Bytes& data, SaveCallback callback) override;
    void Delete(DeleteCallback callback) override {
        if (callback) callback(SaveDataResult::Success);
    }
    void ShowNoEnoughSave(std::function<void()>, std::function<void()>, int) override {}
    void ShowDataCorrupted(std::function<void()>, std::function<void()>) override {}
    void OpenAchievements() override { throw std::logic_error("OpenAchievements is not implemented"); }
    void ShowPauseButton(bool) override { throw std::logic_error("ShowPauseButton is not implemented"); }
    void PopPauseButton() override { throw std::logic_error("PopPauseButton is not implemented"); }

private:
    bool read_ = false;
    std::optional<Bytes> cached_;
};

class BrowsingEnabler : public engine::Component {
public:
    std::vector<engine::ui::Button*> buttons;
    void OnCreate() override;
    void Update() override;
};

}  // namespace Durvik::Porting
