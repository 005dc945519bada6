#pragma once
#include <cmath>

namespace engine {

// Nearest integer, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// floating-point rounding mode. Values beyond a billion are held there; not-a-number gives 0.
inline int RoundHalfToEven(double x) {
    constexpr double kLimit = 1e9;
    if (std::isnan(x)) return 0;
    if (x > kLimit) x = kLimit;
    if (x < -kLimit) x = -kLimit;
    double lower = std::floor(x);
    double diff = x - lower;
    if (diff > 0.5) return static_cast<int>(lower) + 1;
    if (diff < 0.5) return static_cast<int>(lower);
    return std::fmod(lower, 2.0) == 0 ? static_cast<int>(lower) : static_cast<int>(lower) + 1;
}

}  // namespace engine
