/*
 * Lists the widgets of the games-played panel together with the visibility they start with.
 */
#include "prizes/GPViewPresenter.h"


namespace pellark {

// The four titles start hidden because GPController turns on the one that suits the menu. The
// others take the default, and the controller hides those that don't fit the reward, for instance
// the icon when the reward is tickets.
std::vector<WidgetSlot> GPViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundBlackImage),
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(HorizontalRuleImage),
        PELLARK_WIDGET(TitleGamesPlayedImage, WidgetShow::Hidden),
        PELLARK_WIDGET(TitleExtraTicketsImage, WidgetShow::Hidden),
        PELLARK_WIDGET(TitleNewBallImage, WidgetShow::Hidden),
        PELLARK_WIDGET(TitleNewPrizeImage, WidgetShow::Hidden),
        PELLARK_WIDGET(ResumeButton),
        PELLARK_WIDGET(LogoImage),
        PELLARK_WIDGET(GPImage),
        PELLARK_WIDGET(GPBoxImage),
        PELLARK_WIDGET(GPDataText),
        PELLARK_WIDGET(NextText),
        PELLARK_WIDGET(NextBoxImage),
        PELLARK_WIDGET(NextDataText),
        PELLARK_WIDGET(RewardText),
        PELLARK_WIDGET(RewardBoxImage),
        PELLARK_WIDGET(RewardIconImage),
        PELLARK_WIDGET(RewardTicketIconImage),
        PELLARK_WIDGET(RewardLockImage),
        PELLARK_WIDGET(NumTicketsData),
        PELLARK_WIDGET(RewardNameText),
    };
}

}  // namespace pellark
