#pragma once
// The in-memory file table that holds every file the game writes, and its image: the whole table
// as one block, stored locally and in the cloud saved game.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Durvik::Porting {

enum class FileMode : std::int32_t { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class SeekOrigin : std::int32_t { Begin = 0, Current = 1, End = 2 };

// Every fault of the file table: file modes, bad positions, an image that cannot be read.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

class VirtualFileSystem {
public:
    // One file: a growable byte buffer whose first `length` bytes are the file.
    class BufferStream {
    public:
        // Larger files are refused rather than grown: no save file comes near it.
        static constexpr std::int64_t kMaxLength = std::int64_t{256} << 20;

        BufferStream();
        explicit BufferStream(std::span<const std::uint8_t> bytes);

        std::int64_t Position = 0;
        std::int64_t length = 0;
        std::vector<std::uint8_t> buffer;

        bool CanRead() const { return true; }
        bool CanSeek() const { return true; }
        bool CanWrite() const { return true; }
        std::int64_t Length() const { return length; }
        void Flush() {}
        std::int32_t Read(std::uint8_t* dest, std::int32_t offset, std::int32_t count);
        std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
        void SetLength(std::int64_t value);
        void Write(const std::uint8_t* src, std::int32_t offset, std::int32_t count);
        std::vector<std::uint8_t>& GetBuffer() { return buffer; }
        // The whole buffer, capacity bytes, not only the file.
        std::vector<std::uint8_t> ToArray() const { return buffer; }
        // The file's bytes.
        std::span<const std::uint8_t> Content() const {
            return {buffer.data(), static_cast<std::size_t>(length)};
        }
        void Close() { closed_ = true; }
        bool IsClosed() const { return closed_; }

    private:
        // Capacity for value bytes; clears what lies between the old length and zeroTo.
        void Grow(std::int64_t value, std::int64_t zeroTo);
        void CheckOpen() const;
        bool closed_ = false;
    };

    // A stream opened on one file of the table; its flush commits the change to the table.
    class FileStream {
    public:
        FileStream(std::string uniquePath, FileMode filemode);
        FileStream(const FileStream&) = delete;
        FileStream& operator=(const FileStream&) = delete;
        // Closes (and so commits) a stream its owner left open.
        ~FileStream();

        FileMode filemode;
        bool hasModifiedFileSystem = false;
        std::shared_ptr<BufferStream> stream;

        bool CanRead() const { return filemode != FileMode::Append; }
        bool CanSeek() const { return true; }
        bool CanWrite() const { return true; }
        std::int64_t Length() const { return stream->Length(); }
        std::int64_t Position() const { return stream->Position; }
        void SetPosition(std::int64_t value) { stream->Position = value; }
        std::int64_t Seek(std::int64_t offset, SeekOrigin origin) { return stream->Seek(offset, origin); }
        std::int32_t Read(std::uint8_t* dest, std::int32_t offset, std::int32_t count);
        void Write(const std::uint8_t* src, std::int32_t offset, std::int32_t count);
        void Write(std::span<const std::uint8_t> bytes);
        void SetLength(std::int64_t value);
        // The rest of the file from the position on.
        std::vector<std::uint8_t> ReadToEnd();
        void Flush();
        void Close();

    private:
        bool closed_ = false;
    };

    // Files in the order they entered the table.
    struct Table {
        std::vector<std::pair<std::string, std::shared_ptr<BufferStream>>> entries;
        std::unordered_map<std::string, std::size_t> index;

        std::shared_ptr<BufferStream> Find(const std::string& path) const;
        void Put(const std::string& path, std::shared_ptr<BufferStream> file);
        bool Remove(const std::string& path);
        void Clear();
    };

    static inline Table files;
    static inline std::int32_t Version = 0;
    static constexpr std::int32_t kFormatVersion = 1;

    static void Initialize() { Version = -1; }
    static bool Exists(const std::string& path) { return files.index.count(path) != 0; }
    static void Delete(const std::string& path);
    static std::vector<std::uint8_t> Serialize();
    // Replaces the table by the files of an image. Throws IOException for an image of another
    // version or one that ends or lies about its counts; the files read before the fault stay.
    static void Deserialize(std::span<const std::uint8_t> data);
};

}  // namespace Durvik::Porting
