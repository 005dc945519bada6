#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;

// What a component hears when its object starts or stops touching another one.
struct Collision {
    Collider* collider = nullptr;      // the other object's collider
    GameObject* gameObject = nullptr;  // the other object
    Vec3 relativeVelocity;             // this body's velocity minus the other's, just before the step
    Vec3 point;                        // a contact point in world space (enter only)
    Vec3 normal;                       // pointing from the other object towards this one (enter only)

    float relativeSpeed() const { return relativeVelocity.Length(); }
};

}  // namespace engine
