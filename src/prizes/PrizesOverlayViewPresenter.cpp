/*
 * Lists the overlay's two widgets, the closing button and the enlarged icon.
 */
#include "prizes/PrizesOverlayViewPresenter.h"


namespace pellark {

std::vector<WidgetSlot> PrizesOverlayViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(PrizeButton),
        PELLARK_WIDGET(IconImage, WidgetShow::Own),
    };
}

}  // namespace pellark
