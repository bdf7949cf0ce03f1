#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/result.hpp"

namespace engine::audio {

// Where the mixer's blocks go: interleaved stereo float at 48 kHz, written from the mixer's thread.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(std::span<const float> interleaved) = 0;
  // Called once when the system shuts down, after the last block.
  virtual void close() {}
};

// The default output of a headless run: blocks are mixed and dropped.
class NullSink final : public Sink {
 public:
  void write(std::span<const float>) override {}
};

// Records the output as a 16-bit PCM WAV file; the header's sizes are written on close.
class WavFileSink final : public Sink {
 public:
  static Result create(const std::string& path, std::shared_ptr<WavFileSink>* out);
  ~WavFileSink() override;
  void write(std::span<const float> interleaved) override;
  void close() override;
  std::uint64_t framesWritten() const;

 private:
  explicit WavFileSink(std::FILE* f) : file_(f) {}
  void writeHeader();
  mutable std::mutex mutex_;
  std::FILE* file_;
  std::uint64_t frames_ = 0;
};

// Keeps every block in memory, for tests that measure what was heard.
class CaptureSink final : public Sink {
 public:
  void write(std::span<const float> interleaved) override;
  std::vector<float> samples() const;

 private:
  mutable std::mutex mutex_;
  std::vector<float> samples_;
};

// Reads a WAV file written by WavFileSink back as interleaved float; false when it is not one.
bool readWavFile(const std::string& path, std::vector<float>* interleaved, unsigned* rate, unsigned* channels);

}  // namespace engine::audio
