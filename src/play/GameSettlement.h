#pragma once
#include <optional>

namespace pellark {

// A games-played reward as the rack sees it: the tickets it adds and the games count it is due at.
struct GamesPlayedReward {
    int numTickets = 0;
    int gamesPlayed = 0;
};

// What the end of a game changes of the player's numbers, worked out in one place from the game's
// tally, the player's counts before it and the catalogue's next games-played reward (looked up with
// the games played before this one).
struct GameSettlement {
    // Every ticket a game earns counts this many times.
    static constexpr int kTicketMultiplier = 4;

    struct Tally {
        int score = 0;
        int bonusTickets = 0;  // tickets the game's bonuses earned
    };
    struct Before {
        int gamesPlayed = 0;
        int tickets = 0;  // the balance
    };

    int gameTickets = 0;   // the score's tickets, the bonuses' and a milestone's, before the multiplier
    int finalTickets = 0;  // what the game adds to the balance
    int tickets = 0;       // the balance after
    int gamesPlayed = 0;   // after
    // This game reached the reward's games count: the reward screen opens instead of the game over.
    bool milestone = false;

    static GameSettlement Settle(const Tally& game, const Before& before, const std::optional<GamesPlayedReward>& next);
};

}  // namespace pellark
