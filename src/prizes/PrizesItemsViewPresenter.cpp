/*
 * Lists the panel's widgets for the base class and keeps the particle effect in step with the
 * panel's visibility.
 */
#include "prizes/PrizesItemsViewPresenter.h"

#include "engine/ui/UIParticleEffect.h"

namespace pellark {

std::vector<WidgetSlot> PrizesItemsViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(BlockerBottomImage),
        PELLARK_WIDGET(BlockerTopImage),
        PELLARK_WIDGET(BackgroundLogoImage),
        PELLARK_WIDGET(ScrollView),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(DividerImage),
        PELLARK_WIDGET(BackButton),
        PELLARK_WIDGET(Particles, WidgetShow::Own, false),
    };
}

// The particle slot is marked WidgetShow::Own, and the effect is switched here, after the base
// class has handled the panel.
void PrizesItemsViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
