/*
 * Runs GameSettlement::Settle over a table of finished games and compares every field of the
 * result. No world is booted: the tally, the state before the game and the next milestone go in as
 * plain values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "play/GameSettlement.h"

namespace pellark {
namespace {

// Tickets: a ticket for every 80 points (rounded down), the bonuses' tickets and a milestone's, all
// times four; the milestone counts when this game brings the games played to its count.
struct Case {
    const char* name;
    GameSettlement::Tally game;
    GameSettlement::Before before;
    // The milestone ahead as tickets, then the games-played count that earns it; nullopt when
    // there is none.
    std::optional<GamesPlayedReward> next;
    int gameTickets, finalTickets, tickets, gamesPlayed;
    bool milestone;
};
// Before holds games played, then tickets. With 1000 points and nine games behind, 12 + 25 = 37
// tickets become 148, and the tenth game meets the milestone. The INT_MAX rows pin the sums to the
// limit instead of wrapping round.
const Case kCases[] = {
    {"1000 points", {1000, 0}, {0, 100}, std::nullopt, 12, 48, 148, 1, false},
    {"790 points round down", {790, 0}, {3, 0}, std::nullopt, 9, 36, 36, 4, false},
    {"no points", {0, 0}, {0, 7}, std::nullopt, 0, 0, 7, 1, false},
    {"bonus tickets", {800, 25}, {0, 0}, std::nullopt, 35, 140, 140, 1, false},
    {"this game reaches a 25-ticket milestone", {1000, 0}, {9, 0}, GamesPlayedReward{25, 10}, 37, 148, 148, 10, true},
    {"a milestone further away", {1000, 0}, {5, 0}, GamesPlayedReward{25, 10}, 12, 48, 48, 6, false},
    {"an item milestone brings no tickets", {400, 0}, {0, 0}, GamesPlayedReward{0, 1}, 5, 20, 20, 1, true},
    {"a balance at the top stays there", {1000, 0}, {2, INT_MAX}, std::nullopt, 12, 48, INT_MAX, 3, false},
    {"games played at the top stay there", {0, 0}, {INT_MAX, 0}, GamesPlayedReward{5, INT_MAX}, 5, 20, 20, INT_MAX,
     true},
    {"a huge game's tickets stop at the limit", {0, INT_MAX}, {0, 0}, std::nullopt, INT_MAX, INT_MAX, INT_MAX, 1,
     false},
};

TEST(GameSettlement, TheEndOfAGameSettlesTicketsGamesAndTheMilestone) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        GameSettlement s = GameSettlement::Settle(c.game, c.before, c.next);
        EXPECT_EQ(s.gameTickets, c.gameTickets);
        EXPECT_EQ(s.finalTickets, c.finalTickets);
        EXPECT_EQ(s.tickets, c.tickets);
        EXPECT_EQ(s.gamesPlayed, c.gamesPlayed);
        EXPECT_EQ(s.milestone, c.milestone);
    }
}

}  // namespace
}  // namespace pellark
