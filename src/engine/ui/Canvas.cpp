/*
 * Fits the reference resolution to the screen and keeps the canvas registered with the UI system
 * from Awake to OnDestroy. The size and the frame both follow from the scale factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UISystem.h"

namespace engine {

// A 640x960 reference on a 1280x1440 screen gives ratios 2 and 1.5; the result is 1.5 and size()
// about 853x960. The fallback of 1 keeps size() from dividing by zero.
float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width() <= 0 || Screen::height() <= 0)
        return 1.0f;
    return std::min(Screen::width() / referenceResolution.x, Screen::height() / referenceResolution.y);
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

UIFrame Canvas::Frame() const {
    Vec2 sz = size();
    UIFrame f;
    f.origin = {sz.x * 0.5f, sz.y * 0.5f};
    f.rect = {-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
    return f;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() { World::Current().GetSystem<UISystem>().AddCanvas(*this); }

void Canvas::OnDestroy() {
    if (auto* ui = World::Current().FindSystem<UISystem>()) ui->RemoveCanvas(*this);
}

void Canvas::Read(const Json& j, LoadContext&) {
    ReadField(j, "referenceResolution", referenceResolution);
    ReadField(j, "sortingOrder", sortingOrder);
}

}  // namespace engine
