#pragma once
#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A press-and-release on the same button clicks it: `onClick` is raised (sender: the button), then the
// messages bound in the data are sent.
//   {"type": "Button", "onClick": [{"message": "OnButtonClicked"}], "interactable": true, ...Selectable}
class Button : public Selectable {
public:
    Notification<> onClick;
    UIEvent clickMessages;

    // What a tap does; does nothing while the button is not interactable.
    void Click();

    void OnPointerClick(const PointerEventData& e) override;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
