#pragma once
#include "view/ViewPresenter.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace pellark {

// Wraps a scroll area: the scroll area and group on this object, its direct child "Viewport" and that
// one's direct child "Content", where list cells go.
class ScrollViewPresenter : public ViewPresenter {
public:
    engine::Transform* GetContentTransform() const { return _contentTransform; }
    // Changes the content's height, keeping its anchors.
    void SetContentHeight(float height);
    float GetContentHeight() const;
    // 0 = bottom, 1 = top.
    void SetVerticalNormalizedPosition(float pos);
    float GetViewportHeight() const;
    void Show(bool show) override;

    void Awake() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycasts = false;
    engine::Transform* _contentTransform = nullptr;
    engine::RectTransform* _contentRectTransform = nullptr;
    engine::RectTransform* _viewportRectTransform = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;
};

}  // namespace pellark
