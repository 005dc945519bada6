#pragma once
#include "main/CommandLine.h"

namespace engine {
class ScriptedInput;
}

namespace pellark {

class GameSession;

// How one simulated game went.
struct GameResult {
    int score = 0;
    int tickets = 0;     // after the ticket multiplier
    int extraBalls = 0;  // throws beyond the rack's balls
    int throws = 0;
    int returned = 0;    // throws that rolled back and were thrown again
    int bonuses = 0;        // bonuses earned
    bool onFire = false;     // the game reached the third bonus
    bool burningUp = false;  // ... and the sixth
    // The perfect games: a bonus, a 50 or a 100 for every throw of the game, extra balls included.
    bool perfectBonus = false, perfect50 = false, perfect100 = false;
    bool stuck = false;  // a ball neither sank nor came back in time
    float stuckAt[3] = {0, 0, 0};  // where it was then
    bool finished = false;
    double realSeconds = 0;  // simulated, unscaled
};

// Plays whole games on a booted session with the desktop test throws: each throw a random key (through
// the game's one random source), the next one as soon as the last has been registered or returned.
class Autoplayer {
public:
    // A ball still rolling this long after its throw, in game time, is stuck.
    static constexpr float kStuckSeconds = 15.0f;

    Autoplayer(GameSession& session, engine::ScriptedInput& input) : session_(session), input_(input) {}

    // Lets the start-up scene finish loading and puts the front end away.
    bool Start();
    // Loads a fresh game scene, plays it to its game-over notification and unloads it.
    GameResult PlayGame();

private:
    void StepFrame();
    GameSession& session_;
    engine::ScriptedInput& input_;
};

// Plays options.autoplayGames whole games with the desktop test throws and prints one line per game:
// headless as fast as it goes, with a summary; otherwise in a window at normal speed through the front
// end, the HUD and the game-over screen, restarting from there (--frames may stop it earlier).
int RunAutoplay(const Options& options);

}  // namespace pellark
