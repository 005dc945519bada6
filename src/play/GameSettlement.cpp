/*
 * Computes a finished game's tickets and the player's new totals from the arguments alone, storing
 * nothing elsewhere.
 */
#include "play/GameSettlement.h"

#include <cmath>

#include "app/ScoreManager.h"

namespace pellark {

namespace {
// Every score of 80 points is worth a ticket.
constexpr float kTicketsPerPoint = 0.0125f;
}  // namespace

GameSettlement GameSettlement::Settle(const Tally& game, const Before& before,
                                      const std::optional<GamesPlayedReward>& next) {
    GameSettlement s;
    // Rounds down, so 250 points give 3.125 and count as 3 tickets.
    int fromScore = static_cast<int>(std::floor(static_cast<float>(game.score) * kTicketsPerPoint));
    s.gameTickets = ScoreManager::SaturatingAdd(game.bonusTickets, fromScore);
    s.gamesPlayed = ScoreManager::SaturatingAdd(before.gamesPlayed, 1);
    // Equality, so a count already passed earns nothing.
    s.milestone = next && s.gamesPlayed == next->gamesPlayed;
    if (s.milestone) s.gameTickets = ScoreManager::SaturatingAdd(s.gameTickets, next->numTickets);
    // Multiplied as long long, since four times a large int could overflow; 13 tickets become 52.
    s.finalTickets = ScoreManager::SaturatingAdd(0, static_cast<long long>(kTicketMultiplier) * s.gameTickets);
    s.tickets = ScoreManager::SaturatingAdd(before.tickets, s.finalTickets);
    return s;
}

}  // namespace pellark
