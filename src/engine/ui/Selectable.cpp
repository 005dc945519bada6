#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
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
    if (!IsInteractable()) targetGraphic->tint = disabledColor;
    else targetGraphic->tint = pressed_ ? pressedColor : normalColor;
}

void Selectable::ReadSelectable(const Json& j, LoadContext& ctx) {
    ReadField(j, "interactable", interactable);
    ReadField(j, "normalColor", normalColor);
    ReadField(j, "pressedColor", pressedColor);
    ReadField(j, "disabledColor", disabledColor);
    ctx.Ref(j, "targetGraphic", targetGraphic);
}

}  // namespace engine
