#pragma once
// Minimal form of the desktop menu, as far as the scenes that are continued from it read it, and a
// minimal end screen for the bedroom's final choice until the menu shows its own.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace Mirevand::UI::MenuOS {

class MenuOS {
public:
    enum class State : std::int32_t { closed = 0, opening = 1, open = 2, closing = 3 };
    // closing: a screenplay is being continued into the scene that starts.
    static inline State state = State::closed;
    // The end screen's text while it is open ("" when closed) and the way back from it.
    static inline std::string theEndText;
    static inline std::function<void()> returnFromTheEnd;

    // The continued scene has put its checkpoint back.
    static void SceneLoadingComplete() { state = State::closed; }
    // The end of the game: the ending text, and what going back from it does.
    static void OpenTheEnd(const std::string& text, std::function<void()> whenBack) {
        theEndText = text;
        returnFromTheEnd = std::move(whenBack);
        state = State::open;
        engine::Log::Info("The End : " + text);
    }
    // The player goes back from the end screen.
    static void BackFromTheEnd() {
        auto back = std::move(returnFromTheEnd);
        returnFromTheEnd = nullptr;
        if (back) back();
    }
    static void Close() {
        theEndText.clear();
        state = State::closed;
    }
};

}  // namespace Mirevand::UI::MenuOS
