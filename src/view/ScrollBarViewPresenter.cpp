/*
 * Turns a scroll bar's bound change message into the ValueChanged notification with the value as a
 * float. Drags and SetValue calls that change the bar take the same path, so a subscriber that
 * calls SetValue can be notified again from within its handler.
 */
#include "view/ScrollBarViewPresenter.h"

#include "engine/core/NumberText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"

namespace pellark {

void ScrollBarViewPresenter::Awake() {
    _scrollBar = GetComponent<engine::Scrollbar>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _canvasGroupBlocksRaycasts = _canvasGroup && _canvasGroup->blocksRaycasts;
    RegisterMessage("OnValueChanged", [this](const std::string& arg) {
        float v = 0;
        // A binding that sends no value still reports the bar's own.
        if (!engine::NumberText::Read(arg, v)) v = GetValue();
        OnValueChanged(v);
    });
}

void ScrollBarViewPresenter::OnValueChanged(float value) {
    // Skips building the event arguments when nobody listens.
    if (ValueChanged.empty()) return;
    ValueChanged.Raise(this, FloatEventArgs(value));
}

void ScrollBarViewPresenter::SetValue(float value) {
    if (_scrollBar) _scrollBar->SetValue(value);
}

float ScrollBarViewPresenter::GetValue() const { return _scrollBar ? _scrollBar->value() : 0.0f; }

void ScrollBarViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycasts);
}

}  // namespace pellark
