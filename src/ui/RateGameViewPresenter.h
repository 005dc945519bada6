/*
 * Holds the rate panel's widget pointers, null until filled, for RateGameController and its two
 * variants. The controller connects the two buttons; the panel itself only lists its widgets and
 * switches its particles.
 */
#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace engine {
// Enough for the pointer below; the source file includes the full type to call it.
class UIParticleEffect;
}

namespace pellark {

// The rate-the-game panel, shared by the front-end and the in-game prompt.
class RateGameViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundBlackImage = nullptr;
    ImageViewPresenter* BlockerBottomImage = nullptr;
    ImageViewPresenter* BlockerTopImage = nullptr;
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    LabelViewPresenter* TitleText = nullptr;
    ImageViewPresenter* Star1Image = nullptr;
    ImageViewPresenter* Star2Image = nullptr;
    ImageViewPresenter* Star3Image = nullptr;
    ImageViewPresenter* Star4Image = nullptr;
    ImageViewPresenter* Star5Image = nullptr;
    LabelViewPresenter* Description1Text = nullptr;
    LabelViewPresenter* Description2Text = nullptr;
    // A press records the rating and then runs Back, while NoButton runs Back alone. In a game,
    // both also carry the interrupted action.
    ButtonViewPresenter* RateButton = nullptr;
    ButtonViewPresenter* NoButton = nullptr;
    engine::UIParticleEffect* Particles = nullptr;  // optional

    void Show(bool show) override;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
