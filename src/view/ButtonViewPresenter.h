#pragma once
#include <vector>

#include "engine/core/Notification.h"
#include "engine/ui/Sprite.h"
#include "view/ViewPresenter.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace pellark {

// Wraps a button. The panel binds the button's click to the message "OnButtonClicked":
//   {"type": "Button", "onClick": [{"message": "OnButtonClicked"}]}, {"type": "ButtonViewPresenter"}
// A group component on the same object is optional.
class ButtonViewPresenter : public ViewPresenter {
public:
    engine::Notification<> Clicked;

    void OnButtonClicked();
    void Show(bool show) override;
    void MakeInteractable(bool enable);
    // Indices beyond the images are ignored (set) or answer nothing (get).
    void SetSprite(int index, engine::Sprite sprite);
    engine::Sprite GetSprite(int index) const;
    engine::Image* GetImage(int index) const;

    void Awake() override;

private:
    engine::Button* _button = nullptr;
    std::vector<engine::Image*> _images;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycasts = false;
};

}  // namespace pellark
