#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The games-played panel: the count, the next milestone and its reward. One panel serves the
// games-played menu and the reward menu; each menu reveals its own title.
class GPViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundBlackImage = nullptr;
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* HorizontalRuleImage = nullptr;
    ImageViewPresenter* TitleGamesPlayedImage = nullptr;
    ImageViewPresenter* TitleExtraTicketsImage = nullptr;
    ImageViewPresenter* TitleNewBallImage = nullptr;
    ImageViewPresenter* TitleNewPrizeImage = nullptr;
    ButtonViewPresenter* ResumeButton = nullptr;
    ImageViewPresenter* LogoImage = nullptr;
    ImageViewPresenter* GPImage = nullptr;
    ImageViewPresenter* GPBoxImage = nullptr;
    LabelViewPresenter* GPDataText = nullptr;
    LabelViewPresenter* NextText = nullptr;
    ImageViewPresenter* NextBoxImage = nullptr;
    LabelViewPresenter* NextDataText = nullptr;
    LabelViewPresenter* RewardText = nullptr;
    ImageViewPresenter* RewardBoxImage = nullptr;
    ImageViewPresenter* RewardIconImage = nullptr;
    ImageViewPresenter* RewardTicketIconImage = nullptr;
    ImageViewPresenter* RewardLockImage = nullptr;
    LabelViewPresenter* NumTicketsData = nullptr;
    // The item's name under its icon: the icons carry no words.
    LabelViewPresenter* RewardNameText = nullptr;

    // The four titles stay hidden; the menus show the one that applies.

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
