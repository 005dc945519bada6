#pragma once
#include <array>

#include "app/GameStateManager.h"
#include "app/InGameScreen.h"
#include "engine/core/Component.h"
#include "view/UIController.h"

namespace pellark {

class ViewPresenter;

// Host of the in-game screens on "GameAssets": HUD, pause, games-played, reward, game over and the
// rate prompt. Every screen change goes through here, so the game state and the game speed always
// match the screen on top of the in-game view stack. The screens register themselves when they wake.
class GameAssets : public engine::Component {
public:
    using Role = InGameScreen::Role;

    void Register(Role role, InGameScreen& screen);
    InGameScreen* screen(Role role) const { return _screens[static_cast<size_t>(role)]; }

    // Loads and wires every in-game screen, one after another, then shows the HUD.
    engine::Routine LoadAssets();
    void UnloadAssets();

    void Back();
    // The two screens a game's end opens; virtual so a table test can stand in for the screens.
    virtual void GameOver();
    void ShowPauseMenu();
    void ShowGPMenu();
    virtual void ShowRewardMenu();
    void ShowRateGame();

    ViewPresenter* GetCurrentView() const { return _menuController.GetCurrentView(); }
    size_t ViewDepth() const { return _menuController.depth(); }

    void Update() override;

private:
    ViewPresenter* ViewOf(Role role) const;
    bool IsOnTop(Role role) const;
    static bool IsLoading();
    // Puts the screen of `role` on top with the game state and game speed that belong to it.
    void Push(Role role, GAME_STATE state, float timeScale);

    UIController _menuController;
    std::array<InGameScreen*, static_cast<size_t>(Role::Count)> _screens{};
};

}  // namespace pellark
