/*
 * Formats one log record as a single line on standard error, stamped with local time to the
 * millisecond.
 */
#include "engine/core/DefaultLogSink.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

void WriteToDefaultSink(const LogRecord& r) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The remainder keeps only the part within the second: 12345 ms gives 345.
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // Explicit lengths mean the area and message need no terminating zero.
    std::fprintf(stderr, "%02d:%02d:%02d.%03d %s %.*s: %.*s\n", local.tm_hour, local.tm_min, local.tm_sec, ms,
                 Log::LevelName(r.level), static_cast<int>(r.area.size()), r.area.data(),
                 static_cast<int>(r.message.size()), r.message.data());
}

}  // namespace engine
