/*
 * Builds the rack of balls, readies the next waiting one on the throwing line, throws it, and
 * settles the game when the last throw is registered. Which ball comes next is read from the
 * balls' own launchable and active flags, not from a queue, so a ball that returns unregistered is
 * offered again. SetBallStartPosition has to run before LaunchNextBall, since it chooses the ball
 * and the x position the throw uses. Slow motion only sets a target speed, which Update blends
 * towards frame by frame. RegisterScore is a coroutine with a pause in it, so the game can change
 * while it runs.
 */
#include "play/BallManager.h"

#include <algorithm>
#include <cmath>

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "online/AchievementReports.h"
#include "online/LeaderboardReports.h"
#include "play/Ball.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/MainGame.h"
#include "play/Shadow.h"
#include "play/Table.h"
#include "prizes/PrizesManager.h"

namespace pellark {

namespace {
// The scoreboard shows the balls left with one digit.
constexpr int kMaxBalls = 9;
// Height of a ball's centre on the throwing line.
constexpr float kThrowingLineY = 0.38f;

}  // namespace

void BallManager::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "numBalls", numBalls);
    engine::ReadField(j, "maxBallPushForce", maxBallPushForce);
    engine::ReadField(j, "sensitivityFactor", sensitivityFactor);
    engine::ReadField(j, "shadowTemplate", shadowTemplate);
    // Awake sizes the rack from this value, so it is bounded as soon as it is read: 12 in the data
    // becomes 9, and -1 becomes 0.
    numBalls = std::clamp(numBalls, 0, kMaxBalls);
}

void BallManager::Awake() {
    if (engine::GameObject* engineObj = engine::GameObject::Find("GameEngine")) gameFlow = engineObj->GetComponent<GameFlow>();
    table = engine::GameObject::FindComponent<Table>("Table");
    mainGame = engine::GameObject::FindComponent<MainGame>("Game");
    gameAssets = engine::GameObject::FindComponent<GameAssets>("GameAssets");
    cameraLogic = engine::GameObject::FindComponent<CameraLogic>("Main Camera");
    bonusManager = engine::GameObject::FindComponent<BonusManager>("BonusManager");
    // Throws scale by this copy, so changing maxBallPushForce after this point does not alter
    // them.
    maxPushForce = maxBallPushForce;

    if (auto shadow = engine::Resources::Load<engine::Prefab>(shadowTemplate)) {
        // On mobile one shadow serves every throw; elsewhere there is one for each slot, looked up
        // by ball index.
        int shadows = engine::Application::IsMobile() ? 1 : numBalls;
        for (int i = 0; i < shadows; ++i)
            if (engine::GameObject* o = engine::GameObject::Instantiate(*shadow, &transform()))
                if (auto* s = o->GetComponent<Shadow>()) myShadow.push_back(s);
    }

    if (auto ball = engine::Resources::Load<engine::Prefab>("Balls/Ball")) {
        for (int i = 0; i < numBalls; ++i) {
            engine::GameObject* o = engine::GameObject::Instantiate(*ball, &transform());
            Ball* b = o ? o->GetComponent<Ball>() : nullptr;
            if (!b) continue;
            // Slot 0 starts at height 0.45 and z -0.858, slot 8 at 0.53 and -1.658.
            float fi = static_cast<float>(i);
            // The rack rises and recedes with every slot, so the waiting balls roll down to its stop.
            o->transform().SetPosition({-0.3f, 0.45f + 0.01f * fi, -0.858f - 0.1f * fi});
            o->transform().SetRotation(engine::Quat::Euler(
                {engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f)}));
            // Taken after the move, so it holds the rack slot and not the place where the prefab
            // appeared.
            b->previousPosition = o->transform().position();
            b->HideRing();
            balls.push_back(b);
        }
    }

    numBallsRegistered = 0;
    lastBallIndex = -1;
    // The number of registrations that ends the game. AddTotalBalls raises it during play, so it
    // can grow past numBalls.
    totalBalls = numBalls;
    targetTimeScale = 1;
    timeScaleTime = 0;
}

// Counts waiting balls by the same test as GetNextBallIndex; the two must stay alike, or a
// positive count could come with no ball to ready.
int BallManager::GetNumBallsLeft() const {
    return static_cast<int>(std::count_if(balls.begin(), balls.end(), [](const Ball* b) {
        return b->CanBeLaunched() && !b->IsActive();
    }));
}

// The lowest waiting slot goes first; -1 means that no ball waits.
int BallManager::GetNextBallIndex() const {
    for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i]->CanBeLaunched() && !balls[i]->IsActive()) return static_cast<int>(i);
    return -1;
}

