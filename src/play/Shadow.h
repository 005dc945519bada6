#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pellark {

// A ball's shadow: follows an object at a fixed offset and never turns with it.
class Shadow : public engine::Component {
public:
    engine::Vec3 myOffset{0, -0.039f, 0};
    engine::GameObject* followObject = nullptr;

    void SetFollowObject(engine::GameObject* obj) { followObject = obj; }
    engine::Transform* GetTransform() { return &transform(); }

    void Awake() override;
    void LateUpdate() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    engine::Quat myRotation;
};

}  // namespace pellark
