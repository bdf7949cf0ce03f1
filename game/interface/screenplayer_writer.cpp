/*
 * Builds the script page from a screenplay's lines, animates it in and types text onto it one
 * character at a time. Open is the hub: it stops earlier sequences, fills the texts, then takes
 * one of three routes: typing a new game, typing the ending, or showing an existing page that
 * waits for ResumeWriting. Typing goes through TypeInto, which keeps its handle in _coTyping so
 * that other sequences can await or stop it. The game hears of progress through MenuOSNotifier,
 * and isResumeTextComplete tells pollers when typing is over. The ending runs on through popups to
 * validation and closing, all under the _coTheEnd handle.
 */
#include "game/interface/screenplayer_writer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/text/markup.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/tween/wait.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/desktop.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/screenplayer_panel.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;
using LineType = GameData::lineInfo::lineType;

namespace {

// Shared by the opening tween, the resume tween and the delayed opening, so they can be addressed
// as one group.
constexpr int kTweenId = 97;

std::string Text(UITranslationManager::Tag tag) { return UITranslationManager::Loc.GetText(tag, -1, 0); }

// "<b>title</b>\n\n" (when there is a title before a "$") and the body; parts after a second "$"
// are not part of the text.
void AppendTitledText(std::string& out, const std::string& text) {
    const auto parts = engine::text::Split(text, '$');
    std::string title, body;
    if (parts.size() >= 2) {
        title = parts[0];
        body = parts[1];
    } else {
        body = text;
    }
    // Trimming comes before the test, so a title of spaces only counts as no title and leaves no
    // empty bold line. For example, "Act One $ Night falls" gives a bold "Act One", a blank line,
    // then "Night falls".
    title = engine::text::Trim(title);
    if (!title.empty()) out += "<b>" + title + "</b>\n\n";
    out += engine::text::Trim(body);
}

void PlayKeyboard() {
    if (Audio_Manager::instance) Audio_Manager::instance->Play_OS_Keyboard();
}

}  // namespace

void ScreenplayerWriter::OnCreate() { Init(); }

// Reached from both OnCreate and Open, whichever comes first. The flag matters because a second
// pass would add the button listeners again, and one click would then resume or stop twice.
void ScreenplayerWriter::Init() {
    if (initialized) return;
    initialized = true;
    if (_pageRT) {
        const float h = _pageRT->rect().height;
        auto page = _pageRT;
        auto cg = _pageRT->GetComponent<engine::ui::CanvasGroup>();
        if (!cg) cg = _pageRT->entity()->AddComponent<engine::ui::CanvasGroup>();
        // The resting position is read once, before any animation moves the page. The slide starts
        // one page height below it: with y = 0 and a height of 800 it runs from -800 to 0. The
        // start is returned as a constant, not read from the page, so a restart does not depend on
        // where the page was left.
        const float y = page->anchoredPosition().y;
        _openTween = tw::NewSequence();
        _openTween.Join(tw::To<float>([y, h] { return y - h; },
                                      [page](float v) {
                                          if (!page) return;
                                          auto p = page->anchoredPosition();
                                          p.y = v;
                                          page->SetAnchoredPosition(p);
                                      },
                                      y, 1.0f)
                            .SetEase(tw::Ease::OutQuint));
        engine::Ref<engine::ui::CanvasGroup> pageCG(cg);
        _openTween.Join(tw::To<float>([] { return 0.0f; }, [pageCG](float a) { if (pageCG) pageCG->alpha = a; }, 1.0f, 0.5f)
                            .SetEase(tw::Ease::OutSine));
    } else {
        _openTween = tw::NewSequence();
        // With no page to move, an empty second keeps the same length as the slide, so the
        // sequences that wait on _openTween still work.
        _openTween.AppendInterval(1.0f);
    }
    // Auto-kill is off because the tween is reused: Open and CO_NewGame restart it and CO_Closing
    // plays it backwards. It is paused so that building it does not start it.
    _openTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();

    _resumeTween = tw::NewSequence();
    auto fadeOut = [this](engine::Ref<engine::ui::CanvasGroup> cg) {
        _resumeTween.Join(tw::To<float>([] { return 1.0f; }, [cg](float a) { if (cg) cg->alpha = a; }, 0.0f, 0.35f)
                              .SetEase(tw::Ease::InSine));
    };
    fadeOut(_cgButtons);
    if (_chaptersBar) fadeOut(_chaptersBar->cg());
    if (!_cgButtons && !_chaptersBar) _resumeTween.AppendInterval(0.35f);
    _resumeTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();

    // The listeners hold a Ref and test it, so a click that arrives once the writer is gone does
    // nothing.
    engine::Ref<ScreenplayerWriter> self(this);
    if (_btResume) _btResume->onClick.AddListener([self] { if (self) self->ResumeWriting(); });
    if (_btStop) _btStop->onClick.AddListener([self] { if (self) self->StopWriting(false); });
}

