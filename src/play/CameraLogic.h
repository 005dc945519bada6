#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AnimationState;
class Camera;
class Transform;
}  // namespace engine

namespace pellark {

// One placement of the camera rig for a screen shape: the local position and Euler angles of
// "CameraRotation" and the vertical field of view in degrees.
struct CameraPlacement {
    engine::Vec3 transform;
    engine::Vec3 rotation;
    float fov = 50;
};

// The camera rig on "Main Camera", under "Zoom" / "CameraRotation" / "Shake": placement by screen
// shape, the zoom towards the followed ball, the roll with the tilt, and the shake of a bonus.
//
// Scene data: {"type": "CameraLogic", "translationSpeed": 4, "zoomPosition": [x, y, z],
//              "legacyClassicTransform": [x, y, z], "legacyClassicRotation": [ex, ey, ez], "legacyClassicFov": 50,
//              ... the same for "iPadClassic", "hdClassic" and "ultraClassic"}
// The "Shake" animation of "Shake" is expected to end with ShakeEnd on this object.
class CameraLogic : public engine::Component {
public:
    static constexpr float kFollowSmoothTime = 0.04f;
    static constexpr float kReturnSmoothTime = 0.2f;

    float translationSpeed = 4;
    engine::Vec3 zoomPosition;
    CameraPlacement legacyClassic, iPadClassic, hdClassic, ultraClassic;

    engine::Transform* myTransform = nullptr;
    engine::Camera* myCamera = nullptr;
    engine::Quat targetRotation;
    engine::Transform* target = nullptr;
    engine::Transform* zoomTransform = nullptr;
    engine::Vec3 zoomOriginalPosition;
    engine::AnimationState* shake = nullptr;
    engine::Transform* shakeTransform = nullptr;

    void SetTarget(engine::Transform* t) { target = t; }
    // Roll goal from the tilt: a small dead zone, clamped to a quarter of the quaternion's z.
    void RotateCamera(float direction);
    void Shake();
    void ShakeEnd();
    void Reset();
    engine::Camera* GetCamera() const { return myCamera; }
    // The placement for a screen of this width over height.
    const CameraPlacement& PlacementFor(float widthOverHeight) const;
    // The world height the whole screen covers `depth` in front of the camera on the 640 × 960
    // reference screen, the shape the throw's tuning was made on.
    float ReferenceHeightAt(float depth) const;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void FitSafeArea();
};

}  // namespace pellark
