#pragma once

namespace pellark {

// The game-over screen's numbers counting up from zero to their final values, fast at first and
// slowing towards the end. When the game beat the previous high score, the high score counts along
// with the score once the score has passed it, and that moment is reported.
class ScoreCountUp {
public:
    static constexpr float kDuration = 1.2f;

    struct Values {
        int score = 0, highScore = 0, tickets = 0, totalTickets = 0;
        // The shown score has passed the previous high score (only in a game that beat it).
        bool newHighScore = false;
        bool done = false;
    };

    // `totalTickets` already holds this game's `finalTickets`.
    void Start(int score, int previousHighScore, int highScore, int finalTickets, int totalTickets);
    void Stop() { _running = false; }
    bool running() const { return _running; }
    bool beatsHighScore() const { return _score > _previousHighScore && _highScore == _score; }

    // Moves `seconds` on and gives the numbers to show now; the last call gives the final values.
    Values Advance(float seconds);

private:
    int _score = 0, _previousHighScore = 0, _highScore = 0, _tickets = 0, _totalTickets = 0;
    float _elapsed = 0;
    bool _running = false;
};

}  // namespace pellark
