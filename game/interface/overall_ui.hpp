#pragma once
// The top layer of a scene's in-game interface: the white panel that covers the passages between
// scenes and the rewinds, with one-shot actions for the moment it is full and the moment it is
// empty again, and the logo shown over it after the opening.

#include "engine/core/curves.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/ui/canvas.hpp"

class BlurForUI;

class OverallUI : public engine::Component {
public:
    engine::Ref<BlurForUI> blurEffect;
    float fadeInOutDuration = 1.0f;
    engine::Curve fadeInCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Curve fadeOutCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeOpeningDuration = 1.0f;
    engine::Ref<engine::ui::Image> panelWhite;
    engine::Ref<engine::ui::Image> logoFromOpening;
    // Each list runs once, in the order added, when its fade ends, and is then emptied.
    engine::Event<> onPanelFull;
    engine::Event<> onPanelEmpty;
    engine::SequenceHandle panelChange;
    bool whiteFull = false;
    bool whiteEmpty = false;

    void PanelWhiteShow();
    void PanelWhiteHide(bool startWhite);
    void CameFromOpening();

private:
    engine::Sequence Show();
    engine::Sequence Hide();
    engine::Sequence FromOpening();
    // The panel's opacity; kept here as well, so a scene without its image still fades in time.
    float Opacity() const;
    void SetPanel(engine::Color color, bool enabled);
    void SetOpacity(float alpha);
    void SetLogo(engine::Color color, bool enabled);
    void StopFade();
    float opacity_ = 0.0f;
};
