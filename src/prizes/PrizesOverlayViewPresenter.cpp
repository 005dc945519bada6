/*
 * Lists the overlay's two widgets for the base class, with the icon marked WidgetShow::Own and the
 * button not.
 */
#include "prizes/PrizesOverlayViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesOverlayViewPresenter);

std::vector<WidgetSlot> PrizesOverlayViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(PrizeButton),
        PELLARK_WIDGET(IconImage, WidgetShow::Own),
    };
}

}  // namespace pellark
