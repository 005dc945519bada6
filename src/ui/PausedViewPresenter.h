/*
 * Declares the pause panel as a set of widget pointers that start null and are reported to the
 * base class through Widgets. PausedController loads the panel, connects its handlers to the
 * buttons, slider and switches, and holds the behaviour; this class has none.
 */
#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"
#include "view/ScrollBarViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace pellark {

// The pause screen: resume, main menu, restart, prizes, the sound and tilt switches and the throw
// sensitivity slider.
class PausedViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundBlackImage = nullptr;
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* HorizontalRuleImage = nullptr;
    ImageViewPresenter* TitleImage = nullptr;
    ButtonViewPresenter* ResumeButton = nullptr;
    ButtonViewPresenter* PrizesButton = nullptr;
    // Written by the controller when a table loads and read back in its handler, as is TiltToggle.
    ToggleViewPresenter* AudioToggle = nullptr;
    ToggleViewPresenter* TiltToggle = nullptr;
    LabelViewPresenter* SensivitiySliderText = nullptr;
    ImageViewPresenter* SensitivitySliderBackgroundImage = nullptr;
    // Shows the stored sensitivity, or 0.5 while none has been saved.
    ScrollBarViewPresenter* SensitivityScrollBar = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    ImageViewPresenter* BottomDividerImage = nullptr;
    ButtonViewPresenter* MainMenuButton = nullptr;
    ButtonViewPresenter* RestartButton = nullptr;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
