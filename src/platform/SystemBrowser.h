#pragma once
#include <string>

namespace platform {

// The device's web browser.
class SystemBrowser {
public:
    // Shows `url` (an address already checked to be http or https). False, with the reason in `why`,
    // when the system would not.
    static bool Open(const std::string& url, std::string& why);
};

}  // namespace platform
