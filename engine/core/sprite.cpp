/*
 * Reads a PNG picture's width and height from the front of a byte buffer, without decoding pixels.
 * The checks run from signature to length to header fields to checksum, and that order matters:
 * the helper that reads numbers tests no bounds, so the length check must come first.
 */
#include "engine/core/sprite.hpp"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// signature, the header chunk's length and type, its 13 bytes of data and its checksum
constexpr std::size_t kHeaderEnd = 8 + 8 + 13 + 4;
// PNG's own limit on a side
constexpr std::uint32_t kMaxSide = 0x7FFFFFFFu;

// Needs four bytes from `at` on. Each is widened before its shift so that a high top byte cannot
// land in an int's sign bit; 00 00 01 00 gives 256.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// Table-driven CRC-32 as PNG uses it, low bit first, with the value inverted at the start and the
// end. The table is built on the first call.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

std::optional<Vector2> ReadPngSize(const std::vector<std::uint8_t>& bytes, std::string& problem) {
    if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        problem = "not a PNG picture (wrong signature)";
        return std::nullopt;
    }
    if (bytes.size() < kHeaderEnd) {
        problem = "a damaged PNG picture (cut short before the end of its header)";
        return std::nullopt;
    }
    if (BigEndian(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        problem = "a damaged PNG picture (its first chunk is no 13-byte IHDR)";
        return std::nullopt;
    }
    // The checksum covers the chunk's type and data, bytes 12 to 28, but not its length field.
    if (Crc32(bytes.data() + 12, 4 + 13) != BigEndian(bytes, 29)) {
        problem = "a damaged PNG picture (the IHDR checksum does not match)";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        problem = "a damaged PNG picture (a side of " + std::to_string(width == 0 || width > kMaxSide ? width : height) +
                  " pixels)";
        return std::nullopt;
    }
    // Sides above 16777216 may be rounded, as a float holds 24 significant bits.
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
