#include "prizes/PrizesOverlayViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesOverlayViewPresenter);

void PrizesOverlayViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "PrizeButton", PrizeButton);
    Bind(j, ctx, "IconImage", IconImage);
}

void PrizesOverlayViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, PrizeButton);
}

}  // namespace pellark
