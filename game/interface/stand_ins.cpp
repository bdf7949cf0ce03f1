/*
 * Runs the menu's screenplay page and the closing credits. Opening the writer subsection hands the
 * ending flag, its text and a cancel callback to the writer, which shows either that text or the
 * selected save's lines. The writer then reports back through MenuOSNotifier, the save facade or
 * the stored callback. The credits stand apart, timed by two delayed calls.
 */
#include "game/interface/stand_ins.hpp"

#include "engine/core/log.hpp"
#include "engine/text/markup.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_components.hpp"

namespace Mirevand::UI::MenuOS {

using MenuOSComponents::MenuOSNotifier;
using MenuOSComponents::Popup;

void ScreenplayerWriter::ResumeWriting() {
    isResumeTextComplete = true;
    MenuOSNotifier::Dispatch_OnResumeWritingClicked();
}

void ScreenplayerWriter::StopWriting(bool confirm) {
    // The question is asked in the pause menu with a popup at hand; otherwise the click is
    // dispatched at once, even with confirm set.
    if (confirm && MenuOS::mode == MenuOS::Mode::gamePause && Popup::I) {
        using Tag = UITranslationManager::Tag;
        const auto& loc = UITranslationManager::Loc;
        Popup::Open(loc.GetText(Tag::Popup_StopWriting, -1, 0), "", loc.GetText(Tag::Popup_Confirm, -1, 0),
                    loc.GetText(Tag::Popup_Cancel, -1, 0), [] { MenuOSNotifier::Dispatch_OnStopWritingClicked(); }, {});
        return;
    }
    MenuOSNotifier::Dispatch_OnStopWritingClicked();
}

void ScreenplayerWriter::ConfirmTheEnd() {
    if (!theEnd) return;
    // Cleared before anyone is told, so a second call, or a KeepEditing made meanwhile, finds no
    // ending to act on.
    theEnd = false;
    if (auto* facade = MenuOS::saveData()) facade->TheEndConfirmed();
    MenuOSNotifier::Dispatch_OnTheEndScreenplayerComplete();
}

void ScreenplayerWriter::KeepEditing() {
    if (!theEnd) return;
    theEnd = false;
    if (onCancelEnding) onCancelEnding();
}

void ScreenplayerWriter::Show(bool isTheEnd, const std::string& endText) {
    theEnd = isTheEnd;
    isResumeTextComplete = false;
    if (btValidate) btValidate->entity()->SetActive(isTheEnd);
    if (!page) return;
    if (isTheEnd) {
        page->SetText(endText);
        return;
    }
    std::string text;
    // At -1 no save is selected, and the page is set to empty text.
    if (MenuOS::currSelectedPlayerSaveIndex != -1) {
        // The slot's name is the player's own text.
        text = "<b>" + engine::text::EscapeMarkup(MenuOS::GetCurrPlayerSave().id) + "</b>\n\n";
        for (const auto& line : MenuOS::GetCurrPlayerLines()) {
            // Actor ANNA with context low gives the line ANNA (low); without a context it is just
            // ANNA.
            if (!line.actor.empty())
                text += line.actor + (line.context.empty() ? "" : " (" + line.context + ")") + "\n";
            text += line.text + "\n";
        }
    }
    page->SetText(text);
}

void ScreenplayerPanel::OpenSubsection(Subsection sub, bool isTheEnd, const std::string& endText,
                                       std::function<void()> onCancelEnding) {
    current = sub;
    if (startupPage) startupPage->SetActive(sub == Subsection::startupPanel);
    if (writer) {
        writer->entity()->SetActive(sub == Subsection::writer);
        if (sub == Subsection::writer) {
            // Replaced at each opening of the writer, so the callback of an earlier ending does
            // not carry over.
            writer->onCancelEnding = std::move(onCancelEnding);
            writer->Show(isTheEnd, endText);
        }
    }
}

void EndCreditsPanel::Show(int speed, std::function<void()> onFadeInComplete, std::function<void()> onScrollComplete,
                           std::function<void()> onCycleComplete) {
    (void)speed;
    (void)onCycleComplete;
    shown = true;
    entity()->SetActive(true);
    engine::Ref<EndCreditsPanel> self(this);
    engine::tween::DelayedCall(fadeInDuration, [onFadeInComplete] {
        if (onFadeInComplete) onFadeInComplete();
    }, true).SetId(MenuOS::TweenId);
    // Counted from this call, not from the end of the fade: a fade of 2 and a scroll of 10 finish
    // at 12. onScrollComplete runs even if the panel is gone by then.
    engine::tween::DelayedCall(fadeInDuration + scrollDuration, [self, onScrollComplete] {
        if (self) {
            self->shown = false;
            self->entity()->SetActive(false);
        }
        if (onScrollComplete) onScrollComplete();
    }, true).SetId(MenuOS::TweenId);
}

}  // namespace Mirevand::UI::MenuOS
