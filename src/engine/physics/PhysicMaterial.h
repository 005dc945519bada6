#pragma once
#include "engine/core/Json.h"

namespace engine {

// Surface of a collider. Bullet combines two touching surfaces by multiplying their values, so a
// frictionless ball (0) slides on every surface and a dead surface (bounciness 0) never bounces back.
struct PhysicMaterial {
    float friction = 0.5f;
    float bounciness = 0.0f;
    float rollingFriction = 0.0f;

    // {"friction": f, "bounciness": b, "rollingFriction": r}; absent values keep the defaults.
    void Read(const Json& j) {
        ReadField(j, "friction", friction);
        ReadField(j, "bounciness", bounciness);
        ReadField(j, "rollingFriction", rollingFriction);
    }
};

}  // namespace engine
