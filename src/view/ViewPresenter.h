#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace pellark {

// Base of every presenter: the widgets of one panel or one widget, shown and hidden together. A
// presenter decides nothing; it turns widget input into notifications for its controller.
class ViewPresenter : public engine::Component {
public:
    virtual void Show(bool show);
    bool IsVisible() const { return _isVisible; }
    // The name of the presenter's object; the screen's name for analytics.
    std::string GetName() const;

protected:
    // Hiding means no opacity and no pointer hits, never removing the object, so the layout stays put.
    static void ShowGroup(engine::CanvasGroup* group, bool show, bool blocksRaycastsWhenShown);

private:
    bool _isVisible = true;
};

}  // namespace pellark
