/*
 * Pins down how parsed markup becomes positioned lines and characters, using metrics simple enough
 * to work out by hand. Most tests build settings with Box, pass markup through Lay, which parses
 * it and then lays it out, and compare the resulting TextInfo with tables of expected line ranges,
 * corners, colours or sizes. A last test feeds random markup and checks only the structure: the
 * lines must cover the characters without gap or overlap. The sprite table is shared between
 * tests, so the test that fills it also clears it.
 */
#include "engine/text/layout.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine::text {
namespace {

// Font size 10: a glyph is 5 wide, a space 2.5, a line 12 high with its baseline 2 above its
// bottom. The rectangle's top edge is y = 0 and its left edge x = 0.
LayoutSettings Box(float width, float height = 100.0f) {
    LayoutSettings s;
    s.fontSize = 10.0f;
    // The rectangle is given by its lower left corner and y grows upwards, so a bottom of -height
    // puts the top at 0 and lines run down into negative y.
    s.rect = Rect{0.0f, -height, width, height};
    return s;
}

TextInfo Lay(const std::string& markup, const LayoutSettings& s) { return LayoutText(ParseMarkup(markup), s); }

using Lines = std::vector<std::pair<int, int>>;

// Both ends are inclusive: a line holding a single character gives a pair such as {2, 2}.
Lines LinesOf(const TextInfo& info) {
    Lines out;
    for (const LineInfo& l : info.lineInfo) out.emplace_back(l.firstCharacterIndex, l.lastCharacterIndex);
    return out;
}

TEST(Layout, BreaksLines) {
    // The width is in multiples of the font size: 2.0 at size 10 is 20 units. "ab" and the sprite
    // then take 10 + 20 = 30, which just fills a width of 30, and "c" needs 35.
    SpriteTable::Set("wide", 2.0f);
    struct Case {
        const char* name;
        const char* markup;
        float width;
        Lines lines;
    };
    // A line may fill the width exactly, and a space at the break stays on the line it ends even
    // if it sticks out. "aaaa bbbbbb" needs 20 + 2.5 + 30 = 52.5 of 50, so it breaks after index
    // 4. A newline also belongs to the line it ends. The margin counts on both sides: 40 - 2 * 5 =
    // 30 is too narrow for the 32.5 of "aaaa bb", while 35 would hold it. The no-break space
    // literal is split in two because a hex escape would otherwise take in the following "cc".
    const Case cases[] = {
        {"fits", "aaaa bbbb", 50, {{0, 8}}},
        {"at the last space", "aaaa bbbbbb", 50, {{0, 4}, {5, 10}}},
        {"trailing space hangs", "aaaaaaaaaa b", 50, {{0, 10}, {11, 11}}},
        {"long word at the overflow", "aaaaaaaaaaaa", 50, {{0, 9}, {10, 11}}},
        {"long word after a short one", "a bbbbbbbbbbbb", 50, {{0, 1}, {2, 11}, {12, 13}}},
        {"spaces split words", "aa bb cc", 25, {{0, 5}, {6, 7}}},
        {"no-break span moves whole", "aa <nobr>bb cc</nobr>", 25, {{0, 2}, {3, 7}}},
        {"no-break space", "aa bb\xC2\xA0" "cc", 25, {{0, 2}, {3, 7}}},
        {"newline", "ab\ncd", 50, {{0, 2}, {3, 4}}},
        {"br tag", "ab<br>cd", 50, {{0, 2}, {3, 4}}},
        {"blank line", "a\n\nb", 50, {{0, 1}, {2, 2}, {3, 3}}},
        {"final newline opens no line", "a\n", 50, {{0, 1}}},
        {"sprite at its own width", "ab<sprite name=\"wide\">c", 30, {{0, 2}, {3, 3}}},
        {"sprite fits", "ab<sprite name=\"wide\">c", 35, {{0, 3}}},
        {"bigger size wraps sooner", "ab <size=200%>cd</size>", 25, {{0, 2}, {3, 4}}},
        {"margin narrows the line", "<margin=5px>aaaa bb</margin>", 40, {{0, 4}, {5, 6}}},
        {"empty", "", 50, {}},
    };
    for (const Case& c : cases) {
        TextInfo info = Lay(c.markup, Box(c.width));
        EXPECT_EQ(LinesOf(info), c.lines) << c.name;
        EXPECT_EQ(info.lineCount, static_cast<int>(c.lines.size())) << c.name;
        for (std::size_t l = 0; l < c.lines.size(); ++l)
            for (int i = c.lines[l].first; i <= c.lines[l].second; ++i)
                EXPECT_EQ(info.characterInfo[static_cast<std::size_t>(i)].lineNumber, static_cast<int>(l)) << c.name;
    }
    // The table outlives this test, so the entry is dropped before other tests measure sprites.
    SpriteTable::Clear();
}

TEST(Layout, WithoutWrappingOnlyBreaksOnNewlines) {
    LayoutSettings s = Box(20);
    s.wordWrapping = false;
    TextInfo info = Lay("aaaa bbbb\ncc", s);
    // The newline is index 9 and closes the first line. "aaaa bbbb" is 42.5 wide in a box of 20,
    // hence the overflow flag below.
    EXPECT_EQ(LinesOf(info), (Lines{{0, 9}, {10, 11}}));
    EXPECT_TRUE(info.overflows);
}

TEST(Layout, VisibilityAndCodePoints) {
    TextInfo info = Lay("a b\n<sprite name=s>\xE2\x99\xAA\t", Box(100));
    // Seven characters: a, space, b, newline, sprite, the three-byte note and the tab. The checks
    // below index up to 6, so a wrong count has to stop the test here.
    ASSERT_EQ(info.characterCount, 7);
    const bool visible[] = {true, false, true, false, true, true, false};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(info.characterInfo[static_cast<std::size_t>(i)].isVisible, visible[i]) << i;
    EXPECT_EQ(info.characterInfo[5].character, U'\u266A');
    EXPECT_TRUE(info.characterInfo[4].isSprite);
    EXPECT_EQ(info.spriteCount, 1);
    EXPECT_EQ(info.lineInfo[0].visibleCharacterCount, 2);
}

// Two opposite corners are enough for an upright glyph; the loop below builds the other two from
// them.
struct CornerCase {
    const char* name;
    const char* markup;
    TextAlignment align;
    int index;
    Vector3 bottomLeft, topRight;
};

TEST(Layout, PlacesCharacterCorners) {
    // Most numbers follow from one line of 12 in a box of 100. In the middle, (100 - 12) / 2 = 44
    // lies above the line, so the glyph spans -44 to -54; at the bottom it ends 2 above the edge,
    // at -98. Glyphs of mixed sizes share the baseline: with size 10 setting it at -10, a glyph of
    // size 4 spans -10 to -6. A line height of 30 keeps the baseline 2 above the line's bottom, so
    // the second one is at -60 + 2 = -58. Flush text has 65 free over two gaps, which moves "e"
    // from 30 to 95.
    const CornerCase cases[] = {
        {"first glyph", "abc", TextAlignment::TopLeft, 0, {0, -10, 0}, {5, 0, 0}},
        {"after a glyph", "abc", TextAlignment::TopLeft, 1, {5, -10, 0}, {10, 0, 0}},
        {"after a space", "a c", TextAlignment::TopLeft, 2, {7.5f, -10, 0}, {12.5f, 0, 0}},
        {"second line", "a\nbc", TextAlignment::TopLeft, 3, {5, -22, 0}, {10, -12, 0}},
        {"wrapped word", "aaaaaaaaaaaaaaaaaaa bbbbbb", TextAlignment::TopLeft, 21, {5, -22, 0}, {10, -12, 0}},
        {"centred", "ab", TextAlignment::Top, 0, {45, -10, 0}, {50, 0, 0}},
        {"right", "ab", TextAlignment::TopRight, 1, {95, -10, 0}, {100, 0, 0}},
        {"centred tag beats element", "<align=center>ab</align>", TextAlignment::TopRight, 0, {45, -10, 0}, {50, 0, 0}},
        {"trailing space not centred", "ab ", TextAlignment::Top, 0, {45, -10, 0}, {50, 0, 0}},
        {"middle", "ab", TextAlignment::Left, 0, {0, -54, 0}, {5, -44, 0}},
        {"bottom", "ab", TextAlignment::BottomLeft, 0, {0, -98, 0}, {5, -88, 0}},
        {"tag margin", "<margin=10px>ab</margin>", TextAlignment::TopLeft, 1, {15, -10, 0}, {20, 0, 0}},
        {"big glyph sets the line", "<size=200%>A</size>b", TextAlignment::TopLeft, 0, {0, -20, 0}, {10, 0, 0}},
        {"small glyph on a big line", "<size=200%>A</size>b", TextAlignment::TopLeft, 1, {10, -20, 0}, {15, -10, 0}},
        {"points size", "<size=20>A</size>", TextAlignment::TopLeft, 0, {0, -20, 0}, {10, 0, 0}},
        {"points more", "<size=+10>A</size>", TextAlignment::TopLeft, 0, {0, -20, 0}, {10, 0, 0}},
        {"points fewer", "<size=-6>A</size>b", TextAlignment::TopLeft, 0, {0, -10, 0}, {2, -6, 0}},
        {"line height tag", "<line-height=30px>a\nb</line-height>", TextAlignment::TopLeft, 2, {0, -58, 0}, {5, -48, 0}},
        // Justified: a wrapped line's word gaps share its free room (17.5 here, one gap).
        {"justified wrapped line", "aaaaaaaa bbbbbbbb cccc d e", TextAlignment::TopJustified, 9, {60, -10, 0}, {65, 0, 0}},
        {"justified wrapped line ends at the edge", "aaaaaaaa bbbbbbbb cccc d e", TextAlignment::TopJustified, 16, {95, -10, 0}, {100, 0, 0}},
        {"justified last line stays left", "aaaaaaaa bbbbbbbb cccc d e", TextAlignment::TopJustified, 25, {30, -22, 0}, {35, -12, 0}},
        {"justified line before a break stays left", "aa bb\ncc", TextAlignment::TopJustified, 3, {12.5f, -10, 0}, {17.5f, 0, 0}},
        {"flush spreads the last line too", "<align=flush>aaaaaaaa bbbbbbbb cccc d e</align>", TextAlignment::TopLeft, 25, {95, -22, 0}, {100, -12, 0}},
        {"flush line without a gap stays left", "<align=flush>ab</align>", TextAlignment::TopLeft, 1, {5, -10, 0}, {10, 0, 0}},
    };
    for (const CornerCase& c : cases) {
        LayoutSettings s = Box(100);
        s.alignment = c.align;
        TextInfo info = Lay(c.markup, s);
        // Guards the indexing below, since a wrong parse could give fewer characters than the case
        // expects.
        ASSERT_LT(c.index, info.characterCount) << c.name;
        const CharacterInfo& ci = info.characterInfo[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(ci.bottomLeft, c.bottomLeft) << c.name << " bl " << ci.bottomLeft.x << "," << ci.bottomLeft.y;
        EXPECT_EQ(ci.topRight, c.topRight) << c.name << " tr " << ci.topRight.x << "," << ci.topRight.y;
        EXPECT_EQ(ci.topLeft, (Vector3{c.bottomLeft.x, c.topRight.y, 0})) << c.name;
        EXPECT_EQ(ci.bottomRight, (Vector3{c.topRight.x, c.bottomLeft.y, 0})) << c.name;
    }
}

TEST(Layout, ElementMarginsAndPivotedRect) {
    LayoutSettings s = Box(100, 40);
    s.rect = Rect{-50, -20, 100, 40};  // a centred pivot
    // The order is left, top, right, bottom: x = -50 + 4 = -46, and the glyph's bottom is the
    // rectangle's top edge 20 less 3 less 10. The preferred size includes the margins on both
    // sides.
    s.margin = Vector4{4, 3, 6, 1};
    TextInfo info = Lay("ab", s);
    EXPECT_EQ(info.characterInfo[0].bottomLeft, (Vector3{-46, 20 - 3 - 10, 0}));
    EXPECT_FLOAT_EQ(info.preferredHeight, 12 + 3 + 1);
    EXPECT_FLOAT_EQ(info.preferredWidth, 10 + 4 + 6);
}

TEST(Layout, LineMetricsBoundsAndPreferredSize) {
    // The second line starts at -12, where the first ends, and is 24 high, so it ends at -36. Its
    // baseline gap doubles with the font size to 4, which gives -32.
    TextInfo info = Lay("ab\n<size=200%>c</size> ", Box(100));
    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].lineHeight, 12);
    EXPECT_FLOAT_EQ(info.lineInfo[1].lineHeight, 24);
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender, -12);
    EXPECT_FLOAT_EQ(info.lineInfo[1].descender, -36);
    EXPECT_FLOAT_EQ(info.lineInfo[1].baseline, -32);
    EXPECT_FLOAT_EQ(info.lineInfo[0].width, 10);
    EXPECT_FLOAT_EQ(info.lineInfo[1].width, 10);  // the trailing space does not count
    EXPECT_FLOAT_EQ(info.preferredHeight, 36);
    EXPECT_FLOAT_EQ(info.preferredWidth, 10);
    // From "a" (0,-10)-(5,0) to "c" (0,-32)-(10,-12).
    EXPECT_EQ(info.bounds.min(), (Vector3{0, -32, 0}));
    EXPECT_EQ(info.bounds.max(), (Vector3{10, 0, 0}));
    EXPECT_FALSE(info.overflows);

    // Bounds cover visible glyphs alone, so three spaces leave them empty although they still make
    // a line.
    TextInfo blank = Lay("   ", Box(100));
    EXPECT_EQ(blank.bounds.size, Vector3::zero);
    EXPECT_EQ(blank.lineCount, 1);
}

