/*
 * Runs the desktop shell: which background layers show, how dock buttons move, the boot sequence
 * and the clock text. Its stored tweens are built once, kept paused without auto-kill and then
 * replayed, so their owners kill them on destruction. A press on a dock button reaches
 * DockBar::OnToggleOn, which records the button and sends its section to the listeners, while
 * SelectSection moves the same toggles from code. LoadingOS builds its sequence around the Desktop
 * given to its first Init, and both ways of restarting it go through Init first.
 */
#include "game/interface/desktop.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/tween/shortcuts.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os.hpp"
#include "game/platform/platform_manager.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;

namespace {

constexpr int kTweenId = 97;

// A tween from a fixed value to another, so that rewinding and restarting the animation always
// start from the same frame whatever the object shows meanwhile.
tw::Tween FromTo(std::function<void(float)> set, float from, float to, float duration) {
    // Callers may compute a duration below zero, which becomes 0 here: with a start-up duration of
    // 2, ring 6 of the boot animation asks for 1.0 - 1.2 = -0.2 seconds.
    return tw::To<float>([from] { return from; }, std::move(set), to, std::max(0.0f, duration));
}

// The Ref is tested on each call, so a tween with no target still takes its time in the sequence
// and writes nothing.
std::function<void(float)> AlphaOf(engine::Ref<engine::ui::CanvasGroup> cg) {
    return [cg](float a) {
        if (cg) cg->alpha = a;
    };
}

std::function<void(float)> AlphaOf(engine::Ref<engine::ui::Graphic> g) {
    return [g](float a) {
        if (g) g->color.a = a;
    };
}

std::function<void(float)> ScaleXOf(engine::Ref<engine::Transform> t) {
    return [t](float x) {
        if (!t) return;
        // The scale is read back on each call so that y and z keep whatever values they have at
        // that moment.
        auto s = t->localScale();
        s.x = x;
        t->SetLocalScale(s);
    };
}

std::function<void(float)> UniformScaleOf(engine::Ref<engine::Transform> t) {
    return [t](float v) {
        if (t) t->SetLocalScale({v, v, v});
    };
}

std::function<void(float)> AnchoredXOf(engine::Ref<engine::ui::RectTransform> rt) {
    return [rt](float x) {
        if (!rt) return;
        auto p = rt->anchoredPosition();
        p.x = x;
        rt->SetAnchoredPosition(p);
    };
}

// A text slid in from `by` units to its left, ending where it stands now.
tw::Tween SlideInX(engine::ui::Graphic* g, float by, float duration) {
    auto* rt = g ? g->rectTransform() : nullptr;
    // With no rect to move, a timer of the same duration takes the slot, so the sequence keeps the
    // length from which its closing phase is placed.
    if (!rt) return tw::ToTimer(duration);
    // Read when the tween is built, not when it plays. A text standing at x = 100 with `by` = 40
    // runs from 60 to 100 on each replay, even if it was moved in between.
    const float x = rt->anchoredPosition().x;
    return FromTo(AnchoredXOf(engine::Ref<engine::ui::RectTransform>(rt)), x - by, x, duration);
}

void Activate(const engine::Ref<engine::Entity>& e) {
    if (e) e->SetActive(true);
}

}  // namespace

// The sign is written apart from the number because a width of 2 would count it: -5 gives "-05",
// where a plain %02lld would give "-5". Longer numbers are not cut, and 24 characters hold the
// longest long long with its sign and terminator.
std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
    return buf;
}

// Desktop -----------------------------------------------------------------------------------------

void Desktop::Init() {
    // OnCreate, SetMode and SetInteractable all come through here, so whichever runs first does
    // the setup. SetMode relies on that order: Init switches _main on, and gameStartup then
    // switches it off again.
    if (_initialized) return;
    _initialized = true;
    _cg = GetComponent<engine::ui::CanvasGroup>();
    if (!_cg) _cg = entity()->AddComponent<engine::ui::CanvasGroup>();
    if (_main) _main->SetActive(true);
}

