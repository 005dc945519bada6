#pragma once
#include <string>
#include <vector>

namespace pellark {

// Native dialogs, links and the installed-app check. The dialogs are the Android native side's; on
// Linux the game draws them itself (InGameNativeSide), and on iOS the same drawn one-button alerts
// confirm a reward and tell the player what went wrong; elsewhere these calls do nothing.
class NativeUtilities {
public:
    static constexpr const char* FACEBOOK_PACKAGE = "com.facebook.katana";

    static void ShowAlertDialog(const std::string& title, const std::string& body);
    // The button sends `buttonCallback` with `buttonCallbackParameter` to the object `callbackClassName`.
    static void ShowAlertDialog(const std::string& title, const std::string& body, const std::string& callbackClassName,
                                const std::string& buttonCallback, const std::string& buttonCallbackParameter);
    // The first button sends its message to `callbackClassName`; cancel only closes the dialog.
    static void ShowCustomDialog2Button(const std::string& title, const std::string& message,
                                        const std::string& callbackClassName, const std::string& button1Text,
                                        const std::string& button1Callback,
                                        const std::string& button1CallbackParameter,
                                        const std::string& cancelButtonText);
    // Android: `url` when the social network's app is installed, else `defaultUrl`. Linux has no such
    // app, so its browser gets `defaultUrl`. Elsewhere nothing.
    static void OpenUrl(const std::string& url, const std::string& defaultUrl);
    static bool CheckPackageAppIsPresent(const std::string& package);
    // The hook of a native rating prompt; nothing is asked of the game.
    static void RateGame() {}

    // A named call into the native side where there is one: Android's, the one Linux draws, or iOS's
    // drawn alerts.
    static void CallNative(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace pellark
