#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ServiceSlot.h"

namespace platform {

// The social network's SDK (Facebook) of the phone builds. Completions arrive later, on the main thread.
class SocialSdk : public ServiceSlot<SocialSdk> {
public:
    struct ShareResult {
        bool cancelled = false;
        std::string error;
        std::string postId;
    };
    struct AppRequestResult {
        bool cancelled = false;
        std::string error;
    };

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() = 0;
    // `initialised` runs once the SDK is ready; `visibility` when the SDK covers or uncovers the game.
    virtual void Init(std::function<void()> initialised, std::function<void(bool gameShown)> visibility) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() = 0;
    // `done` runs when the log-in ends, whatever its outcome; IsLoggedIn tells the outcome.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
    // The link-share dialog; an empty `photoUrl` shares no picture.
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           const std::string& photoUrl, std::function<void(const ShareResult&)> done) = 0;
    // The app-request dialog with no recipients, filters, data or title.
    virtual void AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> done) = 0;
};

}  // namespace platform
