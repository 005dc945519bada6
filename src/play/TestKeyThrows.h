#pragma once
#include "engine/core/RandomStream.h"
#include "play/InputFeed.h"

namespace pellark {

// The test throws of a desktop: each key pressed in a frame readies and throws the next ball directly,
// whatever the game state, some with random draws from the gesture's stream.
class TestKeyThrows : public InputSource {
public:
    explicit TestKeyThrows(engine::RandomStream& dice) : dice_(dice) {}
    void Poll(InputFeed& feed) override;

private:
    engine::RandomStream& dice_;
};

}  // namespace pellark
