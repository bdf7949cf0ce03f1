#pragma once
// Minimal form of the in-memory file table, as far as the platform's sync loop reaches it: the
// change counter and the whole table as one image. Same names and signatures as its own work.

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Durvik::Porting {

class VirtualFileSystem {
public:
    static inline std::map<std::string, std::vector<std::uint8_t>> files;
    static inline std::int32_t Version = 0;

    static void Initialize() { Version = -1; }
    static bool Exists(const std::string& path) { return files.count(path) != 0; }

    // int32 1, int32 count, then per file a 7-bit-length path, an int32 length and the data; zero
    // padding up to a power-of-two multiple of 16.
    static std::vector<std::uint8_t> Serialize() {
        std::vector<std::uint8_t> out;
        auto i32 = [&](std::int32_t v) {
            for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
        };
        i32(1);
        i32(static_cast<std::int32_t>(files.size()));
        for (const auto& [path, data] : files) {
            for (std::size_t n = path.size(); ; n >>= 7) {
                out.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
                if (n < 0x80) break;
            }
            out.insert(out.end(), path.begin(), path.end());
            i32(static_cast<std::int32_t>(data.size()));
            out.insert(out.end(), data.begin(), data.end());
        }
        std::size_t capacity = 16;
        while (capacity < out.size()) capacity *= 2;
        out.resize(capacity, 0);
        return out;
    }

    // Replaces the table; throws for an image of another format or one cut short.
    static void Deserialize(std::span<const std::uint8_t> data) {
        files.clear();
        Version = 0;
        if (data.empty()) return;
        std::size_t at = 0;
        auto need = [&](std::size_t n) {
            if (data.size() - at < n) throw std::runtime_error("Unable to read beyond the end of the stream.");
        };
        auto i32 = [&] {
            need(4);
            std::uint32_t v = 0;
            for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(data[at + b]) << (8 * b);
            at += 4;
            return static_cast<std::int32_t>(v);
        };
        if (i32() != 1) throw std::runtime_error("Unsupported File System format");
        const std::int32_t count = i32();
        for (std::int32_t i = 0; i < count; ++i) {
            std::size_t len = 0;
            for (int shift = 0;; shift += 7) {
                need(1);
                const std::uint8_t b = data[at++];
                len |= static_cast<std::size_t>(b & 0x7F) << shift;
                if (!(b & 0x80)) break;
                if (shift > 28) throw std::runtime_error("Bad string length");
            }
            need(len);
            std::string path(reinterpret_cast<const char*>(data.data() + at), len);
            at += len;
            const std::int32_t size = i32();
            if (size < 0) throw std::runtime_error("Bad file length");
            need(static_cast<std::size_t>(size));
            files[path].assign(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += static_cast<std::size_t>(size);
        }
    }
};

}  // namespace Durvik::Porting
