#pragma once
// Minimal forms of the scene directors' types that the audio service names before the directors
// exist.

#include <cstdint>
#include <string>

#include "engine/core/value_text.hpp"

// The hub objects that open a memory.
enum class MemoryItemEnum : std::int32_t {
    peppermintBox = 0, lighter = 1, conch = 2, book = 3, brush = 4, miror = 5, phone = 6, sunglasses = 7,
    crucifix = 8, key = 9, None = 10,
};

inline std::string MemoryItemName(MemoryItemEnum item) {
    return engine::EnumText(item, {{0, "peppermintBox"}, {1, "lighter"}, {2, "conch"}, {3, "book"}, {4, "brush"},
                                   {5, "miror"}, {6, "phone"}, {7, "sunglasses"}, {8, "crucifix"}, {9, "key"},
                                   {10, "None"}});
}
