#pragma once
// Text of values the way the .NET runtime writes them with the invariant culture, for log lines and
// labels that embed values: floats in shortest round-trip form ("0.5", "1", "1E+07", "-0"),
// "True" and "False", enumeration names and flag sets ("A, B").

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {

std::string ValueText(float v);
std::string ValueText(double v);
std::string ValueText(bool v);
std::string ValueText(int v);
std::string ValueText(long long v);
std::string ValueText(unsigned long long v);
// Any other integer type (size_t, short, ...); characters and bool have their own meaning.
template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char> &&
             !std::is_same_v<I, int> && !std::is_same_v<I, long long> && !std::is_same_v<I, unsigned long long>)
std::string ValueText(I v) {
    if constexpr (std::is_signed_v<I>)
        return ValueText(static_cast<long long>(v));
    else
        return ValueText(static_cast<unsigned long long>(v));
}
inline std::string ValueText(std::string_view v) { return std::string(v); }
inline std::string ValueText(const char* v) { return v ? std::string(v) : std::string(); }
// "(1.00, 2.00)", "(1.00, 2.00, 3.00)", "(0.00000, 0.00000, 0.00000, 1.00000)", "RGBA(1.000, 0.000, 0.000, 1.000)"
std::string ValueText(Vector2 v);
std::string ValueText(Vector3 v);
std::string ValueText(Vector4 v);
std::string ValueText(Quaternion q);
std::string ValueText(Color c);

// Fixed decimals, halves rounded away from zero as .NET's "F2" / "0.00" formats do.
std::string FixedText(double v, int decimals);

struct EnumName {
    std::int64_t value;
    std::string_view name;
};

// The name of a value of a plain enumeration, or its number when it has none.
std::string EnumText(std::int64_t value, std::span<const EnumName> names);
// A flag set: the exact name when one matches, else the names of the contained flags from the
// lowest value up joined by ", ", else the number. Zero is the zero-valued name or "0".
std::string FlagsText(std::int64_t value, std::span<const EnumName> names);

template <class E>
std::string EnumText(E value, std::initializer_list<EnumName> names) {
    return EnumText(static_cast<std::int64_t>(value), std::span<const EnumName>(names.begin(), names.size()));
}
template <class E>
std::string FlagsText(E value, std::initializer_list<EnumName> names) {
    return FlagsText(static_cast<std::int64_t>(value), std::span<const EnumName>(names.begin(), names.size()));
}

}  // namespace engine
