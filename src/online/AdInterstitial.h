#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "online/Mediation.h"
#include "persist/DateTime.h"

namespace pellark {

// The rewarded video for free tickets: the mediation (which networks are asked, in which order), the
// download of the maker's mediation document, and the reward once the player has confirmed it.
class AdInterstitial : public engine::Component {
public:
    using LOCATION = pellark::LOCATION;

    static inline AdInterstitial* instance = nullptr;
    static inline const std::string mediationFile = "mediation.txt";
    static inline int freeTicketsVideoReward = 20;
    static constexpr const char* FREE_TICKETS_VIDEO_REWARD_KEY = "FreeTicketsVideoReward";
    // A reward outside this range (from a document or an old preference) is not trusted.
    static constexpr int MIN_VIDEO_REWARD = 1;
    static constexpr int MAX_VIDEO_REWARD = 1000;

    bool useLocal = true;
    std::vector<Mediation> localMediations;
    Mediation masterMediation;  // the free-tickets placement, the only one in use
    DateTime lastIncentivizedVideo;

    // Raised after the reward was added to the tickets.
    engine::Notification<> VideoRewarded;

    // Asks the network for a video and shows it; true when it did. The built-in table answers for
    // the networks this game has; tests put their own.
    std::function<bool(NETWORK)> showFromNetwork;
    // The local clock of the same-tick guard.
    std::function<DateTime()> clock = &DateTime::Now;

    void ShowAd(LOCATION location);
    void VideoReward();
    // An advert closed with its reward earned; the next confirmation pays it.
    void RewardEarned() { ++rewardsOwed_; }
    int rewardsOwed() const { return rewardsOwed_; }

    // The stored reward, or the default when the stored one is out of range.
    static int RewardAmount();

    bool IsUsingNetwork(NETWORK network) const;
    bool IsUsingNetwork(NETWORK network, LOCATION location) const;
    static std::string GetTierKey(NETWORK network, LOCATION location);
    static std::string GetPriorityKey(NETWORK network, LOCATION location);

    void SetMasterMediation(LOCATION location);
    Mediation& GetMediation(LOCATION) { return masterMediation; }
    engine::Routine GetMediationSettings();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    static bool ShowFromBuiltInNetwork(NETWORK network);

    int rewardsOwed_ = 0;
};

}  // namespace pellark
