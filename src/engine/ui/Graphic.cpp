/*
 * Supplies what drawn elements share: the clip converted to pixels, a hit test on the whole
 * rectangle, and the final colour, where group opacity scales alpha alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UIFrame.h"

namespace engine {

Rect UIDrawState::PixelClip() const {
    return clipped ? CanvasToPixels(clip, scaleFactor) : Rect{};
}

bool Graphic::HitTest(const UIFrame& frame, Vec2 point) const { return frame.World().Contains(point); }

Color Graphic::DrawColor(const UIDrawState& state) const {
    Color c = color * tint;
    c.a *= state.alpha;
    return c;
}

void Graphic::ReadGraphic(const Json& j) {
    ReadField(j, "color", color);
    ReadField(j, "raycastTarget", raycastTarget);
}

}  // namespace engine
