#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The enlarged icon of one item; the whole overlay is one button that closes it.
class PrizesOverlayViewPresenter : public ScreenViewPresenter {
public:
    ButtonViewPresenter* PrizeButton = nullptr;
    ImageViewPresenter* IconImage = nullptr;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
