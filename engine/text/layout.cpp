/*
 * Turns parsed characters into positioned lines and character boxes, using fixed proportions of
 * the font size for the widths of text. LayoutText chooses the size, and LayoutAt does a complete
 * layout at that size: it measures characters, breaks them into spans, stacks the lines, then
 * places each character. Lines are first stacked downward from zero because vertical alignment
 * needs the total height, and are shifted into the rectangle afterwards. The overflow flag raised
 * while stacking is what steers auto-sizing. Sprite widths come from a shared table behind a
 * mutex, so they must be set before the layout that uses them.
 */
#include "engine/text/layout.hpp"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine::text {

namespace {

// Proportions of the character size: at size 20 a glyph advances 10, a space 5, a line is 24 high
// and its baseline lies 4 above its bottom.
constexpr float kGlyphAdvance = 0.5f;
constexpr float kSpaceAdvance = 0.25f;
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.2f;
// Absorbs float rounding, so text that fills the line exactly is neither wrapped nor reported as
// overflowing.
constexpr float kFitSlack = 1e-3f;

std::mutex& SpriteMutex() {
    static std::mutex m;
    return m;
}
// The transparent comparator lets Width look up a string_view without building a string.
std::map<std::string, float, std::less<>>& Sprites() {
    static std::map<std::string, float, std::less<>> table;
    return table;
}

bool IsHardBreak(char32_t c) { return c == U'\n'; }

// U+00A0 and U+202F are no-break spaces: they take a space's width but offer no place to wrap.
bool IsBreakableSpace(const ParsedChar& c) {
    return !c.noBreak && !c.isSprite && IsLayoutSpace(c.character) && c.character != 0xA0 &&
           c.character != 0x202F && !IsHardBreak(c.character);
}

// Both ends are inclusive, and a line break belongs to the line it ends.
struct Span {
    int first;
    int last;
    bool wrapped;  // ends where the text wrapped, not at a line break or the end
};

struct Measured {
    float size;
    float advance;
};

TextInfo LayoutAt(const std::vector<ParsedChar>& chars, const LayoutSettings& st, float fs) {
    const int n = static_cast<int>(chars.size());
    std::vector<Measured> m(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const ParsedChar& c = chars[static_cast<std::size_t>(i)];
        float s = c.size ? c.size->Resolve(fs, fs) : fs;
        float adv;
        // Sprites are tested first, so their character code has no influence on their width.
        if (c.isSprite) adv = SpriteTable::Width(c.spriteName) * s;
        else if (c.character == U'\n' || c.character == U'\r' || c.character == 0x200B) adv = 0.0f;
        else if (IsLayoutSpace(c.character)) adv = kSpaceAdvance * s;
        else adv = kGlyphAdvance * s;
        m[static_cast<std::size_t>(i)] = {s, adv};
    }
    auto at = [&](int i) -> const ParsedChar& { return chars[static_cast<std::size_t>(i)]; };
    auto adv = [&](int i) { return m[static_cast<std::size_t>(i)].advance; };

    const float innerWidth = st.rect.width - st.margin.x - st.margin.z;
    // The first character of a line decides its margin, which is taken off both sides. The index
    // may equal n, for empty text or after a final line break, hence the bounds test.
    auto lineMargin = [&](int first) {
        if (first >= n || !at(first).margin) return 0.0f;
        return at(first).margin->Resolve(fs, st.rect.width);
    };
    auto available = [&](int first) { return innerWidth - 2.0f * lineMargin(first); };

    // Greedy line breaking.
    std::vector<Span> spans;
    int lineStart = 0, lastBreak = -1;
    float pen = 0.0f, limit = available(0);
    auto startLine = [&](int first) {
        lineStart = first;
        lastBreak = -1;
        pen = 0.0f;
        limit = available(first);
    };
    for (int i = 0; i < n; ++i) {
        const ParsedChar& c = at(i);
        // "a\nb" gives the spans 0-1 and 2-2.
        if (IsHardBreak(c.character)) {
            spans.push_back({lineStart, i, false});
            startLine(i + 1);
            continue;
        }
        // Spaces never cause a wrap themselves; they may hang past the limit, and trailing ones
        // are left out of the line's width.
        if (IsBreakableSpace(c)) {
            pen += adv(i);
            lastBreak = i;
            continue;
        }
        // Requiring i > lineStart leaves at least one character on each line, so even a limit of
        // zero or less cannot stall the loop.
        if (st.wordWrapping && i > lineStart && pen + adv(i) > limit + kFitSlack) {
            // With size 10 and a limit of 22, "ab cd" reaches 22.5 at the d: the line ends at the
            // space, and the next starts at c with the pen at 5.
            if (lastBreak >= lineStart) {
                spans.push_back({lineStart, lastBreak, true});
                startLine(lastBreak + 1);
                // The part of the word before i was already passed over, so its width is added
                // again after startLine cleared the pen.
                for (int k = lineStart; k < i; ++k) pen += adv(k);
            }
            // A word wider than the line breaks where it overflows.
            if (i > lineStart && pen + adv(i) > limit + kFitSlack) {
                spans.push_back({lineStart, i - 1, true});
                startLine(i);
            }
        }
        pen += adv(i);
    }
    // Text ending in a line break gets no extra empty line, and empty text gets no line at all.
    if (lineStart < n) spans.push_back({lineStart, n - 1, false});

    TextInfo info;
    info.fontSize = fs;
    info.characterCount = n;
    info.characterInfo.resize(static_cast<std::size_t>(n));
    info.lineCount = static_cast<int>(spans.size());
    info.lineInfo.resize(spans.size());

    float total = 0.0f;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        const Span sp = spans[l];
        LineInfo& li = info.lineInfo[l];
        li.firstCharacterIndex = sp.first;
        li.lastCharacterIndex = sp.last;
        li.characterCount = sp.last - sp.first + 1;
        float maxSize = 0.0f;
        int trailing = sp.last;
        while (trailing >= sp.first && !at(trailing).isSprite && IsLayoutSpace(at(trailing).character)) --trailing;
        for (int i = sp.first; i <= sp.last; ++i) {
            maxSize = std::max(maxSize, m[static_cast<std::size_t>(i)].size);
            if (i <= trailing) li.width += adv(i);
            if (at(i).isSprite || !IsLayoutSpace(at(i).character)) ++li.visibleCharacterCount;
        }
        const ParsedChar& head = at(sp.first);
        // The largest character sets the default height: sizes 20 and 30 on one line give 36. An
        // explicit height counts only from the line's first character.
        li.lineHeight = head.lineHeight ? head.lineHeight->Resolve(fs, kLineHeight * fs) : kLineHeight * maxSize;
        li.marginLeft = li.marginRight = lineMargin(sp.first);
        li.alignment = head.align ? *head.align : HorizontalOf(st.alignment);
        // Y grows upward, so two lines of 24 span 0 to -24 and -24 to -48.
        li.descender = -(total + li.lineHeight);  // relative to the first line's top for now
        li.ascender = -total;
        li.baseline = li.descender + kDescent * maxSize;
        total += li.lineHeight;
        // A single character wider than the line still ends up here even with wrapping on.
        if (li.width > innerWidth - 2.0f * li.marginLeft + kFitSlack) info.overflows = true;
        info.preferredWidth = std::max(info.preferredWidth, li.width + st.margin.x + st.margin.z + 2.0f * li.marginLeft);
    }
    const float innerHeight = st.rect.height - st.margin.y - st.margin.w;
    if (total > innerHeight + kFitSlack) info.overflows = true;
    info.preferredHeight = total + st.margin.y + st.margin.w;
    if (spans.empty()) info.preferredWidth = st.margin.x + st.margin.z;

