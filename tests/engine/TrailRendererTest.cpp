/*
 * Rolls a ball with a TrailRenderer through a stepped World and checks which points the trail
 * keeps and how they are drawn. Every Roll frame moves the ball first and then steps the world by
 * 0.1 s, so the point recorded in a step is the new position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/effects/TrailRenderer.h"

using namespace engine;

namespace {
class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().CreateScene("Test");
        GameObject* table = GameObject::Create("Table");
        table->transform().SetPosition({0, 0, 10});
        ball = GameObject::Create("Ball");
        // The table's offset makes local and world positions differ, so a trail that recorded
        // local ones would show z 0 instead of 10.
        ball->transform().SetParent(&table->transform(), false);
        trail = ball->AddComponent<TrailRenderer>();
        trail->time = 0.45f;
        trail->minVertexDistance = 0.1f;
        trail->startWidth = 0.2f;
        trail->endWidth = 0;
    }
    // Moves the ball `step` along x every frame.
    void Roll(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            ball->transform().SetLocalPosition(ball->transform().localPosition() + Vec3{step, 0, 0});
            world.Step(0.1f);
        }
    }
    World world;
    GameObject* ball = nullptr;
    TrailRenderer* trail = nullptr;
};
}  // namespace

TEST_F(TrailRendererTest, RecordsWorldPositionsAndForgetsOldOnes) {
    Roll(3, 1);
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->points()[0].position, (Vec3{1, 0, 10}));
    EXPECT_EQ(trail->points()[2].position, (Vec3{3, 0, 10}));
    Roll(3, 0.01f);  // too small a move for a new point
    // At 0.6 s the three points are 0.5, 0.4 and 0.3 s old, and the first has passed the limit of
    // 0.45 s.
    EXPECT_EQ(trail->positionCount(), 2) << "the first points are older than the trail's time";
    Roll(10, 1);
    EXPECT_EQ(trail->positionCount(), 5) << "0.4 s of points at one a frame";

    std::vector<EffectRenderer::TrailPoint> drawn;
    trail->CollectTrail(drawn);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_FLOAT_EQ(drawn.back().width, 0.2f);
    // Points come oldest first; the front one is 0.4 s old, so its width has shrunk to about
    // 0.022.
    EXPECT_NEAR(drawn.front().width, 0.2f * (1 - 0.4f / 0.45f), 1e-4f);
    EXPECT_LT(drawn.front().position.x, drawn.back().position.x);
}

TEST_F(TrailRendererTest, ClearAndDisabled) {
    Roll(3, 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEnabled(false);
    Roll(3, 1);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEnabled(true);
    Roll(1, 1);
    EXPECT_EQ(trail->positionCount(), 1);
}
