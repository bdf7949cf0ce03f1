/*
 * Keeps files in memory as growable buffers in an ordered table and turns that table into one byte
 * image and back. A FileStream finds or creates the entry for its path and shares the buffer with
 * the table, so written bytes are in the stored file at once; flushing or closing adds the step of
 * Version that marks a change. The position lives in the shared buffer, so two streams open on one
 * file move the same position. Serialize writes the entries in table order, and Deserialize clears
 * the table before it rebuilds it in the order of the image.
 */
#include "game/platform/virtual_file_system.hpp"

#include <algorithm>
#include <cstring>

namespace Durvik::Porting {

using BufferStream = VirtualFileSystem::BufferStream;
using FileStream = VirtualFileSystem::FileStream;

// ---- BufferStream ----------------------------------------------------------------------------
BufferStream::BufferStream() : buffer(16, 0) {}

// Capacity equals the size given here, so an empty span leaves a buffer of capacity 0, which Grow
// has to handle.
BufferStream::BufferStream(std::span<const std::uint8_t> bytes)
    : length(static_cast<std::int64_t>(bytes.size())), buffer(bytes.begin(), bytes.end()) {}

void BufferStream::CheckOpen() const {
    if (closed_) throw IOException("Cannot access a closed Stream.");
}

std::int32_t BufferStream::Read(std::uint8_t* dest, std::int32_t offset, std::int32_t count) {
    CheckOpen();
    // The clamp below needs an upper bound that is not under its lower bound of 0, so a negative
    // count has to be refused first.
    if (offset < 0 || count < 0) throw IOException("Negative offset or count.");
    if (Position < 0) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    // A position past the end reads nothing rather than a negative count.
    const std::int64_t n = std::clamp<std::int64_t>(length - Position, 0, count);
    if (n > 0) std::memcpy(dest + offset, buffer.data() + Position, static_cast<std::size_t>(n));
    Position += n;
    return static_cast<std::int32_t>(n);
}

// The new position is not checked here. A negative one is refused by the next Read or Write; one
// past the end reads nothing, and a Write there fills the gap with zeros.
std::int64_t BufferStream::Seek(std::int64_t offset, SeekOrigin origin) {
    CheckOpen();
    switch (origin) {
        case SeekOrigin::Begin: Position = offset; break;
        case SeekOrigin::Current: Position += offset; break;
        case SeekOrigin::End: Position = length + offset; break;
    }
    return Position;
}

void BufferStream::Grow(std::int64_t value, std::int64_t zeroTo) {
    // Checked before anything changes, and callers set length after this call, so a refused size
    // leaves the file as it was.
    if (value > kMaxLength) throw IOException("Stream was too long.");
    const auto capacity = static_cast<std::int64_t>(buffer.size());
    if (value > capacity) {
        // Doubling from 16 for a value of 50 gives 32, then 64. Capacity 0 starts from 1, as
        // doubling 0 would loop for ever.
        std::int64_t next = capacity == 0 ? 1 : capacity;
        while (next < value) next *= 2;
        buffer.resize(static_cast<std::size_t>(next), 0);
    }
    // Bytes between the old end and the new one may hold what a longer file once had there; those
    // that a write is about to cover need no clearing.
    if (zeroTo > length)
        std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.begin() + static_cast<std::ptrdiff_t>(zeroTo), 0);
}

void BufferStream::SetLength(std::int64_t value) {
    CheckOpen();
    value = std::max<std::int64_t>(value, 0);
    // Shrinking changes length alone: the old bytes stay in the buffer and Position may end up
    // past the end. A later extension clears those bytes through Grow.
    Grow(value, value);
    length = value;
}

