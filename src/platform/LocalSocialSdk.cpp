#include "platform/LocalSocialSdk.h"

#include "engine/core/Log.h"
#include "platform/InGameWindow.h"
#include "platform/ServiceCallbacks.h"

namespace platform {

void LocalSocialSdk::Init(std::function<void()> initialised, std::function<void(bool)>) {
    ServiceCallbacks::Main().Post([this, initialised = std::move(initialised)] {
        initialized_ = true;
        if (initialised) initialised();
    });
}

void LocalSocialSdk::ActivateApp() { engine::Log::Debug("social", "app activation reported for ", USER_NAME); }

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) {
    std::string asked;
    for (const std::string& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
    InGameWindow::Content w;
    w.name = "SocialLogIn";
    w.title = "Facebook";
    w.body = std::string("Log in as ") + USER_NAME + "? Pellark asks for: " + asked + ".";
    w.buttons = {{"Log In", [this, done] {
                      loggedIn_ = true;
                      if (done) done();
                  }},
                 {"Cancel", [done] {
                      if (done) done();
                  }, false}};
    w.backButton = 1;
    InGameWindow::Open(w);
}

void LocalSocialSdk::ShareLink(const std::string& link, const std::string& title, const std::string& description,
                               const std::string&, std::function<void(const ShareResult&)> done) {
    InGameWindow::Content w;
    w.name = "SocialShare";
    w.title = "Share a Link";
    w.body = title + "\n" + description + "\n" + link;
    auto answer = [done](bool posted) {
        ShareResult r;
        r.cancelled = !posted;
        if (done) done(r);
    };
    w.buttons = {{"Post", [answer] { answer(true); }}, {"Cancel", [answer] { answer(false); }, false}};
    w.backButton = 1;
    InGameWindow::Open(w);
}

void LocalSocialSdk::AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> done) {
    InGameWindow::Content w;
    w.name = "SocialAppRequest";
    w.title = "Invite Friends";
    w.body = message;
    auto answer = [done](bool sent) {
        AppRequestResult r;
        r.cancelled = !sent;
        if (done) done(r);
    };
    w.buttons = {{"Send", [answer] { answer(true); }}, {"Cancel", [answer] { answer(false); }, false}};
    w.backButton = 1;
    InGameWindow::Open(w);
}

}  // namespace platform
