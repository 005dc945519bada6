/*
 * Starts moves with Tween::MoveBy, advances them by stepping the World, and compares the target's
 * local position. Progress comes from the world's scaled time, so nothing moves between steps,
 * except that a move of zero duration is applied at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().CreateScene("Test");
        GameObject* parent = GameObject::Create("Container");
        // The parent's offset and scale of 2 would show up in the results if a move were applied
        // in world space.
        parent->transform().SetLocalPosition({10, 10, 10});
        parent->transform().SetLocalScale({2, 2, 2});
        callout = GameObject::Create("Callout");
        callout->transform().SetParent(&parent->transform(), false);
        callout->transform().SetLocalPosition({1, 2, 3});
    }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    Vec3 local() const { return callout->transform().localPosition(); }
    World world;
    GameObject* callout = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST_F(TweenTest, DefaultMoveReachesItsTargetInItsParentsSpace) {
    Tween::MoveBy(callout->transform(), {0, -1.25f, 0});
    EXPECT_TRUE(Tween::IsMoving(callout->transform()));
    ExpectNear(local(), {1, 2, 3});
    Steps(5);
    ExpectNear(local(), {1, 2 - 0.625f, 3});  // halfway in time is halfway in place for ease-in-out
    Steps(5);
    ExpectNear(local(), {1, 0.75f, 3});
    EXPECT_FALSE(Tween::IsMoving(callout->transform()));
    Steps(10);
    ExpectNear(local(), {1, 0.75f, 3});
}

TEST_F(TweenTest, EndsOnTimeAtSixtyFramesASecond) {
    Tween::MoveBy(callout->transform(), {3, 0, 0}, 1.0f, Ease::Linear);
    // Sixty float steps of 1/60 need not add up to exactly 1, yet the move must end on the
    // sixtieth step and not one later.
    Steps(59, 1.0f / 60);
    EXPECT_TRUE(Tween::IsMoving(callout->transform()));
    Steps(1, 1.0f / 60);
    EXPECT_FALSE(Tween::IsMoving(callout->transform()));
    ExpectNear(local(), {4, 2, 3});
}

TEST_F(TweenTest, MovesAddUpWithOtherMovesAndWithEachOther) {
    Tween::MoveBy(callout->transform(), {0, 1, 0}, 0.5f, Ease::EaseOut);
    Tween::MoveBy(callout->transform(), {2, 0, 0}, 1.0f, Ease::EaseIn);
    Steps(3);
    // Another writer changes the position in mid-move. A move has to add its own increments, since
    // setting a position worked out at the start would wipe out this 5 and the other move: 1 + 2,
    // 2 + 1, 3 + 5.
    callout->transform().SetLocalPosition(local() + Vec3{0, 0, 5});
    Steps(10);
    ExpectNear(local(), {3, 3, 8});
}

TEST_F(TweenTest, StandsStillWhilePausedAndSlowsInSlowMotion) {
    Tween::MoveBy(callout->transform(), {0, 1, 0}, 1.0f, Ease::Linear);
    Time::SetTimeScale(0);
    Steps(30);
    ExpectNear(local(), {1, 2, 3});
    Time::SetTimeScale(0.5f);
    // Ten steps of 0.1 s at half speed make 0.5 s, half of the linear move.
    Steps(10);
    ExpectNear(local(), {1, 2.5f, 3});
}

TEST_F(TweenTest, ZeroDurationCancelAndDestroyedTargets) {
    Tween::MoveBy(callout->transform(), {1, 0, 0}, 0.0f);
    ExpectNear(local(), {2, 2, 3});
    EXPECT_FALSE(Tween::IsMoving(callout->transform()));

    Tween::MoveBy(callout->transform(), {0, 4, 0}, 1.0f, Ease::Linear);
    Steps(5);
    // Cancelling leaves the object where it is, at 2 + half of 4 = 4, without jumping to the end
    // or back.
    Tween::Cancel(callout->transform());
    Steps(5);
    ExpectNear(local(), {2, 4, 3});

    Tween::MoveBy(callout->transform(), {0, 4, 0});
    GameObject::Destroy(callout);
    Steps(20);  // the move notices its object is gone
    GameObject* other = GameObject::Create("Other");
    EXPECT_FALSE(Tween::IsMoving(other->transform()));
}
