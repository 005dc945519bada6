#include "ui/GameController.h"

#include <cstdint>
#include <cstdlib>

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "online/ICloud.h"
#include "persist/SaveLoadManager.h"
#include "ui/RateGameGameController.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

void GameController::Awake() {
    _gameAssets = gameObject().GetComponentInParent<GameAssets>();
    _rateGameController = GetComponent<RateGameGameController>();
}

void GameController::Start() {
    if (!LoadManager::instance) return;
    LoadManager::instance->MainGameLoaded.Subscribe(this, &GameController::OnMainGameLoaded);
    _subscribedToLoader = true;
}

void GameController::OnDestroy() {
    if (_subscribedToLoader && LoadManager::instance)
        LoadManager::instance->MainGameLoaded.Unsubscribe(this, &GameController::OnMainGameLoaded);
    _subscribedToLoader = false;
}

void GameController::OnMainGameLoaded(const void*, const engine::EventArgs&) {}

bool GameController::ShouldShowRateGame() {
    int64_t games = ScoreManager::GetGamesPlayed();
    if (games <= 0) return false;
    // 64 bits, so that the absolute value of the smallest int stays defined.
    int64_t interval = std::llabs(static_cast<int64_t>(engine::Prefs::GetInt(GameFlow::RATE_GAME_NUMGAMES)));
    int64_t remainder = interval == 0 ? games : games % interval;
    return remainder == 0 && !engine::Prefs::HasKey(GameFlow::RATED_GAME_VERSION);
}

bool GameController::OfferRateGame() const {
    return ShouldShowRateGame() && _gameAssets && _rateGameController && _rateGameController->GetViewPresenter();
}

void GameController::MainMenu(const void* sender, const engine::EventArgs& args) {
    PlaySelect();
    if (!OfferRateGame()) {
        engine::Time::SetTimeScale(1);
        GoToMainMenu(sender, args);
        return;
    }
    _rateGameController->AddCloseRateGameHandler(this, &GameController::GoToMainMenu);
    ShowRateGameOverScreen();
}

void GameController::ShowRateGameOverScreen() {
    // The prompt goes over the screen that offered it, so the game state and the stopped game time
    // stay as they are: the table under it takes no throw, and the prompt's close carries on from
    // there (the leave and restart paths run the game again at speed 1).
    _gameAssets->ShowRateGame();
}

void GameController::LeaveInGameScreens() {
    if (!_gameAssets) return;
    // HUD, screen, and the rate prompt when it was offered: empty the stack whatever its depth.
    while (_gameAssets->ViewDepth() > 0) _gameAssets->Back();
}

void GameController::GoToMainMenu(const void*, const engine::EventArgs&) {
    if (_rateGameController) _rateGameController->RemoveCloseRateGameHandler(this, &GameController::GoToMainMenu);
    ICloud::Save(SaveLoadManager::instance()->GetEncryptedData("").value_or(""));
    if (GameFlow::instance) GameFlow::instance->SaveGameData();
    LeaveInGameScreens();
    if (LoadManager::instance) LoadManager::instance->LoadFE(GAME_STATE::FE);
}

void GameController::Restart(const void* sender, const engine::EventArgs& args) {
    PlaySelect();
    if (!OfferRateGame()) {
        engine::Time::SetTimeScale(1);
        ReloadGame(sender, args);
        return;
    }
    _rateGameController->AddCloseRateGameHandler(this, &GameController::ReloadGame);
    ShowRateGameOverScreen();
}

void GameController::ReloadGame(const void*, const engine::EventArgs&) {
    if (_rateGameController) _rateGameController->RemoveCloseRateGameHandler(this, &GameController::ReloadGame);
    // Back to the HUD first (over the game-over or pause screen, and the prompt when it was up): the
    // load then owns the game state (LOAD) until the new table is there.
    if (_gameAssets)
        while (_gameAssets->ViewDepth() > 1) _gameAssets->Back();
    if (LoadManager::instance) LoadManager::instance->ReloadGame2();
}

}  // namespace pellark
