#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// One pointer event, in canvas units of the canvas the pointer hit.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event
};

// A widget that takes pointer input. The UI system gives a press (down, up, click) to the first
// enabled handler at or above the hit graphic that takes presses, and a drag to the first that takes
// drags; when a drag starts on another handler than the press, the press is cancelled (no click).
class PointerHandler : public Component {
public:
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
