/*
 * Drives one particle emitter through frames of a small World and checks how many particles it
 * makes, how they move and age, and how they are handed over for drawing. The fixture builds a
 * scene with a single emitter. Each test then sets the emitter's public fields, emits by Emit,
 * EmitBurst or Play, and steps the world before reading the particles back. Settings go in before
 * the emission, and expected numbers are worked out by hand from the rate, the speed and the step
 * length. The first test checks the rounding helper alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/RoundHalfToEven.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().CreateScene("Test");
        // The seed makes the random directions and speeds the same on each run.
        Random::Seed(7);
        emitter = GameObject::Create("Emitter");
        ps = emitter->AddComponent<ParticleSystem>();
        // Long enough that no particle dies of age during a test, so the counts show emission
        // alone. The test of ageing sets its own lifetime.
        ps->lifetime = 100;
    }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    std::vector<EffectRenderer::Particle> Drawn() const {
        std::vector<EffectRenderer::Particle> out;
        ps->CollectParticles(out);
        return out;
    }
    World world;
    GameObject* emitter = nullptr;
    ParticleSystem* ps = nullptr;
};
}  // namespace

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double x;
        int expected;
    };
    // The halves are exact in binary, so they are true ties: 2.5 and 1.5 both go to 2. 2.4999 and
    // 2.5001 sit just beside a tie and round the ordinary way. 1e12 does not fit an int and is
    // held at 1000000000, and NaN gives 0.
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{-3.5, -4},
                   Case{2.4999, 2}, Case{2.5001, 3}, Case{0, 0}, Case{6.25, 6}, Case{1e12, 1000000000},
                   Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_EQ(RoundHalfToEven(c.x), c.expected) << c.x;
    }
}

TEST_F(ParticleSystemTest, BurstIsTheRateTimesTheFactorRoundedHalfToEven) {
    struct Case {
        float rate, factor;
        int expected;
    };
    // The hole's emit factors: 0.0625 for 30 points, 0.125 for 40, 0.25 for 50, 0.5 for 100, 1 with a bonus.
    for (Case c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{9, 0, 0}, Case{40, 0.0625f, 2}, Case{24, 0.0625f, 2},
                   Case{100, 0.0625f, 6}, Case{20, 0.125f, 2}, Case{30, 0.25f, 8}, Case{12, 1, 12},
                   Case{10, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " x " << c.factor);
        // Without this the live count would add up over the cases and no longer equal the burst.
        ps->Clear();
        ps->emissionRate = c.rate;
        EXPECT_EQ(ps->EmitBurst(c.factor), c.expected);
        EXPECT_EQ(ps->particleCount(), c.expected);
    }
    EXPECT_FALSE(ps->isPlaying()) << "a burst does not start the constant emission";
}

TEST_F(ParticleSystemTest, PlayingEmitsAtTheRateUntilStoppedOrDone) {
    ps->emissionRate = 10;
    ps->burstCount = 3;
    ps->Play();
    // Play sends out the burst at once, before any step.
    EXPECT_EQ(ps->particleCount(), 3);
    Steps(4, 0.25f);  // 2.5 a frame: 2, 3, 2, 3
    EXPECT_EQ(ps->particleCount(), 13);
    ps->Stop();
    Steps(4, 0.25f);
    EXPECT_EQ(ps->particleCount(), 13) << "stopping leaves the live particles";

    ps->Clear();
    ps->looping = false;
    ps->duration = 1;
    ps->burstCount = 0;
    ps->Play();
    Steps(10, 0.25f);
    EXPECT_FALSE(ps->isPlaying());
    // At 2.5 a frame the three frames give 2 + 3 + 2. The fourth frame brings the time to 1.0, the
    // whole duration, and emits nothing.
    EXPECT_EQ(ps->particleCount(), 7) << "three frames of emission, then the duration is over";
}

TEST_F(ParticleSystemTest, ParticlesMoveFallFadeAndDie) {
    ps->lifetime = 1;
    ps->spreadAngle = 0;
    ps->startSpeed = 2;
    ps->gravity = {0, -10, 0};
    ps->startSize = 0.2f;
    ps->endSize = 0.6f;
    ps->startColor = {1, 0.5f, 0, 1};
    ps->endColor = {1, 0.5f, 0, 0};
    ps->Emit(1);
    Steps(5);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    // No spread means straight along forward: speed 2 for 0.5 s is 1.0. Gravity changes the
    // velocity before the position moves, so the fall is 0.1 x (1 + 2 + 3 + 4 + 5) = 1.5.
    EXPECT_NEAR(p.position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(p.position.y, -1.5f, 1e-4f);  // v = -1..-5 over five 0.1 s steps
    EXPECT_NEAR(p.age, 0.5f, 1e-5f);
    // Halfway through its life the particle is halfway between start and end: 0.2 + 0.5 x 0.4 =
    // 0.4.
    EXPECT_NEAR(p.size, 0.4f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    // Brings the age to about 1.1, clear of the lifetime of 1, so rounding in the summed steps
    // cannot decide the result.
    Steps(6);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PausedParticlesWaitAndLocalOnesRideWithTheEmitter) {
    ps->spreadAngle = 0;
    ps->startSpeed = 1;
    ps->Emit(1);
    ParticleSystem* loose = GameObject::Create("Loose")->AddComponent<ParticleSystem>();
    loose->spreadAngle = 0;
    loose->startSpeed = 1;
    loose->worldSpace = true;
    loose->Emit(1);
    Time::SetTimeScale(0);
    Steps(10);
    EXPECT_FLOAT_EQ(ps->particles()[0].age, 0.0f);
    Time::SetTimeScale(1);
    Steps(2);
    // Moved after the particles were emitted and with no step following: the local particle is
    // drawn at x = 5 because its emitter's place is applied on collecting, while the world-space
    // one stays at x = 0.
    emitter->transform().SetPosition({5, 0, 0});
    loose->transform().SetPosition({5, 0, 0});
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.x, 5.0f, 1e-5f);
    EXPECT_NEAR(drawn[0].position.z, 0.2f, 1e-5f);
    std::vector<EffectRenderer::Particle> looseDrawn;
    loose->CollectParticles(looseDrawn);
    ASSERT_EQ(looseDrawn.size(), 1u);
    EXPECT_NEAR(looseDrawn[0].position.x, 0.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, DirectionsStayInTheConeAroundForward) {
    ps->spreadAngle = 30;
    ps->startSpeed = 1;
    ps->speedVariation = 0.5f;
    emitter->transform().SetEulerAngles({-90, 0, 0});  // forward turned to world up
    // Keeps velocities in world space, so that y below is the axis of the cone. In local space the
    // emitter's rotation would not show in them.
    ps->worldSpace = true;
    ps->Emit(200);
    float cos30 = std::cos(30 * kDeg2Rad);
    for (const auto& p : ps->particles()) {
        float speed = p.velocity.Length();
        // The variation only takes speed away: 1 x (1 - 0.5) = 0.5 is the slowest, the start speed
        // the fastest.
        ASSERT_GE(speed, 0.5f - 1e-5f);
        ASSERT_LE(speed, 1.0f + 1e-5f);
        // For a unit direction, y is the cosine of its angle to the axis, so the spread of 30
        // degrees is measured from the axis to the edge of the cone.
        ASSERT_GE(p.velocity.y / speed, cos30 - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, CapAndSceneData) {
    ps->maxParticles = 100;
    ps->Emit(5000);
    EXPECT_EQ(ps->particleCount(), 100);
    ps->emissionRate = 1e9f;
    // The burst reports the number asked for, not the number that found room under the cap.
    EXPECT_EQ(ps->EmitBurst(1), 1000000000);
    EXPECT_EQ(ps->particleCount(), 100);

    GameObject* o = GameObject::Create("FromData");
    auto* fromData = o->AddComponent<ParticleSystem>();
    LoadContext ctx(*world.scenes().activeScene(), false);
    fromData->Read(Json::parse(R"({"texture": "Sprites/Particles/none_such", "emissionRate": 7,
                                   "startSize": 0.3, "startColor": [1, 0, 0, 1], "gravity": [0, -1, 0]})"),
                   ctx);
    EXPECT_FLOAT_EQ(fromData->emissionRate, 7);
    // The data gives no end size or end colour, so both take the start values and the particle
    // keeps its look.
    EXPECT_FLOAT_EQ(fromData->endSize, 0.3f);
    EXPECT_EQ(fromData->endColor, (Color{1, 0, 0, 1}));
    ASSERT_NE(fromData->material, nullptr);
    EXPECT_EQ(fromData->material->shader, "additive");
    EXPECT_EQ(fromData->material->mainTexture(), nullptr) << "a missing picture leaves the slot empty";
    EXPECT_EQ(fromData->EmitBurst(0.5f), 4);
}
