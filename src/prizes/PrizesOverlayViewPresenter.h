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

    void Show(bool show) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;
};

}  // namespace pellark