    float top = st.rect.yMax() - st.margin.y;
    switch (VerticalOf(st.alignment)) {
        // Text taller than the area makes the difference negative and sticks out equally above and
        // below: 120 in 100 raises the top by 10.
        case 1: top -= (innerHeight - total) * 0.5f; break;
        case 2: top = st.rect.yMin() + st.margin.w + total; break;
        default: break;
    }

    // Inverted infinite corners let the first visible character set both through Min and Max.
    Vector3 lo{math::Infinity, math::Infinity, 0.0f}, hi{math::NegativeInfinity, math::NegativeInfinity, 0.0f};
    bool anyVisible = false;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        LineInfo& li = info.lineInfo[l];
        li.ascender += top;
        li.descender += top;
        li.baseline += top;
        // Negative when the line is too wide: a centred line then sticks out on both sides and a
        // right-aligned one on the left.
        const float room = innerWidth - li.marginLeft - li.marginRight - li.width;
        float x = st.rect.xMin() + st.margin.x + li.marginLeft;
        if (li.alignment == HorizontalAlignment::Center) x += room * 0.5f;
        else if (li.alignment == HorizontalAlignment::Right) x += room;
        // Justified lines, but the last of a paragraph, and every flush line spread the free room
        // evenly over their word gaps; a line without a gap stays at the left.
        int trailing = li.lastCharacterIndex;
        while (trailing >= li.firstCharacterIndex && !at(trailing).isSprite && IsLayoutSpace(at(trailing).character))
            --trailing;
        float gapExtra = 0.0f;
        const bool spread = li.alignment == HorizontalAlignment::Flush ||
                            (li.alignment == HorizontalAlignment::Justified && spans[l].wrapped);
        if (spread && room > 0.0f) {
            int gaps = 0;
            // Only gaps before the last visible character count; 12 of free room over 3 gaps adds
            // 4 to each.
            for (int i = li.firstCharacterIndex; i < trailing; ++i) gaps += IsBreakableSpace(at(i)) ? 1 : 0;
            if (gaps > 0) gapExtra = room / static_cast<float>(gaps);
        }
        for (int i = li.firstCharacterIndex; i <= li.lastCharacterIndex; ++i) {
            const ParsedChar& c = at(i);
            CharacterInfo& ci = info.characterInfo[static_cast<std::size_t>(i)];
            Measured mm = m[static_cast<std::size_t>(i)];
            // This must match the test used for counting gaps, or the line would miss the right
            // edge.
            if (gapExtra > 0.0f && i < trailing && IsBreakableSpace(c)) mm.advance += gapExtra;
            ci.character = c.character;
            ci.index = c.sourceIndex;
            ci.isSprite = c.isSprite;
            ci.spriteName = c.spriteName;
            ci.isVisible = c.isSprite || !IsLayoutSpace(c.character);
            ci.lineNumber = static_cast<int>(l);
            ci.pointSize = mm.size;
            ci.bold = c.bold;
            ci.italic = c.italic;
            ci.color = CharacterColor(c, st.color);
            ci.origin = x;
            ci.xAdvance = x + mm.advance;
            ci.baseLine = li.baseline;
            ci.ascender = li.ascender;
            ci.descender = li.descender;
            // The box rises from the baseline by the character's size and is as wide as its
            // advance, including any justification extra.
            ci.bottomLeft = {x, li.baseline, 0.0f};
            ci.topLeft = {x, li.baseline + mm.size, 0.0f};
            ci.topRight = {x + mm.advance, li.baseline + mm.size, 0.0f};
            ci.bottomRight = {x + mm.advance, li.baseline, 0.0f};
            if (c.isSprite) ++info.spriteCount;
            if (ci.isVisible) {
                anyVisible = true;
                lo = Vector3::Min(lo, ci.bottomLeft);
                hi = Vector3::Max(hi, ci.topRight);
            }
            x += mm.advance;
        }
    }
    if (anyVisible) info.bounds = {(lo + hi) * 0.5f, hi - lo};
    return info;
}

}  // namespace

