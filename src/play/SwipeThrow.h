#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace pellark {

// A finger's path from touching down to lifting (or to where it is now), in screen pixels.
struct Swipe {
    engine::Vec2 begin, end;
    float seconds = 0;  // game time, so a swipe in slow motion counts as faster
};

// A throw as the rack takes it: the start across the lane, the direction and the strength.
struct SwipeThrow {
    float start = 0;
    float sideways = 0;
    float strength = 0;
};

}  // namespace pellark
