#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UINavigation.h"

namespace engine {

class Canvas;
class Graphic;
class DrawList2D;

// Runs the UI each frame. In BeginFrame (right after input is read) it routes the pointer — touch 0,
// or mouse button 0 when there is no touch — to the widgets; in Render it fills the 2D draw list
// with every root canvas, back to front. Within a canvas, objects draw in hierarchy order (a parent
// before its children, later siblings on top) and the pointer goes to the top-most graphic that is
// active, enabled, a raycast target, inside its masks and under no group that lets hits through.
// Headless, with no renderer to draw it, Render leaves the list empty.
class UISystem : public System {
public:
    // Screen pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10;

    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);

    // The graphic the pointer would hit at `screenPoint` (pixels, origin bottom left), or null.
    Graphic* Raycast(Vec2 screenPoint);
    // What a tap at `screenPoint` would press, or null.
    PointerHandler* PressTargetAt(Vec2 screenPoint);
    const UINavigation& navigation() const { return navigation_; }
    // True while the current press began on a UI graphic: the press belongs to the UI.
    bool IsPointerCaptured() const { return captured_; }

    // Where an object under a canvas lies on the screen, in pixels with the origin at the bottom left
    // (the input's convention); false when it is under no canvas.
    static bool ScreenRect(const GameObject& obj, Rect& out);

    // Appends every root canvas to `out`, as Render does.
    void DrawTo(DrawList2D& out);

    void BeginFrame() override;
    void Render() override;

private:
    struct Pointer {
        bool down = false, held = false, up = false;
        Vec2 position;  // pixels, origin bottom left
    };
    Pointer ReadPointer() const;
    std::vector<Canvas*> RootCanvases();
    Graphic* Raycast(Vec2 screenPoint, float& scaleFactor);
    PointerEventData EventAt(Vec2 screenPoint) const;
    void Release(Vec2 screenPoint, bool clickAllowed);

    std::vector<Ref<Canvas>> canvases_;
    UINavigation navigation_;
    bool pressed_ = false;
    bool captured_ = false;
    bool dragging_ = false;
    Ref<PointerHandler> press_;
    Ref<PointerHandler> drag_;
    Vec2 pressPosition_, lastPosition_;
    float pressScale_ = 1;
};

}  // namespace engine
