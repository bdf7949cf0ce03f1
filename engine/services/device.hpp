#pragma once
// Device services: what the phone would tell about itself. Headless, every value comes from the
// host or from "device.json" in the user's data directory, so tests and players can stand in for
// any device (a small screen, little memory, a language, a GPU that reports no timings).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

// The engine's enumeration of system languages (the numbering is part of stored data elsewhere).
enum class SystemLanguage {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};
const char* ToString(SystemLanguage l);
// "fr_FR.UTF-8" -> French, "zh_TW" -> ChineseTraditional, "C" -> English.
SystemLanguage LanguageFromLocale(const std::string& locale);

struct FrameTiming {
  double cpuFrameTime = 0;  // ms
  double gpuFrameTime = 0;  // ms; 0 when the device reports none
  std::uint64_t cpuTimeFrameComplete = 0;
  std::uint64_t cpuTimePresentCalled = 0;
};

// A device's performance controls, present on some phones only.
struct PerformanceControl {
  int maxCpuPerformanceLevel = 3;
  int maxGpuPerformanceLevel = 3;
  int cpuPerformanceLevel = 0;
  int gpuPerformanceLevel = 0;
  bool cpuPerformanceBoost = false;
  bool gpuPerformanceBoost = false;
  double gpuFrameTimeSeconds = 0;  // the service's own GPU measure
};

class Device {
 public:
  // Reads "device.json" from dir when present (fields: language, memoryMB, screenWidth, screenHeight,
  // gpuFrameTimeMs, performanceControl {gpuFrameTimeMs}); an unreadable file is reported and ignored.
  explicit Device(const std::filesystem::path& dir = {});
  static Device& Instance();
  static void SetInstance(std::unique_ptr<Device> device);

  SystemLanguage systemLanguage() const { return language_; }
  void setSystemLanguage(SystemLanguage l) { language_ = l; }
  int systemMemorySize() const { return memoryMB_; }  // MB
  // The display's size (engine::Screen; device.json may set it at start).
  int screenWidth() const;
  int screenHeight() const;

  // The screen never dims while this is set (engine::Screen's sleep timeout of -1).
  bool neverSleep() const;
  void setNeverSleep(bool v);
  // The engine's target frame rate (-1: the runner's default).
  int targetFrameRate() const;
  void setTargetFrameRate(int fps);

  // Frame timings: the engine records each frame's CPU time; the GPU time is the device's report.
  void RecordFrame(double cpuMs);
  // Takes the latest frame's timing; the first call starts measuring the running engine's frames.
  void CaptureFrameTimings();
  // Copies up to out.size() captured timings, newest first; returns how many.
  std::size_t GetLatestTimings(std::vector<FrameTiming>& out) const;

  PerformanceControl* performanceControl() { return perf_ ? &*perf_ : nullptr; }
  void setPerformanceControl(std::optional<PerformanceControl> p) { perf_ = std::move(p); }
  void setGpuFrameTime(double ms) { gpuMs_ = ms; }
  void setScreenSize(int w, int h);

 private:
  void ReadSettings(const std::filesystem::path& path);

  SystemLanguage language_ = SystemLanguage::English;
  int memoryMB_ = 4096;
  double gpuMs_ = 0;
  std::optional<FrameTiming> latest_, captured_;
  std::uint64_t frameTicks_ = 0;
  std::optional<PerformanceControl> perf_;
};

}  // namespace engine::services
