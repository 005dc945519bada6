#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class RectTransform;

// A scroll area: `content` moves inside `viewport` when dragged, glides on after release and stops
// at the ends (never beyond them). Normalised positions: vertical 0 = bottom, 1 = top; horizontal
// 0 = left, 1 = right. Content no larger than the viewport rests at its start (top, left). A linked
// scroll bar follows the position and scrolls the area when dragged.
//   {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": true,
//    "horizontal": false, "inertia": true, "decelerationRate": 0.135, "verticalScrollbar": "Scrollbar"}
class ScrollRect : public PointerHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    // Links a scroll bar to an area built by code, which is awake before its fields are set.
    void SetVerticalScrollbar(Scrollbar* bar);

    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
    // Canvas units per second of the glide.
    Vec2 velocity() const { return velocity_; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    void OnScrollbarValue(const void* sender, const float& value);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float v);
    // Content and viewport bounds in canvas units; false when either is missing.
    bool Bounds(Rect& view, Rect& content) const;
    // Moves the content by `delta` canvas units along `axis`, stopping at the ends; false when it stopped.
    bool MoveContent(int axis, float delta);
    void SyncScrollbar();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 lastPointer_;
    long lastDragFrame_ = -1;
    Ref<Scrollbar> linkedBar_;
};

}  // namespace engine
