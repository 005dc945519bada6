#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/ScreenViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace engine {
class UIParticleEffect;
}

namespace pellark {

// The main menu panel. The Rate button and the information toggle share one slot; the controller's
// Setup decides which of the two is seen.
class MainMenuViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* BlockerTopImage = nullptr;
    ImageViewPresenter* BlockerBottomImage = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    ImageViewPresenter* BottomMenuDivider1Image = nullptr;
    ImageViewPresenter* BottomMenuDivider2Image = nullptr;
    ImageViewPresenter* LogoImage = nullptr;
    ImageViewPresenter* LogoBackingImage = nullptr;  // optional
    ButtonViewPresenter* PlayButton = nullptr;
    ButtonViewPresenter* PrizesButton = nullptr;
    ButtonViewPresenter* RateButton = nullptr;
    ToggleViewPresenter* InfoToggle = nullptr;
    ToggleViewPresenter* AudioToggle = nullptr;
    ButtonViewPresenter* SocialGooglePlayButton = nullptr;  // optional
    engine::UIParticleEffect* Particles = nullptr;          // optional

    void Show(bool show) override;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
