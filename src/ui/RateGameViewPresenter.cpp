#include "ui/RateGameViewPresenter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIParticleEffect.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(RateGameViewPresenter);

void RateGameViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundBlackImage", BackgroundBlackImage);
    Bind(j, ctx, "BlockerBottomImage", BlockerBottomImage);
    Bind(j, ctx, "BlockerTopImage", BlockerTopImage);
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "TitleText", TitleText);
    Bind(j, ctx, "Star1Image", Star1Image);
    Bind(j, ctx, "Star2Image", Star2Image);
    Bind(j, ctx, "Star3Image", Star3Image);
    Bind(j, ctx, "Star4Image", Star4Image);
    Bind(j, ctx, "Star5Image", Star5Image);
    Bind(j, ctx, "Description1Text", Description1Text);
    Bind(j, ctx, "Description2Text", Description2Text);
    Bind(j, ctx, "RateButton", RateButton);
    Bind(j, ctx, "NoButton", NoButton);
    Bind(j, ctx, "Particles", Particles);
}

void RateGameViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundBlackImage, BlockerBottomImage, BlockerTopImage, BackgroundImage, BottomMenuImage,
                TitleText, Star1Image, Star2Image, Star3Image, Star4Image, Star5Image, Description1Text,
                Description2Text, RateButton, NoButton);
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