TEST(Layout, ColourTakesElementAlpha) {
    LayoutSettings s = Box(100);
    s.color = Color{1, 1, 1, 0.5f};
    TextInfo info = Lay("a<color=#FF000080>b</color>", s);
    EXPECT_EQ(info.characterInfo[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces the element's colour but its alpha is multiplied: 128/255 * 0.5. Comparing
    // as Color32 ignores tiny float differences.
    EXPECT_EQ(Color32(info.characterInfo[1].color), Color32(Color{1, 0, 0, 128.0f / 255.0f * 0.5f}));
}

TEST(Layout, AutoSizePicksTheLargestWholeSizeThatFits) {
    struct Case {
        const char* markup;
        bool wrap;
        float width, height;
        float expected;
    };
    // In the wrapped case size 12 gives two lines of 14.4, together 28.8 of 30, with "aa aa" 27
    // wide; size 13 would need 31.2. The size 10 from Box is no limit, as "ab" grows to 20. If
    // even the minimum overflows, the minimum is used.
    const Case cases[] = {
        {"aaaaaaaaaa", false, 50, 100, 10},   // 10 glyphs of 0.5 s in 50
        {"ab", false, 50, 100, 20},           // the largest already fits
        {"aaaaaaaaaa", false, 5, 100, 5},     // nothing fits: the smallest
        {"aa aa aa aa", true, 30, 30, 12},    // 2 lines of 1.2 s within 30 high, "aa aa" in 30 wide
    };
    for (const Case& c : cases) {
        LayoutSettings s = Box(c.width, c.height);
        s.autoSize = true;
        s.fontSizeMin = 5;
        s.fontSizeMax = 20;
        s.wordWrapping = c.wrap;
        EXPECT_FLOAT_EQ(Lay(c.markup, s).fontSize, c.expected) << c.markup;
    }
}

}  // namespace
}  // namespace engine::text

