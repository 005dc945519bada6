/*
 * Keeps the digit sprites in step with the game in two ways. Score and multiplier are redrawn on
 * the ScoreChanged event, while the balls left are polled by a routine that Awake starts.
 */
#include "play/Scoreboard.h"

#include <cmath>

#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallManager.h"

namespace pellark {

namespace {
// A missing child gives null, which ShowDigit ignores, so a board may lack some of its digits.
engine::SpriteRenderer* Digit(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}
void ShowDigit(engine::SpriteRenderer* sprite, int digit) {
    if (sprite) sprite->Play(digit);
}
}  // namespace

void Scoreboard::Awake() {
    // The pair of this and 0 identifies the subscription; OnDestroy must pass the same pair to
    // remove the lambda.
    ScoreManager::ScoreChanged.Subscribe(this, 0, [this](const void*, const engine::EventArgs&) { SetScore(); });
    if (engine::GameObject* obj = engine::GameObject::Find("BallManager")) ballManager = obj->GetComponent<BallManager>();
    ballsLeftOnes = Digit(transform(), "BallsLeft/OnesDigit");
    multiplierOnes = Digit(transform(), "Multiplier/OnesDigit");
    scoreTens = Digit(transform(), "Score/TensDigit");
    scoreHundreds = Digit(transform(), "Score/HundredsDigit");
    scoreThousands = Digit(transform(), "Score/ThousandsDigit");
    scoreTenThousands = Digit(transform(), "Score/TenThousandsDigit");
    // The board shows the game's numbers from the start: a multiplier of 1 and a full rack, not zeros
    // until the first refresh.
    SetScore();
    if (ballManager) {
        // Remembering the number drawn here spares the routine a redraw until it changes.
        ballsLeft = ballManager->GetNumBallsLeft();
        ShowDigit(ballsLeftOnes, ballsLeft);
    }
    StartRoutine(ShowBallsLeft());
}

void Scoreboard::OnDestroy() { ScoreManager::ScoreChanged.Unsubscribe(this, 0); }

// No ones digit is set, as the lookups start at the tens. The multiplier is refreshed only here,
// together with the score.
void Scoreboard::SetScore() {
    int s = ScoreManager::GetScore();
    ShowDigit(scoreTens, GetNthDigit(s, 1));
    ShowDigit(scoreHundreds, GetNthDigit(s, 2));
    ShowDigit(scoreThousands, GetNthDigit(s, 3));
    ShowDigit(scoreTenThousands, GetNthDigit(s, 4));
    ShowDigit(multiplierOnes, ScoreManager::GetMultiplier());
}

int Scoreboard::GetNthDigit(int x, int n) {
    // Places outside 0 to 5 give 9 before the table is indexed.
    if (n < 0 || n >= 6) return 9;
    float scaled = static_cast<float>(x) * powersof10[n];
    // A scaled value of 12.5 leaves 2.5 after fmod, and the cast cuts it to the digit 2.
    return static_cast<int>(std::fmod(scaled, 10.0f));
}

engine::Routine Scoreboard::ShowBallsLeft() {
    for (;;) {
        GAME_STATE state = GameStateManager::GetGameState();
        // The routine ends for good at game over; in other states outside play it keeps waiting
        // without redrawing.
        if (state == GAME_STATE::GAME_OVER || state == GAME_STATE::GAME_OVER_REWARD) co_return;
        if (state == GAME_STATE::GAME && ballManager) {
            int n = ballManager->GetNumBallsLeft();
            if (n != ballsLeft) {
                ShowDigit(ballsLeftOnes, n);
                ballsLeft = n;
            }
        }
        // A change in the balls left can show up to about waitDelay late.
        co_await engine::WaitForSeconds(waitDelay);
    }
}

}  // namespace pellark
