/*
 * Answers the social calls with in-game dialogs and two flags held in memory, so a new object
 * starts uninitialised and logged out. The dialogs' answers call `done` directly; just Init goes
 * through the ServiceCallbacks queue.
 */
#include "platform/LocalSocialSdk.h"

#include "engine/core/Log.h"
#include "platform/InGameWindow.h"
#include "platform/ServiceCallbacks.h"

namespace platform {

void LocalSocialSdk::Init(std::function<void()> initialised, std::function<void(bool)>) {
    // IsInitialized stays false until the queue runs this. The closure holds `this`, so the object
    // must outlive the queued entry. The visibility callback is not used.
    ServiceCallbacks::Main().Post([this, initialised = std::move(initialised)] {
        initialized_ = true;
        if (initialised) initialised();
    });
}

void LocalSocialSdk::ActivateApp() { engine::Log::Debug("social", "app activation reported for ", USER_NAME); }

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) {
    std::string asked;
    // {"a", "b"} becomes "a, b".
    for (const std::string& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
    InGameWindow::Ask("SocialLogIn", "Facebook",
                      std::string("Log in as ") + USER_NAME + "? Pellark asks for: " + asked + ".", "Log In", "Cancel",
                      [this, done](bool yes) {
                          // `done` carries no result, so callers ask IsLoggedIn. Cancelling does
                          // not undo an earlier log-in.
                          if (yes) loggedIn_ = true;
                          if (done) done();
                      });
}

void LocalSocialSdk::ShareLink(const std::string& link, const std::string& title, const std::string& description,
                               const std::string&, std::function<void(const ShareResult&)> done) {
    InGameWindow::Ask("SocialShare", "Share a Link", title + "\n" + description + "\n" + link, "Post", "Cancel",
                      [done](bool posted) {
                          ShareResult r;
                          // Cancelling is the one outcome reported; the other fields keep their
                          // defaults.
                          r.cancelled = !posted;
                          if (done) done(r);
                      });
}

void LocalSocialSdk::AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> done) {
    InGameWindow::Ask("SocialAppRequest", "Invite Friends", message, "Send", "Cancel", [done](bool sent) {
        AppRequestResult r;
        r.cancelled = !sent;
        if (done) done(r);
    });
}

}  // namespace platform
