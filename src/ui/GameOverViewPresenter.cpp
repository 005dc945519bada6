#include "ui/GameOverViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(GameOverViewPresenter);

void GameOverViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundBlackImage", BackgroundBlackImage);
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "HorizontalRuleImage", HorizontalRuleImage);
    Bind(j, ctx, "TitleImage", TitleImage);
    Bind(j, ctx, "LogoImage", LogoImage);
    Bind(j, ctx, "ScoreText", ScoreText);
    Bind(j, ctx, "ScoreBoxImage", ScoreBoxImage);
    Bind(j, ctx, "ScoreDataText", ScoreDataText);
    Bind(j, ctx, "HighScoreText", HighScoreText);
    Bind(j, ctx, "HighScoreBoxImage", HighScoreBoxImage);
    Bind(j, ctx, "HighScoreDataText", HighScoreDataText);
    Bind(j, ctx, "TicketsText", TicketsText);
    Bind(j, ctx, "TicketsBoxImage", TicketsBoxImage);
    Bind(j, ctx, "TicketsDataText", TicketsDataText);
    Bind(j, ctx, "TotalTicketsText", TotalTicketsText);
    Bind(j, ctx, "TotalTicketsBoxImage", TotalTicketsBoxImage);
    Bind(j, ctx, "TotalTicketsDataText", TotalTicketsDataText);
    Bind(j, ctx, "MultiplierBoxImage", MultiplierBoxImage);
    Bind(j, ctx, "MultiplierDataText", MultiplierDataText);
    Bind(j, ctx, "MultiplierXText", MultiplierXText);
    Bind(j, ctx, "MultiplierText", MultiplierText);
    Bind(j, ctx, "FacebookButton", FacebookButton);
    Bind(j, ctx, "GooglePlayButton", GooglePlayButton);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "MainMenuButton", MainMenuButton);
    Bind(j, ctx, "BottomDividerImage", BottomDividerImage);
    Bind(j, ctx, "RestartButton", RestartButton);
}

void GameOverViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundBlackImage, BackgroundImage, HorizontalRuleImage, TitleImage, LogoImage, ScoreText,
                ScoreBoxImage, ScoreDataText, HighScoreText, HighScoreBoxImage, HighScoreDataText, TicketsText,
                TicketsBoxImage, TicketsDataText, TotalTicketsText, TotalTicketsBoxImage, TotalTicketsDataText);
    ShowWidgets(false, MultiplierBoxImage, MultiplierDataText, MultiplierXText, MultiplierText);
    ShowWidgets(show, FacebookButton, GooglePlayButton, BottomMenuImage, MainMenuButton, BottomDividerImage,
                RestartButton);
}

}  // namespace pellark
