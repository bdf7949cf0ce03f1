/*
 * Writes log lines to stderr and passes them on to the registered sinks, and implements the sink
 * that records lines in memory. The sinks and console settings are shared by the whole process
 * behind one mutex, which is held for a complete write, so lines from different threads do not
 * mix. During a write a capture takes its own lock inside that one, while reading a capture takes
 * only its own. The shared mutex is not recursive, so a sink's Write must not call back into Log.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    bool console = true;
    // A count rather than a flag, so captures can overlap: with two muting captures alive, the end
    // of one leaves 1 and the console stays silent.
    int muted = 0;
};
LogState& S() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Log::Info(std::string_view text, const Object*) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text, const Object*) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text, const Object*) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    if (s.console && s.muted == 0) {
        const char* prefix = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "Warning: " : "Error: ");
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    for (LogSink* sink : s.sinks) sink->Write(level, text);
}

void Log::AddSink(LogSink* sink) {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    // A sink added twice is kept once and so gets each line once.
    if (std::find(s.sinks.begin(), s.sinks.end(), sink) == s.sinks.end()) s.sinks.push_back(sink);
}
void Log::RemoveSink(LogSink* sink) {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}
void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}
bool Log::consoleEnabled() {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    return s.console;
}

// Lines are written under the log's own lock; reading takes the capture's lock.
struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture(bool muteConsole) : state_(new State), muted_(muteConsole) {
    LogState& s = S();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(this);
    if (muted_) ++s.muted;
}
LogCapture::~LogCapture() {
    {
        // Unregistering under the log's lock waits for a write in progress to finish, so no line
        // can reach state_ after it is deleted below.
        LogState& s = S();
        std::lock_guard lock(s.mutex);
        s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), this), s.sinks.end());
        if (muted_) --s.muted;
    }
    delete state_;
}
void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(state_->mutex);
    // The text is copied, as the view may not outlive the call.
    state_->lines.push_back({level, std::string(text)});
}
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    // Returns a copy, so the caller can go through it while other threads keep logging.
    return state_->lines;
}
std::vector<std::string> LogCapture::texts() const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (auto& l : state_->lines) out.push_back(l.text);
    return out;
}
std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (auto& l : state_->lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    for (auto& l : state_->lines)
        if (l.level == level && l.text == text) return true;
    return false;
}
// Counts lines equal to the whole text, not lines that contain it: "empty" does not match "the
// list is empty".
std::size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    std::size_t n = 0;
    for (auto& l : state_->lines)
        if (l.text == text) ++n;
    return n;
}
std::size_t LogCapture::size() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines.size();
}
void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace engine
