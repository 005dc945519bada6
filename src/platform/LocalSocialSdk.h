#pragma once
#include "platform/SocialSdk.h"

namespace platform {

// The social network's SDK of the Android stand-in: a local test user, and the log-in, link-share and
// app-request dialogs drawn in the game. Nothing leaves the computer.
class LocalSocialSdk : public SocialSdk {
public:
    static constexpr const char* USER_NAME = "Local Test User";

    bool IsInitialized() override { return initialized_; }
    void Init(std::function<void()> initialised, std::function<void(bool)> visibility) override;
    void ActivateApp() override;
    bool IsLoggedIn() override { return loggedIn_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) override;
    void LogOut() override { loggedIn_ = false; }
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& photoUrl, std::function<void(const ShareResult&)> done) override;
    void AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> done) override;

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
};

}  // namespace platform