// An alignment value is row * 4 + column: 6 gives column 2, right, and through VerticalOf row 1,
// the middle.
HorizontalAlignment HorizontalOf(TextAlignment a) {
    switch (static_cast<int>(a) % 4) {
        case 1: return HorizontalAlignment::Center;
        case 2: return HorizontalAlignment::Right;
        case 3: return HorizontalAlignment::Justified;
        default: return HorizontalAlignment::Left;
    }
}

// Rows are 0 for top, 1 for middle and 2 for bottom, as LayoutAt's switch expects.
int VerticalOf(TextAlignment a) { return static_cast<int>(a) / 4; }

void SpriteTable::Set(const std::string& name, float widthEms) {
    std::lock_guard lock(SpriteMutex());
    Sprites()[name] = widthEms;
}

// An unknown name counts as one em, so a sprite without an entry still takes up room.
float SpriteTable::Width(std::string_view name) {
    std::lock_guard lock(SpriteMutex());
    auto it = Sprites().find(name);
    return it == Sprites().end() ? 1.0f : it->second;
}

void SpriteTable::Clear() {
    std::lock_guard lock(SpriteMutex());
    Sprites().clear();
}

TextInfo LayoutText(const std::vector<ParsedChar>& chars, const LayoutSettings& st) {
    if (!st.autoSize) return LayoutAt(chars, st, st.fontSize);
    // Whole-point steps down from the largest size keep the pick reproducible.
    const float lo = std::min(st.fontSizeMin, st.fontSizeMax);
    // With limits 10 and 12.5 this tries 12.5, 11.5 and 10.5, each a full layout, and returns the
    // first that fits.
    for (float s = st.fontSizeMax; s > lo; s -= 1.0f) {
        TextInfo info = LayoutAt(chars, st, s);
        if (!info.overflows) return info;
    }
    // The smallest size is returned whether or not it fits, so callers must look at overflows. If
    // the minimum exceeds the maximum, the loop is skipped and the maximum is used.
    return LayoutAt(chars, st, lo);
}

}  // namespace engine::text
