/*
 * Checks the damped-spring step that moves a value towards a goal, for floats and for Vec3. Each
 * call takes the current value and a velocity by reference that the caller keeps between steps;
 * the tests cover one exact step, long runs, and the limits of no time and too much speed.
 */
#include <gtest/gtest.h>

#include "engine/anim/SmoothDamp.h"

using engine::SmoothDamp;
using engine::Vec3;

TEST(SmoothDampTest, OneStepFromRestMatchesTheSpringFormula) {
    // omega = 2 / 0.2 = 10, x = 1, k = 1 / 2.715; new = 10 + (0 - 10) * 2 * k.
    float v = 0;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, v, 0.2f, 0.1f), 2.6335175f, 1e-5f);
    // The camera's zoom: smoothing 0.04 s over a 1/60 s frame, per axis.
    Vec3 vel;
    Vec3 out = SmoothDamp(Vec3{0, 1, -2}, Vec3{1, 3, 2}, vel, 0.04f, 1.0f / 60);
    // From rest the step leaves (1 + x) * k of the gap, here about 0.796, so out.x is about 0.204.
    float omega = 50, x = omega / 60, k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    EXPECT_NEAR(out.x, 1 + (0 - 1) * (1 + x) * k, 1e-5f);
    EXPECT_NEAR(out.y, 3 + (1 - 3) * (1 + x) * k, 1e-5f);
    EXPECT_NEAR(out.z, 2 + (-2 - 2) * (1 + x) * k, 1e-5f);
}

TEST(SmoothDampTest, ConvergesWithoutOvershoot) {
    struct Case {
        float smoothTime, dt;
        bool carryVelocity;
    };
    for (Case c : {Case{0.2f, 1.0f / 60, false}, Case{0.04f, 1.0f / 60, false}, Case{0.04f, 0.5f, false},
                   Case{0.2f, 1.0f / 60, true}, Case{0.04f, 0.1f, true}, Case{0.0f, 1.0f / 60, true}}) {
        SCOPED_TRACE(testing::Message() << c.smoothTime << " " << c.dt << " " << c.carryVelocity);
        float x = -5, v = 0, previous = x;
        for (int i = 0; i < 2000; ++i) {
            // Starts each step from rest. The gap still shrinks by a fixed share: at 0.2 s and
            // 1/60 s about 98.8% of it is left per step.
            if (!c.carryVelocity) v = 0;
            x = SmoothDamp(x, 3.0f, v, c.smoothTime, c.dt);
            ASSERT_LE(x, 3.0f);
            ASSERT_GE(x, previous);
            previous = x;
        }
        EXPECT_NEAR(x, 3.0f, 1e-3f);
    }
}

TEST(SmoothDampTest, NoTimeNoMoveAndAFlungValueStopsAtTheGoal) {
    float v = 4;
    EXPECT_FLOAT_EQ(SmoothDamp(1.0f, 9.0f, v, 0.2f, 0.0f), 1.0f);
    // Unchecked, the formula would land near 38, so the result is held at the goal and the
    // velocity cleared.
    v = 1000;
    EXPECT_FLOAT_EQ(SmoothDamp(1.0f, 2.0f, v, 0.2f, 0.1f), 2.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    Vec3 vel{0, 0, -1000};
    Vec3 out = SmoothDamp(Vec3{0, 0, 0}, Vec3{0, 0, -1}, vel, 0.2f, 0.1f);
    EXPECT_FLOAT_EQ(out.z, -1.0f);
    Vec3 still;
    out = SmoothDamp(Vec3{1, 2, 3}, Vec3{}, still, 0.2f, 0.0f);
    EXPECT_EQ(out, (Vec3{1, 2, 3}));
}
