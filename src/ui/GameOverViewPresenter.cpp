/*
 * Lists the game-over panel's widgets and fits the panel's height to whether the watch button is
 * shown.
 */
#include "ui/GameOverViewPresenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

// Widgets marked Hidden wait for the controller: HandleMultiplier reveals the multiplier line,
// ShowWatchBest the watch button, and the count the ribbon.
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

void GameOverViewPresenter::ShowWatchBest(bool show) {
    if (!WatchBestButton) return;
    // Done before the layout lookups, so the button is right even if the panel cannot be resized.
    WatchBestButton->Show(show);
    auto rect = [](ViewPresenter* v) { return v ? v->gameObject().GetComponent<engine::RectTransform>() : nullptr; };
    engine::RectTransform* panel = rect(BackgroundImage);
    engine::RectTransform* watch = rect(WatchBestButton);
    engine::RectTransform* above = rect(FacebookButton);
    if (!panel || !watch || !above) return;
    // Measured on the first call only. Later calls start from these values, so hiding the button
    // twice does not shrink the panel twice.
    if (fullPanelHeight_ < 0) {
        fullPanelHeight_ = panel->sizeDelta.y;
        fullPanelY_ = panel->anchoredPosition.y;
    }
    auto bottomOf = [](const engine::RectTransform* r) { return r->anchoredPosition.y - r->sizeDelta.y * r->pivot.y; };
    // The strip between the two buttons' lower edges: with edges at -340 and -440 it is 100. The
    // max gives 0 if the watch button does not reach lower.
    const float band = show ? 0 : std::max(0.0f, bottomOf(above) - bottomOf(watch));
    panel->sizeDelta.y = fullPanelHeight_ - band;
    // Keeps the top edge in place while the bottom rises. With height 1000, pivot 0.5 and a band
    // of 100, the height becomes 900 and y rises by 50, so the top stays 500 above the old y.
    panel->anchoredPosition.y = fullPanelY_ + band * (1 - panel->pivot.y);
}

}  // namespace pellark
