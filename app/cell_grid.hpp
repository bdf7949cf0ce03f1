#pragma once
// The character-cell picture of a frame: a grid of cells, each a character with its colours and
// attributes. The renderer fills it; a front end shows it (and only the cells that changed).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace app {

// 0xRRGGBB; kNoColour lets the terminal's own background show.
using Rgb = std::uint32_t;
inline constexpr Rgb kNoColour = 0xFF000000u;

Rgb ToRgb(engine::Color c);
// `over` laid on `under` with opacity t (0..1); an unset `under` counts as black.
Rgb Mix(Rgb under, Rgb over, float t);
// The nearest colour of the 256-colour terminal palette (the 6x6x6 cube and the grey ramp).
int ToPalette256(Rgb c);
// The nearest of the eight basic terminal colours.
int ToPalette8(Rgb c);

enum CellAttr : std::uint8_t { kBold = 1, kReverse = 2, kUnderline = 4 };

struct Cell {
    char32_t ch = U' ';  // 0: the right half of a double-width character to its left
    Rgb fg = 0xC0C0C0u;
    Rgb bg = kNoColour;
    std::uint8_t attr = 0;
    bool operator==(const Cell&) const = default;
};

// Columns a character takes on a terminal: 2 for East Asian wide forms and pictographs, 0 for
// combining marks and joiners, else 1.
int CellWidth(char32_t c);

class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int width, int height) { Resize(width, height); }

    void Resize(int width, int height);
    void Clear();
    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < width_ && row < height_; }
    Cell& at(int col, int row) { return cells_[static_cast<std::size_t>(row * width_ + col)]; }
    const Cell& at(int col, int row) const { return cells_[static_cast<std::size_t>(row * width_ + col)]; }

    // Writes a character (and the placeholder of its right half); false when it does not fit.
    bool Put(int col, int row, char32_t ch, Rgb fg, Rgb bg, std::uint8_t attr = 0);
    // Writes text from `col`, clipped at the right edge; returns the column after it.
    int Print(int col, int row, std::string_view utf8, Rgb fg, Rgb bg, std::uint8_t attr = 0);

    // The characters of one row, as UTF-8 (trailing blanks kept), and every row joined by "\n".
    std::string RowText(int row) const;
    std::string Text() const;

    bool operator==(const CellGrid&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace app
