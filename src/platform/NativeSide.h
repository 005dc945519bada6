#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ServiceSlot.h"

namespace platform {

// The application's own native part on the phones: named methods of its main activity, called with
// string arguments. What it says back arrives as messages (NativeMessageQueue).
class NativeSide : public ServiceSlot<NativeSide> {
public:
    // The package of the native main activity; its class name belongs to the native side.
    static constexpr const char* PACKAGE = "com.QuorvaneEntertainment.Pellark";

    static constexpr const char* GET_FILES_DIR = "GetFilesDir";
    static constexpr const char* GET_EXTERNAL_FILES_DIR = "GetExternalFilesDir";
    static constexpr const char* SHOW_ALERT = "_ShowAlert";
    static constexpr const char* SHOW_ALERT_WITH_CALLBACK = "_ShowAlertWithCallback";
    static constexpr const char* SHOW_CUSTOM_DIALOG_2_BUTTON = "_ShowCustomDialog2Button";
    static constexpr const char* FACEBOOK_SHOW_LOGGED_IN_WINDOW = "_FacebookShowLoggedInWindow";
    static constexpr const char* FACEBOOK_SHOW_LOGGED_OUT_WINDOW = "_FacebookShowLoggedOutWindow";
    static constexpr const char* GOOGLE_PLAY_SHOW_LOGGED_IN_WINDOW = "_GooglePlayShowLoggedInWindow";
    static constexpr const char* GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW = "_GooglePlayShowLoggedOutWindow";

    virtual ~NativeSide() = default;

    // The installed native side, or the desktop one, which does nothing and answers false, 0 or "".
    static NativeSide& Active();

    virtual void Call(std::string_view method, const std::vector<std::string>& args) = 0;
    virtual void Call(std::string_view method, int intArg, const std::string& stringArg) = 0;
    virtual bool CallBool(std::string_view method, const std::vector<std::string>& args) = 0;
    virtual int CallInt(std::string_view method, const std::vector<std::string>& args) = 0;
    virtual std::string CallString(std::string_view method, const std::vector<std::string>& args) = 0;

    // The calls the game makes, by their names and argument orders.
    std::string GetFilesDir() { return CallString(GET_FILES_DIR, {}); }
    std::string GetExternalFilesDir() { return CallString(GET_EXTERNAL_FILES_DIR, {}); }
    void ShowAlert(const std::string& title, const std::string& body) { Call(SHOW_ALERT, {title, body}); }
    // Pressing the button sends `message` with `argument` to the object `objectName`.
    void ShowAlertWithCallback(const std::string& title, const std::string& body, const std::string& objectName,
                               const std::string& message, const std::string& argument) {
        Call(SHOW_ALERT_WITH_CALLBACK, {title, body, objectName, message, argument});
    }
    // The first button sends `button1Message` with its argument to `objectName`; cancel only closes.
    void ShowCustomDialog2Button(const std::string& title, const std::string& message, const std::string& objectName,
                                 const std::string& button1Text, const std::string& button1Message,
                                 const std::string& button1Argument, const std::string& cancelText) {
        Call(SHOW_CUSTOM_DIALOG_2_BUTTON,
             {title, message, objectName, button1Text, button1Message, button1Argument, cancelText});
    }
    void FacebookShowWindow(bool loggedIn) {
        Call(loggedIn ? FACEBOOK_SHOW_LOGGED_IN_WINDOW : FACEBOOK_SHOW_LOGGED_OUT_WINDOW, {});
    }
    void GooglePlayShowWindow(bool signedIn) {
        Call(signedIn ? GOOGLE_PLAY_SHOW_LOGGED_IN_WINDOW : GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW, {});
    }
};

}  // namespace platform
