/*
 * Drives BallManager directly, without touches, to check which ball is readied, where it is
 * placed, how hard it is thrown and when time slows down. SetBallStartPosition chooses the next
 * launchable ball and must come before LaunchNextBall, which throws that ball once. The tests take
 * balls out of the game with DisableLaunch to reach the last-ball and empty-rack states.
 */
#include "GameSceneFixture.h"

namespace pellark::test {
namespace {

using Rack = GameScene;

TEST_F(Rack, WaitingBallsLieBesideTheLaneAndAllCountAsLeft) {
    world.Step(120);
    EXPECT_EQ(rack->GetNumBallsLeft(), 9);
    EXPECT_EQ(rack->GetBallOnRamp(), nullptr);
    for (Ball* b : rack->balls) {
        EXPECT_LE(b->GetPosition().x, -0.3f);
        EXPECT_FALSE(b->IsActive());
        EXPECT_TRUE(b->CanBeLaunched());
    }
}

TEST_F(Rack, StartPositionIsClampedToTheLaneAndTheBallWaitsOnTheThrowingLine) {
    // Starts are held to 0.17 either side of the middle, so asking for 0.5 gives 0.17.
    struct Case {
        float asked, start;
    } cases[] = {{0.5f, 0.17f}, {-0.5f, -0.17f}, {0.1f, 0.1f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        rack->SetBallStartPosition(c.asked);
        EXPECT_FLOAT_EQ(rack->GetBallStartPosition(), c.start);
        EXPECT_EQ(rack->currentBallIndex, 0);
        engine::Vec3 p = rack->balls[0]->GetPosition();
        EXPECT_EQ(p, (engine::Vec3{c.start, 0.38f, 0})) << "under the finger, where it will be thrown from";
    }
}

// The throw's impulse is (xDelta, 0, -1) x strength x the full-strength impulse, strength held to 0.2..1.
TEST_F(Rack, LaunchImpulseFollowsTheClampedStrength) {
    // The sideways speed scales with the held strength too: xDelta 0.1 at strength 0.5 gives 0.05
    // of the full-strength speed.
    struct Case {
        float xDelta, force, strength;
    } cases[] = {{0.0f, 1.7f, 1.0f}, {0.0f, 0.05f, 0.2f}, {0.1f, 0.5f, 0.5f}, {-0.078f, 0.71f, 0.71f}};
    for (const Case& c : cases) {
        rack->SetBallStartPosition(0.05f);
        // Fetched after the start position is set, since that call chooses the ball, and before
        // the launch uses it up.
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        rack->LaunchNextBall(c.xDelta, c.force);
        float speed = c.strength * rack->maxPushForce / ball->myRigidbody->mass;
        engine::Vec3 v = ball->myRigidbody->velocity();
        EXPECT_NEAR(v.z, -speed, 1e-4f) << "force " << c.force;
        EXPECT_NEAR(v.x, c.xDelta * speed, 1e-4f) << "force " << c.force;
        EXPECT_EQ(ball->GetPosition(), (engine::Vec3{0.05f, Ball::kLaunchHeight, 0}));
        EXPECT_TRUE(ball->IsActive());
        // Out of the way of the next case.
        ball->HideBall();
        ball->DisableLaunch();
        ball->DisableActive();
    }
}

TEST_F(Rack, ReadyingTheOnlyBallLeftMarksTheLastBall) {
    for (int i = 0; i < 9; ++i)
        if (i != 4) rack->balls[static_cast<size_t>(i)]->DisableLaunch();
    // Disabling balls does not mark the last one by itself. The mark is set when the remaining
    // ball is readied.
    EXPECT_EQ(rack->GetLastBallIndex(), -1);
    rack->SetBallStartPosition(0);
    EXPECT_EQ(rack->currentBallIndex, 4);
    EXPECT_EQ(rack->GetLastBallIndex(), 4);
}

TEST_F(Rack, NothingIsThrownWithoutABallLeftOrTwiceWithOneRelease) {
    rack->SetBallStartPosition(0);
    Ball* first = rack->balls[0];
    rack->LaunchNextBall(0, 0.6f);
    world.Step(20);
    // The ball has left the start by now, so being put back there would show as a changed
    // position.
    engine::Vec3 rolling = first->GetPosition();
    // A second release without a new touch must not snatch back the ball in play.
    rack->LaunchNextBall(0, 0.6f);
    EXPECT_EQ(first->GetPosition(), rolling);

    for (Ball* b : rack->balls) b->DisableLaunch();
    EXPECT_EQ(rack->GetNumBallsLeft(), 0);
    EXPECT_EQ(rack->GetNextBallIndex(), -1);
    rack->SetBallStartPosition(0.1f);
    rack->LaunchNextBall(0, 1);
    // Ball 1 is the one that would follow ball 0. It must not turn up at the launch point when
    // nothing can be thrown.
    EXPECT_NE(rack->balls[1]->GetPosition(), (engine::Vec3{0.1f, Ball::kLaunchHeight, 0}));
}

TEST_F(Rack, BallOnRampIsTheOneNearestThePlayer) {
    // Moves balls without stepping, so physics cannot shift them before the ramp is checked.
    // Nearest the player means the largest z: -0.5 wins over -1.2.
    auto place = [&](int slot, engine::Vec3 p) { rack->balls[static_cast<size_t>(slot)]->GetTransform()->SetPosition(p); };
    // Rolling on the backboard and waiting in the rack: neither is on the ramp.
    place(0, {0, 0.7f, -2.5f});
    EXPECT_EQ(rack->GetBallOnRamp(), nullptr);
    place(1, {0.1f, 0.4f, -1.2f});
    place(2, {-0.1f, 0.4f, -0.5f});
    EXPECT_EQ(rack->GetBallOnRamp(), rack->balls[2]);
    // Same distance: the lower slot wins.
    place(1, {0.1f, 0.4f, -0.5f});
    EXPECT_EQ(rack->GetBallOnRamp(), rack->balls[1]);
    // The ramp ends strictly at -0.06 and -1.8, and at x -0.3.
    place(1, {0.1f, 0.4f, -0.06f});
    place(2, {-0.3f, 0.4f, -0.5f});
    EXPECT_EQ(rack->GetBallOnRamp(), nullptr);
}

TEST_F(Rack, SlowMotionOnlyOnceNoBallIsLeftOrOnTheRamp) {
    rack->StartSlowMotion();
    EXPECT_FLOAT_EQ(rack->targetTimeScale, 0.15f);
    // One step is enough for the rack to cancel the request while launchable balls remain.
    world.Step();
    EXPECT_FLOAT_EQ(rack->targetTimeScale, 1.0f) << "balls are still waiting";

    for (Ball* b : rack->balls) b->DisableLaunch();
    rack->StartSlowMotion();
    // The time scale eases towards its target over several steps, so it is read only after 60.
    world.Step(60);
    EXPECT_NEAR(engine::Time::timeScale(), 0.15f, 1e-3f);
    // The physics step shrinks with the time scale: 0.01 x 0.15 = 0.0015.
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.0015f, 1e-5f);
    rack->StopSlowMotion();
    world.Step(60);
    EXPECT_NEAR(engine::Time::timeScale(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace pellark::test