// With several balls on the ramp the one with the greatest z wins, and on a tie the lower index.
// Null means the ramp is empty, which Update uses as a plain yes or no.
Ball* BallManager::GetBallOnRamp() const {
    Ball* best = nullptr;
    for (Ball* b : balls)
        if (b->IsOnRamp() && (!best || b->GetPosition().z > best->GetPosition().z)) best = b;
    return best;
}

// Can be called again and again as the finger moves: the same ball stays next until it is
// launched. The clamped x is stored even when no ball is left, so 0.25 is kept as 0.17 either way.
void BallManager::SetBallStartPosition(float xPos) {
    ballStartXPosition = std::clamp(xPos, -0.17f, 0.17f);
    int left = GetNumBallsLeft();
    if (left == 0) return;
    int next = GetNextBallIndex();
    if (next == -1) return;
    currentBallIndex = next;
    // One waiting ball is left, so this is the last one, even if earlier balls are still rolling.
    // The index stays -1 until this first happens.
    if (left == 1) lastBallIndex = currentBallIndex;
    // The readied ball waits on the throwing line under the finger, held there until it is thrown.
    balls[static_cast<size_t>(currentBallIndex)]->Ready({ballStartXPosition, kThrowingLineY, 0});
}

void BallManager::LaunchNextBall(float xDelta, float launchForce) {
    if (GetNumBallsLeft() == 0) return;
    if (currentBallIndex < 0 || currentBallIndex >= static_cast<int>(balls.size())) return;
    Ball* ball = balls[static_cast<size_t>(currentBallIndex)];
    // Only a waiting ball can be thrown: a second release must not snatch back the ball in play.
    if (ball->IsActive() || !ball->CanBeLaunched()) return;
    // A weak release still gets a fifth of the full push, and a strong one cannot exceed it.
    launchForce = std::clamp(launchForce, 0.2f, 1.0f);
    // The force scales the sideways part as well, so it changes the speed but not the direction.
    // With xDelta 0.1, force 0.5 and a maximum of 4, the impulse is (0.2, 0, -2).
    engine::Vec3 impulse = engine::Vec3{xDelta, 0, -1} * (launchForce * maxPushForce);
    Shadow* shadow = nullptr;
    if (engine::Application::IsMobile()) shadow = myShadow.empty() ? nullptr : myShadow.front();
    else if (currentBallIndex < static_cast<int>(myShadow.size())) shadow = myShadow[static_cast<size_t>(currentBallIndex)];
    BALL_TRAIL trail = mainGame ? mainGame->ShowBallTrail() : BALL_TRAIL::NONE;
    ball->Launch(impulse, ballStartXPosition, shadow, currentBallIndex, trail);
}

// Restarts the blend towards 0.15 and arms StopSlowMotion. The target holds only while no ball
// waits and none is on the ramp; otherwise Update sets it back to 1.
void BallManager::StartSlowMotion() {
    targetTimeScale = 0.15f;
    timeScaleTime = 0;
    if (table) table->PlaySlowStartSfx();
    stoppedSloMo = false;
}

void BallManager::StopSlowMotion() {
    // Makes repeated stops harmless. The flag starts out true, so the stop at the end of a game
    // without slow motion plays no sound.
    if (stoppedSloMo) return;
    targetTimeScale = 1;
    timeScaleTime = 0;
    if (table) table->PlaySlowEndSfx();
    stoppedSloMo = true;
}

void BallManager::Update() {
    if (GameStateManager::GetGameState() != GAME_STATE::GAME) return;
    // Each frame blends from the current speed, not from the speed at the start, while the
    // fraction itself grows, so the change gathers pace. From 1 towards 0.15, a fraction of 0.1
    // gives 0.915, and 0.2 on the next frame gives 0.762. The physics step below follows: at speed
    // 0.15 it is 0.0015.
    float scale = engine::Lerp(engine::Time::timeScale(), targetTimeScale, timeScaleTime);
    engine::Time::SetTimeScale(scale);
    timeScaleTime += engine::Time::smoothDeltaTime() * timeScaleSpeed;
    // A hundred physics steps per real second, whatever the game speed.
    engine::Time::SetFixedDeltaTime(scale * 0.01f);
    // While a throw is still to come or a ball is in the lane, the game runs at normal speed and
    // the camera has no target. This leaves stoppedSloMo alone, so a later StopSlowMotion still
    // plays its end sound.
    if (GetNumBallsLeft() > 0 || GetBallOnRamp()) {
        targetTimeScale = 1;
        if (cameraLogic) cameraLogic->SetTarget(nullptr);
    }
}

