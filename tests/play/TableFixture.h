#pragma once
// The real game scene on a booted headless game, and throws made through the rack as the game makes them.
#include <gtest/gtest.h>

#include "TableHelpers.h"
#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "play/Ball.h"
#include "play/BallManager.h"

namespace pellark::test {

struct ThrowOutcome {
    enum Kind { Scored, Returned, Unresolved } kind = Unresolved;
    int points = 0;           // what the throw added to the score (0 for a catch zone)
    float seconds = 0;        // game time until it was registered or returned
    bool escaped = false;     // left the table's box while in play
    engine::Vec3 escapedAt;
};

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LeaveTheMenu(world));
        LoadTable();
    }

    void LoadTable() {
        auto& scenes = world.world().scenes();
        if (scenes.IsLoaded("Game")) {
            scenes.UnloadSceneAsync("Game");
            world.Step();
        }
        LoadTheTable(world);
        engine::GameObject* obj = engine::GameObject::Find("BallManager");
        ASSERT_NE(obj, nullptr);
        rack = obj->GetComponent<BallManager>();
        ASSERT_NE(rack, nullptr);
        ASSERT_EQ(rack->balls.size(), 9u);
        // The rack settles before the first throw.
        world.Step(30);
    }

    // Everything a ball in play may touch lies inside this box.
    static bool OnTable(engine::Vec3 p) {
        return p.x > -0.36f && p.x < 0.3f && p.y > -0.7f && p.y < 1.6f && p.z > -3.2f && p.z < 0.55f;
    }

    ThrowOutcome Throw(float startX, float xDelta, float power, float limitSeconds = 15.0f) {
        ThrowOutcome out;
        int scoreBefore = ScoreManager::GetScore();
        int registered = rack->numBallsRegistered;
        rack->SetBallStartPosition(startX);
        int index = rack->currentBallIndex;
        rack->LaunchNextBall(xDelta, power);
        Ball* ball = rack->balls[static_cast<size_t>(index)];
        double start = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - start < limitSeconds) {
            world.Step();
            out.seconds = static_cast<float>(engine::Time::timeAsDouble() - start);
            if (ball->IsActive() && !out.escaped && !OnTable(ball->GetPosition())) {
                out.escaped = true;
                out.escapedAt = ball->GetPosition();
            }
            if (rack->numBallsRegistered != registered) {
                out.kind = ThrowOutcome::Scored;
                out.points = ScoreManager::GetScore() - scoreBefore;
                return out;
            }
            if (!ball->IsActive()) {
                out.kind = ThrowOutcome::Returned;
                return out;
            }
        }
        return out;
    }

    TestWorld world;
    BallManager* rack = nullptr;
};

}  // namespace pellark::test
