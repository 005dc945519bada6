/*
 * Finds the parts of a scroll area by fixed child names and lets a list controller size the
 * content, read both heights and set the scroll position. Everything is looked up once in Awake,
 * so children added or renamed later are not noticed.
 */
#include "view/ScrollViewPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace pellark {

namespace {
// Looks one level down only, so an object called "Content" deeper inside a list cell is not
// mistaken for the real one. The first match wins, and a null parent gives null, which lets
// lookups be chained.
engine::Transform* DirectChild(engine::Transform* parent, const char* name) {
    if (!parent) return nullptr;
    for (engine::Transform* c : parent->children())
        if (c->gameObject().name() == name) return c;
    return nullptr;
}
}  // namespace

void ScrollViewPresenter::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _canvasGroupBlocksRaycasts = _canvasGroup && _canvasGroup->blocksRaycasts;
    engine::Transform* viewport = DirectChild(&transform(), "Viewport");
    // If "Viewport" is missing this is null too, and both heights then read as 0.
    _contentTransform = DirectChild(viewport, "Content");
    _contentRectTransform = _contentTransform ? _contentTransform->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    _viewportRectTransform = viewport ? viewport->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    _scrollRect = GetComponent<engine::ScrollRect>();
}

void ScrollViewPresenter::SetContentHeight(float height) {
    if (_contentRectTransform)
        _contentRectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

float ScrollViewPresenter::GetContentHeight() const {
    return _contentRectTransform ? _contentRectTransform->rect().height : 0.0f;
}

void ScrollViewPresenter::SetVerticalNormalizedPosition(float pos) {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(pos);
}

float ScrollViewPresenter::GetViewportHeight() const {
    return _viewportRectTransform ? _viewportRectTransform->rect().height : 0.0f;
}

void ScrollViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowGroup(_canvasGroup, show, _canvasGroupBlocksRaycasts);
}

}  // namespace pellark
