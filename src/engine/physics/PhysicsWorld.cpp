#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A contact begins when the surfaces come this close and ends once they are this far apart, so a ball
// resting or rolling on a surface does not flicker between touching and not touching.
constexpr float kEnterDistance = 0.001f;
constexpr float kExitDistance = 0.01f;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBt(const Transform& t) {
    Quat q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(t.position()));
}

// Triggers never need to meet each other; everything else follows Bullet's group rules.
struct TriggerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return a->hasContactResponse() || b->hasContactResponse();
    }
};

// Contacts with a triangle of a mesh take the mesh's own surface normal near the triangle's inner edges,
// so a ball crossing from one triangle to the next is not kicked sideways.
bool SmoothMeshContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                       const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    return true;
}

// Bullet predicts the motion of every movable body each step, asleep or not; a sleeping ball stands
// still, and most of a rack sleeps most of the time.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // The contacts Bullet predicted for the last step stay with the dispatcher after their bodies have
    // left; the dispatcher outlives this world, so they go with it.
    ~DynamicsWorld() override { releasePredictiveContacts(); }

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

// Bullet's default pools reserve room for thousands of contacts up front; a table has a few dozen,
// and a pool that runs out falls back to ordinary allocation.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The collision configuration and the dispatcher fill their tables of algorithms for every pair of
// shape types when they are made, which is most of what a new world costs; they hold nothing of a
// table once its last body has left, so every table of a run shares them.
struct PhysicsWorld::Shared {
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    // Balls against boxes are most of the table's contacts; the direct test is much cheaper than GJK.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    Shared() {
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    }
};

// What one table's bodies live in, made afresh for each table.
struct PhysicsWorld::Bullet {
    btCollisionDispatcher& dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world;
    TriggerFilter filter;
    explicit Bullet(Shared& c)
        : dispatcher(c.dispatcher), world(&c.dispatcher, &broadphase, &solver, &c.config) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        gContactAddedCallback = SmoothMeshContact;
        // Balls waiting in a rack settle within a fraction of a second; sleeping sooner saves their steps.
        gDeactivationTime = 0.2f;
        // Most of the table never moves, and what code moves gets its box refreshed in SyncIn, so only
        // awake bodies need new boxes each step.
        world.setForceUpdateAllAabbs(false);
    }
};

struct PhysicsWorld::Body {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> co;
    btRigidBody* rb = nullptr;  // co as a rigid body, when the object has a Rigidbody
    bool inWorld = false;
    uint64_t stamp = 0;  // newest change of the transform or a parent: a body notices when code moved it
    Vec3 preVelocity;
};

PhysicsWorld::PhysicsWorld() : shared_(std::make_unique<Shared>()), bt_(std::make_unique<Bullet>(*shared_)) {
    bt_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) RemoveFromWorld(*b);
}

btDiscreteDynamicsWorld* PhysicsWorld::dynamicsWorld() const { return &bt_->world; }

void PhysicsWorld::SetGravity(Vec3 g) {
    gravity_ = g;
    bt_->world.setGravity(ToBt(g));
    for (auto& b : bodies_)
        if (b->rigidbody) b->rigidbody->ApplyFlags();
}

void PhysicsWorld::Register(GameObject& obj) {
    Collider* collider = obj.GetComponent<Collider>();
    Rigidbody* rigidbody = obj.GetComponent<Rigidbody>();
    auto it = byObject_.find(&obj);
    Body* body = it == byObject_.end() ? nullptr : it->second;
    if (body && body->collider == collider && body->rigidbody == rigidbody && body->co) return;
    if (!collider) {
        if (body) Unregister(obj);
        return;
    }
    if (!body) {
        bodies_.push_back(std::make_unique<Body>());
        body = bodies_.back().get();
        body->object = &obj;
        byObject_[&obj] = body;
    }
    RemoveFromWorld(*body);
    body->collider = collider;
    body->rigidbody = rigidbody;
    Build(*body);
    if (obj.activeInHierarchy()) AddToWorld(*body);
}

