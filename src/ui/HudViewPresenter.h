#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The HUD: games-played button, pause button and the running score; during a replay a "REPLAY"
// caption and a stop button instead of the two buttons. It starts as the panel made it; the view
// stack shows and hides it.
class HudViewPresenter : public ScreenViewPresenter {
public:
    ButtonViewPresenter* GPButton = nullptr;
    ButtonViewPresenter* PauseButton = nullptr;
    LabelViewPresenter* ScoreText = nullptr;
    ButtonViewPresenter* StopReplayButton = nullptr;
    LabelViewPresenter* ReplayText = nullptr;

    HudViewPresenter() : ScreenViewPresenter(OnStart::Leave) {}

    void SetReplaying(bool replaying);
    void Show(bool show) override;

protected:
    std::vector<WidgetSlot> Widgets() override;

private:
    void ShowReplayWidgets();
    bool replaying_ = false;
};

}  // namespace pellark
