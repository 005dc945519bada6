#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "TableFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "play/BonusManager.h"

namespace pellark::test {
namespace {

using TableThrows = TableFixture;

// The four reference throws the throw assist pulls towards, and the fixed desktop test throws.
struct Reference {
    const char* name;
    float start, xDelta, power;
    int points;
};
const Reference kReferences[] = {
    {"from the right across to the left corner", -0.09f, 0.067f, 0.72f, 100},
    {"from the left across to the right corner", 0.09f, -0.067f, 0.72f, 100},
    {"from the middle to the right corner", 0.0f, -0.05f, 0.72f, 100},
    {"from the middle to the left corner", 0.0f, 0.05f, 0.72f, 100},
    {"key W", 0.0f, 0.0f, 0.69f, 50},
    {"key Q", -0.13f, 0.078f, 0.71f, 100},
    {"key E", 0.13f, -0.078f, 0.71f, 100},
    {"key S", 0.0f, 0.0f, 0.63f, 30},
    {"key X", 0.0f, 0.0f, 0.581f, 20},
};

TEST_F(TableThrows, ReferenceThrowsDropIntoTheirHoles) {
    for (const Reference& r : kReferences) {
        LoadTable();
        // Where a throw lands is the table's doing alone: no bonus may double its points.
        engine::GameObject::FindComponent<BonusManager>("BonusManager")->pos.clear();
        ThrowOutcome o = Throw(r.start, r.xDelta, r.power);
        EXPECT_EQ(o.kind, ThrowOutcome::Scored) << r.name;
        EXPECT_EQ(o.points, r.points) << r.name;
        EXPECT_FALSE(o.escaped) << r.name;
    }
}

TEST_F(TableThrows, WeakThrowRollsBackAndIsCountedAmongTheBallsLeft) {
    ThrowOutcome o = Throw(0.05f, 0.0f, 0.2f);
    ASSERT_EQ(o.kind, ThrowOutcome::Returned);
    EXPECT_EQ(rack->GetNumBallsLeft(), 9);
    EXPECT_EQ(rack->numBallsRegistered, 0);
    // The same ball is the next to be thrown, and it plays again.
    rack->SetBallStartPosition(0);
    EXPECT_EQ(rack->currentBallIndex, 0);
    EXPECT_EQ(Throw(0.0f, 0.0f, 0.63f).kind, ThrowOutcome::Scored);
}

TEST_F(TableThrows, StrongerStraightThrowsNeverRollBack) {
    for (float p = 0.45f; p <= 1.0f; p += 0.05f) {
        LoadTable();
        EXPECT_EQ(Throw(0.0f, 0.0f, p).kind, ThrowOutcome::Scored) << "power " << p;
    }
}

// Random throws over the whole range of start, direction and strength: every one ends in a hole or a
// zone within the time limit and none leaves the table. Split so ctest can run the parts side by side.
class RandomThrows : public TableFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RandomThrows, EveryBallEndsInAHoleOrZone) {
    constexpr int kThrows = 500;
    engine::Random::Seed(1000 + static_cast<uint64_t>(GetParam()));
    int scored = 0, returned = 0;
    for (int i = 0; i < kThrows; ++i) {
        if (rack->GetNumBallsLeft() == 0) LoadTable();
        float start = engine::Random::Range(-0.17f, 0.17f);
        float xDelta = engine::Random::Range(-0.3f, 0.3f);
        float power = engine::Random::Range(0.2f, 1.0f);
        ThrowOutcome o = Throw(start, xDelta, power);
        ASSERT_NE(o.kind, ThrowOutcome::Unresolved)
            << "throw " << i << " (" << start << ", " << xDelta << ", " << power << ") is still rolling";
        ASSERT_FALSE(o.escaped) << "throw " << i << " (" << start << ", " << xDelta << ", " << power
                                << ") left the table at " << o.escapedAt.x << ", " << o.escapedAt.y << ", "
                                << o.escapedAt.z;
        (o.kind == ThrowOutcome::Scored ? scored : returned)++;
    }
    EXPECT_GT(scored, kThrows / 2);
    EXPECT_GT(returned, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomThrows, ::testing::Range(0, 4));


// A throw once stopped exactly on the ramp's lip and stayed there: the sliding ball's friction held it
// on the edge for good. Wherever a ball in play comes to rest, it must still end in a hole or zone.
TEST_F(TableThrows, ABallStoppedOnTheRampLipStillEndsInAHoleOrZone) {
    for (float x : {-0.187f, 0.0f, 0.15f}) {
        LoadTable();
        rack->SetBallStartPosition(0);
        int index = rack->currentBallIndex;
        rack->LaunchNextBall(0, 0.2f);
        Ball* ball = rack->balls[static_cast<size_t>(index)];
        world.Step();
        auto* body = ball->gameObject().GetComponent<engine::Rigidbody>();
        ball->transform().SetPosition({x, 0.5514f, -1.8473f});
        body->SetVelocity({});
        bool resolved = world.StepUntil(
            [&] { return !ball->IsActive() || rack->numBallsRegistered > 0; }, 60 * 15);
        EXPECT_TRUE(resolved) << "ball left on the lip at x = " << x;
    }
}

// Every game is played on a table of its own. A table loaded after others must play the same throws bit
// for bit as the one before it did, or a game's result would hang on which games its process played
// first. The throws cross the lane and roll back, so balls meet, part and wait in the rack.
TEST_F(TableThrows, ALaterTablePlaysTheSameThrowsBitForBit) {
    auto play = [&] {
        // As the simulation starts each of its games.
        engine::Random::Seed(5);
        world.world().RealignFixedSteps();
        LoadTable();
        engine::GameObject::FindComponent<BonusManager>("BonusManager")->pos.clear();
        std::vector<uint32_t> bits;
        auto record = [&](float f) {
            uint32_t u;
            std::memcpy(&u, &f, sizeof u);
            bits.push_back(u);
        };
        const Reference throws[] = {kReferences[5], {"weak", 0.05f, 0.0f, 0.2f, 0}, kReferences[1], kReferences[7],
                                    kReferences[6], kReferences[8]};
        for (const Reference& r : throws) {
            ThrowOutcome o = Throw(r.start, r.xDelta, r.power);
            bits.push_back(static_cast<uint32_t>(o.kind * 1000 + o.points));
            record(o.seconds);
            for (const Ball* b : rack->balls) {
                engine::Vec3 p = b->GetPosition();
                record(p.x), record(p.y), record(p.z);
            }
        }
        return bits;
    };
    const std::vector<uint32_t> first = play();
    const std::vector<uint32_t> later = play();
    ASSERT_EQ(first.size(), later.size());
    size_t same = 0;
    while (same < first.size() && first[same] == later[same]) ++same;
    EXPECT_EQ(same, first.size()) << "the later table parts from the first at value " << same;
}
}  // namespace
}  // namespace pellark::test
