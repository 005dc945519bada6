#pragma once
#include <vector>

#include "play/InputFeed.h"

namespace pellark {

// A game controller's gestures, queued by GamepadThrow and carried out with the frame's other input:
// touching down at `begin`, or, when `flick`, a swipe from `begin` to `end` that took `seconds`.
struct PadGesture {
    engine::Vec2 begin;
    int fingerId = 0;
    bool flick = false;
    engine::Vec2 end;
    float seconds = 0;
};

class PadGestures : public InputSource {
public:
    void Queue(const PadGesture& gesture) { queued_.push_back(gesture); }
    void Clear() { queued_.clear(); }
    void Poll(InputFeed& feed) override;

private:
    std::vector<PadGesture> queued_;
};

}  // namespace pellark
