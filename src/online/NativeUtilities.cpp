/*
 * Passes named calls to the native side the running platform has, and opens links in the way that
 * suits the platform. The dialog methods only pack their texts into a list and hand it to
 * CallNative, which alone chooses the receiver, so what each platform supports is decided in one
 * place. Links do not go through it: OpenUrl uses the URL opener directly and on Android first
 * looks for the installed app.
 */
#include "online/NativeUtilities.h"

#include "engine/core/Application.h"
#include "online/AndroidNativeHelper.h"
#include "platform/AndroidActivity.h"
#include "platform/NativeSide.h"
#include "platform/UrlOpener.h"

namespace pellark {
namespace {
using engine::RuntimePlatform;
RuntimePlatform Platform() { return engine::Application::platform(); }
}  // namespace

// A call that no branch takes is dropped without a log line or a result, so a caller cannot learn
// from here whether a dialog appeared.
void NativeUtilities::CallNative(const std::string& method, const std::vector<std::string>& args) {
    if (Platform() == RuntimePlatform::Android) AndroidNativeHelper::AndroidCall(method, args);
    else if (Platform() == RuntimePlatform::LinuxPlayer) platform::NativeSide::Active().Call(method, args);
    // iOS has its one-button alerts (the reward's among them) and nothing else: no quit dialog, no windows.
    else if (Platform() == RuntimePlatform::IPhonePlayer &&
             (method == platform::NativeSide::SHOW_ALERT || method == platform::NativeSide::SHOW_ALERT_WITH_CALLBACK))
        platform::NativeSide::Active().Call(method, args);
}

void NativeUtilities::ShowAlertDialog(const std::string& title, const std::string& body) {
    CallNative(platform::NativeSide::SHOW_ALERT, {title, body});
}

void NativeUtilities::ShowAlertDialog(const std::string& title, const std::string& body,
                                      const std::string& callbackClassName, const std::string& buttonCallback,
                                      const std::string& buttonCallbackParameter) {
    CallNative(platform::NativeSide::SHOW_ALERT_WITH_CALLBACK,
               {title, body, callbackClassName, buttonCallback, buttonCallbackParameter});
}

void NativeUtilities::ShowCustomDialog2Button(const std::string& title, const std::string& message,
                                              const std::string& callbackClassName, const std::string& button1Text,
                                              const std::string& button1Callback,
                                              const std::string& button1CallbackParameter,
                                              const std::string& cancelButtonText) {
    // CallNative does not let this name through on iOS, so neither button's message is ever sent
    // there; no flow may depend on an answer.
    CallNative(platform::NativeSide::SHOW_CUSTOM_DIALOG_2_BUTTON,
               {title, message, callbackClassName, button1Text, button1Callback, button1CallbackParameter,
                cancelButtonText});
}

void NativeUtilities::OpenUrl(const std::string& url, const std::string& defaultUrl) {
    // An Android run with no current activity counts as lacking the app and gets `defaultUrl`.
    if (Platform() == RuntimePlatform::Android)
        platform::UrlOpener::Open(CheckPackageAppIsPresent(FACEBOOK_PACKAGE) ? url : defaultUrl);
    else if (Platform() == RuntimePlatform::LinuxPlayer)
        platform::UrlOpener::Open(defaultUrl);
}

bool NativeUtilities::CheckPackageAppIsPresent(const std::string& package) {
    if (Platform() != RuntimePlatform::Android) return false;
    platform::AndroidActivity* activity = platform::AndroidActivity::Current();
    if (!activity) return false;
    const std::vector<std::string> installed = activity->GetInstalledPackages(0);
    // The whole name must match; a package that merely begins with the wanted name does not count.
    for (size_t i = 0; i < installed.size(); ++i)
        if (installed[i] == package) return true;
    return false;
}

}  // namespace pellark
