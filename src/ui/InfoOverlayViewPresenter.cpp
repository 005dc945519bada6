#include "ui/InfoOverlayViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(InfoOverlayViewPresenter);

void InfoOverlayViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BlockerImage", BlockerImage);
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "TitleText", TitleText);
    Bind(j, ctx, "VersionText", VersionText);
    Bind(j, ctx, "LineImage", LineImage);
    Bind(j, ctx, "FanPageButton", FanPageButton);
    Bind(j, ctx, "MoreGamesButton", MoreGamesButton);
    Bind(j, ctx, "WebsiteButton", WebsiteButton);
}

void InfoOverlayViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BlockerImage, BackgroundImage, TitleText, VersionText, LineImage, FanPageButton,
                MoreGamesButton, WebsiteButton);
}

}  // namespace pellark
