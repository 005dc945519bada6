/*
 * Decides which achievements are due and sends each to both game services. One fixed table
 * supplies the ids and titles, for the unlocks as well as for the catalogue of the records view.
 * The end-of-game check works from stored preferences and the games played, while the prize sets
 * are unlocked together by their place in the table. No record is kept of what was already sent,
 * so repeated calls send the same unlocks again.
 */
#include "online/AchievementReports.h"

#include <array>

#include "engine/prefs/Prefs.h"
#include "online/GPGSIdsPLK.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"
#include "online/LeaderboardReports.h"

namespace pellark {
namespace {
using engine::Prefs;

// The order matters: 11 feats and game counts come first, then the 27 prize sets, which other code
// takes as the last kPrizeSets rows. A new feat belongs before the prizes, and a new prize needs
// kPrizeSets raised. The array size must follow as well: too few rows still compile and leave null
// strings at the end, which Find would then compare with.
const std::array<Achievement, 38>& Table() {
    static const std::array<Achievement, 38> table = {{
        {"Perfect_Bonus", GPGSIdsPLK::achievement_perfect_bonus, "Perfect Bonus"},
        {"Perfect_50", GPGSIdsPLK::achievement_perfect_50, "Perfect 50"},
        {"Perfect_100", GPGSIdsPLK::achievement_perfect_100, "Perfect 100"},
        {"First_Fire", GPGSIdsPLK::achievement_on_fire, "On Fire"},
        {"First_BurningUp", GPGSIdsPLK::achievement_burning_up, "Burning Up"},
        {"Game_1", GPGSIdsPLK::achievement_first_game, "First Game"},
        {"Game_100", GPGSIdsPLK::achievement_100th_game, "100th Game"},
        {"Game_1000", GPGSIdsPLK::achievement_1000th_game, "1,000th Game"},
        {"Game_10000", GPGSIdsPLK::achievement_10000th_game, "10,000th Game"},
        {"Game_100000", GPGSIdsPLK::achievement_100000th_game, "100,000th Game"},
        {"Game_1000000", GPGSIdsPLK::achievement_1000000th_game, "1,000,000th Game"},
        {"Prize_Bears", GPGSIdsPLK::achievement_bear_necessities, "Bear Necessities"},
        {"Prize_Candy", GPGSIdsPLK::achievement_sweet_tooth, "Sweet Tooth"},
        {"Prize_Mustaches", GPGSIdsPLK::achievement_master_of_disguise, "Master of Disguise"},
        {"Prize_Glasses", GPGSIdsPLK::achievement_pellark_vision, "Pellark Vision"},
        {"Prize_Bracelets", GPGSIdsPLK::achievement_wrist_it_all, "Wrist It All"},
        {"Prize_Trophy", GPGSIdsPLK::achievement_we_are_the_champions, "We Are the Champions"},
        {"Prize_Lasers", GPGSIdsPLK::achievement_all_we_need_are_sharks, "All We Need Are Sharks"},
        {"Prize_Gag", GPGSIdsPLK::achievement_the_jokes_on_you, "The Joke's on You"},
        {"Prize_Ducks", GPGSIdsPLK::achievement_duck_hunt, "Duck Hunt"},
        {"Prize_Ropes", GPGSIdsPLK::achievement_double_dutch, "Double Dutch"},
        {"Prize_Frisbees", GPGSIdsPLK::achievement_rgb, "RGB"},
        {"Prize_Dinosaurs", GPGSIdsPLK::achievement_dinomite, "Dino-mite"},
        {"Prize_Pirate_HookHands", GPGSIdsPLK::achievement_captain_hook, "Captain Hook"},
        {"Prize_Pirate_EyePatch", GPGSIdsPLK::achievement_eye_spy, "Eye Spy"},
        {"Prize_Grenadier", GPGSIdsPLK::achievement_thar_she_blows, "Thar She Blows"},
        {"Prize_Pirate_Boots", GPGSIdsPLK::achievement_these_boots_are_made_for_sailin, "Made for Sailin'"},
        {"Prize_Pirate_Ship", GPGSIdsPLK::achievement_ready_to_sail, "Ready to Sail"},
        {"Prize_Pirate_Treasure_Hunt", GPGSIdsPLK::achievement_hunting_for_treasure, "Hunting for Treasure"},
        {"Prize_Pirate_Flask", GPGSIdsPLK::achievement_thirsty, "Thirsty"},
        {"Prize_Pirate_Hats", GPGSIdsPLK::achievement_hat_trick, "Hat Trick"},
        {"Prize_Pirate_PegLeg", GPGSIdsPLK::achievement_peg_leg, "Peg Leg"},
        {"Prize_Pirate_Flint", GPGSIdsPLK::achievement_i_be_like_flint, "I Be Like Flint"},
        {"Prize_Pirate_Cutlass", GPGSIdsPLK::achievement_aint_no_car, "Ain't No Car"},
        {"Prize_Pirate_Boots_PegLeg", GPGSIdsPLK::achievement_walk_the_plank, "Walk the Plank"},
        {"Prize_Pirate_Bandanas", GPGSIdsPLK::achievement_cover_me, "Cover Me"},
        {"Prize_Pirate_Weapons", GPGSIdsPLK::achievement_plunderer_of_the_sea, "Plunderer of the Sea"},
        {"Prize_Pirate_Treasure", GPGSIdsPLK::achievement_i_love_booty, "I Love Booty"},
    }};
    // Built on the first call and kept until the program ends, so the spans and pointers handed
    // out from it stay valid.
    return table;
}

// A suffix that is not in the table is passed over silently, so a misspelled one shows up only as
// an achievement that never unlocks.
void UnlockNamed(const char* suffix) {
    if (const Achievement* a = AchievementReports::Find(suffix)) AchievementReports::Unlock(*a);
}
}  // namespace

std::span<const Achievement> AchievementReports::All() { return Table(); }

// The match is exact, including case, and the result is null when no row has the suffix.
const Achievement* AchievementReports::Find(const std::string& gameCenterSuffix) {
    for (const Achievement& a : Table())
        if (gameCenterSuffix == a.gameCenter) return &a;
    return nullptr;
}

// Game Center gets a full id built from the suffix, by the same function that makes the lifetime
// leaderboard ids; the Play Games id goes out as it stands in the table.
void AchievementReports::Unlock(const Achievement& a) {
    GameCenter::SubmitAchievement(LeaderboardReports::GameCenterId(a.gameCenter));
    GooglePlay::UnlockAchievement(a.playGames);
}

// The three perfect feats are only read here, while the two fire feats are also written. Unlocking
// goes by the stored value, so a feat once reached is sent again after later games, even when
// their bonus count is lower.
void AchievementReports::SubmitAchievements(int bonusCount, int gamesPlayed) {
    if (Prefs::GetInt(PERFECT_BONUS) > 0) UnlockNamed("Perfect_Bonus");
    if (Prefs::GetInt(PERFECT_50) > 0) UnlockNamed("Perfect_50");
    if (Prefs::GetInt(PERFECT_100) > 0) UnlockNamed("Perfect_100");
    // Counts of 3 to 5 set this flag; 6 or more set only the next one. A first game with a count
    // of 7 therefore leaves ON_FIRE unset.
    if (bonusCount >= 3 && bonusCount <= 5) Prefs::SetInt(ON_FIRE, 1);
    if (Prefs::GetInt(ON_FIRE) > 0) UnlockNamed("First_Fire");
    if (bonusCount >= 6) Prefs::SetInt(BURNING_UP, 1);
    if (Prefs::GetInt(BURNING_UP) > 0) {
        // Burning up includes being on fire: the count of 7 that skipped the ON_FIRE flag still
        // unlocks both achievements here.
        UnlockNamed("First_Fire");
        UnlockNamed("First_BurningUp");
    }
    static constexpr std::pair<int, const char*> kGames[] = {{1, "Game_1"},           {100, "Game_100"},
                                                             {1000, "Game_1000"},     {10000, "Game_10000"},
                                                             {100000, "Game_100000"}, {1000000, "Game_1000000"}};
    // Each threshold reached is sent, not just the highest: 1000 games unlock Game_1, Game_100 and
    // Game_1000, and 0 games unlock none.
    for (const auto& [threshold, suffix] : kGames)
        if (gamesPlayed >= threshold) UnlockNamed(suffix);
}

void AchievementReports::CheckAchievementsPrizes() {
    for (const Achievement& a : PrizeSets()) Unlock(a);
}

// The high score, tickets and games boards go by their Play Games ids, the two lifetime totals by
// Game Center ids, and the achievements by Play Games ids in table order.
platform::RecordsCatalogue AchievementReports::Catalogue() {
    platform::RecordsCatalogue c;
    c.highScore = GPGSIdsPLK::leaderboard_high_score;
    c.tickets = GPGSIdsPLK::leaderboard_tickets;
    c.games = GPGSIdsPLK::leaderboard_games;
    c.lifetimeScore = LeaderboardReports::GameCenterId("Score");
    c.lifetimeTickets = LeaderboardReports::GameCenterId("Tickets");
    for (const Achievement& a : Table()) c.achievements.push_back({a.playGames, a.title, false});
    // Marks the prize sets by position, so it relies on the list having the table's order. The
    // span is taken only after the last push_back, since a growing vector would leave it dangling.
    for (auto& a : std::span(c.achievements).last(kPrizeSets)) a.bySignIn = true;
    return c;
}

}  // namespace pellark
