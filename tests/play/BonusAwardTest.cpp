/*
 * Plays the real game scene and checks what an earned bonus gives: a doubled score, tickets or an
 * extra ball, plus the announcements, fire callouts and perfect-game callout that follow from the
 * running count. A test writes a hole index into one of the manager's three position fields, then
 * either sinks a ball there or calls BonusEarned with that index. Tests that place bonuses by hand
 * call ClearBonusHoles first, so the repositioning routine cannot move them; the icon test keeps
 * the hole list because it watches that very routine.
 */
#include "BonusGameFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Tween.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BonusHud.h"
#include "play/BonusIcon.h"

namespace pellark::test {
namespace {

using Awards = BonusGame;

// A null renderer reads as not shown, so a positive check fails instead of crashing. A negative
// check would pass on null as well, so assert beforehand that the sprite was shown.
bool Shown(const engine::SpriteRenderer* s) { return s && s->visible; }

// Puts the bonus of one kind on a hole, as the repositioning routine would.
void Place(BonusManager& b, int& slot, int holeIndex) {
    // slot refers to one of these three fields, so the clearing has to come before the write below
    // or it would wipe the new index.
    b.posMultiplierIndex = b.posBallsIndex = b.posTicketsIndex = BonusManager::kNoHole;
    slot = holeIndex;
}

TEST_F(Awards, EachBonusGivesItsRewardClearsTheHolesAndCounts) {
    ClearBonusHoles();
    Hole* forty = HoleWorth(40);
    // Multiplier first, so its hole's own points already count double.
    Place(*bonus, bonus->posMultiplierIndex, forty->index);
    Score(forty);
    EXPECT_EQ(ScoreManager::GetMultiplier(), 2);
    // 40 points times the new multiplier of 2. Counting the points before the bonus would leave 40
    // here.
    EXPECT_EQ(ScoreManager::GetScore(), 80);
    EXPECT_EQ(bonus->GetBonusCount(), 1);
    EXPECT_EQ(bonus->posMultiplierIndex, BonusManager::kNoHole);

    Place(*bonus, bonus->posTicketsIndex, forty->index);
    Score(forty);
    // Compared with the full amount, not a difference: neither throw so far may have given tickets
    // in another way.
    EXPECT_EQ(ScoreManager::GetCurrentGameTickets(), bonus->numBonusTickets);
    EXPECT_EQ(bonus->GetBonusCount(), 2);

    // Read before the drop, because earning the bonus raises the total at once. The ball is thrown
    // and dropped without Score, since its pointer is needed for the check afterwards.
    int totalBefore = rack->totalBalls;
    Place(*bonus, bonus->posBallsIndex, forty->index);
    Ball* ball = BallInPlay();
    DropInto(ball, forty);
    EXPECT_EQ(rack->totalBalls, totalBefore + 1);
    EXPECT_TRUE(ball->CanBeLaunched()) << "the extra ball goes back to the balls left";
    EXPECT_EQ(bonus->GetBonusCount(), 3);
    EXPECT_EQ(bonus->posBallsIndex, BonusManager::kNoHole);

    // A ball in a hole while no hole carries a bonus earns nothing.
    Score(forty);
    EXPECT_EQ(bonus->GetBonusCount(), 3);
}

TEST_F(Awards, AnIconsLaunchEndPlacesTheBonusesAgainOneSecondLater) {
    // The last check indexes pos with the placed hole, so an empty list would make this test
    // meaningless.
    ASSERT_FALSE(bonus->pos.empty());
    EXPECT_EQ(bonus->posMultiplierIndex, BonusManager::kNoHole);
    EXPECT_EQ(bonus->posTicketsIndex, BonusManager::kNoHole);
    // The fixture has already run 30 frames since the scene loaded; with 0.7 s more the one-second
    // wait is over.
    world.StepSeconds(0.7f);
    // A clash may have taken one of the two off, never both.
    bool multiplier = bonus->posMultiplierIndex != BonusManager::kNoHole;
    ASSERT_TRUE(multiplier || bonus->posTicketsIndex != BonusManager::kNoHole)
        << "the first placement comes one second after the start";
    // Icon, slot and visual are picked by the same flag so that all three belong to the bonus that
    // survived the draw.
    BonusIcon* icon = multiplier ? bonus->multiplierIcon : bonus->ticketsIcon;
    int& slot = multiplier ? bonus->posMultiplierIndex : bonus->posTicketsIndex;
    engine::GameObject* visual = multiplier ? icon->multiplierRenderer : icon->ticketsRenderer;
    ASSERT_TRUE(bonus->BonusEarned(slot));
    EXPECT_TRUE(icon->launch->isPlaying());
    EXPECT_FALSE(bonus->ballsIcon->ballsRenderer->activeSelf());
    world.StepUntil([&] { return !icon->launch->isPlaying(); }, 120);
    EXPECT_FALSE(visual->activeSelf()) << "LaunchComplete hides the icons";
    // 0.9 s and then 0.2 s bracket the one-second wait: nothing is placed at 0.9 s, and something
    // is by 1.1 s.
    world.StepSeconds(0.9f);
    EXPECT_EQ(bonus->posMultiplierIndex, BonusManager::kNoHole);
    EXPECT_EQ(bonus->posTicketsIndex, BonusManager::kNoHole);
    world.StepSeconds(0.2f);
    // The new draw may keep the other kind this time, so the flag, icon and visual are chosen
    // again instead of reused.
    multiplier = bonus->posMultiplierIndex != BonusManager::kNoHole;
    ASSERT_TRUE(multiplier || bonus->posTicketsIndex != BonusManager::kNoHole);
    icon = multiplier ? bonus->multiplierIcon : bonus->ticketsIcon;
    visual = multiplier ? icon->multiplierRenderer : icon->ticketsRenderer;
    EXPECT_TRUE(visual->activeSelf());
    int placed = multiplier ? bonus->posMultiplierIndex : bonus->posTicketsIndex;
    EXPECT_LT(engine::Vec3::Distance(icon->transform().position(), bonus->pos[static_cast<size_t>(placed)]), 1e-5f);
}

TEST_F(Awards, FiveQuickAnnouncementsUseFiveCopiesAndTheSixthReusesTheFirst) {
    ClearBonusHoles();
    std::vector<BonusHud*> used;
    for (int i = 0; i < 6; ++i) {
        // Read before BonusEarned, which takes this copy for the announcement and moves the index
        // on.
        int slot = bonus->bonusHudIndex;
        BonusHud* hud = bonus->bonusHud[static_cast<size_t>(slot)].get();
        ASSERT_NE(hud, nullptr);
        used.push_back(hud);
        // Set again in each round, because an earned bonus leaves its hole.
        bonus->posTicketsIndex = 0;
        ASSERT_TRUE(bonus->BonusEarned(0));
        EXPECT_TRUE(hud->moveUp->isPlaying());
        EXPECT_EQ(hud->myPackedSprite->currentAnimation(), static_cast<int>(BONUS_ANIM::EXTRA_TICKETS));
        // Two frames between announcements give every copy a different animation time, which the
        // comparison after the loop relies on.
        world.Step(2);
    }
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) EXPECT_NE(used[static_cast<size_t>(i)], used[static_cast<size_t>(j)]);
    EXPECT_EQ(used[5], used[0]);
    // At this point the first copy has run 2 frames since its restart and the second 10. Without a
    // restart the first would be ahead, 12 frames to 10.
    EXPECT_LT(used[0]->moveUp->time(), used[1]->moveUp->time()) << "the first copy started over";
    // Six announcements on a ring of five: 6 modulo 5 leaves the index at 1.
    EXPECT_EQ(bonus->bonusHudIndex, 1);
}

TEST_F(Awards, FireStatesFollowTheCountAndEachCalloutPlaysOnce) {
    ClearBonusHoles();
    struct Step {
        int count;
        bool onFire, burningUp, onFireShown, blueFireShown;
    };
    // On fire holds from 3 to 5 and burning up from 6, never both. The shown flags do not go back:
    // at 6 the on-fire state ends while onFireShown stays true.
    const Step steps[] = {{1, false, false, false, false}, {2, false, false, false, false},
                          {3, true, false, true, false},   {4, true, false, true, false},
                          {5, true, false, true, false},   {6, false, true, true, true},
                          {7, false, true, true, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        // Marks the callouts so a replay (which shrinks them to 0.1 again) would show.
        bonus->onFire->transform().SetLocalScale({1, 1, 1});
        bonus->blueFire->transform().SetLocalScale({1, 1, 1});
        bonus->posMultiplierIndex = 2;
        ASSERT_TRUE(bonus->BonusEarned(2));
        EXPECT_EQ(bonus->GetBonusCount(), s.count);
        EXPECT_EQ(bonus->IsOnFire(), s.onFire);
        EXPECT_EQ(bonus->IsBurningUp(), s.burningUp);
        EXPECT_EQ(bonus->showedOnFire, s.onFireShown);
        EXPECT_EQ(bonus->showedBlueFire, s.blueFireShown);
        bool onFireStarts = s.count == 3, blueStarts = s.count == 6;
        // An exact float comparison works here because no frame runs between the call and the
        // check, so a callout that has just started still has its first scale and an untouched one
        // still has 1.
        EXPECT_EQ(bonus->onFire->transform().localScale().x == 0.1f, onFireStarts);
        EXPECT_EQ(bonus->blueFire->transform().localScale().x == 0.1f, blueStarts);
        if (onFireStarts) {
            EXPECT_TRUE(Shown(bonus->onFireText) && Shown(bonus->onFireLogo));
        }
        if (blueStarts) {
            EXPECT_TRUE(Shown(bonus->blueFireText) && Shown(bonus->blueFireLogo));
        }
    }
}

TEST_F(Awards, TheOnFireCalloutStaysUntilItsEndThenFadesAway) {
    ClearBonusHoles();
    // Starts one short of the count of 3 that sets off the callout, so a single bonus is enough.
    bonus->count = 2;
    bonus->posTicketsIndex = 1;
    ASSERT_TRUE(bonus->BonusEarned(1));
    ASSERT_TRUE(Shown(bonus->onFireText));
    ASSERT_NE(bonus->onFireScaleUp, nullptr);
    world.StepUntil([&] { return !bonus->onFireScaleUp->isPlaying(); }, 300);
    // Counted from the end of the scale-up: still opaque at 0.9 s, fading at 1.3 s and hidden at
    // 2.8 s.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(Shown(bonus->onFireText));
    EXPECT_FLOAT_EQ(bonus->onFireText->color.a, 1.0f) << "fully visible until a second after its end";
    world.StepSeconds(0.4f);
    EXPECT_LT(bonus->onFireText->color.a, 1.0f);
    EXPECT_EQ(bonus->onFireTargetColor.a, 0.0f);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(Shown(bonus->onFireText));
    EXPECT_FALSE(Shown(bonus->onFireLogo));
}

// The bonus count must reach the game's throws including its extra balls: the throw that earned the
// extra ball is one of them, and so is the one it gives.
struct PerfectCase {
    const char* name;
    // Number of opening throws that each earn an extra ball.
    int extraBalls;
    // Number of throws after those that sink with no bonus on the hole.
    int registeredWithoutBonus;
    bool perfect;
};
class PerfectBonus : public BonusGame, public ::testing::WithParamInterface<PerfectCase> {};

TEST_P(PerfectBonus, NeedsABonusForEveryThrowOfTheGame) {
    const PerfectCase& c = GetParam();
    ClearBonusHoles();
    Hole* twenty = HoleWorth(20);
    for (int i = 0; i < c.extraBalls; ++i) {
        bonus->posBallsIndex = twenty->index;
        DropInto(BallInPlay(), twenty);
        world.Step();
    }
    // The extra-ball throw is registered too and the game lasts one throw longer.
    for (int i = 0; rack->numBallsRegistered < rack->totalBalls && i < 20; ++i) {
        // The throws without a bonus come first. The slot is filled before each later throw
        // because earning empties it.
        if (i >= c.registeredWithoutBonus) bonus->posMultiplierIndex = twenty->index;
        Score(twenty);
    }
    ASSERT_EQ(rack->numBallsRegistered, rack->totalBalls) << "bonuses " << bonus->GetBonusCount();
    // With one extra ball and one miss this is 10 - 1 = 9, which would be perfect in a game of
    // nine throws but not in this one.
    EXPECT_EQ(bonus->GetBonusCount(), rack->totalBalls - c.registeredWithoutBonus);
    EXPECT_EQ(rack->totalBalls, 9 + c.extraBalls);
    EXPECT_EQ(engine::Prefs::GetInt("PerfectBonus"), c.perfect ? 1 : 0);
    EXPECT_EQ(engine::Tween::IsMoving(bonus->perfectBonus->transform()), c.perfect);
    if (c.perfect) {
        // Long enough for the callout's move to finish, so it must stand at its full offset from
        // where it began.
        world.StepSeconds(1.1f);
        EXPECT_NEAR(bonus->perfectBonus->transform().localPosition().y,
                    bonus->originalPerfectBonusPosition.y + bonus->perfectCalloutMoveByYPos, 1e-4f);
    }
}

// The lambda turns each case's name into the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, PerfectBonus,
                         ::testing::Values(PerfectCase{"AllNine", 0, 0, true}, PerfectCase{"OneMissed", 0, 1, false},
                                           PerfectCase{"ExtraBallAndAllTen", 1, 0, true},
                                           PerfectCase{"ExtraBallAndNineOfTen", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Awards, LeavingTheGameTakesTheCalloutsAway) {
    engine::GameObject* huds = bonus->bonusHuds.get();
    ASSERT_NE(huds, nullptr);
    EXPECT_EQ(huds->transform().parent(), &camera->transform()) << "the callouts move with the camera";
    bonus->ExitBackend();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("BonusHuds"), nullptr);
    // The handle has to read null once its copy is destroyed, not keep a stale pointer.
    EXPECT_EQ(bonus->bonusHud[0].get(), nullptr);
    // Leaving twice and playing the perfect callout after leaving must both survive the missing
    // callouts. There is nothing to compare; getting through the last step is the check.
    bonus->ExitBackend();
    bonus->PlayPerfect100();
    world.Step();
}

}  // namespace
}  // namespace pellark::test