// Hiding the page ends its sequences; a typing cut short this way counts as finished, so that the
// menu waiting on it goes on.
void ScreenplayerWriter::OnDeactivate() {
    if (!_typing) return;
    _typing = false;
    isResumeTextComplete = true;
}

void ScreenplayerWriter::OnDestroy() {
    // Both sequences were built with auto-kill off, so they have to be killed here by hand.
    StopSequences(true);
    _openTween.Kill();
    _resumeTween.Kill();
}

// Leaves _resumeTween alone, since Open rewinds that one itself. It does not touch _typing either:
// that flag is settled by CO_TypeText when it ends or by OnDeactivate when the page is hidden.
void ScreenplayerWriter::StopSequences(bool alsoTheEnd) {
    _coNewGame.Stop();
    if (alsoTheEnd) _coTheEnd.Stop();
    _coTyping.Stop();
    _delayedOpen.Kill();
}

// The page ------------------------------------------------------------------------------------------

void ScreenplayerWriter::ParsePlayerSave() {
    // A scene started on its own (no screenplay chosen) has no lines to show.
    if (MenuOS::currSelectedPlayerSaveIndex == -1) ParseLines({});
    else ParseLines(MenuOS::GetCurrPlayerLines());
}

// Splits the record in two: everything but the final line goes to _currText, the final line to
// _lastParagraphText. Consecutive speech by the same actor in the same context runs on as one
// paragraph. A new context alone starts a new paragraph without repeating the header, while a new
// actor or line type also writes the header.
void ScreenplayerWriter::ParseLines(const std::vector<ScreenplayerLine>& lines) {
    // A record without lines shows an empty page, never the page of the screenplay opened before.
    std::string page, last;
    const ScreenplayerLine* prev = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const bool isLast = i + 1 == lines.size();
        // With a single line the page stays empty and the whole text is held back.
        std::string& out = isLast ? last : page;
        // The first line has no predecessor and so counts as changed, which gives it its header.
        const bool changed = !prev || prev->type != line.type || prev->actor != line.actor;
        const bool contextChanged = changed || prev->context != line.context;
        const char* separator = isLast ? "\n" : "\n\n";
        if (line.type == LineType::speech) {
            if (contextChanged) out += separator;
            if (changed) {
                // A line without a context has nothing to put in parentheses, and one without actor
                // or context nothing to head its paragraph with: no "()" above the text.
                std::string header = engine::text::Trim(line.actor);
                const std::string context = engine::text::Trim(line.context);
                const std::string ctx = " (" + context + ")";
                // A context containing "Dialogs" is left out of the header, which then shows the
                // actor alone.
                if (!context.empty() && ctx.find("Dialogs") == std::string::npos) header += ctx;
                if (!header.empty()) out += "<align=\"center\">" + header + "</align>\n";
            } else if (!contextChanged && !isLast) {
                out += " ";
            }
            out += "<margin=" + std::to_string(_actorParagraphHorMargins) + "px>" + engine::text::Trim(line.text) + "</margin>";
        } else if (line.type == LineType::exposition) {
            out += separator;
            AppendTitledText(out, line.text);
        }
        // Lines of other types write nothing but still become the previous line, so speech after
        // one of them gets its header again even if the actor is the same.
        prev = &line;
    }
    _currText = std::move(page);
    _lastParagraphText = std::move(last);
}

