/*
 * Gives controllers access to an image's colour, sprite, position and width without touching
 * engine components. Awake finds the parts; before it, or when a part is missing, setters do
 * nothing and getters return zero or an empty value.
 */
#include "view/ImageViewPresenter.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

void ImageViewPresenter::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _image = GetComponent<engine::Image>();
    // The group may belong to an ancestor, in which case hiding or fading this image affects
    // everything else under that group too.
    _canvasGroup = gameObject().GetComponentInParent<engine::CanvasGroup>();
    _canvasGroupBlocksRaycast = _canvasGroup && _canvasGroup->blocksRaycasts;
}

void ImageViewPresenter::SetColor(engine::Color color) {
    if (_image) _image->color = color;
}

void ImageViewPresenter::SetAlpha(float alpha) {
    // Changes the group rather than the image's own colour, so an alpha given to SetColor is kept
    // separately.
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

float ImageViewPresenter::GetWidth() const { return _rectTransform ? _rectTransform->rect().width : 0.0f; }

void ImageViewPresenter::SetSpriteImage(engine::Sprite sprite) {
    if (_image) _image->SetSprite(std::move(sprite));
}

engine::Sprite ImageViewPresenter::GetSpriteImage() const { return _image ? _image->sprite() : engine::Sprite{}; }

engine::Vec3 ImageViewPresenter::GetLocalPosition() const {
    return _rectTransform ? _rectTransform->localPosition() : engine::Vec3{};
}

void ImageViewPresenter::SetLocalPosition(engine::Vec3 position) {
    if (_rectTransform) _rectTransform->SetLocalPosition(position);
}

void ImageViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycast);
}

}  // namespace pellark
