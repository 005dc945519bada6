#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "play/SwipeThrow.h"

namespace pellark {

class InputFeed;

// What the player's input asks of the table; the game driver carries it out as moves.
class ThrowControls {
public:
    virtual ~ThrowControls() = default;
    // A finger touched down, or restarted its swipe, at `point`: ready the ball there.
    virtual void Ready(engine::Vec2 point) = 0;
    // The finger of the swipe lifted: a throw, a push back or nothing.
    virtual void Release(const Swipe& swipe) = 0;
    // A throw made without a swipe (the desktop test keys).
    virtual void ThrowDirectly(float start, float sideways, float strength) = 0;
    // The table's tilt for this frame.
    virtual void Tilt(float tilt) = 0;
    virtual bool TiltEnabled() const = 0;
};

// One source of the player's input (the touch screen, the mouse, a pad, the test keys). Each frame it
// tells the feed what happened, in the order it happened.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputFeed& feed) = 0;
};

// Turns what its sources report into swipes and moves. A finger down starts (or restarts) the swipe,
// and only that finger's lifting ends it; a finger lifted with no swipe of its own under way does
// nothing. Direct throws and the tilt pass straight on.
class InputFeed {
public:
    explicit InputFeed(ThrowControls& controls) : controls_(controls) {}

    // Sources are polled in the order they were added.
    template <typename T>
    T& Add(std::unique_ptr<T> source) {
        T& s = *source;
        sources_.push_back(std::move(source));
        return s;
    }
    void Poll();

    // What the sources report; `time` is game time in seconds.
    void Down(engine::Vec2 point, int finger, float time);
    void Up(engine::Vec2 point, int finger, float time);
    // A finger still down is at `point` this frame.
    void Held(engine::Vec2 point, int finger);
    // The finger came down on a button or a screen over the table: it is the screens' until it lifts,
    // and none of it reaches the throw.
    void Claim(int finger);
    bool Claimed(int finger) const;
    void ThrowDirectly(float start, float sideways, float strength);
    void Tilt(float tilt) { controls_.Tilt(tilt); }
    bool TiltEnabled() const { return controls_.TiltEnabled(); }
    // The desktop's stand-in for tilting the device: keys (or a pad's shoulders) turn it step by step.
    void RotateByKeys(float step) { keyboardRotation_ += step; }
    float keyboardRotation() const { return keyboardRotation_; }

    // The swipe under way, from its start to where its finger is this frame; none while no finger is
    // down, or while the finger has not been seen this frame.
    std::optional<Swipe> SwipeUnderWay(float now) const;
    bool Swiping() const { return start_.has_value(); }

private:
    struct Start {
        engine::Vec2 point;
        int finger = 0;
        float time = 0;
    };
    ThrowControls& controls_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::optional<Start> start_;
    std::optional<engine::Vec2> pointer_;
    std::vector<int> claimed_;
    float keyboardRotation_ = 0;
};

}  // namespace pellark
