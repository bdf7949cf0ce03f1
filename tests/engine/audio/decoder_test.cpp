#include "engine/audio/decoder.hpp"

#include <gtest/gtest.h>

#include "audio_test_support.hpp"

namespace {

using engine::audio::checkOgg;
using engine::audio::checkOggForDecode;
using engine::audio::decodeOgg;
using engine::audio::PcmBuffer;
using engine::audio::Result;
using engine::audio::resultName;

struct DecodeCase {
  const char* file;
  Result expected;
  double seconds;  // decoded length when it decodes
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.file; }

class DecodeFixtures : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFixtures, ResultAndDecodedLength) {
  const DecodeCase& c = GetParam();
  auto bytes = audio_test::fixtureBytes(c.file);
  ASSERT_FALSE(bytes.empty()) << c.file;
  EXPECT_EQ(checkOgg(bytes), c.expected) << resultName(checkOgg(bytes));
  EXPECT_EQ(checkOggForDecode(bytes), c.expected) << resultName(checkOggForDecode(bytes));
  PcmBuffer pcm;
  EXPECT_EQ(decodeOgg(bytes, pcm), c.expected);
  if (c.expected == Result::Ok) {
    EXPECT_NEAR(static_cast<double>(pcm.frames()) / engine::audio::kSampleRate, c.seconds, 0.002);
  } else {
    EXPECT_TRUE(pcm.samples.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, DecodeFixtures,
                         ::testing::Values(DecodeCase{"tone_440.ogg", Result::Ok, 0.5},
                                           // 22.05 kHz mono: resampled, length kept
                                           DecodeCase{"blip_22k_mono.ogg", Result::Ok, 0.25},
                                           DecodeCase{"tone_truncated.ogg", Result::ErrFileEof, 0},
                                           DecodeCase{"tone_corrupt.ogg", Result::ErrFileBad, 0},
                                           DecodeCase{"not_ogg.ogg", Result::ErrFormat, 0}));

// Files whose every page and header is sound but that decoding still refuses: the fuller check finds them
// without decoding, so that a project can refuse them when it opens and decode later.
struct UndecodableCase {
  const char* name;
  std::vector<std::uint8_t> (*make)();
};

void PrintTo(const UndecodableCase& c, std::ostream* os) { *os << c.name; }

class UndecodableFiles : public ::testing::TestWithParam<UndecodableCase> {};

TEST_P(UndecodableFiles, TheFullerCheckRefusesWhatOnlyTheDecodeDid) {
  const auto bytes = GetParam().make();
  EXPECT_EQ(checkOgg(bytes), Result::Ok);
  PcmBuffer pcm;
  EXPECT_EQ(decodeOgg(bytes, pcm), Result::ErrFileBad);
  EXPECT_EQ(checkOggForDecode(bytes), Result::ErrFileBad);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, UndecodableFiles,
    ::testing::Values(UndecodableCase{"a rate below audio rates", [] { return audio_test::toneAtRate(500); }},
                      UndecodableCase{"a rate above audio rates", [] { return audio_test::toneAtRate(1000000); }}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ' || ch == ',') ch = '_';
      return n;
    });

// The edits above break only what they mean to: resealed at a rate the mixer takes, it decodes.
TEST(AudioDecode, AResealedFileAtAnotherRateStillDecodes) {
  const auto bytes = audio_test::toneAtRate(44100);
  EXPECT_EQ(checkOggForDecode(bytes), Result::Ok);
  PcmBuffer pcm;
  EXPECT_EQ(decodeOgg(bytes, pcm), Result::Ok);
}

TEST(AudioDecode, ToneLevelSurvivesAndMonoIsDuplicated) {
  PcmBuffer tone;
  ASSERT_EQ(decodeOgg(audio_test::fixtureBytes("tone_440.ogg"), tone), Result::Ok);
  // A sine of amplitude 0.5 has an RMS of 0.354; the encoder's loss stays well inside 0.02.
  EXPECT_NEAR(audio_test::rms(tone.samples, 0.05, 0.45), 0.354, 0.02);

  PcmBuffer blip;
  ASSERT_EQ(decodeOgg(audio_test::fixtureBytes("blip_22k_mono.ogg"), blip), Result::Ok);
  for (std::size_t i = 0; i < blip.frames(); ++i) ASSERT_EQ(blip.samples[2 * i], blip.samples[2 * i + 1]) << i;
  EXPECT_NEAR(audio_test::rms(blip.samples, 0.02, 0.23), 0.354, 0.03);
}

TEST(AudioDecode, EveryPrefixOfAFileIsRejectedWithoutCrashing) {
  auto bytes = audio_test::fixtureBytes("speech_hello.ogg");
  ASSERT_EQ(checkOgg(bytes), Result::Ok);
  for (std::size_t n = 0; n < bytes.size(); n += 97) {
    std::span<const std::uint8_t> prefix(bytes.data(), n);
    PcmBuffer pcm;
    EXPECT_NE(decodeOgg(prefix, pcm), Result::Ok) << n;
  }
}

}  // namespace
