/*
 * Carries settings, velocities and forces from game code to the Bullet body held in body_. Awake
 * registers the object with PhysicsWorld; while body_ is null, the flag setters only store their
 * choice and the motion calls do nothing. ApplyFlags puts the stored gravity, kinematic and sleep
 * choices on the body. Calls that add motion also wake it, because Bullet does not move a sleeping
 * body.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Waking an awake body would restart its countdown to sleep, so a body nudged every step never slept.
void Wake(btRigidBody* b) {
    if (!b->isActive()) b->activate(true);
}
}  // namespace

void Rigidbody::Awake() { PhysicsWorld::Current().Register(gameObject()); }

void Rigidbody::Read(const Json& j, LoadContext&) {
    ReadField(j, "mass", mass);
    ReadField(j, "drag", drag);
    ReadField(j, "angularDrag", angularDrag);
    ReadField(j, "sleepThreshold", sleepThreshold);
    ReadField(j, "continuousCollision", continuousCollision);
    ReadField(j, "freezeRotation", freezeRotation);
    ReadField(j, "useGravity", useGravity_);
    ReadField(j, "isKinematic", isKinematic_);
}

void Rigidbody::SetUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    ApplyFlags();
    // Bullet gives a sleeping body no gravity, so without this it would hang where it slept.
    if (body_ && on) Wake(body_);
}

void Rigidbody::SetKinematic(bool on) {
    if (on == isKinematic_) return;
    // Stored before the rebuild, because Register builds the body from this component.
    isKinematic_ = on;
    // Static and moving bodies differ in mass and broadphase group, so the body is built anew.
    if (!body_) return;
    GameObject& obj = gameObject();
    PhysicsWorld::Current().Unregister(obj);
    PhysicsWorld::Current().Register(obj);
}

void Rigidbody::ApplyFlags() {
    if (!body_) return;
    int flags = body_->getFlags();
    if (useGravity_) {
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(PhysicsWorld::Current().gravity()));
    } else {
        // The flag stops the world from handing its gravity back when that changes; the zero
        // clears what the body already has.
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    int cf = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) {
        cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body_->setActivationState(DISABLE_DEACTIVATION);
    } else if (!canSleep_) {
        body_->forceActivationState(DISABLE_DEACTIVATION);
    }
    body_->setCollisionFlags(cf);
}

Vec3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vec3{}; }

void Rigidbody::SetVelocity(Vec3 v) {
    if (!body_) return;
    btVector3 nv = ToBt(v);
    // Returning here lets code set the same velocity every step without waking a sleeper.
    if (nv == body_->getLinearVelocity()) return;
    body_->setLinearVelocity(nv);
    // Setting a sleeping body's velocity to zero keeps it asleep; anything else wakes it.
    if (!nv.isZero()) Wake(body_);
}

Vec3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vec3{}; }

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (!body_) return;
    btVector3 nw = ToBt(w);
    if (nw == body_->getAngularVelocity()) return;
    body_->setAngularVelocity(nw);
    if (!nw.isZero()) Wake(body_);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!body_ || body_->isStaticOrKinematicObject()) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        // With mass 2, a change of 3 becomes an impulse of 6, which a Bullet body of that mass
        // divides back to 3.
        case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass); break;
    }
    Wake(body_);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!body_ || body_->isStaticOrKinematicObject()) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration: body_->applyTorque(t * mass); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        // Scaling by mass cancels the mass but not the shape: a solid sphere of radius 0.5 turns
        // at 10 for an input of 1, whether its mass is 2 (2 / 0.2) or 4 (4 / 0.4).
        case ForceMode::VelocityChange: body_->applyTorqueImpulse(t * mass); break;
    }
    Wake(body_);
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }

void Rigidbody::SetCanSleep(bool canSleep) {
    canSleep_ = canSleep;
    if (!body_ || isKinematic_) return;
    // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION; for the same
    // reason the activate call below cannot undo that state and only restarts the sleep timer.
    body_->forceActivationState(canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    body_->activate(true);
}

}  // namespace engine