std::string ScreenplayerWriter::ParseEndText(const std::string& text) const {
    std::string out;
    AppendTitledText(out, text);
    return out;
}

// Must run before any typing starts, because TypeInto counts the characters of the text set here.
// The held text goes to _tfResume: the last paragraph for an existing save, "THE END" for the
// ending, nothing for a new game.
void ScreenplayerWriter::SetupMainText(bool isNewGame, bool isTheEnd, const std::string& endText) {
    std::string held;
    if (isTheEnd) {
        if (_tfPage) _tfPage->SetText(ParseEndText(endText));
        held = "\nTHE END";
    } else {
        ParsePlayerSave();
        if (_tfPage) _tfPage->SetText(_currText);
        if (!isNewGame) held = _lastParagraphText;
    }
    if (_tfResume) {
        _tfResume->SetText(held);
        _tfResume->ForceMeshUpdate();
        // Kept hidden until CO_TypeText activates it, so the held text does not show ahead of its
        // typing.
        _tfResume->entity()->SetActive(false);
    }
}

std::vector<std::string> ScreenplayerWriter::SinceSaved(const engine::DateTime& saved, const engine::DateTime& now) {
    // Whole hours: a save three days old must not read as a few hours ago, nor a clock set back
    // as a negative time.
    const double total = std::max(0.0, (now - saved).TotalSeconds());
    const auto secs = static_cast<long long>(total);
    // For 3 days, 5 minutes and 7 seconds, secs is 259507, which gives 72 hours, 5 minutes and 7
    // seconds. Callers read the three entries by position, so their order is fixed.
    return {TwoDigits(secs / 3600), TwoDigits((secs / 60) % 60), TwoDigits(secs % 60)};
}

void ScreenplayerWriter::SetupLastSaved() {
    auto show = [this](bool on) {
        if (_lastSavedContent) _lastSavedContent->SetActive(on);
    };
    if (MenuOS::mode == MenuOS::Mode::startup) {
        show(false);
        return;
    }
    // An index of -1 means that no screenplay is chosen, so the save must not be asked for.
    if (MenuOS::currSelectedPlayerSaveIndex == -1) {
        engine::Log::Warning("LastSaved Display \u25ba Trying to access a player save with index -1: ignoring");
        show(false);
        return;
    }
    const auto info = MenuOS::GetCurrPlayerSave();
    if (info.empty) {
        engine::Log::Warning("LastSaved Display \u25ba Trying to access an empty player save: ignoring");
        show(false);
        return;
    }
    show(true);
    _lastSaveTime = info.dateTime;
    const auto f = SinceSaved(_lastSaveTime, engine::DateTime::Now());
    if (_tfLastSavedHH) _tfLastSavedHH->SetText(f[0]);
    if (_tfLastSavedMM) _tfLastSavedMM->SetText(f[1]);
    if (_tfLastSavedSS) _tfLastSavedSS->SetText(f[2]);
}

// Opening and closing ---------------------------------------------------------------------------------

