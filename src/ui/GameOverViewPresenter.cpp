#include "ui/GameOverViewPresenter.h"


namespace pellark {

std::vector<WidgetSlot> GameOverViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundBlackImage),
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(HorizontalRuleImage),
        PELLARK_WIDGET(TitleImage),
        PELLARK_WIDGET(LogoImage),
        PELLARK_WIDGET(ScoreText),
        PELLARK_WIDGET(ScoreBoxImage),
        PELLARK_WIDGET(ScoreDataText),
        PELLARK_WIDGET(HighScoreText),
        PELLARK_WIDGET(HighScoreBoxImage),
        PELLARK_WIDGET(HighScoreDataText),
        PELLARK_WIDGET(TicketsText),
        PELLARK_WIDGET(TicketsBoxImage),
        PELLARK_WIDGET(TicketsDataText),
        PELLARK_WIDGET(TotalTicketsText),
        PELLARK_WIDGET(TotalTicketsBoxImage),
        PELLARK_WIDGET(TotalTicketsDataText),
        PELLARK_WIDGET(MultiplierBoxImage, WidgetShow::Hidden),
        PELLARK_WIDGET(MultiplierDataText, WidgetShow::Hidden),
        PELLARK_WIDGET(MultiplierXText, WidgetShow::Hidden),
        PELLARK_WIDGET(MultiplierText, WidgetShow::Hidden),
        PELLARK_WIDGET(FacebookButton),
        PELLARK_WIDGET(GooglePlayButton),
        PELLARK_WIDGET(WatchBestButton, WidgetShow::Hidden),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(MainMenuButton),
        PELLARK_WIDGET(BottomDividerImage),
        PELLARK_WIDGET(RestartButton),
        PELLARK_WIDGET(NewHighScoreImage, WidgetShow::Hidden, false),
    };
}

}  // namespace pellark
