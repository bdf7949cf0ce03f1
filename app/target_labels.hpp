#pragma once
// One-key labels for the targets on screen. A target keeps its key for as long as it stays on
// screen; new targets take the free keys in reading order (top to bottom, left to right). Keys are
// the letters without "q" (which quits), then the digits: none of them means anything else.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "app/cell_grid.hpp"
#include "app/cell_renderer.hpp"

namespace app {

inline constexpr std::string_view kLabelKeys = "abcdefghijklmnoprstuvwxyz0123456789";

class TargetLabels {
public:
    // Gives every target its key (targets past the last key get none) and forgets targets gone.
    void Assign(std::vector<Target>& targets);
    // Draws each labelled target's key just before its text (or on its marker).
    static void Draw(CellGrid& grid, const std::vector<Target>& targets, int rows);

private:
    std::map<std::int64_t, char> keys_;
};

}  // namespace app
