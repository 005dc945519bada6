#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/ScreenViewPresenter.h"
#include "view/ScrollViewPresenter.h"

namespace engine {
class UIParticleEffect;
}

namespace pellark {

// The panel of one item list: the scroll view that holds the cells and the way back.
class PrizesItemsViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* BackgroundImage = nullptr;
    ImageViewPresenter* BlockerBottomImage = nullptr;
    ImageViewPresenter* BlockerTopImage = nullptr;
    ImageViewPresenter* BackgroundLogoImage = nullptr;  // optional
    ScrollViewPresenter* ScrollView = nullptr;
    ImageViewPresenter* BottomMenuImage = nullptr;
    ImageViewPresenter* DividerImage = nullptr;
    ButtonViewPresenter* BackButton = nullptr;
    engine::UIParticleEffect* Particles = nullptr;  // optional

    void Show(bool show) override;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
