#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A perspective camera. Screen points are in pixels with the origin at the bottom left, as touches are.
// `rect` is the normalised viewport (x, y, width, height in 0..1 of the screen).
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100.0f;
    Rect rect{0, 0, 1, 1};
    Color backgroundColor{0.05f, 0.05f, 0.08f, 1.0f};

    // The camera on the object named "Main Camera" (or tagged "MainCamera").
    static Camera* main();

    Rect pixelRect() const;
    float aspect() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;
    // screen = (x pixels, y pixels, distance in front of the camera) -> world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // world -> (x pixels, y pixels, distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
