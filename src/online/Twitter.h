#pragma once
#include <string>

namespace pellark {

// Short-message sharing: no such service is wired into this game, so nobody is ever signed in and
// nothing is sent.
class Twitter {
public:
    static bool IsSessionActive() { return false; }
    static void ShowWindow() {}
    static void SendTwitter(const std::string&, const std::string&, const std::string&) {}
};

}  // namespace pellark
