#pragma once
// Files of the local file system, and fetches from the streaming data folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.hpp"

namespace engine {

class File {
public:
    // None when the file is missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Atomic: writes "<path>.tmp", flushes it to disk and renames it over the path, so a failed
    // write leaves the old file whole. Creates missing parent folders. False on any failure.
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteAllBytes(const std::string& path, std::string_view bytes);
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    // True when the file is gone afterwards (missing counts).
    static bool Delete(const std::string& path);
};

class Directory {
public:
    static bool Exists(const std::string& path);
    static bool CreateDirectory(const std::string& path);
    // Regular files directly inside (or below, when recursive), sorted by path.
    static std::vector<std::string> GetFiles(const std::string& path, bool recursive = false);
};

// Joins with "/" (an absolute right side wins).
std::string PathCombine(std::string_view a, std::string_view b);

// A fetch of a file from the streaming data folder (or an absolute path, or a "file://" address);
// done in the update phase of the next frame.
class FetchOperation : public AsyncOperation {
public:
    FetchOperation() = default;
    explicit FetchOperation(std::shared_ptr<detail::AsyncState> s) : AsyncOperation(std::move(s)) {}

    // "InProgress", "Success", "ConnectionError" (missing or unreadable file), "ProtocolError".
    std::string result() const;
    std::string error() const;
    const std::vector<std::uint8_t>& data() const;
    std::string text() const;
};

class Streaming {
public:
    // A relative path is taken under Application::streamingAssetsPath().
    static FetchOperation Fetch(std::string_view path);
};

}  // namespace engine
