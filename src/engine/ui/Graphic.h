#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UIFrame;
class DrawList2D;

// What the UI system hands a graphic when it draws: the opacity of the groups above it, the clip
// rectangle of the masks above it (canvas units) and the canvas's pixels per unit.
struct UIDrawState {
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    float scaleFactor = 1;

    // The clip rectangle in draw-list pixels; width 0 when nothing clips.
    Rect PixelClip() const;
};

// Base of everything the UI draws. `tint` is the look a button or toggle gives its graphic (pressed,
// disabled); it multiplies `color`.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();

    virtual void Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) = 0;
    // `point` in canvas units.
    virtual bool HitTest(const UIFrame& frame, Vec2 point) const;

    Color DrawColor(const UIDrawState& state) const;

protected:
    // "color" and "raycastTarget".
    void ReadGraphic(const Json& j);
};

}  // namespace engine
