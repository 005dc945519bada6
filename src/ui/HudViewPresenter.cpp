#include "ui/HudViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(HudViewPresenter);

std::vector<WidgetSlot> HudViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(GPButton),
        PELLARK_WIDGET(PauseButton),
        PELLARK_WIDGET(ScoreText),
    };
}

}  // namespace pellark
