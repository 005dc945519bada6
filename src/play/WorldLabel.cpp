#include "play/WorldLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(WorldLabel);

void WorldLabel::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "anchor", anchor);
    engine::ReadField(j, "offset", offset);
}

void WorldLabel::Awake() {
    rect_ = GetComponent<engine::RectTransform>();
    label_ = GetComponent<engine::Label>();
    if (label_) alpha_ = label_->color.a;
}

bool WorldLabel::ToCanvas(const engine::Component& onCanvas, engine::Vec3 world, engine::Vec2& out) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Canvas* canvas = onCanvas.gameObject().GetComponentInParent<engine::Canvas>();
    if (!cam || !canvas || canvas->scaleFactor() <= 0) return false;
    engine::Vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return false;
    out = engine::Vec2{s.x, s.y} * (1.0f / canvas->scaleFactor());
    return true;
}

void WorldLabel::LateUpdate() {
    if (!rect_ || !label_) return;
    engine::Vec2 p;
    bool shown = ToCanvas(*this, anchor, p);
    label_->color.a = shown ? alpha_ : 0.0f;
    if (!shown) return;
    rect_->anchorMin = rect_->anchorMax = {0, 0};
    rect_->anchoredPosition = p + offset;
}

}  // namespace pellark
