/*
 * Checks on which frame a routine started on a component resumes for the different wait
 * conditions, and that it dies with its component. Frames advances a fresh World in steps of 0.1
 * s, and Record notes the frame count at which a wait ended, which the tests compare with the
 * count taken before the start. The time scale and the fixed step are set through static functions
 * of Time, so tests that change them put back 1 and 0.01.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Host : Component {};

// Runs each wait in turn and records the frame at which it ended.
Routine Record(std::vector<long>* frames, WaitCondition wait) {
    co_await wait;
    frames->push_back(Time::frameCount());
}

Routine Child(int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

Routine Parent(int* steps, bool* done) {
    co_await Child(steps);
    *done = true;
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().CreateScene("Test");
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    }
    World world;
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitFollowsTimeScale) {
    struct Case {
        float scale;
        float wait;
        int framesUntilDone;  // frames of 0.1 s real time; -1 = never within 50
    };
    // A frame adds 0.1 s times the scale: at 0.15 that is 0.015 s, so a 0.3 s wait takes 20
    // frames. At scale 0 the wait gains no time.
    for (Case c : {Case{1.0f, 0.5f, 5}, Case{0.15f, 0.3f, 20}, Case{0.0f, 0.1f, -1}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        std::vector<long> done;
        long start = Time::frameCount();
        host->StartRoutine(Record(&done, WaitForSeconds(c.wait)));
        Frames(50);
        if (c.framesUntilDone < 0) {
            EXPECT_TRUE(done.empty());
        } else {
            ASSERT_EQ(done.size(), 1u);
            EXPECT_NEAR(done[0] - start, c.framesUntilDone, 1);
        }
        // At scale 0 the routine is still waiting and holds a pointer to this pass's vector, so it
        // is dropped before the vector goes out of scope.
        host->StopAllRoutines();
    }
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, RealTimeWaitGoesOnWhileTimeIsFrozen) {
    Time::SetTimeScale(0);
    std::vector<long> done;
    long start = Time::frameCount();
    host->StartRoutine(Record(&done, WaitForRealSeconds(0.3f)));
    Frames(5);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0] - start, 3, 1);
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    std::vector<long> done;
    bool flag = false;
    long start = Time::frameCount();
    host->StartRoutine(Record(&done, NextFrame()));
    host->StartRoutine(Record(&done, WaitUntil([&] { return flag; })));
    Frames(3);
    flag = true;
    Frames(1);
    // The flag is set after three steps, so the predicate is first seen true in the fourth.
    EXPECT_EQ(done, (std::vector<long>{start + 1, start + 4}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItFirst) {
    int steps = 0;
    bool done = false;
    host->StartRoutine(Parent(&steps, &done));
    // StartRoutine runs the body at once up to its first suspension, which lies inside Child after
    // one increment.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutineEndsWithItsComponent) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    bool resumed = false;
    auto body = [](std::shared_ptr<int> keep, bool* resumed) -> Routine {
        co_await WaitForSeconds(1.0f);
        *resumed = true;
        (void)keep;
    };
    // The shared pointer moves into the coroutine's frame, so the weak pointer expires once that
    // frame is destroyed.
    host->StartRoutine(body(std::move(alive), &resumed));
    EXPECT_FALSE(watch.expired());
    GameObject::Destroy(&host->gameObject());
    // Twenty frames make 2 s, twice the wait, so a surviving routine would have resumed by now.
    Frames(20);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(watch.expired()) << "the routine's frame must be freed with its component";
}

TEST_F(RoutineTest, AwaitsAnAsyncOperation) {
    auto op = world.scenes().UnloadSceneAsync("Nothing");
    std::vector<long> done;
    long start = Time::frameCount();
    host->StartRoutine(Record(&done, Await(op)));
    EXPECT_TRUE(done.empty());
    Frames(1);
    EXPECT_EQ(done, std::vector<long>{start + 1});
}

TEST_F(RoutineTest, FixedStepsKeepHundredPerRealSecondInSlowMotion) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    for (float scale : {1.0f, 0.15f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        // The fixed step shrinks with the scale to keep the count: at 0.15, one real second gives
        // 0.15 s of game time in steps of 0.0015 s, which is 100. At scale 0 the step stays 0.01
        // instead of becoming zero.
        Time::SetFixedDeltaTime(0.01f * (scale > 0 ? scale : 1.0f));
        world.Step(0.01f);  // lets Start run
        counter->steps = 0;
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
        EXPECT_NEAR(counter->steps, scale > 0 ? 100 : 0, 1);
    }
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.01f);
}
