#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tunable.h"

namespace pellark {

class MainGame;

// Throwing with a game controller. The left stick moves the ball along the throwing line; holding the
// right trigger (or A) charges a throw, shown as a bar beside the lane, and letting go throws it as a
// flick of that strength through the same gesture a finger makes; the shoulder buttons tilt the table
// when tilt is on. It lives on "GameEngine" and drives whichever table is loaded.
//   {"type": "GamepadThrow", "chargeSeconds": 1.0, "flickSeconds": 0.2, "flickLength": 0.6}
class GamepadThrow : public engine::Component {
public:
    float chargeSeconds = 1.0f;
    float flickSeconds = 0.2f;
    float flickLength = 0.6f;
    float aimReach = 0.35f;

    // The charge of the throw being held, 0 to 1; negative when none is.
    float charge() const { return charging_ ? Charge() : -1.0f; }

    void Update() override;
    void LateUpdate() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    float Charge() const;
    engine::Vec2 AimPoint() const;
    static bool Held();

    bool charging_ = false;
    float chargeStart_ = 0;
};

inline constexpr engine::Tunable<GamepadThrow> kGamepadThrowTuning[] = {
    {"chargeSeconds", &GamepadThrow::chargeSeconds, "seconds from nothing to full strength"},
    {"flickSeconds", &GamepadThrow::flickSeconds, "seconds of the flick a release stands for"},
    {"flickLength", &GamepadThrow::flickLength, "screen heights of that flick at full strength"},
    {"aimReach", &GamepadThrow::aimReach, "screen widths the stick moves the ball either way"},
};

}  // namespace pellark
