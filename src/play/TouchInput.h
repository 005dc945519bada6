#pragma once
#include "play/InputFeed.h"

namespace pellark {

// The touch screen of a phone or tablet while a game is played, and the tilt from its accelerometer.
class TouchInput : public InputSource {
public:
    void Poll(InputFeed& feed) override;
};

}  // namespace pellark
