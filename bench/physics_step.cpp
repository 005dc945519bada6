// One physics step of the real table with nine balls rolling, against a bare Bullet world holding the
// same bodies and shapes with the same Bullet settings, measured in the same run. The difference is
// what the engine adds: moves made by code, transforms written back, contact and trigger reports.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "main/GameSession.h"
#include "play/Ball.h"
#include "play/BallManager.h"

using namespace pellark;

namespace {

// Times runs of 30 steps of 0.01 s, 0.3 s of play, once through the engine's PhysicsWorld and once
// through a Bullet world copied from it. Both benchmarks use one Table, which boots a game, throws
// the balls and records their bodies. Each iteration first restores that record, then steps, so
// the same motion is measured every time. BareWorld borrows the table's collision shapes, so the
// table has to outlive it.
constexpr int kStepsPerRun = 30;
constexpr float kStep = 0.01f;

// Everything of a ball that the next steps depend on, so every repetition starts from the same state.
struct BallState {
    btTransform transform;
    btVector3 velocity, angularVelocity;
    int activation;
    // Time already spent below the sleeping thresholds; without it a restored ball could fall
    // asleep at a different step.
    btScalar deactivationTime;
};

// Puts a body back as it was, and forgets its contacts so Bullet finds them afresh as it did the first
// time (the cached manifolds would otherwise carry one repetition's warm start into the next).
void RestoreBody(btDiscreteDynamicsWorld& world, btRigidBody& body, const BallState& s) {
    body.setWorldTransform(s.transform);
    // Bullet keeps separate interpolation copies of the pose and velocities, which the plain
    // setters leave alone, so each is set as well.
    body.setInterpolationWorldTransform(s.transform);
    body.setLinearVelocity(s.velocity);
    body.setAngularVelocity(s.angularVelocity);
    body.setInterpolationLinearVelocity(s.velocity);
    body.setInterpolationAngularVelocity(s.angularVelocity);
    body.clearForces();
    // Forced, because setActivationState ignores the change when the body's current state disables
    // deactivation or simulation.
    body.forceActivationState(s.activation);
    body.setDeactivationTime(s.deactivationTime);
    // The pairs themselves stay in the cache; their algorithms are freed along with the manifolds
    // they own, and the next dispatch creates new ones.
    world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                          world.getDispatcher());
    // Comes after the transforms are set, since the broadphase box is computed from them.
    world.updateSingleAabb(&body);
}

