#pragma once
#include <cstdint>

#include "engine/core/RandomStream.h"

namespace engine {

// The game's randomness, seedable so a test, a simulation or a replay can play a game again. What is
// only shown (particles) draws from a stream of its own, so a picture never changes how a game goes.
class Random {
public:
    static void Seed(uint64_t seed) { game().Seed(seed); }
    // Uniform in [0, 1].
    static float value() { return game().value(); }
    // Uniform in [min, max].
    static float Range(float min, float max) { return game().Range(min, max); }
    // Uniform integer in [min, max).
    static int Range(int min, int max) { return game().Range(min, max); }
    static uint64_t Bits() { return game().Bits(); }
    static RandomStream& Effects() {
        static RandomStream e(7);
        return e;
    }

private:
    static RandomStream& game() {
        static RandomStream e;
        return e;
    }
};

}  // namespace engine
