#pragma once
#include <string>
#include <vector>

namespace pellark {

// The social network Facebook through its SDK, on Android and iOS: log-in, the link share, app
// requests and the fan page. The log-in state is the SDK's.
class FacebookHandler {
public:
    static inline const std::vector<std::string> perms = {"public_profile", "email"};

    static void Init();
    static void Login();
    static void Logout();
    // Android: the native logged-in or logged-out window.
    static void ShowWindow();
    static void VisitFanpage(const std::string& facebookApp, const std::string& defaultUrl);
    static void PostToWall(const std::string& title, const std::string& description, const std::string& link);
    static void AppRequest(const std::string& message);
};

}  // namespace pellark
