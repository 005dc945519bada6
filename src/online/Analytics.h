#pragma once
#include <atomic>
#include <cstdint>
#include <string>

namespace pellark {

// Static wrapper of the analytics service of the phone builds. Everything is dropped until the
// service has said it is ready, and everywhere but Android and iOS.
class Analytics {
public:
    enum class DIMENSION { FROM_SCREEN = 1, ITEM_ID = 2, RETENTION_DAYS = 3, TABLE = 4, BALL = 5, GAMES_PLAYED = 6 };
    enum class METRIC { SCORE = 1, TICKETS = 2 };

    // Set from the service's callback, which may come on another thread.
    static inline std::atomic<bool> isServiceAvailable{false};

    static void Init();
    static void TrackScreen(const std::string& screenName);
    static void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         int64_t value);
    static void LogEventLogin(const std::string& method);
    static void LogEventShare(const std::string& contentType, const std::string& itemId, const std::string& method);
    static void SetUserProperty(DIMENSION index, const std::string& property);
    static void SetCustomMetric(METRIC index, const std::string& val);

    static const char* DimensionName(DIMENSION d);

private:
    static bool Ready();
};

}  // namespace pellark
