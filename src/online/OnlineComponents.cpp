/*
 * Registers the two advert components, AdInterstitial and Admob, with the engine's component
 * registry.
 */
#include "online/OnlineComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "online/AdInterstitial.h"
#include "online/Admob.h"

namespace pellark {

void RegisterOnlineComponents() {
    ENGINE_COMPONENT_TYPE(AdInterstitial);
    ENGINE_COMPONENT_TYPE(Admob);
}

}  // namespace pellark