// The table with nine balls thrown in two waves, frozen at a moment when all nine roll.
class Table {
public:
    Table() {
        dir_ = std::filesystem::temp_directory_path() / ("pellark-bench-" + std::to_string(std::random_device{}()));
        Options o;
        o.headless = true;
        o.dataDir = dir_.string();
        session_ = std::make_unique<GameSession>(o);
        session_->Boot();
        // Runs frames until the game leaves LOAD, and gives up after 600 so that a stuck load
        // cannot hang the benchmark.
        for (int i = 0; i < 600 && GameStateManager::GetGameState() == GAME_STATE::LOAD; ++i) session_->StepFrame();
        auto& scenes = session_->world().scenes();
        if (scenes.IsLoaded("FE")) scenes.UnloadSceneAsync("FE");
        scenes.LoadSceneAdditiveAsync("Game");
        session_->StepFrame();
        GameStateManager::SetGameState(GAME_STATE::GAME);
        rack_ = engine::GameObject::Find("BallManager")->GetComponent<BallManager>();
        session_->StepFrame();
        // Five starts 0.08 apart, then four shifted by 0.04 into the gaps: -0.12 lies between
        // -0.16 and -0.08. With the 20 frames between the waves, this keeps the balls from
        // starting on top of each other.
        const float firstWave[] = {-0.16f, -0.08f, 0.0f, 0.08f, 0.16f}, secondWave[] = {-0.12f, -0.04f, 0.04f, 0.12f};
        for (float x : firstWave) Throw(x, 0.62f);
        for (int i = 0; i < 20; ++i) session_->StepFrame();
        for (float x : secondWave) Throw(x, 0.66f);
        for (int i = 0; i < 4; ++i) session_->StepFrame();
        // Filled in rack order, so index i means the same ball in rack_->balls, bodies_ and
        // saved_; Restore depends on it.
        for (Ball* b : rack_->balls) bodies_.push_back(b->myRigidbody->body());
        saved_ = Save(bodies_);
    }
    ~Table() {
        // The session ends before its data folder is deleted. The error_code form of remove_all
        // reports a failed removal without throwing from the destructor.
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    int ballsInPlay() const {
        int n = 0;
        for (Ball* b : rack_->balls) n += b->IsActive();
        return n;
    }
    btDiscreteDynamicsWorld& bullet() { return *engine::PhysicsWorld::Current().dynamicsWorld(); }
    const std::vector<btRigidBody*>& balls() const { return bodies_; }
    const std::vector<BallState>& saved() const { return saved_; }
    // Puts the balls back as code would, through their transforms (so the engine sees the move), and
    // the rest of their state straight into the bodies.
    void Restore() {
        for (size_t i = 0; i < rack_->balls.size(); ++i) {
            Ball* b = rack_->balls[i];
            const btVector3& p = saved_[i].transform.getOrigin();
            // Only the position goes through the transform; RestoreBody follows and sets the
            // body's full pose, rotation included.
            b->GetTransform()->SetPosition({p.x(), p.y(), p.z()});
            RestoreBody(bullet(), *bodies_[i], saved_[i]);
        }
    }
    static std::vector<BallState> Save(const std::vector<btRigidBody*>& bodies) {
        std::vector<BallState> out;
        // The braces fill BallState by position, so the getters must follow the order of its
        // fields.
        for (btRigidBody* b : bodies)
            out.push_back({b->getWorldTransform(), b->getLinearVelocity(), b->getAngularVelocity(),
                           b->getActivationState(), b->getDeactivationTime()});
        return out;
    }

private:
    void Throw(float x, float power) {
        rack_->SetBallStartPosition(x);
        rack_->LaunchNextBall(0, power);
    }
    std::filesystem::path dir_;
    std::unique_ptr<GameSession> session_;
    BallManager* rack_ = nullptr;
    // Borrowed pointers: the bodies belong to the game and are gone once session_ is reset.
    std::vector<btRigidBody*> bodies_;
    std::vector<BallState> saved_;
};

// The engine's own filters and algorithms, so the bare world differs only in what the engine adds.
struct SameFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        // At least one side must respond to contact. A ball and a trigger make a pair, while two
        // triggers do not.
        return static_cast<const btCollisionObject*>(p0->m_clientObject)->hasContactResponse() ||
               static_cast<const btCollisionObject*>(p1->m_clientObject)->hasContactResponse();
    }
};

