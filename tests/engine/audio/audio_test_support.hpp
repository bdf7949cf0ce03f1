#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/decoder.hpp"
#include "engine/audio/project.hpp"

namespace audio_test {

inline std::string fixture(const std::string& name) { return std::string(AUDIO_FIXTURES) + "/" + name; }

inline std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
  std::ifstream in(fixture(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline engine::audio::Project testProject() { return engine::audio::loadProjectFile(fixture("project.json")); }

// Ogg pages of a well-formed file, as {offset, size}.
inline std::vector<std::pair<std::size_t, std::size_t>> oggPages(const std::vector<std::uint8_t>& b) {
  std::vector<std::pair<std::size_t, std::size_t>> pages;
  std::size_t pos = 0;
  while (pos + 27 <= b.size() && b[pos] == 'O' && b[pos + 1] == 'g' && b[pos + 2] == 'g' && b[pos + 3] == 'S') {
    const std::size_t segments = b[pos + 26];
    std::size_t size = 27 + segments;
    for (std::size_t k = 0; k < segments && pos + 27 + k < b.size(); ++k) size += b[pos + 27 + k];
    pages.emplace_back(pos, size);
    pos += size;
  }
  return pages;
}

// Writes a page's checksum after its bytes were edited, so that only the edit is wrong with it.
inline void resealOggPage(std::vector<std::uint8_t>& b, std::pair<std::size_t, std::size_t> page) {
  for (std::size_t k = 22; k < 26; ++k) b[page.first + k] = 0;
  std::uint32_t crc = 0;
  for (std::size_t k = 0; k < page.second; ++k) {
    crc ^= static_cast<std::uint32_t>(b[page.first + k]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  for (std::size_t k = 0; k < 4; ++k) b[page.first + 22 + k] = static_cast<std::uint8_t>(crc >> (8 * k));
}

// tone_440.ogg claiming a sample rate of `rate` in its identification header.
inline std::vector<std::uint8_t> toneAtRate(std::uint32_t rate) {
  auto b = fixtureBytes("tone_440.ogg");
  auto first = oggPages(b).front();
  const std::size_t packet = first.first + 27 + b[first.first + 26];
  for (std::size_t k = 0; k < 4; ++k) b[packet + 12 + k] = static_cast<std::uint8_t>(rate >> (8 * k));
  resealOggPage(b, first);
  return b;
}

// Root mean square of interleaved stereo samples between two times in seconds.
inline double rms(const std::vector<float>& s, double from, double to) {
  auto a = static_cast<std::size_t>(from * engine::audio::kSampleRate) * 2;
  auto b = std::min(s.size(), static_cast<std::size_t>(to * engine::audio::kSampleRate) * 2);
  if (b <= a) return 0.0;
  double sum = 0.0;
  for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

}  // namespace audio_test
