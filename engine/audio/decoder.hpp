#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/result.hpp"

namespace engine::audio {

// The mixer's format: everything is converted to it once, when a sound is decoded.
inline constexpr unsigned kSampleRate = 48000;
inline constexpr unsigned kChannels = 2;

// Decoded audio: interleaved stereo float samples at kSampleRate.
struct PcmBuffer {
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / kChannels; }
};

// Cheap integrity check of an Ogg Vorbis file held in memory: every page's sync and checksum,
// an end-of-stream page with nothing dangling after it, and readable Vorbis headers. It does not
// decode audio, so it is fit for a call that must not block.
Result checkOgg(std::span<const std::uint8_t> bytes);

// checkOgg, and what decodeOgg would refuse in the headers besides: a link whose channels or
// rate the mixer cannot take. Still no audio is decoded; a file that passes fails decodeOgg only
// where its audio packets themselves are damaged.
Result checkOggForDecode(std::span<const std::uint8_t> bytes);

// Full decode into the mixer's format (mono is duplicated, extra channels dropped, other rates
// resampled linearly). A damaged or cut stream is an error; `out` is then left empty.
Result decodeOgg(std::span<const std::uint8_t> bytes, PcmBuffer& out);

}  // namespace engine::audio
