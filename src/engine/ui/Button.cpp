/*
 * Pointer clicks go through the same Click() as calls from code, so one interactable check covers
 * both.
 */
#include "engine/ui/Button.h"


namespace engine {

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Raise(this);
    clickMessages.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Read(const Json& j, LoadContext& ctx) {
    ReadSelectable(j, ctx);
    clickMessages.Read(j, "onClick", ctx, gameObject());
}

}  // namespace engine