void ScreenplayerWriter::Open(bool isTheEnd, const std::string& endText, std::function<void()> onCancelEnding) {
    isOpen = true;
    const bool isNew = MenuOS::currSelectedPlayerSaveIsNew;
    StopSequences(true);
    // Undoes the fade of an earlier ResumeWriting, which left the buttons and the chapters bar
    // transparent.
    _resumeTween.Rewind();
    entity()->SetActive(true);
    const bool existing = !isNew && !isTheEnd;
    if (_btResume) _btResume->entity()->SetActive(existing);
    if (_btStop) _btStop->entity()->SetActive(existing);
    if (_lastSavedContent) _lastSavedContent->SetActive(existing);
    if (_chaptersBar) {
        bool shown = false;
        // The index is tested before the save is fetched. Chapters are offered only for an
        // existing screenplay whose ending has been seen, and not from the game's pause menu.
        if (MenuOS::mode != MenuOS::Mode::gamePause && existing && MenuOS::currSelectedPlayerSaveIndex != -1)
            shown = MenuOS::GetCurrPlayerSave().gameEndingSeen;
        _chaptersBar->entity()->SetActive(shown);
        if (shown) _chaptersBar->Refresh();
    }
    Init();
    SetupMainText(isNew, isTheEnd, endText);
    SetupLastSaved();
    if (isTheEnd) {
        // The ending's tween starts here and CO_TheEnd merely waits for it, whereas CO_NewGame
        // restarts the tween itself.
        _openTween.Restart();
        _coTheEnd = StartSequence(CO_TheEnd(std::move(onCancelEnding)));
    } else if (isNew) {
        _coNewGame = StartSequence(CO_NewGame());
    } else {
        // Lifts any limit left by an earlier typing on the same text, which would otherwise cut
        // the page short.
        if (_tfPage) _tfPage->maxVisibleCharacters = 99999;
        if (MenuOS::I && MenuOS::I->isAnimatingFadeIn()) {
            // A delayed call, not a sequence: the page may still be under the menu's black, hidden.
            engine::Ref<ScreenplayerWriter> self(this);
            _delayedOpen = tw::DelayedCall(0.5f, [self] {
                if (self) self->_openTween.Restart();
            }, true).SetId(kTweenId);
        } else {
            _openTween.Restart();
        }
    }
}

void ScreenplayerWriter::Close(bool isTheEnd) {
    // The end's own sequence waits on the typing: it goes with it, whatever the caller asked.
    (void)isTheEnd;
    // Typing is stopped before the entity is hidden, but _typing stays set, so OnDeactivate still
    // marks a typing cut short as complete.
    StopSequences(true);
    isOpen = false;
    entity()->SetActive(false);
}

// Typing ------------------------------------------------------------------------------------------

float ScreenplayerWriter::NextTypingInterval(bool& prevFast, bool& prevPause) const {
    bool fast = false, pause = false;
    if (!prevFast) fast = engine::Random::value() <= _typingChanceOfDoubleSpeed;
    if (!fast && !prevPause) pause = engine::Random::value() <= _typingChanceOfPause;
    prevFast = fast;
    prevPause = pause;
    if (fast) return _typingTextPerCharDuration.x;
    if (pause) return _typingTextPerCharDuration.y * 2.0f;
    return engine::Random::Range(_typingTextPerCharDuration.x, _typingTextPerCharDuration.y);
}

// Reveals tf one character at a time and tells the game to resume at most once, if asked to. Every
// way out of the loop, including a lost text or a hidden page, reaches the two flags at the end,
// so a menu polling isResumeTextComplete is released.
engine::Sequence ScreenplayerWriter::CO_TypeText(engine::Ref<engine::text::RichText> tf, int totChars,
                                                 float waitTimeBeforeDispatchingResume, bool dispatchResumeWriting,
                                                 float speedMultiplier) {
    isResumeTextComplete = false;
    _typing = true;
    if (!tf) {
        _typing = false;
        isResumeTextComplete = true;
        co_return;
    }
    // Cleared before the entity is activated, or the full text would be visible at first.
    tf->maxVisibleCharacters = 0;
    tf->entity()->SetActive(true);
    float elapsed = 0.0f;
    bool resumeRaised = false;
    // Nothing to type: the game must still be let go, or the menu would wait for it for ever.
    if (totChars <= 0 && dispatchResumeWriting) {
        resumeRaised = true;
        MenuOSNotifier::Dispatch_OnResumeWritingClicked();
    }
    bool prevFast = false, prevPause = false;
    // A zero or negative multiplier falls back to normal speed, which keeps the division below
    // valid.
    const float speed = speedMultiplier > 0.0f ? speedMultiplier : 1.0f;
    while (tf && tf->maxVisibleCharacters < totChars && entity()->activeInHierarchy()) {
        const float interval = NextTypingInterval(prevFast, prevPause) / speed;
        co_await engine::Wait::RealSeconds(interval);
        // The text may have been destroyed during the wait, so it is tested again before use.
        if (!tf) break;
        elapsed += interval;
        tf->maxVisibleCharacters += 1;
        PlayKeyboard();
        // The notice goes out once the wait is used up or at the last character, whichever comes
        // first, and typing carries on after it. With a wait of 0 it goes out on the first
        // character; with 10, a text that takes 6 seconds sends it at its end. The time is the sum
        // of the requested intervals, not a measured clock.
        if (!resumeRaised && (tf->maxVisibleCharacters >= totChars || elapsed >= waitTimeBeforeDispatchingResume)) {
            resumeRaised = true;
            if (dispatchResumeWriting) MenuOSNotifier::Dispatch_OnResumeWritingClicked();
        }
    }
    _typing = false;
    isResumeTextComplete = true;
}

