/*
 * Turns UTF-8 text with inline tags into a flat list in which each character carries its own
 * complete style. ParseMarkup walks the text once and offers each tag body to Parser::Apply, which
 * has SplitTag cut it up and then changes the open-tag state or emits a line break or sprite.
 * Whatever Apply refuses is decoded by DecodeAt and emitted as ordinary characters. Emit copies
 * the state open at that moment, so a tag affects the characters after it and never those already
 * emitted. The value parsers return nothing on bad input, which is how a malformed tag ends up as
 * text.
 */
#include "engine/text/markup.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::text {

namespace {

// Compared with the distance from "<" to ">", so a tag body may hold up to 255 bytes; a longer one
// is shown as text.
constexpr std::size_t kMaxTagLength = 256;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// multi-byte UTF-8 become where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string LowerCopy(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Lower(c);
    return r;
}

// Lowers just the text, not the prefix, so callers must pass the prefix in lower case or it can
// never match.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Six digits leave alpha at its initial 1; eight set it too. For "#FF8000" the pairs give 255, 128
// and 0, so the colour is (1, 0.502, 0, 1).
std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < v.size(); i += 2) {
        int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Reads the unit suffix first, then the sign, then requires the rest to be one whole number.
// "1.5em" gives 1.5 ems, "+4" gives a relative 4, and "12pt" fails because characters are left
// over after the 12.
std::optional<TagLength> ParseLength(std::string_view v) {
    v = Unquote(v);
    TagLength len;
    if (v.ends_with("%")) {
        len.unit = TagLength::Unit::Percent;
        v.remove_suffix(1);
    } else if (v.ends_with("px")) {
        v.remove_suffix(2);
    } else if (v.ends_with("em")) {
        len.unit = TagLength::Unit::Ems;
        v.remove_suffix(2);
    }
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        // A sign means "relative to the element's size", which is defined for pixels alone, so
        // "+50%" and "-1em" are refused.
        len.relative = len.unit == TagLength::Unit::Pixels;
        if (!len.relative) return std::nullopt;
        // std::from_chars accepts a leading minus but not a plus. The plus is therefore removed,
        // while the minus stays to make the value negative.
        if (v.front() == '+') v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    const char* end = v.data() + v.size();
    auto [ptr, ec] = std::from_chars(v.data(), end, len.value);
    // from_chars also reads "nan" and "inf", which no length means.
    if (ec != std::errc() || ptr != end || !std::isfinite(len.value)) return std::nullopt;
    return len;
}

std::optional<HorizontalAlignment> ParseAlign(std::string_view v) {
    std::string s = LowerCopy(Unquote(v));
    if (s == "left") return HorizontalAlignment::Left;
    if (s == "center") return HorizontalAlignment::Center;
    if (s == "right") return HorizontalAlignment::Right;
    if (s == "justified") return HorizontalAlignment::Justified;
    if (s == "flush") return HorizontalAlignment::Flush;
    return std::nullopt;
}

// One tag's content between "<" and ">": its name, the value after "=", and further
// space-separated key=value attributes.
struct TagParts {
    bool closing = false;
    std::string name;
    // The value and attribute values are views into the markup, so they must not outlive it. An
    // empty value, as in "color=", is still present and differs from having no "=" at all.
    std::optional<std::string_view> value;
    std::vector<std::pair<std::string, std::string_view>> attributes;
    bool ok = true;
};

// Splits on spaces outside quotes and lowers names but not values, since sprite names keep their
// case. A body that starts with a space yields an empty first token, hence an empty name, and is
// refused.
TagParts SplitTag(std::string_view body) {
    TagParts t;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
        t.name = LowerCopy(body);
        // Everything after the slash is the name, so a closing tag with a space, "=" or quote in
        // it is refused.
        t.ok = !t.name.empty() && t.name.find_first_of(" =\"") == std::string::npos;
        return t;
    }
    // Reads one token: up to a space, keeping quoted runs whole.
    auto token = [&body]() {
        std::size_t i = 0;
        bool quoted = false;
        while (i < body.size() && (quoted || body[i] != ' ')) {
            if (body[i] == '"') quoted = !quoted;
            ++i;
        }
        std::string_view tok = body.substr(0, i);
        while (i < body.size() && body[i] == ' ') ++i;
        body.remove_prefix(i);
        return tok;
    };
    std::string_view first = token();
    // Splits at the first "=" alone; a later one stays in the value. "size=+4" gives the name
    // "size" and the value "+4".
    std::size_t eq = first.find('=');
    t.name = LowerCopy(first.substr(0, eq));
    if (eq != std::string_view::npos) t.value = first.substr(eq + 1);
    while (!body.empty()) {
        std::string_view tok = token();
        std::size_t e = tok.find('=');
        // Each further token needs a non-empty key before its "=", so a bare word refuses the
        // whole tag.
        if (e == std::string_view::npos || e == 0) {
            t.ok = false;
            break;
        }
        t.attributes.emplace_back(LowerCopy(tok.substr(0, e)), tok.substr(e + 1));
    }
    if (t.name.empty()) t.ok = false;
    return t;
}

