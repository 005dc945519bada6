#pragma once
#include <vector>

#include "view/ViewMessage.h"

namespace pellark {

// A view stack: forward with NextView, back with PreviousView. Each view shown is reported to
// analytics as a screen, under its object's name.
class UIController {
public:
    void NextView(ViewPresenter* next);
    // Undoes the top step; true when a previous view was shown again.
    bool PreviousView();
    ViewPresenter* GetCurrentView() const;
    ViewPresenter* CheckPreviousView() const;
    size_t depth() const { return _viewStack.size(); }

private:
    std::vector<ViewMessage> _viewStack;
};

}  // namespace pellark
