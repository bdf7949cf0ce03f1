/*
 * Trims, maps case, splits, searches, parses and converts text held as UTF-8 bytes. Work that
 * depends on whole characters decodes through Next and, where it rebuilds text, encodes through
 * AppendUtf8, so malformed input turns into U+FFFD there. Splitting, searching and replacing
 * compare raw bytes and pass malformed input through unchanged. The number parsers trim ASCII
 * space only and report failure as an empty optional. No function keeps state between calls, and
 * results are returned as new strings or values.
 */
#include "engine/core/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::text {

namespace {

// Decodes one code point at i (advancing it); malformed bytes come out as U+FFFD one byte at a time.
char32_t Next(std::string_view s, std::size_t& i) {
    // The caller must make sure that i is inside s. Every path below advances i by at least one,
    // which is what ends the callers' loops.
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte's high bits give the sequence length. A stray continuation byte such as 0x82,
    // or a byte from 0xF8 up, gets 0.
    int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC goes
    // from 0x2 to 0x82 to 0x20AC, the euro sign.
    char32_t c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len; ++k) {
        auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Steps over the lead byte alone, so a good character right behind it is not lost: C3 41
        // gives U+FFFD and then 'A'.
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return c;
}

// The range '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage return.
// Unlike std::isspace, this depends on no locale and accepts negative char values.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's text, so it copies nothing and must not outlive that text.
std::string_view TrimAscii(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Maps one code point to one code point; whatever has no rule here comes back unchanged. In Latin
// Extended-A capitals and small letters alternate, but which of them is even changes between
// ranges: 0x100 is a capital, and so is 0x139.
char32_t Lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Must come before the even/odd rule below, which would turn U+0130 into the dotless 0x131.
    if (c == 0x130) return 'i';
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 0) ? c + 1 : c;
    // The small form of this letter lies outside its block, in Latin-1.
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Mostly the reverse of Lower, but not a full round trip: U+0130 lowers to 'i', which comes back
// as 'I'.
char32_t Upper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Dotless 0x131 is left alone, since the parity rule would pair it with the dotted capital
    // 0x130.
    if (c >= 0x100 && c <= 0x137 && c != 0x131) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
    // Final sigma 0x3C2 stays as it is; subtracting 0x20 would give 0x3A2, which is no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Decodes, maps and encodes again one code point at a time. The reserved size is only a first
// guess, as lengths can change: U+0130 takes two bytes and its small form one, while a malformed
// byte grows to the three of U+FFFD.
template <class F>
std::string MapCase(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) AppendUtf8(out, f(Next(s, i)));
    return out;
}

}  // namespace

// Zero-width characters such as U+200B and U+FEFF are not in the set, so trimming leaves them in
// place.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TrimStart(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Decodes with a trial position, so that i still points at the first character to keep
        // when the loop stops.
        std::size_t j = i;
        if (!IsWhiteSpace(Next(s, j))) break;
        i = j;
    }
    return std::string(s.substr(i));
}

// Scans forward because Next cannot step backwards. For "a b  " the end stops at 3; for blank text
// it stays 0 and the result is empty.
std::string TrimEnd(std::string_view s) {
    std::size_t end = 0;  // end of the last non-space code point
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = Next(s, i);
        if (!IsWhiteSpace(c)) end = i;
    }
    return std::string(s.substr(0, end));
}

std::string Trim(std::string_view s) { return TrimEnd(TrimStart(s)); }

// Compares single bytes, hence the limit to ASCII: the bytes of a longer character in `chars`
// would be matched one by one and could cut other characters apart.
std::string Trim(std::string_view s, std::string_view chars) {
    while (!s.empty() && chars.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
    while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
    return std::string(s);
}

std::string ToLowerInvariant(std::string_view s) { return MapCase(s, Lower); }
std::string ToUpperInvariant(std::string_view s) { return MapCase(s, Upper); }
// Compares the lowered copies, so malformed bytes, which all become U+FFFD, count as equal to one
// another. Final sigma and ordinary sigma stay different.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLowerInvariant(a) == ToLowerInvariant(b); }

std::vector<std::string> Split(std::string_view s, std::string_view separators, SplitOptions options) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece is added too; the end test
    // comes first and keeps s[i] in range. "a,,b" gives "a", "" and "b", or just "a" and "b" with
    // RemoveEmptyEntries. Empty text gives one empty piece under None.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || separators.find(s[i]) != std::string_view::npos) {
            if (options == SplitOptions::None || i > start) out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}
std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options) {
    return Split(s, std::string_view(&separator, 1), options);
}
std::vector<std::string> SplitString(std::string_view s, std::string_view sep, SplitOptions options) {
    std::vector<std::string> out;
    // An empty separator would be found at the same place again and again, so the text is returned
    // as a single piece.
    if (sep.empty()) {
        if (options == SplitOptions::None || !s.empty()) out.emplace_back(s);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t p = s.find(sep, start);
        std::string_view part = s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
        if (options == SplitOptions::None || !part.empty()) out.emplace_back(part);
        if (p == std::string_view::npos) break;
        // Continues behind the separator, at most at the end of s, where substr still yields an
        // empty last piece: "a::" split at "::" gives "a" and "".
        start = p + sep.size();
    }
    return out;
}

std::string Join(std::string_view sep, const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // Without this the search below would match an empty `from` without moving on, and not end.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t p = s.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(s.substr(start, p - start));
        out.append(to);
        // The search goes on in the source, not in the output, so inserted text is not replaced
        // again. Matches do not overlap: "aaa" with "aa" to "b" becomes "ba".
        start = p + from.size();
    }
    out.append(s.substr(start));
    return out;
}

