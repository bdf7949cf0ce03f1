#pragma once
// .NET-like text helpers over UTF-8 std::string.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Unicode White_Space, the set .NET's Trim removes.
bool IsWhiteSpace(char32_t c);
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
// Removes any of the given ASCII characters from both ends.
std::string Trim(std::string_view s, std::string_view chars);

// Invariant-culture case mapping (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic).
std::string ToLowerInvariant(std::string_view s);
std::string ToUpperInvariant(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class SplitOptions { None, RemoveEmptyEntries };
// Splits at any one of the separator characters.
std::vector<std::string> Split(std::string_view s, std::string_view separators,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options = SplitOptions::None);
// Splits at a whole separator string.
std::vector<std::string> SplitString(std::string_view s, std::string_view separator,
                                     SplitOptions options = SplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
// Every occurrence; an empty `from` returns s unchanged.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
std::string Remove(std::string_view s, char c);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);

// int.Parse with NumberStyles.Integer: white space around, one leading sign, decimal digits,
// in range of int32. None when the text is not such a number.
std::optional<int> ParseInt(std::string_view s);
std::optional<long long> ParseLong(std::string_view s);
// float.Parse with the invariant culture (NumberStyles.Float | AllowThousands): white space,
// sign, digits with "," group separators, ".", exponent, "Infinity", "NaN".
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);
// bool.Parse: "True"/"False" in any case, white space around.
std::optional<bool> ParseBool(std::string_view s);

// UTF-8 and code points.
std::vector<char32_t> ToCodePoints(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);
std::string FromCodePoints(const std::vector<char32_t>& cps);
std::size_t CodePointCount(std::string_view utf8);
// Decodes bytes of a text file: a UTF-8 BOM is dropped, UTF-16 LE or BE with a BOM is converted
// (surrogate pairs joined, lone surrogates become U+FFFD), anything else is taken as UTF-8.
std::string DecodeText(std::string_view bytes);
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace engine::text
