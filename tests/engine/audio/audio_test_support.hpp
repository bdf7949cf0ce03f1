#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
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
