#pragma once
// The player off a terminal: what a player would notice, one line each, derived from what is on
// screen. A text element that comes to show a new text (whole and mostly opaque) prints it, once;
// it prints again only after it has shown something else or nothing. Targets that appear print
// with their labels; a label key taken prints what it picked; a scene that loads prints its name.

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "app/cell_renderer.hpp"

namespace app {

class LineView {
public:
    // Texts at least this opaque count as read.
    static constexpr float kReadAlpha = 0.5f;

    explicit LineView(std::FILE* out) : out_(out) {}

    void Frame(const FrameView& view);
    void Picked(const Target& target);
    void SceneLoaded(const std::string& name);
    void Say(const std::string& text);

private:
    std::FILE* out_;
    std::map<std::int64_t, std::string> printed_;  // by text element
    std::set<std::int64_t> targets_;                // on screen in the last frame
};

}  // namespace app
