#pragma once
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "persist/StatVO.h"

namespace pellark {

// Keeper of the running numbers on "GameEngine": this game's score, multiplier and bonus tickets, and
// the player's ticket balance, games played and high score. The player's totals are the save record's
// own: these accessors read and write it, so there is no copy to fall behind. Every addition stops at
// the limits of an int instead of wrapping round: a balance at the top stays there.
class ScoreManager : public engine::Component {
public:
    static inline ScoreManager* instance = nullptr;
    // Raised whenever the running score has grown, for the table's scoreboard.
    static inline engine::Notification<> ScoreChanged;

    static void AddScore(int score);
    static int GetScore() { return myScore; }
    static void ResetScore();
    static int GetTickets() { return Totals().tickets; }
    static void SetTickets(int num) { Totals().tickets = num; }
    static void AddTickets(int num) { Totals().tickets = SaturatingAdd(Totals().tickets, num); }
    static int GetHighScore() { return Totals().highscore; }
    static void SetHighScore(int score) { Totals().highscore = score; }
    // While held (a replay runs) the score no longer raises the high score.
    static void HoldHighScore(bool held) { highScoreHeld = held; }
    static void AddCurrentGameTickets(int numTickets) { myTickets = SaturatingAdd(myTickets, numTickets); }
    static int GetCurrentGameTickets() { return myTickets; }
    static void SetCurrentGameTickets(int numTickets) { myTickets = numTickets; }
    static void SetFinalTickets(int numTickets) { myFinalTickets = numTickets; }
    static int GetFinalGameTickets() { return myFinalTickets; }
    static int GetGamesPlayed() { return Totals().gamesplayed; }
    static void SetGamesPlayed(int games) { Totals().gamesplayed = games; }
    static void AddMultiplier();
    static int GetMultiplier() { return myMultiplier; }

    // a + b, held to [INT_MIN, INT_MAX].
    static int SaturatingAdd(int a, long long b);

    void Awake() override;
    void OnDestroy() override;

private:
    static StatVO& Totals();

    static inline int myScore = 0;
    static inline int myTickets = 0;
    static inline int myFinalTickets = 0;
    static inline int myMultiplier = 1;
    static inline bool highScoreHeld = false;
};

}  // namespace pellark
