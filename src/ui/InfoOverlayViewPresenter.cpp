/*
 * Hands the ScreenViewPresenter base the overlay's eight widget fields as slots; none of them
 * names a show mode, so the macro's default applies.
 */
#include "ui/InfoOverlayViewPresenter.h"


namespace pellark {

std::vector<WidgetSlot> InfoOverlayViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BlockerImage),
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(TitleText),
        PELLARK_WIDGET(VersionText),
        PELLARK_WIDGET(LineImage),
        PELLARK_WIDGET(FanPageButton),
        PELLARK_WIDGET(MoreGamesButton),
        PELLARK_WIDGET(WebsiteButton),
    };
}

}  // namespace pellark
