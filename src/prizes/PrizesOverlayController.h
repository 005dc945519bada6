/*
 * Declares an overlay controller used in a fixed order: load, set the picture, show, unload. The
 * presenter pointer doubles as its state, null meaning that no panel is loaded.
 */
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
    PrizesOverlayViewPresenter* _prizesOverlayViewPresenter = nullptr;
    // Found among the parents in Awake; when null, Close dismisses nothing.
    FrontEnd* _fe = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
