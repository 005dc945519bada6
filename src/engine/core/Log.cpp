#include "engine/core/Log.h"

#include <mutex>
#include <vector>

#include "engine/core/DefaultLogSink.h"

namespace engine {
namespace {
// Service callbacks may log from their own threads, so the sink and the secrets are guarded.
std::mutex gMutex;
LogSink gSink;
LogLevel gMinLevel = LogLevel::Info;
std::vector<std::string> gSecrets;

std::string Masked(std::string_view message) {
    std::string out(message);
    for (const std::string& secret : gSecrets)
        for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at))
            out.replace(at, secret.size(), "***");
    return out;
}
}  // namespace

namespace Log {

LogSink SetSink(LogSink sink) {
    std::lock_guard lock(gMutex);
    LogSink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

void SetMinLevel(LogLevel level) {
    std::lock_guard lock(gMutex);
    gMinLevel = level;
}

void AddSecret(std::string text) {
    if (text.empty()) return;
    std::lock_guard lock(gMutex);
    for (const std::string& s : gSecrets)
        if (s == text) return;
    gSecrets.push_back(std::move(text));
}

void Write(LogLevel level, std::string_view area, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (level < gMinLevel) return;
    std::string text = Masked(message);
    LogRecord record{level, area, text};
    if (gSink) gSink(record);
    else WriteToDefaultSink(record);
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace Log
}  // namespace engine
