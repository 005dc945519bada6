#pragma once
#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch. A click flips it; `graphic` is drawn only while it is on, `offGraphic` (when
// given) only while it is off. Every change of state,
// by tap or by code, raises `onValueChanged` with the new state and sends the bound messages with
// "1" or "0"; setting the state it already has changes nothing and says nothing.
//   {"type": "Toggle", "isOn": true, "graphic": "Checkmark", "offGraphic": "Muted",
//    "onValueChanged": [{"message": "OnValueChanged"}]}
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Graphic* offGraphic = nullptr;
    Notification<bool> onValueChanged;
    UIEvent valueChangedMessages;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEventData& e) override;
    void Awake() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
