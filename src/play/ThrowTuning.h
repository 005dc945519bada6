/*
 * Holds the throw gesture's adjustable numbers, with their defaults, and the table that ties each
 * one to its JSON key. Read passes that table to the engine's reader to fill the struct;
 * ThrowGesture then keeps its own copy and picks the phone or tablet limits.
 */
#pragma once
#include "engine/core/Tunable.h"

namespace pellark {

// What the table's scene data sets for the throw gesture. Lengths are world units at the swipe depth.
struct ThrowTuning {
    float xSensitivity = 0.1f;
    float ballStartSensitivity = 0.3f;
    float swipeMinLength = 0.05f;
    float swipeMaxLength = 1.0f;
    float ipadSwipeMaxLength = 1.0f;
    // Keep this below both maximum times, because the speed credit divides by the difference: with
    // 0.1 and 1.0, a swipe of 0.55 s earns 1 - 0.45 / 0.9 = 0.5.
    float swipeMinTime = 0.1f;
    float swipeMaxTime = 1.0f;
    float ipadSwipeMaxTime = 1.0f;
    // Speed is weighted with 1 minus this, so the two weights add up to 1.
    float swipeLengthFactor = 0.5f;

    void Read(const engine::Json& j);
};

inline constexpr engine::Tunable<ThrowTuning> kThrowTuning[] = {
    {"xSensitivity", &ThrowTuning::xSensitivity, "lane direction per world unit of sideways travel"},
    {"ballStartSensitivity", &ThrowTuning::ballStartSensitivity, "start across the lane per world unit touched"},
    {"swipeMinLength", &ThrowTuning::swipeMinLength, "world units up that a throw must exceed"},
    {"swipeMaxLength", &ThrowTuning::swipeMaxLength, "world units for full length credit, phones"},
    {"ipadSwipeMaxLength", &ThrowTuning::ipadSwipeMaxLength, "world units for full length credit, tablets"},
    {"swipeMinTime", &ThrowTuning::swipeMinTime, "seconds: faster than this earns full speed credit"},
    {"swipeMaxTime", &ThrowTuning::swipeMaxTime, "seconds: slower than this earns none, phones"},
    {"ipadSwipeMaxTime", &ThrowTuning::ipadSwipeMaxTime, "seconds: slower than this earns none, tablets"},
    {"swipeLengthFactor", &ThrowTuning::swipeLengthFactor, "share of length in the strength, 0 to 1"},
};

inline void ThrowTuning::Read(const engine::Json& j) { engine::ReadTunables(j, *this, kThrowTuning); }

}  // namespace pellark
