#pragma once
#include "engine/core/Ref.h"
#include "view/ViewPresenter.h"

namespace pellark {

// One step of a view stack. The views are held by handles that read as null once their panel is
// destroyed, so a stack that outlives a panel skips it instead of touching freed memory.
struct ViewMessage {
    engine::Ref<ViewPresenter> nextView;      // the view this step showed
    engine::Ref<ViewPresenter> previousView;  // the view current when the step was taken; null on an empty stack
};

}  // namespace pellark
