#pragma once
#include <functional>

namespace pellark {

// Reports the game services make whose numbers live in the layers above this one: the running totals
// and the game in progress. Those layers fill these in when they wake and clear them when they go; an
// empty one is skipped.
struct GameServiceHooks {
    // BallManager::SubmitGooglePlayLeaderboards: the Play Games leaderboards from the running totals.
    static inline std::function<void()> submitGooglePlayLeaderboards;
    // MainGame::CheckInGameAchievements while a game scene is loaded.
    static inline std::function<void()> checkInGameAchievements;
    // GameFlow::CheckAchievementsPrizes while the application controller exists.
    static inline std::function<void()> checkAchievementsPrizes;
};

}  // namespace pellark
