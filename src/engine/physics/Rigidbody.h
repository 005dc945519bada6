#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace engine {

enum class ForceMode {
    Force,           // newtons, over the coming physics step
    Acceleration,    // like Force, ignoring the mass
    Impulse,         // an instant change of momentum
    VelocityChange,  // an instant change of velocity, ignoring the mass
};

// Makes the object a moving body under the physics of the world. It needs a Collider on the same
// object for its shape; until the body is in the world, reads give zero and changes are dropped.
//   {"type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0.05, "useGravity": true,
//    "isKinematic": false, "freezeRotation": false, "continuousCollision": false, "sleepThreshold": 0.005}
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    // Share of the speed lost per second (Bullet's damping, 0..1).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Below this speed (linear and angular) for half a second a body falls asleep until something moves it.
    float sleepThreshold = 0.005f;
    // Swept tests every step so a fast body cannot pass through a thin wall between two steps.
    bool continuousCollision = false;
    // The body never turns by physics; code may still set its rotation.
    bool freezeRotation = false;

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 w);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    // A body that may not sleep keeps feeling gravity however slowly it moves: a ball balanced on an
    // edge must not freeze there.
    void SetCanSleep(bool canSleep);

    void Awake() override;
    void Read(const Json& j, LoadContext& ctx) override;

    // The Bullet body while the object is in the physics world (set by PhysicsWorld).
    btRigidBody* body() const { return body_; }

private:
    friend class PhysicsWorld;
    void ApplyFlags();
    btRigidBody* body_ = nullptr;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool canSleep_ = true;
};

}  // namespace engine
