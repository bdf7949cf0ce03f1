#pragma once
// Log lines at three levels, sent to every registered sink. The console sink (stderr) is on by
// default; LogCapture records lines for tests. Thread-safe: the audio thread logs too.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

// "Info", "Warning", "Error".
std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    // The context object is accepted for call-site parity and not printed.
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console sink writes "text", "Warning: text" or "Error: text" lines to stderr.
    static void SetConsoleEnabled(bool enabled);
    static bool consoleEnabled();
};

// Records every line logged during its lifetime. By default it also mutes the console while alive.
class LogCapture : public LogSink {
public:
    explicit LogCapture(bool muteConsole = true);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    std::vector<LogLine> lines() const;
    // Texts of the lines at one level, or of all lines.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    std::size_t size() const;
    void Clear();

private:
    struct State;
    State* state_;
    bool muted_;
};

}  // namespace engine
