/*
 * Announces the in-game rate prompt to its host and keeps a handle to the game driver, looked up
 * again at every main-game-loaded notification. The subscription made in Awake is taken back in
 * OnDestroy.
 */
#include "ui/RateGameGameController.h"

#include "app/GameAssets.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "play/MainGame.h"

namespace pellark {

void RateGameGameController::Awake() {
    if (auto* host = gameObject().GetComponentInParent<GameAssets>()) host->Register(GameAssets::Role::RateGame, *this);
    if (!LoadManager::instance) return;
    LoadManager::instance->MainGameLoaded.Subscribe(this, &RateGameGameController::OnMainGameLoaded);
    _subscribedToLoader = true;
}

void RateGameGameController::OnDestroy() {
    // The flag is false when Awake found no loader, and the loader itself may be gone by now.
    if (_subscribedToLoader && LoadManager::instance)
        LoadManager::instance->MainGameLoaded.Unsubscribe(this, &RateGameGameController::OnMainGameLoaded);
    _subscribedToLoader = false;
}

void RateGameGameController::OnMainGameLoaded(const void*, const engine::EventArgs&) {
    engine::GameObject* game = engine::GameObject::Find("Game");
    // A missing object or component clears the handle, so a driver from an earlier load is not
    // kept.
    _mainGame.Reset(game ? game->GetComponent<MainGame>() : nullptr);
}

}  // namespace pellark
