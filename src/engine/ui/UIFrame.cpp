/*
 * Works out where a UI object lies by carrying a frame down from the outermost canvas. Of climbs
 * the parents to gather the chain, takes the canvas's frame, then applies Child to each object on
 * the way back down. Child places the rectangle by its anchors and multiplies the scales; rotation
 * plays no part.
 */
#include "engine/ui/UIFrame.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect UIFrame::World() const {
    Rect r{origin.x + scale.x * rect.x, origin.y + scale.y * rect.y, scale.x * rect.width, scale.y * rect.height};
    // A negative scale mirrors the rectangle, so its origin moves to the other edge: x 10 with
    // width -4 becomes x 6 with width 4.
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    return r;
}

Vec2 UIFrame::ToLocal(Vec2 world) const {
    return {scale.x != 0 ? (world.x - origin.x) / scale.x : 0, scale.y != 0 ? (world.y - origin.y) / scale.y : 0};
}

UIFrame UIFrame::Child(const GameObject& child) const {
    const auto* rt = child.GetComponent<RectTransform>();
    if (!rt) return *this;
    RectTransform::Placement p = RectTransform::Place(rect, rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta,
                                                       rt->anchoredPosition);
    Vec3 ls = child.transform().localScale();
    UIFrame f;
    f.origin = ToWorld(p.pivotInParent);
    f.scale = {scale.x * ls.x, scale.y * ls.y};
    f.rect = p.rect;
    return f;
}

bool UIFrame::Of(const GameObject& obj, UIFrame& out, const Canvas** canvas) {
    std::vector<const GameObject*> chain;
    int top = -1;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        // Overwritten at each canvas met, so the outermost one wins and a nested canvas is placed
        // like an ordinary child.
        if (t->gameObject().GetComponent<Canvas>()) top = static_cast<int>(chain.size()) - 1;
    }
    if (top < 0) return false;
    const Canvas* root = chain[static_cast<size_t>(top)]->GetComponent<Canvas>();
    UIFrame f = root->Frame();
    for (int i = top - 1; i >= 0; --i) f = f.Child(*chain[static_cast<size_t>(i)]);
    out = f;
    if (canvas) *canvas = root;
    return true;
}

Rect CanvasToPixels(const Rect& r, float s) {
    // The upper edge becomes the origin once y points down: on a screen 600 high with s = 2, y 10
    // and height 20 give 600 - 60 = 540.
    return {r.x * s, static_cast<float>(Screen::height()) - (r.y + r.height) * s, r.width * s, r.height * s};
}

}  // namespace engine
