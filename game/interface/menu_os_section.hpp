#pragma once

#include <cstdint>

namespace Mirevand::UI::MenuOS {

// The desktop's sections, reached from its dock.
enum class MenuOSSection : std::int32_t { unset = 0, settings = 1, screenplayer = 2, bin = 3, achievements = 4 };

}  // namespace Mirevand::UI::MenuOS
