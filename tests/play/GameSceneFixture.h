#pragma once
// A booted headless game with a fresh game scene, and the objects the tests reach into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/Hole.h"
#include "play/MainGame.h"
#include "play/ScoreManager.h"

namespace pellark::test {

// Stands in for the in-game screens: records which screen the end of a game asked for.
class ScreenSpy : public engine::Component {
public:
    std::vector<std::string> opened;
    void Awake() override {
        RegisterMessage("GameOver", [this](const std::string&) { opened.push_back("GameOver"); });
        RegisterMessage("ShowRewardMenu", [this](const std::string&) { opened.push_back("ShowRewardMenu"); });
    }
};

class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Boot());
        world.StepUntil([] { return GameStateManager::GetGameState() != GAME_STATE::LOAD; }, 600);
        auto& scenes = world.world().scenes();
        if (scenes.IsLoaded("FE")) scenes.UnloadSceneAsync("FE");
        world.Step();
        if (!engine::GameObject::Find("GameAssets")) {
            engine::GameObject* screens = engine::GameObject::Create("GameAssets");
            spy = screens->AddComponent<ScreenSpy>();
        }
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(0.01f);
        scenes.LoadSceneAdditiveAsync("Game");
        world.Step();
        GameStateManager::SetGameState(GAME_STATE::GAME);
        rack = Find<BallManager>("BallManager");
        game = Find<MainGame>("Game");
        bonus = Find<BonusManager>("BonusManager");
        ASSERT_NE(rack, nullptr);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(rack->balls.size(), 9u);
        world.Step(30);
    }
    void TearDown() override { BallManager::GetNextReward = nullptr; }

    template <typename T>
    static T* Find(const char* name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The hole of the backboard worth `points` (the first one, for the two 100s).
    static Hole* HoleWorth(int points) {
        Hole* found = nullptr;
        engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
            if (auto* h = o.GetComponent<Hole>(); h && !found && h->points == points) found = h;
        });
        return found;
    }
    // Throws a weak ball and returns it while it rolls up the lane.
    Ball* BallInPlay() {
        rack->SetBallStartPosition(0);
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        rack->LaunchNextBall(0, 0.3f);
        world.Step();
        return ball;
    }
    // Puts the ball into a hole's trigger volume; the next physics step notices.
    void DropInto(Ball* ball, Hole* hole) {
        ball->GetTransform()->SetPosition(hole->transform().position());
        ball->myRigidbody->SetVelocity({});
        world.Step();
    }

    TestWorld world;
    ScreenSpy* spy = nullptr;
    BallManager* rack = nullptr;
    MainGame* game = nullptr;
    BonusManager* bonus = nullptr;
};

}  // namespace pellark::test
