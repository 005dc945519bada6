#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "view/ScreenWiring.h"

namespace pellark {

class FrontEnd;
class PrizesOverlayViewPresenter;
class ViewPresenter;

// The enlarged icon of an item, over whatever list is open; a tap anywhere closes it.
class PrizesOverlayController : public engine::Component {
public:
    static constexpr const char* PANEL_PATH = "UI/Classic/Panel_PrizesOverlay";
    // An icon's picture at the overlay's size lies beside the icon, its name followed by this.
    static constexpr const char* ZOOM_SUFFIX = "_zoom";

    engine::Routine LoadAssets();
    void UnloadAssets();
    // Sets sprite and tint together, so neither is left over from the item before.
    void SetSpriteImage(engine::Sprite sprite, engine::Color tint);
    void Close(const void* sender, const engine::EventArgs& args);
    ViewPresenter* GetViewPresenter() const;

    PrizesOverlayViewPresenter* viewPresenter() const { return _prizesOverlayViewPresenter; }

    void Awake() override;
    void OnDestroy() override;

private:
    // Swaps the list's small icon for its picture at the overlay's size once that has loaded.
    engine::Routine LoadZoomPicture(std::string icon);

    PrizesOverlayViewPresenter* _prizesOverlayViewPresenter = nullptr;
    engine::RoutineId _zoomLoad = 0;
    // Found among the parents in Awake; when null, Close dismisses nothing.
    FrontEnd* _fe = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
