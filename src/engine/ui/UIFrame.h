#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Canvas;

// Where a UI object lies, in canvas units with the origin at the canvas's bottom left and y up:
// its pivot's position, its accumulated scale, and its rectangle in its own units relative to the pivot.
// Pure data and arithmetic, so layout can be checked without a screen.
struct UIFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect rect;

    // The rectangle in canvas units.
    Rect World() const;
    Vec2 ToWorld(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
    Vec2 ToLocal(Vec2 world) const;
    // The frame of `child`, an object directly below this frame's object. An object without a
    // RectTransform fills its parent.
    UIFrame Child(const GameObject& child) const;

    // The frame of any object under a canvas, through its parent chain; false when no canvas is above it.
    // `canvas` receives the root canvas.
    static bool Of(const GameObject& obj, UIFrame& out, const Canvas** canvas = nullptr);
};

// Canvas units to the screen pixels of the draw list (origin top left).
Rect CanvasToPixels(const Rect& r, float scaleFactor);

}  // namespace engine