void BufferStream::Write(const std::uint8_t* src, std::int32_t offset, std::int32_t count) {
    CheckOpen();
    if (offset < 0 || count < 0) throw IOException("Negative offset or count.");
    if (Position < 0) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    // Writing inside the file keeps its length: length 10, position 2 and count 3 give 10, while
    // position 8 and count 5 give 13.
    const std::int64_t end = std::max(Position + count, length);
    // With length 4, position 10 and count 2, bytes 4 to 9 are cleared and the copy fills 10 and
    // 11. A count of 0 past the end still extends the file to Position, so then the clearing runs
    // to the new end.
    Grow(end, count > 0 ? Position : end);
    length = end;
    // An empty span can bring a null src, which memcpy must not be given even for zero bytes.
    if (count > 0) std::memcpy(buffer.data() + Position, src + offset, static_cast<std::size_t>(count));
    Position += count;
}

// ---- FileStream ------------------------------------------------------------------------------
FileStream::FileStream(std::string uniquePath, FileMode mode) : filemode(mode) {
    // Makes both slash styles open the same entry. Delete and Exists look the path up as given, so
    // their callers need forward slashes.
    std::replace(uniquePath.begin(), uniquePath.end(), '\\', '/');
    auto& table = VirtualFileSystem::files;
    // Shared ownership keeps the buffer alive for this stream even after the entry leaves the
    // table; Remove closes the buffer, so later reads and writes then throw.
    stream = table.Find(uniquePath);
    const bool exists = stream != nullptr;
    auto add = [&] {
        stream = std::make_shared<BufferStream>();
        table.Put(uniquePath, stream);
        // Creation alone counts as a change, so opening and closing a new empty file still raises
        // Version.
        hasModifiedFileSystem = true;
    };
    switch (mode) {
        case FileMode::CreateNew:
            if (exists) throw IOException("File already exists");
            add();
            break;
        case FileMode::Create:
        case FileMode::Truncate:
            if (!exists) {
                if (mode == FileMode::Truncate) throw FileNotFoundException("File does not exists");
                add();
                break;
            }
            // The file is emptied in place, keeping the buffer object and its capacity, so other
            // streams open on it see it empty too.
            stream->Position = 0;
            stream->length = 0;
            hasModifiedFileSystem = true;
            break;
        case FileMode::Open:
            if (!exists) throw FileNotFoundException("File does not exists");
            stream->Position = 0;
            break;
        case FileMode::OpenOrCreate:
            if (!exists) add();
            else stream->Position = 0;
            break;
        case FileMode::Append:
            if (!exists) add();
            else stream->Position = stream->length;
            break;
        default: throw IOException("Invalid file mode");
    }
}

FileStream::~FileStream() {
    // A destructor must not let an exception out, as that would end the program.
    try {
        Close();
    } catch (...) {
    }
}

std::int32_t FileStream::Read(std::uint8_t* dest, std::int32_t offset, std::int32_t count) {
    if (closed_) throw IOException("Cannot access a closed file.");
    return stream->Read(dest, offset, count);
}

void FileStream::Write(const std::uint8_t* src, std::int32_t offset, std::int32_t count) {
    if (closed_) throw IOException("Cannot access a closed file.");
    stream->Write(src, offset, count);
    // Set after the write, so one that throws does not mark a change.
    hasModifiedFileSystem = true;
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    // Checked on the full size before the cast, since a larger size could be cut to a wrong int32
    // count.
    if (bytes.size() > static_cast<std::size_t>(BufferStream::kMaxLength)) throw IOException("Stream was too long.");
    Write(bytes.data(), 0, static_cast<std::int32_t>(bytes.size()));
}

void FileStream::SetLength(std::int64_t value) {
    if (closed_) throw IOException("Cannot access a closed file.");
    stream->SetLength(value);
    hasModifiedFileSystem = true;
}

std::vector<std::uint8_t> FileStream::ReadToEnd() {
    // A position past the end gives a negative rest, which becomes 0 and returns an empty vector.
    const std::int64_t rest = std::max<std::int64_t>(0, Length() - Position());
    std::vector<std::uint8_t> out(static_cast<std::size_t>(rest));
    if (rest > 0) out.resize(static_cast<std::size_t>(Read(out.data(), 0, static_cast<std::int32_t>(rest))));
    return out;
}

