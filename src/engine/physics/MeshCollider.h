#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// The triangles of the object's MeshFilter as a fixed shape ({"type": "MeshCollider"}), so the ball hits
// exactly what the player sees. Meant for parts of the table that never move.
class MeshCollider : public Collider {
public:
    // The mesh to use; taken from the MeshFilter when the collider wakes, unless set before.
    std::shared_ptr<Mesh> mesh;

    Vec3 halfExtents() const override;
    std::shared_ptr<btCollisionShape> CreateShape() const override;
    void Awake() override;
};

}  // namespace engine
