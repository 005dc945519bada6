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
    engine::Time::SetTimeScale(1);
    if (!OfferRateGame()) {
        GoToMainMenu(sender, args);
        return;
    }
    _rateGameController->AddCloseRateGameHandler(this, &GameController::GoToMainMenu);
    _gameAssets->Back();
    _gameAssets->ShowRateGame();
}

void GameController::GoToMainMenu(const void*, const engine::EventArgs&) {
    if (_rateGameController) _rateGameController->RemoveCloseRateGameHandler(this, &GameController::GoToMainMenu);
    ICloud::Save(SaveLoadManager::instance()->GetEncryptedData("").value_or(""));
    if (GameFlow::instance) GameFlow::instance->SaveGameData();
    // The deepest stack here is HUD, screen, rate prompt: three steps empty it.
    if (_gameAssets)
        for (int i = 0; i < 3; ++i) _gameAssets->Back();
    if (LoadManager::instance) LoadManager::instance->LoadFE(GAME_STATE::FE);
}

void GameController::Restart(const void* sender, const engine::EventArgs& args) {
    PlaySelect();
    engine::Time::SetTimeScale(1);
    if (!OfferRateGame()) {
        ReloadGame(sender, args);
        return;
    }
    _rateGameController->AddCloseRateGameHandler(this, &GameController::ReloadGame);
    _gameAssets->Back();
    _gameAssets->ShowRateGame();
}

void GameController::ReloadGame(const void*, const engine::EventArgs&) {
    if (_rateGameController) _rateGameController->RemoveCloseRateGameHandler(this, &GameController::ReloadGame);
    // Back to the HUD first: the load then owns the game state (LOAD) until the new table is there.
    if (_gameAssets) _gameAssets->Back();
    if (LoadManager::instance) LoadManager::instance->ReloadGame2();
}

}  // namespace pellark
