/*
 * Keeps an on/off state, shows the graphic that matches it and reports changes; clicks go through
 * SetIsOn, the same path as code.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/LoadContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // Raised after the state and graphics are updated, so listeners see the new state.
    onValueChanged.Raise(this, isOn_);
    valueChangedMessages.Invoke(isOn_ ? "1" : "0");
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
    if (offGraphic) offGraphic->SetEnabled(!isOn_);
}

void Toggle::Read(const Json& j, LoadContext& ctx) {
    ReadSelectable(j, ctx);
    // Set directly, so loading raises nothing; Awake then shows the matching graphic.
    ReadField(j, "isOn", isOn_);
    ctx.Ref(j, "graphic", graphic);
    ctx.Ref(j, "offGraphic", offGraphic);
    valueChangedMessages.Read(j, "onValueChanged", ctx, gameObject());
}

}  // namespace engine
