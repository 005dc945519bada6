/*
 * Instantiates the slots of five services and passes a link to whichever opener is installed at
 * the moment of the call, so callers need not check for one themselves.
 */
#include "platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "platform/AndroidActivity.h"
#include "platform/GameCenterService.h"
#include "platform/PlayGamesClient.h"
#include "platform/SocialSdk.h"

namespace platform {

template class ServiceSlot<UrlOpener>;
template class ServiceSlot<PlayGamesClient>;
template class ServiceSlot<GameCenterService>;
template class ServiceSlot<SocialSdk>;
template class ServiceSlot<AndroidActivity>;

void UrlOpener::Open(const std::string& url) {
    if (UrlOpener* opener = Current()) opener->OpenURL(url);
    else engine::Log::Warning("links", "nothing here opens links; not opened: ", url);
}

}  // namespace platform
