#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness, seedable so a test or a simulation can be replayed.
class Random {
public:
    static void Seed(uint64_t seed) { engine_().seed(seed); }
    // Uniform in [0, 1].
    static float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_()); }
    // Uniform in [min, max].
    static float Range(float min, float max) { return min + (max - min) * value(); }
    // Uniform integer in [min, max).
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_());
    }

private:
    static std::mt19937_64& engine_() {
        static std::mt19937_64 e(20261223);
        return e;
    }
};

}  // namespace engine
