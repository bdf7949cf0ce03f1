/*
 * Fixes what the markup parser reads as a tag and what it leaves as text. ParseMarkup turns a
 * string into one record per shown character, with its style and its place in the source, and
 * ToPlainText joins those records back into the visible text. Tables compare that text and the
 * character counts, and later tests look at single records, at escaping of typed text and at the
 * UTF-8 helpers below the parser.
 */
#include "engine/text/markup.hpp"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

struct ShownCase {
    const char* markup;
    const char* shown;
};

// What a reader sees: tags we read vanish, everything else (bad or unknown tags) stays as text.
TEST(Markup, ShowsTextWithoutTheTagsItReads) {
    // Tag names ignore case, and a closing tag with nothing open vanishes too. In "<<b>>" the
    // inner "<b>" is read as a tag, which leaves "<" and ">". A signed size in points is a
    // relative change, so -5 is accepted there, but a negative margin or percentage is not. Values
    // that are not finite, among them 1e999 which overflows, leave the whole tag as text.
    const ShownCase cases[] = {
        {"<b>bold</b> x", "bold x"},
        {"<i>it</i>", "it"},
        {"<color=#FF7C6BFF>word</color>", "word"},
        {"<color=#ff0000>red</color>", "red"},
        {"<color=\"#00FF00\">g</color>", "g"},
        {"<size=200%>A</size><size=12>B</size><size=1.5em>C</size>", "ABC"},
        {"<align=\"center\">t</align><align=right>u</align>", "tu"},
        {"<margin=12px>m</margin><line-height=50%>h</line-height>", "mh"},
        {"<nobr>a b</nobr>", "a b"},
        {"a<br>b", "a\nb"},
        {"<BR><B>x</B>", "\nx"},
        {"<b>never closed", "never closed"},
        {"</b></color></size>stray", "stray"},
        {"<noparse><b></noparse>", "<b>"},
        {"<noparse>a</NOPARSE>b", "ab"},
        // Bad input is shown as it was written.
        {"<foo>x</foo>", "<foo>x</foo>"},
        {"<b", "<b"},
        {"a < b > c", "a < b > c"},
        {"<<b>>", "<>"},
        {"<color=#12>x", "<color=#12>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<size=big>x", "<size=big>x"},
        {"<size=-5>x</size><size=+5>y</size>", "xy"},
        {"<margin=-5>x", "<margin=-5>x"},
        {"<size=-5%>x", "<size=-5%>x"},
        {"<size=nan>x", "<size=nan>x"},
        {"<size=inf%>x", "<size=inf%>x"},
        {"<line-height=-infpx>x", "<line-height=-infpx>x"},
        {"<margin=1e999>x", "<margin=1e999>x"},
        {"<align=middle>x", "<align=middle>x"},
        {"<sprite>x", "<sprite>x"},
        {"<sprite=3>x", "<sprite=3>x"},
        {"<b=1>x", "<b=1>x"},
        {"<>", "<>"},
        {"</>", "</>"},
        {"<noparse>unterminated <b>", "unterminated <b>"},
    };
    for (const ShownCase& c : cases) {
        EXPECT_EQ(ToPlainText(ParseMarkup(c.markup)), c.shown) << c.markup;
    }
}

TEST(Markup, CountsCodePointsSpacesBreaksAndSprites) {
    struct Case {
        const char* markup;
        std::size_t count;
    };
    // Both the br tag and the newline after it count, so "a<br>\nb" gives 4. The bad-byte literal
    // is written in two parts because the hex escape would otherwise take in the "a" as a further
    // digit.
    const Case cases[] = {
        {"", 0},
        {"a b", 3},
        {"\xC3\xA9\xE2\x99\xAA", 2},                 // two-byte and three-byte code points
        {"\xF0\x9F\x91\x87 x", 3},                    // four-byte code point
        {"<sprite name=\"logo_a\" color=#ffffffff>", 1},
        {"a<br>\nb", 4},
        {"\xFF" "a", 2},                              // a bad byte reads as one replacement
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMarkup(c.markup).size(), c.count) << c.markup;
}

