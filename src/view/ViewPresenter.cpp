/*
 * Tracks a presenter's visible flag and fades a canvas group in or out without touching its
 * object.
 */
#include "view/ViewPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace pellark {

void ViewPresenter::Show(bool show) { _isVisible = show; }

std::string ViewPresenter::GetName() const { return gameObject().name(); }

void ViewPresenter::ShowGroup(engine::CanvasGroup* group, bool show, bool blocksRaycastsWhenShown) {
    // A null group is ignored, so callers need no check.
    if (!group) return;
    group->alpha = show ? 1.0f : 0.0f;
    group->blocksRaycasts = show && blocksRaycastsWhenShown;
}

}  // namespace pellark