void Desktop::SetMode(Mode mode) {
    Init();
    entity()->SetActive(true);
    auto show = [](engine::Entity* e, bool on) {
        if (e) e->SetActive(on);
    };
    switch (mode) {
        case Mode::normal:
            show(_main.get(), true);
            show(_bg ? _bg->entity() : nullptr, true);
            show(_blurBG ? _blurBG->entity() : nullptr, false);
            break;
        // Both backgrounds are on in this mode because the boot sequence ends by fading the
        // blurred one out while the plain one fades in.
        case Mode::gameStartup:
            show(_main.get(), false);
            show(_bg ? _bg->entity() : nullptr, true);
            show(_blurBG ? _blurBG->entity() : nullptr, true);
            break;
        // Leaves the layers as they were, though the desktop itself has already been activated
        // above.
        case Mode::unset:
            break;
    }
}

void Desktop::SetInteractable(bool interactable) {
    Init();
    if (_cg) _cg->interactable = interactable;
}

// Being const, this cannot run Init, so it reports false until something else has.
bool Desktop::IsInteractable() const { return _initialized && _cg && _cg->interactable; }

// Dock ----------------------------------------------------------------------------------------------

void DockBarButton::OnCreate() {
    DeUIButton::OnCreate();
    if (_content) {
        // Both tweens move the same anchored y by relative amounts: with the default shifts,
        // content resting at 0 goes to 10 under the pointer and to 30 when toggled on.
        _rollOverTween = tw::AnchorYTo(_content.get(), _rolloverShift, 0.25f).SetRelative();
        _toggleTween = tw::AnchorYTo(_content.get(), _toggleShift, 0.25f).SetRelative();
        // ForceInit fixes the start values while the content is still at rest. Taken at first
        // play, a start could include the offset of the other tween, and the button would settle
        // at the wrong height.
        for (auto* t : {&_rollOverTween, &_toggleTween}) t->SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause().ForceInit();
    }
    if (_dot) {
        engine::Ref<engine::ui::Graphic> dot(_dot.get());
        _dotTween = FromTo(AlphaOf(dot), 0.0f, 1.0f, 0.2f).SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();
    }
}

void DockBarButton::OnDestroy() {
    DeUIButton::OnDestroy();
    // Without auto-kill these outlive their last play, so they have to be ended here together with
    // the button.
    _rollOverTween.Kill();
    _toggleTween.Kill();
    _dotTween.Kill();
}

void DockBarButton::OnPointerEnter(engine::ui::PointerEventData& e) {
    DeUIButton::OnPointerEnter(e);
    // A button that is on already has its height set by the toggle tween, so the rollover tween is
    // left alone both here and on exit.
    if (interactable() && !isOn() && _rollOverTween) _rollOverTween.Restart();
}

void DockBarButton::OnPointerExit(engine::ui::PointerEventData& e) {
    DeUIButton::OnPointerExit(e);
    if (interactable() && !isOn() && _rollOverTween) _rollOverTween.PlayBackwards();
}

bool DockBarButton::DoToggle(bool toggleOn, bool ignoreGroup, bool dispatchEvents) {
    // The base class applies the change first, so isOn() below gives the new state. When it
    // reports no change, for instance on a repeated request, the tweens are not touched.
    const bool changed = DeUIButton::DoToggle(toggleOn, ignoreGroup, dispatchEvents);
    if (!changed) return changed;
    for (auto* t : {&_toggleTween, &_dotTween}) {
        if (!*t) continue;
        // Playing forward or backwards continues from the current position, so a button switched
        // off halfway up comes down from there without a jump.
        if (isOn()) t->PlayForward();
        else t->PlayBackwards();
    }
    return changed;
}

void DockBar::OnCreate() {
    engine::Ref<DockBar> self(this);
    for (auto* b : {&_settingsToggle, &_screenplayerToggle, &_binToggle}) {
        if (!*b) continue;
        engine::Ref<DockBarButton> button = *b;
        button->onToggleOn.Add(this, [self, button] { if (self && button) self->OnToggleOn(button.get()); });
    }
    // This button is wired through onClick instead of onToggleOn, but it ends in the same handler,
    // so listeners get its section like the others.
    if (_achievementsToggle) {
        engine::Ref<DockBarButton> button = _achievementsToggle;
        button->onClick.AddListener([self, button] { if (self && button) self->OnToggleOn(button.get()); });
    }
}

