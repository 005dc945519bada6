#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "platform/AdsService.h"
#include "platform/CallbackThread.h"

namespace platform {

// The advertising SDK of a phone build run on this desktop. Its rewarded ad loads after a short
// delay (or fails to, when told so) and shows the maker's own advert in the game window; every
// callback comes from another thread, as the SDK's do.
class HouseVideoAdsService : public AdsService {
public:
    struct Options {
        std::chrono::milliseconds loadDelay{800};
        bool failLoads = false;
    };

    HouseVideoAdsService() : HouseVideoAdsService(Options{}) {}
    explicit HouseVideoAdsService(Options options);

    void Initialize(std::function<void()> done) override;
    void InitializeSecondary() override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // Later loads fail (or succeed again).
    void SetFailLoads(bool fail) { options_->failLoads = fail; }

private:
    struct SharedOptions {
        std::chrono::milliseconds loadDelay;
        std::atomic<bool> failLoads;
    };
    std::shared_ptr<SharedOptions> options_;
    std::shared_ptr<CallbackThread> thread_ = std::make_shared<CallbackThread>();
    friend class HouseVideoAd;
};

}  // namespace platform
