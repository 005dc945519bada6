#pragma once
#include "app/GameStateManager.h"
#include "engine/core/Routine.h"

namespace pellark {

class ViewPresenter;

// An in-game screen as the host on "GameAssets" sees it. The screens sit above the host and register
// themselves when they wake, so the host never names them.
class InGameScreen {
public:
    // In the order the host loads them.
    enum class Role { GameOver, GamesPlayed, Hud, Pause, RateGame, Count };

    virtual engine::Routine LoadAssets() = 0;
    virtual void UnloadAssets() = 0;
    virtual ViewPresenter* GetViewPresenter() const = 0;
    // The host has just put this screen on top for `state`.
    virtual void OnShown(GAME_STATE) {}

protected:
    ~InGameScreen() = default;
};

}  // namespace pellark
