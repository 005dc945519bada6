#include "engine/core/Log.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/DefaultLogSink.h"

namespace engine {
namespace {
// Service callbacks may log from their own threads, so the sink and the secrets are guarded. The lock
// is never held while a sink runs: a sink holds its own copy alive for as long as it is called.
std::mutex gMutex;
std::shared_ptr<const LogSink> gSink;
std::atomic<LogLevel> gMinLevel{LogLevel::Info};
std::vector<std::string> gSecrets;

// Takes no lock; the caller must hold gMutex, as Write does.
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
    auto next = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    std::lock_guard lock(gMutex);
    LogSink previous = gSink ? *gSink : LogSink{};
    gSink = std::move(next);
    return previous;
}

void SetMinLevel(LogLevel level) { gMinLevel.store(level, std::memory_order_relaxed); }

bool Enabled(LogLevel level) { return level >= gMinLevel.load(std::memory_order_relaxed); }

void AddSecret(std::string text) {
    // An empty text matches everywhere and would keep the loop in Masked running forever.
    if (text.empty()) return;
    std::lock_guard lock(gMutex);
    for (const std::string& s : gSecrets)
        if (s == text) return;
    gSecrets.push_back(std::move(text));
}

void Write(LogLevel level, std::string_view area, std::string_view message) {
    if (!Enabled(level)) return;
    std::shared_ptr<const LogSink> sink;
    std::string text;
    {
        std::lock_guard lock(gMutex);
        sink = gSink;
        text = Masked(message);
    }
    LogRecord record{level, area, text};
    if (sink) (*sink)(record);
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
