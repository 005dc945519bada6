/*
 * Drops balls into holes chosen by their points and checks the score, the rack's count of finished
 * throws and the state of the ball afterwards. A positive hole scores, 0 ends the throw without
 * points and -2 hands the ball back. Only a ball in play whose throw is not yet registered reacts.
 */
#include "GameSceneFixture.h"

namespace pellark::test {
namespace {

using Holes = GameScene;

TEST_F(Holes, PointsCountTimesTheMultiplierAndTheBallSinks) {
    // Two additions raise the multiplier from 1 to 3, so 40 points score 120.
    ScoreManager::AddMultiplier();
    ScoreManager::AddMultiplier();
    Ball* ball = BallInPlay();
    DropInto(ball, HoleWorth(40));
    EXPECT_EQ(ScoreManager::GetScore(), 120);
    EXPECT_EQ(rack->numBallsRegistered, 1);
    EXPECT_FALSE(ball->CanBeLaunched());
    EXPECT_TRUE(ball->IsActive()) << "it stays in sight until it has sunk";
    world.StepSeconds(0.15f);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_LT(ball->GetPosition().y, -100.0f);
    EXPECT_EQ(rack->GetNumBallsLeft(), 8);
}

TEST_F(Holes, ASecondHoleIgnoresAThrowAlreadyRegistered) {
    Ball* ball = BallInPlay();
    DropInto(ball, HoleWorth(20));
    // Had this drop counted, the score would be 70 and perfect50Count 1.
    DropInto(ball, HoleWorth(50));
    EXPECT_EQ(ScoreManager::GetScore(), 20);
    EXPECT_EQ(rack->numBallsRegistered, 1);
    EXPECT_EQ(bonus->perfect50Count, 0);
}

TEST_F(Holes, FiftiesAndHundredsCountTowardsThePerfectGames) {
    DropInto(BallInPlay(), HoleWorth(50));
    // Lets the first ball finish sinking before the next is thrown.
    world.StepSeconds(0.2f);
    DropInto(BallInPlay(), HoleWorth(100));
    EXPECT_EQ(bonus->perfect50Count, 1);
    EXPECT_EQ(bonus->perfect100Count, 1);
    EXPECT_EQ(ScoreManager::GetScore(), 150);
}

TEST_F(Holes, CatchZoneEndsTheThrowWithoutPoints) {
    ScoreManager::SetHighScore(0);
    Ball* ball = BallInPlay();
    DropInto(ball, HoleWorth(0));
    EXPECT_EQ(rack->numBallsRegistered, 1);
    EXPECT_EQ(ScoreManager::GetScore(), 0);
    EXPECT_EQ(ScoreManager::GetHighScore(), 0);
    EXPECT_FALSE(ball->CanBeLaunched());
}

TEST_F(Holes, ReturnZoneGivesTheBallBackWithoutEndingTheThrow) {
    Ball* ball = BallInPlay();
    EXPECT_EQ(rack->GetNumBallsLeft(), 8);
    DropInto(ball, HoleWorth(-2));
    EXPECT_FALSE(ball->IsActive());
    EXPECT_TRUE(ball->CanBeLaunched());
    // A ball that can be launched again counts as left, so the total returns from 8 to 9.
    EXPECT_EQ(rack->GetNumBallsLeft(), 9);
    EXPECT_EQ(rack->numBallsRegistered, 0);
    EXPECT_LT(ball->GetPosition().y, -100.0f);
}

TEST_F(Holes, WaitingBallsAreIgnored) {
    // Never thrown, so it is not active.
    Ball* waiting = rack->balls[3];
    DropInto(waiting, HoleWorth(30));
    EXPECT_EQ(ScoreManager::GetScore(), 0);
    EXPECT_EQ(rack->numBallsRegistered, 0);
    EXPECT_TRUE(waiting->CanBeLaunched());
}

}  // namespace
}  // namespace pellark::test
