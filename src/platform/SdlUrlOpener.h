#pragma once
#include <string>

#include "platform/UrlOpener.h"

namespace platform {

// The device's browser (SDL's on a desktop; a new tab beside the game's page). Only web addresses (http and https) are handed over: anything
// else could start whatever program the desktop has registered for its scheme.
class SdlUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string& url) override;

    static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
