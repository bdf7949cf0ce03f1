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

// One colour laid with one opacity over many (a fade over the whole screen mixes every cell), in
// 1/256 steps; an unset colour under it counts as black.
class Blend {
public:
    Blend(Rgb over, float t) {
        const float c = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
        const int w = static_cast<int>(c * 256.0f + 0.5f);
        keep_ = 256 - w;
        r_ = static_cast<int>((over >> 16) & 0xFF) * w + 128;
        g_ = static_cast<int>((over >> 8) & 0xFF) * w + 128;
        b_ = static_cast<int>(over & 0xFF) * w + 128;
    }
    Rgb operator()(Rgb under) const {
        if (under == kNoColour) under = 0;
        const int r = (static_cast<int>((under >> 16) & 0xFF) * keep_ + r_) >> 8;
        const int g = (static_cast<int>((under >> 8) & 0xFF) * keep_ + g_) >> 8;
        const int b = (static_cast<int>(under & 0xFF) * keep_ + b_) >> 8;
        return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
    }

private:
    int keep_, r_, g_, b_;
};

// `over` laid on `under` with opacity t (0..1).
inline Rgb Mix(Rgb under, Rgb over, float t) { return Blend(over, t)(under); }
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
