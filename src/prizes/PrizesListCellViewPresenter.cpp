/*
 * Names the widgets of one list cell for the screen base class and gives the starting visibility
 * of those that are not shown at once. OwnedImage alone passes false as well, which lets a cell
 * panel go without it.
 */
#include "prizes/PrizesListCellViewPresenter.h"

namespace pellark {

std::vector<WidgetSlot> PrizesListCellViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(CellBackgroundImage),
        PELLARK_WIDGET(IconButton, WidgetShow::Hidden),
        PELLARK_WIDGET(UseButton, WidgetShow::Hidden),
        PELLARK_WIDGET(NumText, WidgetShow::Hidden),
        PELLARK_WIDGET(IconBoxImage),
        PELLARK_WIDGET(SelectedImage, WidgetShow::Hidden),
        PELLARK_WIDGET(GPImage, WidgetShow::Hidden),
        PELLARK_WIDGET(LockImage, WidgetShow::Hidden),
        PELLARK_WIDGET(FreeTicketsImage, WidgetShow::Hidden),
        PELLARK_WIDGET(FreeTicketsText, WidgetShow::Hidden),
        PELLARK_WIDGET(FreeTicketsButton, WidgetShow::Hidden),
        PELLARK_WIDGET(NameText, WidgetShow::Hidden),
        PELLARK_WIDGET(OwnedImage, WidgetShow::Hidden, false),
    };
}

}  // namespace pellark
