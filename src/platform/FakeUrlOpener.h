#pragma once
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

// Remembers the links it was asked to open.
class FakeUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    void OpenURL(const std::string& url) override { opened.push_back(url); }
};

}  // namespace platform
