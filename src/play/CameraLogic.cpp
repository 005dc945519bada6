/*
 * Places the camera rig once for the screen's shape, then eases its zoom and roll frame by frame.
 * Awake finds the rig's nodes by name and records where the zoom node rests, Start applies a
 * placement, and Update does the moving. SetTarget and RotateCamera only store goals, which take
 * effect in the next Update that runs in the GAME state. The shake plays as an animation on a node
 * of its own, apart from the node that zoom and roll write to.
 */
#include "play/CameraLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SmoothDamp.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace pellark {

namespace {
void ReadPlacement(const engine::Json& j, const std::string& name, CameraPlacement& p) {
    engine::ReadField(j, (name + "Transform").c_str(), p.transform);
    engine::ReadField(j, (name + "Rotation").c_str(), p.rotation);
    engine::ReadField(j, (name + "Fov").c_str(), p.fov);
}
// Null when the scene has no object of that name, which is why the rig's nodes are tested before
// use.
engine::Transform* Named(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o ? &o->transform() : nullptr;
}
}  // namespace

void CameraLogic::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "translationSpeed", translationSpeed);
    engine::ReadField(j, "zoomPosition", zoomPosition);
    ReadPlacement(j, "legacyClassic", legacyClassic);
    ReadPlacement(j, "iPadClassic", iPadClassic);
    ReadPlacement(j, "hdClassic", hdClassic);
    ReadPlacement(j, "ultraClassic", ultraClassic);
}

void CameraLogic::Awake() {
    myCamera = GetComponent<engine::Camera>();
    myTransform = Named("CameraRotation");
    zoomTransform = Named("Zoom");
    // A world position, kept as the goal when no ball is followed and as the place Reset jumps to.
    if (zoomTransform) zoomOriginalPosition = zoomTransform->position();
    shakeTransform = Named("Shake");
    if (shakeTransform)
        if (auto* anim = shakeTransform->gameObject().GetComponent<engine::Animation>()) shake = anim->GetState("Shake");
    target = nullptr;
    targetRotation = engine::Quat::Identity();
    RegisterMessage("ShakeEnd", [this](const std::string&) { ShakeEnd(); });
    // The handler captures this, so OnDestroy unsubscribes with the same owner and key, or the
    // event could call a destroyed component.
    if (LoadManager::instance)
        LoadManager::instance->GameSceneLoaded.Subscribe(this, 0, [this](const void*, const engine::EventArgs&) { Reset(); });
}

void CameraLogic::OnDestroy() {
    if (LoadManager::instance) LoadManager::instance->GameSceneLoaded.Unsubscribe(this, 0);
}

void CameraLogic::Start() {
    FitSafeArea();
    const CameraPlacement& p = PlacementFor(GameFlow::ScreenWidthOverHeight());
    if (myTransform) {
        myTransform->SetLocalPosition(p.transform);
        myTransform->SetLocalEulerAngles(p.rotation);
    }
    if (myCamera) myCamera->fieldOfView = p.fov;
}

// A notch or a home bar: the picture keeps to the safe width and gives up half of the cut-off height.
void CameraLogic::FitSafeArea() {
    float x, y, w, h;
    engine::Screen::safeArea(x, y, w, h);
    float screenW = static_cast<float>(engine::Screen::width());
    float screenH = static_cast<float>(engine::Screen::height());
    // Only a loss of height gets past this test; a screen cut at the sides alone keeps its rect.
    if (!myCamera || screenW <= 0 || screenH <= 0 || h >= screenH) return;
    // On a 2000 pixel high screen with 1800 safe, half of the missing 200 is given back: (1800 +
    // 100) / 2000 = 0.95 of the height.
    myCamera->rect = {myCamera->rect.x, -0.006f, w / screenW, (h + (screenH - h) * 0.5f) / screenH};
}

// The limits are tested from wide to narrow, so the order matters: 3:4 gives 0.75, 640 × 960 about
// 0.667 and 9:16 0.5625, just above the 0.56 limit. Narrower screens fall through to the last
// placement.
const CameraPlacement& CameraLogic::PlacementFor(float r) const {
    if (r >= 0.75f) return iPadClassic;
    if (r >= 0.6f) return legacyClassic;
    if (r >= 0.56f) return hdClassic;
    return ultraClassic;
}

float CameraLogic::ReferenceHeightAt(float depth) const {
    constexpr float kReferenceShape = 640.0f / 960.0f;
    // Takes the reference shape's field of view, not the current screen's, so the result is the
    // same on each device. With 50 degrees and a depth of 10 it is 2 * 10 * tan(25°), about 9.33.
    return 2 * depth * std::tan(PlacementFor(kReferenceShape).fov * engine::kDeg2Rad * 0.5f);
}

void CameraLogic::Update() {
    if (GameStateManager::GetGameState() != GAME_STATE::GAME || !zoomTransform) return;
    // The target serves only as a switch: the zoom goes to the fixed zoomPosition, not to the
    // ball's own position.
    engine::Vec3 goal = target ? zoomPosition : zoomOriginalPosition;
    float smoothTime = target ? kFollowSmoothTime : kReturnSmoothTime;
    // The spring starts from rest every frame, so the zoom eases without overshooting a goal that jumps.
    engine::Vec3 velocity;
    zoomTransform->SetPosition(
        engine::SmoothDamp(zoomTransform->position(), goal, velocity, smoothTime, engine::Time::deltaTime()));

    float scale = engine::Time::timeScale();
    // A time scale of zero would divide by zero below, so the roll holds still while time is
    // stopped.
    if (scale > 0) {
        // Divided by the time scale so the roll keeps its pace in slow motion.
        float t = std::clamp(translationSpeed * engine::Time::smoothDeltaTime() / scale, 0.0f, 1.0f);
        zoomTransform->SetRotation(engine::Quat::Lerp(zoomTransform->rotation(), targetRotation, t));
    }
}

void CameraLogic::RotateCamera(float direction) {
    // A direction of 0.05 gives 0.01 and falls in the dead zone, 1 gives 0.2, and from 1.25 on the
    // roll stays at 0.25.
    float c = std::clamp(direction * 0.2f, -0.25f, 0.25f);
    if (c > -0.02f && c < 0.02f) c = 0;
    targetRotation = engine::Quat(0, 0, c, 1);
}

void CameraLogic::Shake() {
    if (shake) shake->Play();
}

void CameraLogic::ShakeEnd() {
    if (shakeTransform) shakeTransform->SetLocalPosition({});
}

// Jumps without easing and leaves the target and roll goal alone, so with a target still set
// Update zooms in again.
void CameraLogic::Reset() {
    if (zoomTransform) zoomTransform->SetPosition(zoomOriginalPosition);
}

}  // namespace pellark
