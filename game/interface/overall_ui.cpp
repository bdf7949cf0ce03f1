/*
 * Drives the white panel's alpha with sequences that step it until it is full or empty. A show or
 * hide first stops the fade held in panelChange, then starts from the opacity it finds, so a
 * reversal does not jump. The opacity is mirrored in opacity_, which lets fades and their one-shot
 * actions run in a scene without the panel image. whiteFull and whiteEmpty tell other code how the
 * last fade ended.
 */
#include "game/interface/overall_ui.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"

namespace {
constexpr float kStep = 1.0f / 60.0f;
const engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

// Runs the actions registered so far, in the order added, then empties the list; actions added
// while they run are dropped with the rest.
void RunOnce(engine::Event<>& actions) {
    actions.Invoke();
    actions.Clear();
}
}  // namespace

float OverallUI::Opacity() const { return panelWhite ? panelWhite->color.a : opacity_; }

void OverallUI::SetOpacity(float alpha) {
    opacity_ = alpha;
    if (panelWhite) panelWhite->color.a = alpha;
}

void OverallUI::SetPanel(engine::Color color, bool enabled) {
    // Stored before the image test, so that Opacity() still gives the right value without a panel.
    opacity_ = color.a;
    if (!panelWhite) return;
    panelWhite->color = color;
    panelWhite->SetEnabled(enabled);
}

void OverallUI::SetLogo(engine::Color color, bool enabled) {
    if (!logoFromOpening) return;
    logoFromOpening->color = color;
    logoFromOpening->SetEnabled(enabled);
}

void OverallUI::StopFade() {
    if (panelChange) StopSequence(panelChange);
    panelChange.reset();
}

void OverallUI::PanelWhiteShow() {
    if (!panelWhite) engine::Log::Error("OverallUI has no white panel: the fade runs unseen");
    StopFade();
    // A panel already full runs its actions at once; one of them may have started the next fade,
    // which is then the one in progress.
    auto show = StartSequence(Show());
    if (show.IsRunning()) panelChange = show;
}

engine::Sequence OverallUI::Show() {
    SetLogo(kClearBlack, true);
    // A fade that replaces a half-finished one carries on from there: at opacity 0.4 the curve is
    // read from 0.4 upwards, not from 0.
    float progress = Opacity();
    whiteFull = whiteEmpty = false;
    if (panelWhite) panelWhite->SetEnabled(true);
    // The loop ends on the opacity, not on progress, so fadeInCurve has to reach 1 at progress 1.
    while (Opacity() < 1.0f) {
        progress = std::min(1.0f, progress + engine::Time::delta() / fadeInOutDuration);
        SetOpacity(fadeInCurve.Evaluate(progress));
        co_await engine::Wait::Seconds(kStep);
    }
    SetOpacity(1.0f);
    // Set before the actions run, so an action that reads the flag already finds the panel full.
    whiteFull = true;
    if (onPanelFull.Count() > 0) RunOnce(onPanelFull);
    engine::tween::KillAll({97});
}

void OverallUI::PanelWhiteHide(bool startWhite) {
    StopFade();
    if (startWhite) {
        // Hide reads its starting point from the opacity, so filling the panel here gives a full
        // fade from 1.
        SetPanel(engine::Color::white, true);
        if (logoFromOpening) logoFromOpening->SetEnabled(true);
    }
    panelChange = StartSequence(Hide());
}

engine::Sequence OverallUI::Hide() {
    whiteFull = whiteEmpty = false;
    SetLogo(kClearBlack, false);
    co_await engine::Wait::Seconds(kStep);
    float progress = Opacity();
    // As in Show, the curve decides the end: fadeOutCurve has to reach 0 at progress 0.
    while (Opacity() > 0.0f) {
        progress = std::max(0.0f, progress - engine::Time::delta() / fadeInOutDuration);
        SetOpacity(fadeOutCurve.Evaluate(progress));
        co_await engine::Wait::Seconds(kStep);
    }
    SetPanel(kClearWhite, false);
    whiteEmpty = true;
    if (const std::size_t count = onPanelEmpty.Count(); count > 0) {
        engine::Log::Info("WhitePanel Hide finish : " + std::to_string(count));
        RunOnce(onPanelEmpty);
    }
}

void OverallUI::CameFromOpening() {
    SetPanel(engine::Color::white, true);
    if (logoFromOpening) {
        // Keeps the logo's tint and raises only its alpha, which FromOpening lowers along with the
        // panel.
        engine::Color own = logoFromOpening->color;
        own.a = 1.0f;
        SetLogo(own, true);
    }
    // Started beside whatever fade runs, as the opening hands over before anything else starts.
    panelChange = StartSequence(FromOpening());
}

engine::Sequence OverallUI::FromOpening() {
    co_await engine::Wait::Seconds(1.0f);
    if (panelWhite) panelWhite->SetEnabled(true);
    if (logoFromOpening) logoFromOpening->SetEnabled(true);
    float progress = Opacity();
    while (Opacity() > 0.0f) {
        progress = std::max(0.0f, progress - engine::Time::delta() * fadeOpeningDuration);
        SetOpacity(fadeOutCurve.Evaluate(progress));
        if (logoFromOpening && logoFromOpening->color.a > 0.0f) logoFromOpening->color.a = progress;
        co_await engine::Wait::Seconds(kStep);
    }
    SetPanel(kClearWhite, false);
    if (logoFromOpening) logoFromOpening->SetEnabled(false);
    whiteEmpty = true;
}
