#include "ui/MainMenuViewPresenter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIParticleEffect.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(MainMenuViewPresenter);

void MainMenuViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "BlockerTopImage", BlockerTopImage);
    Bind(j, ctx, "BlockerBottomImage", BlockerBottomImage);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "BottomMenuDivider1Image", BottomMenuDivider1Image);
    Bind(j, ctx, "BottomMenuDivider2Image", BottomMenuDivider2Image);
    Bind(j, ctx, "LogoImage", LogoImage);
    Bind(j, ctx, "LogoBackingImage", LogoBackingImage);
    Bind(j, ctx, "PlayButton", PlayButton);
    Bind(j, ctx, "PrizesButton", PrizesButton);
    Bind(j, ctx, "RateButton", RateButton);
    Bind(j, ctx, "InfoToggle", InfoToggle);
    Bind(j, ctx, "AudioToggle", AudioToggle);
    Bind(j, ctx, "SocialGooglePlayButton", SocialGooglePlayButton);
    Bind(j, ctx, "Particles", Particles);
}

void MainMenuViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundImage, BlockerTopImage, BlockerBottomImage, BottomMenuImage, BottomMenuDivider1Image,
                BottomMenuDivider2Image, LogoImage, LogoBackingImage, PlayButton, PrizesButton, RateButton);
    ShowWidgets(false, InfoToggle);
    ShowWidgets(show, AudioToggle);
    if (SocialGooglePlayButton) {
        SocialGooglePlayButton->Show(false);
        SocialGooglePlayButton->Show(show);
    }
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
