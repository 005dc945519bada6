#pragma once
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// Opens an outside link with whatever the device has for it (the browser, a store, an app).
class UrlOpener : public ServiceSlot<UrlOpener> {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;

    // Through the installed opener; with none installed the link is logged and not opened.
    static void Open(const std::string& url);
};

}  // namespace platform
