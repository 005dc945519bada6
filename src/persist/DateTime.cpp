/*
 * Reads the clock, converts between UTC and local time, and packs a date with its kind into 64
 * bits. Local dates are stored as their UTC moment and get the device's offset back on reading, so
 * ToBinary and FromBinary must mirror each other. The offset is the one in force at the time of
 * the call, not at the date being converted. A local date read back under another offset therefore
 * keeps its moment but shows a different clock time.
 */
#include "persist/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace pellark {
namespace {
// The low 62 bits. MAX_TICKS is below 2^62, so a date never reaches the kind bits.
constexpr uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t KIND_UTC = 0x4000'0000'0000'0000ull;
constexpr uint64_t KIND_LOCAL = 0x8000'0000'0000'0000ull;
// The stored UTC ticks of a local date wrap below zero by this much (a minimum date east of UTC).
constexpr int64_t TICKS_CEILING = 0x4000'0000'0000'0000ll;

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::MAX_TICKS); }
}  // namespace

int64_t DateTime::LocalUtcOffsetTicks() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TICKS_PER_SECOND;
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UNIX_EPOCH_TICKS + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime(ClampTicks(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND), DateTimeKind::Utc);
}

// Both UTC and unspecified dates are shifted by the offset; a local one comes back unchanged.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + LocalUtcOffsetTicks()), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Unspecified: return ticks_;
        case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | KIND_UTC);
        case DateTimeKind::Local: break;
    }
    int64_t utc = ticks_ - LocalUtcOffsetTicks();
    // For the minimum date at UTC+2, utc is -72,000,000,000; adding 2^62 makes it positive and
    // leaves the kind bits clear.
    if (utc < 0) utc += TICKS_CEILING;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | KIND_LOCAL);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if (bits & KIND_LOCAL) {
        // Values this close to 2^62 lie far above MAX_TICKS, so they can only be wrapped
        // negatives. The UTC+2 example returns to -72,000,000,000, and the offset brings it to 0.
        if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
        // The UTC moment of a local date may lie outside the calendar by the offset, hence a day
        // of slack at both ends.
        if (ticks < -TICKS_PER_DAY || ticks > MAX_TICKS + TICKS_PER_DAY) return std::nullopt;
        return DateTime(ClampTicks(ticks + LocalUtcOffsetTicks()), DateTimeKind::Local);
    }
    if (ticks > MAX_TICKS) return std::nullopt;
    return DateTime(ticks, (bits & KIND_UTC) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace pellark
