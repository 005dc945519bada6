#pragma once

namespace engine {

// The game's clock as a frame starts, beyond the frame's own length: what a replay must put back to
// run a game again step for step.
struct FrameClock {
    float smoothDelta = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.01f;
};

// Something that follows the world frame by frame (a recorder) or drives it (a replay): it may
// change a frame's length before anything runs, and it hears when the frame has read its input and
// routed the pointer, before the physics steps.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // The length the frame will run with, given the one the clock measured.
    virtual float FrameTime(float measured) = 0;
    virtual void InputRead() = 0;
    // The next frame only holds a stopped game (a replay through a pause): a loop may run it at once
    // instead of waiting for the clock.
    virtual bool NothingToShow() const { return false; }
};

}  // namespace engine
