#pragma once

namespace pellark {

// Play Games on Android. Every operation does nothing on other platforms.
class GooglePlay {
public:
    static void Init();
    static void SignIn(bool silent);
    static bool IsSignedIn();
    static void SaveToCloud();
    // The native signed-in or signed-out window.
    static void ShowWindow();
};

}  // namespace pellark
