#include "play/CameraLogic.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(CameraLogic);

void CameraLogic::RotateCamera(float direction) {
    float c = std::clamp(direction * 0.2f, -0.25f, 0.25f);
    if (c > -0.02f && c < 0.02f) c = 0;
    targetRotation = engine::Quat(0, 0, c, 1);
}

void CameraLogic::Shake() {}

void CameraLogic::Reset() { target = nullptr; }

engine::Camera* CameraLogic::GetCamera() const { return GetComponent<engine::Camera>(); }

}  // namespace pellark