void PhysicsWorld::Build(Body& b) {
    moversStale_ = true;
    if (b.rigidbody) b.rigidbody->body_ = nullptr;
    b.co.reset();
    b.rb = nullptr;
    b.shape = b.collider->CreateShape();
    if (!b.shape) return;
    const PhysicMaterial& m = b.collider->material;
    if (Rigidbody* r = b.rigidbody) {
        bool dynamic = !r->isKinematic() && r->mass > 0;
        float mass = dynamic ? r->mass : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) b.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        auto rb = std::make_unique<btRigidBody>(info);
        b.rb = rb.get();
        b.co = std::move(rb);
        r->body_ = b.rb;
        b.rb->setDamping(std::clamp(r->drag, 0.0f, 1.0f), std::clamp(r->angularDrag, 0.0f, 1.0f));
        b.rb->setSleepingThresholds(r->sleepThreshold, r->sleepThreshold);
        if (r->freezeRotation) b.rb->setAngularFactor(0);
        if (r->continuousCollision) {
            // Moving less than its radius in a step, a ball's centre stays on the near side of any
            // surface it meets, so the discrete contact pushes it back the right way; only faster
            // steps need the sweep.
            Vec3 e = b.collider->halfExtents();
            float radius = std::min({e.x, e.y, e.z});
            b.rb->setCcdMotionThreshold(radius);
            b.rb->setCcdSweptSphereRadius(radius * 0.8f);
        }
    } else {
        b.co = std::make_unique<btCollisionObject>();
        b.co->setCollisionShape(b.shape.get());
    }
    b.co->setFriction(m.friction);
    b.co->setRestitution(m.bounciness);
    b.co->setRollingFriction(m.rollingFriction);
    b.co->setUserPointer(&b);
    b.co->setWorldTransform(ToBt(b.object->transform()));
    b.stamp = b.object->transform().newestStampAbove();
    int flags = b.co->getCollisionFlags();
    if (b.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    b.co->setCollisionFlags(flags);
    if (b.rigidbody) b.rigidbody->ApplyFlags();
}

void PhysicsWorld::AddToWorld(Body& b) {
    if (b.inWorld || !b.co) return;
    b.co->setWorldTransform(ToBt(b.object->transform()));
    b.stamp = b.object->transform().newestStampAbove();
    if (b.rb) {
        b.rb->setInterpolationWorldTransform(b.co->getWorldTransform());
        bt_->world.addRigidBody(b.rb);
        b.rigidbody->ApplyFlags();
    } else {
        // Fixed parts count as asleep, so Bullet skips their pairs with sleeping bodies.
        b.co->setActivationState(ISLAND_SLEEPING);
        bt_->world.addCollisionObject(b.co.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    b.inWorld = true;
}

void PhysicsWorld::RemoveFromWorld(Body& b) {
    if (!b.inWorld) return;
    const btCollisionObject* co = b.co.get();
    auto involves = [co](const Pair& p) { return p.a == co || p.b == co; };
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), involves), touching_.end());
    if (b.rb) bt_->world.removeRigidBody(b.rb);
    else bt_->world.removeCollisionObject(b.co.get());
    b.inWorld = false;
}

void PhysicsWorld::Refresh(GameObject& obj) {
    auto it = byObject_.find(&obj);
    if (it == byObject_.end() || !it->second->co) return;
    Body& b = *it->second;
    int flags = b.co->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.co->setCollisionFlags(flags);
    // Pairs were made under the old flags; joining the world again makes them anew under the new ones.
    if (b.inWorld) {
        RemoveFromWorld(b);
        AddToWorld(b);
    }
}

void PhysicsWorld::OnObjectDestroyed(GameObject& obj) { Unregister(obj); }

void PhysicsWorld::Unregister(GameObject& obj) {
    auto it = byObject_.find(&obj);
    if (it == byObject_.end()) return;
    Body* body = it->second;
    RemoveFromWorld(*body);
    if (body->rigidbody) body->rigidbody->body_ = nullptr;
    byObject_.erase(it);
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [body](const Event& e) { return e.self == body || e.other == body; }),
                  events_.end());
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [body](auto& p) { return p.get() == body; }));
    moversStale_ = true;
    // Bullet numbers its broadphase proxies and orders its pairs by history; a world that has emptied
    // (a table unloaded) starts afresh, so the next table plays the same whatever played before it.
    if (bodies_.empty()) {
        touching_.clear();
        bt_.reset();
        bt_ = std::make_unique<Bullet>(*shared_);
        bt_->world.setGravity(ToBt(gravity_));
    }
}

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    SyncIn();
    bt_->world.stepSimulation(dt, 0);
    SyncOut();
    FindContacts();
    Dispatch();
}

void PhysicsWorld::SyncIn() {
    if (moversStale_) {
        movers_.clear();
        for (auto& p : bodies_)
            if (p->rb) movers_.push_back(p.get());
        moversStale_ = false;
    }
    // A body joins or leaves the world when its object is switched on or off, which the live set counts.
    bool liveChanged = liveSeen_ != LiveSet::changes();
    liveSeen_ = LiveSet::changes();
    // Between two steps of one frame nothing but the physics itself moves anything, so only the first
    // step of a frame looks at the fixed parts of the table.
    bool moved = liveChanged || movedSeen_ != Transform::lastStamp();
    if (moved) {
        for (auto& p : bodies_) {
            Body& b = *p;
            if (liveChanged) {
                bool active = b.object->activeInHierarchy();
                if (active != b.inWorld) {
                    if (active) AddToWorld(b);
                    else RemoveFromWorld(b);
                }
            }
            if (!b.inWorld) continue;
            const Transform& t = b.object->transform();
            uint64_t stamp = t.newestStampAbove();
            if (stamp == b.stamp) continue;
            b.stamp = stamp;
            b.co->setWorldTransform(ToBt(t));
            if (b.rb) {
                b.rb->setInterpolationWorldTransform(b.co->getWorldTransform());
                // Only a sleeping body needs waking; waking an awake one would restart its countdown.
                if (!b.rb->isActive()) b.rb->activate(true);
            }
            bt_->world.updateSingleAabb(b.co.get());
        }
    }
    for (Body* b : movers_)
        if (b->inWorld) b->preVelocity = FromBt(b->rb->getLinearVelocity());
}

