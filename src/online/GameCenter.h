#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pellark {

// Game Center on iOS. Linux's local game service stands in for its leaderboards, which keep the
// lifetime totals; its achievements are reported to Play Games there. Every operation does nothing
// elsewhere, and until the local player is authenticated.
class GameCenter {
public:
    static constexpr const char* ALERT_TITLE = "Game Center";
    static constexpr const char* ALERT_BODY =
        "Could not sign into Game Center. Please check your internet connection or try signing into the Game "
        "Center application.";

    static void Init();
    static void SignIn(bool isGameOver);
    static void ShowWindow(bool) {}
    static void Challenge(const std::string&, int64_t) {}
    static bool IsAuthenticated();
    // `callback(success)` runs when the service answers; never when the report is not made.
    static void SubmitScore(const std::string& leaderboardId, int64_t val, std::function<void(bool)> callback);
    static void SubmitAchievement(const std::string& id);
    // The local player's entry of a leaderboard; none when it loaded no score. Never called back when
    // there is nobody to ask.
    static void LoadLocalPlayerScore(const std::string& leaderboardId,
                                     std::function<void(std::optional<int64_t>)> callback);
    static void ShowLeaderboards();
    static void ShowAchievements();
};

}  // namespace pellark
