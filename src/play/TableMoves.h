#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"
#include "persist/GameRecord.h"
#include "play/InputFeed.h"
#include "play/ThrowGesture.h"
#include "play/ThrowTuning.h"

namespace engine {
class Camera;
}

namespace pellark {

class BallManager;
class CameraLogic;

// The player's moves on the table: what the input feed asks (readying, throwing, pushing back,
// tilting) becomes moves that the game's record hears of and the table then takes. A replay hands the
// recorded moves straight to Apply.
class TableMoves : public ThrowControls {
public:
    TableMoves(const ThrowTuning& tuning, engine::RandomStream& dice) : tuning_(tuning), dice_(dice) {}

    // The table's parts the moves act on, found when a game scene wakes.
    void Wire(BallManager* rack, CameraLogic* cameraRig, engine::Camera* camera);
    void SetSensitivity(float value) { sensitivity_ = value; }
    float sensitivity() const { return sensitivity_; }

    void Apply(const GameMove& move);
    // The tilt's move keeps acting every frame: the camera's roll and the balls' spin follow it.
    void ApplyTilt();
    void ResetTilt() { tilt_ = 0; }

    // The throw gesture as this screen, this camera and the player's sensitivity shape it.
    ThrowGesture Gesture() const;
    // The throw the swipe under way would make, before the assist.
    std::optional<SwipeThrow> Preview(const InputFeed& input) const;

    void Ready(engine::Vec2 point) override;
    void Release(const Swipe& swipe) override;
    void ThrowDirectly(float start, float sideways, float strength) override;
    void Tilt(float tilt) override;
    bool TiltEnabled() const override;

private:
    void Make(GameMove move);
    void Aim(float start);
    void Throw(float sideways, float strength);
    float ReadiedStart() const;

    const ThrowTuning& tuning_;
    // The chance in a gesture (the throw assist, the random test throws).
    engine::RandomStream& dice_;
    BallManager* rack_ = nullptr;
    CameraLogic* cameraRig_ = nullptr;
    engine::Camera* camera_ = nullptr;
    float sensitivity_ = 0.5f;
    float tilt_ = 0;
};

}  // namespace pellark
