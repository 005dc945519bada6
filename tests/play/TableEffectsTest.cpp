/*
 * Checks what the table plays and emits: sounds on their audio channels, fire and explosion
 * effects, and bursts of stars, hoops and table particles. The tests call the table's methods
 * directly, set the bonus count and step the world, or drop a ball into a hole, then read the
 * channels and particle systems. The bonus count drives the fire states that in turn decide the
 * fire loop and the table bursts. Effects that follow the state need a world step before they are
 * read, while sounds and bursts asked for directly are counted at once.
 */
#include "BonusGameFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "play/GameAudioAssets.h"

namespace pellark::test {
namespace {

using TableEffects = BonusGame;

// Channel 0 holds one clip, so both its clip and its playing state can be read. Channel 1 layers
// one-shots, so the test can just count those under way.
TEST_F(TableEffects, TheBeginSoundPlaysOnItsOwnChannelAndTheStartSoundAfterIt) {
    ASSERT_NE(table->gameAudioAssets, nullptr);
    ASSERT_NE(table->gameAudioAssets->gameBeginClip, nullptr) << "the scene names the generated sounds";
    EXPECT_EQ(Channel(0)->clip, table->gameAudioAssets->gameBeginClip);
    EXPECT_TRUE(Channel(0)->isPlaying());
    EXPECT_GT(Channel(1)->activeOneShots(), 0) << "the start sound follows 0.4 s later";
}

TEST_F(TableEffects, EachSoundGoesToItsChannelAndOnlyWithAudioOn) {
    world.StepSeconds(2.5f);  // the start sounds are over
    struct Case {
        const char* name;
        std::function<void(Table&)> play;
        // How many new one-shots the call adds to channels 1 and 2 with audio on; with audio off
        // both must be 0.
        int channel1, channel2;
    };
    // Scores of 0 and 60 have no sound, and the three bonus sounds go to both channels at once.
    const Case cases[] = {
        {"score 10", [](Table& t) { t.PlayScoreSfx(10); }, 1, 0},
        {"score 100", [](Table& t) { t.PlayScoreSfx(100); }, 1, 0},
        {"score 0", [](Table& t) { t.PlayScoreSfx(0); }, 0, 0},
        {"score 60", [](Table& t) { t.PlayScoreSfx(60); }, 0, 0},
        {"ball bonus", [](Table& t) { t.PlayBonusBallSfx(); }, 1, 1},
        {"multiplier bonus", [](Table& t) { t.PlayBonusMultiplierSfx(); }, 1, 1},
        {"ticket bonus", [](Table& t) { t.PlayBonusTicketSfx(); }, 1, 1},
        {"game end", [](Table& t) { t.PlayGameEndSfx(); }, 1, 0},
        {"perfect tune", [](Table& t) { t.PlayPerfectTune(); }, 1, 0},
        {"cheer", [](Table& t) { t.PlayCheerSfx(); }, 0, 1},
        {"slow start", [](Table& t) { t.PlaySlowStartSfx(); }, 0, 1},
        {"slow end", [](Table& t) { t.PlaySlowEndSfx(); }, 0, 1},
        {"explosion", [](Table& t) { t.PlayExplosion(); }, 0, 1},
    };
    for (bool audio : {true, false}) {
        GameFlow::isAudioEnabled = audio;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (audio ? " with audio" : " without audio"));
            // No time passes between the cases, so one-shots from earlier calls are still under
            // way. The difference before and after a call tells what that call added.
            int before1 = Channel(1)->activeOneShots(), before2 = Channel(2)->activeOneShots();
            c.play(*table);
            EXPECT_EQ(Channel(1)->activeOneShots() - before1, audio ? c.channel1 : 0);
            EXPECT_EQ(Channel(2)->activeOneShots() - before2, audio ? c.channel2 : 0);
        }
    }
}

TEST_F(TableEffects, AMissingClipPlaysNothing) {
    // The start sounds must be over first. One that ended during the step further down would lower
    // the count and upset the comparison.
    world.StepSeconds(2.5f);
    table->gameAudioAssets->score40Clip.reset();
    int before = Channel(1)->activeOneShots();
    table->PlayScoreSfx(40);
    EXPECT_EQ(Channel(1)->activeOneShots(), before);
    // With the whole set of clips gone, both a direct call and the table's own frame must cope
    // without it.
    table->gameAudioAssets = nullptr;
    table->PlayBonusBallSfx();
    world.Step();
    EXPECT_EQ(Channel(1)->activeOneShots(), before);
}

