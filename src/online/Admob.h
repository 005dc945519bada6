#pragma once
#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "pellark/BuildSettings.h"
#include "platform/AdsService.h"

namespace pellark {

// The advertising SDK's rewarded advert: one is loaded ahead, failed loads are retried a few times,
// and a closed advert whose reward was earned leads to the reward dialog. The SDK's callbacks may
// come on any thread; they only raise flags, which are handled in the next frame.
class Admob : public engine::Component {
public:
    static inline Admob* instance = nullptr;
    static constexpr const char* REWARDED_ADUNIT = build::REWARDED_AD_UNIT_ID;
    static constexpr int MAX_REWARDED_TRIES = 3;

    // Shared with the callbacks, so a late callback after this component has gone touches nothing.
    struct Flags {
        std::atomic<bool> initialized{false};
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
    const Flags& flags() const { return *flags_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void VideoRewardPopup();

    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace pellark
