/*
 * Sends touches straight to MainGame and checks the throw, push or start position that comes out.
 * Expected strengths are worked out again from the camera, the gesture's limits and the tuning, so
 * the tests follow those values when they change. A touch readies a ball at the rack's current
 * index, time passes by stepping the world, and the touch's end decides what happens to it.
 */
#include <cmath>

#include "GameSceneFixture.h"
#include "engine/render/Camera.h"

namespace pellark::test {
namespace {

class Gesture : public GameScene {
protected:
    static constexpr float kDepth = ThrowGesture::kSwipeDepth;
    // Swipe lengths are measured in world units at this depth, so screen points must be projected
    // at the same depth to compare.
    engine::Vec3 World(engine::Vec2 screen) const {
        return engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, kDepth});
    }
    // A straight swipe up the middle of the screen, so it is never pulled by the assist.
    Ball* Swipe(float fromY, float toY, float seconds, int beginFinger = 0, int endFinger = 0) {
        // The ball is picked between touch and release, while the current index still names the
        // one this swipe will throw.
        game->TouchBegin({320, fromY}, beginFinger);
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        world.StepSeconds(seconds);
        game->TouchEnd({320, toY}, endFinger);
        return ball;
    }
    float Strength(const Ball* ball) const {
        // Turns the speed back into a share of the greatest push: velocity times mass is the
        // impulse, and throws run towards -z, hence the minus sign.
        return -ball->myRigidbody->velocity().z * ball->myRigidbody->mass / rack->maxPushForce;
    }
};

// Slower than the longest swipe: no speed credit, so the strength comes from the length alone.
TEST_F(Gesture, SlowSwipeIsThrownOnLengthAndSensitivity) {
    // The gain rises in a straight line, 0.6 + 0.5 × sensitivity, so 0.5 gives 0.85.
    struct Case {
        float sensitivity, gain;
    } cases[] = {{0.0f, 0.6f}, {0.5f, 0.85f}, {1.0f, 1.1f}};
    float length = (World({320, 100}) - World({320, 420})).Length();
    for (const Case& c : cases) {
        game->SetSensitivityValue(c.sensitivity);
        Ball* ball = Swipe(100, 420, game->Gesture().swipeMaxTimeCorrect() + 0.2f);
        ASSERT_TRUE(ball->IsActive());
        float expected = std::clamp(length / game->Gesture().swipeMaxLengthCorrect(), 0.0f, 1.0f) * game->tuning().swipeLengthFactor *
                         rack->sensitivityFactor * c.gain;
        // Between these bounds the strength is not held to full, so a wrong gain would show.
        ASSERT_GT(expected, 0.2f);
        ASSERT_LT(expected, 1.0f);
        EXPECT_NEAR(Strength(ball), expected, 1e-3f) << "sensitivity " << c.sensitivity;
        EXPECT_FALSE(game->input().Swiping());
        // Puts the thrown ball away so that the next sensitivity starts with none in play.
        ball->HideBall();
        ball->DisableLaunch();
        ball->DisableActive();
    }
}

TEST_F(Gesture, QuickSwipeEarnsSpeedCreditAndIsHeldToFullStrength) {
    // 840 pixels in 0.05 s would come out above full strength, so the result shows the upper limit
    // at work.
    Ball* ball = Swipe(60, 900, 0.05f);
    EXPECT_NEAR(Strength(ball), 1.0f, 1e-3f);
}

TEST_F(Gesture, OnlyTheFingerThatStartedTheSwipeEndsIt) {
    game->TouchBegin({320, 100}, 0);
    Ball* ball = rack->balls[0];
    // Finger 1 never began a swipe, so its lift must leave finger 0's swipe open.
    game->TouchEnd({320, 420}, 1);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_TRUE(game->input().Swiping()) << "the swipe goes on";
    game->TouchEnd({320, 420}, 0);
    EXPECT_TRUE(ball->IsActive());
}

TEST_F(Gesture, TooShortASwipeThrowsNothing) {
    float perPixel = World({320, 101}).y - World({320, 100}).y;
    // Rounded down and one pixel less, which keeps the swipe just under the minimum length.
    int pixels = static_cast<int>(game->tuning().swipeMinLength / perPixel) - 1;
    Ball* ball = Swipe(100, 100 + static_cast<float>(pixels), 0.2f);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_FALSE(game->input().Swiping());
}

TEST_F(Gesture, DownwardSwipePushesTheBallOnTheRampBack) {
    Swipe(400, 400, 0.1f);  // readies ball 0 without throwing it
    Ball* ball = BallInPlay();
    game->TouchBegin({320, 600}, 0);
    world.StepSeconds(game->Gesture().swipeMaxTimeCorrect() + 0.2f);
    ASSERT_EQ(rack->GetBallOnRamp(), ball);
    // Taken right before the release, so the difference afterwards is the push alone and not the
    // ball's own roll.
    float vz = ball->myRigidbody->velocity().z;
    game->TouchEnd({320, 300}, 0);
    float f = std::clamp((World({320, 600}) - World({320, 300})).Length() / game->Gesture().swipeMaxLengthCorrect(), 0.0f, 1.0f) *
              game->tuning().swipeLengthFactor * rack->sensitivityFactor;
    // 0.85 is the gain at the default sensitivity of 0.5. The change is positive because the push
    // goes back up the z axis, against the throw.
    EXPECT_NEAR(ball->myRigidbody->velocity().z - vz, 0.85f * f / ball->myRigidbody->mass, 1e-3f);
}

TEST_F(Gesture, DownwardSwipeWithNoBallOnTheRampDoesNothing) {
    game->TouchBegin({320, 600}, 0);
    world.Step(10);
    game->TouchEnd({320, 300}, 0);
    for (Ball* b : rack->balls) EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(game->input().Swiping());
}

TEST_F(Gesture, TouchAcrossTheScreenChoosesTheStart) {
    // The camera looks down the lane, so the right of the screen is the lane's -x side.
    game->TouchBegin({600, 50}, 0);
    EXPECT_LT(rack->GetBallStartPosition(), -0.1f);
    game->TouchBegin({40, 50}, 0);
    EXPECT_GT(rack->GetBallStartPosition(), 0.1f);
    game->TouchBegin({320, 50}, 0);
    EXPECT_NEAR(rack->GetBallStartPosition(), 0.0f, 1e-4f);
}

TEST_F(Gesture, FirstGameStartsWithTiltOffAndDefaultSensitivity) {
    EXPECT_FALSE(MainGame::IsTiltEnabled());
    EXPECT_FLOAT_EQ(game->sensitivityValue(), 0.5f);
    // The key stays down through both halves, so switching tilt on is the only thing that changes.
    world.input().PressKey(engine::KeyCode::RightArrow);
    world.Step(10);
    EXPECT_EQ(rack->GetSpinFactor(), 0.0f);
    game->EnableTilt(true);
    world.Step(10);
    // Each step with the key held adds 0.015, so ten steps make 0.15.
    EXPECT_NEAR(rack->GetSpinFactor(), 10 * 0.015f, 1e-4f);
    world.input().ReleaseKey(engine::KeyCode::RightArrow);
    game->EnableTilt(false);
}

}  // namespace
}  // namespace pellark::test
