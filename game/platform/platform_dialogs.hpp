#pragma once
// The two save-problem dialogs a platform shows: damaged stored data (retry or delete) and no room
// to store (retry, or give this version up). Game time stands still while either is visible.

#include <functional>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "game/platform/platform_texts.hpp"

namespace Durvik::Porting {

// What both dialogs share: the pause holder while visible and the language of their labels.
class PlatformDialogBase : public engine::Component {
public:
    engine::Ref<engine::ui::Button> RetryButton;
    SystemLanguage lastLanguage = SystemLanguage::Unknown;

    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

protected:
    void ShowAndSelect();
    void Hide() { entity()->SetActive(false); }

private:
    void RefreshLanguage();
    bool holding_ = false;
};

class PlatformCorruptedUI : public PlatformDialogBase {
public:
    std::function<void()> onRetry;
    std::function<void()> onDelete;
    engine::Ref<engine::ui::Button> DeleteButton;

    void Show(std::function<void()> retry, std::function<void()> deleteData);
    void OnRetryRequested();
    void OnDeleteRequested();
    void Start() override;
};

class PlatformNoSpaceUI : public PlatformDialogBase {
public:
    std::function<void()> onRetry;
    std::function<void()> onCancel;
    engine::ui::Button* CancelButton = nullptr;
    engine::Ref<LocalizedText> Description;

    // The size shown is rounded up to whole 10 KB and written in MB with two decimals.
    void Show(std::function<void()> retry, int SizeNeededInKB, std::function<void()> cancel = {});
    void OnRetryRequested();
    // Gives the version up, so the player is never held in the dialog with a full disk.
    void OnCancelRequested();
    void Start() override;
};

}  // namespace Durvik::Porting
