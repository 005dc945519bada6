#pragma once
#include <string_view>

namespace engine {

// How a value moves between two keys of an animation or over a tween.
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };

// Maps progress t in [0, 1] (clamped) to eased progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);
// Scene data names: "linear", "easeIn", "easeOut", "easeInOut". False for anything else.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
