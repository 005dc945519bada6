#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything below this object, in drawing and in pointer hits, to its rectangle
// (a scroll view's viewport).  {"type": "RectMask"}
class RectMask : public Component {};

}  // namespace engine
