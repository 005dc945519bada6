/*
 * Lists the menu's widgets and extends showing and hiding to the two that carry WidgetShow::Own
 * and are handled by hand. InfoToggle starts hidden, until the controller's Setup picks it or
 * Rate.
 */
#include "ui/MainMenuViewPresenter.h"

#include "engine/ui/UIParticleEffect.h"

namespace pellark {

std::vector<WidgetSlot> MainMenuViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(BlockerTopImage),
        PELLARK_WIDGET(BlockerBottomImage),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(BottomMenuDivider1Image),
        PELLARK_WIDGET(BottomMenuDivider2Image),
        PELLARK_WIDGET(LogoImage),
        PELLARK_WIDGET(LogoBackingImage),
        PELLARK_WIDGET(PlayButton),
        PELLARK_WIDGET(PrizesButton),
        PELLARK_WIDGET(RateButton),
        PELLARK_WIDGET(InfoToggle, WidgetShow::Hidden),
        PELLARK_WIDGET(AudioToggle),
        PELLARK_WIDGET(SocialGooglePlayButton, WidgetShow::Own),
        PELLARK_WIDGET(Particles, WidgetShow::Own),
    };
}

void MainMenuViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    // The button is hidden first, so a Show(true) follows a Show(false) even when it was already
    // visible. Both Own widgets may be absent.
    if (SocialGooglePlayButton) {
        SocialGooglePlayButton->Show(false);
        SocialGooglePlayButton->Show(show);
    }
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