std::string Remove(std::string_view s, char c) {
    std::string out;
    for (char x : s)
        if (x != c) out.push_back(x);
    return out;
}

// substr cuts the length to what is there, so a text shorter than p simply compares unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
    // The size test must come first, as the subtraction would wrap round for a suffix longer than
    // s.
    return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Collects the magnitude as unsigned and applies the sign last, because the negative range reaches
// one further than the positive.
std::optional<long long> ParseLong(std::string_view s) {
    s = TrimAscii(s);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // Makes sure that v * 10 + 9 still fits. What it refuses lies far beyond long long anyway,
        // so no valid number is lost.
        if (v > (std::numeric_limits<unsigned long long>::max() - 9) / 10) return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    constexpr auto maxPos = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (neg) {
        if (v > maxPos + 1) return std::nullopt;
        // The magnitude of the smallest value, 9223372036854775808, does not fit a long long and
        // so cannot be negated after the cast.
        return v == maxPos + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(v);
    }
    if (v > maxPos) return std::nullopt;
    return static_cast<long long>(v);
}

std::optional<int> ParseInt(std::string_view s) {
    auto v = ParseLong(s);
    // Takes the long long result and narrows the range, so 2147483648 is refused here and not
    // wrapped.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

namespace {
// Normalises an invariant number to "[-]digits[.digits][e[-]digits]"; false when it is not one.
bool CleanNumber(std::string_view s, std::string& out, bool& neg, int& special) {
    // The sign is handed back in `neg` and not written to `out`. `special` is 1 for infinity and 2
    // for NaN, and then `out` holds no number to parse.
    special = 0;
    s = TrimAscii(s);
    neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    std::string lower = ToLowerInvariant(s);
    if (lower == "infinity" || lower == "\u221e") {
        special = 1;
        return true;
    }
    if (lower == "nan") {
        special = 2;
        return true;
    }
    std::size_t i = 0;
    int digits = 0;
    out.clear();
    // Commas are dropped wherever they stand before the point, with no check of group sizes:
    // "1,234.5" becomes "1234.5", and "1,2" becomes "12".
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ',')) {
        if (s[i] != ',') {
            out.push_back(s[i]);
            ++digits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            out.push_back(s[i++]);
            ++digits;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and a lone sign do
    // not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.push_back(s[i++]);
        int ed = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            out.push_back(s[i++]);
            ++ed;
        }
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (ed == 0) return false;
    }
    // Text left over, as in "1.5f", makes the whole input invalid.
    return i == s.size();
}

// Cleans the text first because std::from_chars takes no leading white space, plus sign or group
// commas. In return it ignores the locale, so the decimal mark is the point on any machine.
template <class T>
std::optional<T> ParseReal(std::string_view s) {
    std::string clean;
    bool neg;
    int special;
    if (!CleanNumber(s, clean, neg, special)) return std::nullopt;
    if (special == 1) return neg ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (special == 2) return std::numeric_limits<T>::quiet_NaN();
    T v{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // beyond the type's range: infinity for huge values, zero for tiny ones
        auto e = clean.find('e');
        // from_chars leaves v untouched when the value is out of range, so the exponent's sign
        // picks the result: "1e999" gives infinity and "1e-999" gives 0.
        bool tiny = e != std::string::npos && clean.size() > e + 1 && clean[e + 1] == '-';
        v = tiny ? T(0) : std::numeric_limits<T>::infinity();
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    // The sign is applied last, which also keeps the sign of a negative zero.
    return neg ? -v : v;
}
}  // namespace

std::optional<float> ParseFloat(std::string_view s) { return ParseReal<float>(s); }
std::optional<double> ParseDouble(std::string_view s) { return ParseReal<double>(s); }

std::optional<bool> ParseBool(std::string_view s) {
    // Unlike the number parsers, this trims Unicode white space. NUL characters at the end are
    // dropped afterwards, so "True\0" is accepted.
    std::string t = ToLowerInvariant(Trim(s));
    while (!t.empty() && t.back() == '\0') t.pop_back();
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

std::vector<char32_t> ToCodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(Next(s, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form; replacing them here keeps the
    // appended bytes well formed, whichever caller they come from.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC is split into 0x2, 0x02 and 0x2C, which gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string FromCodePoints(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) AppendUtf8(out, c);
    return out;
}

// Each malformed byte that Next steps over counts as one, so the result equals the size of
// ToCodePoints without building the list.
std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

namespace {
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        auto a = static_cast<unsigned char>(bytes[2 * k]), b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    for (std::size_t k = 0; k < n; ++k) {
        char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n) {
            char32_t l = unit(k + 1);
            if (l >= 0xDC00 && l <= 0xDFFF) {
                // Each half of a pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
                // 0x1F600. The extra ++k skips the second half, which has been used.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00));
                ++k;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    // An odd byte at the end is half a unit and leaves a replacement character instead of
    // vanishing.
    if (bytes.size() % 2) AppendUtf8(out, 0xFFFD);
    return out;
}
}  // namespace

std::string Utf16LeToUtf8(std::string_view bytes) {
    // The byte order mark is optional here, as the caller has already settled on little-endian.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes.remove_prefix(2);
    return Utf16ToUtf8(bytes, false);
}

// Only the leading mark decides the encoding, so UTF-16 without one is not recognised. Text
// without a mark is copied as it is, malformed bytes included.
std::string DecodeText(std::string_view b) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return std::string(b.substr(3));
    if (b.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return Utf16ToUtf8(b.substr(2), false);
    if (b.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return Utf16ToUtf8(b.substr(2), true);
    return std::string(b);
}

}  // namespace engine::text
