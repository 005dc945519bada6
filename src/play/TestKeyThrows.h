#pragma once
#include <optional>

#include "engine/core/RandomStream.h"
#include "engine/input/KeyCode.h"
#include "play/InputFeed.h"
#include "play/SwipeThrow.h"

namespace pellark {

// The test throws of a desktop: each key pressed in a frame readies and throws the next ball directly,
// whatever the game state, some with random draws from the gesture's stream.
class TestKeyThrows : public InputSource {
public:
    explicit TestKeyThrows(engine::RandomStream& dice) : dice_(dice) {}
    void Poll(InputFeed& feed) override;

    // The throw a test key makes (its start, sideways travel and strength), drawing the random ones
    // from `dice`; none for any other key.
    static std::optional<SwipeThrow> ThrowOf(engine::KeyCode key, engine::RandomStream& dice);

private:
    engine::RandomStream& dice_;
};

}  // namespace pellark
