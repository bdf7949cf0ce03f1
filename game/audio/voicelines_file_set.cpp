/*
 * Reads and writes the image of the voice database. Load takes the image through a Reader, which
 * throws before it would step past the end, and hands each sound to AddFile; Pack writes the same
 * layout. Nothing here takes the database lock, so a caller that shares a set between threads
 * holds it around these calls.
 */
#include "game/audio/voicelines_file_set.hpp"

#include <cstring>

namespace {

// Reads the file image, every count and length checked against the bytes that are left.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}
    // pos_ moves only after a check against this value, so it never passes the size and the
    // subtraction cannot wrap.
    std::size_t left() const { return b_.size() - pos_; }

    std::int32_t Int32(const char* what) {
        if (left() < 4) throw VoicelinesFileSetError(std::string("VoicelinesDB: the data ends inside ") + what);
        std::uint32_t v = 0;
        // The low byte comes first whatever the machine's byte order: 2C 01 00 00 gives 44 + 256 =
        // 300.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }

    // A 7-bit variable-length byte count, at most five bytes and within an int32.
    std::size_t Length7() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (left() < 1) throw VoicelinesFileSetError("VoicelinesDB: the data ends inside a key length");
            const std::uint8_t byte = b_[pos_++];
            // The fifth byte may add only bits 28 to 30, which keeps the result within an int32.
            // The mask also refuses a continuation bit, so no sixth byte is read.
            if (shift == 28 && (byte & 0xF8) != 0)
                throw VoicelinesFileSetError("VoicelinesDB: a key length is out of range");
            v |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return v;
        }
        throw VoicelinesFileSetError("VoicelinesDB: a key length is out of range");
    }

    std::span<const std::uint8_t> Take(std::size_t n, const char* what) {
        if (left() < n) throw VoicelinesFileSetError(std::string("VoicelinesDB: the data ends inside ") + what);
        auto s = b_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

VoicelinesFileSet::Bytes VoicelinesFileSet::operator[](const std::string& key) const {
    auto it = files_.find(key);
    return it == files_.end() ? nullptr : it->second;
}

void VoicelinesFileSet::AddFile(const std::string& key, std::vector<std::uint8_t> bytes) {
    // A duplicate leaves the first entry as it was.
    if (files_.count(key)) throw VoicelinesFileSetError("VoicelinesDB: the key " + key + " is already present");
    files_.emplace(key, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

void VoicelinesFileSet::Load(std::span<const std::uint8_t> bytes) {
    // The old entries go before the new data is looked at, so a failed load does not bring them
    // back.
    files_.clear();
    Reader r(bytes);
    const std::int32_t count = r.Int32("the entry count");
    if (count < 0) throw VoicelinesFileSetError("VoicelinesDB: the entry count " + std::to_string(count) + " is negative");
    // The count is not trusted: each entry is read only from the bytes that are there.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t keyLength = r.Length7();
        auto keyBytes = r.Take(keyLength, "a key");
        std::string key(reinterpret_cast<const char*>(keyBytes.data()), keyBytes.size());
        const std::int32_t length = r.Int32("a sound length");
        if (length < 0) throw VoicelinesFileSetError("VoicelinesDB: the sound of " + key + " has a negative length");
        auto sound = r.Take(static_cast<std::size_t>(length), "a sound");
        // The sound is copied out, so the set does not depend on the input buffer afterwards. A
        // length of zero is accepted and gives a present but empty entry.
        AddFile(key, std::vector<std::uint8_t>(sound.begin(), sound.end()));
    }
}

std::vector<std::uint8_t> VoicelinesFileSet::Pack(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
    std::vector<std::uint8_t> out;
    PutInt32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, bytes] : entries) {
        std::size_t n = key.size();
        // Writes seven bits at a time, lowest first: 300 becomes AC 02. An empty key still needs
        // its length byte, hence the test at the end of the loop.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            out.push_back(b);
        } while (n);
        out.insert(out.end(), key.begin(), key.end());
        PutInt32(out, static_cast<std::uint32_t>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}
