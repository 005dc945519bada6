#include "prizes/PrizesListCellViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesListCellViewPresenter);

void PrizesListCellViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "CellBackgroundImage", CellBackgroundImage);
    Bind(j, ctx, "IconButton", IconButton);
    Bind(j, ctx, "UseButton", UseButton);
    Bind(j, ctx, "NumText", NumText);
    Bind(j, ctx, "IconBoxImage", IconBoxImage);
    Bind(j, ctx, "SelectedImage", SelectedImage);
    Bind(j, ctx, "GPImage", GPImage);
    Bind(j, ctx, "LockImage", LockImage);
    Bind(j, ctx, "FreeTicketsImage", FreeTicketsImage);
    Bind(j, ctx, "FreeTicketsText", FreeTicketsText);
    Bind(j, ctx, "FreeTicketsButton", FreeTicketsButton);
}

void PrizesListCellViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, CellBackgroundImage, IconBoxImage);
    ShowWidgets(false, IconButton, UseButton, NumText, SelectedImage, GPImage, LockImage, FreeTicketsImage,
                FreeTicketsText, FreeTicketsButton);
}

}  // namespace pellark
