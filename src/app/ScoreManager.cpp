#include "app/ScoreManager.h"

#include <algorithm>
#include <limits>

#include "persist/SaveLoadManager.h"

namespace pellark {

StatVO& ScoreManager::Totals() {
    if (SaveLoadManager* save = SaveLoadManager::instance()) return save->gameData.stats;
    // No world to hold a save manager (a tool, a test of a rule): the totals have nowhere else to be.
    static StatVO unsaved;
    return unsaved;
}

void ScoreManager::Awake() {
    instance = this;
    myScore = 0;
    myTickets = 0;
    myMultiplier = 1;
}

void ScoreManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ScoreManager::ResetScore() {
    myScore = 0;
    myTickets = 0;
    myMultiplier = 1;
}

void ScoreManager::AddMultiplier() { myMultiplier = std::min(myMultiplier + 1, 9); }

int ScoreManager::SaturatingAdd(int a, long long b) {
    constexpr long long kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // b may itself lie beyond what a long long sum can hold only when it is near its own limits.
    b = std::clamp(b, 2 * kMin, 2 * kMax);
    return static_cast<int>(std::clamp(static_cast<long long>(a) + b, kMin, kMax));
}

void ScoreManager::AddScore(int score) {
    if (score <= 0) return;
    myScore = SaturatingAdd(myScore, static_cast<long long>(score) * myMultiplier);
    if (!highScoreHeld && GetHighScore() < myScore) SetHighScore(myScore);
    ScoreChanged.Raise(instance);
}

}  // namespace pellark
