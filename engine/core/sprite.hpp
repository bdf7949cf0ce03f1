#pragma once
// A picture for the UI, as the engine's resources load it from a PNG file (resources.hpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Sprite {
    std::string name;
    Vector2 size{100.0f, 100.0f};  // pixels
};

// The width and height a PNG file's header gives; none, and why in `problem`, when the bytes are no
// PNG (wrong signature) or the header is damaged (cut short, not the first chunk, a bad checksum, a
// zero or oversized side). Nothing past the header is read.
std::optional<Vector2> ReadPngSize(const std::vector<std::uint8_t>& bytes, std::string& problem);

}  // namespace engine
