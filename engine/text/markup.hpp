#pragma once
// Rich-text markup: UTF-8 text with inline tags, parsed into one entry per shown character.
//
// Tags (names case-insensitive, values optionally in double quotes):
//   <b> </b>  <i> </i>                      bold, italic
//   <color=#RRGGBB> <color=#RRGGBBAA> </color>
//   <size=N> <size=Npx> <size=N%> <size=Nem> <size=+N> <size=-N> </size>
//                                           points, relative to the element's size, or points more
//                                           or fewer than it
//   <align=left|center|right|justified|flush> </align>   a line takes the value at its first char
//   <margin=N[px|em|%]> </margin>           both horizontal margins of the lines it starts
//   <line-height=N[px|em|%]> </line-height> the height of the lines it starts
//   <sprite name="x" color=#...>            one character drawn from a sprite
//   <br>                                    a line break, a "\n" character of its own
//   <nobr> </nobr>                          no line break inside the span
//   <noparse> </noparse>                    everything up to </noparse> is plain text
// Anything else that starts with "<" (an unknown tag, a bad value, a "<" never closed by ">")
// is shown as the characters it is made of. A closing tag with nothing open is dropped.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"

namespace engine::text {

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right, Justified, Flush };

// A length written in a tag: pixels, ems of the element's font size, or a percentage.
struct TagLength {
    enum class Unit : std::uint8_t { Pixels, Ems, Percent };
    float value = 0.0f;
    Unit unit = Unit::Pixels;
    bool relative = false;  // "+N" / "-N": that many more (or fewer) than the element's size

    // `reference` is what 100% means (and 1 em, for sizes).
    float Resolve(float emSize, float reference) const {
        if (relative) return std::max(0.0f, emSize + value);
        switch (unit) {
            case Unit::Ems: return value * emSize;
            case Unit::Percent: return value * reference / 100.0f;
            case Unit::Pixels: break;
        }
        return value;
    }
};

struct ParsedChar {
    char32_t character = 0;
    int sourceIndex = 0;                 // byte offset in the marked-up text
    bool bold = false;
    bool italic = false;
    bool noBreak = false;                // inside <nobr>
    bool isSprite = false;
    std::string spriteName;              // sprites only
    std::optional<Color> color;          // <color> or the sprite's color attribute
    std::optional<TagLength> size;       // innermost <size>
    std::optional<HorizontalAlignment> align;
    std::optional<TagLength> margin;
    std::optional<TagLength> lineHeight;
};

// The character a sprite stands for in the parsed text.
inline constexpr char32_t kSpriteCharacter = 0xFFFC;

std::vector<ParsedChar> ParseMarkup(std::string_view markup);

// Text that shows `plain` exactly as typed, tags included, wherever markup is read.
std::string EscapeMarkup(std::string_view plain);

// The parsed characters as UTF-8, tags removed; sprites read as U+FFFC.
std::string ToPlainText(const std::vector<ParsedChar>& chars);

// UTF-8 helpers shared with the text element (AppendUtf8 is engine/core's). Bad bytes decode as
// U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view s);

// White space as the layout breaks and measures it: the zero-width space counts, unlike in
// engine/core's IsWhiteSpace (the framework's rule for trimming).
bool IsLayoutSpace(char32_t c);

}  // namespace engine::text
