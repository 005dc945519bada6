#include "app/LoadingViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(LoadingViewPresenter);

void LoadingViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundBlackImage", BackgroundBlackImage);
    Bind(j, ctx, "BackgroundTopBlockerImage", BackgroundTopBlockerImage);
    Bind(j, ctx, "BackgroundBottomBlockerImage", BackgroundBottomBlockerImage);
    Bind(j, ctx, "ClassicBackgroundImage", ClassicBackgroundImage);
    Bind(j, ctx, "ClassicLogoImage", ClassicLogoImage);
    Bind(j, ctx, "LoadingText", LoadingText);
    BindList(j, ctx, "DotImages", DotImages);
    Bind(j, ctx, "DownArrowImage", DownArrowImage);
    Bind(j, ctx, "DeviceImage", DeviceImage);
}

void LoadingViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundBlackImage, BackgroundTopBlockerImage, BackgroundBottomBlockerImage,
                ClassicBackgroundImage, ClassicLogoImage, LoadingText);
    // The dots' animation dims them through their groups; reset that first so hiding them wins.
    for (ImageViewPresenter* dot : DotImages) {
        if (!dot) continue;
        dot->SetAlpha(1.0f);
        dot->Show(show);
    }
    ShowWidgets(show, DownArrowImage, DeviceImage);
}

}  // namespace pellark
