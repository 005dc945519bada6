#include "prizes/PrizesViewPresenter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIParticleEffect.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesViewPresenter);

void PrizesViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "BlockerBottomImage", BlockerBottomImage);
    Bind(j, ctx, "BlockerTopImage", BlockerTopImage);
    Bind(j, ctx, "LogoBackgroundImage", LogoBackgroundImage);
    Bind(j, ctx, "TitleImage", TitleImage);
    Bind(j, ctx, "LineImage", LineImage);
    Bind(j, ctx, "BallsButton", BallsButton);
    Bind(j, ctx, "TablesButton", TablesButton);
    Bind(j, ctx, "PrizesButton", PrizesButton);
    Bind(j, ctx, "FreeTicketsButton", FreeTicketsButton);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "DividerImage", DividerImage);
    Bind(j, ctx, "MainMenuButton", MainMenuButton);
    Bind(j, ctx, "Particles", Particles);
}

void PrizesViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundImage, BlockerBottomImage, BlockerTopImage, LogoBackgroundImage, TitleImage, LineImage,
                BallsButton, TablesButton, PrizesButton, FreeTicketsButton, BottomMenuImage, DividerImage,
                MainMenuButton);
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
