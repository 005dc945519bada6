#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "play/GameSettlement.h"

namespace pellark {

class Ball;
class BonusManager;
class CameraLogic;
class GameAssets;
class GameFlow;
class MainGame;
class Shadow;
class Table;

// A games-played milestone as the end of a game needs it: the tickets it awards (0 for an item) and
// the games-played count at which it is due.
// The rack of balls of one game on "BallManager": builds the balls, readies and throws them, keeps the
// spin input and the game speed (slow motion for the last ball), counts registered throws, and runs
// the end of the game.
class BallManager : public engine::Component {
public:
    // A game's tickets count this many times at its end.
    static constexpr int kTicketMultiplier = GameSettlement::kTicketMultiplier;
    // Raised each time a hole registers a throw, before it is counted; and at the very end of a game.
    static inline engine::Notification<> RegisteredScore;
    static inline engine::Notification<> GameOver;
    // The next games-played milestone strictly after a games count; none when there is no further one.
    // The prize catalogue answers unless something (a test) puts its own answer here.
    static inline std::function<std::optional<GamesPlayedReward>(int gamesPlayed)> GetNextReward;

    int numBalls = 9;
    float maxBallPushForce = 4.0f;
    float sensitivityFactor = 4.0f;
    std::string shadowTemplate = "Balls/Shadow";

    std::vector<Ball*> balls;
    std::vector<Shadow*> myShadow;
    float maxPushForce = 0;
    float ballStartXPosition = 0;
    int currentBallIndex = 0;
    int lastBallIndex = -1;
    float accelerometerInput = 0;
    int numBallsRegistered = 0;
    int totalBalls = 0;
    float targetTimeScale = 1;
    float timeScaleTime = 0;
    float timeScaleSpeed = 2;
    bool stoppedSloMo = true;
    float wait2s = 2;

    Table* table = nullptr;
    MainGame* mainGame = nullptr;
    GameAssets* gameAssets = nullptr;
    CameraLogic* cameraLogic = nullptr;
    BonusManager* bonusManager = nullptr;
    GameFlow* gameFlow = nullptr;

    void SetBallStartPosition(float xPos);
    float GetBallStartPosition() const { return ballStartXPosition; }
    void LaunchNextBall(float xDelta, float launchForce);
    int GetNumBallsLeft() const;
    int GetNextBallIndex() const;
    Ball* GetBallOnRamp() const;
    void SetSpinFactor(float spin) { accelerometerInput = spin; }
    float GetSpinFactor() const { return accelerometerInput; }
    void AddTotalBalls() { ++totalBalls; }
    void StartSlowMotion();
    void StopSlowMotion();
    int GetLastBallIndex() const { return lastBallIndex; }
    // The registration of one throw; the hole that registered it runs it.
    engine::Routine RegisterScore();

    static void SubmitGooglePlayLeaderboards();
    void SubmitAchievements();

    void Awake() override;
    void Update() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void SubmitGameCenterLeaderboards();
};

}  // namespace pellark
