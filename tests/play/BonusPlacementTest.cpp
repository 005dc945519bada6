/*
 * Checks how the manager spreads its three bonuses over the holes, without balls or a table.
 * LaunchComplete starts a wait of one second, after which the holes are drawn and clashes settled;
 * the tests step time past that wait and read the three position fields. The draws come from the
 * engine's shared random generator, which the repeated test seeds so that its counts can be
 * reproduced.
 */
#include <gtest/gtest.h>


#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "play/BonusIcon.h"
#include "play/BonusManager.h"

using namespace pellark;
using engine::GameObject;
using engine::Json;

namespace {

// A bare bonus manager with its three icons and no table, callouts or camera: the placement alone.
Json ManagerWith(int holes) {
    Json pos = Json::array();
    for (int i = 0; i < holes; ++i) pos.push_back({0.1 * i, 1, -2});
    // Each icon gets all three visuals under the names BonusIcon looks for, because Visible reads
    // every one of them without a null check.
    auto icon = [](const char* name) {
        return Json{{"name", name},
                    {"components", Json::array({{{"type", "BonusIcon"}}})},
                    {"children", Json::array({{{"name", "bonus_icons3D"},
                                               {"children", Json::array({{{"name", "bonus_icon3D_multiplier"}},
                                                                         {{"name", "bonus_icon3D_balls"}},
                                                                         {{"name", "bonus_icon_3D_tickets"}}})}}})}};
    };
    return Json{{"name", "BonusManager"},
                {"components", Json::array({{{"type", "BonusManager"}, {"pos", pos}, {"bonusHudTemplate", "None/Here"}}})},
                {"children", Json::array({icon("MultiplierBonusIcon"), icon("BallsBonusIcon"), icon("TicketsBonusIcon")})}};
}

bool Visible(const BonusIcon* icon) {
    // Any active visual counts, whichever type it shows.
    for (GameObject* v : {icon->multiplierRenderer, icon->ballsRenderer, icon->ticketsRenderer})
        if (v->activeSelf()) return true;
    return false;
}

class Placement : public ::testing::Test {
protected:
    void SetUp() override { world.scenes().CreateScene("Game"); }
    BonusManager* Make(int holes) {
        // The fixture keeps the prefab alive after this call. Another Make replaces it, which the
        // repeated test does only after destroying the previous manager.
        prefab = std::make_unique<engine::Prefab>(ManagerWith(holes));
        GameObject* o = GameObject::Instantiate(*prefab);
        return o->GetComponent<BonusManager>();
    }
    // One placement: the routine waits a second of game time, then draws.
    void Place(BonusManager* b) {
        b->LaunchComplete();
        // 1.1 s in all: one step more than the wait, so rounding in the sum of the 0.1 steps
        // cannot leave it just short.
        for (int i = 0; i < 11; ++i) world.Step(0.1f);
    }
    engine::World world;
    std::unique_ptr<engine::Prefab> prefab;
};

TEST_F(Placement, NothingIsOnAHoleUntilTheFirstPlacement) {
    BonusManager* b = Make(7);
    world.Step(0.1f);
    EXPECT_EQ(b->posMultiplierIndex, BonusManager::kNoHole);
    // With no bonus placed, hole 0 must not be taken for a match with an empty slot.
    EXPECT_FALSE(b->BonusEarned(0));
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    // The extra ball is left out of this check because it may lose its hole to either of the
    // others. Those two can only clash with each other, which leaves one of them in place.
    EXPECT_TRUE(b->posMultiplierIndex != BonusManager::kNoHole || b->posTicketsIndex != BonusManager::kNoHole);
}

// Whatever the draws, a hole carries at most one bonus, the extra ball gives way to the other two, and
// a clash of multiplier and tickets goes either way. Every shown icon stands on its hole.
TEST_F(Placement, EveryHoleCarriesAtMostOneBonus) {
    struct Case {
        int holes;
        bool ballsCanStay;
    };
    // With one hole the extra ball always clashes and never stays. With two it stays only when
    // multiplier and tickets draw the same hole and it draws the other.
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{7, true}}) {
        SCOPED_TRACE(c.holes);
        // A fixed seed for each case keeps the counts below the same from run to run.
        engine::Random::Seed(static_cast<uint64_t>(c.holes));
        BonusManager* b = Make(c.holes);
        int multiplierKept = 0, ticketsKept = 0, ballsKept = 0, bothKept = 0;
        for (int round = 0; round < 60; ++round) {
            Place(b);
            int m = b->posMultiplierIndex, t = b->posTicketsIndex, x = b->posBallsIndex;
            ASSERT_TRUE(m != BonusManager::kNoHole || t != BonusManager::kNoHole);
            if (m != BonusManager::kNoHole && t != BonusManager::kNoHole) {
                EXPECT_NE(m, t);
            }
            // The guard is needed because absent bonuses share the value kNoHole: with neither an
            // extra ball nor a multiplier, the two fields would compare equal without any clash.
            if (x != BonusManager::kNoHole) {
                EXPECT_NE(x, m);
                EXPECT_NE(x, t);
            }
            for (int i : {m, t, x})
                if (i != BonusManager::kNoHole) {
                    EXPECT_TRUE(i >= 0 && i < c.holes);
                }
            // An icon must be visible exactly when its bonus has a hole, so the loser of a clash
            // has to be hidden as well.
            EXPECT_EQ(Visible(b->multiplierIcon), m != BonusManager::kNoHole);
            EXPECT_EQ(Visible(b->ticketsIcon), t != BonusManager::kNoHole);
            EXPECT_EQ(Visible(b->ballsIcon), x != BonusManager::kNoHole);
            // Each comparison adds 0 or 1, so the sums count the rounds out of 60 in which a bonus
            // kept its hole.
            multiplierKept += m != BonusManager::kNoHole;
            ticketsKept += t != BonusManager::kNoHole;
            ballsKept += x != BonusManager::kNoHole;
            bothKept += m != BonusManager::kNoHole && t != BonusManager::kNoHole;
        }
        EXPECT_EQ(ballsKept > 0, c.ballsCanStay);
        EXPECT_GT(multiplierKept, 0);
        EXPECT_GT(ticketsKept, 0);
        if (c.holes == 1) {
            EXPECT_EQ(multiplierKept + ticketsKept, 60) << "exactly one bonus, on hole 0";
            // On a single hole the two clash in every round. More than 15 wins each out of 60
            // shows that neither is always preferred.
            EXPECT_GT(multiplierKept, 15);
            EXPECT_GT(ticketsKept, 15);
        }
        if (c.holes > 1) {
            EXPECT_GT(bothKept, 0);
        }
        // The old manager goes, and a frame passes, before the next case builds another one under
        // the same name.
        GameObject::Destroy(&b->gameObject());
        world.Step(0.1f);
    }
}

TEST_F(Placement, ASecondLaunchEndBeforeThePlacementPlacesOnlyOnce) {
    BonusManager* b = Make(7);
    // Gets the placement that follows the start out of the way; the fields are then emptied so
    // that a new one can be seen.
    for (int i = 0; i < 11; ++i) world.Step(0.1f);
    b->posMultiplierIndex = b->posTicketsIndex = b->posBallsIndex = BonusManager::kNoHole;
    b->LaunchComplete();
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    b->LaunchComplete();
    // Now 1.1 s after the first end but only 0.6 s after the second. A wait that was not restarted
    // would already have placed something.
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_EQ(b->posMultiplierIndex, BonusManager::kNoHole) << "the wait starts over at the second end";
    // Brings the time since the second end to 1.1 s, so the restarted wait is over.
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_TRUE(b->posMultiplierIndex != BonusManager::kNoHole || b->posTicketsIndex != BonusManager::kNoHole);
}

}  // namespace
