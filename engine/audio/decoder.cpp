#include "engine/audio/decoder.hpp"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::audio {
namespace {

struct MemorySource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

std::size_t memRead(void* ptr, std::size_t size, std::size_t count, void* src) {
  auto* m = static_cast<MemorySource*>(src);
  if (size == 0) return 0;
  std::size_t want = size * count;
  std::size_t left = m->size - m->pos;
  std::size_t n = std::min(want, left);
  std::memcpy(ptr, m->data + m->pos, n);
  m->pos += n;
  return n / size;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemorySource*>(src);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->pos);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->size);
  else if (whence != SEEK_SET) return -1;
  ogg_int64_t p = base + offset;
  if (p < 0 || p > static_cast<ogg_int64_t>(m->size)) return -1;
  m->pos = static_cast<std::size_t>(p);
  return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemorySource*>(src)->pos); }

constexpr long kMinRate = 1000;
constexpr long kMaxRate = 384000;

const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

Result openResult(int rc) {
  switch (rc) {
    case 0: return Result::Ok;
    case OV_ENOTVORBIS: return Result::ErrFormat;
    case OV_EREAD: return Result::ErrFileEof;
    default: return Result::ErrFileBad;
  }
}

// Holds the vorbisfile state so every early return clears it.
class VorbisFile {
 public:
  explicit VorbisFile(std::span<const std::uint8_t> bytes) : src_{bytes.data(), bytes.size(), 0} {
    rc_ = ov_open_callbacks(&src_, &vf_, nullptr, 0, kMemoryCallbacks);
  }
  ~VorbisFile() {
    if (rc_ == 0) ov_clear(&vf_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;
  int openCode() const { return rc_; }
  OggVorbis_File* get() { return &vf_; }

 private:
  MemorySource src_;
  OggVorbis_File vf_{};
  int rc_ = -1;
};

// Converts one decoded block of `n` frames into stereo and appends it.
void appendStereo(std::vector<float>& dst, float** pcm, int channels, long n) {
  std::size_t base = dst.size();
  dst.resize(base + static_cast<std::size_t>(n) * 2);
  float* out = dst.data() + base;
  const float* l = pcm[0];
  const float* r = channels > 1 ? pcm[1] : pcm[0];
  for (long i = 0; i < n; ++i) {
    out[2 * i] = l[i];
    out[2 * i + 1] = r[i];
  }
}

std::vector<float> resample(const std::vector<float>& in, long fromRate) {
  std::size_t inFrames = in.size() / 2;
  if (inFrames == 0 || fromRate <= 0) return {};
  double ratio = static_cast<double>(fromRate) / kSampleRate;
  auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / ratio);
  std::vector<float> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    double p = static_cast<double>(i) * ratio;
    auto j = static_cast<std::size_t>(p);
    auto t = static_cast<float>(p - static_cast<double>(j));
    std::size_t k = std::min(j + 1, inFrames - 1);
    for (std::size_t c = 0; c < 2; ++c) {
      float a = in[2 * j + c];
      float b = in[2 * k + c];
      out[2 * i + c] = a + (b - a) * t;
    }
  }
  return out;
}

// A link the mixer can take: some channel, and a rate of audio (one far outside would make the
// resampled buffer absurdly large).
bool mixable(const vorbis_info* info) {
  return info != nullptr && info->channels >= 1 && info->rate >= kMinRate && info->rate <= kMaxRate;
}

// Every page sound and the stream ended, with nothing after it; the headers are left to vorbisfile.
Result checkPages(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Result::ErrFileEof;
  ogg_sync_state oy;
  ogg_sync_init(&oy);
  char* buf = ogg_sync_buffer(&oy, static_cast<long>(bytes.size()));
  std::memcpy(buf, bytes.data(), bytes.size());
  ogg_sync_wrote(&oy, static_cast<long>(bytes.size()));
  ogg_page page;
  int pages = 0;
  bool ended = false;
  Result r = Result::Ok;
  for (;;) {
    int rc = ogg_sync_pageout(&oy, &page);
    if (rc == 0) break;
    if (rc < 0) {
      // Skipped bytes: garbage before the first page means this is no Ogg file at all; later,
      // a page that fails its checksum or a hole in the stream.
      r = pages == 0 ? Result::ErrFormat : Result::ErrFileBad;
      break;
    }
    ++pages;
    ended = ogg_page_eos(&page) != 0;
  }
  bool dangling = oy.fill > oy.returned;
  ogg_sync_clear(&oy);
  if (r != Result::Ok) return r;
  if (pages == 0) return dangling ? Result::ErrFormat : Result::ErrFileEof;
  if (dangling || !ended) return Result::ErrFileEof;
  return Result::Ok;
}

}  // namespace

Result checkOgg(std::span<const std::uint8_t> bytes) {
  Result r = checkPages(bytes);
  if (r != Result::Ok) return r;
  VorbisFile vf(bytes);
  return openResult(vf.openCode());
}

Result checkOggForDecode(std::span<const std::uint8_t> bytes) {
  Result r = checkPages(bytes);
  if (r != Result::Ok) return r;
  VorbisFile vf(bytes);
  if (vf.openCode() != 0) return openResult(vf.openCode());
  // What decodeOgg refuses in a link's header, asked of every link without decoding.
  const long links = ov_streams(vf.get());
  for (long link = 0; link < links; ++link)
    if (!mixable(ov_info(vf.get(), static_cast<int>(link)))) return Result::ErrFileBad;
  return Result::Ok;
}

Result decodeOgg(std::span<const std::uint8_t> bytes, PcmBuffer& out) {
  out.samples.clear();
  Result check = checkPages(bytes);
  if (check != Result::Ok) return check;
  VorbisFile vf(bytes);
  if (vf.openCode() != 0) return openResult(vf.openCode());

  // A chained file may change rate between links; each run of one rate is resampled on its own.
  std::vector<float> run;
  long runRate = 0;
  auto flush = [&] {
    if (run.empty()) return;
    if (runRate == static_cast<long>(kSampleRate)) {
      out.samples.insert(out.samples.end(), run.begin(), run.end());
    } else {
      std::vector<float> r = resample(run, runRate);
      out.samples.insert(out.samples.end(), r.begin(), r.end());
    }
    run.clear();
  };
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    long n = ov_read_float(vf.get(), &pcm, 4096, &link);
    if (n == 0) break;
    if (n < 0) {
      out.samples.clear();
      return Result::ErrFileBad;
    }
    vorbis_info* info = ov_info(vf.get(), link);
    if (!mixable(info)) {
      out.samples.clear();
      return Result::ErrFileBad;
    }
    if (info->rate != runRate) {
      flush();
      runRate = info->rate;
    }
    appendStereo(run, pcm, info->channels, n);
  }
  flush();
  return Result::Ok;
}

}  // namespace engine::audio