TEST(Markup, CarriesStyleOfEachCharacter) {
    auto chars = ParseMarkup(
        "<b>B<i>I</i></b><color=#11223344>c<color=#FF0000>r</color>c</color>"
        "<size=50%>s</size><nobr>n</nobr><sprite name=\"logo_x\" color=#0000FF80>");
    // The records are B, I, c, r, c, s, n and the sprite, at indices 0 to 7. The checks below
    // depend on this order.
    ASSERT_EQ(chars.size(), 8u);
    EXPECT_TRUE(chars[0].bold);
    EXPECT_FALSE(chars[0].italic);
    EXPECT_TRUE(chars[1].bold && chars[1].italic);
    ASSERT_TRUE(chars[2].color.has_value());
    EXPECT_EQ(Color32(*chars[2].color), Color32(0x11, 0x22, 0x33, 0x44));
    // A colour of six digits has no alpha part and comes out opaque.
    EXPECT_EQ(Color32(*chars[3].color), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(*chars[4].color), Color32(0x11, 0x22, 0x33, 0x44));  // the outer colour again
    ASSERT_TRUE(chars[5].size.has_value());
    EXPECT_EQ(chars[5].size->unit, TagLength::Unit::Percent);
    // 50 percent of 40 is 20: a size tag is kept as value and unit and becomes points only when
    // resolved.
    EXPECT_FLOAT_EQ(chars[5].size->Resolve(40.0f, 40.0f), 20.0f);
    EXPECT_FALSE(chars[4].size.has_value());
    EXPECT_TRUE(chars[6].noBreak);
    EXPECT_FALSE(chars[5].noBreak);
    EXPECT_TRUE(chars[7].isSprite);
    EXPECT_EQ(chars[7].character, kSpriteCharacter);
    EXPECT_EQ(chars[7].spriteName, "logo_x");
    EXPECT_EQ(Color32(*chars[7].color), Color32(0, 0, 255, 128));
}

TEST(Markup, SourceIndexPointsIntoTheMarkup) {
    auto chars = ParseMarkup("<b>ab</b>\xC3\xA9z");
    ASSERT_EQ(chars.size(), 4u);
    // Indices count bytes, not characters, and include the tags: "<b>" takes 0 to 2 and "</b>" 5
    // to 8. The accented letter starts at 9 and takes two bytes, so "z" is at 11.
    EXPECT_EQ(chars[0].sourceIndex, 3);
    EXPECT_EQ(chars[1].sourceIndex, 4);
    EXPECT_EQ(chars[2].sourceIndex, 9);
    EXPECT_EQ(chars[3].sourceIndex, 11);
}

// Player-typed text must come out exactly as typed, whatever tags it holds.
TEST(Markup, EscapedTextShowsTagsLiterally) {
    // Text that itself holds a closing noparse tag is the hard case: simply wrapping it in noparse
    // would end the protection early and let the "<i>" after it work.
    const char* typed[] = {
        "Mirevand 01", "<b>bold</b>", "<color=#FF0000>x", "a</noparse>b<i>", "<noparse>",
        "<", "<<>>", "<sprite name=x>", "<br>",
    };
    for (const char* t : typed) {
        EXPECT_EQ(ToPlainText(ParseMarkup(EscapeMarkup(t))), t) << t;
        for (const ParsedChar& c : ParseMarkup(EscapeMarkup(t))) {
            EXPECT_FALSE(c.bold || c.italic || c.isSprite || c.color) << t;
        }
    }
    // Escaped text keeps working inside surrounding markup.
    EXPECT_EQ(ToPlainText(ParseMarkup("<b>" + EscapeMarkup("<i>") + "</b>")), "<i>");
}

TEST(Utf8, RoundTripsCodePoints) {
    // One code point for each encoded length from one to four bytes, then U+10FFFF, the last one
    // Unicode allows.
    const std::u32string cps = {U'a', 0xE9, 0x266A, 0x1F447, 0x10FFFF};
    std::string s;
    for (char32_t c : cps) AppendUtf8(s, c);
    EXPECT_EQ(DecodeUtf8(s), cps);
    // Overlong forms, surrogates and cut sequences are replaced byte by byte.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
    // These bytes would decode to the surrogate U+D800. Three bytes in give three replacements
    // out, so decoding goes on one byte after the failure and does not skip the sequence.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xE2\x99"), (std::u32string{0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace engine::text
