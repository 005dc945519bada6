#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// One rewarded advert of the advertising SDK. Its handlers may be called on any thread; a destroyed
// ad calls none.
class RewardedAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> opening;
        std::function<void()> failedToShow;
        std::function<void()> userEarnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAd() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The mobile advertising SDK of the phone builds.
class AdsService : public ServiceSlot<AdsService> {
public:
    virtual ~AdsService() = default;
    // Starts the SDK; `done` may be called on any thread.
    virtual void Initialize(std::function<void()> done) = 0;
    // Starts the second advertising SDK, which the game makes no further calls to.
    virtual void InitializeSecondary() = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace platform
