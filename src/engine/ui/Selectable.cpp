/*
 * Decides whether a widget accepts input and shows its state on the target graphic. Pointer events
 * only set the pressed flag; LateUpdate turns it into a tint and a sprite, overwriting any tint
 * set elsewhere on that graphic. Subclasses that override Awake or OnPointerDown need to call
 * these versions to keep that working.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the widget's own object, so a group beside it counts too; disabled groups
    // are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (!targetGraphic) return;
    bool interactable = IsInteractable();
    if (!interactable) targetGraphic->tint = disabledColor;
    else targetGraphic->tint = pressed_ ? pressedColor : normalColor;
    // A widget that stops being interactable while held gets its released sprite back at once,
    // without waiting for the pointer to go up.
    ShowPressedSprite(interactable && pressed_);
}

void Selectable::ShowPressedSprite(bool pressed) {
    auto* image = dynamic_cast<Image*>(targetGraphic);
    // Acts only on a change; otherwise a second call while pressed would save the pressed sprite
    // as the released one.
    if (!image || !pressedSprite || pressed == showingPressedSprite_) return;
    if (pressed) {
        releasedSprite_ = image->sprite();
        image->SetSprite(pressedSprite);
    } else {
        image->SetSprite(releasedSprite_);
    }
    showingPressedSprite_ = pressed;
}

void Selectable::ReadSelectable(const Json& j, LoadContext& ctx) {
    ReadField(j, "interactable", interactable);
    ReadField(j, "normalColor", normalColor);
    ReadField(j, "pressedColor", pressedColor);
    ReadField(j, "disabledColor", disabledColor);
    std::string pressedPath;
    if (ReadField(j, "pressedSprite", pressedPath)) pressedSprite = Sprite::Load(pressedPath);
    ctx.Ref(j, "targetGraphic", targetGraphic);
}

}  // namespace engine
