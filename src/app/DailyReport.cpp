/*
 * Dates the account by the server's clock and sends the daily report. Send is the entry: it checks
 * when the last report went out, waits for SetRetentionDaysDimension, then sends the screen and
 * the session event and stores the new time. The server's stamp goes through
 * UnixTimeStampToDateTime to a callback that fills either retentionDays or the creation date in
 * the save record. A failed fetch skips that callback but not the rest of the report.
 */
#include "app/DailyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/WebRequest.h"
#include "online/Analytics.h"
#include "online/OnlineDocument.h"
#include "persist/SaveLoadManager.h"

namespace pellark {

using engine::Prefs;

DateTime DailyReport::UnixTimeStampToDateTime(double seconds) {
    // Whole seconds and the fraction apart, so that a present-day stamp keeps its tick precision.
    constexpr double kMinSeconds = -static_cast<double>(DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_SECOND);
    constexpr double kMaxSeconds =
        static_cast<double>((DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
    // NaN fails every comparison, so the negated test sends it to the lower bound along with
    // stamps that are too small.
    if (!(seconds >= kMinSeconds)) seconds = kMinSeconds;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    // Rounding down keeps the fraction at zero or above before 1970 too: -1.25 splits into -2 and
    // 0.75.
    double whole = std::floor(seconds);
    int64_t ticks = DateTime::UNIX_EPOCH_TICKS + static_cast<int64_t>(whole) * DateTime::TICKS_PER_SECOND +
                    std::llround((seconds - whole) * DateTime::TICKS_PER_SECOND);
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS), DateTimeKind::Utc).ToLocalTime();
}

engine::Routine DailyReport::GetTimestamp(std::function<void(DateTime)> callback) {
    auto request = engine::WebRequest::Get(OnlineServer::TimestampUrl());
    co_await request;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Log::Info("settings", "Time stamp not fetched: ", request->error());
        co_return;
    }
    if (!callback) co_return;
    // Text that is no number reads as 0, the start of 1970.
    const std::string& body = request->text();
    char* end = nullptr;
    double seconds = std::strtod(body.c_str(), &end);
    // strtod also accepts "inf" and "nan", which count as no number here; text after a leading
    // number is ignored.
    if (end == body.c_str() || !std::isfinite(seconds)) seconds = 0;
    callback(UnixTimeStampToDateTime(seconds));
}

void DailyReport::SetRetentionDays(DateTime result) {
    const DateTime& created = SaveLoadManager::instance()->gameData.accountCreationDate;
    double days = static_cast<double>(result.ticks() - created.ticks()) / static_cast<double>(DateTime::TICKS_PER_DAY);
    // A started day counts as a whole one: 0.2 gives 1 and 2.5 gives 3. A server time less than a
    // day before the creation date gives 0, so only a full day or more turns negative.
    retentionDays = static_cast<int>(std::ceil(days));
}

namespace {

bool CreationDateKnown() {
    const DateTime& created = SaveLoadManager::instance()->gameData.accountCreationDate;
    // 2014-01-01: earlier dates are the record's "not yet set".
    constexpr int64_t kFirstKnownTicks = 635'241'312'000'000'000;
    return created.ticks() >= kFirstKnownTicks;
}

void SetCreationDate(DateTime serverTime) { SaveLoadManager::instance()->gameData.accountCreationDate = serverTime; }

}  // namespace

engine::Routine DailyReport::SetRetentionDaysDimension() {
    co_await GetTimestamp([this](DateTime t) { SetRetentionDays(t); });
    // Negative means the creation date lies a day or more ahead of the server's clock, so the
    // server's time replaces it.
    if (retentionDays < 0) {
        co_await GetTimestamp(&SetCreationDate);
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "-1");
        co_return;
    }
    if (CreationDateKnown()) {
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, std::to_string(retentionDays));
        co_return;
    }
    co_await GetTimestamp(&SetCreationDate);
    // The second fetch may have failed and left the date unset, hence the new check and the
    // separate value -2.
    if (CreationDateKnown()) {
        // A player who has just been given a creation date has been with the game for 0 days.
        retentionDays = 0;
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "0");
    } else {
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "-2");
    }
}

engine::Routine DailyReport::Send() {
    // A report still waiting on the server would otherwise be doubled by a quick second resume.
    if (running_) co_return;
    std::string stored = Prefs::GetString(GameFlow::LAST_SENT_DAILY_ANALYTICS, "0");
    char* end = nullptr;
    long long lastTicks = std::strtoll(stored.c_str(), &end, 10);
    if (end == stored.c_str() || *end != '\0') {
        // Read as "never sent", so that one bad entry does not stop the reports for good.
        engine::Log::Warning("settings", "Preference \"", GameFlow::LAST_SENT_DAILY_ANALYTICS, "\" is not a number: \"",
                             stored, "\"; sending the daily report now");
        lastTicks = 0;
    }
    constexpr int64_t kDayTicks = 1440LL * 60 * DateTime::TICKS_PER_SECOND;
    if (clock().ticks() - lastTicks <= kDayTicks) co_return;
    // Nothing suspends between the test of running_ and this line, so a second call can't slip in
    // between.
    running_ = true;
    co_await SetRetentionDaysDimension();
    std::string state = GameStateName(GameStateManager::GetGameState());
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - " + state);
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - " + state);
    Analytics::LogEvent("Session", "OnActiveSession", "Daily", 0);
    // Stored after the waiting, so a report cut short by the application's end is still due next
    // time.
    Prefs::SetString(GameFlow::LAST_SENT_DAILY_ANALYTICS, std::to_string(clock().ticks()));
    running_ = false;
}

}  // namespace pellark
