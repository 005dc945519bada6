#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace pellark {

// What the loader and the prize screens ask of the front end on "FE". The front end itself sits at the
// top (ui/FE), above both, and is found through this interface.
class FrontEnd {
public:
    virtual engine::Routine LoadAssets() = 0;
    virtual void UnloadAssets() = 0;
    virtual engine::Routine LoadBallsIcons() = 0;
    virtual engine::Routine LoadTablesIcons() = 0;
    virtual engine::Routine LoadPrizesIcons() = 0;
    virtual void UnloadBallsIcons() = 0;
    virtual void UnloadTablesIcons() = 0;
    virtual void UnloadPrizesIcons() = 0;

    virtual void ShowMainMenu() = 0;
    virtual void ShowPrizes() = 0;
    virtual void ShowPrizesBalls() = 0;
    virtual void ShowPrizesTables() = 0;
    virtual void ShowPrizesPrizes() = 0;
    virtual void Back() = 0;

    // Swap the loaded icon set behind the loading screen, then show that list.
    virtual void LoadPrizesBalls() = 0;
    virtual void LoadPrizesTables() = 0;
    virtual void LoadPrizesPrizes() = 0;

    virtual void ShowPrizesOverlay(engine::Sprite sprite, engine::Color color) = 0;
    virtual void OverlaysBack() = 0;

protected:
    ~FrontEnd() = default;
};

}  // namespace pellark
