#pragma once
// The base of the desktop's windows: a window that pops in (scale, fade, slide) and out again, and
// asks to be closed through its close button.

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class ABSPanel : public engine::Component {
public:
    engine::Event<ABSPanel*> OnCloseRequest;

    engine::Ref<engine::ui::Button> _btClose;
    bool initialized = false;
    bool isOpen = false;
    engine::Ref<engine::ui::CanvasGroup> cg;

    // True when the window changed state.
    virtual bool Open(bool open, bool immediate);
    void Dispatch_OnCloseRequest() { OnCloseRequest.Invoke(this); }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    ABSPanel() = default;
    engine::tween::Sequence _showTween;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
