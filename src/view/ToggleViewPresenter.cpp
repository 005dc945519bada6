/*
 * Connects an engine toggle to its controller: a change arrives as a bound message and leaves as
 * ValueChanged. The notification carries no state, so a handler asks IsOn for it.
 */
#include "view/ToggleViewPresenter.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace pellark {

void ToggleViewPresenter::Awake() {
    _toggle = GetComponent<engine::Toggle>();
    _images = gameObject().GetComponentsInChildren<engine::Image>(true);
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _canvasGroupBlocksRaycasts = _canvasGroup && _canvasGroup->blocksRaycasts;
    RegisterMessage("OnValueChanged", [this](const std::string&) { OnValueChanged(); });
}

void ToggleViewPresenter::OnValueChanged() { ValueChanged.Raise(this); }

// A missing toggle reads as off.
bool ToggleViewPresenter::IsOn() const { return _toggle && _toggle->isOn(); }

void ToggleViewPresenter::SetIsOn(bool isOn) {
    // The toggle reports a real change through its bound message, which lands in OnValueChanged.
    if (_toggle) _toggle->SetIsOn(isOn);
}

void ToggleViewPresenter::MakeInteractable(bool enable) {
    if (_toggle) _toggle->interactable = enable;
}

void ToggleViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    if (_toggle) {
        _toggle->SetEnabled(show);
        // Showing makes the toggle interactable again even if it was disabled before, so
        // MakeInteractable(false) has to follow Show(true) to last.
        MakeInteractable(show);
    }
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycasts);
}

}  // namespace pellark
