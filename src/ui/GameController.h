#pragma once
#include "app/InGameScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace pellark {

class GameAssets;
class RateGameGameController;
class ViewPresenter;

// Base of the in-game screens that can end or restart a game (game over, pause). Leaving for the
// main menu or restarting first offers the rate prompt when it is due.
class GameController : public engine::Component, public InGameScreen {
public:

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnMainGameLoaded(const void* sender, const engine::EventArgs& args);

    // Due after every "RateGameNumGames"-th game played until the player has rated.
    static bool ShouldShowRateGame();

    void MainMenu(const void* sender, const engine::EventArgs& args);
    void GoToMainMenu(const void* sender, const engine::EventArgs& args);
    void Restart(const void* sender, const engine::EventArgs& args);
    void ReloadGame(const void* sender, const engine::EventArgs& args);

protected:
    // The prompt is offered only when it is due and its panel is there to close it again.
    bool OfferRateGame() const;
    // Puts the due rate prompt over the current screen, keeping the game frozen under it.
    void ShowRateGameOverScreen();
    // Pops every in-game view, the HUD at the bottom included.
    void LeaveInGameScreens();

    GameAssets* _gameAssets = nullptr;
    RateGameGameController* _rateGameController = nullptr;

private:
    bool _subscribedToLoader = false;
};

}  // namespace pellark
