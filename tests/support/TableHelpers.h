#pragma once
// Helpers for tests that play on the real table scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/GameAssets.h"
#include "app/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/Hole.h"

namespace pellark::test {

// Stands in for the in-game screens: records which screen the end of a game asked for.
class ScreenSpy : public GameAssets {
public:
    std::vector<std::string> opened;
    void GameOver() override { opened.push_back("GameOver"); }
    void ShowRewardMenu() override { opened.push_back("ShowRewardMenu"); }
};

// Boots the game to its menu and leaves the front end, as a tap on Play does before the table loads.
inline void LeaveTheMenu(TestWorld& world) {
    ASSERT_TRUE(world.Boot());
    world.StepUntil([] { return GameStateManager::GetGameState() != GAME_STATE::LOAD; }, 600);
    auto& scenes = world.world().scenes();
    if (scenes.IsLoaded("FE")) scenes.UnloadSceneAsync("FE");
}

// Loads the table at the game's own pace (time scale 1, a 10 ms physics step) and starts a game on it.
inline void LoadTheTable(TestWorld& world) {
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(0.01f);
    world.world().scenes().LoadSceneAdditiveAsync("Game");
    world.Step();
    GameStateManager::SetGameState(GAME_STATE::GAME);
}

// The hole of the backboard worth `points` (the first one, for the two 100s).
inline Hole* HoleWorth(int points) {
    Hole* found = nullptr;
    engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
        if (auto* h = o.GetComponent<Hole>(); h && !found && h->points == points) found = h;
    });
    return found;
}

// Throws a weak ball from the middle and returns it while it rolls up the lane.
inline Ball* ThrowWeakBall(BallManager& rack, TestWorld& world) {
    rack.SetBallStartPosition(0);
    Ball* ball = rack.balls[static_cast<size_t>(rack.currentBallIndex)];
    rack.LaunchNextBall(0, 0.3f);
    world.Step();
    return ball;
}

// Puts the ball into a hole's trigger volume; the next physics step notices.
inline void DropBallInto(Ball& ball, const Hole& hole, TestWorld& world) {
    ball.GetTransform()->SetPosition(hole.transform().position());
    ball.myRigidbody->SetVelocity({});
    world.Step();
}

}  // namespace pellark::test
