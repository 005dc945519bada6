#pragma once
#include <string>

#include "platform/UrlOpener.h"

namespace platform {

// The desktop's browser, through SDL. Only web addresses (http and https) are handed over: anything
// else could start whatever program the desktop has registered for its scheme.
class SdlUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string& url) override;

    static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