TEST_F(TableEffects, SwitchingAudioOffDuringFireStopsLoopAndBeginSoundWithinAFrame) {
    // Three bonuses set the table on fire; the loop starts when the next frame sees the count, not
    // at the assignment.
    bonus->count = 3;
    world.Step();
    ASSERT_TRUE(Channel(3)->isPlaying()) << "the fire loop starts once the table is on fire";
    EXPECT_EQ(Channel(3)->clip, table->gameAudioAssets->fireLoopClip);
    // The begin sound must still be under way here, or finding it silent later would prove
    // nothing.
    ASSERT_TRUE(Channel(0)->isPlaying());
    GameFlow::isAudioEnabled = false;
    world.Step();
    EXPECT_FALSE(Channel(3)->isPlaying());
    EXPECT_FALSE(Channel(0)->isPlaying());
    // The frame update restarts a loop that has stopped, so further frames make sure it does not
    // do so while audio is off.
    world.Step(10);
    EXPECT_FALSE(Channel(3)->isPlaying());
    GameFlow::isAudioEnabled = true;
    world.Step();
    EXPECT_TRUE(Channel(3)->isPlaying()) << "back on the next frame";
    EXPECT_FALSE(Channel(0)->isPlaying()) << "the begin sound is not played again";
}

TEST_F(TableEffects, TheFireLoopRestartsWhenItEnds) {
    // Six bonuses are the burning up state, which needs the fire loop as well.
    bonus->count = 6;
    world.Step();
    ASSERT_TRUE(Channel(3)->isPlaying());
    // Stop stands for the clip reaching its end. The next frame finds the channel silent and
    // starts it again.
    Channel(3)->Stop();
    world.Step();
    EXPECT_TRUE(Channel(3)->isPlaying());
}

TEST_F(TableEffects, TroughsFollowTheFireStates) {
    ASSERT_NE(table->fireEmitterTrough, nullptr);
    ASSERT_NE(table->burningUpEmitterTrough, nullptr);
    EXPECT_FALSE(table->fireEmitterTrough->isPlaying());
    // The states are entered by direct calls with no frame between them, so the bonus count has no
    // say here. Burning up takes the place of the plain fire in the trough; the two do not run
    // together.
    table->StartFire();
    EXPECT_TRUE(table->fireEmitterTrough->isPlaying());
    EXPECT_FALSE(table->burningUpEmitterTrough->isPlaying());
    table->StartBurningUp();
    EXPECT_FALSE(table->fireEmitterTrough->isPlaying());
    EXPECT_TRUE(table->burningUpEmitterTrough->isPlaying());
    table->PlayExplosion();
    EXPECT_TRUE(table->fireExplosionLeft->isPlaying());
    EXPECT_TRUE(table->fireExplosionRight->isPlaying());
}

TEST_F(TableEffects, TheBurstsAndExplosionsHangUnderTheCamera) {
    engine::Transform* cam = &camera->transform();
    ASSERT_TRUE(table->tableEmitter1 && table->tableEmitter2);
    EXPECT_EQ(table->tableEmitter1->transform().parent(), cam);
    EXPECT_EQ(table->tableEmitter2->transform().parent(), cam);
    // The position is compared as a local one, relative to the camera, so the bursts keep their
    // place in view wherever the camera stands.
    EXPECT_EQ(table->tableEmitter1->transform().localPosition(), table->tableEmitterPos1);
    EXPECT_EQ(table->fireExplosionLeftObject->transform().parent(), cam);
    EXPECT_EQ(table->fireExplosionRightObject->transform().localPosition(), table->fireExplosionRightPos);
    EXPECT_EQ(table->fireExplosionRightObject->transform().localRotation(), engine::Quat::Identity());
    table->ExitBackend();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("TableParticle_MRVA1"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("particle_burningup_explosion_left"), nullptr);
    // The emitters were removed by leaving the table. These two calls have no result to check; the
    // test passes if they run through without them.
    table->EmitParticles(1);
    table->PlayExplosion();
}

