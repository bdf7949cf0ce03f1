/*
 * Records the mixed blocks to a WAV file or in memory, and reads such a file back as float. A file
 * sink writes its 44-byte header at once with zero sizes, appends samples block by block, and on
 * close rewrites the header from the frames it counted. Each recording sink has its own mutex, so
 * another thread may ask for its count or samples while blocks arrive.
 */
#include "engine/audio/sink.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/audio/decoder.hpp"
#include "engine/core/files.hpp"

namespace engine::audio {
namespace {

void putU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void putU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
std::uint32_t getU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t getU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::size_t kHeaderSize = 44;

}  // namespace

Result WavFileSink::create(const std::string& path, std::shared_ptr<WavFileSink>* out) {
  if (out == nullptr) return Result::ErrInvalidParam;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return Result::ErrOutputInit;
  out->reset(new WavFileSink(f));
  (*out)->writeHeader();
  return Result::Ok;
}

WavFileSink::~WavFileSink() { close(); }

void WavFileSink::writeHeader() {
  std::array<std::uint8_t, kHeaderSize> h{};
  // The RIFF size at offset 4 also counts 36 header bytes, so the data size is capped to keep that
  // 32-bit sum from wrapping. One second is 48000 * 4 = 192000 bytes.
  auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames_ * 4, 0xFFFFFFFFu - 36));
  std::memcpy(h.data(), "RIFF", 4);
  putU32(h.data() + 4, 36 + dataBytes);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  putU32(h.data() + 16, 16);
  putU16(h.data() + 20, 1);  // integer PCM
  putU16(h.data() + 22, kChannels);
  putU32(h.data() + 24, kSampleRate);
  putU32(h.data() + 28, kSampleRate * kChannels * 2);
  putU16(h.data() + 32, kChannels * 2);
  putU16(h.data() + 34, 16);
  std::memcpy(h.data() + 36, "data", 4);
  putU32(h.data() + 40, dataBytes);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h.data(), 1, h.size(), file_);
  // Back to the end, so that the next block is appended after the samples already there.
  std::fseek(file_, 0, SEEK_END);
}

void WavFileSink::write(std::span<const float> interleaved) {
  std::lock_guard lk(mutex_);
  if (file_ == nullptr) return;
  std::vector<std::uint8_t> bytes(interleaved.size() * 2);
  for (std::size_t i = 0; i < interleaved.size(); ++i) {
    // Clamped because summed sounds can pass 1, which 16 bits cannot hold. 0.5 becomes 16384 and
    // -1 becomes -32767.
    float s = std::clamp(interleaved[i], -1.0f, 1.0f);
    auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    putU16(bytes.data() + 2 * i, static_cast<std::uint16_t>(v));
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  frames_ += interleaved.size() / kChannels;
}

void WavFileSink::close() {
  std::lock_guard lk(mutex_);
  // The destructor closes too, so a second close must find nothing to do.
  if (file_ == nullptr) return;
  writeHeader();
  std::fclose(file_);
  file_ = nullptr;
}

std::uint64_t WavFileSink::framesWritten() const {
  std::lock_guard lk(mutex_);
  return frames_;
}

void CaptureSink::write(std::span<const float> interleaved) {
  std::lock_guard lk(mutex_);
  samples_.insert(samples_.end(), interleaved.begin(), interleaved.end());
}

std::vector<float> CaptureSink::samples() const {
  std::lock_guard lk(mutex_);
  return samples_;
}

bool readWavFile(const std::string& path, std::vector<float>* interleaved, unsigned* rate, unsigned* channels) {
  FileContents file = File::Read(path);
  if (!file.ok()) return false;
  const std::vector<std::uint8_t>& bytes = file.bytes;
  // Accepts only the fixed layout writeHeader makes; a WAV with other chunks before its data is
  // refused.
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0 || getU16(bytes.data() + 20) != 1 ||
      getU16(bytes.data() + 34) != 16 || std::memcmp(bytes.data() + 36, "data", 4) != 0)
    return false;
  std::uint32_t dataBytes = getU32(bytes.data() + 40);
  // The length test above keeps this subtraction from wrapping.
  if (dataBytes > bytes.size() - kHeaderSize) return false;
  if (rate) *rate = getU32(bytes.data() + 24);
  if (channels) *channels = getU16(bytes.data() + 22);
  if (interleaved) {
    interleaved->resize(dataBytes / 2);
    for (std::size_t i = 0; i < interleaved->size(); ++i) {
      auto v = static_cast<std::int16_t>(getU16(bytes.data() + kHeaderSize + 2 * i));
      (*interleaved)[i] = static_cast<float>(v) / 32767.0f;
    }
  }
  return true;
}

}  // namespace engine::audio
