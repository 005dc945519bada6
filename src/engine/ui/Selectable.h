#pragma once
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Graphic;

// Base of the widgets the player presses (button, toggle, scroll bar): the interactable flag and the
// tint its target graphic shows while normal, pressed or disabled.
//   "interactable": true, "targetGraphic": "path" (default: the graphic on the same object),
//   "normalColor", "pressedColor", "disabledColor",
//   "pressedSprite": "UI/Classic/Textures/button_pressed" (an image target shows it while pressed)
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Sprite pressedSprite;

    // Its own flag, and no group above it that turns interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    void Awake() override;
    void LateUpdate() override;

protected:
    void ReadSelectable(const Json& j, LoadContext& ctx);

private:
    void ShowPressedSprite(bool pressed);

    bool pressed_ = false;
    bool showingPressedSprite_ = false;
    Sprite releasedSprite_;
};

}  // namespace engine
