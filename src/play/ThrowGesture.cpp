#include "play/ThrowGesture.h"

#include <algorithm>
#include <utility>

namespace pellark {

using engine::Vec2;
using engine::Vec3;

namespace {
// The player's sensitivity setting moves the strength between these gains.
constexpr float kLowestGain = 0.6f, kGainRange = 0.5f;
// A push back is this share of the swipe's strength.
constexpr float kPushShare = 0.85f;
}  // namespace

ThrowGesture::ThrowGesture(const ThrowTuning& tuning, ScreenMapping screen, float sensitivity, float strengthFactor)
    : tuning_(tuning),
      screen_(std::move(screen)),
      sensitivity_(sensitivity),
      strengthFactor_(strengthFactor),
      swipeSpeedFactor_(1 - tuning.swipeLengthFactor) {
    bool tablet = screen_.guiScale > 1;
    swipeMaxLengthCorrect_ = tablet ? tuning.ipadSwipeMaxLength : tuning.swipeMaxLength;
    swipeMaxTimeCorrect_ = tablet ? tuning.ipadSwipeMaxTime : tuning.swipeMaxTime;
}

float ThrowGesture::Aim(Vec2 point) const {
    Vec3 w = screen_.toWorld ? screen_.toWorld(point, screen_.aimDepth) : Vec3{};
    return w.x * tuning_.ballStartSensitivity;
}

ThrowGesture::Ends ThrowGesture::Measure(const Swipe& swipe) const {
    Ends e;
    if (screen_.toWorld) {
        e.begin = screen_.toWorld(swipe.begin, kSwipeDepth);
        e.end = screen_.toWorld(swipe.end, kSwipeDepth);
    }
    e.seconds = swipe.seconds;
    return e;
}

// A swipe counts by the share of the screen's height it covers and by its time, whatever the shape:
// each shape's camera shows the lane with its own field of view, so the same flick covers a different
// world length on each, and the swipe scale brings it to the reference screen's.
ThrowGesture::Ends ThrowGesture::Scaled(const Ends& swipe) const {
    Ends s = swipe;
    s.begin = s.begin * screen_.swipeScale;
    s.end = s.end * screen_.swipeScale;
    return s;
}

float ThrowGesture::Strength(const Ends& s) const {
    float length = std::clamp((s.begin - s.end).Length() / swipeMaxLengthCorrect_, 0.0f, 1.0f);
    // Not capped above: a swipe quicker than the shortest time earns more than full speed credit.
    float speed =
        std::max(0.0f, 1 - (s.seconds - tuning_.swipeMinTime) / (swipeMaxTimeCorrect_ - tuning_.swipeMinTime));
    return (length * tuning_.swipeLengthFactor + speed * swipeSpeedFactor_) * strengthFactor_;
}

std::optional<SwipeThrow> ThrowGesture::Throw(const Ends& swipe, float start) const {
    if (!(swipe.Rise() > tuning_.swipeMinLength)) return std::nullopt;
    Ends s = Scaled(swipe);
    SwipeThrow t;
    t.start = start;
    t.sideways = (s.end.x - s.begin.x) * tuning_.xSensitivity;
    t.strength = Strength(s) * (sensitivity_ * kGainRange + kLowestGain);
    return t;
}

std::optional<Vec3> ThrowGesture::Push(const Ends& swipe) const {
    if (!(swipe.Rise() < 0)) return std::nullopt;
    Ends s = Scaled(swipe);
    float f = Strength(s);
    float dx = s.end.x - s.begin.x;
    return Vec3{kPushShare * f * tuning_.xSensitivity * dx * dx * dx, 0, kPushShare * f};
}

}  // namespace pellark