void DockBar::OnToggleOn(DockBarButton* button) {
    _currToggled = button;
    // The section is found by comparing pointers with the four assigned buttons; an unknown button
    // is recorded as current but dispatches nothing.
    if (button == _settingsToggle.get()) Dispatch_OnToggle(MenuOSSection::settings);
    else if (button == _screenplayerToggle.get()) Dispatch_OnToggle(MenuOSSection::screenplayer);
    else if (button == _binToggle.get()) Dispatch_OnToggle(MenuOSSection::bin);
    else if (button == _achievementsToggle.get()) Dispatch_OnToggle(MenuOSSection::achievements);
}

void DockBar::SelectSection(MenuOSSection section, bool dispatchEvents) {
    DockBarButton* target = nullptr;
    switch (section) {
        case MenuOSSection::settings: target = _settingsToggle.get(); break;
        case MenuOSSection::screenplayer: target = _screenplayerToggle.get(); break;
        case MenuOSSection::bin: target = _binToggle.get(); break;
        // Achievements and sections without a dock button leave target null, and so does a toggle
        // that was not assigned. All of them fall through to the switch-off below.
        default: break;
    }
    if (target) {
        // Recorded here as well as in OnToggleOn, because with dispatchEvents false that handler
        // cannot be relied on to do it.
        _currToggled = target;
        target->Toggle(true, dispatchEvents);
        return;
    }
    // The achievements button is a plain button: there is nothing to switch off on it.
    if (_currToggled && _currToggled->isToggle()) _currToggled->Toggle(false, false);
    _currToggled = nullptr;
}

void DockBar::Update() {
    if (!_achievementsToggle) return;
    auto* facade = MenuOS::saveData();
    auto* platform = Durvik::Porting::SinglePlayerPlatformManager::Instance();
    // Needs save data with unlocked images and an online platform. It is polled from the bar, not
    // from the button, so a hidden button can be brought back on a later update.
    const bool show = facade && facade->HasUnlockedImages() && platform &&
                      platform->Status() == Durvik::Porting::PlatformStatus::Online;
    if (_achievementsToggle->entity()->activeSelf() != show) _achievementsToggle->entity()->SetActive(show);
}

// Boot animation ----------------------------------------------------------------------------------

void LoadingOS::OnCreate() {
    if (!isPlaying) entity()->SetActive(false);
}

void LoadingOS::OnDestroy() {
    if (_startupTween) _startupTween.Kill();
}

// Counts the initial wait and the warning's time as well as the animation proper.
float LoadingOS::Duration() const { return _startupTween ? _startupTween.Duration() : 0.0f; }

void LoadingOS::Init(Desktop* desktop) {
    // The Desktop of the first call is the one the sequence is built on; a different one passed
    // later is ignored.
    if (_initialized) return;
    _initialized = true;
    Activate(_circles.container);
    Activate(_loadingContent.container);
    Activate(_logos.container);
    for (auto& g : _logos.groups)
        if (g) g->entity()->SetActive(true);
    Build(desktop);
    if (!isPlaying) entity()->SetActive(false);
}

