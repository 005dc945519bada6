/*
 * Binds the loading screen's widgets and its list of dots, and shows or hides the dots along with
 * the rest.
 */
#include "app/LoadingViewPresenter.h"


namespace pellark {

void LoadingViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    ScreenViewPresenter::Read(j, ctx);
    BindList(j, ctx, "DotImages", DotImages);
}

std::vector<WidgetSlot> LoadingViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundBlackImage),
        PELLARK_WIDGET(BackgroundTopBlockerImage),
        PELLARK_WIDGET(BackgroundBottomBlockerImage),
        PELLARK_WIDGET(ClassicBackgroundImage),
        PELLARK_WIDGET(ClassicLogoImage),
        PELLARK_WIDGET(LoadingText),
        PELLARK_WIDGET(DownArrowImage),
        PELLARK_WIDGET(DeviceImage),
    };
}

void LoadingViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    // The dots' animation dims them through their groups; reset that first so hiding them wins.
    for (ImageViewPresenter* dot : DotImages) {
        if (!dot) continue;
        // LoadingController::ShowLoading dims the dots to 0.5 after calling Show, so this full
        // alpha does not spoil the start of the animation.
        dot->SetAlpha(1.0f);
        dot->Show(show);
    }
}

}  // namespace pellark
