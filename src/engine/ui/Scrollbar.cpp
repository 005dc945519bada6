/*
 * Turns a value from 0 to 1 into the handle's place on its track, and pointer positions back into
 * values. A press or drag goes through ValueAt to SetValue, which stores the value, moves the
 * handle's anchors and then tells the listeners. The handle's parent is the track, and both
 * directions of the mapping share the axis, the reversal and the handle's size, so a change to one
 * must be matched in the other.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"

namespace engine {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

std::string Scrollbar::FormatValue(float v) {
    return NumberText::Shortest(v);
}

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping, so dragging past an end raises nothing more once the value is 0 or
    // 1. A listener that sets the same value again also stops here.
    if (v == value_) return;
    value_ = v;
    UpdateHandle();
    onValueChanged.Raise(this, value_);
    valueChangedMessages.Invoke(FormatValue(value_));
}

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    if (!handleRect) return;
    int a = axis();
    float v = reversed() ? 1 - value_ : value_;
    // The value spans only the track the handle leaves free, so the handle never sticks out. With
    // size 0.2, value 0.5 gives anchors 0.4 to 0.6, and value 1 gives 0.8 to 1.
    float lo = v * (1 - size_), hi = lo + size_;
    if (a == 0) {
        handleRect->anchorMin = {lo, 0};
        handleRect->anchorMax = {hi, 1};
    } else {
        handleRect->anchorMin = {0, lo};
        handleRect->anchorMax = {1, hi};
    }
}

// Inverts UpdateHandle; on false, `out` is left untouched and callers keep the old value.
bool Scrollbar::ValueAt(Vec2 point, float& out) const {
    if (!handleRect) return false;
    const Transform* track = handleRect->transform().parent();
    UIFrame tf;
    if (!track || !UIFrame::Of(track->gameObject(), tf)) return false;
    Rect r = tf.World();
    int a = axis();
    float start = a == 0 ? r.x : r.y, length = a == 0 ? r.width : r.height;
    float travel = length * (1 - size_);
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0) return false;
    float along = (a == 0 ? point.x : point.y) - grabOffset_;
    // Half the handle is taken off because the point marks its centre: on a track from 0 to 100
    // with size 0.2, point 50 gives (50 - 10) / 80 = 0.5.
    float v = (along - start - length * size_ * 0.5f) / travel;
    out = std::clamp(reversed() ? 1 - v : v, 0.0f, 1.0f);
    return true;
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || !handleRect) return;
    // Cleared first, so a press on the bare track centres the handle there instead of using an
    // earlier grab's offset.
    grabOffset_ = 0;
    Rect h = handleRect->worldRect();
    if (h.Contains(e.position)) {
        int a = axis();
        // Keeps the handle from jumping when grabbed off-centre: held 3 units past its centre, it
        // stays 3 units behind the pointer throughout the drag.
        grabOffset_ = a == 0 ? e.position.x - (h.x + h.width * 0.5f) : e.position.y - (h.y + h.height * 0.5f);
        return;
    }
    float v;
    if (ValueAt(e.position, v)) SetValue(v);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    float v;
    if (ValueAt(e.position, v)) SetValue(v);
}

void Scrollbar::Awake() {
    // The handle is what the player grabs, so it shows the pressed and disabled looks.
    if (!targetGraphic && handleRect) targetGraphic = handleRect->GetComponent<Graphic>();
    Selectable::Awake();
    UpdateHandle();
}

void Scrollbar::Read(const Json& j, LoadContext& ctx) {
    ReadSelectable(j, ctx);
    ctx.Ref(j, "handleRect", handleRect);
    std::string d;
    if (ReadField(j, "direction", d)) {
        if (d == "LeftToRight") direction = Direction::LeftToRight;
        else if (d == "RightToLeft") direction = Direction::RightToLeft;
        else if (d == "BottomToTop") direction = Direction::BottomToTop;
        else if (d == "TopToBottom") direction = Direction::TopToBottom;
    }
    float v;
    // Stored without SetValue, so loading notifies nobody; Awake places the handle.
    if (ReadField(j, "value", v)) value_ = std::clamp(v, 0.0f, 1.0f);
    if (ReadField(j, "size", v)) size_ = std::clamp(v, 0.0f, 1.0f);
    valueChangedMessages.Read(j, "onValueChanged", ctx, gameObject());
}

}  // namespace engine
