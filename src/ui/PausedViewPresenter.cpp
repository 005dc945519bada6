/*
 * Hands the ScreenViewPresenter base the pause panel's fields as slots, all with the macro's
 * default show mode. The entries name the fields themselves, so the spelling SensivitiySliderText
 * has to stay the same here and in the class.
 */
#include "ui/PausedViewPresenter.h"


namespace pellark {

std::vector<WidgetSlot> PausedViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(BackgroundBlackImage),
        PELLARK_WIDGET(BackgroundImage),
        PELLARK_WIDGET(HorizontalRuleImage),
        PELLARK_WIDGET(TitleImage),
        PELLARK_WIDGET(ResumeButton),
        PELLARK_WIDGET(PrizesButton),
        PELLARK_WIDGET(AudioToggle),
        PELLARK_WIDGET(TiltToggle),
        PELLARK_WIDGET(SensivitiySliderText),
        PELLARK_WIDGET(SensitivitySliderBackgroundImage),
        PELLARK_WIDGET(SensitivityScrollBar),
        PELLARK_WIDGET(BottomMenuImage),
        PELLARK_WIDGET(BottomDividerImage),
        PELLARK_WIDGET(MainMenuButton),
        PELLARK_WIDGET(RestartButton),
    };
}

}  // namespace pellark
