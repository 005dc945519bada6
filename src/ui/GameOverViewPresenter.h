#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The game-over screen: score, high score, the game's tickets with the multiplier line, the new
// total, and the social, game-service, main-menu and restart buttons.
class GameOverViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundBlackImage = nullptr;
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* HorizontalRuleImage = nullptr;
    ImageViewPresenter* TitleImage = nullptr;
    ImageViewPresenter* LogoImage = nullptr;
    LabelViewPresenter* ScoreText = nullptr;
    ImageViewPresenter* ScoreBoxImage = nullptr;
    LabelViewPresenter* ScoreDataText = nullptr;
    LabelViewPresenter* HighScoreText = nullptr;
    ImageViewPresenter* HighScoreBoxImage = nullptr;
    LabelViewPresenter* HighScoreDataText = nullptr;
    LabelViewPresenter* TicketsText = nullptr;
    ImageViewPresenter* TicketsBoxImage = nullptr;
    LabelViewPresenter* TicketsDataText = nullptr;
    LabelViewPresenter* TotalTicketsText = nullptr;
    ImageViewPresenter* TotalTicketsBoxImage = nullptr;
    LabelViewPresenter* TotalTicketsDataText = nullptr;
    ImageViewPresenter* MultiplierBoxImage = nullptr;
    LabelViewPresenter* MultiplierDataText = nullptr;
    LabelViewPresenter* MultiplierXText = nullptr;
    LabelViewPresenter* MultiplierText = nullptr;
    ButtonViewPresenter* FacebookButton = nullptr;
    ButtonViewPresenter* GooglePlayButton = nullptr;  // optional
    // Shown when the game just played became the best game, which it offers to watch.
    ButtonViewPresenter* WatchBestButton = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    ButtonViewPresenter* MainMenuButton = nullptr;
    ImageViewPresenter* BottomDividerImage = nullptr;
    ButtonViewPresenter* RestartButton = nullptr;
    // Optional: the ribbon shown when the game beat the high score.
    ImageViewPresenter* NewHighScoreImage = nullptr;

    // The multiplier line stays hidden here; the controller reveals it once the screen is up.

    // Shows or hides the best game's button; without it the panel ends under the row above, so no
    // empty band is left where the button would be.
    void ShowWatchBest(bool show);

protected:
    std::vector<WidgetSlot> Widgets() override;

private:
    float fullPanelHeight_ = -1;
    float fullPanelY_ = 0;
};

}  // namespace pellark
