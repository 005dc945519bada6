/*
 * Scrolls a content rectangle behind a viewport by dragging, by gliding after release and from a
 * linked scrollbar. Drag steps and glide steps both go through MoveContent, which limits them and
 * hands the result to SetNormalizedPosition, where the content is actually moved. Drags build up
 * velocity_, which LateUpdate spends once the finger is up. Axis 0 is horizontal and 1 vertical;
 * vertical positions run from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIFrame.h"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-3f;
// Below this speed (canvas units per second) a glide ends.
constexpr float kMinSpeed = 1.0f;

float Min(const Rect& r, int a) { return a == 0 ? r.x : r.y; }
float Size(const Rect& r, int a) { return a == 0 ? r.width : r.height; }
float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

bool ScrollRect::Bounds(Rect& view, Rect& c) const {
    if (!content) return false;
    // Without a viewport of its own, the object's own rectangle is the window.
    RectTransform* vp = viewport ? viewport : GetComponent<RectTransform>();
    if (!vp) return false;
    view = vp->worldRect();
    c = content->worldRect();
    return true;
}

float ScrollRect::NormalizedPosition(int a) const {
    Rect view, c;
    float start = a == 1 ? 1.0f : 0.0f;
    if (!Bounds(view, c)) return start;
    float hidden = Size(c, a) - Size(view, a);
    // Content that fits has nothing to scroll, and dividing by `hidden` would be meaningless, so
    // it reports its start.
    if (hidden <= kEpsilon) return start;
    return std::clamp((Min(view, a) - Min(c, a)) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int a, float v) {
    Rect view, c;
    if (!Bounds(view, c)) return;
    float hidden = Size(c, a) - Size(view, a);
    // Content that fits is aligned at the top or left. Otherwise, with content 1000 high in a view
    // of 400, 600 is hidden, and v = 0.5 puts the content's lower edge 300 below the view's.
    float targetMin = hidden <= kEpsilon ? (a == 1 ? Min(view, a) + Size(view, a) - Size(c, a) : Min(view, a))
                                         : Min(view, a) - std::clamp(v, 0.0f, 1.0f) * hidden;
    // Canvas units to the units of the content's parent.
    Vec2 parentScale{1, 1};
    UIFrame pf;
    if (const Transform* p = content->transform().parent(); p && UIFrame::Of(p->gameObject(), pf)) parentScale = pf.scale;
    if (At(parentScale, a) == 0) return;
    At(content->anchoredPosition, a) += (targetMin - Min(c, a)) / At(parentScale, a);
}

// Returns false when an end cut the move short. With 600 hidden and 550 scrolled, an upward drag
// of 100 wants 650, is held at 600 and reports false.
bool ScrollRect::MoveContent(int a, float delta) {
    Rect view, c;
    if (!Bounds(view, c)) return false;
    float hidden = std::max(0.0f, Size(c, a) - Size(view, a));
    // How far the content has scrolled from its start (top, left), and where the pointer wants it.
    float now = a == 1 ? (c.y + c.height) - (view.y + view.height) : view.x - c.x;
    // Dragging up reveals what lies below, which is further from the start; dragging right goes
    // back towards it.
    float wanted = now + (a == 1 ? delta : -delta);
    float clamped = std::clamp(wanted, 0.0f, hidden);
    float start = a == 1 ? 1.0f : 0.0f;
    SetNormalizedPosition(a, hidden > kEpsilon ? (a == 1 ? 1 - clamped / hidden : clamped / hidden) : start);
    return std::abs(clamped - wanted) < kEpsilon;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    dragging_ = true;
    velocity_ = {};
    // From the press, not from where the drag was recognised, so the content stays under the finger.
    lastPointer_ = e.pressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    // A drag that arrives without its begin event still starts from the press position.
    if (!dragging_) OnBeginDrag(e);
    Vec2 step = e.position - lastPointer_;
    lastPointer_ = e.position;
    lastDragFrame_ = Time::frameCount();
    float dt = Time::unscaledDeltaTime();
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        bool free = MoveContent(a, At(step, a));
        // A step stopped by an end counts as speed 0, so pushing against the end leaves no glide.
        // At dt = 0.02 the weight below is 0.2: from rest, a speed of 1000 raises the velocity to
        // 200.
        float speed = dt > 0 && free ? At(step, a) / dt : 0.0f;
        // Smoothed so one jittery event does not decide the glide.
        At(velocity_, a) = At(velocity_, a) + (speed - At(velocity_, a)) * std::min(1.0f, dt * 10.0f);
    }
    SyncScrollbar();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_ && lastDragFrame_ != Time::frameCount()) {
        // A finger held still while dragging should not fling the list on release.
        velocity_ = velocity_ * (1 - std::min(1.0f, dt * 10.0f));
    } else if (!dragging_ && dt > 0) {
        for (int a = 0; a < 2; ++a) {
            float& v = At(velocity_, a);
            if (v == 0) continue;
            if (!MoveContent(a, v * dt)) v = 0;
            // decelerationRate is the share of speed left after one second, whatever the frame
            // rate: at 0.25, half a second leaves half.
            v *= std::pow(decelerationRate, dt);
            if (std::abs(v) < kMinSpeed) v = 0;
        }
    }
    SyncScrollbar();
}

void ScrollRect::SyncScrollbar() {
    Scrollbar* bar = linkedBar_.get();
    if (!bar) return;
    Rect view, c;
    if (Bounds(view, c) && c.height > 0) bar->SetSize(std::min(1.0f, view.height / c.height));
    bar->SetValue(verticalNormalizedPosition());
}

void ScrollRect::OnScrollbarValue(const void*, const float& value) {
    // Ignores a value that merely echoes what SyncScrollbar set; otherwise it would stop the
    // glide. A real change does stop it, so the list stays where the bar put it.
    if (std::abs(value - verticalNormalizedPosition()) < 1e-5f) return;
    velocity_.y = 0;
    SetVerticalNormalizedPosition(value);
}

void ScrollRect::Awake() {
    linkedBar_.Reset(verticalScrollbar);
    if (Scrollbar* bar = linkedBar_.get()) bar->onValueChanged.Subscribe(this, &ScrollRect::OnScrollbarValue);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    // The old bar has to be unsubscribed while linkedBar_ still refers to it; Awake then links the
    // new one.
    OnDestroy();
    verticalScrollbar = bar;
    Awake();
    SyncScrollbar();
}

void ScrollRect::OnDestroy() {
    if (Scrollbar* bar = linkedBar_.get()) bar->onValueChanged.Unsubscribe(this, &ScrollRect::OnScrollbarValue);
    linkedBar_.Reset();
}

void ScrollRect::Read(const Json& j, LoadContext& ctx) {
    ctx.Ref(j, "content", content);
    ctx.Ref(j, "viewport", viewport);
    ctx.Ref(j, "verticalScrollbar", verticalScrollbar);
    ReadField(j, "horizontal", horizontal);
    ReadField(j, "vertical", vertical);
    ReadField(j, "inertia", inertia);
    ReadField(j, "decelerationRate", decelerationRate);
}

}  // namespace engine
