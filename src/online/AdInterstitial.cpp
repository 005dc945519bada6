#include "online/AdInterstitial.h"

#include "engine/core/ComponentRegistry.h"
#include "platform/NativeSide.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(AdInterstitial);

void AdInterstitial::Awake() { instance = this; }

void AdInterstitial::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdInterstitial::ShowAd(LOCATION) {
    platform::NativeSide::Active().ShowAlert("No Video Available",
                                             "No Video is available at this time.  Please try again later.");
}

}  // namespace pellark
