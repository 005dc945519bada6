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
    for (ImageViewPresenter* dot : DotImages) {
        if (!dot) continue;
        dot->Show(show);
        dot->SetAlpha(1.0f);
    }
    ShowWidgets(show, DownArrowImage, DeviceImage);
}

}  // namespace pellark
