#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RandomStream.h"
#include "main/CommandLine.h"
#include "main/DesktopServices.h"
#include "play/LaneHint.h"

namespace engine {
class ScriptedInput;
}

namespace pellark {

class GameSession;

// Where a throw ended, seen from above: across the lane (x) and along it (z), and the points of the hole
// it fell into (0: a catch zone or the pit).
struct Landing {
    float x = 0, z = 0;
    int points = 0;
};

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
    std::vector<Landing> landings;
};

// The seed of game `game` (counted from 1) of a run seeded with `seed`: each game has its own, so its
// throws do not depend on which games were played before it in the same process.
uint64_t GameSeed(unsigned long seed, int game);

// The line the autoplay prints for a finished game.
void PrintGame(int game, const GameResult& result);

// Plays whole games on a booted session with the desktop test throws: each throw a random key, the
// next one as soon as the last has been registered or returned.
class Autoplayer {
public:
    // A ball still rolling this long after its throw, in game time, is stuck.
    static constexpr float kStuckSeconds = 15.0f;

    // The table's first-throw hint is for a player, not for these throws.
    Autoplayer(GameSession& session, engine::ScriptedInput& input) : session_(session), input_(input) {
        LaneHint::forPlayer = false;
    }

    // Lets the start-up scene finish loading and puts the front end away.
    bool Start();
    // Loads a fresh game scene, plays it to its game-over notification and unloads it.
    GameResult PlayGame();
    // The scoring holes of the last table played, seen from above as landings are.
    const std::vector<Landing>& tableHoles() const { return holes_; }

private:
    void StepFrame();
    GameSession& session_;
    engine::ScriptedInput& input_;
    engine::RandomStream keys_;
    std::vector<Landing> holes_;
};

// Plays options.autoplayGames whole games with the desktop test throws and prints one line per game:
// headless as fast as it goes, with a summary; otherwise in a window at normal speed through the front
// end, the HUD and the game-over screen, restarting from there (--frames may stop it earlier).
int RunAutoplay(const Options& options, std::shared_ptr<const DesktopServices> services);

}  // namespace pellark
