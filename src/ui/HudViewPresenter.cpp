/*
 * Swaps the HUD's two play buttons for the replay caption and stop button, according to one stored
 * flag.
 */
#include "ui/HudViewPresenter.h"


namespace pellark {

std::vector<WidgetSlot> HudViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(GPButton),
        PELLARK_WIDGET(PauseButton),
        PELLARK_WIDGET(ScoreText),
        PELLARK_WIDGET(StopReplayButton, WidgetShow::Hidden),
        PELLARK_WIDGET(ReplayText, WidgetShow::Hidden),
    };
}

// While the HUD is hidden only the flag changes; Show applies it later.
void HudViewPresenter::SetReplaying(bool replaying) {
    replaying_ = replaying;
    if (IsVisible()) ShowReplayWidgets();
}

void HudViewPresenter::Show(bool show) {
    // The base goes first, so the replay choice is applied last.
    ScreenViewPresenter::Show(show);
    if (show) ShowReplayWidgets();
}

void HudViewPresenter::ShowReplayWidgets() {
    // The casts give the list one common element type.
    for (ViewPresenter* w : {static_cast<ViewPresenter*>(GPButton), static_cast<ViewPresenter*>(PauseButton)})
        if (w) w->Show(!replaying_);
    for (ViewPresenter* w : {static_cast<ViewPresenter*>(StopReplayButton), static_cast<ViewPresenter*>(ReplayText)})
        if (w) w->Show(replaying_);
}

}  // namespace pellark