// Several writes before one flush raise Version by 1, and a flush with nothing new leaves it
// alone.
void FileStream::Flush() {
    if (!hasModifiedFileSystem) return;
    ++VirtualFileSystem::Version;
    hasModifiedFileSystem = false;
}

void FileStream::Close() {
    if (closed_) return;
    // Flushes before marking the stream closed. The shared buffer stays open for other streams,
    // and a second call, such as the destructor's after an explicit Close, does nothing.
    Flush();
    closed_ = true;
}

// ---- the table ---------------------------------------------------------------------------------
std::shared_ptr<BufferStream> VirtualFileSystem::Table::Find(const std::string& path) const {
    auto it = index.find(path);
    return it == index.end() ? nullptr : entries[it->second].second;
}

void VirtualFileSystem::Table::Put(const std::string& path, std::shared_ptr<BufferStream> file) {
    // For a known path emplace keeps the old position, so the file is replaced in its place and
    // the order of the table holds. A new path gets the index its entry is about to take.
    auto [it, added] = index.emplace(path, entries.size());
    if (added) entries.emplace_back(path, std::move(file));
    else entries[it->second].second = std::move(file);
}

bool VirtualFileSystem::Table::Remove(const std::string& path) {
    auto it = index.find(path);
    if (it == index.end()) return false;
    const std::size_t at = it->second;
    // Closing the buffer makes streams that still hold it throw, rather than write to a file the
    // table has dropped.
    entries[at].second->Close();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    index.erase(it);
    // Positions behind the gap move down by one: removing b from a, b, c turns c's index from 2
    // into 1. Skipping this would make Find return the wrong file or read past the entries.
    for (auto& [p, i] : index)
        if (i > at) --i;
    return true;
}

void VirtualFileSystem::Table::Clear() {
    entries.clear();
    index.clear();
}

void VirtualFileSystem::Delete(const std::string& path) {
    // Deleting a path that is not there is no change and leaves Version alone.
    if (files.Remove(path)) ++Version;
}

