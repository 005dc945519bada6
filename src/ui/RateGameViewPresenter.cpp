/*
 * Supplies the widget table from which the base class binds and shows the rate panel, and switches
 * the particle effect separately.
 */
#include "ui/RateGameViewPresenter.h"

#include "engine/ui/UIParticleEffect.h"

namespace pellark {

std::vector<WidgetSlot> RateGameViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundBlackImage),
        PELLARK_WIDGET(BlockerBottomImage),
        PELLARK_WIDGET(BlockerTopImage),
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(TitleText),
        PELLARK_WIDGET(Star1Image),
        PELLARK_WIDGET(Star2Image),
        PELLARK_WIDGET(Star3Image),
        PELLARK_WIDGET(Star4Image),
        PELLARK_WIDGET(Star5Image),
        PELLARK_WIDGET(Description1Text),
        PELLARK_WIDGET(Description2Text),
        PELLARK_WIDGET(RateButton),
        PELLARK_WIDGET(NoButton),
        PELLARK_WIDGET(Particles, WidgetShow::Own),
    };
}

void RateGameViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    // The table marks Particles as WidgetShow::Own, so its visibility is handled here, after the
    // base has dealt with the others. The check covers a panel without the effect.
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
