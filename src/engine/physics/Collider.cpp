/*
 * Registers the collider's object with the physics world on Awake and refreshes it there when the
 * trigger flag later changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Without a current world only the flag is stored, as there is nothing to refresh.
    if (registered_ && World::HasCurrent()) PhysicsWorld::Current().Refresh(gameObject());
}

void Collider::Awake() {
    registered_ = true;
    PhysicsWorld::Current().Register(gameObject());
}

void Collider::ReadCommon(const Json& j) {
    ReadField(j, "isTrigger", isTrigger_);
    FieldWatch::Touch(j, "material");
    if (auto m = j.find("material"); m != j.end()) material.Read(*m);
}

void Collider::Read(const Json& j, LoadContext&) { ReadCommon(j); }

}  // namespace engine
