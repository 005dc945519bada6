/*
 * Forwards screens, events and user properties to the platform's analytics service. Init asks the
 * service to check its dependencies, and the answer sets isServiceAvailable. The forwarding
 * methods go through Ready first, so a call made before that answer is dropped, not queued.
 */
#include "online/Analytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/AnalyticsService.h"

namespace pellark {

void Analytics::Init() {
    if (!engine::Application::IsMobile()) return;
    auto* service = platform::AnalyticsService::Current();
    if (!service) return;
    service->CheckAndFixDependencies([](const std::string& status) {
        // Only the exact status "available" opens the gate. Any other text is logged and the flag
        // stays as it was, which is false unless an earlier check succeeded.
        if (status == "available") isServiceAvailable = true;
        else engine::Log::Error("analytics", "Could not resolve all analytics dependencies: ", status);
    });
}

// The current service is checked again on each call because the callers dereference Current()
// straight afterwards.
bool Analytics::Ready() {
    return engine::Application::IsMobile() && isServiceAvailable && platform::AnalyticsService::Current();
}

void Analytics::TrackScreen(const std::string& screenName) {
    if (Ready()) platform::AnalyticsService::Current()->SetCurrentScreen(screenName);
}

void Analytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         int64_t value) {
    if (Ready()) platform::AnalyticsService::Current()->LogEvent(category, action, label, value);
}

void Analytics::LogEventLogin(const std::string& method) {
    if (Ready()) platform::AnalyticsService::Current()->LogLogin(method);
}

void Analytics::LogEventShare(const std::string& contentType, const std::string& itemId, const std::string& method) {
    if (Ready()) platform::AnalyticsService::Current()->LogShare(contentType, itemId, method);
}

void Analytics::SetUserProperty(DIMENSION index, const std::string& property) {
    // The property is sent under its name, not its number, so BALL goes out as "BALL" and not as
    // 5.
    if (Ready()) platform::AnalyticsService::Current()->SetUserProperty(DimensionName(index), property);
}

void Analytics::SetCustomMetric(METRIC, const std::string&) {}

const char* Analytics::DimensionName(DIMENSION d) {
    switch (d) {
        case DIMENSION::FROM_SCREEN: return "FROM_SCREEN";
        case DIMENSION::ITEM_ID: return "ITEM_ID";
        case DIMENSION::RETENTION_DAYS: return "RETENTION_DAYS";
        case DIMENSION::TABLE: return "TABLE";
        case DIMENSION::BALL: return "BALL";
        case DIMENSION::GAMES_PLAYED: return "GAMES_PLAYED";
    }
    // Reached only by a number cast to DIMENSION that matches none of its names.
    return "";
}

}  // namespace pellark
