/*
 * Declares the front end behind the FrontEnd interface, through which code such as the prizes
 * overlay reaches it without knowing this class. Load routines are awaited, Show methods move a
 * stack forward, and Back and OverlaysBack each step their own stack back.
 */
#pragma once
#include "app/FrontEnd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "view/UIController.h"

namespace pellark {

class CurrencyBarController;
class InfoOverlayController;
class MainMenuController;
class PrizesBallsController;
class PrizesController;
class PrizesOverlayController;
class PrizesPrizesController;
class PrizesTablesController;
class RateGameController;

// The front end on "FE": the stack of its screens (main menu, prizes, item lists, rate screen), the
// stack of overlays above them, the currency bar, the back key and the default ball and table.
class FE : public engine::Component, public FrontEnd {
public:
    // These defaults are written by Start, and only when no choice is stored yet.
    static constexpr const char* DEFAULT_TABLE = "Sports";
    static constexpr const char* DEFAULT_BALL = "Classic";

    engine::Routine LoadAssets() override;
    // Ends by destroying this object, so it must be the last call.
    void UnloadAssets() override;
    // Icons load and unload per list, separately from the panels.
    engine::Routine LoadBallsIcons() override;
    engine::Routine LoadTablesIcons() override;
    engine::Routine LoadPrizesIcons() override;
    void UnloadBallsIcons() override;
    void UnloadTablesIcons() override;
    void UnloadPrizesIcons() override;

    void ShowMainMenu() override;
    void ShowPrizes() override;
    void ShowPrizesBalls() override;
    void ShowPrizesTables() override;
    void ShowPrizesPrizes() override;
    void ShowRateGame();
    // Refreshes the menu in place without touching the screen stack.
    void MainMenuSetup();
    void Back() override;
    void ShowCurrencyBar();

    // These three start a loader routine and return before it has finished.
    void LoadPrizesBalls() override;
    void LoadPrizesTables() override;
    void LoadPrizesPrizes() override;

    void ShowMainMenuInfoOverlay();
    void ShowPrizesOverlay(engine::Sprite sprite, engine::Color color) override;
    void OverlaysBack() override;

    // Read-only, so navigation stays with the methods above, which also keep the currency bar
    // visible.
    const UIController& screens() const { return _feController; }
    const UIController& overlays() const { return _overlayController; }
    // Null before Awake or when the hierarchy has no such controller; the same holds for the
    // getters below.
    MainMenuController* mainMenu() const { return _mainMenuController; }
    InfoOverlayController* infoOverlay() const { return _infoOverlayController; }
    RateGameController* rateGame() const { return _rateGameController; }
    PrizesController* prizes() const { return _prizesController; }
    PrizesOverlayController* prizesOverlay() const { return _prizesOverlayController; }
    PrizesBallsController* prizesBalls() const { return _prizesBallsController; }
    PrizesTablesController* prizesTables() const { return _prizesTablesController; }
    PrizesPrizesController* prizesPrizes() const { return _prizesPrizesController; }
    CurrencyBarController* currencyBar() const { return _currencyBarController; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The back key: the first rule that matches the current overlay or screen.
    void OnBackKey();
    // Compares addresses only, and is false for null.
    bool IsCurrentScreen(const void* presenter) const;

    // Opening an overlay leaves this stack as it is, so closing the overlay returns to the same
    // screen.
    UIController _feController;
    UIController _overlayController;
    // The controllers are components of child objects, found in Awake and not owned through these
    // pointers.
    InfoOverlayController* _infoOverlayController = nullptr;
    MainMenuController* _mainMenuController = nullptr;
    RateGameController* _rateGameController = nullptr;
    PrizesController* _prizesController = nullptr;
    PrizesOverlayController* _prizesOverlayController = nullptr;
    PrizesBallsController* _prizesBallsController = nullptr;
    PrizesTablesController* _prizesTablesController = nullptr;
    PrizesPrizesController* _prizesPrizesController = nullptr;
    CurrencyBarController* _currencyBarController = nullptr;
};

}  // namespace pellark
