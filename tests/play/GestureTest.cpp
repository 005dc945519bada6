/*
 * Checks how a swipe becomes a throw: first the assist function on its own, then whole gestures
 * sent to MainGame as touch begin, elapsed time and touch end. TouchBegin readies a ball and sets
 * its start position, and TouchEnd turns the swipe's length and duration into a push. The tests
 * read that push back from the ball's velocity before another step can change it.
 */
#include <cmath>

#include "GameSceneFixture.h"
#include "engine/render/Camera.h"

namespace pellark::test {
namespace {

// The pull towards the four reference throws, with its strict windows.
struct AssistCase {
    const char* name;
    // The throw's start, sideways direction and strength, then the share r of the way to the
    // reference. At r = 0.5 a start of -0.12 with its reference at -0.09 becomes -0.105.
    float start, x, p, r;
    bool applied;
    // Left at zero and not compared in rows where applied is false.
    float newStart, newX, newP;
};
const AssistCase kAssist[] = {
    {"right side, full pull", -0.12f, 0.08f, 0.70f, 1.0f, true, -0.09f, 0.067f, 0.72f},
    {"right side, half pull", -0.12f, 0.08f, 0.70f, 0.5f, true, -0.105f, 0.0735f, 0.71f},
    {"left side", 0.1f, -0.08f, 0.74f, 1.0f, true, 0.09f, -0.067f, 0.72f},
    {"middle, to the left", 0.04f, -0.04f, 0.70f, 0.5f, true, 0.02f, -0.045f, 0.71f},
    {"middle, to the right", 0.0f, 0.03f, 0.75f, 1.0f, true, 0.0f, 0.05f, 0.72f},
    {"middle, straight", 0.0f, 0.0f, 0.72f, 1.0f, false, 0, 0, 0},
    {"right side aimed the wrong way", -0.12f, -0.08f, 0.70f, 1.0f, false, 0, 0, 0},
    {"too weak, at the edge", -0.12f, 0.08f, 0.68f, 1.0f, false, 0, 0, 0},
    {"too strong, at the edge", -0.12f, 0.08f, 0.76f, 1.0f, false, 0, 0, 0},
    {"direction at the edge", -0.12f, 0.045f, 0.70f, 1.0f, false, 0, 0, 0},
    {"start at the edge of the middle", -0.067f, 0.04f, 0.70f, 1.0f, true, 0.0f, 0.05f, 0.72f},
};

TEST(ThrowAssist, PullsNearMissesTowardsTheReferenceThrows) {
    for (const AssistCase& c : kAssist) {
        SCOPED_TRACE(c.name);
        MainGame::ThrowAssist a = MainGame::Assist(c.start, c.x, c.p, c.r);
        ASSERT_EQ(a.applied, c.applied);
        if (!c.applied) continue;
        EXPECT_NEAR(a.start, c.newStart, 1e-5f);
        EXPECT_NEAR(a.x, c.newX, 1e-5f);
        EXPECT_NEAR(a.p, c.newP, 1e-5f);
    }
}

class Gesture : public GameScene {
protected:
    // Distance from the camera at which screen points become world points. Expected swipe lengths
    // are measured on this plane.
    static constexpr float kDepth = 1.56f;
    engine::Vec3 World(engine::Vec2 screen) const {
        return engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, kDepth});
    }
    // A straight swipe up the middle of the screen, so it is never pulled by the assist.
    Ball* Swipe(float fromY, float toY, float seconds, int beginFinger = 0, int endFinger = 0) {
        game->TouchBegin({320, fromY}, beginFinger);
        // Read between begin and end: TouchBegin has chosen the ball by now, and this is the one
        // the release throws.
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        world.StepSeconds(seconds);
        game->TouchEnd({320, toY}, endFinger);
        return ball;
    }
    // Undoes the launch formula, velocity = strength x maxPushForce / mass along -z. It holds only
    // right after the release, before rolling or contacts change the speed.
    float Strength(const Ball* ball) const {
        return -ball->myRigidbody->velocity().z * ball->myRigidbody->mass / rack->maxPushForce;
    }
};

