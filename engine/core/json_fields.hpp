#pragma once
// Field access for the loaders of scene data: every missing or wrong-typed field is reported with
// the file and the full field path ("layers[1].states[0].clips[2]"), as the loader's own error type.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json_fields {

using nlohmann::json;

// A number that a float holds: narrowing a larger one (1e39) is undefined.
inline bool FitsFloat(const json& value) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The integer when it is one and lies in [low, high]. A JSON integer above the signed range is kept
// apart by the parser; reading it as signed would wrap 2^64 - 1 to -1.
inline std::optional<std::int64_t> IntegerIn(const json& value, std::int64_t low, std::int64_t high) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (high < 0 || u > static_cast<std::uint64_t>(high) || static_cast<std::int64_t>(u) < low) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto i = value.get<std::int64_t>();
    if (i < low || i > high) return std::nullopt;
    return i;
}

enum class Kind { String, Number, Bool, Array, Object };

inline const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::String: return "a string";
    case Kind::Number: return "a number";
    case Kind::Bool: return "a boolean";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
    }
    return "?";
}

inline bool Is(const json& value, Kind kind) {
    switch (kind) {
    case Kind::String: return value.is_string();
    case Kind::Number: return value.is_number();
    case Kind::Bool: return value.is_boolean();
    case Kind::Array: return value.is_array();
    case Kind::Object: return value.is_object();
    }
    return false;
}

inline std::string Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

inline std::string Index(std::string_view path, std::size_t i) {
    return std::string(path) + "[" + std::to_string(i) + "]";
}

template <class Error>
struct Reader {
    std::string_view file;

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw Error(std::string(file) + ": field \"" + std::string(field) + "\" " + std::string(problem));
    }

    // A number must also be one a float holds: the loaders keep their numbers as floats.
    void Expect(const json& value, std::string_view field, Kind kind) const {
        if (!Is(value, kind)) Fail(field, std::string("must be ") + KindName(kind));
        if (kind == Kind::Number && !FitsFloat(value)) Fail(field, "is out of range");
    }

    // An integer in [low, high]: `value` must already be a number.
    std::int64_t Integer(const json& value, std::string_view field, std::int64_t low, std::int64_t high) const {
        if (!value.is_number_integer()) Fail(field, "must be an integer");
        auto i = IntegerIn(value, low, high);
        if (!i) Fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
        return *i;
    }

    // The member `key` of `object` (whose own path is `path`), which must exist and be of `kind`.
    const json& Required(const json& object, std::string_view path, std::string_view key, Kind kind) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(Join(path, key), "is missing");
        Expect(*it, Join(path, key), kind);
        return *it;
    }

    // The member `key` when present (then it must be of `kind`), else null.
    const json* Optional(const json& object, std::string_view path, std::string_view key, Kind kind) const {
        auto it = object.find(key);
        if (it == object.end()) return nullptr;
        Expect(*it, Join(path, key), kind);
        return &*it;
    }
};

}  // namespace engine::json_fields
