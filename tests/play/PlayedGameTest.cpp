#include <map>

#include "BonusGameFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace pellark::test {
namespace {

// A whole game thrown through the rack as the throw gesture does, aimed the way a player would: at a
// hole that carries a bonus. Everything is checked from the outside.
class PlayedGame : public BonusGame {
protected:
    struct Throw {
        float start, xDelta, strength;
    };
    // A throw that ends in each hole (by hole index) on this table; 5 and 6 are the desktop keys Q and E.
    // The straight ones are in the middle of each hole's band of strengths, so how the balls happen to
    // lie in the rack does not tip a throw into the next hole.
    const std::map<int, Throw> kThrowFor = {{0, {0, 0, 0.50f}},         {1, {0, 0, 0.56f}}, {2, {0, 0, 0.62f}},
                                            {3, {0, 0, 0.67f}},         {4, {0, 0, 0.745f}}, {5, {-0.13f, 0.078f, 0.71f}},
                                            {6, {0.13f, -0.078f, 0.71f}}};

    // The throw at a bonus hole once the bonuses have been placed: one extra ball, then the others.
    Throw Aim() {
        world.StepUntil([&] { return Target() >= 0; }, 150);
        int hole = Target();
        if (hole == bonus->posBallsIndex) ++extraBallsAimedAt;
        return kThrowFor.at(hole >= 0 ? hole : 3);
    }
    int Target() const {
        if (extraBallsAimedAt == 0 && kThrowFor.count(bonus->posBallsIndex)) return bonus->posBallsIndex;
        for (int index : {bonus->posMultiplierIndex, bonus->posTicketsIndex})
            if (kThrowFor.count(index)) return index;
        return -1;
    }
    int extraBallsAimedAt = 0;
    void Watch() {
        maxCount = std::max(maxCount, bonus->GetBonusCount());
        sawOnFire |= bonus->IsOnFire();
        sawBurningUp |= bonus->IsBurningUp();
        sawOnFireCallout |= bonus->onFireText->visible;
        sawBlueFireCallout |= bonus->blueFireText->visible;
        fireLoop |= Channel(3)->isPlaying();
        bonusSounds = std::max(bonusSounds, Channel(2)->activeOneShots());
        trough |= table->fireEmitterTrough->isPlaying();
        blueTrough |= table->burningUpEmitterTrough->isPlaying();
        for (Ball* b : rack->balls) {
            ballFire |= b->myFireEmitter->isPlaying();
            ballBlueFire |= b->myBlueFireEmitter->isPlaying();
        }
    }

    int maxCount = 0, bonusSounds = 0;
    bool sawOnFire = false, sawBurningUp = false, sawOnFireCallout = false, sawBlueFireCallout = false;
    bool fireLoop = false, trough = false, blueTrough = false, ballFire = false, ballBlueFire = false;
};

TEST_F(PlayedGame, BonusesSetTheTableOnFireAndThenBurningUp) {
    int throws = 0;
    while (screens->opened.empty() && throws < 30) {
        if (rack->GetNumBallsLeft() == 0) {
            world.Step();
            Watch();
            continue;
        }
        Throw t = Aim();
        rack->SetBallStartPosition(t.start);
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        int registered = rack->numBallsRegistered;
        rack->LaunchNextBall(t.xDelta, t.strength);
        world.Step();
        ++throws;
        ASSERT_TRUE(world.StepUntil([&] {
            Watch();
            return rack->numBallsRegistered != registered || !ball->IsActive();
        }, 1500)) << "throw " << throws << " neither sank nor came back";
    }
    ASSERT_TRUE(world.StepUntil([&] { return !screens->opened.empty(); }, 600)) << "the game comes to its end; throws " << throws << ", bonuses " << bonus->GetBonusCount() << ", registered "
        << rack->numBallsRegistered << " of " << rack->totalBalls;

    EXPECT_GE(maxCount, 6) << "bonuses earned in " << throws << " throws";
    EXPECT_EQ(rack->totalBalls, rack->numBallsRegistered);
    EXPECT_GT(rack->totalBalls, rack->numBalls) << "an extra ball was earned";
    EXPECT_GT(ScoreManager::GetMultiplier(), 1);
    EXPECT_TRUE(sawOnFire);
    EXPECT_TRUE(sawBurningUp);
    EXPECT_TRUE(sawOnFireCallout);
    EXPECT_TRUE(sawBlueFireCallout);
    EXPECT_TRUE(fireLoop);
    EXPECT_GT(bonusSounds, 0);
    EXPECT_TRUE(trough);
    EXPECT_TRUE(blueTrough);
    EXPECT_TRUE(ballFire);
    EXPECT_TRUE(ballBlueFire);
    EXPECT_TRUE(bonus->IsBurningUp()) << "the fire never goes back within a game";
}

}  // namespace
}  // namespace pellark::test
