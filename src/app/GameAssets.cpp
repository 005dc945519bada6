#include "app/GameAssets.h"

#include "app/LoadManager.h"
#include "app/Replays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace pellark {

void GameAssets::Register(Role role, InGameScreen& screen) { _screens[static_cast<size_t>(role)] = &screen; }

ViewPresenter* GameAssets::ViewOf(Role role) const {
    InGameScreen* s = screen(role);
    return s ? s->GetViewPresenter() : nullptr;
}

bool GameAssets::IsLoading() { return LoadManager::instance && LoadManager::instance->isLoading; }

bool GameAssets::IsOnTop(Role role) const {
    ViewPresenter* view = ViewOf(role);
    return view && view == GetCurrentView();
}

engine::Routine GameAssets::LoadAssets() {
    for (InGameScreen* s : _screens)
        if (s) co_await s->LoadAssets();
    if (ViewPresenter* hud = ViewOf(Role::Hud)) _menuController.NextView(hud);
}

void GameAssets::UnloadAssets() {
    for (InGameScreen* s : _screens)
        if (s) s->UnloadAssets();
}

void GameAssets::Push(Role role, GAME_STATE state, float timeScale) {
    GameStateManager::SetGameState(state);
    engine::Time::SetTimeScale(timeScale);
    _menuController.NextView(ViewOf(role));
    if (InGameScreen* s = screen(role)) s->OnShown(state);
}

void GameAssets::Back() {
    GameStateManager::SetGameState(GAME_STATE::GAME);
    engine::Time::SetTimeScale(1);
    _menuController.PreviousView();
}

void GameAssets::GameOver() { Push(Role::GameOver, GAME_STATE::GAME_OVER, 0); }

void GameAssets::ShowPauseMenu() {
    // A replay has nothing to resume into: pausing it is leaving it.
    if (Replays::Running()) {
        Replays::instance->StopWatching();
        return;
    }
    Push(Role::Pause, GAME_STATE::PAUSE, 0);
}

void GameAssets::ShowGPMenu() { Push(Role::GamesPlayed, GAME_STATE::GP_MENU, 0); }

void GameAssets::ShowRewardMenu() { Push(Role::GamesPlayed, GAME_STATE::GAME_OVER_REWARD, 0); }

void GameAssets::ShowRateGame() {
    if (ViewPresenter* view = ViewOf(Role::RateGame)) _menuController.NextView(view);
}

void GameAssets::Update() {
    // The pad's Start pauses a running game and resumes a paused one.
    if (engine::Input::GetGamepadButtonDown(engine::GamepadButton::Start) && !IsLoading()) {
        if (IsOnTop(Role::Hud)) ShowPauseMenu();
        else if (IsOnTop(Role::Pause)) Back();
        return;
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // While a load runs the stack still shows the last game's screens; pausing then would leave the
    // next game frozen under the pause screen.
    if (IsLoading() || !GetCurrentView()) return;
    if (IsOnTop(Role::Hud)) {
        ShowPauseMenu();
    } else if (IsOnTop(Role::GamesPlayed) && GameStateManager::GetGameState() == GAME_STATE::GAME_OVER_REWARD) {
        // The reward screen has no game to go back to: like its button, go on to the game-over screen.
        Back();
        GameOver();
    } else if (IsOnTop(Role::Pause) || IsOnTop(Role::GamesPlayed)) {
        Back();
    }
}

}  // namespace pellark
