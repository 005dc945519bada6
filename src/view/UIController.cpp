/*
 * Each forward move is stored as a pair of views, and moving back pops that pair and reverses its
 * hiding and showing.
 */
#include "view/UIController.h"

#include "online/Analytics.h"

namespace pellark {

void UIController::NextView(ViewPresenter* next) {
    ViewMessage message;
    // Read before the push: afterwards GetCurrentView would return next itself. On an empty stack
    // this handle is null, so nothing is hidden.
    message.previousView.Reset(GetCurrentView());
    message.nextView.Reset(next);
    if (next) Analytics::TrackScreen(next->GetName());
    _viewStack.push_back(message);
    if (ViewPresenter* previous = message.previousView.get()) previous->Show(false);
    if (next) next->Show(true);
}

bool UIController::PreviousView() {
    if (_viewStack.empty()) return false;
    ViewMessage top = _viewStack.back();
    bool shownAgain = false;
    if (ViewPresenter* next = top.nextView.get()) next->Show(false);
    if (ViewPresenter* previous = top.previousView.get()) {
        previous->Show(true);
        Analytics::TrackScreen(previous->GetName());
        shownAgain = true;
    }
    // The step goes even when its previous view is gone and the result is false.
    _viewStack.pop_back();
    return shownAgain;
}

ViewPresenter* UIController::GetCurrentView() const {
    return _viewStack.empty() ? nullptr : _viewStack.back().nextView.get();
}

ViewPresenter* UIController::CheckPreviousView() const {
    return _viewStack.empty() ? nullptr : _viewStack.back().previousView.get();
}

}  // namespace pellark
