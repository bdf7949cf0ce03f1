#pragma once
// The menu's debug aids: an on-screen panel telling the menu's mode, state, section, slot and game
// speed, and a hook raised each frame on the interface's event system object.

#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/event_system.hpp"
#include "game/interface/menu_os.hpp"

namespace Mirevand::UI::MenuOS {

class MenuOSDebugPanel : public engine::Component {
public:
    struct InfoSnapshot {
        bool changed = false;
        MenuOS::Mode currMode = MenuOS::Mode::unset;
        MenuOS::State currState = MenuOS::State::closed;
        MenuOSSection currSection = MenuOSSection::unset;
        std::int32_t currSelectedSaveIndex = -1;
    };

    engine::Ref<engine::text::RichText> _tfSideInfo;

    void UpdateSideInfo(MenuOSSection section);
    const InfoSnapshot& snapshot() const { return _infoSnapshot; }
    // How many times the text was written, for the panel's own checks.
    int rewrites() const { return _rewrites; }

    void AfterUpdate() override;

private:
    InfoSnapshot _infoSnapshot;
    float _lastTimeScale = -1.0f;
    int _rewrites = 0;
};

}  // namespace Mirevand::UI::MenuOS

class UIInputDebugger : public engine::Component {
public:
    engine::Event<> OnUpdate;
    engine::Ref<engine::ui::EventSystem> eventSys;

    void OnCreate() override { eventSys = GetComponent<engine::ui::EventSystem>(); }
    void Update() override {
        if (!OnUpdate.Empty()) OnUpdate.Invoke();
    }
};
