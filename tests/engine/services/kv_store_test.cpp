/*
 * Checks that a key-value store keeps typed entries in a JSON file and gets through damaged input.
 * The tests open a store on a temporary file, then open a second one on the same path, so what the
 * second returns has to come from disk. The tests for damage write the file by hand first and read
 * the logged errors through a capture. Each test removes its files when done.
 */
#include "engine/services/kv_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>

#include "engine/core/log.hpp"

namespace fs = std::filesystem;
using engine::services::KeyValueStore;

namespace {

// The process id keeps parallel test runs apart, and removing a leftover lets the first open start
// without a file. Callers delete the file themselves.
fs::path TempFile(const char* name) {
  auto p = fs::temp_directory_path() / (std::string("kv-") + name + "-" + std::to_string(::getpid()) + ".json");
  fs::remove(p);
  return p;
}

TEST(KeyValueStore, ValuesKeepTheirTypesAcrossARestart) {
  auto file = TempFile("roundtrip");
  {
    KeyValueStore kv(file);
    kv.SetInt("PlayOffline", 1);
    kv.SetString("PlayOfflineDate", "25 December 2026 10:00:00");
    kv.SetFloat("volume", 2.0f);
    kv.SetInt("gone", 3);
    kv.DeleteKey("gone");
  }
  KeyValueStore kv(file);
  EXPECT_EQ(kv.GetInt("PlayOffline"), 1);
  EXPECT_EQ(kv.GetString("PlayOfflineDate"), "25 December 2026 10:00:00");
  EXPECT_EQ(kv.GetFloat("volume"), 2.0f);
  EXPECT_EQ(kv.GetInt("volume", -1), -1) << "a float is not read as an int";
  EXPECT_FALSE(kv.HasKey("gone"));
  EXPECT_EQ(kv.GetInt("missing", 7), 7);
  EXPECT_EQ(kv.GetString("missing", "d"), "d");
  fs::remove(file);
}

TEST(KeyValueStore, CorruptFileIsReportedAndReplacedByAnEmptyStore) {
  // Values out of the range of their type count as damage too: narrowing them would be undefined.
  for (const char* text : {"{not json", "[1,2]", R"({"k":{"int":"x"}})", R"({"k":5})", "",
                           R"({"k":{"int":5000000000}})", R"({"k":{"float":1e300}})",
                           R"({"k":{"float":"1.5"}})"}) {
    SCOPED_TRACE(text);
    auto file = TempFile("corrupt");
    std::ofstream(file) << text;
    // The capture exists before the store, so an error logged while the store opens is counted.
    engine::LogCapture log;
    KeyValueStore kv(file);
    EXPECT_FALSE(kv.HasKey("k"));
    EXPECT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    std::ifstream bad(file.string() + ".bad");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), text) << "the damaged file was not kept";
    kv.SetInt("k", 2);
    // kv is still alive here, so SetInt must already have written the file and not left that to
    // the destructor.
    KeyValueStore again(file);
    EXPECT_EQ(again.GetInt("k"), 2) << "the replaced store is writable and readable";
    fs::remove(file);
    fs::remove(file.string() + ".bad");
  }
}

TEST(KeyValueStore, ABadEntryCostsThatEntryAloneAndTheDamagedFileIsKeptAside) {
  auto file = TempFile("one-bad");
  const std::string text =
      R"({"PlayOffline":{"int":1},"ratio":{"int":1.5},"flag":{"bool":true},"PlayOfflineDate":{"string":"today"}})";
  std::ofstream(file) << text;
  engine::LogCapture log;
  {
    KeyValueStore kv(file);
    EXPECT_EQ(kv.GetInt("PlayOffline"), 1);
    EXPECT_EQ(kv.GetString("PlayOfflineDate"), "today");
    EXPECT_FALSE(kv.HasKey("ratio"));
    EXPECT_FALSE(kv.HasKey("flag"));
  }
  // One message covers both dropped entries, listed by key: "flag" comes before "ratio" although
  // the file holds them the other way round.
  EXPECT_EQ(log.texts(engine::LogLevel::Error),
            std::vector<std::string>{"Key-value store " + file.string() +
                                     R"(: dropped "flag" (unknown type "bool"), "ratio" (the value is no int); )" +
                                     "the damaged file is kept as " + file.string() + ".bad"});
  std::ifstream bad(file.string() + ".bad");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), text);
  // Forgets the first open's message, so the check below sees just what the second open logs.
  log.Clear();
  KeyValueStore again(file);
  EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty()) << "the good entries were written back alone";
  EXPECT_EQ(again.GetInt("PlayOffline"), 1);
  EXPECT_EQ(again.GetString("PlayOfflineDate"), "today");
  fs::remove(file);
  fs::remove(file.string() + ".bad");
}

TEST(KeyValueStore, FloatsWithoutAJsonFormSurviveARestart) {
  // JSON has no literal for NaN or the infinities. The largest finite float has one and is the
  // edge of the range: it must load, while the 1e300 of the earlier test must not.
  const float cases[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()};
  for (float v : cases) {
    SCOPED_TRACE(v);
    auto file = TempFile("nonfinite");
    {
      KeyValueStore kv(file);
      kv.SetInt("PlayOffline", 1);
      kv.SetFloat("f", v);
    }
    engine::LogCapture log;
    KeyValueStore kv(file);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(kv.GetInt("PlayOffline"), 1) << "the other entries were lost";
    // The default 0.5 equals none of the cases, so a lost entry fails the check. NaN needs its own
    // branch because it compares unequal even to itself.
    const float got = kv.GetFloat("f", 0.5f);
    if (std::isnan(v))
      EXPECT_TRUE(std::isnan(got));
    else
      EXPECT_EQ(got, v);
    fs::remove(file);
  }
}

}  // namespace
