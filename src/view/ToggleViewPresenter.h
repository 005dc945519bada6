#pragma once
#include <vector>

#include "engine/core/Notification.h"
#include "view/ViewPresenter.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace pellark {

// Wraps a toggle. The panel binds the toggle's change to the message "OnValueChanged":
//   {"type": "Toggle", "onValueChanged": [{"message": "OnValueChanged"}]}, {"type": "ToggleViewPresenter"}
class ToggleViewPresenter : public ViewPresenter {
public:
    engine::Notification<> ValueChanged;

    void OnValueChanged();
    bool IsOn() const;
    // Raises ValueChanged, as a tap does, only when the state changes.
    void SetIsOn(bool isOn);
    void MakeInteractable(bool enable);
    void Show(bool show) override;

    void Awake() override;

private:
    engine::Toggle* _toggle = nullptr;
    std::vector<engine::Image*> _images;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycasts = false;
};

}  // namespace pellark