// ---- the image ---------------------------------------------------------------------------------
namespace {

void PutInt32(BufferStream& out, std::int32_t v) {
    // Lowest byte first, whatever the host's byte order: 300 is written as 44, 1, 0, 0.
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    out.Write(b, 0, 4);
}

void PutString(BufferStream& out, const std::string& s) {
    std::uint8_t prefix[5];
    int n = 0;
    auto v = static_cast<std::uint32_t>(s.size());
    // Seven bits per byte, low bits first, with the top bit set while more follow: a size of 300
    // becomes 0xAC, 0x02. A 32-bit value needs at most five bytes, the size of prefix.
    while (v >= 0x80) {
        prefix[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    prefix[n++] = static_cast<std::uint8_t>(v);
    out.Write(prefix, 0, n);
    out.Write(reinterpret_cast<const std::uint8_t*>(s.data()), 0, static_cast<std::int32_t>(s.size()));
}

// Reads an image with every count and length checked against the bytes that are there.
class ImageReader {
public:
    // Holds a view of the image and does not own it, so the image must outlive the reader and the
    // spans Bytes returns.
    explicit ImageReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::int32_t Int32() {
        Need(4);
        std::uint32_t v = 0;
        // Built unsigned and converted at the end, so a stored negative value comes back negative
        // and the callers can refuse it.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data_[at_ + i]) << (8 * i);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    std::string String() {
        std::uint32_t count = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes use shifts 0 to 28; a sixth would shift by 35, past the width of the
            // count.
            if (shift == 35) throw IOException("Too many bytes in what should have been a 7 bit encoded Int32.");
            Need(1);
            const std::uint8_t b = data_[at_++];
            count |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (count > INT32_MAX) throw IOException("Invalid string length in the image.");
        Need(count);
        std::string s(reinterpret_cast<const char*>(data_.data() + at_), count);
        at_ += count;
        return s;
    }
    std::span<const std::uint8_t> Bytes(std::int32_t count) {
        // Refused before the cast to size_t, which would turn a negative length into a huge one.
        if (count < 0) throw IOException("Negative file length in the image.");
        Need(static_cast<std::size_t>(count));
        auto s = data_.subspan(at_, static_cast<std::size_t>(count));
        at_ += static_cast<std::size_t>(count);
        return s;
    }
    std::size_t Left() const { return data_.size() - at_; }

private:
    void Need(std::size_t n) const {
        // Compared with the bytes left rather than by adding n to at_, a sum that could wrap
        // around.
        if (n > Left()) throw IOException("Unable to read beyond the end of the stream.");
    }
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> VirtualFileSystem::Serialize() {
    // The stream starts at the capacity its doublings from 16 would reach, so the image is built
    // without copying it again and again.
    std::int64_t size = 8;
    for (const auto& [path, file] : files.entries) {
        std::int64_t prefix = 1;
        for (auto v = path.size(); v >= 0x80; v >>= 7) ++prefix;
        // Prefix, path, four-byte length and data: one file with a 5-character path and 10 bytes
        // gives 8 + 1 + 5 + 4 + 10 = 28, so the image takes 32 bytes and ends in 4 zeros.
        size += prefix + static_cast<std::int64_t>(path.size()) + 4 + file->length;
    }
    std::int64_t capacity = 16;
    while (capacity < size) capacity *= 2;
    if (capacity > BufferStream::kMaxLength) throw IOException("Stream was too long.");
    BufferStream out;
    // Fills the buffer but leaves length at 0, so the writes start at the front and Grow finds the
    // capacity already there.
    out.buffer.assign(static_cast<std::size_t>(capacity), 0);
    PutInt32(out, kFormatVersion);
    PutInt32(out, static_cast<std::int32_t>(files.entries.size()));
    for (const auto& [path, file] : files.entries) {
        PutString(out, path);
        PutInt32(out, static_cast<std::int32_t>(file->length));
        // Writes the file's length in bytes and leaves out the spare capacity behind it.
        out.Write(file->buffer.data(), 0, static_cast<std::int32_t>(file->length));
    }
    // The stream is this function's own: its whole buffer is the image that ToArray would copy.
    return std::move(out.buffer);
}

void VirtualFileSystem::Deserialize(std::span<const std::uint8_t> data) {
    Version = 0;
    // The old table is gone before the image is checked, so a caller that may need it again must
    // keep an image of it first. An empty image gives an empty table.
    files.Clear();
    if (data.empty()) return;
    ImageReader in(data);
    if (in.Int32() != kFormatVersion) throw IOException("Unsupported File System format");
    // With 12 bytes left the limit is 12 / 5 = 2 files, so a count of 3 is refused before the loop
    // begins.
    const std::int32_t count = in.Int32();
    // Every file takes at least a one-byte path prefix and a four-byte length.
    if (count < 0 || static_cast<std::size_t>(count) > in.Left() / 5)
        throw IOException("File count " + std::to_string(count) + " does not fit the image.");
    for (std::int32_t i = 0; i < count; ++i) {
        std::string path = in.String();
        const std::int32_t length = in.Int32();
        // Copies the bytes, so the table does not depend on the image after this call.
        auto file = std::make_shared<BufferStream>(in.Bytes(length));
        // Leaves the position at the end, as after writing the bytes; opening a FileStream sets it
        // anew for its mode.
        file->Position = file->length;
        // A path that occurs twice in the image keeps its first place in the order and takes the
        // later contents.
        files.Put(path, std::move(file));
    }
}

}  // namespace Durvik::Porting