// Only one typing runs at a time, so the previous one is stopped first. The mesh is rebuilt before
// counting so that the count belongs to the text now set. A missing text counts as 0 characters,
// and CO_TypeText then finishes at once.
void ScreenplayerWriter::TypeInto(engine::Ref<engine::text::RichText> tf, float wait, bool dispatch, float speed) {
    _coTyping.Stop();
    const int tot = tf ? (tf->ForceMeshUpdate(), tf->characterCount()) : 0;
    _coTyping = StartSequence(CO_TypeText(tf, tot, wait, dispatch, speed));
}

// Fades out the buttons while the held-back paragraph is typed. The wait is 0, so the game is told
// to resume on the first character, or immediately if nothing was held back.
void ScreenplayerWriter::ResumeWriting() {
    if (MenuOS::willPlayPauseResumeVO && Audio_Manager::instance) Audio_Manager::instance->PlaySecondPair();
    _resumeTween.Restart();
    TypeInto(_tfResume, 0.0f, true, 1.0f);
}

// Asks for confirmation only in the game's pause menu, where the popup shows how long ago the last
// save was. In other modes, or when told to skip, the notice is sent directly.
void ScreenplayerWriter::StopWriting(bool skipConfirmation) {
    if (skipConfirmation || MenuOS::mode != MenuOS::Mode::gamePause) {
        MenuOSNotifier::Dispatch_OnStopWritingClicked();
        return;
    }
    const auto info = MenuOS::GetCurrPlayerSave();
    const auto f = SinceSaved(info.dateTime, engine::DateTime::Now());
    using Tag = UITranslationManager::Tag;
    const std::string message = Text(Tag::Screenplayer_LastSavedTime) + "\n" + f[0] + ":" + f[1] + ":" + f[2] + " " +
                                Text(Tag::Screenplayer_TimeAgo);
    engine::Ref<ScreenplayerWriter> self(this);
    Popup::Open(Text(Tag::Popup_StopWriting), message, Text(Tag::Popup_Yes), Text(Tag::Popup_No),
                [self] { if (self) self->StopWriting_Confirmed(); }, {});
}

void ScreenplayerWriter::StopWriting_Confirmed() { MenuOSNotifier::Dispatch_OnStopWritingClicked(); }

// Sequences -----------------------------------------------------------------------------------------

engine::Sequence ScreenplayerWriter::CO_NewGame() {
    MenuOS::SetInteractable(false);
    // Hides the text while the page slides in, so that it arrives blank and is then typed.
    if (_tfPage) _tfPage->maxVisibleCharacters = 0;
    _openTween.Restart();
    co_await tw::WaitForCompletion(_openTween);
    TypeInto(_tfPage, static_cast<float>(_newGameWait), true, 1.0f);
}

