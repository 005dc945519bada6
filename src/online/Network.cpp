/*
 * Converts network enumerators to text and back through one table indexed by the enumerator's
 * value.
 */
#include "online/Network.h"

#include <array>

namespace pellark {

namespace {
// The order must follow NETWORK: ADMOB is 1, so its name is entry 1. A missing entry at the end
// would still compile and leave an empty name.
constexpr std::array<std::string_view, kNetworkCount> kNames = {
    "QUORVANE",
    "ADMOB",
    "AMAZON",
    "CHARTBOOST",
    "CHARTBOOST_VIDEO_INCENTIVIZED",
    "HEYZAP_INTERSTITIAL",
    "HEYZAP_VIDEO_INCENTIVIZED",
    "HEYZAP_VIDEO_NONINCENTIVIZED",
    "IAD",
    "VUNGLE_INCENTIVIZED",
    "VUNGLE_NONINCENTIVIZED",
    "APPLOVIN_INTERSTITIAL",
    "APPLOVIN_VIDEO_INCENTIVIZED",
    "ADMOB_VIDEO_REWARDED",
    "FACEBOOK_INTERSTITIAL",
    "FACEBOOK_VIDEO_REWARDED",
    "FACEBOOK_INTERSTITIAL2",
    "FACEBOOK_INTERSTITIAL3",
    "FACEBOOK_INTERSTITIAL4",
    "FACEBOOK_VIDEO_REWARDED2",
    "FACEBOOK_VIDEO_REWARDED3",
    "FACEBOOK_VIDEO_REWARDED4",
};
}  // namespace

// TOTAL and values outside the table all give "TOTAL".
std::string_view NetworkName(NETWORK n) {
    int i = static_cast<int>(n);
    return i >= 0 && i < kNetworkCount ? kNames[i] : std::string_view("TOTAL");
}

// "TOTAL" is not in the table, so it finds nothing here.
std::optional<NETWORK> NetworkFromName(std::string_view name) {
    for (int i = 0; i < kNetworkCount; ++i)
        if (kNames[i] == name) return static_cast<NETWORK>(i);
    return std::nullopt;
}

}  // namespace pellark
