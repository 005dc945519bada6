/*
 * Keeps analytics reports in plain public vectors, in call order, so a test can compare them
 * directly. Reports with several fields are flattened into one string joined by "|", while user
 * properties stay as pairs.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace platform {

// Records every report; answers the dependency check with `status` at once.
class FakeAnalyticsService : public AnalyticsService {
public:
    std::string status = "available";
    std::vector<std::string> screens;
    std::vector<std::string> events;  // "name|action|label|value"
    std::vector<std::string> logins, shares;
    std::vector<std::pair<std::string, std::string>> properties;

    // `done` runs inside this call, before it returns, so `status` must be set beforehand and the
    // caller must be ready for an immediate answer.
    void CheckAndFixDependencies(std::function<void(const std::string&)> done) override { done(status); }
    void SetCurrentScreen(const std::string& s) override { screens.push_back(s); }
    void LogEvent(const std::string& name, const std::string& action, const std::string& label, int64_t value) override {
        // LogEvent("level", "win", "hard", 3) is stored as "level|win|hard|3".
        events.push_back(name + "|" + action + "|" + label + "|" + std::to_string(value));
    }
    void LogLogin(const std::string& method) override { logins.push_back(method); }
    void LogShare(const std::string& contentType, const std::string& itemId, const std::string& method) override {
        shares.push_back(contentType + "|" + itemId + "|" + method);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
};

}  // namespace platform
