/*
 * Connects an engine button to its controller: the click arrives as a bound message, passes
 * through OnButtonClicked and leaves as the Clicked notification. Awake looks up the parts that
 * the other methods use, and each of them tolerates a missing part.
 */
#include "view/ButtonViewPresenter.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace pellark {

void ButtonViewPresenter::Awake() {
    _button = GetComponent<engine::Button>();
    _images = gameObject().GetComponentsInChildren<engine::Image>(true);
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // Read once, before any hiding through Show, so that showing again restores the panel's own
    // setting.
    _canvasGroupBlocksRaycasts = _canvasGroup && _canvasGroup->blocksRaycasts;
    RegisterMessage("OnButtonClicked", [this](const std::string&) { OnButtonClicked(); });
}

void ButtonViewPresenter::OnButtonClicked() { Clicked.Raise(this); }

void ButtonViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    if (_button) {
        _button->SetEnabled(show);
        // Showing overrides an earlier MakeInteractable(false), so a button that should appear
        // disabled must be disabled after Show(true).
        MakeInteractable(show);
    }
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycasts);
}

void ButtonViewPresenter::MakeInteractable(bool enable) {
    if (_button) _button->interactable = enable;
}

void ButtonViewPresenter::SetSprite(int index, engine::Sprite sprite) {
    if (engine::Image* image = GetImage(index)) image->SetSprite(std::move(sprite));
}

engine::Sprite ButtonViewPresenter::GetSprite(int index) const {
    engine::Image* image = GetImage(index);
    return image ? image->sprite() : engine::Sprite{};
}

engine::Image* ButtonViewPresenter::GetImage(int index) const {
    // With three images, 0 to 2 are valid, while -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= _images.size()) return nullptr;
    return _images[static_cast<size_t>(index)];
}

}  // namespace pellark
