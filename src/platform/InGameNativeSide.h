#pragma once
#include "platform/NativeSide.h"

namespace platform {

// The native side of the desktop: what a phone's native part shows is drawn in the game
// (InGameWindow), and its buttons answer with the same messages, through the same queue, as the
// phone's native part. The Linux player is always signed in to the local game service, so its
// signed-in window is the records window itself; the Android form offers the phone's choices.
class InGameNativeSide : public NativeSide {
public:
    enum class Style { Linux, Android };
    explicit InGameNativeSide(Style style) : style_(style) {}

    void Call(std::string_view method, const std::vector<std::string>& args) override;
    void Call(std::string_view method, int intArg, const std::string& stringArg) override;
    bool CallBool(std::string_view method, const std::vector<std::string>& args) override;
    int CallInt(std::string_view method, const std::vector<std::string>& args) override;
    // No folders of its own: the save file stays in the data folder.
    std::string CallString(std::string_view method, const std::vector<std::string>& args) override;

private:
    void ShowGooglePlayWindow(bool signedIn);
    void ShowFacebookWindow(bool loggedIn);
    Style style_;
};

}  // namespace platform
