/*
 * Pins a UI label to a world point by projecting that point through the main camera in each late
 * update and converting the pixels to canvas units. When the point can't be placed, the label is
 * made transparent instead.
 */
#include "play/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

void WorldLabel::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "anchor", anchor);
    engine::ReadField(j, "offset", offset);
}

void WorldLabel::Awake() {
    rect_ = GetComponent<engine::RectTransform>();
    label_ = GetComponent<engine::Label>();
    // Kept because LateUpdate writes 0 over the colour's alpha while the point is out of view.
    if (label_) alpha_ = label_->color.a;
}

bool WorldLabel::ToCanvas(const engine::Component& onCanvas, engine::Vec3 world, engine::Vec2& out) {
    return ToCanvas(onCanvas.gameObject().GetComponentInParent<engine::Canvas>(), world, out);
}

bool WorldLabel::ToCanvas(const engine::Canvas* canvas, engine::Vec3 world, engine::Vec2& out) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !canvas || canvas->scaleFactor() <= 0) return false;
    engine::Vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return false;
    // Pixels divided by the scale give canvas units: x = 300 at scale 2 becomes 150.
    out = engine::Vec2{s.x, s.y} * (1.0f / canvas->scaleFactor());
    return true;
}

const engine::Canvas* WorldLabel::MyCanvas() {
    if (!canvas_ || canvasParent_ != transform().parent()) {
        canvas_.Reset(gameObject().GetComponentInParent<engine::Canvas>());
        canvasParent_ = transform().parent();
    }
    return canvas_.get();
}

void WorldLabel::LateUpdate() {
    // Where a label sits is for the eye alone: without a picture there is nothing to place.
    if (!rect_ || !label_ || !engine::DrawList2D::drawn()) return;
    engine::Vec2 p;
    bool shown = ToCanvas(MyCanvas(), anchor, p);
    label_->color.a = shown ? alpha_ : 0.0f;
    if (!shown) return;
    // With both anchors in the parent's lower left corner, the anchored position counts from
    // there, as the projected point does.
    rect_->anchorMin = rect_->anchorMax = {0, 0};
    rect_->anchoredPosition = p + offset;
}

}  // namespace pellark
