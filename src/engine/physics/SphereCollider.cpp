/*
 * Gives a sphere collider its Bullet shape and its bounds, both from one world-space radius.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float SphereCollider::worldRadius() const {
    Vec3 s = transform().lossyScale();
    // The absolute value keeps a mirrored axis from shrinking the sphere: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Vec3 SphereCollider::halfExtents() const {
    float r = worldRadius();
    return {r, r, r};
}

std::shared_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(worldRadius());
}

void SphereCollider::Read(const Json& j, LoadContext&) {
    ReadCommon(j);
    ReadField(j, "radius", radius);
}

}  // namespace engine
