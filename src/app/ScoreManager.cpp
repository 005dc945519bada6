#include "app/ScoreManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(ScoreManager);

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

void ScoreManager::AddScore(int score) {
    if (score <= 0) return;
    myScore += score * myMultiplier;
    if (myHighScore < myScore) myHighScore = myScore;
    // The table's scoreboard sits above the score keeper, so it is told by message.
    if (engine::GameObject* board = engine::GameObject::Find("Scoreboard")) board->SendMessage("SetScore");
}

}  // namespace pellark
