/*
 * Runs the physics of a small world through GameObjects and their components, and checks what
 * comes back: transforms, velocities, body counts and the contact messages gathered by a Recorder
 * on each object. The fixture loads an empty scene from a temporary folder, and Box and Ball fill
 * it with static shapes and moving bodies. A test sets bodies up, steps the world in frames of
 * 0.01 s, then compares with values worked out from free fall or momentum. Changes made through a
 * transform or a component between steps are part of what is tested. The last fixture plays a
 * longer scene twice and compares the two runs bit by bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// Counts what an object hears from physics.
class Recorder : public Component {
public:
    int enters = 0, exits = 0, triggers = 0;
    float lastSpeed = 0;
    // Shared by the three callbacks, so it names the object of whichever message came last.
    // lastSpeed is written by an enter alone and survives an exit.
    GameObject* lastOther = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        lastSpeed = c.relativeSpeed();
        lastOther = c.gameObject;
    }
    void OnCollisionExit(const Collision& c) override {
        ++exits;
        lastOther = c.gameObject;
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggers;
        lastOther = &other.gameObject();
    }
};

// A world of a few bodies made by code, stepped one physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "scenes");
        std::ofstream(dir.path() / "scenes" / "Empty.json") << R"({"objects":[]})";
        // The temporary folder becomes the only root, so "Empty" is found there. Clearing drops
        // what an earlier test may have left loaded.
        Resources::SetRoots({dir.path()});
        Resources::Clear();
        ASSERT_NE(world.scenes().LoadScene("Empty"), nullptr);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(0.01f);
    }
    // Has no Rigidbody, so the object stays where it is put. The size is the full extent: a floor
    // 0.1 high at y = 0 has its top at 0.05. The collider is set up before it is attached, so it
    // joins with its final size, bounce and trigger state.
    GameObject* Box(const char* name, Vec3 pos, Vec3 size, bool trigger = false, float bounce = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        auto box = std::make_unique<BoxCollider>();
        box->size = size;
        box->material.bounciness = bounce;
        if (trigger) box->SetTrigger(true);
        o->Attach(std::move(box));
        o->AddComponent<Recorder>();
        return o;
    }
    // Gravity acts on a ball unless a test turns it off. Its own bounciness is 0, so that it
    // settles on a floor.
    GameObject* Ball(Vec3 pos, bool ccd = true, float radius = 0.04f) {
        GameObject* o = GameObject::Create("Ball");
        o->transform().SetPosition(pos);
        auto body = std::make_unique<Rigidbody>();
        body->mass = 0.2f;
        body->continuousCollision = ccd;
        o->Attach(std::move(body));
        auto sphere = std::make_unique<SphereCollider>();
        sphere->radius = radius;
        sphere->material.bounciness = 0;
        o->Attach(std::move(sphere));
        o->AddComponent<Recorder>();
        return o;
    }
    static Rigidbody& Body(GameObject* o) { return *o->GetComponent<Rigidbody>(); }
    static Recorder& Heard(GameObject* o) { return *o->GetComponent<Recorder>(); }

    // Declared before the world, and therefore destroyed after it: the folder outlives the world
    // that loads from it.
    pellark::test::TempDir dir;
    World world;
};

TEST_F(PhysicsTest, DroppedBallComesToRestOnTheFloorAndItsTransformFollows) {
    Box("Floor", {0, 0, 0}, {2, 0.1f, 2});
    GameObject* ball = Ball({0, 1, 0});
    Step(300);
    // Half the floor's height plus the ball's radius: the centre rests at 0.09.
    EXPECT_NEAR(ball->transform().position().y, 0.05f + 0.04f, 0.003f);
    EXPECT_LT(Body(ball).velocity().Length(), 0.01f);
}

TEST_F(PhysicsTest, ContactsReachBothObjectsOnceWithTheImpactSpeed) {
    GameObject* floor = Box("Floor", {0, 0, 0}, {2, 0.1f, 2});
    GameObject* ball = Ball({0, 0.5f, 0});
    Step(200);
    // Falling 0.41 m before touching.
    float impact = std::sqrt(2 * 9.81f * 0.41f);
    EXPECT_EQ(Heard(ball).enters, 1);
    EXPECT_EQ(Heard(floor).enters, 1);
    EXPECT_NEAR(Heard(ball).lastSpeed, impact, 0.15f);
    EXPECT_EQ(Heard(ball).lastOther, floor);
    EXPECT_EQ(Heard(floor).lastOther, ball);
    EXPECT_EQ(Heard(ball).exits, 0) << "a ball resting on the floor keeps touching it";

    // Lifts the ball off by code. The contact has to end for both objects, once each, though
    // nothing pushed them apart.
    ball->transform().SetPosition({0, 3, 0});
    Step(2);
    EXPECT_EQ(Heard(ball).exits, 1);
    EXPECT_EQ(Heard(floor).exits, 1);
}

TEST_F(PhysicsTest, TriggerReportsEachEntryOnceAndStopsNothing) {
    GameObject* zone = Box("Zone", {0, 0.5f, 0}, {1, 0.2f, 1}, true);
    GameObject* ball = Ball({0, 1, 0});
    // In 0.6 s of free fall the ball drops about 1.8 m, well past the zone, which spans y = 0.4 to
    // 0.6.
    Step(60);
    EXPECT_EQ(Heard(zone).triggers, 1);
    EXPECT_EQ(Heard(ball).triggers, 1);
    EXPECT_EQ(Heard(zone).enters, 0);
    EXPECT_LT(ball->transform().position().y, 0.3f) << "the ball fell through the trigger";
}

TEST_F(PhysicsTest, TriggersDoNotReportEachOther) {
    GameObject* a = Box("A", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* ball = Ball({0, 0, 0});
    ball->GetComponent<SphereCollider>()->SetTrigger(true);
    // Without gravity the ball stays inside the box for the five steps, so the silence is not due
    // to the two having parted.
    Body(ball).SetUseGravity(false);
    Step(5);
    EXPECT_EQ(Heard(a).triggers, 0);
    EXPECT_EQ(Heard(ball).triggers, 0);
}

// A ball thrown hard at a wall 1 cm thick: the sweep keeps it on its side; without it the ball jumps
// straight through between two steps.
struct WallCase {
    float speed;
    bool ccd;
    bool stopped;
};
// At 60 m/s the ball moves 0.6 m a step: from z = 0 to -0.6, then to -1.2, never touching the wall
// at -1. At 10 m/s a step is 0.1 m.
class ThinWall : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(ThinWall, FastBallAndThinWall) {
    WallCase c = GetParam();
    Box("Wall", {0, 0, -1}, {2, 2, 0.01f});
    GameObject* ball = Ball({0, 0, 0}, c.ccd);
    Body(ball).SetUseGravity(false);
    Body(ball).SetVelocity({0, 0, -c.speed});
    // Even the slowest ball reaches the wall in about 10 steps and would be near z = -3 after 30,
    // so the side of the wall tells whether it was stopped.
    Step(30);
    bool stopped = ball->transform().position().z > -1;
    EXPECT_EQ(stopped, c.stopped) << "speed " << c.speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThinWall,
                         ::testing::Values(WallCase{10, true, true}, WallCase{30, true, true}, WallCase{60, true, true},
                                           WallCase{60, false, false}));

TEST_F(PhysicsTest, MovingABodyByCodeTeleportsItAndKeepsItsVelocity) {
    GameObject* ball = Ball({0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetVelocity({1, 0, 0});
    Step(10);
    ball->transform().SetPosition({5, 5, 5});
    // The step after the move starts from the new place and adds one step of travel: 5 + 1 x 0.01
    // = 5.01.
    Step(1);
    Vec3 p = ball->transform().position();
    EXPECT_NEAR(p.x, 5.01f, 1e-3f);
    EXPECT_NEAR(p.y, 5.0f, 1e-3f);
    EXPECT_NEAR(Body(ball).velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    GameObject* ball = Ball({0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).AddForce({0.1f, 0, -0.2f}, ForceMode::Impulse);
    // Read before any step: an impulse acts at once. 0.1 / 0.2 = 0.5 and -0.2 / 0.2 = -1.
    EXPECT_NEAR(Body(ball).velocity().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Body(ball).velocity().z, -1.0f, 1e-5f);
    // A steady force over one step of 0.01 s.
    Body(ball).AddForce({0.2f, 0, 0});
    Step(1);
    // The force counts for the length of the step: 0.2 / 0.2 x 0.01 adds 0.01 to the 0.5 from the
    // impulse.
    EXPECT_NEAR(Body(ball).velocity().x, 0.5f + 0.2f / 0.2f * 0.01f, 1e-4f);
}

TEST_F(PhysicsTest, GravityCanBeSwitchedOffAndOn) {
    GameObject* ball = Ball({0, 0, 0});
    Body(ball).SetUseGravity(false);
    Step(50);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.0f);
    Body(ball).SetUseGravity(true);
    Step(50);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, DestroyedAndInactiveObjectsLeaveThePhysics) {
    GameObject* floor = Box("Floor", {0, 0, 0}, {2, 0.1f, 2});
    GameObject* ball = Ball({0, 0.2f, 0});
    Step(50);
    // Taken while both objects are in, as the base for the later counts. Destroying the floor
    // after it was made inactive must lower the count by exactly one, not by two.
    int bodies = world.GetSystem<PhysicsWorld>().bodyCount();
    floor->SetActive(false);
    Step(30);
    EXPECT_LT(ball->transform().position().y, 0.0f) << "an inactive floor holds nothing";
    GameObject::Destroy(floor);
    // A step is run after each Destroy before the bodies are counted, so that the removal has been
    // carried out.
    Step(1);
    EXPECT_EQ(world.GetSystem<PhysicsWorld>().bodyCount(), bodies - 1);
    GameObject::Destroy(ball);
    Step(2);
    EXPECT_EQ(world.GetSystem<PhysicsWorld>().bodyCount(), bodies - 2);
}

TEST_F(PhysicsTest, KinematicBodyHoldsItsPlaceAndStopsOthers) {
    GameObject* lift = Ball({0, 0, 0}, false, 0.5f);
    Body(lift).SetKinematic(true);
    GameObject* ball = Ball({0, 1, 0});
    Step(200);
    EXPECT_FLOAT_EQ(lift->transform().position().y, 0.0f);
    // The kinematic ball has its top at 0.5, and the small one adds its radius of 0.04. It is
    // dropped exactly over the centre, so it balances there.
    EXPECT_NEAR(ball->transform().position().y, 0.54f, 0.01f);
}

// The world keeps its own list of the bodies that move; bodies that start or stop moving after they
// joined, and bodies that leave before others, must not be lost from it or left behind in it.
TEST_F(PhysicsTest, BodiesThatStartOrStopMovingLaterAreFollowed) {
    // The four stand 1 m apart, so they cannot touch and each one's height depends on its own
    // state alone.
    GameObject* crate = Box("Crate", {0, 2, 0}, {0.1f, 0.1f, 0.1f});
    GameObject* first = Ball({1, 0, 0});
    GameObject* lift = Ball({2, 0, 0});
    GameObject* last = Ball({3, 0, 0});
    Step(5);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 2.0f) << "a fixed part stays where it was put";
    // One change a step, so that none of them hides another.
    crate->AddComponent<Rigidbody>()->mass = 1;
    Step(20);
    EXPECT_LT(crate->transform().position().y, 1.95f) << "a part that was given a body falls";
    Body(lift).SetKinematic(true);
    Step(1);
    // Measured after the step that takes up the change, since the lift was falling until then.
    const float liftY = lift->transform().position().y;
    Step(20);
    EXPECT_FLOAT_EQ(lift->transform().position().y, liftY) << "a body made kinematic stops";
    // This ball joined before the others, so its removal leaves a gap ahead of bodies that must go
    // on being followed.
    GameObject::Destroy(first);
    Step(1);
    const float lastY = last->transform().position().y;
    Step(20);
    EXPECT_LT(last->transform().position().y, lastY - 0.05f) << "a body after a destroyed one still falls";
}

// A table's worth of physics, played twice in one world: the second time, after the first table has
// left it, must step bit for bit as the first did on a new world. The first table leaves the moment a
// ball is shot at the wall from close by, while Bullet holds a predicted contact for it.
class LaterTable : public PhysicsTest {
protected:
    static constexpr int kSteps = 437;
    // Builds the table, plays it for kSteps steps and returns the state of each object after each
    // step as raw bits. The objects come back in made, so that the caller can destroy them.
    std::vector<uint32_t> PlayTable(std::vector<GameObject*>& made) {
        GameObject* lane = GameObject::Create("Lane");
        lane->transform().SetRotation(Quat::Euler({8, 0, 0}));
        auto mesh = std::make_unique<MeshCollider>();
        mesh->mesh = Mesh::Box({1, 0.1f, 2});
        lane->Attach(std::move(mesh));
        lane->AddComponent<Recorder>();
        // A braced list is evaluated from left to right, so the wall is created before the zone in
        // both plays. The order of creation has to be the same for the runs to match.
        made = {lane, Box("Wall", {0, 0.2f, -0.9f}, {1, 0.4f, 0.01f}, false, 0.5f),
                Box("Zone", {0.3f, 0.1f, 0.5f}, {0.2f, 0.2f, 0.2f}, true)};
        std::vector<GameObject*> balls;
        for (int i = 0; i < 8; ++i) {
            float f = static_cast<float>(i);
            balls.push_back(Ball({-0.4f + 0.1f * f, 0.15f + 0.02f * f, 0.6f - 0.13f * f}));
            made.push_back(balls.back());
        }
        std::vector<uint32_t> bits;
        auto record = [&](float f) {
            uint32_t u;
            // Bits rather than floats: comparing floats would take 0.0 and -0.0 as equal and NaN
            // as different from itself.
            std::memcpy(&u, &f, sizeof u);
            bits.push_back(u);
        };
        for (int step = 0; step < kSteps; ++step) {
            // Throws up the lane, one after another, each across the balls still rolling.
            if (step % 40 == 10) {
                float k = static_cast<float>(step / 40 % 8);
                Body(balls[step / 40 % 8]).AddForce({0.03f * (k - 3.5f), 0.02f, -0.8f - 0.1f * k}, ForceMode::Impulse);
            }
            // The last: a shot at the wall from just in front of it, which Bullet meets with a predicted contact.
            if (step == kSteps - 1) {
                // The ball's front is at z = -0.79 and the wall's face at -0.895. The gap of 0.105
                // is less than the 0.2 the ball covers in one step.
                balls[0]->transform().SetPosition({0, 0.2f, -0.75f});
                Body(balls[0]).SetVelocity({0, 0, -20});
            }
            Step();
            // A step records 76 values: 4 for each of the 3 static objects and 8 for each of the 8
            // balls. Value 500 thus belongs to step 6, where the remainder 44 is the x position of
            // ball 4.
            for (GameObject* o : made) {
                Vec3 p = o->transform().position();
                record(p.x), record(p.y), record(p.z);
                if (Rigidbody* r = o->GetComponent<Rigidbody>()) {
                    Vec3 v = r->velocity();
                    record(v.x), record(v.y), record(v.z);
                    bits.push_back(r->IsSleeping());
                }
                // Packs three counts into one value: 3 enters, 2 exits and 1 trigger give 30201.
                bits.push_back(static_cast<uint32_t>(Heard(o).enters * 10000 + Heard(o).exits * 100 + Heard(o).triggers));
            }
        }
        return bits;
    }
};

TEST_F(LaterTable, StepsBitForBitAsTheFirstOnANewWorld) {
    std::vector<GameObject*> first, second;
    const std::vector<uint32_t> fresh = PlayTable(first);
    for (GameObject* o : first) GameObject::Destroy(o);
    Step();
    // If any body of the first table were still there, the second would not start from an empty
    // world and the comparison would mean nothing.
    ASSERT_EQ(world.GetSystem<PhysicsWorld>().bodyCount(), 0);
    const std::vector<uint32_t> again = PlayTable(second);
    // Equal lengths are required before the loop below, which indexes both lists but checks only
    // the length of the first.
    ASSERT_EQ(fresh.size(), again.size());
    size_t firstDifference = 0;
    while (firstDifference < fresh.size() && fresh[firstDifference] == again[firstDifference]) ++firstDifference;
    EXPECT_EQ(firstDifference, fresh.size()) << "the second table parts from the first at value " << firstDifference;
}

}  // namespace
