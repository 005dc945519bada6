#pragma once
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/AnalyticsService.h"

namespace platform {

// The analytics service of a phone build run on this desktop: every report becomes one JSON line in
// a file of the data folder, and nothing leaves the machine.
class JsonlAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonlAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

    void CheckAndFixDependencies(std::function<void(const std::string& status)> done) override;
    void SetCurrentScreen(const std::string& screen) override;
    void LogEvent(const std::string& name, const std::string& action, const std::string& label,
                  int64_t value) override;
    void LogLogin(const std::string& method) override;
    void LogShare(const std::string& contentType, const std::string& itemId, const std::string& method) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::mutex mutex_;
    bool warned_ = false;
};

}  // namespace platform
