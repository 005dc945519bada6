#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UIFrame;

// The root of a UI tree. Its children are laid out in canvas units: the reference resolution scaled
// to the screen so that the whole reference area stays visible (the smaller of the two ratios), the
// extra room going to whichever side the screen is longer on. A canvas under another canvas is just
// part of that canvas's tree.
//   {"type": "Canvas", "referenceResolution": [640, 960], "sortingOrder": 0}
class Canvas : public Component {
public:
    Vec2 referenceResolution{640, 960};
    // Root canvases draw in increasing order, equal ones in the order they were created.
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Canvas units of the whole screen.
    Vec2 size() const;
    // The frame of the canvas itself: origin at the screen centre, covering the screen.
    UIFrame Frame() const;
    // No canvas above this one.
    bool isRootCanvas() const;

    void Awake() override;
    void OnDestroy() override;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
