#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

// The shape an object has for physics. Without a Rigidbody on the same object it is a fixed part of
// the world; with one it is that body's shape. A trigger reports what enters it and stops nothing.
class Collider : public Component {
public:
    PhysicMaterial material;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Half the size of the shape along the world axes, scale included.
    virtual Vec3 halfExtents() const = 0;
    // A Bullet shape for the object's present scale, which bodies may share (Bullet never changes a
    // shape it is given); null when the collider has nothing to offer (a mesh collider without a mesh).
    virtual std::shared_ptr<btCollisionShape> CreateShape() const = 0;

    void Awake() override;
    void Read(const Json& j, LoadContext& ctx) override;

protected:
    void ReadCommon(const Json& j);

private:
    bool isTrigger_ = false;
    // Set once the collider is on an object and registered; before that a change needs no rebuild.
    bool registered_ = false;
};

}  // namespace engine
