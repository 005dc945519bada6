#include "ui/PausedViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PausedViewPresenter);

void PausedViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundBlackImage", BackgroundBlackImage);
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "HorizontalRuleImage", HorizontalRuleImage);
    Bind(j, ctx, "TitleImage", TitleImage);
    Bind(j, ctx, "ResumeButton", ResumeButton);
    Bind(j, ctx, "PrizesButton", PrizesButton);
    Bind(j, ctx, "AudioToggle", AudioToggle);
    Bind(j, ctx, "TiltToggle", TiltToggle);
    Bind(j, ctx, "SensivitiySliderText", SensivitiySliderText);
    Bind(j, ctx, "SensitivitySliderBackgroundImage", SensitivitySliderBackgroundImage);
    Bind(j, ctx, "SensitivityScrollBar", SensitivityScrollBar);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "BottomDividerImage", BottomDividerImage);
    Bind(j, ctx, "MainMenuButton", MainMenuButton);
    Bind(j, ctx, "RestartButton", RestartButton);
}

void PausedViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundBlackImage, BackgroundImage, HorizontalRuleImage, TitleImage, ResumeButton,
                PrizesButton, AudioToggle, TiltToggle, SensivitiySliderText, SensitivitySliderBackgroundImage,
                SensitivityScrollBar, BottomMenuImage, BottomDividerImage, MainMenuButton, RestartButton);
}

}  // namespace pellark
