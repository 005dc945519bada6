/*
 * Fills process-wide service slots to suit the chosen platform and empties them on destruction, so
 * the services last as long as the DesktopServices object. The link opener is installed for every
 * platform; iOS adds just the native side, while Linux and Android go on to a Play Games client
 * and one more service each. Any other platform stops after the link opener.
 */
#include "main/DesktopServices.h"

#include <memory>

#include "engine/core/Application.h"
#include "online/AchievementReports.h"
#include "platform/GameCenterService.h"
#include "platform/InGameNativeSide.h"
#include "platform/LocalGameCenter.h"
#include "platform/LocalPlayGamesClient.h"
#include "platform/LocalRecords.h"
#include "platform/LocalSocialSdk.h"
#include "platform/SdlUrlOpener.h"

namespace pellark {

DesktopServices::DesktopServices(const std::string& platformName) {
    using engine::RuntimePlatform;
    const RuntimePlatform p = platformName.empty() ? RuntimePlatform::LinuxPlayer
                                                   : engine::Application::ParsePlatform(platformName);
    platform::UrlOpener::Install(std::make_unique<platform::SdlUrlOpener>());
    if (p == RuntimePlatform::IPhonePlayer) {
        // iOS asks its native part only for dialogs (the reward, the alerts), drawn as Android's are.
        platform::NativeSide::Install(std::make_unique<platform::InGameNativeSide>(platform::InGameNativeSide::Style::Android));
        return;
    }
    if (p != RuntimePlatform::LinuxPlayer && p != RuntimePlatform::Android) return;

    const bool linux = p == RuntimePlatform::LinuxPlayer;
    // Shared because on Linux the Play Games client and the Game Center service both work on this
    // one object; on Android the client alone receives it.
    auto records = std::make_shared<platform::LocalRecords>();
    platform::NativeSide::Install(std::make_unique<platform::InGameNativeSide>(
        linux ? platform::InGameNativeSide::Style::Linux : platform::InGameNativeSide::Style::Android));
    platform::PlayGamesClient::Install(std::make_unique<platform::LocalPlayGamesClient>(
        records, AchievementReports::Catalogue(),
        linux ? platform::LocalPlayGamesClient::SignIn::Always : platform::LocalPlayGamesClient::SignIn::Ask));
    if (linux)
        platform::GameCenterService::Install(
            std::make_unique<platform::LocalGameCenter>(records, AchievementReports::Catalogue()));
    else
        platform::SocialSdk::Install(std::make_unique<platform::LocalSocialSdk>());
}

DesktopServices::~DesktopServices() {
    // Nothing records which slots the constructor filled, so all five are cleared whatever the
    // platform, in the reverse of the order they are installed.
    platform::SocialSdk::Install(nullptr);
    platform::GameCenterService::Install(nullptr);
    platform::PlayGamesClient::Install(nullptr);
    platform::NativeSide::Install(nullptr);
    platform::UrlOpener::Install(nullptr);
}

}  // namespace pellark
