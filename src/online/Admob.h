#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "pellark/BuildSettings.h"
#include "platform/AdsService.h"

namespace pellark {

// The advertising SDK's rewarded advert: one is loaded ahead, failed loads are retried a few times,
// and a closed advert whose reward was earned leads to the reward dialog. The SDK's callbacks may
// come on any thread; they only raise flags, which are handled in the next frame. Each advert has
// flags of its own, so a reward is paid for the video that earned it: one that comes after its video
// closed still pays once, and never rides on the next video.
class Admob : public engine::Component {
public:
    static inline Admob* instance = nullptr;
    static constexpr const char* REWARDED_ADUNIT = build::REWARDED_AD_UNIT_ID;
    static constexpr int MAX_REWARDED_TRIES = 3;
    // How long a closed advert is kept listening for a reward that comes after it, in real seconds.
    static constexpr double kLateRewardSeconds = 5.0;

    // Shared with the callbacks, so a late callback after its advert or this component has gone
    // touches nothing.
    struct Flags {
        std::atomic<bool> _handleRewardedAdFailedToLoad{false};
        std::atomic<bool> _handleRewardedAdOpening{false};
        std::atomic<bool> _handleRewardedAdClosed{false};
        std::atomic<bool> _handleUserEarnedReward{false};
    };

    bool _isInitialized = false;
    int _rewardedTries = 0;
    std::unique_ptr<platform::RewardedAd> rewardedAd;

    bool RewardedVideoIsLoaded() const;
    void RewardedVideoShowAd();
    void RequestRewardedAd();
    // The flags of the current advert.
    const Flags& flags() const { return *flags_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A closed advert whose reward has not come (yet).
    struct Closed {
        std::unique_ptr<platform::RewardedAd> ad;
        std::shared_ptr<Flags> flags;
        double until = 0;
    };
    void HandleLateRewards();
    void VideoRewardPopup();

    std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    std::vector<Closed> closed_;
};

}  // namespace pellark
