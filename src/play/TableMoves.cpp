/*
 * Turns gestures, direct throws and tilting into GameMove values and carries them out on the rack
 * and the camera rig. Player input goes through Make, which reports a move to the replays and then
 * calls Apply; a recorded move enters at Apply and so is not reported again. Wire has to supply
 * the rack, rig and camera first, as without them the moves have nothing to act on. A throw takes
 * its start from the rack, so Aim comes before Throw.
 */
#include "play/TableMoves.h"

#include <utility>

#include "app/GameFlow.h"
#include "app/Replays.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/CameraLogic.h"
#include "play/MainGame.h"
#include "play/ThrowAssist.h"

namespace pellark {

using engine::Vec2;
using engine::Vec3;

void TableMoves::Wire(BallManager* rack, CameraLogic* cameraRig, engine::Camera* camera) {
    rack_ = rack;
    cameraRig_ = cameraRig;
    camera_ = camera;
}

bool TableMoves::TiltEnabled() const { return MainGame::IsTiltEnabled(); }

float TableMoves::ReadiedStart() const { return rack_ ? rack_->GetBallStartPosition() : 0; }

void TableMoves::Make(GameMove move) {
    if (Replays::instance) Replays::instance->MoveMade(move);
    Apply(move);
}

void TableMoves::Aim(float start) {
    GameMove m;
    m.kind = GameMove::Kind::Aim;
    m.start = start;
    Make(m);
}

void TableMoves::Throw(float sideways, float strength) {
    GameMove m;
    m.kind = GameMove::Kind::Throw;
    // Start and tilt are read back from the rack for the record. Apply launches with sideways and
    // strength alone and relies on the start already set there.
    m.start = ReadiedStart();
    m.sideways = sideways;
    m.strength = strength;
    m.tilt = rack_ ? rack_->GetSpinFactor() : 0;
    Make(m);
}

void TableMoves::Apply(const GameMove& m) {
    switch (m.kind) {
        case GameMove::Kind::Aim:
            if (rack_) rack_->SetBallStartPosition(m.start);
            break;
        case GameMove::Kind::Throw:
            if (rack_) rack_->LaunchNextBall(m.sideways, m.strength);
            break;
        case GameMove::Kind::Push:
            // The ball is looked up again here because a replayed push arrives without the check
            // in Release.
            if (Ball* ball = rack_ ? rack_->GetBallOnRamp() : nullptr) ball->ApplyForce(m.push);
            break;
        case GameMove::Kind::Tilt: tilt_ = m.tilt; break;
    }
}

void TableMoves::Tilt(float tilt) {
    // Only a change becomes a move, so holding the tilt at 0.2 for 100 frames records one move,
    // while ApplyTilt still runs on each call.
    if (tilt != tilt_) {
        GameMove m;
        m.kind = GameMove::Kind::Tilt;
        m.tilt = tilt;
        Make(m);
    }
    ApplyTilt();
}

void TableMoves::ApplyTilt() {
    if (cameraRig_) cameraRig_->RotateCamera(tilt_);
    if (rack_) rack_->SetSpinFactor(tilt_);
}

void TableMoves::ThrowDirectly(float start, float sideways, float strength) {
    if (!rack_) return;
    Aim(start);
    Throw(sideways, strength);
}

ThrowGesture TableMoves::Gesture() const {
    ScreenMapping screen;
    if (engine::Camera* camera = camera_) {
        // The camera pointer is captured by value, so the mapping does not depend on this object,
        // but the camera must outlive the gesture.
        screen.toWorld = [camera](Vec2 p, float depth) { return camera->ScreenToWorldPoint({p.x, p.y, depth}); };
        screen.aimDepth = camera->transform().position().z;
    }
    screen.guiScale = GameFlow::GetGuiXScale();
    if (screen.toWorld && cameraRig_) {
        const float d = ThrowGesture::kSwipeDepth, h = static_cast<float>(engine::Screen::height());
        // World height that the screen spans at the swipe depth, from the bottom left to the top
        // left corner. If the reference height is 1.0 and this camera shows 0.8, the scale is
        // 1.25. A height of zero leaves the default scale and avoids the division.
        const float here = (screen.toWorld({0, h}, d) - screen.toWorld({0, 0}, d)).Length();
        if (here > 0) screen.swipeScale = cameraRig_->ReferenceHeightAt(d) / here;
    }
    return ThrowGesture(tuning_, std::move(screen), sensitivity_, rack_ ? rack_->sensitivityFactor : 4.0f);
}

std::optional<SwipeThrow> TableMoves::Preview(const InputFeed& input) const {
    std::optional<Swipe> swipe = input.SwipeUnderWay(engine::Time::time());
    if (!swipe) return std::nullopt;
    ThrowGesture gesture = Gesture();
    return gesture.Throw(gesture.Measure(*swipe), ReadiedStart());
}

void TableMoves::Ready(Vec2 point) {
    if (rack_) Aim(Gesture().Aim(point));
}

void TableMoves::Release(const Swipe& swipe) {
    ThrowGesture gesture = Gesture();
    ThrowGesture::Ends ends = gesture.Measure(swipe);
    // A swipe is tried as a throw first, and only one that makes no throw can become a push.
    if (std::optional<SwipeThrow> t = gesture.Throw(ends, ReadiedStart())) {
        // Drawn for every throw, so the stream stays in step whatever the assist makes of it.
        float pull = ThrowAssist::DrawPull(dice_);
        if (!rack_) return;
        if (std::optional<SwipeThrow> pulled = ThrowAssist::Apply(*t, pull)) {
            // The pulled start goes through Aim, so the record and the rack both have it before
            // the throw reads it back.
            Aim(pulled->start);
            t = pulled;
        }
        Throw(t->sideways, t->strength);
    } else if (std::optional<Vec3> push = gesture.Push(ends)) {
        // Checked before Make, so that no push is recorded when there is no ball on the ramp to
        // take it.
        if (!rack_ || !rack_->GetBallOnRamp()) return;
        GameMove m;
        m.kind = GameMove::Kind::Push;
        m.push = *push;
        Make(m);
    }
}

}  // namespace pellark
