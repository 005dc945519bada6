/*
 * Lists the widgets of the prizes menu and extends Show to its particle effect, which is marked
 * WidgetShow::Own and so is switched here.
 */
#include "prizes/PrizesViewPresenter.h"

#include "engine/ui/UIParticleEffect.h"

namespace pellark {

std::vector<WidgetSlot> PrizesViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(BlockerBottomImage),
        PELLARK_WIDGET(BlockerTopImage),
        PELLARK_WIDGET(LogoBackgroundImage),
        PELLARK_WIDGET(TitleImage),
        PELLARK_WIDGET(LineImage),
        PELLARK_WIDGET(BallsButton),
        PELLARK_WIDGET(TablesButton),
        PELLARK_WIDGET(PrizesButton),
        PELLARK_WIDGET(FreeTicketsButton),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(DividerImage),
        PELLARK_WIDGET(MainMenuButton),
        PELLARK_WIDGET(Particles, WidgetShow::Own),
    };
}

void PrizesViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    // Follows the same flag as the panel, so the effect does not run on over another screen.
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