engine::Routine BallManager::RegisterScore() {
    // Raised before the comparison below, so a ball that a listener adds with AddTotalBalls still
    // counts: the ninth throw of nine ends the game, the ninth of ten does not.
    RegisteredScore.Raise(this);
    ++numBallsRegistered;
    // Only the registration that completes the game's throws ends it.
    if (numBallsRegistered != totalBalls) co_return;
    // A replay shows the game's end but changes nothing of the player's.
    const bool replay = Replays::Running();

    bool perfect = false;
    if (bonusManager) {
        // Measured against totalBalls, so an extra ball raises the bar from 9 to 10. The three
        // tests are independent, and one game can pass more than one.
        if (bonusManager->GetBonusCount() >= totalBalls) {
            if (!replay) engine::Prefs::SetInt("PerfectBonus", 1);
            bonusManager->PlayPerfectBonus();
            perfect = true;
        }
        if (bonusManager->GetPerfect50Count() >= totalBalls) {
            if (!replay) engine::Prefs::SetInt("Perfect50", 1);
            bonusManager->PlayPerfect50();
            perfect = true;
        }
        if (bonusManager->GetPerfect100Count() >= totalBalls) {
            if (!replay) engine::Prefs::SetInt("Perfect100", 1);
            bonusManager->PlayPerfect100();
            perfect = true;
        }
    }
    StopSlowMotion();
    // `replay` was read before this wait on purpose: a replay that the player leaves meanwhile
    // still takes the replay branch and is not settled as a real game.
    co_await engine::WaitForSeconds(wait2s);

    if (table) {
        if (perfect) table->PlayPerfectTune();
        else table->PlayGameEndSfx();
    }
    if (replay) {
        // Unless the player left it while it was ending.
        if (Replays::Running()) Replays::instance->GameEnded(ScoreManager::GetScore());
        co_return;
    }
    std::optional<GamesPlayedReward> reward;
    // When this function is set, its answer stands even if it is none; the catalogue is not asked
    // as well.
    if (GetNextReward) {
        reward = GetNextReward(ScoreManager::GetGamesPlayed());
    } else if (PrizesManager::instance) {
        if (auto prize = PrizesManager::instance->GetNextReward(ScoreManager::GetGamesPlayed()))
            reward = GamesPlayedReward{prize->numTickets, prize->gamesPlayed};
    }
    // All inputs are read before any setter below runs. Running this block a second time would
    // feed it totals that are already settled.
    const GameSettlement settled =
        GameSettlement::Settle({ScoreManager::GetScore(), ScoreManager::GetCurrentGameTickets()},
                               {ScoreManager::GetGamesPlayed(), ScoreManager::GetTickets()}, reward);
    ScoreManager::SetCurrentGameTickets(settled.gameTickets);
    ScoreManager::SetGamesPlayed(settled.gamesPlayed);
    ScoreManager::SetTickets(settled.tickets);
    ScoreManager::SetFinalTickets(settled.finalTickets);
    const bool milestone = settled.milestone;
    // The save comes first: what the best game, the screens and the reports write after it cannot take
    // its room.
    if (gameFlow) gameFlow->SaveGameData();
    if (Replays::instance) Replays::instance->GameEnded(ScoreManager::GetScore());

    // A milestone shows the reward menu in place of the game-over screen and stops game time for
    // it.
    if (milestone) {
        if (table) table->PlayCheerSfx();
        engine::Time::SetTimeScale(0);
        if (gameAssets) gameAssets->ShowRewardMenu();
    } else if (gameAssets) {
        gameAssets->GameOver();
    }
    // The reports read ScoreManager again, so they must follow the setters above to send the
    // settled tickets and games count.
    SubmitGameCenterLeaderboards();
    SubmitGooglePlayLeaderboards();
    SubmitAchievements();
    // Comes last, so listeners find the game settled, saved and reported. A replay returns earlier
    // and does not raise it.
    GameOver.Raise(this);
}

void BallManager::SubmitGameCenterLeaderboards() {
    LeaderboardReports::SubmitGameCenter({ScoreManager::GetHighScore(), ScoreManager::GetScore(),
                                          ScoreManager::GetCurrentGameTickets(), ScoreManager::GetGamesPlayed()});
}

void BallManager::SubmitGooglePlayLeaderboards() {
    LeaderboardReports::SubmitGooglePlay(ScoreManager::GetHighScore(), ScoreManager::GetCurrentGameTickets(),
                                         ScoreManager::GetGamesPlayed());
}

void BallManager::SubmitAchievements() {
    // Without a bonus manager the report goes out with a bonus count of 0.
    AchievementReports::SubmitAchievements(bonusManager ? bonusManager->GetBonusCount() : 0,
                                           ScoreManager::GetGamesPlayed());
}

}  // namespace pellark