namespace engine::text {
namespace {

// Markup soup from tag fragments: whatever comes out, the lines cover every character once, in
// order, and each character knows its line.
TEST(Layout, AnyMarkupLaysOutConsistently) {
    // The fragments include halves of tags, a number that is not finite and a lone lead byte, so
    // joined pieces can form valid, broken and badly encoded markup.
    const char* pieces[] = {"<", ">", "/", "b", "i", "=", "#", "\"", " ", "\n", "a", "\xC3\xA9", "\xE2",
                            "color", "size", "50%", "nobr", "noparse", "sprite", "name", "br", "margin",
                            "align", "center", "justified", "flush", "line-height", "FF00FF", "px", "em", "-3",
                            "nan", "\t"};
    // A fixed seed makes each run use the same strings, so a failure can be repeated. The low bits
    // of such a generator repeat after short periods, hence the shift by 8.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string s;
        const int len = static_cast<int>(next() % 40);
        for (int k = 0; k < len; ++k) s += pieces[next() % (sizeof(pieces) / sizeof(pieces[0]))];
        // The width runs from 0 to 59, so some boxes are narrower than one glyph. Even there a
        // line must hold at least one character.
        LayoutSettings st = Box(static_cast<float>(next() % 60));
        st.wordWrapping = next() % 4 != 0;
        st.alignment = static_cast<TextAlignment>(next() % 12);
        TextInfo info = Lay(s, st);
        // Holds the index at which the next line has to start; any other start would mean a
        // skipped or doubled character.
        int expectFirst = 0;
        for (int l = 0; l < info.lineCount; ++l) {
            const LineInfo& li = info.lineInfo[static_cast<std::size_t>(l)];
            ASSERT_EQ(li.firstCharacterIndex, expectFirst) << s;
            ASSERT_GE(li.lastCharacterIndex, li.firstCharacterIndex) << s;
            for (int i = li.firstCharacterIndex; i <= li.lastCharacterIndex; ++i)
                ASSERT_EQ(info.characterInfo[static_cast<std::size_t>(i)].lineNumber, l) << s;
            expectFirst = li.lastCharacterIndex + 1;
        }
        // The last line must end at the last character. Markup that gives no characters passes
        // with no lines, as both sides are 0.
        ASSERT_EQ(expectFirst, info.characterCount) << s;
    }
}

}  // namespace
}  // namespace engine::text
