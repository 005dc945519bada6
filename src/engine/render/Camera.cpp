/*
 * Finds the main camera and converts between world space, view space and screen pixels. The
 * viewport in pixels is worked out afresh on each call from rect and the screen size. The
 * projection and both point conversions build on it, so they agree after a resize.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Ref.h"

namespace engine {

Camera* Camera::main() {
    // Asked for by every label that follows the table, every frame: found again only after the set of
    // live objects changed.
    static Ref<Camera> found;
    static unsigned long foundAt = 0;
    // While no camera is found, every call searches again, even with the count unchanged.
    if (!found || foundAt != LiveSet::changes()) {
        GameObject* o = GameObject::Find("Main Camera");
        if (!o) o = GameObject::FindWithTag("MainCamera");
        found.Reset(o ? o->GetComponent<Camera>() : nullptr);
        foundAt = LiveSet::changes();
    }
    return found.get();
}

void Camera::Read(const Json& j, LoadContext&) {
    ReadField(j, "fieldOfView", fieldOfView);
    ReadField(j, "near", nearClipPlane);
    ReadField(j, "far", farClipPlane);
    ReadField(j, "rect", rect);
    ReadField(j, "background", backgroundColor);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::projectionMatrix() const { return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane); }

// The camera looks along its local +z; view space looks along -z, so flip z.
Mat4 Camera::worldToCameraMatrix() const {
    // The object's own scale is left out, so a scaled object does not stretch the view.
    Mat4 camToWorld = Mat4::TRS(transform().position(), transform().rotation(), {1, 1, 1});
    Mat4 flip;
    flip.at(2, 2) = -1;
    return flip * camToWorld.InverseAffine();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Rect r = pixelRect();
    float nx = r.width > 0 ? ((s.x - r.x) / r.width) * 2 - 1 : 0;
    float ny = r.height > 0 ? ((s.y - r.y) / r.height) * 2 - 1 : 0;
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // s.z is depth along the forward axis, not distance along the ray: at 60 degrees and depth 10
    // the view reaches 10 * tan 30, about 5.8, above its centre.
    Vec3 local{nx * tanHalf * aspect() * s.z, ny * tanHalf * s.z, s.z};
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 local = transform().rotation().Inverse() * (w - transform().position());
    Rect r = pixelRect();
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // In the camera's own plane the division below would blow up, so the viewport's centre comes
    // back with depth 0. Points behind keep a negative z and come out mirrored.
    if (std::fabs(local.z) < 1e-6f) return {r.x + r.width / 2, r.y + r.height / 2, 0};
    float nx = local.x / (local.z * tanHalf * aspect()), ny = local.y / (local.z * tanHalf);
    return {r.x + (nx + 1) / 2 * r.width, r.y + (ny + 1) / 2 * r.height, local.z};
}

}  // namespace engine
