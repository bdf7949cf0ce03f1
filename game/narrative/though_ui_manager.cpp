/*
 * Drives thought lines, a spoken line, a white panel and tap hints with tweens and coroutines that
 * run across frames. A new thought sends the current line out, moves currentThoughIndex to the
 * next element and starts its entrance at the end of the frame. The completion callbacks compare
 * their index with currentThoughIndex to tell a live line from a replaced one. A choice is
 * accepted only once the entrance is over, then goes to the crash or memory manager. The spoken
 * line and the panel keep handles so that a new fade replaces the running one.
 */
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/narrative/though_ui_manager.hpp"

#include <algorithm>

#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/glyph_helper.hpp"
#include "game/scenes/crash_manager.hpp"

using engine::Log;

namespace {

// The wait between fade passes in seconds. The amount faded per pass comes from the frame's delta,
// not from this value.
constexpr float kStep = 1.0f / 60.0f;

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would never end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Without a GameManager the game counts as running.
bool Paused() { return GameManager::instance && GameManager::instance->pause; }

void MoveAnchored(engine::ui::Graphic* g, engine::Vector2 by) {
    if (auto* rect = g ? g->rectTransform() : nullptr) rect->SetAnchoredPosition(rect->anchoredPosition() + by);
}

void White(engine::ui::Graphic* g, float alpha) {
    if (g) g->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace

// The object's own Option wins, then the hub's data, then the shared options, so callers get a
// reference without a null check.
OptionData& Though_UI_Manager::Options() const {
    if (Option) return *Option;
    if (GameManager::instance && GameManager::instance->optionData) return *GameManager::instance->optionData;
    return GameManager::SharedOptions();
}

void Though_UI_Manager::Start() {
    thoughText_animator.clear();
    // A missing element still gets a null entry, which keeps both lists aligned: one index serves
    // for text and animator.
    for (auto& t : thoughText) thoughText_animator.push_back(t ? std::make_shared<engine::text::CharAnimator>(t.get()) : nullptr);
    // One element would wipe its own new line when its exit completes.
    if (thoughText.size() < 2) Log::Error("The thought display needs at least two line elements.");
    // The exchange is relative to the current positions, so running it a second time would swap
    // the hints back.
    invertArrows();
}

// Each hint stands on the side of the screen it names once the two have exchanged places.
void Though_UI_Manager::invertArrows() {
    if (!tutorialLeftArrow) return;
    engine::Vector2 d{};
    if (tutorialRightArrow) {
        // With the left arrow at x 100 and the right at 900, d.x is 800: the left pair moves by
        // +800 and the right pair by -800. Each text moves by its arrow's offset and so keeps its
        // distance from it. Without a right arrow d stays zero and nothing moves.
        const engine::Vector3 delta = tutorialRightArrow->transform()->position() - tutorialLeftArrow->transform()->position();
        d = {delta.x, delta.y};
    }
    MoveAnchored(tutorialLeftArrow.get(), d);
    MoveAnchored(tutorialLeftText.get(), d);
    MoveAnchored(tutorialRightArrow.get(), -d);
    MoveAnchored(tutorialRightText.get(), -d);
}

void Though_UI_Manager::Update() {
    if (Paused()) return;
    Though_Utils::Update();
}

// Gives null for an index outside the list, -1 included, and for an element that has no animator.
engine::text::CharAnimator* Though_UI_Manager::AnimatorOf(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < thoughText_animator.size() ? thoughText_animator[i].get() : nullptr;
}

void Though_UI_Manager::UpdateText(const std::string& rawText) {
    if (thoughText.empty()) return;
    std::string text = rawText;
    // Resized text no longer fits the fixed line breaks, so they are dropped and the text may wrap
    // anew: "a<br>b" becomes "a b".
    if (Options().dialogueSizeMultiplier != 1.0f) {
        ReplaceAll(text, "<br>", " ");
        ReplaceAll(text, "<nobr>", "");
        ReplaceAll(text, "</nobr>", "");
    }
    // The old line's exit must start before the index moves on, as it is still found through
    // currentThoughIndex here.
    if (currentThoughIndex != -1) {
        StopJitter();
        if (exitTween.IsActive()) exitTween.Kill();
        StartDisappear(currentThoughIndex);
    }
    // The choice words of the line going away go with it; left, their zones would stay clickable
    // over the next line.
    if (!allCurrentChoice.empty()) CleanChoice();
    // Steps round the ring: with three elements, -1 leads to 0, then 1, 2 and 0 again.
    currentThoughIndex = (currentThoughIndex < 0 || currentThoughIndex + 1 >= static_cast<int>(thoughText.size()))
                             ? 0
                             : currentThoughIndex + 1;
    auto& element = thoughText[static_cast<std::size_t>(currentThoughIndex)];
    if (element) ReplaceThoughRandomly(*element);
    if (enterTween.IsActive()) {
        Log::Info("Kill a previous enter tween to let " + text);
        enterTween.Kill();
    }
    // Two lines set in the same frame would otherwise both come in; only the last one may.
    if (pendingAppear_) StopSequence(pendingAppear_);
    if (element) {
        element->SetText(text);
        // The text is in place but unseen until its entrance starts at the end of the frame.
        element->SetAlpha(0.0f);
    }
    pendingAppear_ = StartSequence(AppearAtEndOfFrame(currentThoughIndex));
    // No line takes hits while one is leaving and another arriving; AppearComplete turns them on
    // again for the current element alone.
    for (auto& t : thoughText)
        if (t) t->raycastTarget = false;
}

// UpdateText goes first because it clears the previous choice words. The choices are then built
// from the element's own text, which may have lost its break tags, rather than from the argument.
void Though_UI_Manager::UpdateChoiceText(const std::string& text, int numberChoice) {
    UpdateText(text);
    if (currentThoughIndex < 0) return;
    if (auto& element = thoughText[static_cast<std::size_t>(currentThoughIndex)])
        DisplayThoughTextWithChoice(nullptr, *element, element->text(), numberChoice);
}

engine::Sequence Though_UI_Manager::AppearAtEndOfFrame(int index) {
    co_await engine::Wait::EndOfFrame();
    // The handle is dropped before the tween starts, so from here on enterTween alone tells Choose
    // that the line is still coming in.
    pendingAppear_.reset();
    StartAppear(index);
}

// The index is not range-checked, so it must name an existing element; a null element is skipped.
void Though_UI_Manager::StartAppear(int index) {
    auto& element = thoughText[static_cast<std::size_t>(index)];
    if (!element) return;
    enterTween = Appear(enterTween, *element, AnimatorOf(index), index);
}

void Though_UI_Manager::StartDisappear(int index) {
    auto& element = thoughText[static_cast<std::size_t>(index)];
    if (!element) return;
    exitTween = Disappear(exitTween, *element, AnimatorOf(index), index);
}

void Though_UI_Manager::AppearComplete(int indexReturn) {
    enterTween = {};
    // A line that was replaced while coming in leaves no jitter, alpha or hits behind.
    if (indexReturn != currentThoughIndex) return;
    // Jitter starts only after the entrance, and UpdateText and EmptyThough stop it before the
    // exit, so it doesn't run alongside either on the current line.
    StartJitter(indexReturn);
    if (auto& t = thoughText[static_cast<std::size_t>(indexReturn)]) {
        t->SetAlpha(1.0f);
        t->raycastTarget = true;
    }
}

void Though_UI_Manager::EmptyThough() {
    if (currentThoughIndex == -1) return;
    StopJitter();
    if (exitTween.IsActive()) exitTween.Kill();
    // A line emptied before it came in must not come in afterwards.
    if (pendingAppear_) StopSequence(pendingAppear_);
    pendingAppear_.reset();
    const int index = currentThoughIndex;
    // Set before the exit starts: DisappearComplete leaves the current element alone, so with the
    // old index still in place the text would never be wiped.
    currentThoughIndex = -1;
    if (enterTween.IsActive()) enterTween.Kill();
    if (!allCurrentChoice.empty()) CleanChoice();
    StartDisappear(index);
}

void Though_UI_Manager::DisappearComplete(int indexReturn) {
    exitTween = {};
    // Used as a vector index, -1 would become a huge number and read outside the list.
    if (indexReturn == -1) {
        Log::Error("Return a -1 index !");
        return;
    }
    // The element already carries a newer line, for example when EmptyThough reset the ring and
    // the next line began again at element 0. Wiping it would erase that line.
    if (indexReturn == currentThoughIndex) return;
    auto& t = thoughText[static_cast<std::size_t>(indexReturn)];
    if (!t) return;
    t->SetAlpha(0.0f);
    t->SetText("");
    Glyph_Helper::ClearSubmeshes(t.get());
    // Empty and unseen, the free element must not keep the clicks from what lies under it (a
    // memory's doors); its next appearance makes it take hits again.
    t->raycastTarget = false;
}

void Though_UI_Manager::StartJitter(int index) {
    // One jitter runs at a time; a new line gets its own only after StopJitter has cleared this
    // handle.
    if (_temp_though_jitter_tween) return;
    const auto i = static_cast<std::size_t>(index);
    _temp_though_jitter_tween = JitterLoop(i < thoughText_animator.size() ? thoughText_animator[i] : nullptr);
}

void Though_UI_Manager::StopJitter() {
    if (_temp_though_jitter_tween.IsActive()) _temp_though_jitter_tween.Kill();
    _temp_though_jitter_tween.reset();
}

// With no line shown the answer is -1, whatever the base class would report.
int Though_UI_Manager::GetThoughNumber() {
    if (currentThoughIndex == -1) return -1;
    return Though_Utils::GetThoughNumber();
}

void Though_UI_Manager::Choose(ThoughDoor* though, int choice) {
    // Clicks are dropped while the line waits for the end of the frame or is still fading in.
    if (enterTween.IsActive() || pendingAppear_.IsRunning()) return;
    if (auto* audio = Audio_Manager::instance.get()) {
        audio->Play_ClickThoughChoice(false);
        audio->CutAllCurrentVoiceline();
    }
    if (though) Log::Error("We are in though ui, no multiple though door for now");
    // Cleared before the choice is passed on, so that choice words put up in response are not
    // removed with the old ones.
    CleanChoice();
    auto* hub = GameManager::instance.get();
    // The crash manager takes precedence: if both managers exist, the memory manager isn't told.
    if (hub && hub->crash_manager) hub->crash_manager->Choose(choice);
    else if (hub && hub->memorie_manager) hub->memorie_manager->Choose(choice);
    else Log::Error("Choose for TD in no Crash AND no Memory. Where I am ?");
}

// Both fades are stopped first, since two running at once would write the same alpha. The text
// keeps the alpha it had reached, and the next fade goes on from there.
void Though_UI_Manager::UpdateDial(const std::string& text, const std::string& id) {
    if (exitDial) StopSequence(exitDial);
    if (enterDial) StopSequence(enterDial);
    exitDial.reset();
    enterDial = StartSequence(FadeDialIn(text, id));
}

engine::Sequence Though_UI_Manager::FadeDialIn(std::string text, std::string id) {
    if (!dialText) co_return;
    // The old line fades out inside this sequence, so stopping enterDial covers both halves. The
    // colour changes only afterwards, and the old words keep their speaker's colour to the end.
    if (!dialText->text().empty()) co_await FadeDialOut();
    if (!id.empty()) {
        // The speaker's colour, keeping the fade's own alpha.
        engine::Color c = Options().GetColorFromID(id);
        c.a = dialText->alpha();
        dialText->color = c;
    }
    dialText->SetText(text);
    // At speed 5 and a frame delta of 1/60 s, each pass adds about 0.083, so a fade from 0 takes
    // about twelve passes.
    for (float a = dialText->alpha(); a < 1.0f; a += engine::Time::delta() * dialSpeedEffect) {
        dialText->SetAlpha(a);
        co_await engine::Wait::Seconds(kStep);
    }
    dialText->SetAlpha(1.0f);
    enterDial.reset();
}

void Though_UI_Manager::EmptyDial() {
    if (exitDial) StopSequence(exitDial);
    if (enterDial) StopSequence(enterDial);
    enterDial.reset();
    exitDial = StartSequence(FadeDialOut());
}

// Runs alone for EmptyDial or awaited by FadeDialIn; in the second case exitDial is already empty
// and the reset changes nothing.
engine::Sequence Though_UI_Manager::FadeDialOut() {
    if (!dialText) co_return;
    for (float a = dialText->alpha(); a > 0.0f; a -= engine::Time::delta() * dialSpeedEffect) {
        dialText->SetAlpha(a);
        co_await engine::Wait::Seconds(kStep);
    }
    dialText->SetAlpha(0.0f);
    // FadeDialIn reads an empty text as nothing to fade out, so the words must go once they are
    // invisible.
    dialText->SetText("");
    exitDial.reset();
}

void Though_UI_Manager::WhitePanelDisappear() {
    if (whitePanelCoroutine) StopSequence(whitePanelCoroutine);
    whitePanelCoroutine = StartSequence(PanelFadeOut());
}

// Stops a running fade-out first, then starts from fully transparent whatever alpha the panel had.
void Though_UI_Manager::WhitePanelAppear() {
    if (whitePanelCoroutine) StopSequence(whitePanelCoroutine);
    whitePanelCoroutine = StartSequence(PanelFadeIn());
}

engine::Sequence Though_UI_Manager::PanelFadeOut() {
    if (!whitePanel) co_return;
    whitePanel->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Holds full white for 0.6 seconds before the fade begins.
    co_await engine::Wait::Seconds(0.6f);
    for (float t = 0.0f; t < appearDuration;) {
        t += engine::Time::delta();
        // With a duration of 1, t at 0.25 gives alpha 0.75. The last pass can overshoot below
        // zero, which the assignment after the loop corrects. A duration of 0 skips the loop, so
        // nothing is divided by it.
        whitePanel->color.a = 1.0f - t / appearDuration;
        co_await engine::Wait::Seconds(kStep);
    }
    whitePanel->color.a = 0.0f;
}

engine::Sequence Though_UI_Manager::PanelFadeIn() {
    if (!whitePanel) co_return;
    whitePanel->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    for (float t = 0.0f; t < appearDuration;) {
        t += engine::Time::delta();
        whitePanel->color.a = t / appearDuration;
        co_await engine::Wait::Seconds(kStep);
    }
    whitePanel->color.a = 1.0f;
}

void Though_UI_Manager::DisplayTutorial() {
    // The left-named text gets the "tap right" wording because invertArrows has moved it to the
    // right-hand place.
    if (tutorialLeftText)
        tutorialLeftText->SetText(TranslationManager::GetTextFromIdWithError("Tap right to advance", "Tutorial_Mem_RightTap", ""));
    if (tutorialRightText)
        tutorialRightText->SetText(TranslationManager::GetTextFromIdWithError("Tap left to rewind", "Tutorial_Mem_LeftTap", ""));
    StartSequence(TutorialIn());
}

engine::Sequence Though_UI_Manager::TutorialIn() {
    const engine::Ref<engine::ui::Graphic> parts[] = {tutorialLeftArrow.get(), tutorialLeftText.get(),
                                                      tutorialRightArrow.get(), tutorialRightText.get()};
    for (float t = 0.0f; t < 1.0f;) {
        for (const auto& g : parts) White(g.get(), engine::math::Clamp(t, 0.0f, 1.0f));
        t += engine::Time::delta();
        co_await engine::Wait::Seconds(0.01f);
    }
    for (const auto& g : parts) White(g.get(), 1.0f);
    // The finish flags are cleared only once the hints are fully visible, so a flag set during the
    // fade-in is reset here.
    if (auto* hub = GameManager::instance.get(); hub && hub->memorie_manager) {
        hub->memorie_manager->tutorialFinishL = false;
        hub->memorie_manager->tutorialFinishR = false;
    }
}

void Though_UI_Manager::FinishLeftTutorial() { StartSequence(TutorialOut(tutorialLeftArrow.get(), tutorialLeftText.get())); }

void Though_UI_Manager::FinishRightTutorial() {
    StartSequence(TutorialOut(tutorialRightArrow.get(), tutorialRightText.get()));
}

// Fades one arrow and its text together over about a second, starting from full white; either may
// be null.
engine::Sequence Though_UI_Manager::TutorialOut(engine::ui::Graphic* arrow, engine::ui::Graphic* text) {
    const engine::Ref<engine::ui::Graphic> a(arrow), b(text);
    for (float t = 0.0f; t < 1.0f;) {
        White(a.get(), 1.0f - engine::math::Clamp(t, 0.0f, 1.0f));
        White(b.get(), 1.0f - engine::math::Clamp(t, 0.0f, 1.0f));
        t += engine::Time::delta();
        co_await engine::Wait::Seconds(0.01f);
    }
    if (a) a->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    if (b) b->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

// Appends a line and keeps the earlier ones, so the text grows with each call.
void Though_UI_Manager::ChangeDebugText(const std::string& text) {
    if (debug_Text) debug_Text->SetText(debug_Text->text() + text + "\n");
}
