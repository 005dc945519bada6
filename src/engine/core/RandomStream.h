#pragma once
#include <cstdint>
#include <random>

namespace engine {

// One seedable stream of random numbers.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 20261223) : e_(seed) {}
    void Seed(uint64_t seed) { e_.seed(seed); }
    // Uniform in [0, 1].
    float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(e_); }
    // Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * value(); }
    // Uniform integer in [min, max).
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(e_);
    }
    // 64 random bits, e.g. the seed of another stream.
    uint64_t Bits() { return e_(); }

private:
    std::mt19937_64 e_;
};

}  // namespace engine
