/*
 * Declares a component that shows numbers through one sprite renderer per decimal digit and
 * reports the balls left from a coroutine.
 */
#pragma once
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace pellark {

class BallManager;

// The scoreboard of the game scene: score and multiplier digits, and the balls left.
class Scoreboard : public engine::Component {
public:
    // Entry n is 10 to the power of minus n, so multiplying by it moves the decimal point n places
    // left: 1230 * powersof10[2] is about 12.3.
    static constexpr float powersof10[6] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};

    BallManager* ballManager = nullptr;
    engine::SpriteRenderer* ballsLeftOnes = nullptr;
    engine::SpriteRenderer* multiplierOnes = nullptr;
    engine::SpriteRenderer* scoreTens = nullptr;
    engine::SpriteRenderer* scoreHundreds = nullptr;
    engine::SpriteRenderer* scoreThousands = nullptr;
    engine::SpriteRenderer* scoreTenThousands = nullptr;
    int ballsLeft = 0;
    float waitDelay = 0.25f;

    void SetScore();
    static int GetNthDigit(int x, int n);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowBallsLeft();
};

}  // namespace pellark