void LoadingOS::Build(Desktop* desktop) {
    const float S = _startupDuration;
    const float G = _logos.groupDuration;
    const int N = static_cast<int>(_logos.groups.size());
    // Everything of the animation proper starts after the wait and the content warning.
    const float O = _startupDelay + _triggerWarningDuration + 2.0f;

    auto seq = tw::NewSequence();
    // Times given to `at` count from O, while direct calls on seq below use absolute times.
    auto at = [&](float t, tw::Tween tween) { seq.Insert(O + t, tween); };

    // 1. The rings: filled then unfilled (turning the other way back), spinning, growing.
    for (std::size_t i = 0; i < _circles.circles.size(); ++i) {
        engine::Ref<engine::ui::Image> img = _circles.circles[i];
        if (!img) continue;
        const float fi = static_cast<float>(i);
        // Later rings start later but fill faster, so their two passes end together at S. With S =
        // 2, ring 2 starts at 0.8 and takes 0.6 each way, ending at 2.0. From ring 5 on the
        // duration is 0.
        const float t = S * 0.2f * fi;
        auto fill = FromTo([img](float v) { if (img) img->SetFillAmount(v); }, 0.0f, 1.0f, S * 0.5f - t * 0.5f);
        fill.SetEase(tw::Ease::InCubic).SetLoops(2, tw::LoopType::Yoyo).OnStepComplete([img] {
            // Runs after each of the two passes, so a full run flips the direction twice and the
            // next replay starts as this one did.
            if (img) img->fillClockwise = !img->fillClockwise;
        });
        at(t, fill);
        auto* tr = img->entity()->transform();
        // Two full turns, alternating in direction from ring to ring. FastBeyond360 is needed for
        // a rotation past 360 degrees. Spins last S from their own start, so ring 2 turns from 0.8
        // to 2.8, past the point where the background begins to lift.
        auto spin = tw::LocalRotateTo(tr, {0.0f, 0.0f, i % 2 == 0 ? 720.0f : -720.0f}, S, tw::RotateMode::FastBeyond360);
        spin.SetRelative().SetEase(tw::Ease::InOutQuad);
        at(t, spin);
        auto grow = FromTo(UniformScaleOf(engine::Ref<engine::Transform>(tr)), 0.5f, 1.0f, S * 0.5f - 0.2f * fi);
        grow.SetEase(tw::Ease::OutQuad);
        at(t, grow);
    }

    // 2. The animation's background lifts off the desktop, which settles to its size.
    at(S, FromTo(AlphaOf(engine::Ref<engine::ui::Graphic>(_bg.get())), 1.0f, 0.0f, 0.35f).SetEase(tw::Ease::InQuad));
    if (desktop) {
        at(S, FromTo(UniformScaleOf(engine::Ref<engine::Transform>(desktop->transform())), 1.1f, 1.0f, 0.35f)
                  .SetEase(tw::Ease::OutCubic));
    }

    // 3. and 4. The motto, the name, the loading text and the slider appear.
    auto& lc = _loadingContent;
    const engine::Ref<engine::ui::Graphic> motto(lc.motto.get()), junon(lc.tfJunon.get()), loading(lc.tfLoading.get());
    at(S + 0.35f, FromTo(AlphaOf(motto), 0.0f, 1.0f, 0.35f).SetEase(tw::Ease::OutSine));
    at(S + 0.35f, FromTo(AlphaOf(junon), 0.0f, 1.0f, 0.35f).SetEase(tw::Ease::OutSine));
    at(S + 0.35f, SlideInX(lc.tfJunon.get(), 40.0f, 0.5f));
    at(S + 0.55f, FromTo(AlphaOf(loading), 0.0f, 1.0f, 0.25f).SetEase(tw::Ease::OutSine));
    at(S + 0.55f, FromTo(AlphaOf(lc.sliderCG), 0.0f, 1.0f, 0.45f).SetEase(tw::Ease::OutSine));
    engine::Ref<engine::Transform> sliderT(lc.sliderCG ? lc.sliderCG->transform() : nullptr);
    at(S + 0.55f, FromTo(ScaleXOf(sliderT), 0.0f, 1.0f, 0.25f));

    // 5. The progress bar runs over the whole row of logos.
    if (lc.sliderBar) {
        engine::Ref<engine::ui::RectTransform> bar = lc.sliderBar;
        // The bar's width at build time becomes its full length. The duration below matches the
        // logo row: three groups of 2 seconds take 2.45 * 3 + 0.45 = 7.8 seconds.
        const float width = bar->sizeDelta().x;
        auto grow = FromTo(
            [bar](float w) {
                if (!bar) return;
                auto s = bar->sizeDelta();
                s.x = w;
                bar->SetSizeDelta(s);
            },
            0.0f, width, (G + 0.45f) * static_cast<float>(N) + 0.45f);
        at(S + 1.1f, grow.SetEase(tw::Ease::Linear));
    }

    // 6. The logos, one after the other, each fading out while the next fades in.
    for (int k = 0; k < N; ++k) {
        engine::Ref<engine::ui::CanvasGroup> g = _logos.groups[static_cast<std::size_t>(k)];
        if (!g) continue;
        // The next group's start equals this one's fade-out time, T + 0.45 + G, which makes the
        // cross-fade. With the defaults group 0 starts at 3.1 and group 1 at 5.55. A missing group
        // keeps its empty slot, since T depends on k.
        const float T = S + 1.1f + static_cast<float>(k) * (G + 0.45f);
        at(T, FromTo(AlphaOf(g), 0.0f, 1.0f, 0.45f).SetEase(tw::Ease::Linear));
        if (auto* text = g->entity()->GetComponentInChildren<engine::ui::TextGraphic>(true)) at(T, SlideInX(text, 20.0f, G));
        at(T + 0.45f + G, FromTo(AlphaOf(g), 1.0f, 0.0f, 0.45f).SetEase(tw::Ease::Linear));
    }

    // 7. Everything gives way to the desktop.
    const float D = seq.Duration() - O;
    at(D, FromTo(AlphaOf(loading), 1.0f, 0.0f, 0.2f).SetEase(tw::Ease::Linear));
    at(D, FromTo(ScaleXOf(sliderT), 1.0f, 0.0f, 0.25f));
    at(D + 0.25f, FromTo(AlphaOf(motto), 1.0f, 0.0f, 0.35f).SetEase(tw::Ease::InSine));
    at(D + 0.25f, FromTo(AlphaOf(junon), 1.0f, 0.0f, 0.35f).SetEase(tw::Ease::InSine));
    if (desktop) {
        const engine::Ref<engine::ui::Graphic> blur(desktop->blurBG()), bg(desktop->bg());
        // The last step, ending at D + 1.2. With the defaults and three logos the whole sequence
        // lasts 9 + 10.9 + 1.2 = 21.1 seconds.
        at(D + 0.5f, FromTo(AlphaOf(blur), 1.0f, 0.0f, 0.7f).SetEase(tw::Ease::InSine));
        at(D + 0.5f, FromTo(AlphaOf(bg), 0.0f, 1.0f, 0.7f).SetEase(tw::Ease::OutSine));
    }

    // 8. and 9. The wait on the background, then the content warning, then the boot sound.
    seq.InsertCallback(O, [] {
        if (Audio_Manager::instance) Audio_Manager::instance->Play_OS_Boot();
    });
    if (_triggerWarning) {
        // With the defaults the warning fades in from 2 to 3, stays until 8 and is gone at 9,
        // exactly when the rings start.
        seq.Insert(_startupDelay, FromTo(AlphaOf(_triggerWarning), 0.0f, 1.0f, 1.0f).SetEase(tw::Ease::Linear));
        seq.Insert(_startupDelay + _triggerWarningDuration + 1.0f,
                   FromTo(AlphaOf(_triggerWarning), 1.0f, 0.0f, 1.0f).SetEase(tw::Ease::Linear));
    }

    // The callback holds a raw `this`, which is one reason OnDestroy must kill the sequence.
    // Completion clears isPlaying but leaves the object active.
    seq.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause().OnComplete([this] { isPlaying = false; });
    _startupTween = seq;
}

