#include "prizes/GPViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(GPViewPresenter);

void GPViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundBlackImage", BackgroundBlackImage);
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "HorizontalRuleImage", HorizontalRuleImage);
    Bind(j, ctx, "TitleGamesPlayedImage", TitleGamesPlayedImage);
    Bind(j, ctx, "TitleExtraTicketsImage", TitleExtraTicketsImage);
    Bind(j, ctx, "TitleNewBallImage", TitleNewBallImage);
    Bind(j, ctx, "TitleNewPrizeImage", TitleNewPrizeImage);
    Bind(j, ctx, "ResumeButton", ResumeButton);
    Bind(j, ctx, "LogoImage", LogoImage);
    Bind(j, ctx, "GPImage", GPImage);
    Bind(j, ctx, "GPBoxImage", GPBoxImage);
    Bind(j, ctx, "GPDataText", GPDataText);
    Bind(j, ctx, "NextText", NextText);
    Bind(j, ctx, "NextBoxImage", NextBoxImage);
    Bind(j, ctx, "NextDataText", NextDataText);
    Bind(j, ctx, "RewardText", RewardText);
    Bind(j, ctx, "RewardBoxImage", RewardBoxImage);
    Bind(j, ctx, "RewardIconImage", RewardIconImage);
    Bind(j, ctx, "RewardTicketIconImage", RewardTicketIconImage);
    Bind(j, ctx, "RewardLockImage", RewardLockImage);
    Bind(j, ctx, "NumTicketsData", NumTicketsData);
}

void GPViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundBlackImage, BackgroundImage, HorizontalRuleImage, ResumeButton, LogoImage, GPImage,
                GPBoxImage, GPDataText, NextText, NextBoxImage, NextDataText, RewardText, RewardBoxImage,
                RewardIconImage, RewardLockImage, RewardTicketIconImage, NumTicketsData);
    ShowWidgets(false, TitleGamesPlayedImage, TitleExtraTicketsImage, TitleNewBallImage, TitleNewPrizeImage);
}

}  // namespace pellark