class BareWorld {
public:
    explicit BareWorld(Table& table) {
        // Tells this creator that the box comes first in the pair. Bullet looks algorithms up by
        // ordered shape types, so both orders need an entry.
        boxSphere_.m_swapped = true;
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
        // Installed before any object is added, because the filter is asked when a pair enters the
        // cache, not afterwards.
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setGravity(table.bullet().getGravity());
        // Decides whether inactive objects also get their boxes recomputed each step, so a
        // different setting would skew the comparison.
        world_.setForceUpdateAllAabbs(table.bullet().getForceUpdateAllAabbs());
        const auto& objects = table.bullet().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* src = objects[i];
            btRigidBody* rb = btRigidBody::upcast(src);
            // upcast gives null for objects that are not rigid bodies; those, and static or
            // kinematic bodies, take the other branch.
            if (rb && !rb->isStaticOrKinematicObject()) {
                // Bullet exposes the inverse mass: 4 there means a mass of 0.25. The body is
                // dynamic here, so the divisor is not zero.
                btScalar mass = 1 / rb->getInvMass();
                btVector3 inertia(0, 0, 0);
                rb->getCollisionShape()->calculateLocalInertia(mass, inertia);
                // No motion state is passed, so the bare step has nowhere to write transforms back
                // to. The shape is shared with the table's body, not copied.
                btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, rb->getCollisionShape(), inertia);
                auto copy = std::make_unique<btRigidBody>(info);
                copy->setWorldTransform(rb->getWorldTransform());
                copy->setFriction(rb->getFriction());
                copy->setRestitution(rb->getRestitution());
                copy->setDamping(rb->getLinearDamping(), rb->getAngularDamping());
                copy->setSleepingThresholds(rb->getLinearSleepingThreshold(), rb->getAngularSleepingThreshold());
                copy->setAngularFactor(rb->getAngularFactor());
                copy->setCcdMotionThreshold(rb->getCcdMotionThreshold());
                copy->setCcdSweptSphereRadius(rb->getCcdSweptSphereRadius());
                copy->setCollisionFlags(rb->getCollisionFlags());
                copy->setFlags(rb->getFlags());
                world_.addRigidBody(copy.get());
                // Must follow addRigidBody, which can overwrite a body's gravity with the world's.
                copy->setGravity(rb->getGravity());
                copy->setLinearVelocity(rb->getLinearVelocity());
                auto ball = std::find(table.balls().begin(), table.balls().end(), rb);
                if (ball != table.balls().end()) {
                    balls_.push_back(copy.get());
                    // balls_ follows the order of Bullet's object array, not the rack's, so the
                    // matching record is stored alongside. If rack ball 3 is met first, balls_[0]
                    // pairs with the table's saved()[3].
                    saved_.push_back(table.saved()[static_cast<size_t>(ball - table.balls().begin())]);
                }
                bodies_.push_back(std::move(copy));
            } else {
                auto copy = std::make_unique<btCollisionObject>();
                copy->setCollisionShape(src->getCollisionShape());
                copy->setWorldTransform(src->getWorldTransform());
                copy->setFriction(src->getFriction());
                copy->setRestitution(src->getRestitution());
                copy->setCollisionFlags(src->getCollisionFlags());
                copy->setActivationState(src->getActivationState());
                // The mask is every group but static (-1 ^ 2 = -3), so these objects never pair
                // with each other but still meet the dynamic bodies.
                world_.addCollisionObject(copy.get(), btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                statics_.push_back(std::move(copy));
            }
        }
    }
    ~BareWorld() {
        // The bodies are destroyed before world_, being declared after it, so they are taken out
        // first; otherwise the world's destructor would go through dangling pointers.
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& s : statics_) world_.removeCollisionObject(s.get());
    }
    void Restore() {
        for (size_t i = 0; i < balls_.size(); ++i) RestoreBody(world_, *balls_[i], saved_[i]);
    }
    // Zero substeps makes Bullet advance by exactly the time given. With its defaults, a first
    // call of 0.01 s would fall short of the 1/60 s fixed step and simulate nothing.
    void Step() { world_.stepSimulation(kStep, 0); }

private:
    // The world keeps pointers to the configuration, dispatcher, broadphase and solver without
    // owning them, so they are declared before it and destroyed after it.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    SameFilter filter_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<btRigidBody*> balls_;
    std::vector<BallState> saved_;
};

Table& SharedTable() {
    // Built on the first call and kept until exit, so either benchmark can run alone and the game
    // boots just once.
    static Table table;
    return table;
}

void BM_EngineStepNineBalls(benchmark::State& state) {
    Table& table = SharedTable();
    state.counters["balls_in_play"] = table.ballsInPlay();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
    for (auto _ : state) {
        // The restore is inside the timing in both benchmarks, its cost spread over the 30 steps.
        table.Restore();
        for (int i = 0; i < kStepsPerRun; ++i) physics.FixedStep(kStep);
    }
    // Items are steps, while the reported time is per run: 300 us would mean 10 us a step.
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_EngineStepNineBalls)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStepNineBalls(benchmark::State& state) {
    // Copied before the loop, so building the bare world is not timed. The balls' states are then
    // replaced by the saved ones at the first Restore.
    BareWorld bare(SharedTable());
    for (auto _ : state) {
        bare.Restore();
        for (int i = 0; i < kStepsPerRun; ++i) bare.Step();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_BareBulletStepNineBalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
