#pragma once
#include <string>

namespace pellark {

// Wrapper of a video network the game no longer serves from: it never has an advert, and fetching
// or showing does nothing.
class Heyzap {
public:
    static bool IsAvailable(const std::string&) { return false; }
    static bool IsIncentivizedAvailable(const std::string&) { return false; }
    static void Fetch(const std::string&) {}
    static void FetchIncentivized(const std::string&) {}
    static void Show(const std::string&) {}
    static void ShowIncentivized(const std::string&) {}
};

}  // namespace pellark
