/*
 * Simulates a social SDK whose start, log-in, share and request answers come when the test
 * releases them from `pending`. State such as `initialized` and `loggedIn` changes at release, as
 * if the SDK had taken time, whereas logging out takes effect at once. The outcome fields are read
 * at release too, so a test may set them after the game has made its call.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/HeldCompletions.h"
#include "platform/SocialSdk.h"

namespace platform {

// The social SDK for tests: records calls as text; log-in, share and app-request answers are held
// until the test releases them, with the outcome set in the fields below.
class FakeSocialSdk : public SocialSdk, public HeldCompletions {
public:
    bool initialized = false;
    bool loggedIn = false;
    bool logInSucceeds = true;
    ShareResult shareResult;
    AppRequestResult appRequestResult;
    std::vector<std::string> calls;

    bool IsInitialized() override { return initialized; }
    // The second callback is left unnamed and is never called.
    void Init(std::function<void()> initialised, std::function<void(bool)>) override {
        calls.push_back("init");
        pending.push_back([this, initialised] {
            initialized = true;
            if (initialised) initialised();
        });
    }
    void ActivateApp() override { calls.push_back("activate"); }
    bool IsLoggedIn() override { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& perms, std::function<void()> done) override {
        // Permissions follow in the order given: {"email", "friends"} is recorded as "login email
        // friends".
        std::string text = "login";
        for (const auto& p : perms) text += " " + p;
        calls.push_back(text);
        pending.push_back([this, done] {
            // A failed log-in also sets `loggedIn` to false, even if it was true before; `done`
            // carries no result, so the caller has to ask IsLoggedIn.
            loggedIn = logInSucceeds;
            if (done) done();
        });
    }
    void LogOut() override {
        calls.push_back("logout");
        loggedIn = false;
    }
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& photo, std::function<void(const ShareResult&)> done) override {
        calls.push_back("share " + link + " | " + title + " | " + description + " | " + photo);
        // `shareResult` is read through `this` on release, so the fake must still exist then.
        pending.push_back([this, done] { if (done) done(shareResult); });
    }
    void AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> done) override {
        calls.push_back("app-request " + message);
        pending.push_back([this, done] { if (done) done(appRequestResult); });
    }
};

}  // namespace platform
