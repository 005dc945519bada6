#pragma once
#include <string>

namespace pellark {

// Wrapper of a video network the game no longer serves from: it never has an advert, and showing
// does nothing.
class Vungle {
public:
    static bool IsAdvertAvailable(const std::string&) { return false; }
    static void PlayAd(const std::string&, bool /*incentivized*/) {}
};

}  // namespace pellark
