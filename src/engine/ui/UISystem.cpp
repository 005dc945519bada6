/*
 * Draws the registered root canvases and turns one pointer into press, drag and click calls on
 * widgets. Drawing and hit testing share one recursive walk, which hands each object its frame,
 * alpha, clip and blocking state. BeginFrame picks the press and drag targets when the pointer
 * goes down and works with those same targets until Release clears them. Pointer positions arrive
 * in screen pixels and are divided by the canvas's scale factor before widgets see them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIFrame.h"

namespace engine {
namespace {

// What the walk down a canvas carries from a parent to its children.
struct WalkState {
    UIFrame frame;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// Rectangles that don't overlap give a size of 0, never a negative one. For x spans 0..10 and
// 20..30, x0 is 20 and x1 is 10, so the width is max(0, -10) = 0, which DrawTo takes as fully
// hidden.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Visits `obj` and its active descendants in drawing order with each one's frame and inherited state.
void Walk(GameObject& obj, WalkState state, const std::function<void(GameObject&, const WalkState&)>& visit) {
    // Children are reached only through their parent, so this cuts off the whole subtree.
    if (!obj.activeSelf() || obj.IsDestroyed()) return;
    for (CanvasGroup* g : obj.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. `state` is passed by value, so
        // siblings of this object are not affected.
        state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        state.blocks = state.blocks && g->blocksRaycasts;
    }
    visit(obj, state);
    // Applied after the visit, so a mask clips the descendants but not the object that carries it.
    if (auto* mask = obj.GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect r = state.frame.World();
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    // A handler may add or remove children; walk the list as it stood.
    auto children = obj.transform().children();
    for (Transform* child : children) {
        WalkState cs = state;
        cs.frame = state.frame.Child(child->gameObject());
        Walk(child->gameObject(), cs, visit);
    }
}

WalkState RootState(const Canvas& c) {
    WalkState s;
    s.frame = c.Frame();
    return s;
}

}  // namespace

void UISystem::AddCanvas(Canvas& c) { canvases_.emplace_back(&c); }

// Also sweeps out references that have become null.
void UISystem::RemoveCanvas(Canvas& c) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& r) { return !r || r.get() == &c; }),
                    canvases_.end());
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // Canvases with equal sortingOrder keep the order in which they were added. Drawing and
    // Raycast both rely on this one order, so the canvas drawn on top is also the one hit.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UISystem::DrawTo(DrawList2D& out) {
    for (Canvas* c : RootCanvases()) {
        UIDrawState ds;
        ds.scaleFactor = c->scaleFactor();
        Walk(c->gameObject(), RootState(*c), [&](GameObject& o, const WalkState& s) {
            // Skips only this object's graphics. The walk still visits the children, which inherit
            // the zero alpha or the empty clip.
            if (s.alpha <= 0 || (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0))) return;
            ds.alpha = s.alpha;
            ds.clipped = s.clipped;
            ds.clip = s.clip;
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->enabled()) g->Draw(s.frame, ds, out);
        });
    }
    // Comes after the canvases, so it lies on top of them.
    navigation_.DrawTo(out);
}

Graphic* UISystem::Raycast(Vec2 screenPoint) {
    float scale;
    return Raycast(screenPoint, scale);
}

// Writes `scaleFactor` only on a hit, so a caller that reads it after a miss has to give it a
// value first, as BeginFrame does.
Graphic* UISystem::Raycast(Vec2 screenPoint, float& scaleFactor) {
    Graphic* hit = nullptr;
    // Later canvases and later objects lie on top, so the last hit of the walk wins.
    for (Canvas* c : RootCanvases()) {
        float s = c->scaleFactor();
        // Frames are in canvas units. At a scale of 2, pixel (200, 100) is tested as (100, 50).
        Vec2 p{screenPoint.x / s, screenPoint.y / s};
        Walk(c->gameObject(), RootState(*c), [&](GameObject& o, const WalkState& st) {
            if (!st.blocks || (st.clipped && !st.clip.Contains(p))) return;
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->enabled() && g->raycastTarget && g->HitTest(st.frame, p)) {
                    hit = g;
                    scaleFactor = s;
                }
        });
    }
    return hit;
}

bool UISystem::ScreenRect(const GameObject& obj, Rect& out) {
    UIFrame f;
    const Canvas* c = nullptr;
    if (!UIFrame::Of(obj, f, &c)) return false;
    Rect r = f.World();
    float s = c->scaleFactor();
    out = {r.x * s, r.y * s, r.width * s, r.height * s};
    return true;
}

namespace {
enum class Want { Press, Drag };

// Climbs from the hit graphic to the nearest ancestor that wants this kind of input, checking the
// root canvas last. Press and drag are looked up separately, so a child can take the press while
// its parent takes the drag.
PointerHandler* HandlerFor(Graphic* hit, Want want) {
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        for (PointerHandler* h : t->gameObject().GetComponents<PointerHandler>())
            if (h->isActiveAndEnabled() && (want == Want::Press ? h->HandlesPress() : h->HandlesDrag())) return h;
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}
}  // namespace

PointerHandler* UISystem::PressTargetAt(Vec2 screenPoint) { return HandlerFor(Raycast(screenPoint), Want::Press); }

UISystem::Pointer UISystem::ReadPointer() const {
    Pointer p;
    if (Input::touchCount() > 0) {
        const Touch& t = Input::GetTouch(0);
        p.position = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Also true in the frame the touch begins, so `down` and `held` are then set together.
        p.held = !p.up;
        return p;
    }
    p.position = Input::mousePosition();
    p.down = Input::GetMouseButtonDown(0);
    p.held = Input::GetMouseButton(0);
    p.up = Input::GetMouseButtonUp(0);
    return p;
}

// Uses the scale latched at the press, even if the pointer has since moved elsewhere. The delta
// counts from lastPosition_, so call this before that is updated.
PointerEventData UISystem::EventAt(Vec2 screenPoint) const {
    PointerEventData e;
    e.position = {screenPoint.x / pressScale_, screenPoint.y / pressScale_};
    e.pressPosition = {pressPosition_.x / pressScale_, pressPosition_.y / pressScale_};
    e.delta = {(screenPoint.x - lastPosition_.x) / pressScale_, (screenPoint.y - lastPosition_.y) / pressScale_};
    return e;
}

void UISystem::BeginFrame() {
    Pointer p = ReadPointer();
    navigation_.Update(*this, p.down);
    if (p.down && !pressed_) {
        float scale = 1;
        Graphic* hit = Raycast(p.position, scale);
        pressed_ = true;
        // Any graphic that was hit captures the pointer, even if no handler is found for it.
        captured_ = hit != nullptr;
        dragging_ = false;
        pressScale_ = scale;
        pressPosition_ = lastPosition_ = p.position;
        press_.Reset(HandlerFor(hit, Want::Press));
        drag_.Reset(HandlerFor(hit, Want::Drag));
        if (PointerHandler* h = press_.get()) h->OnPointerDown(EventAt(p.position));
    }
    if (!pressed_) return;

    if (p.held || p.up) {
        // Measured in screen pixels: with a threshold of 10, a move of (6, 8) has length 10 and
        // starts the drag. Since `up` is let in too, a swipe released in this frame still counts
        // as a drag.
        if (!dragging_ && drag_ && (p.position - pressPosition_).Length() >= dragThreshold) {
            dragging_ = true;
            drag_->OnBeginDrag(EventAt(p.position));
            // The drag takes the pointer from a different press target, which then never clicks.
            if (PointerHandler* h = press_.get(); h && h != drag_.get()) {
                h->OnPointerUp(EventAt(p.position));
                press_.Reset();
            }
        }
        if (dragging_ && !(p.position == lastPosition_))
            if (PointerHandler* d = drag_.get()) d->OnDrag(EventAt(p.position));
        lastPosition_ = p.position;
    }
    if (p.up) Release(p.position, true);
    // The pointer went away without a release (a lost touch): end the press without a click.
    else if (!p.held) Release(lastPosition_, false);
}

void UISystem::Release(Vec2 at, bool clickAllowed) {
    // BeginFrame has already moved lastPosition_ to `at`, so the delta here is zero.
    PointerEventData e = EventAt(at);
    if (PointerHandler* h = press_.get()) {
        h->OnPointerUp(e);
        // A click needs the release over the same widget that took the press.
        if (clickAllowed && HandlerFor(Raycast(at), Want::Press) == h) h->OnPointerClick(e);
    }
    if (dragging_)
        if (PointerHandler* d = drag_.get()) d->OnEndDrag(e);
    // Cleared after the handlers have run, so IsPointerCaptured still holds true inside them if
    // the press began on a graphic.
    pressed_ = captured_ = dragging_ = false;
    press_.Reset();
    drag_.Reset();
}

void UISystem::Render() {
    if (DrawList2D::drawn()) DrawTo(DrawList2D::Current());
}

}  // namespace engine