// Each kind of tag has its own counter or stack, so tags of different kinds may overlap: closing
// bold inside an open italic leaves the italic on. Bold, italic and nobr need just a depth, while
// the others stack their values so that closing one restores the enclosing value.
struct Parser {
    std::vector<ParsedChar> out;
    int bold = 0, italic = 0, nobr = 0;
    bool noparse = false;
    std::vector<Color> colors;
    std::vector<TagLength> sizes, margins, lineHeights;
    std::vector<HorizontalAlignment> aligns;

    // Gives nothing for an empty stack, which tells the layout that no such tag was open at that
    // character.
    template <typename T>
    static std::optional<T> Top(const std::vector<T>& v) {
        if (v.empty()) return std::nullopt;
        return v.back();
    }

    void Emit(char32_t c, int source) {
        ParsedChar pc;
        pc.character = c;
        pc.sourceIndex = source;
        pc.bold = bold > 0;
        pc.italic = italic > 0;
        pc.noBreak = nobr > 0;
        pc.color = Top(colors);
        pc.size = Top(sizes);
        pc.align = Top(aligns);
        pc.margin = Top(margins);
        pc.lineHeight = Top(lineHeights);
        out.push_back(std::move(pc));
    }

    template <typename T>
    static void Pop(std::vector<T>& v) {
        if (!v.empty()) v.pop_back();
    }

