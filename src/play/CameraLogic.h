#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace pellark {

// The camera rig on "Main Camera": which ball it follows and the roll it aims for. The zoom, roll and
// shake motions that use them are not built yet, so the camera stays where the scene puts it.
class CameraLogic : public engine::Component {
public:
    engine::Transform* target = nullptr;
    engine::Quat targetRotation;

    void SetTarget(engine::Transform* t) { target = t; }
    // Roll goal from the tilt: a small dead zone, clamped to a quarter turn of the quaternion's z.
    void RotateCamera(float direction);
    void Shake();
    void Reset();
    engine::Camera* GetCamera() const;
};

}  // namespace pellark
