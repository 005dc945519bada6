#pragma once
#include <filesystem>
#include <memory>

#include "platform/AdsService.h"
#include "platform/AnalyticsService.h"

namespace platform {

// A phone build run on this desktop (--platform android or ios) has no advertising or analytics
// SDK; these local stand-ins take their place behind the same interfaces. Only services nobody has
// installed are filled in (a test's fakes stay), and they are taken out again when this goes.
class DesktopStandIns {
public:
    // The environment variable that makes the house advert fail to load, to try the "No Video
    // Available" path by hand.
    static constexpr const char* FAIL_ADS_VARIABLE = "PELLARK_HOUSE_AD_FAIL";

    // None when the game runs as a desktop game, which has none of these services.
    static std::unique_ptr<DesktopStandIns> InstallMissing(const std::filesystem::path& dataFolder);
    ~DesktopStandIns();

private:
    AdsService* ads_ = nullptr;
    AnalyticsService* analytics_ = nullptr;
};

}  // namespace platform
