#pragma once
#include <string>

#include "engine/core/Math.h"
#include "view/ViewPresenter.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace pellark {

// Wraps a label: the label on this object or its first descendant that has one, hidden through the
// group on this object or the nearest ancestor that has one.
class LabelViewPresenter : public ViewPresenter {
public:
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetColor(engine::Color color);
    float GetPreferredTextWidth() const;
    void Show(bool show) override;

    void Awake() override;

private:
    engine::Label* _text = nullptr;
    engine::RectTransform* _textRectTransform = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupBlocksRaycast = false;
};

}  // namespace pellark
