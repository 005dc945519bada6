#pragma once
#include "platform/NativeSide.h"

namespace platform {

// Desktop builds have no native part: every call does nothing and answers false, 0 or "".
class DesktopNativeSide : public NativeSide {
public:
    void Call(std::string_view, const std::vector<std::string>&) override {}
    void Call(std::string_view, int, const std::string&) override {}
    bool CallBool(std::string_view, const std::vector<std::string>&) override { return false; }
    int CallInt(std::string_view, const std::vector<std::string>&) override { return 0; }
    std::string CallString(std::string_view, const std::vector<std::string>&) override { return {}; }
};

}  // namespace platform
