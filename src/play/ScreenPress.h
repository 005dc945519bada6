#pragma once
#include "engine/core/Math.h"

namespace pellark {

// Whether a press at `point` (pixels, origin bottom left) lands on the screens rather than the table:
// on a button of the HUD, or on any panel or window over the table.
bool PressesTheScreens(engine::Vec2 point);

}  // namespace pellark
