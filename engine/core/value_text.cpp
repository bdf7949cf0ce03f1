/*
 * Turns numbers, vectors, colors, enumeration values and flag sets into text. Floating-point
 * values take one of two paths: DotNetText writes the shortest digits that read back to the same
 * value, while FixedText writes a set number of decimals and serves the vector, quaternion and
 * color overloads. EnumText and FlagsText look names up in a table passed by the caller and fall
 * back to the number. The functions share no state, so they can be called in any order.
 */
#include "engine/core/value_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Shortest round-trip digits and decimal exponent of the first digit.
template <class T>
void ShortestDigits(T v, std::string& digits, int& exponent) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    // std::stoi accepts the plus sign and the leading zero, so 15, written as "1.5e+01", gives the
    // digits "15" and exponent 1.
    exponent = std::stoi(s.substr(e + 1));
    digits.clear();
    for (char c : mant)
        if (c >= '0' && c <= '9') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// .NET default formatting: fixed while the exponent lies in [-4, precision), else "d.dddE+XX".
template <class T>
std::string DotNetText(T v, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string out;
    if (std::signbit(v)) out.push_back('-');
    T a = std::fabs(v);
    // Zero leaves before the digit code, with its sign already in out, so negative zero reads
    // "-0".
    if (a == 0) return out + "0";
    std::string d;
    int e;
    ShortestDigits(a, d, e);
    if (e >= -4 && e < precision) {
        if (e >= 0) {
            // The integer part needs e + 1 digits. With digits "15" and e = 2 it is padded to
            // "150"; with "12345" and e = 1 it is "12" and the rest becomes ".345".
            std::string ip = d.substr(0, std::min<std::size_t>(d.size(), static_cast<std::size_t>(e) + 1));
            while (ip.size() < static_cast<std::size_t>(e) + 1) ip.push_back('0');
            out += ip;
            if (d.size() > static_cast<std::size_t>(e) + 1) out += "." + d.substr(static_cast<std::size_t>(e) + 1);
        } else {
            // A first digit at exponent e has -e - 1 zeros between it and the point: 0.0015 has e
            // = -3, hence "0." + "00" + "15".
            out += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
        }
        return out;
    }
    out.push_back(d[0]);
    if (d.size() > 1) out += "." + d.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + eb;
}

}  // namespace

// The second argument is the first exponent written with an E: the float 1234567 stays as it is,
// while 10000000 becomes "1E+07". For double the switch comes at 1E+15.
std::string ValueText(float v) { return DotNetText(v, 7); }
std::string ValueText(double v) { return DotNetText(v, 15); }
std::string ValueText(bool v) { return v ? "True" : "False"; }
std::string ValueText(int v) { return std::to_string(v); }
std::string ValueText(long long v) { return std::to_string(v); }
std::string ValueText(unsigned long long v) { return std::to_string(v); }

std::string FixedText(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 20);
    bool neg = std::signbit(v) && v != 0.0;
    double a = std::fabs(v);
    // exact-enough digits, then round the decimal string half away from zero
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals + 25);
    std::string s(buf, r.ptr);
    auto dot = s.find('.');
    std::string ip = s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // Both parts are joined without the point so that a carry can run from the decimals into the
    // integer part. For 0.125 with 2 decimals this is "012"; the next digit, 5, rounds it up to
    // "013", written "0.13".
    std::string digits = ip + fp.substr(0, static_cast<std::size_t>(decimals));
    bool up = fp.size() > static_cast<std::size_t>(decimals) && fp[static_cast<std::size_t>(decimals)] >= '5';
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front because all digits were 9. 9.999 with 2 decimals goes from
        // "999" to "000" to "1000"; ip grows by one character because only its length is used
        // below, to split off "10" and "00".
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ip.push_back('0');
        }
    }
    std::string intPart = digits.substr(0, ip.size());
    std::string fracPart = digits.substr(ip.size());
    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    bool allZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    std::string out = (neg && !allZero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + fracPart;
    return out;
}

std::string ValueText(Vector2 v) { return "(" + FixedText(v.x, 2) + ", " + FixedText(v.y, 2) + ")"; }
std::string ValueText(Vector3 v) {
    return "(" + FixedText(v.x, 2) + ", " + FixedText(v.y, 2) + ", " + FixedText(v.z, 2) + ")";
}
std::string ValueText(Vector4 v) {
    return "(" + FixedText(v.x, 2) + ", " + FixedText(v.y, 2) + ", " + FixedText(v.z, 2) + ", " + FixedText(v.w, 2) + ")";
}
std::string ValueText(Quaternion q) {
    return "(" + FixedText(q.x, 5) + ", " + FixedText(q.y, 5) + ", " + FixedText(q.z, 5) + ", " + FixedText(q.w, 5) + ")";
}
std::string ValueText(Color c) {
    return "RGBA(" + FixedText(c.r, 3) + ", " + FixedText(c.g, 3) + ", " + FixedText(c.b, 3) + ", " + FixedText(c.a, 3) +
           ")";
}

std::string EnumText(std::int64_t value, std::span<const EnumName> names) {
    for (const auto& n : names)
        if (n.value == value) return std::string(n.name);
    return std::to_string(value);
}

std::string FlagsText(std::int64_t value, std::span<const EnumName> names) {
    for (const auto& n : names)
        if (n.value == value) return std::string(n.name);
    if (value == 0) return "0";
    std::vector<EnumName> sorted(names.begin(), names.end());
    // Larger values go first so that a combined name takes its bits before the single flags do.
    // With A=1, B=2, AB=3 and C=4, the value 7 picks C, then AB, and prints "AB, C". Equal values
    // keep their table order, so the earlier name wins.
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnumName& a, const EnumName& b) { return a.value > b.value; });
    auto remaining = static_cast<std::uint64_t>(value);
    std::vector<std::string_view> picked;
    for (const auto& n : sorted) {
        auto f = static_cast<std::uint64_t>(n.value);
        // A zero flag would pass the mask test below for every value.
        if (f == 0) continue;
        if ((remaining & f) == f) {
            picked.push_back(n.name);
            remaining &= ~f;
        }
    }
    // Bits that no name covers make the whole result a number, not a partial list of names.
    if (remaining != 0) return std::to_string(value);
    std::string out;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += *it;
    }
    return out;
}

}  // namespace engine
