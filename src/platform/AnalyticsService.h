#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// The analytics SDK of the phone builds.
class AnalyticsService : public ServiceSlot<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;
    // Answers "available" or another status, possibly on another thread.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void SetCurrentScreen(const std::string& screen) = 0;
    virtual void LogEvent(const std::string& name, const std::string& action, const std::string& label,
                          int64_t value) = 0;
    virtual void LogLogin(const std::string& method) = 0;
    virtual void LogShare(const std::string& contentType, const std::string& itemId, const std::string& method) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
