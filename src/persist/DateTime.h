#pragma once
#include <cstdint>
#include <optional>

namespace pellark {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar moment as ticks of 100 ns since 0001-01-01 00:00:00, with the kind of clock it was read
// from. The save file keeps it in a 64-bit form with the kind in the top two bits (ToBinary).
class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    // The minimum date: "not yet known".
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(int64_t seconds);
    // The device's present offset of local time from UTC.
    static int64_t LocalUtcOffsetTicks();

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    bool IsMinValue() const { return ticks_ == 0; }

    // A local date with the device's present offset; a UTC or local one is returned as it is.
    DateTime ToLocalTime() const;

    // Bits 63-62: 00 no zone, 01 UTC, 1x local (stored as the UTC moment).
    int64_t ToBinary() const;
    // None when the ticks lie outside the calendar.
    static std::optional<DateTime> FromBinary(int64_t data);

    bool operator==(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace pellark
