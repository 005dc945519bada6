#pragma once
#include "engine/core/Json.h"
#include "ui/ButtonViewPresenter.h"
#include "ui/ImageViewPresenter.h"
#include "ui/ScreenViewPresenter.h"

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
