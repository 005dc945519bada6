#pragma once
#include <cstdint>
#include <string>

namespace pellark {

// What a finished game reports to the leaderboards. The numbers are taken when the game ends: the
// service answers each report later, when the table may already be set for the next game.
struct FinishedGame {
    int64_t highScore = 0;
    int64_t score = 0;
    int64_t tickets = 0;  // this game's, before the ticket multiplier
    int64_t gamesPlayed = 0;
};

// The leaderboard reports: Game Center's chain, one report after the other, with the lifetime totals
// kept by the service (each game adds its own amount to the player's entry), and the Play Games
// leaderboards.
class LeaderboardReports {
public:
    static constexpr const char* GAME_CENTER_PREFIX = "com.QuorvaneEntertainment.Pellark.";
    static std::string GameCenterId(const char* suffix) { return std::string(GAME_CENTER_PREFIX) + suffix; }

    // Reports the high score with SubmitTicketsLeaderboards as its completion.
    static void SubmitGameCenter(const FinishedGame& game);
    // The chain's steps; each is the completion of the report before it and ignores `result`.
    static void SubmitTicketsLeaderboards(const FinishedGame& game, bool result);
    static void SubmitGamesLeaderboards(const FinishedGame& game, bool result);
    static void SubmitLifetimeScoreLeaderboards(const FinishedGame& game, bool result);
    static void SubmitLifetimeTicketsLeaderboards(const FinishedGame& game, bool result);
    static void DoneSubmitLeaderboards(const FinishedGame&, bool) {}

    // Play Games: the high score, this game's tickets and the games played, in this order.
    static void SubmitGooglePlay(int highScore, int tickets, int gamesPlayed);
};

}  // namespace pellark
