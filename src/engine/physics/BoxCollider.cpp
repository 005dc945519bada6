#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Bullet keeps a box's margin inside its half extents; a thin wall needs a thin margin to keep its size.
constexpr float kMaxMargin = 0.004f;
}

Vec3 BoxCollider::halfExtents() const {
    Vec3 s = transform().lossyScale();
    return {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2, std::fabs(size.z * s.z) / 2};
}

std::shared_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    Vec3 h = halfExtents();
    auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
    box->setMargin(std::min({kMaxMargin, h.x * 0.5f, h.y * 0.5f, h.z * 0.5f}));
    return box;
}

void BoxCollider::Read(const Json& j, LoadContext&) {
    ReadCommon(j);
    ReadField(j, "size", size);
}

}  // namespace engine
