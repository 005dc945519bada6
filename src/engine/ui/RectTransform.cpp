/*
 * Computes where a rectangle lies from its anchors, pivot and offsets, and converts positions back
 * into anchoredPosition. Place() holds the arithmetic; the getters ask UIFrame for the object's
 * resolved frame and fall back to the component's own values when there is none. The setters move
 * by the difference from the current position, so the anchors stay as they are.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFrame.h"

namespace engine {

// In a parent rectangle {-320, -480, 640, 960}, anchors (0, 1) to (1, 1), pivot (0.5, 1),
// sizeDelta (0, 120) and offset (0, -20) give the rectangle {-320, -120, 640, 120} with its pivot
// at (0, 460).
RectTransform::Placement RectTransform::Place(const Rect& pr, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 sizeDelta,
                                              Vec2 anchored) {
    float x0 = pr.x + aMin.x * pr.width, x1 = pr.x + aMax.x * pr.width;
    float y0 = pr.y + aMin.y * pr.height, y1 = pr.y + aMax.y * pr.height;
    float w = x1 - x0 + sizeDelta.x, h = y1 - y0 + sizeDelta.y;
    Placement p;
    p.rect = {-pivot.x * w, -pivot.y * h, w, h};
    p.pivotInParent = {x0 + (x1 - x0) * pivot.x + anchored.x, y0 + (y1 - y0) * pivot.y + anchored.y};
    return p;
}

Rect RectTransform::rect() const {
    UIFrame f;
    if (UIFrame::Of(gameObject(), f)) return f.rect;
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Rect RectTransform::worldRect() const {
    UIFrame f;
    if (UIFrame::Of(gameObject(), f)) return f.World();
    return rect();
}

Vec3 RectTransform::localPosition() const {
    float z = transform().localPosition().z;
    const Transform* parent = transform().parent();
    UIFrame pf;
    if (!parent || !UIFrame::Of(parent->gameObject(), pf)) return {anchoredPosition.x, anchoredPosition.y, z};
    Vec2 p = Place(pf.rect, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition).pivotInParent;
    return {p.x, p.y, z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 now = localPosition();
    // The pivot moves one for one with anchoredPosition, so the difference can be added without
    // undoing the anchor arithmetic.
    anchoredPosition = anchoredPosition + Vec2{p.x - now.x, p.y - now.y};
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({lp.x, lp.y, p.z});
}

Vec3 RectTransform::position() const {
    UIFrame f;
    Vec2 o = UIFrame::Of(gameObject(), f) ? f.origin : anchoredPosition;
    return {o.x, o.y, transform().position().z};
}

void RectTransform::SetPosition(Vec3 p) {
    Vec3 now = position();
    Vec2 s{1, 1};
    UIFrame pf;
    if (const Transform* parent = transform().parent(); parent && UIFrame::Of(parent->gameObject(), pf)) s = pf.scale;
    // The distance is in canvas units, anchoredPosition in the parent's, hence the division. An
    // axis the parent scales to 0 is left alone.
    anchoredPosition = anchoredPosition + Vec2{s.x != 0 ? (p.x - now.x) / s.x : 0, s.y != 0 ? (p.y - now.y) / s.y : 0};
}

Vec2 RectTransform::lossyScale() const {
    UIFrame f;
    if (UIFrame::Of(gameObject(), f)) return f.scale;
    Vec3 s = transform().localScale();
    return {s.x, s.y};
}

Vec2 RectTransform::ParentRectSize() const {
    UIFrame pf;
    if (const Transform* parent = transform().parent(); parent && UIFrame::Of(parent->gameObject(), pf))
        return {pf.rect.width, pf.rect.height};
    return {0, 0};
}

// Inverts the size formula of Place(): anchors spanning a 640-wide parent need a sizeDelta of -40
// for a width of 600. Without a parent frame the parent size is 0, so sizeDelta becomes the size
// itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parent = ParentRectSize();
    if (axis == Axis::Horizontal) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.x;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.y;
}

void RectTransform::Read(const Json& j, LoadContext&) {
    Vec2 a;
    // The shorthand is read first so that a separate "anchorMin" or "anchorMax" can override it;
    // likewise "sizeDelta" wins over "size".
    if (ReadField(j, "anchors", a)) anchorMin = anchorMax = a;
    ReadField(j, "anchorMin", anchorMin);
    ReadField(j, "anchorMax", anchorMax);
    ReadField(j, "pivot", pivot);
    ReadField(j, "size", sizeDelta);
    ReadField(j, "sizeDelta", sizeDelta);
    ReadField(j, "anchoredPosition", anchoredPosition);
}

}  // namespace engine