// Slower than the longest swipe: no speed credit, so the strength comes from the length alone.
TEST_F(Gesture, SlowSwipeIsThrownOnLengthAndSensitivity) {
    // The gain is 0.6 + 0.5 x sensitivity, so the middle row gives 0.6 + 0.25 = 0.85.
    struct Case {
        float sensitivity, gain;
    } cases[] = {{0.0f, 0.6f}, {0.5f, 0.85f}, {1.0f, 1.1f}};
    float length = (World({320, 100}) - World({320, 420})).Length();
    for (const Case& c : cases) {
        game->SetSensitivityValue(c.sensitivity);
        Ball* ball = Swipe(100, 420, game->swipeMaxTimeCorrect + 0.2f);
        ASSERT_TRUE(ball->IsActive());
        float expected = std::clamp(length / game->swipeMaxLengthCorrect, 0.0f, 1.0f) * game->swipeLengthFactor *
                         rack->sensitivityFactor * c.gain;
        // Strength is held to 0.2..1, so the expected value must lie strictly between them or the
        // comparison would test the limit and not the formula.
        ASSERT_GT(expected, 0.2f);
        ASSERT_LT(expected, 1.0f);
        EXPECT_NEAR(Strength(ball), expected, 1e-3f) << "sensitivity " << c.sensitivity;
        // (0, 1000) is the resting value of touchBeginPos, meaning that no swipe is under way.
        EXPECT_EQ(game->touchBeginPos, (engine::Vec2{0, 1000}));
        // Retires the thrown ball so the next case readies a fresh one and nothing is left on the
        // ramp.
        ball->HideBall();
        ball->DisableLaunch();
        ball->DisableActive();
    }
}

TEST_F(Gesture, QuickSwipeEarnsSpeedCreditAndIsHeldToFullStrength) {
    Ball* ball = Swipe(60, 900, 0.05f);
    EXPECT_NEAR(Strength(ball), 1.0f, 1e-3f);
}

TEST_F(Gesture, OnlyTheFingerThatStartedTheSwipeEndsIt) {
    game->TouchBegin({320, 100}, 0);
    Ball* ball = rack->balls[0];
    game->TouchEnd({320, 420}, 1);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_EQ(game->touchBeginPos, (engine::Vec2{320, 100})) << "the swipe goes on";
    game->TouchEnd({320, 420}, 0);
    EXPECT_TRUE(ball->IsActive());
}

TEST_F(Gesture, TooShortASwipeThrowsNothing) {
    // World height of one pixel on the swipe plane. Dividing the minimum length by it and taking
    // one off gives a swipe just too short: a minimum worth 40.6 pixels would give 39.
    float perPixel = World({320, 101}).y - World({320, 100}).y;
    int pixels = static_cast<int>(game->swipeMinLength / perPixel) - 1;
    Ball* ball = Swipe(100, 100 + static_cast<float>(pixels), 0.2f);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_EQ(game->touchBeginPos, (engine::Vec2{0, 1000}));
}

TEST_F(Gesture, DownwardSwipePushesTheBallOnTheRampBack) {
    Swipe(400, 400, 0.1f);  // readies ball 0 without throwing it
    Ball* ball = BallInPlay();
    game->TouchBegin({320, 600}, 0);
    world.StepSeconds(game->swipeMaxTimeCorrect + 0.2f);
    ASSERT_EQ(rack->GetBallOnRamp(), ball);
    // Taken just before the release, with no step between, so the difference below is the push
    // alone and not the rolling.
    float vz = ball->myRigidbody->velocity().z;
    game->TouchEnd({320, 300}, 0);
    float f = std::clamp((World({320, 600}) - World({320, 300})).Length() / game->swipeMaxLengthCorrect, 0.0f, 1.0f) *
              game->swipeLengthFactor * rack->sensitivityFactor;
    // The push is along +z, back to the player. 0.85 is the gain at the default sensitivity of
    // 0.5.
    EXPECT_NEAR(ball->myRigidbody->velocity().z - vz, 0.85f * f / ball->myRigidbody->mass, 1e-3f);
}

TEST_F(Gesture, DownwardSwipeWithNoBallOnTheRampDoesNothing) {
    game->TouchBegin({320, 600}, 0);
    world.Step(10);
    game->TouchEnd({320, 300}, 0);
    for (Ball* b : rack->balls) EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(game->touchBeginPos, (engine::Vec2{0, 1000}));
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
    EXPECT_FLOAT_EQ(game->sensitivityValue, 0.5f);
    // The key stays down through both halves of the test, so only the tilt switch can explain the
    // change in spin.
    world.input().PressKey(engine::KeyCode::RightArrow);
    world.Step(10);
    EXPECT_EQ(rack->GetSpinFactor(), 0.0f);
    game->EnableTilt(true);
    world.Step(10);
    // Each of the ten steps adds 0.015, giving 0.15.
    EXPECT_NEAR(rack->GetSpinFactor(), 10 * 0.015f, 1e-4f);
    world.input().ReleaseKey(engine::KeyCode::RightArrow);
    game->EnableTilt(false);
}

}  // namespace
}  // namespace pellark::test
