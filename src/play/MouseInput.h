#pragma once
#include "play/InputFeed.h"

namespace pellark {

// On a desktop while a game is played: the left mouse button as finger 0, and the arrow keys as the tilt.
class MouseInput : public InputSource {
public:
    void Poll(InputFeed& feed) override;
};

}  // namespace pellark
