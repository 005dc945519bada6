/*
 * Declares the loading screen's widgets as public pointers, which start null and are filled when
 * the scene is read, so that the controller can animate them directly.
 */
#pragma once
#include <vector>

#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The widgets of the loading screen.
class LoadingViewPresenter : public ScreenViewPresenter {
public:
    LoadingViewPresenter() : ScreenViewPresenter(OnStart::Leave) {}

    ImageViewPresenter* BackgroundBlackImage = nullptr;
    ImageViewPresenter* BackgroundTopBlockerImage = nullptr;
    ImageViewPresenter* BackgroundBottomBlockerImage = nullptr;
    ImageViewPresenter* ClassicBackgroundImage = nullptr;
    ImageViewPresenter* ClassicLogoImage = nullptr;
    LabelViewPresenter* LoadingText = nullptr;
    // Order matters: the controller lights the dots from the first entry to the last.
    std::vector<ImageViewPresenter*> DotImages;
    // Also the animation's switch: the controller takes no step while this is null or not visible.
    ImageViewPresenter* DownArrowImage = nullptr;
    ImageViewPresenter* DeviceImage = nullptr;

    void Show(bool show) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
