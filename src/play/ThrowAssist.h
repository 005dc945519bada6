#pragma once
#include "engine/core/RandomStream.h"
#include "play/SwipeThrow.h"

namespace pellark {

// The pull of a throw close to one of the four reference throws towards it. Every bound is strict.
struct ThrowAssistTable {
    // Only throws of about the reference strength are pulled, towards that strength.
    float minStrength = 0.68f, maxStrength = 0.76f, strength = 0.72f;
    // Starts beyond this either side of the middle are side throws, pulled to the side start.
    float sideBand = 0.067f, sideStart = 0.09f;
    // A side throw aimed back across the lane within these bounds, pulled to the side direction.
    float sideMinX = 0.045f, sideMaxX = 0.115f, sideX = 0.067f;
    // A throw from the middle band aimed slightly off straight, pulled to the middle direction and
    // the middle start.
    float middleMinX = 0.0225f, middleMaxX = 0.0575f, middleX = 0.05f;
    // How hard the pull is: most often anything in the wide range, sometimes nearly all the way.
    float fullPullChance = 0.2f, fullPullMin = 0.95f, pullMin = 0.1f;
};
inline constexpr ThrowAssistTable kThrowAssist{};

class ThrowAssist {
public:
    // The pull's fraction for one throw: two draws from the gesture's stream, on every throw.
    static float DrawPull(engine::RandomStream& random);
    // The throw pulled by the fraction `pull`, or nothing when it is near no reference throw.
    static std::optional<SwipeThrow> Apply(const SwipeThrow& t, float pull);
};

}  // namespace pellark
