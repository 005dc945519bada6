#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "view/ViewPresenter.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace pellark {

// Wraps an image on the same object, hidden through the group on it or its nearest ancestor.
class ImageViewPresenter : public ViewPresenter {
public:
    void SetColor(engine::Color color);
    // The group's opacity only: visibility and pointer hits stay as they are.
    void SetAlpha(float alpha);
    float GetWidth() const;
    void SetSpriteImage(engine::Sprite sprite);
    engine::Sprite GetSpriteImage() const;
    engine::Vec3 GetLocalPosition() const;
    void SetLocalPosition(engine::Vec3 position);
    void Show(bool show) override;

    void Awake() override;

private:
    engine::RectTransform* _rectTransform = nullptr;
    engine::Image* _image = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycast = false;
};

}  // namespace pellark
