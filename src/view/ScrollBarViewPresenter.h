#pragma once
#include "engine/core/Notification.h"
#include "view/EventArgs.h"
#include "view/ViewPresenter.h"

namespace engine {
class Scrollbar;
}

namespace pellark {

// Wraps a scroll bar (the pause screen's slider). The panel binds the bar's change to "OnValueChanged":
//   {"type": "Scrollbar", "onValueChanged": [{"message": "OnValueChanged"}]}, {"type": "ScrollBarViewPresenter"}
class ScrollBarViewPresenter : public ViewPresenter {
public:
    engine::Notification<FloatEventArgs> ValueChanged;

    void OnValueChanged(float value);
    // Raises ValueChanged, as a drag does, only when the value changes.
    void SetValue(float value);
    float GetValue() const;
    void Show(bool show) override;

    void Awake() override;

private:
    engine::Scrollbar* _scrollBar = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycasts = false;
};

}  // namespace pellark
