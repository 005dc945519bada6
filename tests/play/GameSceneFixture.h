/*
 * Boots a world, leaves the menu and loads the table, then looks up the rack, game and bonus
 * objects that the tests drive directly. A derived fixture that overrides SetUp has to call this
 * one first, since the pointers are null until then.
 */
#pragma once
// A booted headless game with a fresh game scene, and the objects the tests reach into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableHelpers.h"
#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/Hole.h"
#include "play/MainGame.h"

namespace pellark::test {

class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LeaveTheMenu(world));
        world.Step();
        // The spy is added only when no GameAssets object exists yet; otherwise the pointer stays
        // null.
        if (!engine::GameObject::Find("GameAssets")) {
            engine::GameObject* screens = engine::GameObject::Create("GameAssets");
            spy = screens->AddComponent<ScreenSpy>();
        }
        LoadTheTable(world);
        rack = engine::GameObject::FindComponent<BallManager>("BallManager");
        game = engine::GameObject::FindComponent<MainGame>("Game");
        bonus = engine::GameObject::FindComponent<BonusManager>("BonusManager");
        ASSERT_NE(rack, nullptr);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(rack->balls.size(), 9u);
        world.Step(30);
    }
    // The hook is static and a test's lambda may capture its locals, so it must not outlive the
    // test.
    void TearDown() override { BallManager::GetNextReward = nullptr; }

    Ball* BallInPlay() { return ThrowWeakBall(*rack, world); }
    void DropInto(Ball* ball, Hole* hole) { DropBallInto(*ball, *hole, world); }

    TestWorld world;
    ScreenSpy* spy = nullptr;
    BallManager* rack = nullptr;
    MainGame* game = nullptr;
    BonusManager* bonus = nullptr;
};

}  // namespace pellark::test