engine::Sequence ScreenplayerWriter::CO_TheEnd(std::function<void()> onCancelEnding) {
    if (_tfPage) _tfPage->maxVisibleCharacters = 0;
    co_await tw::WaitForCompletion(_openTween);
    // Nothing is dispatched here, so the long wait has no effect. At the default multiplier of 2
    // the intervals are halved: ordinary characters take 0.01 to 0.125 s.
    TypeInto(_tfPage, 1000.0f, false, _typingEndGameMultiplier);
    co_await _coTyping;
    co_await engine::Wait::RealSeconds(0.5f);
    // Without an audio manager the voice line and its wait are skipped. The loop tests the
    // instance again each frame, so it also ends if the manager goes away meanwhile.
    if (auto* audio = Audio_Manager::instance.get()) {
        audio->PlayFinalVoiceline();
        while (Audio_Manager::instance && !Audio_Manager::instance->voicelineFinalFinish) co_await engine::Wait::NextFrame();
    }
    MenuOS::SetInteractable(true);
    using Tag = UITranslationManager::Tag;
    std::string message = Text(Tag::Popup_EndValidate);
    // The screenplay's name is the player's own text: shown as typed, never read as markup.
    const std::string id = MenuOS::currSelectedPlayerSaveIndex == -1 ? "" : MenuOS::GetCurrPlayerSave().id;
    const std::string name = "\"" + engine::text::EscapeMarkup(id) + "\"";
    // The search resumes after the inserted name. A screenplay itself named [SCRIPT-ID] would
    // otherwise be found and replaced for ever. The 11 is the length of that marker.
    for (auto at = message.find("[SCRIPT-ID]"); at != std::string::npos; at = message.find("[SCRIPT-ID]", at + name.size()))
        message.replace(at, 11, name);
    engine::Ref<ScreenplayerWriter> self(this);
    Popup::Open("", message, Text(Tag::Popup_Confirm), Text(Tag::Popup_KeepEditing),
                [self] {
                    if (!self) return;
                    self->_coTheEnd.Stop();
                    // Validation takes over the _coTheEnd handle, so Open, Close and OnDestroy can
                    // stop it through StopSequences like the sequence before it.
                    self->_coTheEnd = self->StartSequence(self->CO_Validate());
                },
                [self, onCancelEnding] {
                    if (!self) return;
                    self->_coTheEnd.Stop();
                    self->_coTheEnd = {};
                    if (onCancelEnding) onCancelEnding();
                });
}

// Tells the save data that the end is confirmed before anything is animated, so this does not
// depend on the typing being seen through. It then types the "THE END" that SetupMainText left in
// _tfResume, with interaction off until the closing popup.
engine::Sequence ScreenplayerWriter::CO_Validate() {
    if (auto* facade = MenuOS::saveData()) facade->TheEndConfirmed();
    MenuOS::SetInteractable(false);
    if (_tfResume) {
        _tfResume->maxVisibleCharacters = 0;
        _tfResume->entity()->SetActive(true);
    }
    _resumeTween.Restart();
    TypeInto(_tfResume, 1000.0f, false, 1.0f);
    co_await _coTyping;
    co_await engine::Wait::RealSeconds(1.0f);
    MenuOS::SetInteractable(true);
    using Tag = UITranslationManager::Tag;
    engine::Ref<ScreenplayerWriter> self(this);
    Popup::Open("", Text(Tag::Popup_ScriptValidated), Text(Tag::Popup_Close), [self] {
        if (!self) return;
        self->_coTheEnd = self->StartSequence(self->CO_Closing());
    });
}

// Plays the opening in reverse and reports completion only once it is fully rewound, so the page
// has left before listeners act.
engine::Sequence ScreenplayerWriter::CO_Closing() {
    MenuOS::SetInteractable(false);
    _openTween.PlayBackwards();
    co_await tw::WaitForRewind(_openTween);
    MenuOSNotifier::Dispatch_OnTheEndScreenplayerComplete();
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
