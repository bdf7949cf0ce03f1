#pragma once
// The voice database: the encoded sound of each voice line, by key, as read from "VoicelinesDB.bin".
//
// File layout (little-endian): int32 entry count, then per entry the key (byte count as a 7-bit
// variable-length integer, then UTF-8), an int32 byte count and the bytes of one sound file. Bytes
// after the last entry are ignored.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by Load for data that cannot be read as a database, and by AddFile for a key already there.
// The entries added before the fault stay.
class VoicelinesFileSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VoicelinesFileSet {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    std::size_t Count() const { return files_.size(); }
    bool ContainsKey(const std::string& key) const { return files_.count(key) != 0; }
    // None when the key is missing. The bytes are shared, so they outlive a later Load.
    Bytes operator[](const std::string& key) const;
    void AddFile(const std::string& key, std::vector<std::uint8_t> bytes);
    // Empties the set, then reads every entry in order.
    void Load(std::span<const std::uint8_t> bytes);
    void Clear() { files_.clear(); }

    // The database lock: held for a whole Load, and by the middleware's thread for one key's test
    // and read.
    std::mutex& Lock() const { return lock_; }

    // The file image of a set of entries, in the order given (the content tools and tests write it).
    static std::vector<std::uint8_t> Pack(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries);

private:
    std::map<std::string, Bytes, std::less<>> files_;
    mutable std::mutex lock_;
};
