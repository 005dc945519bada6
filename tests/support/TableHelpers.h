#pragma once
// Helpers for tests that play on the real table scene.
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/GameAssets.h"
#include "engine/core/GameObject.h"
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
