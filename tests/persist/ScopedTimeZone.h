#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace pellark::test {

// Fixes the device's zone for a test, so local dates have a known offset (POSIX form: "PLK-05:30"
// is five and a half hours east of UTC).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_.empty()) unsetenv("TZ");
        else setenv("TZ", old_.c_str(), 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string old_;
};

}  // namespace pellark::test
