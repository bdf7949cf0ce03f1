/*
 * Drives the two save-problem dialogs, which hold game time while they are active and answer
 * through callbacks given to Show. Start wires the buttons, Show stores the callbacks and opens
 * the dialog, and a button press hides it and then runs the matching callback.
 */
#include "game/platform/platform_dialogs.hpp"

#include "engine/core/value_text.hpp"
#include "engine/ui/event_system.hpp"
#include "game/platform/platform_manager.hpp"

namespace Durvik::Porting {

void PlatformDialogBase::OnActivate() {
    // holding_ pairs each PauseTime with one ResumeTime, even if activation is reported twice.
    if (!holding_) {
        holding_ = true;
        SinglePlayerPlatformManager::PauseTime();
    }
    RefreshLanguage();
}

void PlatformDialogBase::OnDeactivate() {
    if (!holding_) return;
    holding_ = false;
    SinglePlayerPlatformManager::ResumeTime();
}

void PlatformDialogBase::Update() { RefreshLanguage(); }

void PlatformDialogBase::RefreshLanguage() {
    const SystemLanguage now = GameConfiguration::CurrentLanguage();
    // Called every frame, so the labels are touched only when the language has changed.
    if (now == lastLanguage) return;
    lastLanguage = now;
    for (auto* label : entity()->GetComponentsInChildren<LocalizedText>(true)) label->OnChangeLocalization(now);
}

void PlatformDialogBase::ShowAndSelect() {
    entity()->SetActive(true);
    if (auto* events = engine::ui::EventSystem::current(); events && RetryButton)
        events->SetSelected(RetryButton->entity());
}

void PlatformCorruptedUI::Start() {
    if (RetryButton) RetryButton->onClick.AddListener([this] { OnRetryRequested(); });
    if (DeleteButton) DeleteButton->onClick.AddListener([this] { OnDeleteRequested(); });
}

void PlatformCorruptedUI::Show(std::function<void()> retry, std::function<void()> deleteData) {
    onRetry = std::move(retry);
    onDelete = std::move(deleteData);
    ShowAndSelect();
}

void PlatformCorruptedUI::OnRetryRequested() {
    // Hidden before the callback runs, so a retry that fails and calls Show again leaves the
    // dialog open. Moving the callback into a local keeps it alive while Show replaces the member.
    Hide();
    if (auto cb = std::move(onRetry)) cb();
}

void PlatformCorruptedUI::OnDeleteRequested() {
    Hide();
    if (auto cb = std::move(onDelete)) cb();
}

void PlatformNoSpaceUI::Start() {
    if (RetryButton) RetryButton->onClick.AddListener([this] { OnRetryRequested(); });
    if (CancelButton) CancelButton->onClick.AddListener([this] { OnCancelRequested(); });
}

void PlatformNoSpaceUI::Show(std::function<void()> retry, int SizeNeededInKB, std::function<void()> cancel) {
    onRetry = std::move(retry);
    onCancel = std::move(cancel);
    ShowAndSelect();
    // Rounded up to the next 10, which two decimals can show after the division by 1000: 1234
    // becomes 1240 and reads 1.24. Zero or less gives 0.
    const int rounded = SizeNeededInKB <= 0 ? 0 : (SizeNeededInKB + 9) / 10 * 10;
    if (Description) {
        const std::string size = engine::FixedText(rounded / 1000.0, 2);
        Description->ProcessText = [size](const std::string& text) {
            std::string out = text;
            // The search resumes behind the inserted text, so a replacement is not scanned again.
            for (auto at = out.find("{SIZE}"); at != std::string::npos; at = out.find("{SIZE}", at + size.size()))
                out.replace(at, 6, size);
            return out;
        };
        // Needed because ProcessText is set after the dialog was opened.
        Description->Refresh();
    }
}

void PlatformNoSpaceUI::OnRetryRequested() {
    Hide();
    if (auto cb = std::move(onRetry)) cb();
}

void PlatformNoSpaceUI::OnCancelRequested() {
    Hide();
    if (auto cb = std::move(onCancel)) cb();
}

}  // namespace Durvik::Porting
