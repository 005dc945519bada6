/*
 * Blends a throw in a straight line towards a reference throw, by a fraction that DrawPull
 * supplies and Apply uses for start, direction and strength alike.
 */
#include "play/ThrowAssist.h"

namespace pellark {

float ThrowAssist::DrawPull(engine::RandomStream& random) {
    const ThrowAssistTable& a = kThrowAssist;
    // The first draw picks the range: 0.1 leads to a pull from 0.95 up, 0.5 to one from 0.1 up.
    float u = random.value();
    return u < a.fullPullChance ? random.Range(a.fullPullMin, 1.0f) : random.Range(a.pullMin, 1.0f);
}

std::optional<SwipeThrow> ThrowAssist::Apply(const SwipeThrow& t, float r) {
    const ThrowAssistTable& a = kThrowAssist;
    float s = t.start, x = t.sideways, p = t.strength;
    if (!(p > a.minStrength && p < a.maxStrength)) return std::nullopt;
    SwipeThrow pulled;
    float targetX = 0;
    if (s < -a.sideBand) {
        if (!(x > a.sideMinX && x < a.sideMaxX)) return std::nullopt;
        pulled.start = s - r * (s + a.sideStart);
        targetX = a.sideX;
    } else if (s > a.sideBand) {
        if (!(x > -a.sideMaxX && x < -a.sideMinX)) return std::nullopt;
        pulled.start = s - r * (s - a.sideStart);
        targetX = -a.sideX;
    } else if (x > -a.middleMaxX && x < -a.middleMinX) {
        pulled.start = (1 - r) * s;
        targetX = -a.middleX;
    } else if (x > a.middleMinX && x < a.middleMaxX) {
        pulled.start = (1 - r) * s;
        targetX = a.middleX;
    } else {
        return std::nullopt;
    }
    // With r = 0.5, a throw of start -0.1, sideways 0.05 and strength 0.70 becomes -0.095, 0.0585
    // and 0.71.
    pulled.sideways = x - r * (x - targetX);
    pulled.strength = p - r * (p - a.strength);
    return pulled;
}

}  // namespace pellark
