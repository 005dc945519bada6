#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

// The Bullet world of the engine. Colliders and bodies register themselves when they wake; each engine
// physics step moves what code has moved (teleports), runs exactly one Bullet step, writes the results
// back to the transforms, and then tells both objects of every contact that began or ended and of
// every trigger entered.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return World::Current().GetSystem<PhysicsWorld>(); }

    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 g);

    // (Re)builds the physics of an object from its Collider and Rigidbody.
    void Register(GameObject& obj);
    // Takes the object out of physics (it lost its collider, or is being destroyed).
    void Unregister(GameObject& obj);
    // The object's collider changed in a way that needs a new collision object (trigger flag, flags).
    void Refresh(GameObject& obj);

    void FixedStep(float dt) override;
    void OnObjectDestroyed(GameObject& obj) override;

    btDiscreteDynamicsWorld* dynamicsWorld() const;
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

private:
    struct Body;
    struct Pair {
        const btCollisionObject* a;
        const btCollisionObject* b;
        bool operator<(const Pair& o) const { return a < o.a || (a == o.a && b < o.b); }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    struct Event {
        Body* self;
        Body* other;
        enum Kind { Enter, Exit, Trigger } kind;
        Vec3 point, normal;
    };

    void Build(Body& b);
    void AddToWorld(Body& b);
    void RemoveFromWorld(Body& b);
    void SyncIn();
    void SyncOut();
    void FindContacts();
    void Dispatch();

    struct Shared;
    struct Bullet;
    std::unique_ptr<Shared> shared_;  // declared first: the world made from it goes before it
    std::unique_ptr<Bullet> bt_;
    Vec3 gravity_{0, -9.81f, 0};
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const GameObject*, Body*> byObject_;
    std::vector<Body*> movers_;  // the bodies with a Rigidbody, in the order of bodies_
    bool moversStale_ = false;
    std::vector<Pair> touching_, nextTouching_;
    std::vector<Event> events_;
    unsigned long liveSeen_ = ~0UL;  // the live-set count when bodies last joined or left the world
    uint64_t movedSeen_ = ~0ULL;     // the newest transform stamp once the last step's results were written
};

}  // namespace engine
