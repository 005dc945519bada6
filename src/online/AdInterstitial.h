#pragma once
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace pellark {

// The rewarded video for free tickets. No advertising network is wired in yet, so every request ends
// in the "No Video Available" alert (which only the phones' native side shows).
class AdInterstitial : public engine::Component {
public:
    enum class LOCATION { FreeTicketsVideo = 2 };

    static inline AdInterstitial* instance = nullptr;

    // Raised after the reward was added to the tickets.
    engine::Notification<> VideoRewarded;

    void ShowAd(LOCATION location);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pellark
