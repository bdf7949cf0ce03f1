/*
 * Builds the picture of the device that the game queries, and passes screen and frame-rate
 * requests on to the engine. A Device starts from the locale variables and the host's memory, then
 * lets device.json replace those values as a whole or not at all. Frame timings take two steps:
 * RecordFrame keeps the newest one, and CaptureFrameTimings freezes it for GetLatestTimings to
 * copy. Instance creates the shared Device on first use unless SetInstance supplied one.
 */
#include "engine/services/device.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json_fields.hpp"
#include "engine/services/clock.hpp"

namespace engine::services {

namespace {
// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration exactly:
// French is 14 and stands at index 14. ReadSettings also turns a position here back into the
// enumerator.
constexpr const char* kLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};

struct LocaleEntry {
  const char* code;
  SystemLanguage lang;
};
// Codes are lower case because LanguageFromLocale lowers its input before comparing. Several codes
// may share a language, as nb, nn and no do. Chinese is absent because its script or region
// decides the result there.
constexpr LocaleEntry kLocales[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Measures the CPU time of each frame of the running engine, from the start of its input phase to
// the end of its end-of-frame phase, and hands it to the device's timings.
struct FrameTimer {
  engine::SystemHandle begin, end;
  std::chrono::steady_clock::time_point started;
  FrameTimer() {
    auto& e = engine::Engine::Current();
    // Both callbacks capture this, so the timer must stay at one address while they are
    // registered. The extreme order numbers put the two readings at the outer ends of their
    // phases, so that the work of other systems falls between them.
    begin = e.AddSystem(engine::Phase::Input, -1000000, [this] { started = std::chrono::steady_clock::now(); });
    end = e.AddSystem(engine::Phase::EndOfFrame, 1000000, [this] {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      // Looks the device up on every frame, so a replacement given to SetInstance receives the
      // timings from then on.
      Device::Instance().RecordFrame(ms);
    });
  }
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
std::unique_ptr<Device>& Slot() {
  static std::unique_ptr<Device> slot;
  return slot;
}

int HostMemoryMB() {
  // Each line is read as a key and a number, and the rest of it is skipped. "MemTotal: 8388608 kB"
  // gives 8388608 / 1024 = 8192 MB. Where the file gives no such entry, the fallback below is
  // returned.
  std::istringstream in(engine::File::Read("/proc/meminfo").text());
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    in.ignore(256, '\n');
  }
  return 4096;
}
}  // namespace

const char* ToString(SystemLanguage l) {
  // A negative value becomes a huge unsigned one, so this single bound check catches values off
  // either end of the table.
  const auto i = static_cast<std::size_t>(l);
  return i < std::size(kLanguageNames) ? kLanguageNames[i] : "Unknown";
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string s;
  for (char c : locale) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Covers an unset locale and forms such as "C.UTF-8"; without this test "c" would match no table
  // entry and come out as Unknown.
  if (s.empty() || s == "c" || s.rfind("c.", 0) == 0 || s == "posix") return SystemLanguage::English;
  // Cuts at the first separator: "pt_BR.UTF-8" is now "pt_br.utf-8" and yields "pt". With no
  // separator the whole text is kept.
  const std::string lang = s.substr(0, s.find_first_of("_-.@"));
  if (lang == "zh") {
    // The remainder holds script, region and encoding, as in "_tw.utf-8" for "zh_TW.UTF-8". A bare
    // "zh" leaves it empty and falls through to plain Chinese.
    const std::string rest = s.substr(lang.size());
    if (rest.find("tw") != std::string::npos || rest.find("hk") != std::string::npos ||
        rest.find("mo") != std::string::npos || rest.find("hant") != std::string::npos)
      return SystemLanguage::ChineseTraditional;
    if (rest.find("cn") != std::string::npos || rest.find("sg") != std::string::npos ||
        rest.find("hans") != std::string::npos)
      return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  for (const auto& e : kLocales)
    if (lang == e.code) return e.lang;
  return SystemLanguage::Unknown;
}

Device::Device(const std::filesystem::path& dir) {
  // The first variable that is set and not empty wins, in the order in which POSIX ranks them for
  // messages. If none is, the empty text gives English.
  const char* env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LC_MESSAGES");
  if (!env || !*env) env = std::getenv("LANG");
  language_ = LanguageFromLocale(env ? env : "");
  memoryMB_ = HostMemoryMB();
  // Runs last so the file can override what the host reported. An empty dir skips the file
  // altogether.
  if (!dir.empty()) ReadSettings(dir / "device.json");
}

void Device::ReadSettings(const std::filesystem::path& path) {
  const auto file = engine::File::Read(path.string());
  if (file.missing) return;
  if (!file.ok()) return ServiceLog(true, file.error + "; the file is ignored");
  // With exceptions turned off, malformed text yields a discarded value, which fails the object
  // test below like any other wrong root.
  auto j = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  auto bad = [&](const std::string& field, const std::string& expected) {
    ServiceLog(true, path.string() + ": field \"" + field + "\" is not valid (" + expected + "); the file is ignored");
  };
  if (!j.is_object()) return bad("(root)", "an object");
  // Validate everything before taking anything, so a bad file changes nothing.
  Device d = *this;
  // An exact name from the table is tried first, so "French" gives 14. Any other text is read as a
  // locale: "fr_CA" gives French too, while one that matches nothing gives Unknown and does not
  // reject the file.
  if (j.contains("language")) {
    if (!j["language"].is_string()) return bad("language", "a language name or a locale");
    const auto name = j["language"].get<std::string>();
    auto it = std::find_if(std::begin(kLanguageNames), std::end(kLanguageNames),
                           [&](const char* n) { return name == n; });
    d.language_ = it != std::end(kLanguageNames)
                      ? static_cast<SystemLanguage>(it - std::begin(kLanguageNames))
                      : LanguageFromLocale(name);
  }
  // An absent field leaves out unchanged and counts as success. False means the problem has been
  // logged and the caller must stop. Callers keep high within the range of int, so the cast below
  // loses nothing.
  auto integer = [&](const char* f, int& out, std::int64_t high) {
    if (!j.contains(f)) return true;
    auto v = engine::json_fields::IntegerIn(j[f], 1, high);
    if (!v) {
      bad(f, "an integer from 1 to " + std::to_string(high));
      return false;
    }
    out = static_cast<int>(*v);
    return true;
  };
  // A display beyond this is no phone's; its pixel count would overflow what multiplies it.
  constexpr std::int64_t kMaxScreenSide = 16384;
  if (!integer("memoryMB", d.memoryMB_, std::numeric_limits<int>::max())) return;
  // Starts from the current size, so a file that gives only one side keeps the other.
  int width = engine::Screen::width(), height = engine::Screen::height();
  if (!integer("screenWidth", width, kMaxScreenSide)) return;
  if (!integer("screenHeight", height, kMaxScreenSide)) return;
  auto milliseconds = [&](const nlohmann::json& v) {
    return engine::json_fields::FitsFloat(v) && v.get<double>() >= 0;
  };
  if (j.contains("gpuFrameTimeMs")) {
    if (!milliseconds(j["gpuFrameTimeMs"])) return bad("gpuFrameTimeMs", "a number of milliseconds >= 0");
    d.gpuMs_ = j["gpuFrameTimeMs"].get<double>();
  }
  if (j.contains("performanceControl")) {
    auto& p = j["performanceControl"];
    if (!p.is_object()) return bad("performanceControl", "an object");
    // Even an empty object makes the control present, with its default levels. Its GPU time is
    // separate from the top-level gpuFrameTimeMs and is held in seconds: 8 ms becomes 0.008.
    PerformanceControl pc;
    if (p.contains("gpuFrameTimeMs")) {
      if (!milliseconds(p["gpuFrameTimeMs"]))
        return bad("performanceControl.gpuFrameTimeMs", "a number of milliseconds >= 0");
      pc.gpuFrameTimeSeconds = p["gpuFrameTimeMs"].get<double>() / 1000.0;
    }
    d.perf_ = pc;
  }
  *this = d;
  // The screen is shared engine state outside the copy d, so it is changed only after every field
  // has passed.
  engine::Screen::SetResolution(width, height);
}

Device& Device::Instance() {
  auto& s = Slot();
  // Built from the default service folder. A Device installed through SetInstance beforehand keeps
  // this from happening.
  if (!s) s = std::make_unique<Device>(DefaultServiceFolder());
  return *s;
}

// Destroys the previous device, so references obtained from Instance earlier dangle. Passing null
// makes the next Instance call build a new one from the default folder.
void Device::SetInstance(std::unique_ptr<Device> device) { Slot() = std::move(device); }

void Device::setScreenSize(int w, int h) {
  // Headless there is no screen; a zero size would divide scale factors by zero downstream.
  engine::Screen::SetResolution(std::max(1, w), std::max(1, h));
}
int Device::screenWidth() const { return engine::Screen::width(); }
int Device::screenHeight() const { return engine::Screen::height(); }
bool Device::neverSleep() const { return engine::Screen::sleepTimeout == -1; }
// Turning it off writes -2 whatever was there before; an earlier timeout is not restored.
void Device::setNeverSleep(bool v) { engine::Screen::sleepTimeout = v ? -1 : -2; }

void Device::CaptureFrameTimings() {
  // Without a running engine no timer is started, but a timing passed to RecordFrame by hand can
  // still be captured.
  if (auto* e = engine::Engine::TryCurrent()) e->Service<FrameTimer>();
  // Copies the optional itself, so a capture before any recorded frame leaves nothing to return.
  captured_ = latest_;
}

int Device::targetFrameRate() const { return engine::Application::targetFrameRate(); }
void Device::setTargetFrameRate(int fps) { engine::Application::SetTargetFrameRate(fps); }

void Device::RecordFrame(double cpuMs) {
  ++frameTicks_;
  FrameTiming t;
  t.cpuFrameTime = cpuMs;
  t.gpuFrameTime = gpuMs_;
  // These two are counters, not clock readings. Frame 3 gets 6 and 7 and frame 4 gets 8 and 9, so
  // present comes before complete and the values rise from frame to frame.
  t.cpuTimePresentCalled = frameTicks_ * 2;
  t.cpuTimeFrameComplete = frameTicks_ * 2 + 1;
  latest_ = t;
}

std::size_t Device::GetLatestTimings(std::vector<FrameTiming>& out) const {
  // The caller sizes out beforehand, as it is never grown here. Only one timing is kept, so a
  // vector of three gets its first element written and the result is 1. Repeated calls give the
  // same timing until the next capture.
  if (!captured_ || out.empty()) return 0;
  out[0] = *captured_;
  return 1;
}

}  // namespace engine::services