// What a ball dropping into a 100 hole emits: its stars always (at the factor of its points, or 1 with a
// bonus), its hoop and the table only with a bonus, the table only while the table burns.
struct EmitCase {
    const char* name;
    // Particles emitted at factor 1. The rows give stars, hoops and table different rates where a
    // bonus falls, so a count taken from the wrong emitter shows up.
    float starRate, hoopRate, tableRate;
    int countBefore;  // bonuses of the game before this ball
    bool bonusOnHole;
    int stars, hoops, tableBurst;
};
class HoleBursts : public BonusGame, public ::testing::WithParamInterface<EmitCase> {};

// Bonus holes are cleared first so that a bonus comes from the row alone. Rates are then set and
// old particles removed before the ball drops, which leaves just this ball's particles to count.
TEST_P(HoleBursts, EmitCountsFollowTheFactor) {
    const EmitCase& c = GetParam();
    ClearBonusHoles();
    Hole* hundred = HoleWorth(100);
    ASSERT_NE(hundred->myStarEmitter, nullptr);
    ASSERT_NE(hundred->myParticleEmitter, nullptr);
    hundred->myStarEmitter->emissionRate = c.starRate;
    hundred->myParticleEmitter->emissionRate = c.hoopRate;
    for (auto* p : {table->myParticleEmitter1, table->myParticleEmitter2}) {
        ASSERT_NE(p, nullptr);
        p->emissionRate = c.tableRate;
        p->Clear();
    }
    hundred->myStarEmitter->Clear();
    hundred->myParticleEmitter->Clear();
    // The ball's own bonus counts before the table decides on its burst: with 2 before it, the
    // third sets the table on fire and the same ball already bursts 11 table particles. With 4
    // before it and no bonus on the hole, the table burst stays at 0.
    bonus->count = c.countBefore;
    // Putting the ticket bonus on this hole raises the factor from 0.5 to 1, so a star rate of 5
    // gives 5 stars instead of 2.
    if (c.bonusOnHole) bonus->posTicketsIndex = hundred->index;
    DropInto(BallInPlay(), hundred);
    EXPECT_EQ(hundred->myStarEmitter->particleCount(), c.stars);
    EXPECT_EQ(hundred->myParticleEmitter->particleCount(), c.hoops);
    EXPECT_EQ(table->myParticleEmitter1->particleCount(), c.tableBurst);
    EXPECT_EQ(table->myParticleEmitter2->particleCount(), c.tableBurst);
}

// The row names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleBursts,
    ::testing::Values(EmitCase{"Rate5HalfRoundsDown", 5, 9, 9, 0, false, 2, 0, 0},
                      EmitCase{"Rate7HalfRoundsUp", 7, 9, 9, 0, false, 4, 0, 0},
                      EmitCase{"OnFireWithoutBonusBurstsNoTable", 7, 9, 9, 4, false, 4, 0, 0},
                      EmitCase{"BonusBurstsAtFullSize", 5, 9, 9, 0, true, 5, 9, 0},
                      EmitCase{"ThirdBonusSetsTheTableOnFire", 5, 9, 11, 2, true, 5, 9, 11},
                      EmitCase{"SixthBonusBurnsUp", 5, 9, 11, 5, true, 5, 9, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableEffects, ATableBurstRoundsHalvesToEven) {
    struct Case {
        float rate, factor;
        int count;
    };
    // 5 × 0.5 is 2.5 and goes down to 2, while 7 × 0.5 is 3.5 and goes up to 4, the even neighbour
    // each time. 60 × 0.0625 is 3.75, no half, and rounds to 4 as usual.
    for (Case c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{10, 0, 0}, Case{60, 0.0625f, 4}}) {
        SCOPED_TRACE(c.rate * c.factor);
        for (auto* p : {table->myParticleEmitter1, table->myParticleEmitter2}) {
            // No time passes between rows, so particles of the last burst would otherwise be
            // counted again.
            p->Clear();
            p->emissionRate = c.rate;
        }
        table->EmitParticles(c.factor);
        EXPECT_EQ(table->myParticleEmitter1->particleCount(), c.count);
        EXPECT_EQ(table->myParticleEmitter2->particleCount(), c.count);
    }
}

}  // namespace
}  // namespace pellark::test
