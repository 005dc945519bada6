#pragma once
#include <span>
#include <string>

#include "platform/RecordsView.h"

namespace pellark {

// One achievement: its Game Center suffix, its Play Games id and the title the records window shows.
struct Achievement {
    const char* gameCenter;
    const char* playGames;
    const char* title;
};

// Which achievements are unlocked, and when. An unlock goes to Game Center and to Play Games; both
// drop it where the platform or the sign-in does not allow it, and it is repeated on every occasion.
class AchievementReports {
public:
    // The feats a game records in plain preferences; nothing ever clears them.
    static constexpr const char* PERFECT_BONUS = "PerfectBonus";
    static constexpr const char* PERFECT_50 = "Perfect50";
    static constexpr const char* PERFECT_100 = "Perfect100";
    static constexpr const char* ON_FIRE = "OnFire";
    static constexpr const char* BURNING_UP = "BurningUp";
    static constexpr int kPrizeSets = 27;

    // All 38, in the order of the game's table; the prize sets are the last 27.
    static std::span<const Achievement> All();
    static std::span<const Achievement> PrizeSets() { return All().last(kPrizeSets); }
    static const Achievement* Find(const std::string& gameCenterSuffix);

    static void Unlock(const Achievement& a);
    // The end-of-game check with the bonus system's count and the games played.
    static void SubmitAchievements(int bonusCount, int gamesPlayed);
    // Every prize set counts as collected, since every item is available to the player.
    static void CheckAchievementsPrizes();

    // The records the local game service shows: these achievements and the leaderboards.
    static platform::RecordsCatalogue Catalogue();
};

}  // namespace pellark
