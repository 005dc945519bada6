/*
 * Writes analytics calls as JSON, one object per line, to the end of a file. The logging methods
 * start from Report, which stamps the time and the kind, add their own fields and pass the text to
 * Append, where a mutex keeps lines from different threads apart.
 */
#include "platform/JsonlAnalyticsService.h"

#include <chrono>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace platform {

namespace {
// The time is in milliseconds since the Unix epoch, taken from the system clock, so it can jump
// when that clock is set.
engine::Json Report(const char* kind) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch()).count();
    return engine::Json{{"time", ms}, {"kind", kind}};
}
}  // namespace

void JsonlAnalyticsService::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
    // Runs before this function returns, on the caller's thread; done must not be empty.
    done("available");
}

void JsonlAnalyticsService::SetCurrentScreen(const std::string& screen) {
    engine::Json j = Report("screen");
    j["screen"] = screen;
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped.
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw.
    Append(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void JsonlAnalyticsService::LogEvent(const std::string& name, const std::string& action, const std::string& label,
                                     int64_t value) {
    engine::Json j = Report("event");
    j["name"] = name;
    j["action"] = action;
    j["label"] = label;
    j["value"] = value;
    Append(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void JsonlAnalyticsService::LogLogin(const std::string& method) {
    engine::Json j = Report("login");
    j["method"] = method;
    Append(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void JsonlAnalyticsService::LogShare(const std::string& contentType, const std::string& itemId,
                                     const std::string& method) {
    engine::Json j = Report("share");
    j["contentType"] = contentType;
    j["itemId"] = itemId;
    j["method"] = method;
    Append(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void JsonlAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Json j = Report("userProperty");
    j["name"] = name;
    j["value"] = value;
    Append(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void JsonlAnalyticsService::Append(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The file is opened and closed again for each line, under the lock. Binary mode keeps the
    // line end a single '\n' on every platform.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    // warned_ limits this to one warning per service object; later calls still try to write.
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning("analytics", "Could not write ", file_.string());
    }
}

}  // namespace platform
