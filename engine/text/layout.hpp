#pragma once
// The deterministic, monospaced layout of parsed rich text.
//
// Metrics, with s the character's point size:
//   advance: 0.5 s for a glyph, 0.25 s for white space, 0 for "\n" and "\r",
//            a sprite's own width (in ems, SpriteTable) times s;
//   a character's box: from the pen to pen + advance, from the baseline to baseline + s;
//   a line is 1.2 x its largest point size high (or its <line-height>), and its baseline lies
//   0.2 x that largest size above the line's bottom.
// Every code point of the parsed text is a character: spaces, "\n" (a newline or <br>) and each
// sprite count as one. White space is not visible. Lines wrap at white space outside <nobr>; a
// word longer than a line breaks before the character that overflows. Trailing white space may
// hang past the right edge. An empty text has no line; a final "\n" opens none. Justified lines
// that wrapped, and all flush lines, widen their breakable spaces evenly to fill the line (a line
// without one stays at the left). Positions are in the element's local space (y up), with the
// rectangle's top-left as the starting corner of top-left aligned text. With auto-sizing, the
// size is the largest whole-point step down from the maximum at which everything fits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/text/markup.hpp"

namespace engine::text {

enum class TextAlignment : std::uint8_t {
    TopLeft, Top, TopRight, TopJustified,
    Left, Center, Right, Justified,
    BottomLeft, Bottom, BottomRight, BottomJustified,
};

HorizontalAlignment HorizontalOf(TextAlignment a);
// 0 top, 1 middle, 2 bottom.
int VerticalOf(TextAlignment a);

// Sprite widths by name, in ems; a sprite nobody registered is one em wide.
struct SpriteTable {
    static void Set(const std::string& name, float widthEms);
    static float Width(std::string_view name);
    static void Clear();
};

struct TextBounds {
    Vector3 center;
    Vector3 size;
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
    Vector3 extents() const { return size * 0.5f; }
};

struct CharacterInfo {
    char32_t character = 0;
    int index = 0;             // byte offset of the character in the marked-up text
    bool isVisible = false;    // has a glyph: not white space
    bool isSprite = false;
    std::string spriteName;
    int lineNumber = 0;
    float pointSize = 0.0f;
    bool bold = false;
    bool italic = false;
    Color color;               // tag colour (or the element's), alpha times the element's
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
    float origin = 0.0f;       // pen x before the character
    float xAdvance = 0.0f;     // pen x after it
    float baseLine = 0.0f;
    float ascender = 0.0f;     // top of the line
    float descender = 0.0f;    // bottom of the line
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
    int characterCount = 0;
    int visibleCharacterCount = 0;
    float lineHeight = 0.0f;
    float ascender = 0.0f;           // top y
    float baseline = 0.0f;
    float descender = 0.0f;          // bottom y
    float width = 0.0f;              // advance of the line without trailing white space
    float marginLeft = 0.0f;
    float marginRight = 0.0f;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
};

struct TextInfo {
    int characterCount = 0;
    int spriteCount = 0;
    int lineCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<LineInfo> lineInfo;
    TextBounds bounds;               // the visible characters' boxes (zero size when none)
    float preferredWidth = 0.0f;     // widest line plus the horizontal margins
    float preferredHeight = 0.0f;    // all lines plus the vertical margins
    float fontSize = 0.0f;           // the element size used (auto-sizing picks it)
    bool overflows = false;          // some line or the height does not fit the rectangle
};

struct LayoutSettings {
    float fontSize = 36.0f;
    bool autoSize = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    Rect rect{0.0f, 0.0f, 200.0f, 50.0f};
    Vector4 margin;                  // left, top, right, bottom
    bool wordWrapping = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    Color color = Color::white;
};

TextInfo LayoutText(const std::vector<ParsedChar>& chars, const LayoutSettings& settings);

// A character's colour: its tag colour (alpha times the element's) or the element's colour.
inline Color CharacterColor(const ParsedChar& c, Color element) {
    return c.color ? Color{c.color->r, c.color->g, c.color->b, c.color->a * element.a} : element;
}

}  // namespace engine::text
