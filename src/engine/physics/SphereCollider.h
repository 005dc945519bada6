#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// {"type": "SphereCollider", "radius": r, "isTrigger": false, "material": {...}}
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    // The radius in world units: the largest scale axis wins, as a sphere cannot stretch.
    float worldRadius() const;
    Vec3 halfExtents() const override;
    std::shared_ptr<btCollisionShape> CreateShape() const override;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
