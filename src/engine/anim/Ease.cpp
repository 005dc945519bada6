/*
 * Shapes linear progress into eased progress and looks up eases by name.
 */
#include "engine/anim/Ease.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return t * t;
        case Ease::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::EaseInOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

// Leaves `out` as it was when the name is unknown.
bool ParseEase(std::string_view name, Ease& out) {
    if (name == "linear") out = Ease::Linear;
    else if (name == "easeIn") out = Ease::EaseIn;
    else if (name == "easeOut") out = Ease::EaseOut;
    else if (name == "easeInOut") out = Ease::EaseInOut;
    else return false;
    return true;
}

}  // namespace engine
