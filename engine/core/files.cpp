/*
 * Reads, writes, lists and deletes local files on POSIX calls and std::filesystem, and serves
 * fetches from the streaming folder. Failures come back as return values: error codes and errno
 * turn into an error text, an empty optional or false. File::Read does the reading for the byte,
 * text and fetch variants, and the string_view overload of WriteAllBytes does the writing for the
 * others. A fetch reads its file during the call, then leaves the finished result with the running
 * engine, which reports it a frame later.
 */
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/application.hpp"
#include "engine/core/engine_internal.hpp"

namespace fs = std::filesystem;

namespace engine {

FileContents File::Read(const std::string& path) {
    FileContents out;
    // Drops any bytes already read, so a failed read never hands back part of a file, and sets the
    // text that makes ok() false.
    auto fail = [&](const std::string& why) {
        out.bytes.clear();
        out.error = path + ": " + why;
        return out;
    };
    // Not blocking: a pipe where the file should be must not hang the reader.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // errno is copied first because later calls, such as close below, may overwrite it.
        const int err = errno;
        out.missing = err == ENOENT;
        return fail(out.missing ? "no such file" : std::generic_category().message(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(std::generic_category().message(err));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("is a folder, not a file");
    }
    // With O_NONBLOCK a pipe opens at once even without a writer, so it gets this far and is
    // turned away here, before any read.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("is not a regular file");
    }
    // The size is a hint only (files of /proc report 0): read to the end.
    if (st.st_size > 0) out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(std::generic_category().message(err));
        }
        if (n == 0) break;
        out.bytes.insert(out.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path) {
    FileContents c = Read(path);
    if (!c.ok()) return std::nullopt;
    // The move is needed: a member of a local is not moved implicitly on return, so the whole
    // buffer would be copied.
    return std::move(c.bytes);
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
    FileContents c = Read(path);
    if (!c.ok()) return std::nullopt;
    return c.text();
}

namespace {
constexpr std::string_view kTemporarySuffix = ".tmp";

// "<path>.<process>.<count>.tmp": unique among the writes of this process and of any other.
std::string TemporaryName(const std::string& path) {
    // Atomic, so two threads saving the same path at once still get different names, such as
    // "a.json.812.1.tmp" and "a.json.812.2.tmp".
    static std::atomic<std::uint64_t> count{0};
    return path + "." + std::to_string(::getpid()) + "." + std::to_string(++count) + std::string(kTemporarySuffix);
}
}  // namespace

bool File::WriteAllBytes(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path p(path);
    // The error is ignored here because a folder that could not be made shows up as a failed open
    // just below.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The temporary sits in the target's own folder, since rename cannot cross file systems.
    const std::string tmp = TemporaryName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    // write may take fewer bytes than asked, so the loop advances by what was accepted. Empty
    // input skips it and still produces an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The flush must come before the rename; otherwise a crash could leave the new name pointing
    // at contents that never reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false;
    // close runs even after a failure, so the descriptor is not leaked, and its own error counts
    // because some file systems report a failed write only then.
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // make the rename itself durable; best effort
    std::string dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    // The new contents are already in place under the path, so a failure from here on does not
    // change the result.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool File::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
bool File::WriteAllText(const std::string& path, std::string_view text) { return WriteAllBytes(path, text); }

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool File::Delete(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    fs::remove(path, ec);
    // Judged by what is there afterwards, not by what remove returns, which is false for a file
    // that was already missing.
    return !fs::exists(path, ec);
}

int File::RemoveStaleTemporaries(const std::string& folder, std::string_view fileName) {
    const std::string prefix = fileName.empty() ? std::string() : std::string(fileName) + ".";
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // For "a.json" the prefix is "a.json." with 7 characters, so the shortest match is 7 - 1 +
        // 4 = 10, the length of "a.json.tmp", where prefix and suffix share a dot. The max keeps
        // an empty prefix from wrapping below zero. The length test also guards the suffix compare
        // below, whose start would otherwise underflow.
        const std::string name = it->path().filename().string();
        // The legacy "<file>.tmp" counts too: its "." is the one after the file's name.
        const std::size_t shortest = std::max(prefix.size(), std::size_t{1}) - 1 + kTemporarySuffix.size();
        if (!it->is_regular_file(ec) || name.size() < shortest) continue;
        if (name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0)
            continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
bool Directory::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks again instead of using create_directories' result, which is false when the folder
    // already existed.
    return fs::is_directory(path, ec);
}
std::vector<std::string> Directory::GetFiles(const std::string& path, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return out;
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec)) out.push_back(it->path().string());
    } else {
        for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) out.push_back(it->path().string());
    }
    // Directory iteration has no defined order, so sorting keeps the result the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string PathCombine(std::string_view a, std::string_view b) {
    // "data" and "a.json" give "data/a.json", as do "data/" and "a.json"; "data" and "/a.json"
    // give "/a.json".
    if (a.empty() || (!b.empty() && b.front() == '/')) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    if (out.back() != '/') out.push_back('/');
    out.append(b);
    return out;
}

// ---------------------------------------------------------------------------------------------

std::string FetchOperation::result() const { return state_ ? state_->result : std::string("ConnectionError"); }
std::string FetchOperation::error() const { return state_ ? state_->error : std::string(); }
const std::vector<std::uint8_t>& FetchOperation::data() const {
    // Shared empty list, so the returned reference stays valid for an operation without state.
    static const std::vector<std::uint8_t> none;
    return state_ ? state_->data : none;
}
std::string FetchOperation::text() const {
    const auto& d = data();
    return std::string(d.begin(), d.end());
}

namespace detail {
void CompleteOperation(const std::shared_ptr<AsyncState>& op);
}

FetchOperation Streaming::Fetch(std::string_view path) {
    auto op = std::make_shared<detail::AsyncState>();
    op->kind = detail::AsyncKind::Fetch;
    std::string p(path);
    bool remote = p.rfind("http://", 0) == 0 || p.rfind("https://", 0) == 0;
    if (p.rfind("file://", 0) == 0) p = p.substr(7);
    if (remote) {
        op->result = "ProtocolError";
        op->error = "Remote addresses are not supported";
    } else {
        if (p.empty() || p.front() != '/') p = PathCombine(Application::streamingAssetsPath(), p);
        if (auto bytes = File::ReadAllBytes(p)) {
            op->result = "Success";
            op->data = std::move(*bytes);
        } else {
            op->result = "ConnectionError";
            op->error = "Cannot connect to destination host";
        }
    }
    detail::EngineImpl* e = detail::CurrentImpl();
    // With no engine there are no frames to wait for, so the operation completes before Fetch
    // returns. Otherwise it is queued as due on the next frame, with its result already filled in.
    if (!e) {
        detail::CompleteOperation(op);
    } else {
        op->dueFrame = e->frame + 1;
        op->progress = 0.0f;
        e->fetches.push_back(op);
    }
    return FetchOperation(op);
}

}  // namespace engine
