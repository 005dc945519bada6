#pragma once
// The engine's one log. Every diagnostic of the engine and the game goes through here; a single sink
// decides where it ends (standard error by default). Tests install their own sink to assert on what
// was said. Texts registered as secrets are masked before any sink sees a message. The sink is called
// outside the log's lock, from whichever thread logs: it may log itself, and it may be called from two
// threads at once.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string_view area;     // the part of the game speaking: "scene", "save", "web", ...
    std::string_view message;  // one line, no trailing newline
};

using LogSink = std::function<void(const LogRecord&)>;

namespace Log {

// Replaces the sink; an empty sink restores the standard-error one. Returns the previous sink.
LogSink SetSink(LogSink sink);
// Messages below this level are dropped before they are formatted (default: Info).
void SetMinLevel(LogLevel level);
bool Enabled(LogLevel level);
// Masks every later occurrence of `text` in messages. Empty texts are ignored.
void AddSecret(std::string text);

void Write(LogLevel level, std::string_view area, std::string_view message);

const char* LevelName(LogLevel level);

template <typename... Parts>
void Format(LogLevel level, std::string_view area, const Parts&... parts) {
    if (!Enabled(level)) return;
    std::ostringstream s;
    (s << ... << parts);
    Write(level, area, s.str());
}
template <typename... Parts>
void Debug(std::string_view area, const Parts&... parts) { Format(LogLevel::Debug, area, parts...); }
template <typename... Parts>
void Info(std::string_view area, const Parts&... parts) { Format(LogLevel::Info, area, parts...); }
template <typename... Parts>
void Warning(std::string_view area, const Parts&... parts) { Format(LogLevel::Warning, area, parts...); }
template <typename... Parts>
void Error(std::string_view area, const Parts&... parts) { Format(LogLevel::Error, area, parts...); }

}  // namespace Log

// Installs a sink for a scope and puts the previous one back, so a test cannot leave its sink behind.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink) : previous_(Log::SetSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::SetSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

}  // namespace engine
