/*
 * Sends a finished game's numbers to the leaderboards of both services. For Game Center each
 * report's completion starts the next, so the chain ends at any report whose callback never comes,
 * for example when no player is signed in. Play Games gets three separate posts that do not wait
 * for one another.
 */
#include "online/LeaderboardReports.h"

#include "engine/core/Application.h"
#include "online/GPGSIdsPLK.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"

namespace pellark {
namespace {
using Step = void (*)(const FinishedGame&, bool);

// The game is captured by value, because the caller's object may be gone when the service answers.
void Report(const char* suffix, int64_t value, const FinishedGame& game, Step next) {
    GameCenter::SubmitScore(LeaderboardReports::GameCenterId(suffix), value,
                            [game, next](bool result) { next(game, result); });
}

// The service's entry for the player plus this game's amount; a query that loads no score counts 0.
void AddToLifetime(const char* suffix, int64_t amount, const FinishedGame& game, Step next) {
    // The suffix is held as a bare pointer until the query is answered, so pass a string literal,
    // as the callers below do.
    GameCenter::LoadLocalPlayerScore(LeaderboardReports::GameCenterId(suffix),
                                     [suffix, amount, game, next](std::optional<int64_t> entry) {
                                         // With an entry of 1200 and an amount of 300 this reports
                                         // 1500; with no entry it reports 300.
                                         Report(suffix, entry.value_or(0) + amount, game, next);
                                     });
}
}  // namespace

void LeaderboardReports::SubmitGameCenter(const FinishedGame& game) {
    Report("HighScore", game.highScore, game, &SubmitTicketsLeaderboards);
}

void LeaderboardReports::SubmitTicketsLeaderboards(const FinishedGame& game, bool) {
    Report("SingleGameTickets", game.tickets, game, &SubmitGamesLeaderboards);
}

void LeaderboardReports::SubmitGamesLeaderboards(const FinishedGame& game, bool) {
    Report("Games", game.gamesPlayed, game, &SubmitLifetimeScoreLeaderboards);
}

void LeaderboardReports::SubmitLifetimeScoreLeaderboards(const FinishedGame& game, bool) {
    AddToLifetime("Score", game.score, game, &SubmitLifetimeTicketsLeaderboards);
}

void LeaderboardReports::SubmitLifetimeTicketsLeaderboards(const FinishedGame& game, bool) {
    AddToLifetime("Tickets", game.tickets, game, &DoneSubmitLeaderboards);
}

void LeaderboardReports::SubmitGooglePlay(int highScore, int tickets, int gamesPlayed) {
    auto p = engine::Application::platform();
    if (p != engine::RuntimePlatform::Android && p != engine::RuntimePlatform::LinuxPlayer) return;
    GooglePlay::PostScore(highScore, GPGSIdsPLK::leaderboard_high_score);
    GooglePlay::PostScore(tickets, GPGSIdsPLK::leaderboard_tickets);
    GooglePlay::PostScore(gamesPlayed, GPGSIdsPLK::leaderboard_games);
}

}  // namespace pellark
