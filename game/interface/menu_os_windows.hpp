#pragma once
// The contents of the desktop's settings and bin windows, the top bar's volume control and the
// debug panel, as the menu's resource builds them.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirevand::UI::MenuOS {

class MenuOS;
class MenuOSDebugPanel;
namespace MenuOSComponents {
class SettingsPanel;
class BinPanel;
class MiniVolumeController;
}  // namespace MenuOSComponents

// A text of the menu between two anchors of `parent`, shown in the interface language: the table's
// text of `id` (none when empty), else `fallback`.
engine::text::RichText* MenuText(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                                 const std::string& id, const std::string& fallback, float size,
                                 engine::text::TextAlignment alignment);

// Fills a settings window (made with its title bar) with its tabs and four subsections; `credits`
// is the credits subsection, moved into the window's content.
void BuildSettingsWindow(MenuOSComponents::SettingsPanel* panel, engine::Entity* credits);
// Fills a bin window with its scrolled thumbnails and its image viewer.
void BuildBinWindow(MenuOSComponents::BinPanel* panel);
MenuOSComponents::MiniVolumeController* BuildMiniVolume(engine::ui::RectTransform* topBar);
MenuOSDebugPanel* BuildDebugPanel(engine::Transform* parent);
// The menu data's "debug" object: every switch off unless it says otherwise.
void ReadDebugOptions(const nlohmann::json& data, MenuOS& menu);

}  // namespace Mirevand::UI::MenuOS
