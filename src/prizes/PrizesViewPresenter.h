/*
 * Declares the prizes menu's panel as a set of widget pointers, null by default, which Widgets
 * lists for the base class. Show is overridden because the particle effect needs switching
 * separately.
 */
#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace engine {
// A forward declaration is enough for the pointer below; the .cpp includes the full type to call
// it.
class UIParticleEffect;
}

namespace pellark {

// The prizes menu: a tab button per item list, the free-tickets offer and the way back.
class PrizesViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* BlockerBottomImage = nullptr;
    ImageViewPresenter* BlockerTopImage = nullptr;
    ImageViewPresenter* LogoBackgroundImage = nullptr;  // optional
    ImageViewPresenter* TitleImage = nullptr;
    ImageViewPresenter* LineImage = nullptr;
    ButtonViewPresenter* BallsButton = nullptr;
    ButtonViewPresenter* TablesButton = nullptr;
    ButtonViewPresenter* PrizesButton = nullptr;
    ButtonViewPresenter* FreeTicketsButton = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    ImageViewPresenter* DividerImage = nullptr;
    ButtonViewPresenter* MainMenuButton = nullptr;
    // Enabled and disabled by Show; null is allowed.
    engine::UIParticleEffect* Particles = nullptr;  // optional

    void Show(bool show) override;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
