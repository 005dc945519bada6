/*
 * Start stores the final numbers and resets the clock; each Advance works the shown values out
 * afresh from the total elapsed time, so uneven frames do not pile up rounding errors.
 */
#include "ui/ScoreCountUp.h"

#include <algorithm>
#include <cmath>

namespace pellark {

void ScoreCountUp::Start(int score, int previousHighScore, int highScore, int finalTickets, int totalTickets) {
    _score = std::max(0, score);
    _previousHighScore = previousHighScore;
    _highScore = highScore;
    _tickets = std::max(0, finalTickets);
    _totalTickets = totalTickets;
    _elapsed = 0;
    _running = true;
}

ScoreCountUp::Values ScoreCountUp::Advance(float seconds) {
    _elapsed += std::max(0.0f, seconds);
    float t = std::min(1.0f, _elapsed / kDuration);
    // Cubic ease-out: halfway through, t = 0.5 gives 1 - 0.125 = 0.875, so a score of 1000 already
    // shows 875.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    auto part = [eased](int value) { return static_cast<int>(std::lround(static_cast<double>(value) * eased)); };
    Values v;
    v.done = t >= 1;
    v.score = v.done ? _score : part(_score);
    v.tickets = v.done ? _tickets : part(_tickets);
    // The total without this game's tickets plus those shown so far: a total of 120 with 20
    // tickets counts from 100.
    v.totalTickets = _totalTickets - _tickets + v.tickets;
    bool beats = beatsHighScore();
    v.newHighScore = beats && v.score > _previousHighScore;
    v.highScore = v.newHighScore ? v.score : beats ? _previousHighScore : _highScore;
    if (v.done) _running = false;
    return v;
}

}  // namespace pellark
