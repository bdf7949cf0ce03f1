#pragma once
// Minimal forms of the desktop menu's parts whose behaviour arrives with their own work: only what
// the menu itself calls. The windows are real windows (they open and close); what is inside them
// comes later.

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/interface/abs_panel.hpp"

namespace Mirevand::UI::MenuOS {

class SettingsPanel : public MenuOSComponents::ABSPanel {
public:
    void RefreshVolumes() {}
};

class BinPanel : public MenuOSComponents::ABSPanel {};

class MiniVolumeController : public engine::Component {
public:
    engine::Event<float> OnSliderChanged;
};

class MenuOSDebugPanel : public engine::Component {};

}  // namespace Mirevand::UI::MenuOS
