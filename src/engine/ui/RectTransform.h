#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A layout rectangle. Its anchors are fractions of the parent's rectangle; the distance between them
// plus sizeDelta is its size, and anchoredPosition places its pivot relative to the anchors' point at
// the pivot's fraction. The object's Transform contributes only its scale; placement is all here.
//   {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//    "sizeDelta": [0, 120], "anchoredPosition": [0, -20]}
// "anchors": [x, y] sets both anchors at once (a point anchor); "size": [w, h] is sizeDelta under it.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;

    enum class Axis { Horizontal = 0, Vertical = 1 };

    struct Placement {
        Rect rect;          // own units, relative to the pivot
        Vec2 pivotInParent; // the pivot in the parent's units, relative to the parent's pivot
    };
    // Where a rectangle with these values lies in a parent whose rectangle is `parentRect`.
    static Placement Place(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                           Vec2 anchoredPosition);

    // Own units, relative to the pivot.
    Rect rect() const;
    // Canvas units (origin bottom left of the canvas).
    Rect worldRect() const;
    // The pivot relative to the parent's pivot, in the parent's units; z is the Transform's.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    // The pivot in canvas units; z is the Transform's.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // Accumulated scale down to this object.
    Vec2 lossyScale() const;
    // Makes the size along `axis` equal to `size` without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    void Read(const Json& j, LoadContext& ctx) override;

private:
    Vec2 ParentRectSize() const;
};

}  // namespace engine
