#pragma once
#include "app/GameStateManager.h"
#include "engine/core/Component.h"
#include "view/UIController.h"

namespace pellark {

class GameOverController;
class GPController;
class HudController;
class PausedController;
class RateGameGameController;
class ViewPresenter;

// Host of the in-game screens on "GameAssets": HUD, pause, games-played, reward, game over and the
// rate prompt. Every screen change goes through here, so the game state and the game speed always
// match the screen on top of the in-game view stack.
class GameAssets : public engine::Component {
public:
    // Loads and wires every in-game screen, one after another, then shows the HUD.
    engine::Routine LoadAssets();
    void UnloadAssets();

    void Back();
    void GameOver();
    void ShowPauseMenu();
    void ShowGPMenu();
    void ShowRewardMenu();
    void ShowRateGame();

    ViewPresenter* GetCurrentView() const { return _menuController.GetCurrentView(); }
    size_t ViewDepth() const { return _menuController.depth(); }

    GameOverController* gameOverController() const { return _gameOverController; }
    HudController* hudController() const { return _hudController; }
    PausedController* pausedController() const { return _pausedController; }
    GPController* gpController() const { return _gpController; }
    RateGameGameController* rateGameController() const { return _rateGameController; }

    void Awake() override;
    void Update() override;

private:
    // Puts `view` on top with the game state and game speed that belong to it.
    void Push(ViewPresenter* view, GAME_STATE state, float timeScale);

    UIController _menuController;
    GameOverController* _gameOverController = nullptr;
    HudController* _hudController = nullptr;
    PausedController* _pausedController = nullptr;
    GPController* _gpController = nullptr;
    RateGameGameController* _rateGameController = nullptr;
};

}  // namespace pellark
