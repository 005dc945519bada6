#pragma once
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "play/SwipeThrow.h"
#include "play/ThrowTuning.h"

namespace pellark {

// How the gesture sees the screen: the camera's mapping of a pixel at a depth in front of it to the
// world, the depth at which a touch-down readies the ball, the GUI scale (above 1 on tablets, which
// take the tablet limits), and the swipe scale: what turns this screen's world units at the swipe depth
// into those the 640 × 960 reference screen gives the same share of its height.
struct ScreenMapping {
    std::function<engine::Vec3(engine::Vec2 screen, float depth)> toWorld;
    float aimDepth = 0;
    float guiScale = 1;
    float swipeScale = 1;
};

// The throw gesture's arithmetic, pure: from a swipe in screen pixels, its tuning, the player's
// sensitivity and the camera's mapping to the throw it makes or the push back it gives.
class ThrowGesture {
public:
    // Swipe ends are compared at this distance in front of the camera.
    static constexpr float kSwipeDepth = 1.56f;

    // `sensitivity` is the player's setting, 0 to 1; `strengthFactor` the rack's gain on the credits.
    ThrowGesture(const ThrowTuning& tuning, ScreenMapping screen, float sensitivity, float strengthFactor);

    // The start across the lane that touching down at `point` readies, before the rack's clamp.
    float Aim(engine::Vec2 point) const;

    // A swipe's ends at the swipe depth, each converted once.
    struct Ends {
        engine::Vec3 begin, end;
        float seconds = 0;
        float Rise() const { return end.y - begin.y; }
    };
    Ends Measure(const Swipe& swipe) const;

    // A swipe up far enough throws from the readied start `start`: before the assist and the rack's
    // clamp of the strength.
    std::optional<SwipeThrow> Throw(const Ends& swipe, float start) const;
    // A swipe down pushes the ball on the ramp back: the impulse it gives.
    std::optional<engine::Vec3> Push(const Ends& swipe) const;

    // The limits in force on this screen: the tablet's when the GUI scale is above 1.
    float swipeMaxLengthCorrect() const { return swipeMaxLengthCorrect_; }
    float swipeMaxTimeCorrect() const { return swipeMaxTimeCorrect_; }

private:
    // The credits for length and speed, weighted and scaled by the rack's factor.
    float Strength(const Ends& swipe) const;
    Ends Scaled(const Ends& swipe) const;

    ThrowTuning tuning_;
    ScreenMapping screen_;
    float sensitivity_;
    float strengthFactor_;
    float swipeSpeedFactor_;
    float swipeMaxLengthCorrect_;
    float swipeMaxTimeCorrect_;
};

}  // namespace pellark
