/*
 * Fills the empty advertising and analytics slots when a phone build runs on the desktop, and
 * empties them again on destruction. The returned object remembers just the services it installed,
 * so it has to live as long as they are needed.
 */
#include "platform/DesktopStandIns.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/HouseVideoAdsService.h"
#include "platform/JsonlAnalyticsService.h"

namespace platform {

std::unique_ptr<DesktopStandIns> DesktopStandIns::InstallMissing(const std::filesystem::path& dataFolder) {
    if (!engine::Application::IsMobile()) return nullptr;
    auto standIns = std::unique_ptr<DesktopStandIns>(new DesktopStandIns());
    if (!AdsService::Current()) {
        HouseVideoAdsService::Options options;
        const char* fail = std::getenv(FAIL_ADS_VARIABLE);
        // Unset, empty and "0" leave loading working; another value, such as "1" or even "no",
        // makes loads fail.
        options.failLoads = fail && *fail && std::strcmp(fail, "0") != 0;
        AdsService::Install(std::make_unique<HouseVideoAdsService>(options));
        standIns->ads_ = AdsService::Current();
    }
    if (!AnalyticsService::Current()) {
        auto file = dataFolder / JsonlAnalyticsService::FILE_NAME;
        AnalyticsService::Install(std::make_unique<JsonlAnalyticsService>(file));
        standIns->analytics_ = AnalyticsService::Current();
        engine::Log::Info("analytics", "Reports of this run go to ", file.string());
    }
    return standIns;
}

DesktopStandIns::~DesktopStandIns() {
    // The pointer serves to compare identity: if someone has since installed another service, that
    // one stays in place.
    if (ads_ && AdsService::Current() == ads_) AdsService::Install(nullptr);
    if (analytics_ && AnalyticsService::Current() == analytics_) AnalyticsService::Install(nullptr);
}

}  // namespace platform
