#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The information overlay of the main menu: the version and three links, part of the front-end scene.
class InfoOverlayViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BlockerImage = nullptr;
    ImageViewPresenter* BackgroundImage = nullptr;
    LabelViewPresenter* TitleText = nullptr;
    LabelViewPresenter* VersionText = nullptr;
    ImageViewPresenter* LineImage = nullptr;
    ButtonViewPresenter* FanPageButton = nullptr;
    ButtonViewPresenter* MoreGamesButton = nullptr;
    ButtonViewPresenter* WebsiteButton = nullptr;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
