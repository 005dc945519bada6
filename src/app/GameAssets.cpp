#include "app/GameAssets.h"

#include "app/LoadManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/BallManager.h"
#include "prizes/GPController.h"
#include "prizes/PrizesManager.h"
#include "ui/GameOverController.h"
#include "ui/HudController.h"
#include "ui/PausedController.h"
#include "ui/RateGameGameController.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(GameAssets);

namespace {
// The rack asks for the next milestone at the end of a game; the answer is the catalogue's.
std::optional<GamesPlayedReward> NextMilestone(int gamesPlayed) {
    if (!PrizesManager::instance) return std::nullopt;
    std::optional<PrizeInfo> reward = PrizesManager::instance->GetNextReward(gamesPlayed);
    if (!reward) return std::nullopt;
    return GamesPlayedReward{reward->numTickets, reward->gamesPlayed};
}
}  // namespace

void GameAssets::Awake() {
    _gameOverController = gameObject().GetComponentInChildren<GameOverController>(true);
    _hudController = gameObject().GetComponentInChildren<HudController>(true);
    _pausedController = gameObject().GetComponentInChildren<PausedController>(true);
    _gpController = gameObject().GetComponentInChildren<GPController>(true);
    _rateGameController = gameObject().GetComponentInChildren<RateGameGameController>(true);
    // The ball rack reaches the host by message, so the table does not depend on the screens.
    RegisterMessage("GameOver", [this](const std::string&) { GameOver(); });
    RegisterMessage("ShowRewardMenu", [this](const std::string&) { ShowRewardMenu(); });
    if (!BallManager::GetNextReward) BallManager::GetNextReward = NextMilestone;
}

engine::Routine GameAssets::LoadAssets() {
    if (_gameOverController) co_await _gameOverController->LoadAssets();
    if (_gpController) co_await _gpController->LoadAssets();
    if (_hudController) co_await _hudController->LoadAssets();
    if (_pausedController) co_await _pausedController->LoadAssets();
    if (_rateGameController) co_await _rateGameController->LoadAssets();
    if (_hudController && _hudController->GetViewPresenter()) _menuController.NextView(_hudController->GetViewPresenter());
}

void GameAssets::UnloadAssets() {
    if (_gameOverController) _gameOverController->UnloadAssets();
    if (_gpController) _gpController->UnloadAssets();
    if (_hudController) _hudController->UnloadAssets();
    if (_pausedController) _pausedController->UnloadAssets();
    if (_rateGameController) _rateGameController->UnloadAssets();
}

void GameAssets::Push(ViewPresenter* view, GAME_STATE state, float timeScale) {
    GameStateManager::SetGameState(state);
    engine::Time::SetTimeScale(timeScale);
    _menuController.NextView(view);
}

void GameAssets::Back() {
    GameStateManager::SetGameState(GAME_STATE::GAME);
    engine::Time::SetTimeScale(1);
    _menuController.PreviousView();
}

void GameAssets::GameOver() {
    Push(_gameOverController ? _gameOverController->GetViewPresenter() : nullptr, GAME_STATE::GAME_OVER, 0);
    if (_gameOverController) _gameOverController->HandleMultiplier();
}

void GameAssets::ShowPauseMenu() {
    Push(_pausedController ? _pausedController->GetViewPresenter() : nullptr, GAME_STATE::PAUSE, 0);
}

void GameAssets::ShowGPMenu() {
    Push(_gpController ? _gpController->GetViewPresenter() : nullptr, GAME_STATE::GP_MENU, 0);
    if (_gpController) _gpController->ShowGPMenu();
}

void GameAssets::ShowRewardMenu() {
    Push(_gpController ? _gpController->GetViewPresenter() : nullptr, GAME_STATE::GAME_OVER_REWARD, 0);
    if (_gpController) _gpController->ShowRewardMenu();
}

void GameAssets::ShowRateGame() {
    if (ViewPresenter* view = _rateGameController ? _rateGameController->GetViewPresenter() : nullptr)
        _menuController.NextView(view);
}

void GameAssets::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // While a load runs the stack still shows the last game's screens; pausing then would leave the
    // next game frozen under the pause screen.
    if (LoadManager::instance && LoadManager::instance->isLoading) return;
    ViewPresenter* current = GetCurrentView();
    if (!current) return;
    if (_hudController && current == _hudController->GetViewPresenter()) {
        ShowPauseMenu();
    } else if (_gpController && current == _gpController->GetViewPresenter() &&
               GameStateManager::GetGameState() == GAME_STATE::GAME_OVER_REWARD) {
        // The reward screen has no game to go back to: like its button, go on to the game-over screen.
        Back();
        GameOver();
    } else if ((_pausedController && current == _pausedController->GetViewPresenter()) ||
               (_gpController && current == _gpController->GetViewPresenter())) {
        Back();
    }
}

}  // namespace pellark
