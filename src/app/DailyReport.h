#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "persist/DateTime.h"

namespace pellark {

// The daily activity report: once a day at most, when the application comes back to the front, the
// days since the account was created, the screen the player is on and a session event go to the
// analytics. The server's clock dates the account; the local clock spaces the reports.
class DailyReport {
public:
    // Whole days since the account was created, as last computed; 0 until then.
    int retentionDays = 0;
    // The local clock of the report.
    std::function<DateTime()> clock = &DateTime::Now;

    engine::Routine Send();
    engine::Routine SetRetentionDaysDimension();
    void SetRetentionDays(DateTime serverTime);
    // Fetches the server's clock and hands it to `callback`; a failed fetch calls nothing.
    static engine::Routine GetTimestamp(std::function<void(DateTime)> callback);
    static DateTime UnixTimeStampToDateTime(double seconds);

private:
    bool running_ = false;
};

}  // namespace pellark