void LoadingOS::Restart(Desktop* desktop) {
    // Must be set first, since both OnCreate and Init switch the object off while this is false.
    isPlaying = true;
    Init(desktop);
    entity()->SetActive(true);
    if (_bg) _bg->entity()->SetActive(true);
    _startupTween.Restart();
}

void LoadingOS::PrepareToRestart(Desktop* desktop) {
    // A first Init can leave the object inactive, so the activation has to come after it.
    // isPlaying is not changed here: the first frame is shown, but the animation does not run
    // until Restart.
    Init(desktop);
    entity()->SetActive(true);
    if (_bg) _bg->entity()->SetActive(true);
    _startupTween.Rewind();
}

// Clock -------------------------------------------------------------------------------------------

void CurrentDateComponent::Start() {
    if (!_tf) _tf = GetComponent<engine::ui::TextGraphic>();
    UpdateTime(engine::DateTime::Now());
}

void CurrentDateComponent::Update() {
    const auto now = engine::DateTime::Now();
    // Comparing hour and minute is enough for the date too, because midnight changes the hour. The
    // text is thus rebuilt when the minute changes, not every frame.
    if (now.hour != _lastDateTime.hour || now.minute != _lastDateTime.minute) UpdateTime(now);
}

void CurrentDateComponent::UpdateTime(const engine::DateTime& time) {
    if (_tf) _tf->SetText(TwoDigits(time.hour) + ":" + TwoDigits(time.minute) + " " + TwoDigits(time.day) + "/" + TwoDigits(time.month) + "/" + std::to_string(time.year));
    // Stored even without a text to write to, so Update does not try again on each frame of the
    // same minute.
    _lastDateTime = time;
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
