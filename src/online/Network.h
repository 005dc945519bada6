#pragma once
#include <optional>
#include <string_view>

namespace pellark {

// The advertising networks a mediation can name; the value is the position in the list.
enum class NETWORK {
    QUORVANE,
    ADMOB,
    AMAZON,
    CHARTBOOST,
    CHARTBOOST_VIDEO_INCENTIVIZED,
    HEYZAP_INTERSTITIAL,
    HEYZAP_VIDEO_INCENTIVIZED,
    HEYZAP_VIDEO_NONINCENTIVIZED,
    IAD,
    VUNGLE_INCENTIVIZED,
    VUNGLE_NONINCENTIVIZED,
    APPLOVIN_INTERSTITIAL,
    APPLOVIN_VIDEO_INCENTIVIZED,
    ADMOB_VIDEO_REWARDED,
    FACEBOOK_INTERSTITIAL,
    FACEBOOK_VIDEO_REWARDED,
    FACEBOOK_INTERSTITIAL2,
    FACEBOOK_INTERSTITIAL3,
    FACEBOOK_INTERSTITIAL4,
    FACEBOOK_VIDEO_REWARDED2,
    FACEBOOK_VIDEO_REWARDED3,
    FACEBOOK_VIDEO_REWARDED4,
    TOTAL
};

constexpr int kNetworkCount = static_cast<int>(NETWORK::TOTAL);

// The enumerator's name, which is also its name in preference keys and documents.
std::string_view NetworkName(NETWORK n);
std::optional<NETWORK> NetworkFromName(std::string_view name);

// One network's place in a mediation. In use when both tier and priority are above 0.
struct Network {
    NETWORK network = NETWORK::QUORVANE;
    int tier = -1;
    int priority = -1;

    bool InUse() const { return tier > 0 && priority > 0; }
    // Lower tiers first, then lower priorities.
    int CompareTo(const Network& other) const {
        return tier != other.tier ? tier - other.tier : priority - other.priority;
    }
};

}  // namespace pellark
