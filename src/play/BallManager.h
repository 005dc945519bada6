#pragma once
#include "engine/core/Component.h"

namespace pellark {

// The rack of balls of one game on "BallManager".
class BallManager : public engine::Component {
public:
    // Balls that can still be thrown and are not in play; 0 before the rack is built.
    int GetNumBallsLeft() const;
};

}  // namespace pellark
