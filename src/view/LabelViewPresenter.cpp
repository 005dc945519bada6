/*
 * Reads and writes the text of a label and hides it through a canvas group. The two are searched
 * in opposite directions from this object: the group upwards, the label downwards.
 */
#include "view/LabelViewPresenter.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

void LabelViewPresenter::Awake() {
    // Labels below the same group share it, so hiding one of them hides the others as well.
    _canvasGroup = gameObject().GetComponentInParent<engine::CanvasGroup>();
    _text = gameObject().GetComponentInChildren<engine::Label>(true);
    _textRectTransform = _text ? _text->GetComponent<engine::RectTransform>() : nullptr;
    _canvasGroupBlocksRaycast = _canvasGroup && _canvasGroup->blocksRaycasts;
}

// Without a label this is an empty string, the same as for a label with no text.
std::string LabelViewPresenter::GetText() const { return _text ? _text->text : std::string(); }

void LabelViewPresenter::SetText(const std::string& text) {
    if (_text) _text->text = text;
}

void LabelViewPresenter::SetColor(engine::Color color) {
    if (_text) _text->color = color;
}

float LabelViewPresenter::GetPreferredTextWidth() const { return _text ? _text->preferredWidth() : 0.0f; }

void LabelViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycast);
}

}  // namespace pellark
