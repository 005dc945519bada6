/*
 * Drives the right trigger and left stick of a simulated pad and judges the throw by what the rack
 * shows afterwards: how many balls are left and how fast the thrown one moves. ThrowHeld does one
 * whole charge and release and keeps the last charge seen, so a test can compare throws of
 * different lengths.
 */
#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/GamepadThrow.h"
#include "play/MainGame.h"

using namespace pellark;
using pellark::test::InGameTest;

namespace {

class GamepadThrowTest : public InGameTest {
protected:
    GamepadThrow& Pad() { return *engine::GameObject::FindComponent<GamepadThrow>("GameEngine"); }
    // Holds the trigger for `frames` frames with the stick at `stick`, lets go, and gives the speed of
    // the ball thrown a few frames later (0 when none left the rack).
    float ThrowHeld(int frames, float stick = 0) {
        auto& in = w->input();
        in.ConnectGamepad(true);
        in.SetGamepadAxis(engine::GamepadAxis::LeftX, stick);
        int before = rack()->GetNumBallsLeft();
        in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 1);
        w->Step(frames);
        // Read while the trigger is still down, because the charge turns negative once the throw
        // has gone.
        charge = Pad().charge();
        in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 0);
        w->Step(4);
        // An unchanged count means no ball left the rack, so there is no speed to read.
        if (rack()->GetNumBallsLeft() == before) return 0;
        Ball* ball = rack()->balls[rack()->currentBallIndex];
        return ball->myRigidbody ? ball->myRigidbody->velocity().Length() : 0;
    }
    float charge = -1;
};

TEST_F(GamepadThrowTest, ALongerChargeThrowsHarderAndTheChargeIsShownWhileHeld) {
    float soft = ThrowHeld(10);
    float softCharge = charge;
    EXPECT_GT(soft, 0) << "letting go of the trigger throws the readied ball";
    EXPECT_GT(softCharge, 0);
    EXPECT_LT(softCharge, 0.5f);
    EXPECT_LT(Pad().charge(), 0) << "no bar once the throw has gone";
    // Time for the first ball to run its course before the second throw.
    w->Step(400);
    float hard = ThrowHeld(70);
    // Seventy frames fill the charge to its top of 1, while ten leave it under a half.
    EXPECT_FLOAT_EQ(charge, 1.0f);
    EXPECT_GT(hard, soft);
}

TEST_F(GamepadThrowTest, NothingIsThrownWithoutAPadOrWhileTheGameIsPaused) {
    auto& in = w->input();
    // Compared after both halves, since neither the missing pad nor the pause may cost a ball.
    int before = rack()->GetNumBallsLeft();
    in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 1);
    w->Step(10);
    in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 0);
    w->Step(4);
    EXPECT_EQ(rack()->GetNumBallsLeft(), before) << "no pad plugged in";
    in.ConnectGamepad(true);
    in.PressGamepad(engine::GamepadButton::Start);
    w->Step();
    in.ReleaseGamepad(engine::GamepadButton::Start);
    // Without the pause really in force, the last check would prove nothing.
    ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::PAUSE);
    in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 1);
    w->Step(10);
    in.SetGamepadAxis(engine::GamepadAxis::RightTrigger, 0);
    w->Step(4);
    EXPECT_EQ(rack()->GetNumBallsLeft(), before) << "paused";
}

}  // namespace
