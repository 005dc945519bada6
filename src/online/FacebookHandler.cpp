/*
 * Drives Facebook log-in, sharing and app requests through the platform's social SDK and reports
 * them to Analytics. Sdk and LoggedIn are the gates: they return null when the SDK may not be
 * used, and the callers then do nothing. Init has to have completed before Login or the sharing
 * methods have any effect.
 */
#include "online/FacebookHandler.h"

#include "engine/core/Application.h"
#include "online/AndroidNativeHelper.h"
#include "online/Analytics.h"
#include "online/NativeUtilities.h"
#include "platform/NativeSide.h"
#include "platform/SocialSdk.h"

namespace pellark {
namespace {
using engine::RuntimePlatform;

bool OnAndroid() { return engine::Application::platform() == RuntimePlatform::Android; }

// The SDK on the phones; null elsewhere and where none is linked.
platform::SocialSdk* Sdk() {
    if (!engine::Application::IsMobile()) return nullptr;
    return platform::SocialSdk::Current();
}

// Initialization is tested before the log-in state, so the SDK is not asked about a log-in before
// it is ready.
platform::SocialSdk* LoggedIn() {
    platform::SocialSdk* sdk = Sdk();
    return sdk && sdk->IsInitialized() && sdk->IsLoggedIn() ? sdk : nullptr;
}
}  // namespace

void FacebookHandler::Init() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) return;
    // An SDK that is already running is only activated; otherwise activation waits for the
    // callback of Init.
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    sdk->Init(
        [] {
            if (platform::SocialSdk* s = Sdk(); s && s->IsInitialized()) s->ActivateApp();
        },
        [](bool) {});
}

void FacebookHandler::Login() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk || !sdk->IsInitialized() || sdk->IsLoggedIn()) return;
    sdk->LogInWithReadPermissions(perms, [] {
        // The callback fetches the SDK anew and checks the log-in again, because it also has to
        // cope with an attempt that ended without one. Only a real log-in opens the window and is
        // counted.
        platform::SocialSdk* s = Sdk();
        if (!s || !s->IsLoggedIn()) return;
        ShowWindow();
        Analytics::LogEventLogin("Facebook");
    });
}

void FacebookHandler::Logout() {
    if (platform::SocialSdk* sdk = LoggedIn()) sdk->LogOut();
}

void FacebookHandler::ShowWindow() {
    if (!OnAndroid()) return;
    platform::SocialSdk* sdk = Sdk();
    // A missing SDK counts as logged out, so a window is still shown.
    AndroidNativeHelper::AndroidCall(sdk && sdk->IsLoggedIn() ? platform::NativeSide::FACEBOOK_SHOW_LOGGED_IN_WINDOW
                                                              : platform::NativeSide::FACEBOOK_SHOW_LOGGED_OUT_WINDOW,
                                     {});
}

void FacebookHandler::VisitFanpage(const std::string& facebookApp, const std::string& defaultUrl) {
    NativeUtilities::OpenUrl(facebookApp, defaultUrl);
}

void FacebookHandler::PostToWall(const std::string& title, const std::string& description, const std::string& link) {
    platform::SocialSdk* sdk = LoggedIn();
    if (!sdk) return;
    sdk->ShareLink(link, title, description, "", [](const platform::SocialSdk::ShareResult& r) {
        if (!r.cancelled && r.error.empty() && r.postId.empty())
            Analytics::LogEventShare("Share Dialog", "Game Over", "Facebook");
        // The window comes back after every outcome, a cancelled or failed share included.
        ShowWindow();
    });
}

void FacebookHandler::AppRequest(const std::string& message) {
    // Stricter than the other SDK calls, which also run on iOS.
    if (!OnAndroid()) return;
    platform::SocialSdk* sdk = LoggedIn();
    if (!sdk) return;
    sdk->AppRequest(message, [](const platform::SocialSdk::AppRequestResult&) {
        Analytics::LogEventShare("App Request", "Game Over", "Facebook");
    });
}

}  // namespace pellark
