/*
 * Checks how a device reads its settings, falls back to defaults and measures frames. A test
 * writes device.json into a temporary folder, constructs a Device on it and looks at the getters,
 * the captured log and the static engine::Screen, which the device shares with cameras. Timings
 * need an order: a frame must be measured and then captured before GetLatestTimings has an entry.
 * The last test lets the engine do the measuring on the instance installed with SetInstance.
 */
#include "engine/services/device.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"

namespace fs = std::filesystem;
using namespace engine::services;

namespace {

// For Chinese the region decides the script: CN gives simplified, TW and HK traditional, and a
// bare "zh" stays plain Chinese. "C" and an empty locale count as English, while an unrecognised
// language gives Unknown.
TEST(Device, LanguageFromLocale) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::French},
      {"de_DE", SystemLanguage::German},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"C", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::English},
      {"", SystemLanguage::English},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"es_ES", SystemLanguage::Spanish},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (auto& [loc, lang] : cases) EXPECT_EQ(LanguageFromLocale(loc), lang) << loc;
  EXPECT_STREQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  // The number itself is pinned, so inserting an enumerator ahead of this one fails here.
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
}

struct DeviceDir : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("device-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  // Screen is static and outlives the Device, so its size and sleep timeout are put back for the
  // tests that follow.
  void TearDown() override {
    fs::remove_all(dir);
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::sleepTimeout = -2;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // Device is constructed.
  void Write(const std::string& t) { std::ofstream(dir / "device.json") << t; }
};

TEST_F(DeviceDir, SettingsStandInForTheDevice) {
  Write(R"({"language":"German","memoryMB":2048,"screenHeight":1440,"gpuFrameTimeMs":20,
            "performanceControl":{"gpuFrameTimeMs":12}})");
  Device d(dir);
  EXPECT_EQ(d.systemLanguage(), SystemLanguage::German);
  EXPECT_EQ(d.systemMemorySize(), 2048);
  EXPECT_EQ(d.screenHeight(), 1440);
  EXPECT_EQ(engine::Screen::height(), 1440) << "one display for cameras and device queries";
  d.setNeverSleep(true);
  EXPECT_EQ(engine::Screen::sleepTimeout, -1);
  ASSERT_NE(d.performanceControl(), nullptr);
  // 12 ms becomes 0.012 s. This value belongs to performanceControl; the top-level 20 ms shows up
  // in the frame timing below.
  EXPECT_DOUBLE_EQ(d.performanceControl()->gpuFrameTimeSeconds, 0.012);
  std::vector<FrameTiming> t(1);
  EXPECT_EQ(d.GetLatestTimings(t), 0u) << "nothing captured yet";
  // Recording alone is not enough: the timing becomes readable through the capture that follows.
  d.RecordFrame(5.0);
  d.CaptureFrameTimings();
  ASSERT_EQ(d.GetLatestTimings(t), 1u);
  EXPECT_DOUBLE_EQ(t[0].gpuFrameTime, 20.0);
  EXPECT_DOUBLE_EQ(t[0].cpuFrameTime, 5.0);
  EXPECT_GE(t[0].cpuTimeFrameComplete, t[0].cpuTimePresentCalled);
}

TEST_F(DeviceDir, DefaultsHaveAScreenAndNoPerformanceService) {
  Device d(dir);
  EXPECT_GT(d.screenHeight(), 0);
  EXPECT_GT(d.screenWidth(), 0);
  EXPECT_GT(d.systemMemorySize(), 0);
  EXPECT_EQ(d.performanceControl(), nullptr);
  d.setScreenSize(0, 0);
  EXPECT_GT(d.screenHeight(), 0) << "never zero headless";
}

TEST_F(DeviceDir, BadFieldRejectsTheWholeFileNamingTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // A value must be refused before it is narrowed: 4294967297 is 2^32 + 1 and would become a
  // plausible height of 1 in 32 bits. Nested fields are named with a dotted path.
  const Case cases[] = {
      {R"({"memoryMB":"lots","language":"French"})", "memoryMB"},
      {R"({"screenHeight":0})", "screenHeight"},
      {"[]", "(root)"},
      {R"({"screenHeight":4294967297,"language":"French"})", "screenHeight"},
      // Out of any sane range.
      {R"({"language":"French","screenWidth":1000000000,"screenHeight":1000000000})", "screenWidth"},
      {R"({"memoryMB":18446744073709551615})", "memoryMB"},
      {R"({"gpuFrameTimeMs":1e39})", "gpuFrameTimeMs"},
      {R"({"performanceControl":{"gpuFrameTimeMs":-1}})", "performanceControl.gpuFrameTimeMs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    engine::LogCapture log;
    Device d(dir);
    ASSERT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    const std::string error = log.texts(engine::LogLevel::Error)[0];
    // rfind with position 0 matches at the start or not at all, so this is a prefix test.
    EXPECT_EQ(error.rfind((dir / "device.json").string() + ": field \"" + c.field + "\" is not valid", 0), 0u)
        << error;
    EXPECT_NE(d.systemLanguage(), SystemLanguage::French) << "nothing of a bad file is taken";
    EXPECT_EQ(engine::Screen::width(), 1920);
  }
}

TEST_F(DeviceDir, AFolderWhereTheSettingsShouldBeIsReportedAndTheDefaultsHold) {
  // Creating the child makes device.json itself a folder.
  fs::create_directories(dir / "device.json" / "inside");
  engine::LogCapture log;
  Device d(dir);
  EXPECT_EQ(log.texts(engine::LogLevel::Error),
            std::vector<std::string>{(dir / "device.json").string() + ": is a folder, not a file; the file is ignored"});
  EXPECT_GT(d.systemMemorySize(), 0);
  EXPECT_EQ(engine::Screen::width(), 1920);
}

}  // namespace

#include "engine/core/engine.hpp"

namespace {

TEST(DeviceFrames, TheEngineMeasuresEachFrameOnceCapturingStarted) {
  engine::Engine eng;
  Device::SetInstance(std::make_unique<Device>());
  auto& d = Device::Instance();
  d.setGpuFrameTime(12.5);
  // Nothing has been measured yet, so this first call leaves no timing; it has to come before
  // Step, whose frame the second call then captures.
  d.CaptureFrameTimings();
  std::vector<FrameTiming> t(1);
  EXPECT_EQ(d.GetLatestTimings(t), 0u);
  eng.Step(1.0f / 30);
  d.CaptureFrameTimings();
  ASSERT_EQ(d.GetLatestTimings(t), 1u);
  EXPECT_GE(t[0].cpuFrameTime, 0.0);
  EXPECT_DOUBLE_EQ(t[0].gpuFrameTime, 12.5);
  d.setTargetFrameRate(30);
  EXPECT_EQ(d.targetFrameRate(), 30);
  Device::SetInstance(nullptr);
}

}  // namespace