    // Applies a tag; false when it is not one we read, so it shows as text.
    bool Apply(std::string_view body, int source) {
        TagParts t = SplitTag(body);
        if (!t.ok) return false;
        if (t.closing) {
            const std::string& n = t.name;
            // Stops at zero so that a stray closing tag is dropped rather than cancelling a later
            // opening one.
            if (n == "b") bold = bold > 0 ? bold - 1 : 0;
            else if (n == "i") italic = italic > 0 ? italic - 1 : 0;
            else if (n == "nobr") nobr = nobr > 0 ? nobr - 1 : 0;
            else if (n == "color") Pop(colors);
            else if (n == "size") Pop(sizes);
            else if (n == "align") Pop(aligns);
            else if (n == "margin") Pop(margins);
            else if (n == "line-height") Pop(lineHeights);
            else if (n == "noparse") {}
            else return false;
            return true;
        }
        const std::string& n = t.name;
        // Tags that take no value must be bare; "b=1" is not bold and shows as text.
        const bool plain = !t.value && t.attributes.empty();
        if (n == "b" && plain) { ++bold; return true; }
        if (n == "i" && plain) { ++italic; return true; }
        if (n == "nobr" && plain) { ++nobr; return true; }
        if (n == "noparse" && plain) { noparse = true; return true; }
        if (n == "br" && plain) { Emit(U'\n', source); return true; }
        // Sprites are handled before the next check, because that check refuses any tag with
        // attributes.
        if (n == "sprite") return ApplySprite(t, source);
        if (!t.value || !t.attributes.empty()) return false;
        if (n == "color") {
            auto c = ParseColor(*t.value);
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (n == "align") {
            auto a = ParseAlign(*t.value);
            if (!a) return false;
            aligns.push_back(*a);
            return true;
        }
        if (n == "size" || n == "margin" || n == "line-height") {
            auto len = ParseLength(*t.value);
            // A relative length passes for size alone; a signed margin or line height is refused
            // and stays visible as text.
            if (!len || (len->value < 0.0f && !len->relative) || (len->relative && n != "size")) return false;
            (n == "size" ? sizes : n == "margin" ? margins : lineHeights).push_back(*len);
            return true;
        }
        return false;
    }

    bool ApplySprite(const TagParts& t, int source) {
        if (t.value) return false;  // sprites are named, never indexed
        std::optional<std::string_view> name;
        std::optional<Color> color;
        // Unknown keys are ignored and a repeated key takes its last valid value, but one bad
        // colour refuses the tag.
        for (const auto& [key, value] : t.attributes) {
            if (key == "name") name = Unquote(value);
            else if (key == "color") {
                color = ParseColor(value);
                if (!color) return false;
            }
        }
        if (!name || name->empty()) return false;
        // Emitted after every check has passed, so a refused sprite leaves no half-made entry
        // behind.
        Emit(kSpriteCharacter, source);
        ParsedChar& pc = out.back();
        pc.isSprite = true;
        pc.spriteName = std::string(*name);
        // Overrides the enclosing colour that Emit has just copied in.
        if (color) pc.color = color;
        return true;
    }
};

// Decodes one code point at `i`, advancing it.
char32_t DecodeAt(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else { ++i; return 0xFFFD; }
    // The sequence is cut off by the end of the text; checking here keeps the loop below from
    // reading past it.
    if (i + static_cast<std::size_t>(extra) >= s.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each number of extra bytes. Anything lower is an overlong
    // form: C0 80 decodes to 0, below 0x80, and is refused.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::vector<ParsedChar> ParseMarkup(std::string_view s) {
    Parser p;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            if (p.noparse) {
                // Inside noparse the closing tag is matched here, before Apply could see it, and
                // every other "<" falls through to be plain text.
                if (StartsWithNoCase(s.substr(i), "</noparse>")) {
                    p.noparse = false;
                    i += 10;
                    continue;
                }
            } else {
                // Stops at whichever bracket comes first. In "a < b <i>" the first "<" meets
                // another "<" and stays text, and the second gets its own try as a tag. It also
                // means no value, even a quoted one, can contain either bracket.
                std::size_t close = s.find_first_of("<>", i + 1);
                if (close != std::string_view::npos && s[close] == '>' && close - i <= kMaxTagLength &&
                    p.Apply(s.substr(i + 1, close - i - 1), static_cast<int>(i))) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Taken before DecodeAt moves i, so it marks the character's first byte.
        int source = static_cast<int>(i);
        char32_t cp = DecodeAt(s, i);
        p.Emit(cp, source);
    }
    // A member is not moved implicitly on return, so without std::move the whole list would be
    // copied.
    return std::move(p.out);
}

// Parsing the result gives back the same characters: "a<b" grows to 22 bytes but still parses to
// three entries.
std::string EscapeMarkup(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        // Each "<" on its own no-parse span: even a typed "</noparse>" stays plain.
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

std::string ToPlainText(const std::vector<ParsedChar>& chars) {
    std::string out;
    for (const ParsedChar& c : chars) AppendUtf8(out, c.character);
    return out;
}

// Reads no tags. It shares DecodeAt with ParseMarkup, so both split bad bytes the same way.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) out.push_back(DecodeAt(s, i));
    return out;
}

bool IsLayoutSpace(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
        case 0x205F: case 0x3000: case 0x200B:
            return true;
        default:
            // The run of fixed-width spaces is tested as a range; the zero-width space just past
            // it is listed above.
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace engine::text
