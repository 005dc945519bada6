#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The HUD: games-played button, pause button and the running score. It starts as the panel made it;
// the view stack shows and hides it.
class HudViewPresenter : public ScreenViewPresenter {
public:
    ButtonViewPresenter* GPButton = nullptr;
    ButtonViewPresenter* PauseButton = nullptr;
    LabelViewPresenter* ScoreText = nullptr;

    HudViewPresenter() : ScreenViewPresenter(OnStart::Leave) {}

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
