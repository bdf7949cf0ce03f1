#pragma once
// Files of the local file system, and fetches from the streaming data folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.hpp"

namespace engine {

// What reading a whole file gave: its bytes, or why there are none.
struct FileContents {
    std::vector<std::uint8_t> bytes;
    // Empty after a good read; otherwise "<path>: <reason>", ready for a log line.
    std::string error;
    // Nothing at all exists at the path, which many callers take as "use the defaults" silently.
    bool missing = false;

    bool ok() const { return error.empty(); }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

class File {
public:
    // Every file the engine and the game read goes through here. It never throws: a missing file, a
    // folder or a device where the file should be, and a failed read all come back as an error.
    static FileContents Read(const std::string& path);
    // None on any of those failures.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Atomic: writes a temporary "<path>.<unique>.tmp" beside it, flushes it to disk and renames it
    // over the path, so a failed or interrupted write leaves the old file whole. Each write has its
    // own temporary, so two writers never share one. Creates missing parent folders. False on any
    // failure.
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteAllBytes(const std::string& path, std::string_view bytes);
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    // True when the file is gone afterwards (missing counts).
    static bool Delete(const std::string& path);
    // Removes the temporaries that interrupted writes left in `folder`: all of them, or only those of
    // the file named `fileName` when one is given. For a store's start, before it writes anything.
    // Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder, std::string_view fileName = {});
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
