/*
 * Turns colours into terminal palette indexes and text into a grid of cells. Print decodes UTF-8
 * and hands characters to Put, which keeps wide characters whole: the left cell holds the
 * character and the right one holds 0. RowText and Text rely on that marker to read the grid back,
 * so code writing through at() has to respect it too.
 */
#include "app/cell_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text/markup.hpp"

namespace app {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
int Channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
int R(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
int G(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(Rgb c) { return static_cast<int>(c & 0xFF); }
Rgb Pack(int r, int g, int b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}
int Distance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}
}  // namespace

Rgb ToRgb(engine::Color c) { return Pack(Channel(c.r), Channel(c.g), Channel(c.b)); }

// Finds the best cube entry and the best grey separately and keeps the closer by squared distance,
// the cube on a tie. For 0x808080 the cube offers 135 per channel (distance 147) and the ramp 8 +
// 10 * 12 = 128 (distance 0), so the result is 232 + 12 = 244.
int ToPalette256(Rgb c) {
    if (c == kNoColour) c = 0;
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    auto level = [](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
        return best;
    };
    const int r = level(R(c)), g = level(G(c)), b = level(B(c));
    const int cube = 16 + 36 * r + 6 * g + b;
    const int cubeDistance = Distance(R(c), G(c), B(c), kLevels[r], kLevels[g], kLevels[b]);
    const int grey = std::clamp((R(c) + G(c) + B(c)) / 3, 0, 255);
    // The + 5 rounds to the nearest step; the clamp covers greys darker than 8 and lighter than
    // 238.
    const int step = std::clamp((grey - 8 + 5) / 10, 0, 23);
    const int greyValue = 8 + 10 * step;
    const int greyDistance = Distance(R(c), G(c), B(c), greyValue, greyValue, greyValue);
    return greyDistance < cubeDistance ? 232 + step : cube;
}

int ToPalette8(Rgb c) {
    if (c == kNoColour) c = 0;
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 8; ++i) {
        const int v = i == 7 ? 192 : 205;
        // Bits 0, 1 and 2 of the index switch red, green and blue on, so 3 is yellow.
        const int d = Distance(R(c), G(c), B(c), (i & 1) ? v : 0, (i & 2) ? v : 0, (i & 4) ? v : 0);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int CellWidth(char32_t c) {
    if (c < 0x300) return 1;
    if (c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) ||
        (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
        (c >= 0xE0100 && c <= 0xE01EF))
        return 0;
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
        (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
        (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
        (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD))
        return 2;
    return 1;
}

void CellGrid::Resize(int width, int height) {
    // Contents are dropped, and a negative size becomes 0, giving a grid in which Contains is
    // false everywhere.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell{});
}

void CellGrid::Clear() { std::fill(cells_.begin(), cells_.end(), Cell{}); }

bool CellGrid::Put(int col, int row, char32_t ch, Rgb fg, Rgb bg, std::uint8_t attr) {
    const int w = CellWidth(ch);
    if (w == 0 || !Contains(col, row) || col + w > width_) return false;
    // A character written over half of a wide one leaves no stray half behind.
    Cell& here = at(col, row);
    if (here.ch == 0 && col > 0) at(col - 1, row).ch = U' ';
    here = Cell{ch, fg, bg, attr};
    if (w == 2) {
        Cell& right = at(col + 1, row);
        right = Cell{0, fg, bg, attr};
    }
    const int after = col + w;
    // The cell after may be the right half of a wide character whose left half was just
    // overwritten.
    if (after < width_ && at(after, row).ch == 0) at(after, row).ch = U' ';
    return true;
}

int CellGrid::Print(int col, int row, std::string_view utf8, Rgb fg, Rgb bg, std::uint8_t attr) {
    for (char32_t c : engine::text::DecodeUtf8(utf8)) {
        const int w = CellWidth(c);
        if (w == 0) continue;
        // Stops at the first character that does not fit. A start left of the grid still advances,
        // so "abc" printed at column -2 shows its c in column 0.
        if (col + w > width_) break;
        Put(col, row, c, fg, bg, attr);
        col += w;
    }
    return col;
}

std::string CellGrid::RowText(int row) const {
    std::string out;
    if (row < 0 || row >= height_) return out;
    for (int c = 0; c < width_; ++c) {
        const char32_t ch = at(c, row).ch;
        // A right half adds nothing, so a wide character appears once though it fills two columns.
        if (ch != 0) engine::text::AppendUtf8(out, ch);
    }
    return out;
}

std::string CellGrid::Text() const {
    std::string out;
    for (int r = 0; r < height_; ++r) {
        if (r) out += '\n';
        out += RowText(r);
    }
    return out;
}

}  // namespace app
