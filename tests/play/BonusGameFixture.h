#pragma once
// The real game scene on a booted headless game, with the bonus system, the table and the camera at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableHelpers.h"
#include "TestWorld.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/Hole.h"
#include "play/Table.h"

namespace pellark::test {

class BonusGame : public ::testing::Test {
protected:
    explicit BonusGame(TestWorld::Config config = {}) : world(config) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LeaveTheMenu(world));
        world.Step();
        if (!engine::GameObject::Find("GameAssets"))
            screens = engine::GameObject::Create("GameAssets")->AddComponent<ScreenSpy>();
        BeforeGameLoads();
        LoadTheTable(world);
        rack = engine::GameObject::FindComponent<BallManager>("BallManager");
        bonus = engine::GameObject::FindComponent<BonusManager>("BonusManager");
        table = engine::GameObject::FindComponent<Table>("Table");
        camera = engine::GameObject::FindComponent<CameraLogic>("Main Camera");
        ASSERT_NE(rack, nullptr);
        ASSERT_NE(bonus, nullptr);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(camera, nullptr);
        world.Step(30);
    }
    void TearDown() override { GameFlow::isAudioEnabled = true; }
    // Screen and safe-area settings a test wants the game scene to start with.
    virtual void BeforeGameLoads() {}

    Ball* BallInPlay() { return ThrowWeakBall(*rack, world); }
    void DropInto(Ball* ball, Hole* hole) { DropBallInto(*ball, *hole, world); }
    // Throws a ball straight into a hole and lets it sink.
    void Score(Hole* hole) {
        DropInto(BallInPlay(), hole);
        world.StepSeconds(0.15f);
    }
    // No bonus on any hole until a test puts one there; the repositioning routine may not move it.
    void ClearBonusHoles() {
        bonus->pos.clear();
        bonus->posMultiplierIndex = bonus->posBallsIndex = bonus->posTicketsIndex = BonusManager::kNoHole;
    }
    engine::AudioSource* Channel(int i) { return table->myAudioSource[static_cast<size_t>(i)]; }

    TestWorld world;
    ScreenSpy* screens = nullptr;
    BallManager* rack = nullptr;
    BonusManager* bonus = nullptr;
    Table* table = nullptr;
    CameraLogic* camera = nullptr;
};

}  // namespace pellark::test