void PhysicsWorld::SyncOut() {
    for (Body* p : movers_) {
        Body& b = *p;
        if (!b.inWorld || b.rb->isStaticOrKinematicObject() || !b.rb->isActive()) continue;
        const btTransform& tr = b.rb->getWorldTransform();
        Transform& t = b.object->transform();
        t.SetPosition(FromBt(tr.getOrigin()));
        // A body that cannot turn keeps the rotation code gave it.
        if (!b.rigidbody->freezeRotation) {
            btQuaternion q = tr.getRotation();
            t.SetRotation(Quat(q.x(), q.y(), q.z(), q.w()));
        }
        b.stamp = t.newestStampAbove();
    }
    movedSeen_ = Transform::lastStamp();
}

void PhysicsWorld::FindContacts() {
    nextTouching_.clear();
    events_.clear();
    // Bullet leaves a pair of sleeping or fixed bodies alone, so whether they touch stays as it was.
    auto frozen = [](const btCollisionObject* a, const btCollisionObject* b) { return !a->isActive() && !b->isActive(); };
    for (const Pair& p : touching_)
        if (frozen(p.a, p.b)) nextTouching_.push_back(p);
    int n = bt_->dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = bt_->dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (frozen(a, b)) continue;
        int deepest = 0;
        for (int k = 1; k < points; ++k)
            if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = k;
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        float distance = cp.getDistance();
        Pair pair = a < b ? Pair{a, b} : Pair{b, a};
        bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
        bool was = std::binary_search(touching_.begin(), touching_.end(), pair);
        float limit = trigger ? 0.0f : (was ? kExitDistance : kEnterDistance);
        if (distance >= limit) continue;
        nextTouching_.push_back(pair);
        if (was) continue;
        auto* ba = static_cast<Body*>(a->getUserPointer());
        auto* bb = static_cast<Body*>(b->getUserPointer());
        Vec3 normalOnB = FromBt(cp.m_normalWorldOnB);
        Event::Kind kind = trigger ? Event::Trigger : Event::Enter;
        events_.push_back({ba, bb, kind, FromBt(cp.getPositionWorldOnB()), normalOnB});
        events_.push_back({bb, ba, kind, FromBt(cp.getPositionWorldOnA()), -normalOnB});
    }
    // A few dozen pairs at most: sorting them all is cheaper than merging, which takes a buffer each step.
    std::sort(nextTouching_.begin(), nextTouching_.end());
    for (const Pair& p : touching_) {
        if (frozen(p.a, p.b) || std::binary_search(nextTouching_.begin(), nextTouching_.end(), p)) continue;
        if (!p.a->hasContactResponse() || !p.b->hasContactResponse()) continue;
        auto* ba = static_cast<Body*>(p.a->getUserPointer());
        auto* bb = static_cast<Body*>(p.b->getUserPointer());
        events_.push_back({ba, bb, Event::Exit, {}, {}});
        events_.push_back({bb, ba, Event::Exit, {}, {}});
    }
    std::swap(touching_, nextTouching_);
}

void PhysicsWorld::Dispatch() {
    // A handler may destroy objects (which only queues them) or change colliders, never remove bodies,
    // so the events stay valid while they are handed out.
    for (size_t i = 0; i < events_.size(); ++i) {
        Event e = events_[i];
        GameObject& self = *e.self->object;
        Collision c;
        c.collider = e.other->collider;
        c.gameObject = e.other->object;
        c.relativeVelocity = e.self->preVelocity - e.other->preVelocity;
        c.point = e.point;
        c.normal = e.normal;
        const auto& comps = self.components();
        for (size_t k = 0; k < comps.size(); ++k) {
            Component& comp = *comps[k];
            if (!comp.isActiveAndEnabled()) continue;
            if (e.kind == Event::Enter) comp.OnCollisionEnter(c);
            else if (e.kind == Event::Exit) comp.OnCollisionExit(c);
            else comp.OnTriggerEnter(*e.other->collider);
        }
    }
    events_.clear();
}

}  // namespace engine
