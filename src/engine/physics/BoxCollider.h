#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// {"type": "BoxCollider", "size": [x, y, z], "isTrigger": false, "material": {...}}; centred on the object.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    Vec3 halfExtents() const override;
    std::shared_ptr<btCollisionShape> CreateShape() const override;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
