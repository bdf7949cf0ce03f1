#pragma once
// Minimal form of the desktop menu, as far as the scenes that are continued from it read it.

#include <cstdint>

namespace Mirevand::UI::MenuOS {

class MenuOS {
public:
    enum class State : std::int32_t { closed = 0, opening = 1, open = 2, closing = 3 };
    // closing: a screenplay is being continued into the scene that starts.
    static inline State state = State::closed;
    // The menu of the loaded scenes; none while no menu lives.
    static inline MenuOS* I = nullptr;
    // The continued scene has put its checkpoint back.
    static void SceneLoadingComplete() { state = State::closed; }
};

}  // namespace Mirevand::UI::MenuOS
