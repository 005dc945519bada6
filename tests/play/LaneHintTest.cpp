#include "GameSceneFixture.h"
#include "engine/prefs/Prefs.h"
#include "play/LaneHint.h"
#include "play/ThrowFeedback.h"

namespace pellark::test {
namespace {

// A newcomer's hint on the lane: shown while a ball waits untouched, learned for good after a few
// scoring throws, never for the simulation's throws.
class LaneHintTest : public GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        hint = engine::GameObject::FindComponent<LaneHint>("LaneHint");
        ASSERT_NE(hint, nullptr);
        bonus->pos.clear();
    }
    void TearDown() override {
        LaneHint::forPlayer = true;
        GameScene::TearDown();
    }
    // A throw that lands in a hole worth `points`, registered as the rack registers every throw.
    void Score(int points) {
        Ball* ball = BallInPlay();
        DropInto(ball, HoleWorth(points));
        world.StepSeconds(3);
    }
    void Wait() { world.StepSeconds(hint->idleSeconds + 0.5f); }

    LaneHint* hint = nullptr;
};

TEST_F(LaneHintTest, ShowsWhileABallWaitsUntouchedAndGoesWhenTheFingerIsDown) {
    Wait();
    EXPECT_TRUE(hint->Showing());
    world.input().MoveMouse({320, 80});
    world.input().PressMouse();
    world.Step();
    EXPECT_FALSE(hint->Showing()) << "the finger on the screen needs no hint";
    world.input().ReleaseMouse();
    world.Step();
    EXPECT_FALSE(hint->Showing()) << "not at once after the finger lifts";
    Wait();
    EXPECT_TRUE(hint->Showing());

    BallInPlay();
    world.Step();
    EXPECT_FALSE(hint->Showing()) << "a ball on its way is no time for a hint";
}

TEST_F(LaneHintTest, ScoringAFewTimesLearnsItForGoodAndAMissDoesNotCount) {
    Score(0);
    EXPECT_EQ(engine::Prefs::GetInt(LaneHint::SCORES_KEY), 0) << "a miss teaches nothing";
    for (int i = 1; i <= hint->learnAfterScores; ++i) {
        Wait();
        EXPECT_TRUE(hint->Showing()) << "before scoring throw " << i;
        Score(20);
        EXPECT_EQ(engine::Prefs::GetInt(LaneHint::SCORES_KEY), i);
    }
    Wait();
    EXPECT_TRUE(hint->Learned());
    EXPECT_FALSE(hint->Showing());
    Score(30);
    EXPECT_EQ(engine::Prefs::GetInt(LaneHint::SCORES_KEY), hint->learnAfterScores) << "the count stops where it is learned";
}

TEST_F(LaneHintTest, TheSimulationNeverSeesItNorTeachesIt) {
    LaneHint::forPlayer = false;
    Wait();
    EXPECT_FALSE(hint->Showing());
    Score(50);
    EXPECT_EQ(engine::Prefs::GetInt(LaneHint::SCORES_KEY), 0);
}

// The softest throw the rack makes rolls back down the lane: the table says so, and the hint, not yet
// learned, comes back for the ball that waits again.
TEST_F(LaneHintTest, AThrowTooSoftRollsBackSaysSoAndTheHintReturns) {
    auto* feedback = engine::GameObject::FindComponent<ThrowFeedback>("TableCanvas");
    ASSERT_NE(feedback, nullptr);
    rack->SetBallStartPosition(0);
    rack->LaunchNextBall(0, 0.2f);
    ASSERT_TRUE(world.StepUntil([&] { return !feedback->cueText().empty(); }, 1500));
    EXPECT_EQ(feedback->cueText(), "The ball rolled back - throw it again");
    Wait();
    EXPECT_TRUE(hint->Showing());
}

}  // namespace
}  // namespace pellark::test
